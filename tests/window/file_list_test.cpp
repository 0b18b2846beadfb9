// Choosing files: each selection reads and draws once, a click on the selected file reads it
// again, faults and failed opens are reported once, and the list re-reads its own folder.

#include <cerrno>
#include <functional>
#include <system_error>

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>

#include "form_fixture.h"
#include "read_fault.h"

namespace katalog::testing {
namespace {

using FileListTest = FormTest;

// Drives the main window as a user would, with clicks and keys on the file list, the refresh
// button and the colour switch, over object files written to a test folder. Most tests write
// files, open the form, act, and then compare the title, the scene, single pixels and the listed
// names. Boxes are not shown to anyone but noted in a shared recorder, where faults in a file's
// text land in messages and failed opens or folder reads in errors. Files must be written before
// the form opens to be listed without a refresh.
TEST_F(FileListTest, AClickReadsTheFileAndShowsItsCaptionAndPixels) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();

    ClickRow(0);

    EXPECT_EQ(form.FileListBox1->SelectedPath(), Folder() / "signal.obj");
    EXPECT_EQ(form.windowTitle(), Title("Sygnał"));
    EXPECT_EQ(form.CurrentScene().Segments.size(), 1u);
    EXPECT_EQ(form.CurrentScene().Circles.size(), 1u);
    EXPECT_EQ(Pixel(300, 398), kBlack);  // the line
    EXPECT_EQ(Pixel(300, 300), kBlack);  // the monochrome disc
    EXPECT_EQ(Pixel(300, 200), kWhite);
    // The widget shows the surface it keeps.
    EXPECT_EQ(form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), form.Image1->Surface());
    EXPECT_TRUE(recorder_.messages.isEmpty());
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

TEST_F(FileListTest, AFaultyFileIsReportedOncePerSelectionAndKeepsWhatWasRead) {
    Write("bad.obj", kFaulty);
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    const QString message = QString::fromStdString(SyntaxErrorMessage(3));

    ClickRow(0);
    EXPECT_EQ(recorder_.messages, QStringList{message});
    // The box's details say in Polish what the command-line check says about the line.
    EXPECT_EQ(recorder_.details,
              QStringList{QString::fromStdString((Folder() / "bad.obj").string()) +
                          QStringLiteral(":3: line, pole 3 (x2): „x” nie jest liczbą rzeczywistą")});
    EXPECT_EQ(form.windowTitle(), Title("Zły"));
    // Must stop the test on a wrong size, because the checks below index the second segment.
    ASSERT_EQ(form.CurrentScene().Segments.size(), 2u);
    // The segment of the faulty line stays in the scene half filled: its first two fields were
    // read as 1 and 2, the third failed, and X2 is still 0.
    EXPECT_EQ(form.CurrentScene().Segments[1].X1, 1.0f);
    EXPECT_EQ(form.CurrentScene().Segments[1].Y1, 2.0f);
    EXPECT_EQ(form.CurrentScene().Segments[1].X2, 0.0f);
    EXPECT_EQ(Pixel(300, 398), kBlack);

    // Clicking the file that is already selected reads it again.
    ClickRow(0);
    EXPECT_EQ(recorder_.messages, QStringList({message, message}));

    // So does choosing it by keyboard after another file, once.
    QTest::keyClick(form.FileListBox1, Qt::Key_Down);
    EXPECT_EQ(form.windowTitle(), Title("Sygnał"));
    // Down read the sound file and added no message, so coming back must bring the total to
    // exactly three; a key press that read the file twice would make it four.
    QTest::keyClick(form.FileListBox1, Qt::Key_Up);
    EXPECT_EQ(recorder_.messages, QStringList({message, message, message}));
    EXPECT_TRUE(recorder_.errors.isEmpty());
    EXPECT_FALSE(recorder_.shown_while_busy);
    // Null means that no override cursor is left, so each one set during the reads, faulty ones
    // included, was taken back.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Only reading a folder clears the selection; the colour switch then always reads the file the
// picture shows.
TEST_F(FileListTest, TheUserCannotClearTheSelection) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    FileListBox* list = form.FileListBox1;
    const QPoint on_name = list->visualItemRect(list->item(0)).center();
    // The list has one row. Five row heights below its centre is well past its end, and the
    // assertion after this confirms that no item lies there.
    const QPoint below_names = on_name + QPoint(0, 5 * list->visualItemRect(list->item(0)).height());
    ASSERT_FALSE(list->indexAt(below_names).isValid());
    const struct {
        const char* name;
        std::function<void()> act;
    } attempts[] = {
        {"a click below the names",
         [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below_names); }},
        {"Ctrl+click on the name",
         [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, on_name); }},
        {"Ctrl+Space", [&] { QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier); }},
    };
    for (const auto& [name, act] : attempts) {
        // Selects the file afresh, so that each attempt starts from the same state whatever the
        // one before it did.
        ClickRow(0);
        act();
        EXPECT_EQ(list->SelectedPath(), Folder() / "signal.obj") << "after " << name;
    }

    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    // The disc is black in the monochrome variant, so red here shows that the switch found a
    // selected file and read it again in colour.
    EXPECT_EQ(Pixel(300, 300), kRed);
}

TEST_F(FileListTest, AClickOnTheSelectedFileShowsWhatItHoldsNow) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);
    // The new contents hold a caption and no shapes, so anything left of the old picture would
    // spoil the white area checked below.
    Write("signal.obj", "caption Nowy\n");

    ClickRow(0);

    EXPECT_EQ(form.windowTitle(), Title("Nowy"));
    EXPECT_TRUE(SurfaceIsWhite());
}

TEST_F(FileListTest, AFileThatCannotBeOpenedIsReportedAndLeavesAWhiteArea) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);
    // Makes sure there is a picture to lose; otherwise the white area at the end would prove
    // nothing.
    ASSERT_EQ(Pixel(300, 300), kBlack);
    std::filesystem::remove(Folder() / "signal.obj");

    ClickRow(0);

    // Exactly one report, and a guard for front(), which needs a list that is not empty.
    ASSERT_EQ(recorder_.errors.size(), 1);
    const QString error = recorder_.errors.front();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Nie można otworzyć pliku"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromStdString((Folder() / "signal.obj").string())))
        << error.toStdString();
    // The system's reason is built from the error code instead of being spelled out, as its
    // wording differs between systems and languages.
    EXPECT_TRUE(error.contains(
        QString::fromLocal8Bit(std::make_error_code(std::errc::no_such_file_or_directory).message())))
        << error.toStdString();
    EXPECT_FALSE(recorder_.shown_while_busy);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(recorder_.messages.isEmpty());
    EXPECT_TRUE(SurfaceIsWhite());
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(kBaseTitle));
}

TEST_F(FileListTest, RefreshReadsTheFolderAgainAndKeepsTheScene) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);
    // Faulty on purpose: refresh must only list the new file, and reading it would leave a message
    // in the recorder.
    Write("Another.OBJ", kFaulty);

    QTest::mouseClick(form.Button1, Qt::LeftButton);

    EXPECT_EQ(ListedNames(), QStringList({"Another.OBJ", "signal.obj"}));
    // The selection goes but the scene stays, so the title and the disc below still belong to
    // signal.obj although no row is selected.
    EXPECT_FALSE(form.FileListBox1->SelectedPath().has_value());
    EXPECT_EQ(form.windowTitle(), Title("Sygnał"));
    EXPECT_EQ(Pixel(300, 300), kBlack);
    EXPECT_TRUE(recorder_.messages.isEmpty());
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

TEST_F(FileListTest, RefreshOfAFolderThatIsGoneReportsItAndKeepsTheList) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    std::filesystem::remove_all(Folder());
    std::error_code unknown;
    // The overload with an error code does not throw; if the folder's state cannot be told it
    // gives false and the test goes on.
    if (std::filesystem::exists(Folder(), unknown)) {
        GTEST_SKIP() << "this system keeps a removed folder, empty, while the window watches it (Wine)";
    }

    QTest::mouseClick(form.Button1, Qt::LeftButton);

    ASSERT_EQ(recorder_.errors.size(), 1);
    EXPECT_TRUE(recorder_.errors.front().startsWith(QStringLiteral("Nie można odczytać folderu")))
        << recorder_.errors.front().toStdString();
    // The old name is still listed: a failed read of the folder must not empty the list.
    EXPECT_EQ(ListedNames(), QStringList{"signal.obj"});
}

TEST_F(FileListTest, AFolderWithoutObjectFilesGivesAnEmptyListAndAWhiteArea) {
    // Four entries that must each be left out for a different reason: another extension, a leading
    // dot, a further suffix after .obj, and a folder with a fitting name.
    Write("notes.txt", kSignal);
    Write(".hidden.obj", kSignal);
    Write("signal.obj.bak", kSignal);
    std::filesystem::create_directory(Folder() / "folder.obj");
    TForm1& form = Open();

    EXPECT_EQ(form.FileListBox1->count(), 0);
    EXPECT_TRUE(SurfaceIsWhite());
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(kBaseTitle));
    // Reading the folder again must give the same result, and finding no object files is not an
    // error.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_TRUE(SurfaceIsWhite());
    EXPECT_TRUE(recorder_.messages.isEmpty());
    EXPECT_TRUE(recorder_.errors.isEmpty());
}

// "sygnał.obj" written in Windows-1250: not valid UTF-8, listed decoded, opened by its bytes.
TEST_F(FileListTest, ANameThatIsNotUtf8IsListedDecodedAndOpens) {
    // The hex escape ends at the dot, which is no hex digit; a letter from a to f right after it
    // would be taken into the escape.
    if (!WriteIfNameable("sygna\xb3.obj", kSignal)) GTEST_SKIP() << "this system names no file so";
    TForm1& form = Open();

    EXPECT_EQ(ListedNames(), QStringList{QStringLiteral("sygnał.obj")});
    ClickRow(0);

    // The name shown has ł, which is two bytes in UTF-8 but the single byte b3 on disk. A path
    // rebuilt from the shown text as UTF-8 would miss the file and be reported here.
    EXPECT_TRUE(recorder_.errors.isEmpty());
    EXPECT_EQ(form.windowTitle(), Title("Sygnał"));
    EXPECT_EQ(Pixel(300, 300), kBlack);
}

}  // namespace
}  // namespace katalog::testing
