#include "thumbnail_disk.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include "path_text.h"

namespace katalog {

namespace {

// Where a cache file names its key.
const QString kKeyText = QStringLiteral("katalog-thumbnail");
// Changed whenever thumbnails are drawn differently, so older files are drawn again.
constexpr int kDrawingEdition = 1;
constexpr int kFastWriting = 80;

}  // namespace

QString ThumbnailKey::Text() const {
    // The path as bytes, so a name that is not valid UTF-8 keeps its own key.
    const QByteArray bytes = QByteArray::fromStdString(TextOfPath(path)).toBase64();
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(kDrawingEdition)
        .arg(QString::fromLatin1(bytes))
        .arg(side)
        .arg(modified)
        .arg(colored ? 1 : 0);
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
    QImageReader reader(FileOf(key), "png");
    // The key is read from the header alone: a file of another key costs no decoding.
    if (reader.text(kKeyText) != key.Text()) return std::nullopt;
    if (reader.size() != QSize(key.side, key.side)) return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.size() != QSize(key.side, key.side)) return std::nullopt;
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

}  // namespace katalog
