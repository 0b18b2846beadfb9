// The viewer on a screen of another device pixel ratio. CTest runs these once more with
// QT_SCALE_FACTOR 1.5 and 2 (DeviceRatio1.5, DeviceRatio2), besides the plain run at ratio 1.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QProcess>
#include <QSlider>

#include "form_fixture.h"

namespace katalog::testing {
namespace {

class DeviceRatio : public FormTest {};

double ScreenRatio() {
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1 : factor.toDouble();
}

// The surface is drawn in the screen's device pixels, shown unstretched, and is the very image
// `katalog-tool render --scale` writes for the same settings.
TEST_F(DeviceRatio, SurfaceIsTheToolsImageAtTheScreensRatio) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ASSERT_EQ(form.Image1->devicePixelRatioF(), ScreenRatio());
    ClickRow(0);
    form.CheckBox1->click();
    form.TrackBar1->setValue(17);
    form.ComboBox1->setCurrentIndex(3);

    const QImage& surface = form.Image1->Surface();
    const int side = SurfacePixels(View{.Ratio = ScreenRatio()});
    ASSERT_EQ(surface.size(), QSize(side, side));
    EXPECT_EQ(surface.devicePixelRatio(), ScreenRatio());
    EXPECT_EQ(form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), surface);

    QProcess tool;
    tool.setWorkingDirectory(QString::fromStdString(Folder().string()));
    tool.start(KATALOG_TOOL, {"render", "--color", "--zoom", "17", "--tracks", "3", "--scale",
                              QString::number(ScreenRatio()), "-o", "tool.png", "signal.obj"});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QImage written(QString::fromStdString((Folder() / "tool.png").string()));
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), surface);
}

// A move to a screen of another ratio draws the surface anew at the new screen's ratio. The move
// is played by a surface left at ratio 1 (what the old screen had) and the event Qt sends the
// widget on its new screen.
TEST_F(DeviceRatio, MoveToAnotherScreenDrawsAtItsRatio) {
    if (ScreenRatio() == 1)
        GTEST_SKIP() << "needs a screen ratio other than 1 (DeviceRatio1.5, DeviceRatio2)";
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);
    const QImage drawn = form.Image1->Surface();
    form.Image1->Paint(kSurfaceSize, 1, [](QPainter& painter) { painter.fillRect(0, 0, 1, 1, Qt::red); });

    QEvent moved(QEvent::ScreenChangeInternal);
    QApplication::sendEvent(form.Image1, &moved);
    EXPECT_EQ(form.Image1->Surface().devicePixelRatio(), ScreenRatio());
    EXPECT_EQ(form.Image1->Surface(), drawn);
}

}  // namespace
}  // namespace katalog::testing
