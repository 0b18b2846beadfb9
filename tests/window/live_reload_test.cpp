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

    // The picture stays and the title says the file is gone; no box.
    std::filesystem::remove(PathOf("signal.obj"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.windowTitle() == Title("Sygnał") + QStringLiteral(" (plik usunięty)"); },
        kPatienceMs));
    EXPECT_TRUE(recorder_.errors.isEmpty());
    EXPECT_TRUE(recorder_.messages.isEmpty());
    EXPECT_EQ(Pixel(300, 300), kBlack);

    SaveInPlace(PathOf("signal.obj"), kFaultySave);
    ASSERT_TRUE(MessagesReach(1));
    EXPECT_EQ(form.windowTitle(), Title("Zapis"));
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

// A save that leaves the file faulty in the same way tells it no more; another fault, or the
// same one after a clean save, is told again.
TEST_F(LiveReloadTest, AFaultIsToldOnceWhileItStaysTheSame) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);
    std::string faulty(kFaultySave);
    const struct {
        std::string text;
        const char* title;
        int messages;
    } saves[] = {
        {faulty, "Zapis", 1},
        {faulty + "line 0 0 1 1 1 black 0\n", "Zapis", 1},  // the same line fails the same way
        {"caption Inny\n" + faulty.substr(faulty.find('\n') + 1), "Inny", 1},
        {"caption Zapis\nline 1 2 3 y 1 black 0\n", "Zapis", 2},  // another field
        {std::string(kSignal), "Sygnał", 2},
        {faulty, "Zapis", 3},
    };
    for (const auto& [text, title, messages] : saves) {
        SaveInPlace(PathOf("signal.obj"), text);
        const QString wanted = Title(title);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowTitle() == wanted; }, kPatienceMs)) << text;
        QTest::qWait(kQuietMs);
        EXPECT_EQ(recorder_.messages.size(), messages) << text;
    }
    // A click is the user asking: it tells the fault again.
    ClickRow(0);
    EXPECT_EQ(recorder_.messages.size(), 4);
}

// The box stands over the picture it tells of, and saves made while it is open are read once,
// in their latest state, when it closes: no box tells of a state older than the file.
TEST_F(LiveReloadTest, SavesWhileTheBoxIsOpenAreReadOnceInTheirLatestState) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);
    QStringList titles;
    recorder_.while_shown = [&] {
        titles << form.windowTitle();
        if (recorder_.messages.size() > 1) return;
        QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("…"), QMessageBox::Ok, &form);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        SaveInPlace(PathOf("signal.obj"), "caption Zły 2\nline 0 0 1 1 1 black 0\nline x\n");
        QTest::qWait(kQuietMs);
        SaveInPlace(PathOf("signal.obj"), "caption Zły 3\nline 0 0 1 1 1 black 0\n\nline x\n");
        QTest::qWait(kQuietMs);
        box.close();
    };

    SaveInPlace(PathOf("signal.obj"), "caption Zły 1\nline x\n");
    ASSERT_TRUE(MessagesReach(2));
    QTest::qWait(kQuietMs);
    EXPECT_EQ(recorder_.messages, QStringList({QString::fromStdString(SyntaxErrorMessage(2)),
                                               QString::fromStdString(SyntaxErrorMessage(4))}));
    EXPECT_EQ(titles, QStringList({Title("Zły 1"), Title("Zły 3")}));
    EXPECT_EQ(form.windowTitle(), Title("Zły 3"));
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
