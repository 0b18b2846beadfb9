// katalog-tool-draw: the drawing half of katalog-tool, which hands it every command line it does
// not run itself (render, its export, sheet, diff -o among them). It parses the whole command line
// again and runs any of them. Only the sheets (sheet, diff -o) create a QGuiApplication: its
// labels need the font database; reading needs none, and raster and SVG drawing work without one
// (it would only cost start-up).

#include <functional>
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include <QGuiApplication>

#include "tools/draw/diff_picture.h"
#include "tools/draw/export.h"
#include "tools/draw/render.h"
#include "tools/draw/sheet.h"
#include "tools/front/check.h"
#include "tools/front/diff.h"
#include "tools/front/dump.h"
#include "tools/front/in_order.h"
#include "tools/front/options.h"
#include "tools/front/usage.h"

namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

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
    return run();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace katalog;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    Command command;
    try {
        command = ParseCommandLine(args);
    } catch (const UsageError& error) {
        return ReportUsageError(std::cerr, error.what());
    }
    return std::visit(
        Overloaded{
            [](const HelpRequest&) { return std::cout << UsageText(), int{ExitClean}; },
            [](const VersionRequest&) { return std::cout << VersionText(), int{ExitClean}; },
            [](const CheckOptions& check) { return RunCheck(check, std::cout, std::cerr, MachineCores()); },
            [](const DumpOptions& dump) { return RunDump(dump, std::cout, std::cerr); },
            [](const RenderOptions& render) { return RunRender(render, std::cerr); },
            [](const ExportOptions& batch) { return RunExport(batch, std::cerr, MachineCores()); },
            [&](const SheetOptions& sheet) {
                return WithFonts(argc, argv, [&] { return RunSheet(sheet, std::cerr, MachineCores()); });
            },
            [&](const DiffOptions& diff) {
                return WithFonts(argc, argv, [&] {
                    DrawnDiffPicture picture(diff, std::cerr, MachineCores());
                    return RunDiff(diff, std::cout, std::cerr, &picture, MachineCores());
                });
            },
        },
        command);
}
