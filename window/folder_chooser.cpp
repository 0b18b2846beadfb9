#include "folder_chooser.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

namespace katalog {

std::optional<std::filesystem::path> FolderDialog::ChooseFolder(const std::filesystem::path& start) {
    const QString chosen = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), QStringLiteral("Wybierz katalog obiektów"),
        QFile::decodeName(QByteArray::fromStdString(start.native())));
    if (chosen.isEmpty()) return std::nullopt;
    return QFile::encodeName(chosen).toStdString();
}

}  // namespace katalog
