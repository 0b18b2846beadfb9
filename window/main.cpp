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
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include <QApplication>
#include <QFile>
#include <QTranslator>

#include "folder_chooser.h"
#include "folder_memory.h"
#include "form1.h"
#include "help_text.h"
#include "messages.h"
#include "qt_translation.h"

namespace {

// Without any of these Qt finds no display and aborts; a plain message is kinder.
bool DisplayConfigured() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc == 2 ? argv[1] : "";
    if (option == "--help" || option == "--version") {
        const std::string_view text =
            option == "--help" ? katalog::ViewerHelpText() : katalog::ViewerVersionText();
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    if (argc > 2) {
        std::fputs("usage: katalog [FOLDER | FILE]\n", stderr);
        return 2;
    }
    if (!DisplayConfigured()) {
        std::fputs(
            "katalog: no display available (DISPLAY and WAYLAND_DISPLAY are not set); "
            "start it on a desktop or under xvfb-run.\n",
            stderr);
        return 1;
    }
    // The path is taken as the bytes it was given in, so a name that is not valid UTF-8 opens too.
    std::optional<std::filesystem::path> argument;
    if (argc == 2) argument = std::filesystem::path(argv[1]);
    // The path is ours, so none of the arguments reaches Qt.
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    // Wayland finds the window's icon through the desktop entry of this name.
    QGuiApplication::setDesktopFileName(KATALOG_APP_ID);
    QTranslator qt_texts;
    if (katalog::LoadQtTranslation(qt_texts,
                                   katalog::QtTranslationFolders(QCoreApplication::applicationDirPath())))
        QCoreApplication::installTranslator(&qt_texts);
    katalog::MessageBoxes messages;
    katalog::FolderDialog chooser;
    katalog::SettingsFolderMemory memory;
    // The sample catalogue's place beside the program is fixed when it is built.
    const std::filesystem::path sample =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/" KATALOG_SAMPLE_FROM_BIN;
    katalog::TForm1 Form1(messages, chooser, memory, argument, sample);
    Form1.show();
    return application.exec();
}
