#include "folder_chooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "path_qstring.h"

namespace katalog {

namespace {

// Qt's folder dialog takes only a folder; an object file opened in it (a double click, or Enter)
// is taken too. Qt's own dialog on every system, since a system's folder dialog may list no
// files at all.
class CatalogueDialog final : public QFileDialog {
public:
    CatalogueDialog(QWidget* parent, const QString& start)
        : QFileDialog(parent, QStringLiteral("Wybierz katalog obiektów albo plik obiektu"), start) {
        setOption(QFileDialog::DontUseNativeDialog);
        setFileMode(QFileDialog::Directory);
        // The name filter is matched with the letter case as the folder spells it: each letter
        // is taken in both cases, as the list takes them.
        setNameFilter(QStringLiteral("Pliki obiektów (*.[oO][bB][jJ])"));
        setOption(QFileDialog::HideNameFilterDetails);
    }

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (chosen.size() == 1 && QFileInfo(chosen.front()).isFile()) {
            done(QDialog::Accepted);
            return;
        }
        QFileDialog::accept();
    }
};

}  // namespace

std::optional<std::filesystem::path> FolderDialog::ChooseCatalogue(const std::filesystem::path& start) {
    CatalogueDialog dialog(QApplication::activeWindow(), PathQString(start));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return PathOfQString(chosen.front());
}

}  // namespace katalog
