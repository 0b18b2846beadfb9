#pragma once
// One thumbnail as the gallery shows it (fitted_object.h: DrawnThumbnail), taken from the disk
// cache when a sound one is kept there, else read, drawn and kept. Runs on worker threads: it
// touches nothing but the file, the cache folder and what it is handed.

#include <filesystem>

#include <QImage>

namespace katalog {

class ThumbnailDisk;

// The thumbnail of the object file `path`, `side` pixels square, of the colour or the monochrome
// variant. A faulty file is drawn with what was read before its fault and the red mark; a file
// that cannot be opened is an empty box with the mark. Throws nothing but std::bad_alloc.
QImage MakeThumbnail(const std::filesystem::path& path, int side, bool colored, const ThumbnailDisk& disk);

}  // namespace katalog
