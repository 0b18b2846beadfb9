#include "thumbnails.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <QThread>
#include <QTimer>

#include "file_list_box.h"
#include "fitted_object.h"
#include "path_text.h"
#include "scene.h"
#include "thumbnail_maker.h"
#include "view.h"

namespace katalog {

namespace {

constexpr int64_t kKiB = 1024;
// Thumbnails made by one task at most: enough that a screen arrives in a few paints, few enough
// that a task of cells scrolled away soon ends.
constexpr size_t kRowsPerTask = 8;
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
    pruning_ =
        std::jthread([disk = disk_](std::stop_token stop) { disk.Prune(ThumbnailDisk::kBoundBytes, stop); });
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
    // A thumbnail being made may come from what the file held before.
    if (in_flight_.contains(row)) outdated_.insert(row);
    emit Ready(row);
}

// Results still on their way belong to what was shown before; a new generation ignores them.
void Thumbnails::Restart() {
    ++generation_;
    memory_.clear();
    wanted_.clear();
    in_flight_.clear();
    outdated_.clear();
}

// The cells that left the view while waiting are dropped; the rest go to the workers, the most
// recently painted first, a few to a task and no more tasks at a time than there are workers, so
// that what is in sight now never waits behind what was in sight a moment ago. A task's
// thumbnails arrive together and are painted in one go.
void Thumbnails::Start() {
    start_queued_ = false;
    std::erase_if(wanted_, [this](int row) { return row >= list_.count() || !visible_(row); });
    while (!wanted_.empty() && tasks_ < pool_.maxThreadCount()) {
        const size_t free_workers = static_cast<size_t>(pool_.maxThreadCount() - tasks_);
        const size_t share =
            std::clamp<size_t>((wanted_.size() + free_workers - 1) / free_workers, 1, kRowsPerTask);
        std::vector<Made> task;
        while (task.size() < share && !wanted_.empty()) {
            const int row = wanted_.back();
            wanted_.pop_back();
            QString key = MemoryKey(row);
            if (memory_.contains(key)) continue;
            in_flight_.insert(row);
            task.push_back(
                {row, std::move(key), list_.Directory() / PathOfText(list_.NameAt(row)), QImage()});
        }
        if (task.empty()) continue;
        ++tasks_;
        pool_.start([this, task = std::move(task), side = side_, colored = colored_, generation = generation_,
                     disk = disk_]() mutable {
            for (Made& made : task) {
                try {
                    made.image = MakeThumbnail(made.path, side, colored, disk);
                } catch (const std::exception&) {
                    made.image = QImage();  // no memory for it: shown as a faulty file
                }
            }
            QMetaObject::invokeMethod(
                this, [this, generation, task = std::move(task)] { Take(generation, task); },
                Qt::QueuedConnection);
        });
    }
}

void Thumbnails::Take(uint64_t generation, const std::vector<Made>& task) {
    --tasks_;
    if (generation == generation_) {
        for (const Made& made : task) {
            in_flight_.erase(made.row);
            // Asked for again when its cell is painted next, and made from the file as it is now.
            if (outdated_.erase(made.row) > 0) {
                emit Ready(made.row);
                continue;
            }
            const QImage shown =
                made.image.isNull() ? DrawnThumbnail(Scene{}, View{}, true, side_) : made.image;
            memory_.insert(made.key, new QPixmap(QPixmap::fromImage(shown)),
                           static_cast<qsizetype>(std::max<int64_t>(1, shown.sizeInBytes() / kKiB)));
            emit Ready(made.row);
        }
    }
    Start();
}

}  // namespace katalog
