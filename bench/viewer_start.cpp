// viewer-start: the viewer's start-up up to its first drawn frame. It starts exactly as the
// `katalog` program does without an argument (the same TForm1 over the working directory, with the
// remembered folder read and written, shown the same way) and leaves the event loop once `Image1`
// has been painted for the first time.

#include <QApplication>

#include "first_paint.h"
#include "folder_chooser.h"
#include "folder_memory.h"
#include "form1.h"
#include "messages.h"
#include "surface_widget.h"

int main(int /*argc*/, char** argv) {
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    katalog::MessageBoxes messages;
    katalog::FolderDialog chooser;
    katalog::SettingsFolderMemory memory;
    katalog::TForm1 Form1(messages, chooser, memory, std::nullopt);
    katalog::bench::QuitAfterFirstPaint(*Form1.Image1);
    Form1.show();
    return application.exec();
}
