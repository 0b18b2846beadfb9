// The catalogue viewer: one window over the object files of the working directory. It takes no
// arguments and writes nothing; the scene lives in the window and goes with it at exit.

#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "window/form1.h"
#include "window/messages.h"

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

int main(int /*argc*/, char** argv) {
    if (!DisplayConfigured()) {
        std::fputs("katalog: no display available (DISPLAY and WAYLAND_DISPLAY are not set); "
                   "start it on a desktop or under xvfb-run.\n",
                   stderr);
        return 1;
    }
    // The program takes no arguments, so none reaches Qt either.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    katalog::MessageBoxes messages;
    katalog::TForm1 Form1(messages);
    Form1.show();
    return application.exec();
}
