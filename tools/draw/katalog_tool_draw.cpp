// katalog-tool-draw: the drawing half of katalog-tool, which hands it the command lines that draw
// (render, its export, sheet, diff -o). It parses the whole command line again, and runs the
// others too when started directly. Only the sheets (sheet, diff -o) create a QGuiApplication: its
// labels need the font database; reading needs none, and raster and SVG drawing work without one
// (it would only cost start-up).

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QGuiApplication>

#include "command_line.h"
#include "diff.h"
#include "diff_picture.h"
#include "export.h"
#include "front_commands.h"
#include "in_order.h"
#include "options.h"
#include "own_fonts.h"
#include "render.h"
#include "sheet.h"
#include "terminal.h"

namespace {

// Standard error carries the tool's own reports, which scripts read line by line. Qt's notes
// about its surroundings (a missing runtime folder, say) are not among them; its critical and
// fatal errors are.
void KeepQtNotesOut(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "katalog-tool: " << message.toStdString() << '\n';
}

// Sheets need fonts for their labels, but no display: unless told otherwise, Qt runs on its
// offscreen platform.
int WithFonts(int& argc, char** argv, const std::function<int()>& run) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepQtNotesOut);
    const QGuiApplication application(argc, argv);
    katalog::AddOwnFonts();
    return run();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace katalog;
    std::ios::sync_with_stdio(false);
    PrepareStandardStreams();
    // The front hands its command line over unchanged; read the same way, it arrives whole.
    const std::vector<std::string> command_line = CommandLineArguments(argc, argv);
    const std::vector<std::string_view> args(command_line.begin() + (command_line.empty() ? 0 : 1),
                                             command_line.end());
    Command command;
    std::ostream* const terminal = StandardErrorIsTerminal() ? &std::cerr : nullptr;
    if (const std::optional<int> status = RunWithoutDrawing(args, command, std::cout, std::cerr, terminal))
        return *status;
    if (const auto* render = std::get_if<RenderOptions>(&command)) return RunRender(*render, std::cerr);
    if (const auto* batch = std::get_if<ExportOptions>(&command))
        return RunExport(*batch, std::cerr, MachineCores(), terminal);
    if (const auto* sheet = std::get_if<SheetOptions>(&command)) {
        return WithFonts(argc, argv, [&] { return RunSheet(*sheet, std::cerr, MachineCores(), terminal); });
    }
    // What is left is diff with a picture.
    const auto& diff = std::get<DiffOptions>(command);
    return WithFonts(argc, argv, [&] {
        DrawnDiffPicture picture(diff, std::cerr, MachineCores(), terminal);
        return RunDiff(diff, std::cout, std::cerr, &picture, MachineCores(), terminal);
    });
}
