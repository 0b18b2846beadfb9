#include <windows.h>

#include <QDir>
#include <QWinEventNotifier>

#include "folder_writes.h"

namespace katalog {

namespace {

class ChangeNotification final : public FolderWrites {
public:
    ChangeNotification(HANDLE handle, std::function<void()> written) : handle_(handle), notifier_(handle) {
        QObject::connect(&notifier_, &QWinEventNotifier::activated, [this, written = std::move(written)] {
            // Asked for again before the folder is looked at, so that no write after it is missed.
            // A folder that is gone is told of no more: a handle left signalled would wake this
            // without end.
            if (!::FindNextChangeNotification(handle_)) notifier_.setEnabled(false);
            written();
        });
    }
    ~ChangeNotification() override {
        notifier_.setEnabled(false);
        ::FindCloseChangeNotification(handle_);
    }
    ChangeNotification(const ChangeNotification&) = delete;
    ChangeNotification& operator=(const ChangeNotification&) = delete;

private:
    HANDLE handle_;
    QWinEventNotifier notifier_;
};

}  // namespace

std::unique_ptr<FolderWrites> WatchFolderWrites(const QString& folder, std::function<void()> written) {
    const HANDLE handle = ::FindFirstChangeNotificationW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(folder).utf16()), FALSE,
        FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<ChangeNotification>(handle, std::move(written));
}

}  // namespace katalog
