#pragma once
// Tells when object files of one folder have been saved, made, removed or renamed: every file the
// list holds, where file_watch.h follows the one file shown. What the system says about the folder
// comes from its own side (folder_events.h). A name is reported once its events have stopped for a
// moment, so one save of many writes is one report, and a file written without pause keeps no
// other name waiting. Only names of object files count (object_files.h).

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QByteArrayList>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "folder_events.h"

namespace katalog {

class FolderWatch final : public QObject {
    Q_OBJECT

public:
    // How long a name must stay unchanged before it counts as saved.
    static constexpr int kSettleMilliseconds = 200;

    // Watches with this system's side, or with `events`.
    FolderWatch();
    explicit FolderWatch(std::unique_ptr<FolderEvents> events);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches `folder` from now on, or nothing when it is empty. Naming the folder already watched
    // changes nothing, so saves under way are still reported.
    void Watch(const std::filesystem::path& folder);

signals:
    // These files (names as bytes) changed and have settled; each may be there or gone now.
    void Changed(const QByteArrayList& names);
    // The system lost track of the folder for a while, and it has settled since: any of its files
    // may have changed. Stands for every name that was waiting.
    void Lost();

private:
    void Note(const QByteArrayList& names);
    void NoteLost();
    void Settle();

    std::unique_ptr<FolderEvents> events_;
    std::filesystem::path folder_;  // empty when nothing is watched
    QElapsedTimer clock_;
    std::map<QByteArray, qint64> waiting_;  // each name's last event, on clock_
    std::optional<qint64> lost_;            // the last event since the system lost track, on clock_
    QTimer tick_;                           // runs while anything waits
};

}  // namespace katalog
