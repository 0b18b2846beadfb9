// The controls that change the view: zoom slider, shift field, track drop-down, colour switch.

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QSlider>
#include <QToolTip>

#include "error_texts.h"
#include "form_fixture.h"

namespace katalog::testing {
namespace {

class ViewControlsTest : public FormTest {
protected:
    // The window with the sign read in its monochrome variant.
    TForm1& OpenWithSignal() {
        Write("signal.obj", kSignal);
        TForm1& form = Open();
        ClickRow(0);
        return form;
    }

    // Key by key, as the user types it; by text, since QTest knows keys for ASCII only.
    void Type(QWidget* field, const QString& text) {
        for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, c, {});
    }

    void Erase(QLineEdit* field) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    }
};

TEST_F(ViewControlsTest, SliderSetsTheZoomAndRedraws) {
    TForm1& form = OpenWithSignal();
    ASSERT_EQ(Pixel(245, 398), kBlack);  // near the line's left end
    ASSERT_EQ(Pixel(300, 160), kWhite);  // above the disc

    QTest::keyClick(form.TrackBar1, Qt::Key_Home);
    EXPECT_EQ(form.TrackBar1->value(), 0);
    EXPECT_FLOAT_EQ(form.CurrentView().Scale, 0.1f);
    EXPECT_EQ(Pixel(245, 398), kWhite);

    QTest::keyClick(form.TrackBar1, Qt::Key_End);
    EXPECT_EQ(form.TrackBar1->value(), 40);
    EXPECT_FLOAT_EQ(form.CurrentView().Scale, 168.1f);
    EXPECT_EQ(Pixel(300, 160), kBlack);  // the disc now spans 168 pixels each way

    for (int step = 0; step < 27; ++step) QTest::keyClick(form.TrackBar1, Qt::Key_Left);
    EXPECT_EQ(form.TrackBar1->value(), 13);
    EXPECT_FLOAT_EQ(form.CurrentView().Scale, 19.6f);
    EXPECT_EQ(Pixel(245, 398), kBlack);
    EXPECT_EQ(Pixel(300, 160), kWhite);
    EXPECT_EQ(form.windowTitle(), Title("Sygnał"));
}

TEST_F(ViewControlsTest, ShiftFieldIgnoresUnfinishedTextAndRejectsNonNumbers) {
    TForm1& form = OpenWithSignal();

    Erase(form.Edit1);
    Type(form.Edit1, "-");
    EXPECT_EQ(form.CurrentView().Shift, 0.0f);
    EXPECT_EQ(Pixel(300, 300), kBlack);

    Type(form.Edit1, "2");
    EXPECT_EQ(form.CurrentView().Shift, -2.0f);
    EXPECT_EQ(Pixel(300, 300), kWhite);
    EXPECT_EQ(Pixel(261, 300), kBlack);  // the disc moved 2 x 19.6 pixels left

    // On its way to "-2e-1": the separator and the exponent wait for their digits.
    for (const char* key : {"e", "-"}) {
        Type(form.Edit1, key);
        EXPECT_EQ(form.CurrentView().Shift, -2.0f) << form.Edit1->text().toStdString();
    }
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    EXPECT_EQ(form.Edit1->text(), QString());
    EXPECT_EQ(form.CurrentView().Shift, -2.0f);
    EXPECT_TRUE(recorder_.errors.isEmpty());

    Type(form.Edit1, "x");
    EXPECT_EQ(recorder_.errors, QStringList{ShiftErrorText("x", QLocale::system().decimalPoint())});
    EXPECT_EQ(form.CurrentView().Shift, -2.0f);
    EXPECT_EQ(Pixel(261, 300), kBlack);
}

// Typed key by key with either separator, whatever the locale's, the field shifts the drawing as
// `katalog-tool render --shift 1.5` does, and no keystroke opens a box.
TEST_F(ViewControlsTest, ShiftFieldTakesEitherSeparatorAsTheToolDoes) {
    TForm1& form = OpenWithSignal();
    QProcess tool;
    tool.setWorkingDirectory(QString::fromStdString(Folder().string()));
    tool.start(KATALOG_TOOL, {"render", "--shift", "1.5", "-o", "tool.png", "signal.obj"});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QImage written = QImage(QString::fromStdString((Folder() / "tool.png").string()))
                               .convertToFormat(QImage::Format_RGB32);

    for (const QString& text : {QStringLiteral("1.5"), QStringLiteral("1,5"), QStringLiteral("-,5")}) {
        Erase(form.Edit1);
        Type(form.Edit1, text);
        EXPECT_TRUE(recorder_.errors.isEmpty()) << text.toStdString();
        if (text.startsWith('-')) {
            EXPECT_EQ(form.CurrentView().Shift, -0.5f);
            continue;
        }
        EXPECT_EQ(form.CurrentView().Shift, 1.5f) << text.toStdString();
        EXPECT_EQ(form.Image1->Surface(), written) << text.toStdString();
    }
}

TEST_F(ViewControlsTest, DropDownItemsChooseTheTrackGuides) {
    TForm1& form = Open();
    // A column each layout draws a guide in, at the start zoom (0 for none).
    const int guide[] = {0, 251, 300, 398, 202, 496, 104, 594};
    for (int index = 1; index < form.ComboBox1->count(); ++index) {
        QTest::keyClick(form.ComboBox1, Qt::Key_Down);
        EXPECT_EQ(form.ComboBox1->currentIndex(), index);
        EXPECT_EQ(form.CurrentView().TrackLayout, index);
        EXPECT_EQ(Pixel(guide[index], 10), kGrey) << index;
    }
    for (int index = 0; index < form.ComboBox1->count(); ++index) form.ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form.CurrentView().TrackLayout, 0);
    EXPECT_TRUE(SurfaceIsWhite());
}

TEST_F(ViewControlsTest, AnEditedTextDrawsGuidesOnlyWhenItNamesALayoutExactly) {
    TForm1& form = Open();
    const struct {
        const char* text;
        int layout;
    } cases[] = {{"2 tory", 3},   {"2 Tory", -1},     {"2 tory ", -1},
                 {"7 torów", -1}, {"międzytorze", 1}, {"", -1}};
    for (const auto& [text, layout] : cases) {
        Erase(form.ComboBox1->lineEdit());
        Type(form.ComboBox1->lineEdit(), QString::fromUtf8(text));
        EXPECT_EQ(form.CurrentView().TrackLayout, layout) << text;
        EXPECT_EQ(Pixel(layout == 1 ? 251 : 398, 10), layout < 0 ? kWhite : kGrey) << text;
        EXPECT_EQ(form.ComboBox1->count(), 8) << text;  // typing adds no item
    }
}

// The tip names the world point under the pointer, in the slider's zoom and the field's shift.
TEST_F(ViewControlsTest, TheTipOverTheDrawingGivesTheWorldPointUnderThePointer) {
    TForm1& form = Open();
    const QString separator = QLocale::system().decimalPoint();
    const auto local = [&](QString text) { return text.replace(QLatin1Char('.'), separator); };
    const auto tip_at = [&](QPoint pixel) {
        QHelpEvent event(QEvent::ToolTip, pixel, form.Image1->mapToGlobal(pixel));
        QCoreApplication::sendEvent(form.Image1, &event);
        return QToolTip::text();
    };
    const struct {
        int zoom;
        const char* shift;
        QPoint pixel;
        const char* tip;
    } cases[] = {
        {13, "0", {300, 300}, "x = 0.00  y = 5.00"},
        {13, "0", {250, 420}, "x = -2.55  y = -1.12"},
        {13, "1.5", {250, 420}, "x = -4.05  y = -1.12"},
        {13, "0.001", {300, 398}, "x = 0.00  y = 0.00"},  // -0.001 shows no minus
        {40, "0", {301, 299}, "x = 0.01  y = 5.01"},
    };
    for (const auto& [zoom, shift, pixel, tip] : cases) {
        form.TrackBar1->setValue(zoom);
        form.Edit1->setText(local(shift));
        EXPECT_EQ(tip_at(pixel), local(tip)) << shift << " at " << pixel.x() << "," << pixel.y();
    }
    ASSERT_TRUE(recorder_.errors.isEmpty());

    // A shown tip follows the pointer.
    form.TrackBar1->setValue(13);
    form.Edit1->setText(QStringLiteral("0"));
    ASSERT_EQ(tip_at({300, 300}), local("x = 0.00  y = 5.00"));
    QTest::mouseMove(form.Image1, {250, 420});
    // A real platform moves its pointer, and tells of the move, in its own time.
    const QString moved = local("x = -2.55  y = -1.12");
    if (!QTest::qWaitFor([&] { return QToolTip::text() == moved; }, 5000)) {
        EXPECT_EQ(QToolTip::text(), moved);
    }
}

TEST_F(ViewControlsTest, ColorSwitchWithoutASelectionOnlyRedraws) {
    TForm1& form = Open();

    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);

    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_TRUE(SurfaceIsWhite());
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(kBaseTitle));
    EXPECT_TRUE(recorder_.messages.isEmpty());
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

TEST_F(ViewControlsTest, ColorSwitchReadsTheSelectedFileForTheOtherVariant) {
    TForm1& form = OpenWithSignal();
    ASSERT_EQ(Pixel(300, 300), kBlack);

    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    EXPECT_EQ(Pixel(300, 300), kRed);
    EXPECT_EQ(Pixel(300, 398), kBlack);

    QTest::keyClick(form.CheckBox1, Qt::Key_Space);
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(Pixel(300, 300), kBlack);
    EXPECT_EQ(form.CurrentScene().Circles.size(), 1u);
}

}  // namespace
}  // namespace katalog::testing
