// The window as it starts: its controls, their places and start values, and the first redraw.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "form_fixture.h"

namespace katalog::testing {
namespace {

using StartTest = FormTest;

TEST_F(StartTest, DrawsTheEmptySceneAndSelectsNothing) {
    Write("b.obj", kSignal);
    Write("A.obj", kSignal);
    TForm1& form = Open();

    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(kBaseTitle));
    EXPECT_TRUE(SurfaceIsWhite());
    EXPECT_EQ(ListedNames(), QStringList({"A.obj", "b.obj"}));
    EXPECT_FALSE(form.FileListBox1->SelectedPath().has_value());
    EXPECT_TRUE(form.CurrentScene().Segments.empty());
    EXPECT_TRUE(form.CurrentScene().ObjCaption.empty());
    EXPECT_FLOAT_EQ(form.CurrentView().Scale, 19.6f);
    EXPECT_EQ(form.CurrentView().Shift, 0.0f);
    EXPECT_EQ(form.CurrentView().TrackLayout, 0);
    EXPECT_TRUE(recorder_.messages.isEmpty());
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

TEST_F(StartTest, ControlsHaveTheirStartValues) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();

    // The list's rows and the drop-down's are equally high.
    EXPECT_EQ(form.FileListBox1->visualItemRect(form.FileListBox1->item(0)).height(), 13);
    form.ComboBox1->showPopup();
    const QAbstractItemView* drop_down = form.ComboBox1->view();
    for (int row = 0; row < form.ComboBox1->count(); ++row)
        EXPECT_EQ(drop_down->visualRect(drop_down->model()->index(row, 0)).height(), 13) << row;
    form.ComboBox1->hidePopup();

    EXPECT_EQ(form.Button1->text(), QStringLiteral("odśwież"));
    EXPECT_EQ(form.CheckBox1->text(), QStringLiteral("kolor"));
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.Label1->text(), QStringLiteral("przes.:"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(form.TrackBar1->orientation(), Qt::Horizontal);
    EXPECT_EQ(form.TrackBar1->minimum(), 0);
    EXPECT_EQ(form.TrackBar1->maximum(), 40);
    EXPECT_EQ(form.TrackBar1->value(), 13);

    EXPECT_TRUE(form.ComboBox1->isEditable());
    EXPECT_EQ(form.ComboBox1->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(form.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("--"));
    QStringList items;
    for (int i = 0; i < form.ComboBox1->count(); ++i) items << form.ComboBox1->itemText(i);
    EXPECT_EQ(items, QStringList(
                         {"--", "międzytorze", "1 tor", "2 tory", "3 tory", "4 tory", "5 torów", "6 torów"}));
}

// The window's table: each control by its name, at its left, top, width and height. Shrunk, the
// window cuts its controls off and moves none; enlarged, the list grows (search_test).
TEST_F(StartTest, ControlsStandWhereTheWindowTablePutsThem) {
    TForm1& form = Open();
    const struct {
        const char* name;
        QRect place;
    } table[] = {
        {"Image1", {0, 0, 600, 600}},      {"FileListBox1", {608, 8, 169, 489}},
        {"Button1", {672, 504, 105, 25}},  {"CheckBox1", {616, 509, 49, 17}},
        {"ComboBox1", {608, 536, 81, 21}}, {"Label1", {696, 540, 31, 13}},
        {"Edit1", {736, 536, 41, 21}},     {"TrackBar1", {601, 568, 183, 25}},
    };
    EXPECT_EQ(form.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form.size(), QSize(784, 600));
    for (const QSize size : {QSize(784, 600), QSize(400, 300), QSize(784, 300), QSize(400, 600)}) {
        form.resize(size);
        QCoreApplication::processEvents();
        for (const auto& row : table) {
            const auto* control =
                form.findChild<QWidget*>(QString::fromLatin1(row.name), Qt::FindDirectChildrenOnly);
            ASSERT_NE(control, nullptr) << row.name;
            EXPECT_EQ(control->geometry(), row.place)
                << row.name << " at " << size.width() << "x" << size.height();
        }
    }
}

// Every caption and every drop-down item must be readable whole at the controls' fixed sizes, in
// the window's own face: not in what a system that lacks it would fall back to.
TEST_F(StartTest, EveryTextFitsItsControl) {
    TForm1& form = Open();
    // Its condensed width, by what it does: not every font database names the style.
    EXPECT_EQ(QFontInfo(form.font()).family().toStdString(), "DejaVu Sans");
    QFont book(QStringLiteral("DejaVu Sans"));
    book.setPixelSize(form.font().pixelSize());
    const QString caption = form.windowTitle();
    EXPECT_LT(QFontMetrics(form.font()).horizontalAdvance(caption),
              QFontMetrics(book).horizontalAdvance(caption));
    for (QWidget* control : {static_cast<QWidget*>(form.Button1), static_cast<QWidget*>(form.CheckBox1),
                             static_cast<QWidget*>(form.Label1)}) {
        EXPECT_LE(control->sizeHint().width(), control->width()) << control->objectName().toStdString();
        EXPECT_LE(control->fontMetrics().height(), control->height()) << control->objectName().toStdString();
    }
    // A line edit keeps two pixels free on either side of its text.
    QLineEdit* field = form.ComboBox1->lineEdit();
    const int room = field->contentsRect().width() - 4;
    for (int i = 0; i < form.ComboBox1->count(); ++i) {
        const QString item = form.ComboBox1->itemText(i);
        EXPECT_LE(field->fontMetrics().horizontalAdvance(item), room) << item.toStdString();
    }
    EXPECT_LE(form.Edit1->fontMetrics().horizontalAdvance(QStringLiteral("-12,25")),
              form.Edit1->contentsRect().width() - 4);
}

TEST_F(StartTest, TabMovesFocusInTheWindowsOrder) {
    TForm1& form = Open();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QWidget* order[] = {form.TrackBar1, form.FileListBox1, form.Button1,  form.ComboBox1,
                              form.Edit1,     form.CheckBox1,    form.TrackBar1};
    for (const QWidget* expected : order) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The drop-down's field is a child of the drop-down.
        EXPECT_TRUE(focus == expected || expected->isAncestorOf(focus))
            << "expected " << expected->objectName().toStdString() << ", focus on "
            << focus->objectName().toStdString();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

}  // namespace
}  // namespace katalog::testing
