#pragma once
// The gallery's thumbnails of the listed files: held in memory in an LRU of kMemoryBytes, asked
// for by the cells being painted and made on worker threads (thumbnail_maker.h), most recently
// asked first. A cell scrolled out of sight before its turn is not drawn at all, and no paint ever
// waits: until its thumbnail is ready a cell shows a placeholder, and `Ready` tells when to
// repaint it. The disk cache is pruned to its bound in the background as the gallery starts.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>
#include <vector>

#include <QCache>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QThreadPool>

#include "thumbnail_disk.h"

namespace katalog {

class FileListBox;

class Thumbnails final : public QObject {
    Q_OBJECT

public:
    // The bound of the thumbnails held in memory: 256 of the largest, 2,800 of the smallest.
    static constexpr int64_t kMemoryBytes = int64_t{64} << 20;

    // Thumbnails `side` pixels square of the files `list` shows, kept on disk in `disk_folder`.
    // `visible` says whether a row's cell is still in sight when its turn to be drawn comes.
    Thumbnails(FileListBox& list, int side, QString disk_folder, std::function<bool(int)> visible);
    ~Thumbnails() override;
    Thumbnails(const Thumbnails&) = delete;
    Thumbnails& operator=(const Thumbnails&) = delete;

    // The row's thumbnail at the current side and variant; a placeholder, with the thumbnail asked
    // for, when it is not in memory yet.
    QPixmap Of(int row);

    // Another size or variant: every thumbnail is asked for anew.
    void SetSide(int side);
    void SetColored(bool colored);
    int Side() const { return side_; }

    // The row's file changed: its thumbnail is drawn again.
    void Forget(int row);

    // Thumbnails being made or waiting for a worker.
    size_t Pending() const { return in_flight_.size() + wanted_.size(); }

signals:
    void Ready(int row);

private:
    // One thumbnail a task makes.
    struct Made {
        int row = 0;
        QString key;
        std::filesystem::path path;
        QImage image;  // null: it could not be made
    };

    QString MemoryKey(int row) const;
    void Start();
    void Take(uint64_t generation, const std::vector<Made>& task);
    void Restart();

    FileListBox& list_;
    const ThumbnailDisk disk_;
    std::function<bool(int)> visible_;
    QThreadPool pool_;
    QCache<QString, QPixmap> memory_;  // costs in KiB
    int side_;
    bool colored_ = false;
    uint64_t generation_ = 0;  // the folder, side and variant the workers' results are for
    std::vector<int> wanted_;  // rows asked for, most recent last
    std::set<int> in_flight_;  // rows a worker is making
    std::set<int> outdated_;   // rows a worker is making from a file that changed since
    int tasks_ = 0;            // tasks given to the workers and not yet taken back
    bool start_queued_ = false;
    QPixmap placeholder_;
    std::jthread pruning_;  // the disk cache's, once a start; stopped when the gallery goes
};

}  // namespace katalog
