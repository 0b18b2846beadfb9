#pragma once
// The pages of a sheet saved in turn, a page of pixels encoded and written beside the drawing of
// the next ones (encoding costs more than drawing). What the sheet reports after a page was finished waits
// until that page is written, so a page that cannot be written ends the report exactly where
// saving in turn would have ended it.

#include <cstddef>
#include <deque>
#include <future>
#include <iosfwd>
#include <memory>
#include <string>
#include <system_error>

#include "sheet_page.h"

namespace katalog {

// Thrown when a page cannot be written: the sheet ends there.
struct PageNotWritten {
    std::string path;
    std::error_code reason;
};

class PageSaves {
public:
    // Up to `beside` pages are saved beside the caller at once; 0 saves each before going on.
    PageSaves(std::ostream& err, size_t beside) : err_(err), beside_(beside) {}

    // A cell's report and ExitStatus: printed, or held behind the last page not yet written.
    void Report(const std::string& text, int status);
    // Throws PageNotWritten (for this page or an earlier one).
    void Save(std::unique_ptr<SheetPage> page, const std::string& path);
    // Waits for every page; throws PageNotWritten.
    void Finish();

    int Status() const { return status_; }

private:
    struct Pending {
        std::shared_future<std::error_code> written;  // empty: written
        std::string path;
        std::string report;  // what came after the page was finished
        int status = 0;
    };

    // Settles the oldest page: its report goes out, or PageNotWritten.
    void SettleOldest();

    std::ostream& err_;
    size_t beside_;
    std::deque<Pending> pending_;
    std::shared_future<std::error_code> last_;  // the page saved last
    int status_ = 0;
};

}  // namespace katalog
