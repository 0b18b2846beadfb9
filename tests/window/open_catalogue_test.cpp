// Choosing the catalogue: the start folder, a folder or file as the argument, Ctrl+O, drops, and
// the folder remembered for the next start. Another folder is read as refresh reads the list's.

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "editor_saves.h"
#include "form_fixture.h"
#include "read_fault.h"

namespace katalog::testing {
namespace {

class OpenCatalogueTest : public FormTest {
protected:
    // A second catalogue beside the window's folder, holding the sign as "other.obj".
    OpenCatalogueTest() {
        std::filesystem::create_directory(Other());
        WriteIn(Other(), "other.obj", kSignal);
    }
    ~OpenCatalogueTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(Other(), ignored);
    }

    std::filesystem::path Other() const { return Folder().string() + "-other"; }

    static QString Shown(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

    // Presses Ctrl+O in the active window; the folder dialog answers `answer`.
    void PressCtrlO(TForm1& form, const std::optional<std::filesystem::path>& answer) {
        chooser_.answer = answer;
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    }

    // Drags `url` in from a file manager and drops it on the list; false when it was refused.
    bool Drop(TForm1& form, const QUrl& url) {
        QMimeData data;
        data.setUrls({url});
        const QPoint at = form.FileListBox1->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &drop);
        // The drop is taken at once and opened once the file manager has let go.
        QCoreApplication::processEvents();
        return true;
    }

    static QUrl Url(const std::filesystem::path& path) { return QUrl::fromLocalFile(Shown(path)); }

    // Whether the list's first row shows something well right of a short name's end: the hint,
    // which runs across the whole width, or nothing (a short name, or no name).
    bool FirstRowIsBlankRightOfAName() {
        const QImage shown = Form().FileListBox1->viewport()->grab().toImage();
        const QRgb ground = shown.pixel(shown.width() - 1, shown.height() - 1);
        for (int y = 0; y < 12; ++y) {
            for (int x = 60; x < shown.width() - 20; ++x)
                if (shown.pixel(x, y) != ground) return false;
        }
        return true;
    }
};

TEST_F(OpenCatalogueTest, WithoutObjectFilesHereTheListShowsTheRememberedFolder) {
    Write("notes.txt", kSignal);
    memory_.folder = Other();
    TForm1& form = Open();

    EXPECT_EQ(ListedNames(), QStringList{"other.obj"});
    EXPECT_EQ(form.FileListBox1->toolTip(), Shown(Other()));
    ClickRow(0);
    EXPECT_EQ(form.windowTitle(), Title("Sygnał"));
    EXPECT_EQ(form.FileListBox1->item(0)->toolTip(), Shown(Other() / "other.obj"));
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

// The first start in a folder without object files, with nothing remembered: the sample
// catalogue when the program has one, else the empty folder with the hint.
TEST_F(OpenCatalogueTest, AFirstStartShowsTheSampleOrTheHint) {
    Write("notes.txt", kSignal);
    TForm1& bare = Open();
    EXPECT_TRUE(ListedNames().isEmpty());
    EXPECT_EQ(bare.FileListBox1->toolTip(), Shown(Folder()));
    EXPECT_FALSE(FirstRowIsBlankRightOfAName());
    EXPECT_FALSE(memory_.folder.has_value());

    sample_ = Other();
    TForm1& sampled = Open();
    EXPECT_EQ(ListedNames(), QStringList{"other.obj"});
    EXPECT_EQ(sampled.FileListBox1->toolTip(), Shown(Other()));
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

TEST_F(OpenCatalogueTest, ObjectFilesHereWinOverTheRememberedFolder) {
    Write("signal.obj", kSignal);
    memory_.folder = Other();
    TForm1& form = Open();

    EXPECT_EQ(ListedNames(), QStringList{"signal.obj"});
    EXPECT_EQ(form.FileListBox1->toolTip(), Shown(Folder()));
    EXPECT_EQ(memory_.folder, Folder());  // what is shown is remembered
}

TEST_F(OpenCatalogueTest, AFileArgumentIsListedSelectedReadAndDrawnOnce) {
    Write("signal.obj", kSignal);
    WriteIn(Other(), "bad.obj", kFaulty);
    {
        // The box waits for the window: nothing is read before the event loop runs.
        const TForm1 unshown(recorder_, chooser_, memory_, Other() / "bad.obj");
        EXPECT_FALSE(unshown.FileListBox1->SelectedPath().has_value());
        EXPECT_TRUE(recorder_.messages.isEmpty());
    }

    TForm1& form = Open(Other() / "bad.obj");

    EXPECT_EQ(ListedNames(), QStringList({"bad.obj", "other.obj"}));
    EXPECT_EQ(form.FileListBox1->SelectedPath(), Other() / "bad.obj");
    EXPECT_EQ(form.windowTitle(), Title("Zły"));
    EXPECT_EQ(Pixel(300, 398), kBlack);
    EXPECT_EQ(recorder_.messages, QStringList{QString::fromStdString(SyntaxErrorMessage(3))});
    EXPECT_TRUE(recorder_.errors.isEmpty());
    EXPECT_EQ(memory_.folder, Other());
}

TEST_F(OpenCatalogueTest, AFolderArgumentIsListedWithNothingSelected) {
    Write("signal.obj", kSignal);
    TForm1& form = Open(Other());

    EXPECT_EQ(ListedNames(), QStringList{"other.obj"});
    EXPECT_FALSE(form.FileListBox1->SelectedPath().has_value());
    EXPECT_TRUE(SurfaceIsWhite());
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

TEST_F(OpenCatalogueTest, ABadArgumentIsNamedAndTheListFallsBack) {
    Write("signal.obj", kSignal);
    WriteIn(Other(), "notes.txt", "");
    for (const std::filesystem::path& argument : {Other() / "missing.obj", Other() / "notes.txt"}) {
        recorder_.errors.clear();
        Open(argument);
        ASSERT_EQ(recorder_.errors.size(), 1) << argument;
        EXPECT_TRUE(recorder_.errors.front().contains(Shown(argument)))
            << recorder_.errors.front().toStdString();
        EXPECT_EQ(ListedNames(), QStringList{"signal.obj"}) << argument;
        EXPECT_TRUE(recorder_.messages.isEmpty());
    }
}

TEST_F(OpenCatalogueTest, CtrlOOpensTheChosenFolderAsRefreshWould) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);

    PressCtrlO(form, Other());

    ASSERT_EQ(chooser_.starts, std::vector<std::filesystem::path>{Folder()});
    EXPECT_EQ(ListedNames(), QStringList{"other.obj"});
    EXPECT_FALSE(form.FileListBox1->SelectedPath().has_value());
    EXPECT_EQ(form.windowTitle(), Title("Sygnał"));  // refresh keeps the scene
    EXPECT_EQ(form.FileListBox1->toolTip(), Shown(Other()));
    EXPECT_EQ(memory_.folder, Other());

    // Refresh now reads the new folder, and the next dialog starts there.
    WriteIn(Other(), "added.obj", kSignal);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(ListedNames(), QStringList({"added.obj", "other.obj"}));
    PressCtrlO(form, std::nullopt);  // cancelled: nothing changes
    EXPECT_EQ(chooser_.starts.back(), Other());
    EXPECT_EQ(ListedNames(), QStringList({"added.obj", "other.obj"}));
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

TEST_F(OpenCatalogueTest, CtrlOOpensAChosenObjectFileInItsFolder) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();

    PressCtrlO(form, Other() / "other.obj");

    EXPECT_EQ(ListedNames(), QStringList{"other.obj"});
    EXPECT_EQ(form.FileListBox1->SelectedPath(), Other() / "other.obj");
    EXPECT_EQ(Pixel(300, 300), kBlack);
    EXPECT_EQ(memory_.folder, Other());
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

// An empty folder opened by mistake is shown with the hint, and the next start does not return
// to it.
TEST_F(OpenCatalogueTest, AnEmptyFolderOpensWithTheHintAndIsNotRemembered) {
    Write("a.obj", kSignal);
    TForm1& form = Open();
    ASSERT_TRUE(FirstRowIsBlankRightOfAName());
    const std::filesystem::path empty = Other() / "empty";
    std::filesystem::create_directory(empty);
    WriteIn(empty, "notes.txt", kSignal);

    PressCtrlO(form, empty);

    EXPECT_TRUE(ListedNames().isEmpty());
    EXPECT_EQ(form.FileListBox1->toolTip(), Shown(empty));
    EXPECT_FALSE(FirstRowIsBlankRightOfAName());
    EXPECT_EQ(memory_.folder, Folder());
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

TEST_F(OpenCatalogueTest, AFolderThatCannotBeReadIsReportedAndTheListStays) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    const std::filesystem::path gone = Other() / "gone";

    PressCtrlO(form, gone);

    ASSERT_EQ(recorder_.errors.size(), 1);
    EXPECT_TRUE(recorder_.errors.front().startsWith(QStringLiteral("Nie można otworzyć")));
    EXPECT_TRUE(recorder_.errors.front().contains(Shown(gone)));
    EXPECT_EQ(ListedNames(), QStringList{"signal.obj"});
    EXPECT_EQ(form.FileListBox1->toolTip(), Shown(Folder()));
    EXPECT_EQ(memory_.folder, Folder());
    QTest::mouseClick(form.Button1, Qt::LeftButton);  // refresh still reads the old folder
    EXPECT_EQ(ListedNames(), QStringList{"signal.obj"});
}

TEST_F(OpenCatalogueTest, DropsOpenAFolderOrAFileInItsFolder) {
    Write("signal.obj", kSignal);
    WriteIn(Other(), "notes.txt", "");
    TForm1& form = Open();

    ASSERT_TRUE(Drop(form, Url(Other())));
    EXPECT_EQ(ListedNames(), QStringList{"other.obj"});
    EXPECT_FALSE(form.FileListBox1->SelectedPath().has_value());

    ASSERT_TRUE(Drop(form, Url(Folder() / "signal.obj")));
    EXPECT_EQ(ListedNames(), QStringList{"signal.obj"});
    EXPECT_EQ(form.FileListBox1->SelectedPath(), Folder() / "signal.obj");
    EXPECT_EQ(Pixel(300, 300), kBlack);
    EXPECT_EQ(memory_.folder, Folder());
    EXPECT_TRUE(recorder_.errors.isEmpty());

    // A file that is no object file is named and changes nothing; a web address is refused.
    ASSERT_TRUE(Drop(form, Url(Other() / "notes.txt")));
    ASSERT_EQ(recorder_.errors.size(), 1);
    EXPECT_TRUE(recorder_.errors.front().contains(Shown(Other() / "notes.txt")));
    EXPECT_FALSE(Drop(form, QUrl(QStringLiteral("https://example.org/signal.obj"))));
    EXPECT_EQ(ListedNames(), QStringList{"signal.obj"});
    EXPECT_EQ(form.FileListBox1->SelectedPath(), Folder() / "signal.obj");
}

// The watch goes with the selection into the new folder.
TEST_F(OpenCatalogueTest, ASaveInTheOpenedFolderIsShown) {
    Write("signal.obj", kSignal);
    TForm1& form = Open(Folder() / "signal.obj");
    ASSERT_TRUE(Drop(form, Url(Other() / "other.obj")));
    ASSERT_EQ(form.windowTitle(), Title("Sygnał"));

    SaveInPlace(Other() / "other.obj", "caption Nowy\n");

    EXPECT_TRUE(QTest::qWaitFor([&] { return form.windowTitle() == Title("Nowy"); }, kPatienceMs));
    EXPECT_TRUE(SurfaceIsWhite());
}

}  // namespace
}  // namespace katalog::testing
