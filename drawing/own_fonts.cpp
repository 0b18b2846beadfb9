/*
 * Registers the font files beside the program and asks for the face by name, so where the system
 * lacks it AddOwnFonts has to run first.
 */
#include "own_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace katalog {

void AddOwnFonts() {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    // A missing folder lists no files, and nothing is added.
    for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(name));
}

QFont CondensedFont(int pixel_size) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(pixel_size);
    return font;
}

}  // namespace katalog
