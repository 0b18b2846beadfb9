#pragma once
// Tells the window when the file it shows has been saved again. Editors save in several writes,
// or write a new file and rename it over the old one, or remove the file and make it anew; the
// report waits until the changes have stopped for a moment, so one save gives one report. What
// the system says about the file comes from its own side (file_events.h). A file that goes and
// stays away is reported too.

#include <filesystem>
#include <memory>
#include <optional>

#include <QObject>
#include <QTimer>

#include "file_events.h"

namespace katalog {

class FileWatch final : public QObject {
    Q_OBJECT

public:
    // How long the file must stay unchanged before it counts as saved.
    static constexpr int kSettleMilliseconds = 200;

    // Watches with this system's side, or with `events`.
    FileWatch();
    explicit FileWatch(std::unique_ptr<FileEvents> events);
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
    // The watched file went (removed, or renamed away) and has stayed away for the settling time.
    void Gone();

private:
    void Settle();

    std::unique_ptr<FileEvents> events_;
    std::filesystem::path file_;  // empty when nothing is watched
    QTimer settle_;
};

}  // namespace katalog
