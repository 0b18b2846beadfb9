#include "thumbnail_maker.h"

#include <optional>
#include <system_error>

#include "box_fit.h"
#include "fitted_object.h"
#include "read_fault.h"
#include "reader.h"
#include "scene.h"
#include "thumbnail_disk.h"

namespace katalog {

QImage MakeThumbnail(const std::filesystem::path& path, int side, bool colored, const ThumbnailDisk& disk) {
    // Taken before reading: a save during the reading makes the next look miss the cache.
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    const ThumbnailKey key{path, side, static_cast<int64_t>(modified.time_since_epoch().count()), colored};
    if (!error) {
        if (std::optional<QImage> kept = disk.Load(key)) return *std::move(kept);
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
    if (!error && !image.isNull()) disk.Store(key, image);
    return image;
}

}  // namespace katalog
