#pragma once
// Qt's own texts (dialog buttons, the folder dialog, a box's details button) in Polish, like the
// window's. The translation comes with Qt: in the package's Qt on Linux, beside the program in a
// Windows folder. Without it Qt's texts stay English; nothing else depends on it.

#include <QString>
#include <QStringList>

class QTranslator;

namespace katalog {

// Where Qt's Polish translation is looked for, in order: `translations` in the program's own
// folder, then Qt's translations folder.
QStringList QtTranslationFolders(const QString& program_folder);

// Loads qtbase_pl.qm from the first of `folders` where it loads. False when none has it or
// none can be read, which leaves `translator` empty.
bool LoadQtTranslation(QTranslator& translator, const QStringList& folders);

}  // namespace katalog
