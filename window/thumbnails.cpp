#include "thumbnails.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <QThread>
#include <QTimer>

#include "file_list_box.h"
#include "fitted_object.h"
#include "scene.h"
#include "thumbnail_maker.h"
#include "view.h"

namespace katalog {

namespace {

constexpr int64_t kKiB = 1024;
const QColor kPlaceholderGrey(236, 236, 236);

QPixmap Placeholder(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(kPlaceholderGrey);
    return pixmap;
}

}  // namespace

Thumbnails::Thumbnails(FileListBox& list, int side, QString disk_folder, std::function<bool(int)> visible)
    : QObject(&list),
      list_(list),
      disk_(std::move(disk_folder)),
      visible_(std::move(visible)),
      side_(side),
      placeholder_(Placeholder(side)) {
    memory_.setMaxCost(static_cast<qsizetype>(kMemoryBytes / kKiB));
    pool_.setMaxThreadCount(std::max(QThread::idealThreadCount(), 1));
    connect(&list_, &FileListBox::Listed, this, &Thumbnails::Restart);
}

Thumbnails::~Thumbnails() {
    pool_.clear();
    pool_.waitForDone();
}

QString Thumbnails::MemoryKey(int row) const {
    return QString::fromLatin1(QByteArray::fromStdString(list_.NameAt(row)).toBase64()) + QLatin1Char(' ') +
           QString::number(side_) + (colored_ ? QStringLiteral(" c") : QStringLiteral(" m"));
}

QPixmap Thumbnails::Of(int row) {
    if (row < 0 || row >= list_.count()) return placeholder_;
    if (const QPixmap* kept = memory_.object(MemoryKey(row))) return *kept;
    if (!in_flight_.contains(row)) {
        // Asked again, it moves to the front of the queue.
        std::erase(wanted_, row);
        wanted_.push_back(row);
        if (!start_queued_) {
            start_queued_ = true;
            QTimer::singleShot(0, this, &Thumbnails::Start);
        }
    }
    return placeholder_;
}

void Thumbnails::SetSide(int side) {
    if (side == side_) return;
    side_ = side;
    placeholder_ = Placeholder(side);
    Restart();
}

void Thumbnails::SetColored(bool colored) {
    if (colored == colored_) return;
    colored_ = colored;
    Restart();
}

void Thumbnails::Forget(int row) {
    if (row < 0 || row >= list_.count()) return;
    memory_.remove(MemoryKey(row));
    emit Ready(row);
}

// Results still on their way belong to what was shown before; a new generation ignores them.
void Thumbnails::Restart() {
    ++generation_;
    memory_.clear();
    wanted_.clear();
    in_flight_.clear();
}

// The cells that left the view while waiting are dropped; the rest go to the workers, the most
// recently painted first, no more at a time than there are workers, so that what is in sight
// now never waits behind what was in sight a moment ago.
void Thumbnails::Start() {
    start_queued_ = false;
    std::erase_if(wanted_, [this](int row) { return row >= list_.count() || !visible_(row); });
    while (!wanted_.empty() && std::cmp_less(in_flight_.size(), pool_.maxThreadCount())) {
        const int row = wanted_.back();
        wanted_.pop_back();
        const QString key = MemoryKey(row);
        if (memory_.contains(key)) continue;
        in_flight_.insert(row);
        pool_.start([this, row, key, path = list_.Directory() / list_.NameAt(row), side = side_,
                     colored = colored_, generation = generation_, disk = disk_] {
            QImage image;
            try {
                image = MakeThumbnail(path, side, colored, disk);
            } catch (const std::exception&) {
                image = QImage();  // no memory for it: shown as a faulty file
            }
            QMetaObject::invokeMethod(
                this, [this, generation, row, key, image] { Take(generation, row, key, image); },
                Qt::QueuedConnection);
        });
    }
}

void Thumbnails::Take(uint64_t generation, int row, const QString& key, const QImage& image) {
    if (generation != generation_) return;
    in_flight_.erase(row);
    const QImage shown = image.isNull() ? DrawnThumbnail(Scene{}, View{}, true, side_) : image;
    auto* pixmap = new QPixmap(QPixmap::fromImage(shown));
    memory_.insert(key, pixmap, static_cast<qsizetype>(std::max<int64_t>(1, shown.sizeInBytes() / kKiB)));
    emit Ready(row);
    Start();
}

}  // namespace katalog
