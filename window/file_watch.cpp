#include "file_watch.h"

#include <system_error>
#include <utility>

#include <QApplication>

namespace katalog {

FileWatch::FileWatch() : FileWatch(SystemFileEvents()) {}

FileWatch::FileWatch(std::unique_ptr<FileEvents> events) : events_(std::move(events)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &FileWatch::Settle);
    // Every change starts the wait anew: the report follows the last write of a save.
    connect(events_.get(), &FileEvents::Changed, &settle_, qOverload<>(&QTimer::start));
}

void FileWatch::Watch(const std::optional<std::filesystem::path>& file) {
    const std::filesystem::path next = file.value_or(std::filesystem::path());
    if (next == file_) return;
    settle_.stop();
    file_ = next;
    events_->Watch(file_);
}

void FileWatch::Settle() {
    // The box belongs to a handler that is still running; the save is reported once it is closed.
    if (QApplication::activeModalWidget() != nullptr) {
        settle_.start();
        return;
    }
    std::error_code ignored;
    if (file_.empty()) return;
    if (std::filesystem::exists(file_, ignored))
        emit Saved();
    else
        emit Gone();
}

}  // namespace katalog
