#include "thumbnail_maker.h"

#include <optional>

#include <QFileInfo>

#include "box_fit.h"
#include "fitted_object.h"
#include "path_qstring.h"
#include "read_fault.h"
#include "reader.h"
#include "scene.h"

namespace katalog {

// Through Qt: the C++ library's file times count whole seconds on Windows (MinGW), where a save
// within the second of the write before kept the old thumbnail.
std::optional<ThumbnailKey> ThumbnailKeyOf(const std::filesystem::path& path, int side, bool colored) {
    const QFileInfo file(PathQString(path));
    if (!file.exists()) return std::nullopt;
    return ThumbnailKey{path, side, file.lastModified().toMSecsSinceEpoch(), colored, file.size()};
}

QImage MakeThumbnail(const std::filesystem::path& path, int side, bool colored, const ThumbnailDisk& disk) {
    // Taken before reading: a save during the reading makes the next look miss the cache.
    const std::optional<ThumbnailKey> key = ThumbnailKeyOf(path, side, colored);
    if (key) {
        if (std::optional<QImage> kept = disk.Load(*key)) return *std::move(kept);
    }
    Scene scene;
    bool faulty = false;
    try {
        faulty = LoadObjectFile(scene, path, colored).has_value();
    } catch (const OpenError&) {
        faulty = true;  // gone or unreadable: nothing to draw but the mark
    }
    const View view = MoveIntoBox(scene, ThumbnailBox(side).width());
    QImage image = DrawnThumbnail(scene, view, faulty, side);
    // A file that vanished has no time to key it by; it is drawn again when asked again.
    if (key && !image.isNull()) disk.Store(*key, image);
    return image;
}

}  // namespace katalog
