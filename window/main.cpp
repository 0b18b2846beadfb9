// The catalogue viewer: one window over the object files of a folder.
//
//   katalog [FOLDER | FILE]
//   katalog --help | --version
//
// A folder is listed; an object file is listed with its folder and shown at once. Without an
// argument the list shows the working directory when it holds object files, else the catalogue
// shown last. The program writes nothing but that one setting; the scene lives in the window and
// goes with it at exit. With nothing to list and nothing remembered, the sample catalogue that
// comes with the program is shown.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QTranslator>

#include "command_line.h"
#include "display_check.h"
#include "folder_chooser.h"
#include "folder_memory.h"
#include "form1.h"
#include "help_text.h"
#include "messages.h"
#include "own_fonts.h"
#include "path_qstring.h"
#include "qt_translation.h"

int main(int argc, char** argv) {
    katalog::PrepareStandardStreams();
    const std::vector<std::string> args = katalog::CommandLineArguments(argc, argv);
    const std::string_view option = args.size() == 2 ? std::string_view(args[1]) : "";
    if (option == "--help" || option == "--version") {
        const std::string_view text =
            option == "--help" ? katalog::ViewerHelpText() : katalog::ViewerVersionText();
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    if (args.size() > 2) {
        std::fputs("usage: katalog [FOLDER | FILE]\n", stderr);
        return 2;
    }
    if (!katalog::DisplayConfigured()) {
        std::fputs(
            "katalog: no display available (DISPLAY and WAYLAND_DISPLAY are not set); "
            "start it on a desktop or under xvfb-run.\n",
            stderr);
        return 1;
    }
    // The path is taken as the bytes it was given in, so a name that is not valid UTF-8 opens too.
    std::optional<std::filesystem::path> argument;
    if (args.size() == 2) argument = katalog::PathOfText(args[1]);
    // The path is ours, so none of the arguments reaches Qt.
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    // Wayland finds the window's icon through the desktop entry of this name.
    QGuiApplication::setDesktopFileName(KATALOG_APP_ID);
    // The window's face, where the system lacks it (Windows).
    katalog::AddOwnFonts();
    QTranslator qt_texts;
    if (katalog::LoadQtTranslation(qt_texts,
                                   katalog::QtTranslationFolders(QCoreApplication::applicationDirPath())))
        QCoreApplication::installTranslator(&qt_texts);
    katalog::MessageBoxes messages;
    katalog::FolderDialog chooser;
    katalog::SettingsFolderMemory memory;
    // The sample catalogue's place beside the program is fixed when it is built.
    const std::filesystem::path sample =
        katalog::PathOfQString(QCoreApplication::applicationDirPath()) / KATALOG_SAMPLE_FROM_BIN;
    katalog::TForm1 Form1(messages, chooser, memory, argument, sample);
    Form1.show();
    return application.exec();
}
