#include "messages.h"

#include <QApplication>
#include <QMessageBox>

#include "form_texts.h"

namespace katalog {

namespace {

// The box is titled like the window it stands over, so that it names the program it comes from.
void ShowBox(QMessageBox::Icon icon, const QString& text, const QString& detail) {
    QWidget* const window = QApplication::activeWindow();
    const QString title = window != nullptr ? window->windowTitle() : QString::fromUtf8(kBaseTitle);
    QMessageBox box(icon, title, text, QMessageBox::Ok, window);
    // The texts quote what the user typed and what folders are named: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(detail);
    box.exec();
}

}  // namespace

void MessageBoxes::ShowMessage(const QString& text, const QString& detail) {
    ShowBox(QMessageBox::NoIcon, text, detail);
}

void MessageBoxes::ShowError(const QString& text) { ShowBox(QMessageBox::Critical, text, QString()); }

}  // namespace katalog
