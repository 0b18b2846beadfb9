#include "sheet.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <system_error>
#include <vector>

#include "box_fit.h"
#include "drawing_thread.h"
#include "fault_report.h"
#include "in_order.h"
#include "object_files.h"
#include "page_saves.h"
#include "path_text.h"
#include "reader.h"
#include "sheet_page.h"
#include "usage.h"

namespace katalog {

namespace {

// Reads one listed file and fits it into a box of `side` pixels; its fault or failure is reported
// as for any other subcommand.
SheetItem ReadItem(const std::string& folder, const std::string& name, bool WantColor, int side) {
    SheetItem item;
    SheetEntry& entry = item.entry;
    entry.file_name = name;
    const std::string path = JoinedPath(folder, name);
    std::ostringstream report;
    try {
        entry.fault = LoadObjectFile(entry.scene, PathOfText(path), WantColor);
    } catch (const OpenError& error) {
        ReportFailure(report, error.what());
        entry.unreadable = true;
    }
    if (entry.fault) report << FaultLine(path, *entry.fault);
    entry.view = MoveIntoBox(entry.scene, side);
    item.report = std::move(report).str();
    item.status = entry.unreadable ? ExitFailure : entry.fault ? ExitFaulty : ExitClean;
    return item;
}

// "wrote sheet.png" or "wrote 84 pages, sheet.png to sheet-84.png".
std::string PagesWritten(const std::string& out, int pages) {
    if (pages == 1) return "wrote " + out;
    return "wrote " + std::to_string(pages) + " pages, " + out + " to " + PageFileName(out, pages);
}

}  // namespace

int WriteSheet(const SheetOptions& options, size_t count, const std::function<SheetItem(size_t, int)>& make,
               std::ostream& err, unsigned workers, Progress& progress) {
    const int objects = static_cast<int>(count);
    // A catalogue smaller than a row gets a page only as wide as it needs.
    const SheetLayout layout(std::min(options.columns, objects), options.cell, options.rows);
    const int side = layout.DrawBox(0).width();
    const bool pixels = options.format == ImageFormat::Png;
    // A cell of pixels is drawn whole, labels and all, beside the other cells; vectors go into the
    // one page document.
    const auto work = [&](size_t i) {
        SheetItem item = make(i, side);
        if (pixels) item.entry.drawing = DrawnCell(item.entry, options.cell);
        return item;
    };
    // Pages of pixels are encoded beside the next ones; an SVG page is saved in turn.
    PageSaves saves(err, pixels && workers > 1 ? std::min(workers, 4u) : 0);
    std::unique_ptr<SheetPage> page;
    int pages = 0;
    const auto add = [&](size_t i, SheetItem& item) {
        const int page_index = static_cast<int>(i) / layout.CellsPerPage();
        const int slot = static_cast<int>(i) % layout.CellsPerPage();
        const int cells = std::min(layout.CellsPerPage(), objects - page_index * layout.CellsPerPage());
        const bool page_done = slot + 1 == cells;
        // Saving a page prints the reports held behind the page before it.
        if (!item.report.empty() || page_done) progress.Clear();
        saves.Report(item.report, item.status);
        if (slot == 0) page = pixels ? MakePngSheetPage(layout, cells) : MakeSvgSheetPage(layout, cells);
        page->AddCell(slot, item.entry);
        if (page_done) {
            saves.Save(std::move(page), PageFileName(options.out, page_index + 1));
            pages = page_index + 1;
        }
        progress.Advance();
    };
    try {
        RunInOrder<SheetItem, DrawingThread>(count, workers, work, add);
        progress.Clear();
        saves.Finish();
    } catch (const PageNotWritten& failed) {
        progress.Clear();
        return ReportFailure(err, "cannot write " + failed.path + ": " + failed.reason.message());
    }
    progress.Finish(PagesWritten(options.out, pages));
    return saves.Status();
}

int RunSheet(const SheetOptions& options, std::ostream& err, unsigned workers, std::ostream* terminal) {
    std::vector<std::string> names;
    try {
        names = ListObjectFiles(PathOfText(options.folder));
    } catch (const std::system_error& error) {
        return ReportFailure(err, error.what());
    }
    if (names.empty()) return ReportFailure(err, "no object files in " + options.folder);
    Progress progress(terminal, "drawing objects", names.size());
    return WriteSheet(
        options, names.size(),
        [&](size_t i, int side) { return ReadItem(options.folder, names[i], options.color, side); }, err,
        workers, progress);
}

}  // namespace katalog
