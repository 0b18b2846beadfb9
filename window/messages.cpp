#include "messages.h"

#include <QApplication>
#include <QMessageBox>

namespace katalog {

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text, const QString& detail) {
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setDetailedText(detail);
    box.exec();
}

}  // namespace

void MessageBoxes::ShowMessage(const QString& text, const QString& detail) {
    ShowBox(QMessageBox::NoIcon, text, detail);
}

void MessageBoxes::ShowError(const QString& text) { ShowBox(QMessageBox::Critical, text, QString()); }

}  // namespace katalog
