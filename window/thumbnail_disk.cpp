#include "thumbnail_disk.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <system_error>
#include <vector>

#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include "path_qstring.h"

namespace katalog {

namespace {

// Where a cache file names its key.
const QString kKeyText = QStringLiteral("katalog-thumbnail");
// Changed whenever thumbnails are drawn differently, so older files are drawn again.
constexpr int kDrawingEdition = 1;
constexpr int kFastWriting = 80;
// A file half written by an interrupted write that has stood this long is nobody's any more.
constexpr auto kHalfWrittenAge = std::chrono::hours(1);

enum class CacheName { Foreign, Thumbnail, HalfWritten };

// FileOf's names (SHA-1 in hex, then ".png"), and QSaveFile's for a file being written: the name,
// then "." and six letters or digits.
CacheName KindOf(std::string_view name) {
    constexpr size_t kHashLetters = 40;
    constexpr std::string_view kSuffix = ".png";
    constexpr size_t kWritingLetters = 6;
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const auto letter_or_digit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    if (name.size() < kHashLetters + kSuffix.size() ||
        !std::ranges::all_of(name.substr(0, kHashLetters), hex) ||
        name.substr(kHashLetters, kSuffix.size()) != kSuffix)
        return CacheName::Foreign;
    const std::string_view rest = name.substr(kHashLetters + kSuffix.size());
    if (rest.empty()) return CacheName::Thumbnail;
    if (rest.size() == 1 + kWritingLetters && rest.front() == '.' &&
        std::ranges::all_of(rest.substr(1), letter_or_digit))
        return CacheName::HalfWritten;
    return CacheName::Foreign;
}

// The picture in `file` if it is whole, of `key`'s size, and names `key` inside.
std::optional<QImage> SoundImage(const QString& file, const ThumbnailKey& key) {
    QImageReader reader(file, "png");
    // The key is read from the header alone: a file of another key costs no decoding.
    if (reader.text(kKeyText) != key.Text()) return std::nullopt;
    if (reader.size() != QSize(key.side, key.side)) return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.size() != QSize(key.side, key.side)) return std::nullopt;
    return image;
}

}  // namespace

QString ThumbnailKey::Text() const {
    // The path as bytes, so a name that is not valid UTF-8 keeps its own key.
    const QByteArray bytes = QByteArray::fromStdString(TextOfPath(path)).toBase64();
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(kDrawingEdition)
        .arg(QString::fromLatin1(bytes))
        .arg(side)
        .arg(modified)
        .arg(colored ? 1 : 0)
        .arg(size);
}

QString ThumbnailDisk::UserFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/katalog/thumbnails");
}

QString ThumbnailDisk::FileOf(const ThumbnailKey& key) const {
    const QByteArray hash = QCryptographicHash::hash(key.Text().toUtf8(), QCryptographicHash::Sha1).toHex();
    return folder_ + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".png");
}

std::optional<QImage> ThumbnailDisk::Load(const ThumbnailKey& key) const {
    const QString file = FileOf(key);
    std::optional<QImage> image = SoundImage(file, key);
    // Taken now: the last to be pruned. A failure only makes it seem older than it is.
    std::error_code ignored;
    if (image)
        std::filesystem::last_write_time(PathOfQString(file), std::filesystem::file_time_type::clock::now(),
                                         ignored);
    return image;
}

void ThumbnailDisk::Store(const ThumbnailKey& key, const QImage& image) const {
    if (!QDir().mkpath(folder_)) return;
    QSaveFile file(FileOf(key));
    if (!file.open(QIODevice::WriteOnly)) return;
    QImageWriter writer(&file, "png");
    // Qt's PNG writer takes this as zlib's fastest level: a cold screen of thumbnails waits on
    // these writes, and a small picture gains little from harder work.
    writer.setQuality(kFastWriting);
    writer.setText(kKeyText, key.Text());
    if (writer.write(image))
        file.commit();
    else
        file.cancelWriting();
}

void ThumbnailDisk::Prune(uintmax_t bound, std::stop_token stop) const {
    struct Kept {
        std::filesystem::path path;
        uintmax_t bytes = 0;
        std::filesystem::file_time_type used;
    };
    std::vector<Kept> kept;
    uintmax_t total = 0;
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    std::filesystem::directory_iterator entry(PathOfQString(folder_), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (stop.stop_requested()) return;
        const CacheName kind = KindOf(TextOfPath(entry->path().filename()));
        std::error_code unreadable;
        // The entry itself, not what a link points to: a link is never a cache file.
        if (kind == CacheName::Foreign ||
            entry->symlink_status(unreadable).type() != std::filesystem::file_type::regular)
            continue;
        Kept file{entry->path(), entry->file_size(unreadable), entry->last_write_time(unreadable)};
        if (unreadable) continue;
        if (kind == CacheName::HalfWritten) {
            if (now - file.used > kHalfWrittenAge) std::filesystem::remove(file.path, unreadable);
            continue;
        }
        total += file.bytes;
        kept.push_back(std::move(file));
    }
    std::ranges::sort(kept, {}, &Kept::used);
    for (const Kept& file : kept) {
        if (total <= bound || stop.stop_requested()) return;
        // A file already gone (another window pruned it) is as good as removed; one that cannot
        // be removed still counts.
        std::error_code kept_on;
        std::filesystem::remove(file.path, kept_on);
        if (!kept_on) total -= file.bytes;
    }
}

}  // namespace katalog
