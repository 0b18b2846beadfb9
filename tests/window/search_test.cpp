// The search field over the list, the captions in the list's tips, and the list that grows with
// the window.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QToolTip>

#include "caption_index.h"
#include "editor_saves.h"
#include "form_fixture.h"
#include "path_text.h"
#include "search_catalogue.h"

namespace katalog::testing {
namespace {

class SearchTest : public FormTest {
protected:
    QLineEdit* Field() { return Form().findChild<QLineEdit*>(QStringLiteral("SearchField")); }
    QListView* Results() { return Form().findChild<QListView*>(QStringLiteral("SearchResults")); }

    // Waits until every caption of the list has been read.
    void WaitForIndex() {
        const auto* index = Form().FileListBox1->findChild<CaptionIndex*>();
        ASSERT_NE(index, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return index->Pending() == 0; }, kPatienceMs));
        QCoreApplication::processEvents();
    }

    void Search(const QString& text) {
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
        QTest::keyClick(&Form(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(Field()->isVisible());
        Field()->clear();
        // Typed a key at a time, Polish letters too (keyClicks takes ASCII only).
        for (const QChar letter : text) {
            const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, Field(), key, QString(letter), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, Field(), key, QString(letter), Qt::NoModifier);
        }
        // Captions read while typing refilter a moment later.
        QTest::qWait(200);
    }

    std::vector<std::string> Found() {
        std::vector<std::string> names;
        const QAbstractItemModel* model = Results()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.push_back(model->index(row, 0).data().toString().toStdString());
        return names;
    }
};

TEST_F(SearchTest, FindsWhatTheTableOfQueriesSays) {
    WriteSearchCatalogue(Folder());
    Open();
    WaitForIndex();
    for (const SearchCase& c : SearchCases()) {
        Search(QString::fromStdString(c.query));
        EXPECT_EQ(Found(), c.names) << c.query;
    }
}

// What a user does: a word of a caption typed without its Polish letters, then Enter, draws that
// object exactly as `katalog-tool render` draws its file.
TEST_F(SearchTest, EnterDrawsTheFirstResultAsRenderDoes) {
    WriteSearchCatalogue(Folder());
    TForm1& form = Open();
    WaitForIndex();
    Search(QStringLiteral("fabryczna lodz"));
    QTest::keyClick(Field(), Qt::Key_Return);
    EXPECT_EQ(form.windowTitle(), Title("Stacja Łódź Fabryczna"));
    EXPECT_EQ(form.FileListBox1->currentItem()->text(), QStringLiteral("lodz.obj"));

    QProcess tool;
    tool.setWorkingDirectory(QString::fromStdString(Folder().string()));
    tool.start(KATALOG_TOOL, {"render", "-o", "tool.png", "lodz.obj"});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QImage written(QString::fromStdString((Folder() / "tool.png").string()));
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), form.Image1->Surface());
    EXPECT_TRUE(recorder_.errors.isEmpty());
    EXPECT_TRUE(recorder_.messages.isEmpty());
}

TEST_F(SearchTest, DownChoosesTheFirstAndEscBringsBackTheListWithTheSelection) {
    WriteSearchCatalogue(Folder());
    TForm1& form = Open();
    EXPECT_FALSE(Field()->isVisible());
    WaitForIndex();
    Search(QStringLiteral("ZIELONA"));
    ASSERT_TRUE(Field()->isVisible());
    EXPECT_EQ(Field()->placeholderText(), QStringLiteral("Szukaj (nazwa, opis)"));
    QTest::keyClick(Field(), Qt::Key_Down);
    EXPECT_EQ(form.windowTitle(), Title("Tarcza ostrzegawcza"));
    QTest::keyClick(Results(), Qt::Key_Escape);
    EXPECT_FALSE(Field()->isVisible());
    EXPECT_FALSE(Results()->isVisible());
    EXPECT_EQ(Field()->text(), QString());
    EXPECT_EQ(form.FileListBox1->count(), 9);
    EXPECT_EQ(form.FileListBox1->currentItem()->text(), QStringLiteral("tarcza.obj"));
    EXPECT_EQ(form.windowTitle(), Title("Tarcza ostrzegawcza"));
    // Reopened, the empty field lists everything in the list's order.
    Search(QString());
    EXPECT_EQ(Found().size(), 9u);
    EXPECT_EQ(Found().front(), "lodz.obj");
}

TEST_F(SearchTest, ASavedCaptionIsFoundByItsNewText) {
    Write("signal.obj", kSignal);
    TForm1& form = Open();
    ClickRow(0);
    WaitForIndex();
    SaveInPlace(Folder() / "signal.obj", "caption Semafor kształtowy\n");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form.windowTitle() == Title("Semafor kształtowy"); }, kPatienceMs));
    WaitForIndex();
    Search(QStringLiteral("ksztaltowy"));
    EXPECT_EQ(Found(), std::vector<std::string>{"signal.obj"});
    Search(QStringLiteral("sygnal"));
    EXPECT_EQ(Found(), std::vector<std::string>{});
}

// A listed file saved while another is shown is found by its new caption at once, however the
// editor saves it: nothing but the event loop runs between the save and the result.
class ListedFileSaves : public SearchTest, public ::testing::WithParamInterface<EditorSave> {};

TEST_P(ListedFileSaves, AreFoundByTheirNewCaption) {
    Write("a.obj", kSignal);
    Write("b.obj", "caption Tarcza\n");
    TForm1& form = Open();
    ClickRow(0);
    WaitForIndex();
    Search(QStringLiteral("ksztaltowy"));
    ASSERT_EQ(Found(), std::vector<std::string>{});

    GetParam().save(Folder() / "b.obj", "caption Semafor kształtowy\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Found() == std::vector<std::string>{"b.obj"}; }, kPatienceMs));
    EXPECT_EQ(form.windowTitle(), Title("Sygnał"));
    EXPECT_EQ(form.FileListBox1->currentRow(), 0);
}

INSTANTIATE_TEST_SUITE_P(Search, ListedFileSaves, ::testing::ValuesIn(kEditorSaves), SaveName);

// A listed file that goes (removed, or renamed to a name the list does not hold) leaves the
// results at once, and comes back with its return.
TEST_F(SearchTest, AFileThatGoesLeavesTheResults) {
    Write("a.obj", "caption Semafor wjazdowy\n");
    Write("b.obj", "caption Semafor drogowy\n");
    Open();
    WaitForIndex();
    Search(QStringLiteral("semafor"));
    ASSERT_EQ(Found(), (std::vector<std::string>{"a.obj", "b.obj"}));
    const auto found_at_once = [&](const std::vector<std::string>& names) {
        return QTest::qWaitFor([&] { return Found() == names; }, kPatienceMs);
    };

    std::filesystem::remove(Folder() / "b.obj");
    EXPECT_TRUE(found_at_once({"a.obj"}));
    std::filesystem::rename(Folder() / "a.obj", Folder() / "c.obj");
    EXPECT_TRUE(found_at_once({}));
    std::filesystem::rename(Folder() / "c.obj", Folder() / "a.obj");
    EXPECT_TRUE(found_at_once({"a.obj"}));
}

#ifdef __linux__
// More events than the system holds while the window reads none: the save among them is lost,
// and every file is read again.
TEST_F(SearchTest, ASaveWhoseEventWasLostIsFoundAllTheSame) {
    Write("a.obj", kSignal);
    Open();
    WaitForIndex();
    Search(QStringLiteral("ksztaltowy"));
    std::ifstream limit_file("/proc/sys/fs/inotify/max_queued_events");
    int limit = 0;
    ASSERT_TRUE(limit_file >> limit);
    for (int k = 0; k <= limit; ++k) Write("other" + std::to_string(k) + ".txt", "");
    SaveInPlace(Folder() / "a.obj", "caption Semafor kształtowy\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Found() == std::vector<std::string>{"a.obj"}; }, kPatienceMs));
}
#endif

// A name's tip holds its captions (both variants' when they differ, and a fault), then its path.
TEST_F(SearchTest, TipsShowTheCaptions) {
    WriteSearchCatalogue(Folder());
    TForm1& form = Open();
    WaitForIndex();
    const auto tip = [&](const std::string& name) {
        QListWidget* list = form.FileListBox1;
        const QList<QListWidgetItem*> items = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
        const QPoint at = list->visualItemRect(items.front()).center();
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &help);
        return QToolTip::text();
    };
    // The path as the system writes it.
    const auto where = [&](const char* name) {
        return QString::fromStdString(TextOfPath(Folder() / PathOfText(name)));
    };
    EXPECT_EQ(tip("tarcza.obj"),
              QStringLiteral("Tarcza ostrzegawcza\nTarcza zielona\n") + where("tarcza.obj"));
    EXPECT_EQ(tip("zwrotnica.obj"), QStringLiteral("Zwrotnica łukowa\n") + where("zwrotnica.obj"));
    EXPECT_EQ(tip("uszkodzony.obj"),
              QStringLiteral("Przed błędem\nBłąd składni we wczytywanym pliku w linii 2\n") +
                  where("uszkodzony.obj"));
    EXPECT_EQ(tip("Łącznik.obj"), where("Łącznik.obj"));
}

// At the start size every control is where it was made; enlarged, the list grows down and the
// controls under it follow its bottom; the drawing area stays.
TEST_F(SearchTest, EnlargedWindowGrowsTheListOnly) {
    TForm1& form = Open();
    const auto places = [&] {
        return std::vector<QRect>{form.Image1->geometry(),    form.FileListBox1->geometry(),
                                  form.Button1->geometry(),   form.CheckBox1->geometry(),
                                  form.ComboBox1->geometry(), form.Label1->geometry(),
                                  form.Edit1->geometry(),     form.TrackBar1->geometry()};
    };
    const std::vector<QRect> start = places();
    EXPECT_EQ(form.size(), QSize(784, 600));
    EXPECT_EQ(start[1], QRect(608, 8, 169, 489));
    form.resize(1000, 800);
    QCoreApplication::processEvents();
    const std::vector<QRect> grown = places();
    EXPECT_EQ(grown[0], start[0]);
    EXPECT_EQ(grown[1], QRect(608, 8, 169, 689));
    for (size_t k = 2; k < start.size(); ++k) EXPECT_EQ(grown[k], start[k].translated(0, 200)) << k;
    Search(QString());
    EXPECT_EQ(Results()->geometry().bottom(), grown[1].bottom());
    form.resize(784, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(places(), start);
}

}  // namespace
}  // namespace katalog::testing
