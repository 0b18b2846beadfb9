#pragma once
// Batch work spread over the machine's cores with the output of one core: items are worked on
// side by side, each into a result of its own, and the results are handed on one by one in item
// order on the calling thread. Only a bounded number of results wait at any time, so a batch of
// any size holds little more than one result per worker.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace katalog {

// The number of workers that uses every core.
inline unsigned MachineCores() { return std::max(std::thread::hardware_concurrency(), 1u); }

// Calls work(i) for every i below `count` on up to `workers` threads, and deliver(i, result) on the
// calling thread for i = 0, 1, 2, ... in order. One worker, or one item, runs everything on the
// calling thread. An exception from work(i) is thrown again by this call when item i's turn to be
// emitted comes; the items after it are then left undone. A Thread starts on a callable, joins
// when destroyed, and throws std::system_error when it cannot start.
template <typename Result, typename Thread = std::jthread>
void RunInOrder(size_t count, unsigned workers, const std::function<Result(size_t)>& work,
                const std::function<void(size_t, Result&)>& deliver) {
    workers = static_cast<unsigned>(std::min<size_t>(workers, count));
    if (workers <= 1) {
        for (size_t i = 0; i < count; ++i) {
            Result result = work(i);
            deliver(i, result);
        }
        return;
    }

    struct Slot {
        std::optional<Result> result;
        std::exception_ptr failure;
        bool done = false;
    };
    // Workers may run this far ahead of the item being emitted.
    const size_t window = size_t{4} * workers;
    std::vector<Slot> pending(window);
    std::mutex mutex;
    // Each side is woken only when it can go on: the caller when a batch of items from the one it
    // waits for is done (half the window: the workers go on meanwhile), a worker when a place in
    // the window is free. A wake-up costs more than a small item.
    std::condition_variable ready;  // the caller waits here
    std::condition_variable room;   // workers wait here
    size_t claimed = 0;
    size_t emitted = 0;
    bool stopping = false;
    const size_t batch = window / 2;
    const auto batch_done = [&] {
        for (size_t k = emitted; k < std::min(count, emitted + batch); ++k) {
            if (!pending[k % window].done) return false;
        }
        return true;
    };

    const auto worker = [&] {
        for (;;) {
            size_t i = 0;
            {
                std::unique_lock lock(mutex);
                room.wait(lock, [&] { return stopping || claimed >= count || claimed < emitted + window; });
                if (stopping || claimed >= count) return;
                i = claimed++;
            }
            Slot slot;
            try {
                slot.result.emplace(work(i));
            } catch (...) {
                slot.failure = std::current_exception();
            }
            slot.done = true;
            bool awaited = false;
            {
                const std::lock_guard lock(mutex);
                pending[i % window] = std::move(slot);
                awaited = batch_done();
            }
            if (awaited) ready.notify_one();
        }
    };

    std::vector<Thread> threads;
    const auto stop = [&] {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        room.notify_all();
        threads.clear();  // joins
    };
    try {
        for (unsigned t = 0; t < workers; ++t) threads.emplace_back(worker);
    } catch (const std::system_error&) {
        // No thread to spare: those that started do the work, or this one does it alone.
        if (threads.empty()) return RunInOrder<Result, Thread>(count, 1, work, deliver);
    }
    try {
        for (size_t i = 0; i < count; ++i) {
            Slot slot;
            {
                std::unique_lock lock(mutex);
                if (!pending[i % window].done) ready.wait(lock, batch_done);
                slot = std::move(pending[i % window]);
                pending[i % window] = Slot{};
                ++emitted;
            }
            room.notify_one();
            if (slot.failure) std::rethrow_exception(slot.failure);
            deliver(i, *slot.result);
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
}

}  // namespace katalog
