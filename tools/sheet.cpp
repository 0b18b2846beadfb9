/*
 * Draws the object files of a folder onto one or more pages of a grid. RunSheet lists the names,
 * settles the layout, then for each page reads its entries one by one, adds them to a page object
 * and writes the finished bytes. A file that is faulty or cannot be opened still takes its cell
 * and only raises the exit status, but a page that cannot be written ends the run.
 */
#include "tools/sheet.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <vector>

#include "scene/object_files.h"
#include "scene/reader.h"
#include "tools/box_fit.h"
#include "tools/fault_report.h"
#include "tools/file_bytes.h"
#include "tools/sheet_page.h"
#include "tools/usage.h"

namespace katalog {

namespace {

// Reads one listed file and fits it into a box of `side` pixels; its fault or failure goes to
// `err` as for any other subcommand.
SheetEntry ReadEntry(const std::string& folder, const std::string& name, bool WantColor, int side,
                     std::ostream& err) {
    SheetEntry entry;
    entry.fileName = name;
    const std::string path = (std::filesystem::path(folder) / name).string();
    try {
        entry.fault = LoadObjectFile(entry.scene, path, WantColor);
    } catch (const OpenError& error) {
        ReportFailure(err, error.what());
        entry.unreadable = true;
    }
    // The full path is reported, while the entry itself carries only the bare file name.
    if (entry.fault) err << FaultLine(path, *entry.fault);
    entry.view = FitToBox(entry.scene, side);
    return entry;
}

// The results must rank by severity, since RunSheet keeps the highest.
int StatusOf(const SheetEntry& entry) {
    if (entry.unreadable) return ExitFailure;
    return entry.fault ? ExitFaulty : ExitClean;
}

}  // namespace

int RunSheet(const SheetOptions& options, std::ostream& err) {
    std::vector<std::string> names;
    try {
        names = ListObjectFiles(options.folder);
    } catch (const std::system_error& error) {
        return ReportFailure(err, error.what());
    }
    if (names.empty()) return ReportFailure(err, "no object files in " + options.folder);

    const int objects = static_cast<int>(names.size());
    // A catalogue smaller than a row gets a page only as wide as it needs.
    const SheetLayout layout(std::min(options.columns, objects), options.cell, options.rows);
    // The drawing box has the same side in each slot, so slot 0 stands for them all.
    const int side = layout.DrawBox(0).width();
    int status = ExitClean;
    for (int page = 0; page < layout.PageCount(objects); ++page) {
        const int first = page * layout.CellsPerPage();
        // The last page may be partly filled: 50 objects at 20 a page leave 50 - 40 = 10 cells for
        // the third.
        const int cells = std::min(layout.CellsPerPage(), objects - first);
        const std::unique_ptr<SheetPage> sheetPage = options.format == ImageFormat::Svg
                                                         ? MakeSvgSheetPage(layout, cells)
                                                         : MakePngSheetPage(layout, cells);
        for (int slot = 0; slot < cells; ++slot) {
            const SheetEntry entry = ReadEntry(options.folder, names[first + slot], options.color, side, err);
            status = std::max(status, StatusOf(entry));
            sheetPage->AddCell(slot, entry);
        }
        // Pages count from 0 here but from 1 in file names, and page 1 keeps the plain output
        // name.
        const int written = WriteImage(PageFileName(options.out, page + 1), sheetPage->Finish(), err);
        if (written != ExitClean) return written;
    }
    return status;
}

}  // namespace katalog
