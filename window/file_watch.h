#pragma once
// Tells the window when the file it shows has been saved again. Editors save in several writes,
// or write a new file and rename it over the old one, or remove the file and make it anew; the
// report waits until the changes have stopped for a moment, so one save gives one report.
//
// The watch is on the file's folder and picks the file's events out by name: a watch on the file
// itself would lose a file that was replaced, and the name is matched as the bytes the folder
// holds, so a name that is not valid UTF-8 is watched like any other. Nothing is read or polled
// while the file stays as it is.

#include <filesystem>
#include <optional>

#include <QObject>
#include <QTimer>

class QSocketNotifier;

namespace katalog {

class FileWatch final : public QObject {
    Q_OBJECT

public:
    // How long the file must stay unchanged before it counts as saved.
    static constexpr int kSettleMilliseconds = 200;

    FileWatch();
    ~FileWatch() override;
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Watches `file` from now on, or nothing when there is none. Naming the file already watched
    // changes nothing, so a save under way is still reported.
    void Watch(const std::optional<std::filesystem::path>& file);

signals:
    // The watched file changed and has settled. Not emitted while the file is away (a save by
    // rename leaves it away for a moment; its return is a change), nor while a modal box waits
    // for the user: the handler that opened the box is still running.
    void Saved();

private:
    void ReadEvents();
    void Settle();

    int events_ = -1;             // the inotify instance; negative when the system refused one
    int folder_watch_ = -1;       // the watch on the file's folder; negative when none
    std::filesystem::path file_;  // empty when nothing is watched
    QSocketNotifier* notifier_ = nullptr;
    QTimer settle_;
};

}  // namespace katalog
