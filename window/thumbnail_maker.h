#pragma once
// One thumbnail as the gallery shows it (fitted_object.h: DrawnThumbnail), taken from the disk
// cache when a sound one is kept there, else read, drawn and kept. Runs on worker threads: it
// touches nothing but the file, the cache folder and what it is handed.

#include <filesystem>
#include <optional>

#include <QImage>

#include "thumbnail_disk.h"

namespace katalog {

// The key of the thumbnail of `path` as the file is now: its modification time to the millisecond
// and its size, what a save changes. Empty when there is no such file.
std::optional<ThumbnailKey> ThumbnailKeyOf(const std::filesystem::path& path, int side, bool colored);

// The thumbnail of the object file `path`, `side` pixels square, of the colour or the monochrome
// variant. A faulty file is drawn with what was read before its fault and the red mark; a file
// that cannot be opened is an empty box with the mark. Throws nothing but std::bad_alloc.
QImage MakeThumbnail(const std::filesystem::path& path, int side, bool colored, const ThumbnailDisk& disk);

}  // namespace katalog
