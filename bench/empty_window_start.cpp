// empty-window-start: the baseline for viewer-start. A window with the viewer's widgets, at the
// same places, with the same texts, items, ranges and font, and nothing else: no scene, no file
// list reading, no drawing of its own. It leaves the event loop once the widget standing where the
// drawing area would be has been painted for the first time.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include "first_paint.h"
#include "form_texts.h"
#include "own_fonts.h"
#include "track_layout_names.h"
#include "view.h"
#include "view_geometry.h"

int main(int /*argc*/, char** argv) {
    int qt_argc = 1;
    QApplication application(qt_argc, argv);

    QWidget window;
    window.setWindowTitle(QString::fromUtf8(katalog::kBaseTitle));
    window.setFont(katalog::CondensedFont(9));
    window.move(138, 76);
    window.resize(784, 600);

    // A plain white area where the viewer shows its surface.
    auto* surface = new QWidget(&window);
    surface->setGeometry(0, 0, katalog::kSurfaceSize, katalog::kSurfaceSize);
    QPalette white = surface->palette();
    white.setColor(QPalette::Window, Qt::white);
    surface->setPalette(white);
    surface->setAutoFillBackground(true);

    auto* list = new QListWidget(&window);
    list->setGeometry(608, 8, 169, 489);
    list->setUniformItemSizes(true);

    auto* button = new QPushButton(QStringLiteral("odśwież"), &window);
    button->setGeometry(672, 504, 105, 25);

    auto* check = new QCheckBox(QStringLiteral("kolor"), &window);
    check->setGeometry(616, 509, 49, 17);

    auto* combo = new QComboBox(&window);
    combo->setGeometry(608, 536, 81, 21);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    for (const char* name : katalog::kTrackLayoutNames) combo->addItem(QString::fromUtf8(name));

    auto* label = new QLabel(QStringLiteral("przes.:"), &window);
    label->setGeometry(696, 540, 31, 13);

    auto* edit = new QLineEdit(QStringLiteral("0"), &window);
    edit->setGeometry(736, 536, 41, 21);

    auto* slider = new QSlider(Qt::Horizontal, &window);
    slider->setGeometry(601, 568, 183, 25);
    slider->setRange(0, katalog::kMaxZoomPosition);
    slider->setValue(katalog::kDefaultZoomPosition);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setFocus();

    katalog::bench::QuitAfterFirstPaint(*surface);
    window.show();
    return application.exec();
}
