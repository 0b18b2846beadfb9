#include "page_saves.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <system_error>

#include "file_bytes.h"

namespace katalog {

void PageSaves::Report(const std::string& text, int status) {
    if (pending_.empty()) {
        err_ << text;
        status_ = std::max(status_, status);
        return;
    }
    pending_.back().report += text;
    pending_.back().status = std::max(pending_.back().status, status);
}

void PageSaves::Save(std::unique_ptr<SheetPage> page, const std::string& path) {
    const std::shared_ptr<SheetPage> shared = std::move(page);
    if (beside_ > 0) {
        try {
            // A page is written only once the one before it was: a page that cannot be written
            // ends the sheet there, as in turn.
            // The task lets go of the page and of the page before as soon as it is done: the
            // state of an asynchronous call keeps its function as long as anyone waits on it.
            last_ = std::async(std::launch::async, [page = shared, path, before = last_]() mutable {
                        // After a page that was not written this one is not tried: the sheet
                        // ends at the first, and only its reason is told.
                        const std::error_code error =
                            before.valid() && before.get()
                                ? std::make_error_code(std::errc::operation_canceled)
                                : WriteImageBytes(path, page->Finish());
                        page.reset();
                        before = {};
                        return error;
                    }).share();
            pending_.push_back(Pending{last_, path, {}, 0});
            while (!pending_.empty() &&
                   (pending_.size() > beside_ || pending_.front().written.wait_for(std::chrono::seconds(0)) ==
                                                     std::future_status::ready)) {
                SettleOldest();
            }
            return;
        } catch (const std::system_error&) {
            // No thread to spare: saved here, in turn.
        }
    }
    Finish();
    if (const std::error_code error = WriteImageBytes(path, shared->Finish()))
        throw PageNotWritten{path, error};
}

void PageSaves::Finish() {
    while (!pending_.empty()) SettleOldest();
}

void PageSaves::SettleOldest() {
    Pending& oldest = pending_.front();
    if (const std::error_code error = oldest.written.get()) throw PageNotWritten{oldest.path, error};
    err_ << oldest.report;
    status_ = std::max(status_, oldest.status);
    pending_.pop_front();
}

}  // namespace katalog
