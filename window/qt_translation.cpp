/*
 * Looks for Qt's Polish texts folder by folder, the program's own first.
 */
#include "qt_translation.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace katalog {

QStringList QtTranslationFolders(const QString& program_folder) {
    return {program_folder + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool LoadQtTranslation(QTranslator& translator, const QStringList& folders) {
    for (const QString& folder : folders) {
        // load() also tries the name with .qm added, so no suffix is given.
        if (translator.load(QStringLiteral("qtbase_pl"), folder)) return true;
    }
    return false;
}

}  // namespace katalog
