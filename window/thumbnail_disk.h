#pragma once
// The thumbnails kept on disk between starts, one PNG file each under the user's cache folder
// (katalog/thumbnails). A thumbnail is found by its key: the file's path, the thumbnail's size, the
// file's modification time and the variant, so a saved file is drawn again. A cache file is never
// trusted: it is taken only when it decodes whole, at the size asked for, and names its own key
// inside; anything else is drawn again and written over. A file is written beside its place and
// renamed into it, so no reader ever sees half of one. Safe to use from several threads at once.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <utility>

#include <QImage>
#include <QString>

namespace katalog {

struct ThumbnailKey {
    std::filesystem::path path;
    int side = 0;
    int64_t modified = 0;  // the file's modification time, in milliseconds since the epoch
    bool colored = false;
    int64_t size = 0;  // the file's size in bytes

    // The key as text, written into the cache file and checked when it is read.
    QString Text() const;
};

class ThumbnailDisk {
public:
    // Keeps its files in `folder`, made when the first is written.
    explicit ThumbnailDisk(QString folder) : folder_(std::move(folder)) {}

    // katalog/thumbnails in the user's cache folder (~/.cache on Linux).
    static QString UserFolder();

    // The cache file of `key`, where it is or would be.
    QString FileOf(const ThumbnailKey& key) const;

    // The thumbnail kept for `key`, if a sound one is kept.
    std::optional<QImage> Load(const ThumbnailKey& key) const;

    // Keeps `image` for `key`. A failure to write only costs drawing it again next time.
    void Store(const ThumbnailKey& key, const QImage& image) const;

    // The bytes the cache's files take at most once pruned. The gallery prunes once a start
    // (thumbnails.h); what a session adds waits for the next start.
    static constexpr uintmax_t kBoundBytes = uintmax_t{256} << 20;

    // Removes cache files, least recently used first, until those left take `bound` bytes at most,
    // and the half-written files that an interrupted write left over an hour ago. Nothing else is
    // removed: no file of another name, no folder, no symbolic link (nor what one points to), and
    // nothing below the folder. Stops, removing no more, once `stop` is requested.
    void Prune(uintmax_t bound, std::stop_token stop = {}) const;

private:
    QString folder_;
};

}  // namespace katalog
