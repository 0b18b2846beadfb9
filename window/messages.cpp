#include "window/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace katalog {

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

}  // namespace

void MessageBoxes::ShowMessage(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void MessageBoxes::ShowError(const QString& text) {
    ShowBox(QMessageBox::Critical, text);
}

}  // namespace katalog
