#pragma once
// The file's events read from inotify (inotify_folder_events.h says why inotify): the events of the
// file's folder that name the file. A watch on the file itself would lose a file that was replaced.

#include "file_events.h"
#include "inotify_folder_events.h"

namespace katalog {

class InotifyEvents final : public FileEvents {
    Q_OBJECT

public:
    InotifyEvents();

    void Watch(const std::filesystem::path& file) override;

private:
    void FolderChanged(const QByteArrayList& names);

    InotifyFolderEvents folder_;
    std::filesystem::path file_;  // empty when nothing is watched
};

}  // namespace katalog
