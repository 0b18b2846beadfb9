#pragma once
// Paths between the window and Qt's file dialogs, drops and settings. A path's text is UTF-8 on
// every system (path_text.h): Qt on Linux takes names as UTF-8 too, and Windows's own names
// (UTF-16) survive the round trip, which the ANSI code page of QFile::encodeName would not.

#include <filesystem>

#include <QString>

#include "path_text.h"

namespace katalog {

inline QString PathQString(const std::filesystem::path& path) {
    return QString::fromStdString(TextOfPath(path));
}

inline std::filesystem::path PathOfQString(const QString& text) { return PathOfText(text.toStdString()); }

}  // namespace katalog
