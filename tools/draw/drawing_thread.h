#pragma once
// A worker thread of Qt's own, for work that draws text. Qt keeps its fonts per thread and lets go
// of them when the thread ends: in that thread for a thread of its own, but, on Windows, from
// another thread for one it did not start, and there it frees FreeType's faces twice and corrupts
// the heap. Shaped like std::jthread for RunInOrder.

#include <atomic>
#include <memory>
#include <system_error>
#include <utility>

#include <QThread>

namespace katalog {

class DrawingThread {
public:
    template <typename Work>
    explicit DrawingThread(Work work) {
        auto began = std::make_shared<std::atomic<bool>>(false);
        thread_.reset(QThread::create([began, work = std::move(work)]() mutable {
            began->store(true);
            work();
        }));
        thread_->start();
        // QThread tells a failed start only by not running; a thread that ran already has begun.
        if (!thread_->isRunning() && !began->load())
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
    DrawingThread(DrawingThread&&) noexcept = default;
    DrawingThread& operator=(DrawingThread&&) noexcept = default;
    ~DrawingThread() {
        if (thread_) thread_->wait();
    }

private:
    std::unique_ptr<QThread> thread_;
};

}  // namespace katalog
