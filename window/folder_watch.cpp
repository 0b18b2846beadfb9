#include "folder_watch.h"

#include <utility>

#include "object_files.h"

namespace katalog {

FolderWatch::FolderWatch() : FolderWatch(SystemFolderEvents()) {}

FolderWatch::FolderWatch(std::unique_ptr<FolderEvents> events) : events_(std::move(events)) {
    clock_.start();
    // Every name has a wait of its own, so the check runs at a steady pace while any waits, not
    // at each name's moment: a folder of many changing files costs a few checks a second.
    tick_.setInterval(kSettleMilliseconds / 2);
    connect(&tick_, &QTimer::timeout, this, &FolderWatch::Settle);
    connect(events_.get(), &FolderEvents::Changed, this, &FolderWatch::Note);
    connect(events_.get(), &FolderEvents::Lost, this, &FolderWatch::NoteLost);
}

void FolderWatch::Watch(const std::filesystem::path& folder) {
    if (folder == folder_) return;
    folder_ = folder;
    waiting_.clear();
    lost_.reset();
    tick_.stop();
    events_->Watch(folder_);
}

void FolderWatch::Note(const QByteArrayList& names) {
    const qint64 now = clock_.elapsed();
    for (const QByteArray& name : names) {
        if (IsObjectFileName(std::string_view(name.data(), static_cast<size_t>(name.size()))))
            waiting_[name] = now;
    }
    // While the system has lost track, any event says the folder is still changing.
    if (lost_) lost_ = now;
    if (!tick_.isActive() && (!waiting_.empty() || lost_)) tick_.start();
}

void FolderWatch::NoteLost() {
    lost_ = clock_.elapsed();
    if (!tick_.isActive()) tick_.start();
}

void FolderWatch::Settle() {
    const qint64 now = clock_.elapsed();
    if (lost_) {
        if (now - *lost_ < kSettleMilliseconds) return;
        lost_.reset();
        waiting_.clear();
        tick_.stop();
        emit Lost();
        return;
    }
    QByteArrayList settled;
    for (auto name = waiting_.begin(); name != waiting_.end();) {
        if (now - name->second < kSettleMilliseconds) {
            ++name;
            continue;
        }
        settled.push_back(name->first);
        name = waiting_.erase(name);
    }
    if (waiting_.empty()) tick_.stop();
    if (!settled.isEmpty()) emit Changed(settled);
}

}  // namespace katalog
