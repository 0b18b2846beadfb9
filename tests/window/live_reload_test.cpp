// The file shown is read and drawn again when it is saved from outside: once per save, through
// the same chain as a click, and never while it stays as it is.

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

#include "editor_saves.h"
#include "form_fixture.h"
#include "read_fault.h"

namespace katalog::testing {
namespace {

// A fault on line 2 with more lines after it: a read after any write but the first would report
// it, so one message means one read.
constexpr std::string_view kFaultySave =
    "caption Zapis\n"
    "line 1 2 x 4 1 black 0\n"
    "line -3 0 3 0 1 black 0\n"
    "circle 0 5 1 1 black black 0\n";

class LiveReloadTest : public FormTest {
protected:
    std::filesystem::path PathOf(const char* name) const { return Folder() / name; }

    bool MessagesReach(int count) {
        return QTest::qWaitFor([&] { return recorder_.messages.size() >= count; }, kPatienceMs);
    }

    static QString FaultMessage() { return QString::fromStdString(SyntaxErrorMessage(2)); }
};

TEST_F(LiveReloadTest, ASaveIsReadWithTheColorChoiceAndDrawn) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    ASSERT_EQ(Pixel(300, 300), kRed);

    // The disc moves down by two units, the line stays.
    SaveInPlace(PathOf("signal.obj"),
                "caption Nowy\n"
                "line -3 0 3 0 1 black 0\n"
                "colored\n"
                "circle 0 3 1 1 black red 0\n"
                "monochrome\n"
                "circle 0 3 1 1 black black 0\n");

    ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowTitle() == Title("Nowy"); }, kPatienceMs));
    EXPECT_EQ(Pixel(300, 300), kWhite);
    EXPECT_EQ(Pixel(300, 340), kRed);
    EXPECT_EQ(Pixel(300, 398), kBlack);
    EXPECT_EQ(form.FileListBox1->SelectedPath(), PathOf("signal.obj"));
    EXPECT_TRUE(recorder_.messages.isEmpty());
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

class EachSaveTest : public LiveReloadTest, public ::testing::WithParamInterface<EditorSave> {};

TEST_P(EachSaveTest, AFaultySaveIsReportedOnceAndKeepsWhatWasRead) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);

    GetParam().save(PathOf("signal.obj"), kFaultySave);

    ASSERT_TRUE(MessagesReach(1));
    QTest::qWait(kQuietMs);
    EXPECT_EQ(recorder_.messages, QStringList{FaultMessage()});
    EXPECT_TRUE(recorder_.errors.isEmpty());
    EXPECT_EQ(form.windowTitle(), Title("Zapis"));
    EXPECT_EQ(form.CurrentScene().Segments.size(), 1u);
    EXPECT_TRUE(form.CurrentScene().Circles.empty());
    EXPECT_EQ(Pixel(300, 300), kWhite);
}

INSTANTIATE_TEST_SUITE_P(LiveReload, EachSaveTest, ::testing::ValuesIn(kEditorSaves), SaveName);

// A faulty file reports itself on every read, so its messages count the reads.
TEST_F(LiveReloadTest, AnUnchangedFileIsNotReadAgain) {
    Write("bad.obj", kFaultySave);
    Write("other.obj", kSignal);
    TForm1& form = Open();

    ClickRow(0);
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    ASSERT_EQ(recorder_.messages.size(), 2);
    SaveInPlace(PathOf("other.obj"), kFaultySave);
    QTest::qWait(kQuietMs);

    EXPECT_EQ(recorder_.messages.size(), 2);
}

TEST_F(LiveReloadTest, TheWatchFollowsTheSelection) {
    Write("a.obj", kSignal);
    Write("b.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);
    QTest::keyClick(form.FileListBox1, Qt::Key_Down);
    ASSERT_EQ(form.FileListBox1->SelectedPath(), PathOf("b.obj"));

    SaveInPlace(PathOf("a.obj"), kFaultySave);
    SaveInPlace(PathOf("b.obj"), kFaultySave);
    ASSERT_TRUE(MessagesReach(1));
    QTest::qWait(kQuietMs);
    EXPECT_EQ(recorder_.messages.size(), 1);  // b's save only

    // A refresh leaves nothing selected, and nothing is watched.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    SaveInPlace(PathOf("b.obj"), kSignal);
    QTest::qWait(kQuietMs);
    EXPECT_EQ(recorder_.messages.size(), 1);
    EXPECT_EQ(form.windowTitle(), Title("Zapis"));
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

TEST_F(LiveReloadTest, AFileThatIsAwayIsLeftAloneAndReadWhenItComesBack) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);

    std::filesystem::remove(PathOf("signal.obj"));
    QTest::qWait(kQuietMs);
    EXPECT_TRUE(recorder_.errors.isEmpty());
    EXPECT_EQ(form.windowTitle(), Title("Sygnał"));
    EXPECT_EQ(Pixel(300, 300), kBlack);

    SaveInPlace(PathOf("signal.obj"), kFaultySave);
    ASSERT_TRUE(MessagesReach(1));
    EXPECT_EQ(form.windowTitle(), Title("Zapis"));
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

// Handlers never overlap: while a box waits for the user, a save waits for the box.
TEST_F(LiveReloadTest, ASaveWhileABoxIsOpenIsReadOnceTheBoxIsClosed) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);
    QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("…"), QMessageBox::Ok, &form);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();

    SaveInPlace(PathOf("signal.obj"), kFaultySave);
    QTest::qWait(kQuietMs);
    EXPECT_TRUE(recorder_.messages.isEmpty());
    EXPECT_EQ(form.windowTitle(), Title("Sygnał"));

    box.close();
    ASSERT_TRUE(MessagesReach(1));
    QTest::qWait(kQuietMs);
    EXPECT_EQ(recorder_.messages, QStringList{FaultMessage()});
}

}  // namespace
}  // namespace katalog::testing
