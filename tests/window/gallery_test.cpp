// The gallery: its toggle and size kept in the settings, thumbnails drawn as the sheet draws its
// cells and kept on disk without being trusted, the red mark of a faulty file, and a cell chosen
// as a row of the list is.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>

#include "box_fit.h"
#include "caption_index.h"
#include "editor_saves.h"
#include "fitted_object.h"
#include "form_fixture.h"
#include "gallery_settings.h"
#include "reader.h"
#include "thumbnail_disk.h"
#include "thumbnail_maker.h"
#include "thumbnails.h"
#include "user_settings.h"

namespace katalog::testing {
namespace {

// What the sheet draws for the file: read, fitted into the thumbnail's box, marked when faulty.
QImage SheetDrawing(const std::filesystem::path& file, int side, bool colored) {
    Scene scene;
    bool faulty = true;
    try {
        faulty = LoadObjectFile(scene, file, colored).has_value();
    } catch (const OpenError&) {}
    const View view = MoveIntoBox(scene, ThumbnailBox(side).width());
    return DrawnThumbnail(scene, view, faulty, side);
}

class GalleryTest : public FormTest {
protected:
    void SetUp() override {
        UserSettings().clear();
        QDir(ThumbnailDisk::UserFolder()).removeRecursively();
    }

    QListView* Grid() { return Form().findChild<QListView*>(QStringLiteral("Gallery")); }
    QSlider* SizeControl() { return Form().findChild<QSlider*>(QStringLiteral("GallerySize")); }
    Thumbnails& Pictures() { return *Form().FileListBox1->findChild<Thumbnails*>(); }

    void Toggle() {
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
        QTest::keyClick(&Form(), Qt::Key_M, Qt::ControlModifier);
    }

    QImage Shown(int row) {
        const QModelIndex cell = Grid()->model()->index(row, 0);
        return Grid()
            ->model()
            ->data(cell, Qt::DecorationRole)
            .value<QPixmap>()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // A thumbnail has its frame round a white box; the placeholder is one grey all over.
    static bool Drawn(const QImage& shown) {
        return shown.pixel(0, 0) != shown.pixel(kFaultMarkWidth, kFaultMarkWidth);
    }

    // The row's thumbnail once it is drawn: asking for a cell in sight has it drawn.
    QImage ThumbnailOf(int row) {
        Grid()->scrollTo(Grid()->model()->index(row, 0));
        QImage shown;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                shown = Shown(row);
                return Drawn(shown);
            },
            kPatienceMs));
        return shown;
    }

    // The geometry of every control of the window.
    std::vector<QRect> Places() {
        TForm1& form = Form();
        return {form.Image1->geometry(),    form.FileListBox1->geometry(), form.Button1->geometry(),
                form.CheckBox1->geometry(), form.ComboBox1->geometry(),    form.Label1->geometry(),
                form.Edit1->geometry(),     form.TrackBar1->geometry()};
    }
};

TEST_F(GalleryTest, TheToggleIsKeptAndMovesNoControlOfTheWindow) {
    Write("a.obj", kSignal);
    TForm1& form = Open();
    const std::vector<QRect> places = Places();
    EXPECT_FALSE(Grid()->isVisible());
    EXPECT_FALSE(RecallGallerySettings().shown);

    Toggle();
    EXPECT_TRUE(Grid()->isVisible());
    EXPECT_TRUE(SizeControl()->isVisible());
    EXPECT_FALSE(form.FileListBox1->isVisible());
    // Laid over the list's place, nothing else moved.
    EXPECT_EQ(Grid()->geometry().united(SizeControl()->geometry()), form.FileListBox1->geometry());
    EXPECT_EQ(Places(), places);
    EXPECT_TRUE(RecallGallerySettings().shown);
    // The list's context menu holds the same toggle.
    EXPECT_TRUE(form.FileListBox1->actions().contains(Grid()->actions().value(0)));

    // The next start opens with the gallery.
    Open();
    EXPECT_TRUE(Grid()->isVisible());
    Toggle();
    EXPECT_FALSE(Grid()->isVisible());
    EXPECT_TRUE(Form().FileListBox1->isVisible());
    EXPECT_FALSE(RecallGallerySettings().shown);
}

TEST_F(GalleryTest, TheSizeStaysWithinItsBoundsAndIsKept) {
    struct Case {
        QVariant kept;
        int side;
    };
    const Case cases[] = {
        {QVariant(), kDefaultThumbnailSide},   {QVariant(128), 128},
        {QVariant(5), kMinThumbnailSide},      {QVariant(-40), kMinThumbnailSide},
        {QVariant(100000), kMaxThumbnailSide}, {QVariant(QStringLiteral("duży")), kDefaultThumbnailSide},
    };
    for (const Case& c : cases) {
        UserSettings().setValue(QStringLiteral("gallery/side"), c.kept);
        EXPECT_EQ(RecallGallerySettings().side, c.side) << c.kept.toString().toStdString();
    }

    Write("a.obj", kSignal);
    Open();
    EXPECT_EQ(SizeControl()->minimum(), kMinThumbnailSide);
    EXPECT_EQ(SizeControl()->maximum(), kMaxThumbnailSide);
    SizeControl()->setValue(1000);
    EXPECT_EQ(RecallGallerySettings().side, kMaxThumbnailSide);
    EXPECT_EQ(Grid()->iconSize(), QSize(kMaxThumbnailSide, kMaxThumbnailSide));
    SizeControl()->setValue(40);
    EXPECT_EQ(RecallGallerySettings().side, 40);
    Open();
    EXPECT_EQ(SizeControl()->value(), 40);
}

// Each cell shows what the sheet draws of its file, in the variant the window shows, with the red
// mark on a faulty or vanished file; the cell shows a placeholder until then.
TEST_F(GalleryTest, ThumbnailsAreTheSheetsDrawingsWithTheirMarks) {
    Write("a.obj", kSignal);
    Write("b.obj", kFaulty);
    Write("c.obj", kSignal);
    Open();
    // Gone since the folder was read: an empty box with the mark.
    std::filesystem::remove(Folder() / "c.obj");
    Toggle();
    SizeControl()->setValue(64);
    EXPECT_FALSE(Drawn(Shown(0)));
    EXPECT_TRUE(ThumbnailOf(0) == SheetDrawing(Folder() / "a.obj", 64, false));
    const QImage faulty = ThumbnailOf(1);
    EXPECT_TRUE(faulty == SheetDrawing(Folder() / "b.obj", 64, false));
    EXPECT_EQ(faulty.pixelColor(1, 32), kRed);
    EXPECT_NE(ThumbnailOf(0).pixelColor(1, 32), kRed);

    Form().CheckBox1->click();
    EXPECT_TRUE(ThumbnailOf(0) == SheetDrawing(Folder() / "a.obj", 64, true));
    EXPECT_FALSE(ThumbnailOf(0) == SheetDrawing(Folder() / "a.obj", 64, false));

    const QImage gone = ThumbnailOf(2);
    EXPECT_EQ(gone.pixelColor(1, 32), kRed);
    EXPECT_EQ(gone.pixelColor(32, 32), kWhite);
}

// A cache file is taken only when it is sound and of its own key; anything else is drawn again
// and written over with a sound one.
TEST_F(GalleryTest, ACorruptCacheFileIsDrawnAgain) {
    Write("a.obj", kSignal);
    const std::filesystem::path file = Folder() / "a.obj";
    const ThumbnailDisk disk(QString::fromStdString((Folder() / "cache").string()));
    const QImage drawn = MakeThumbnail(file, 64, false, disk);
    ASSERT_TRUE(drawn == SheetDrawing(file, 64, false));
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(file, error);
    ASSERT_FALSE(error);
    const std::optional<ThumbnailKey> found = ThumbnailKeyOf(file, 64, false);
    ASSERT_TRUE(found.has_value());
    const ThumbnailKey key = *found;
    const QString cached = disk.FileOf(key);
    ASSERT_TRUE(disk.Load(key).has_value());
    QFile sound(cached);
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    const QByteArray bytes = sound.readAll();
    sound.close();

    // Another key's picture: the same object, white where it was drawn.
    QImage white(64, 64, QImage::Format_RGB32);
    white.fill(Qt::white);
    ThumbnailKey other = key;
    other.colored = true;
    disk.Store(other, white);
    QFile other_file(disk.FileOf(other));
    ASSERT_TRUE(other_file.open(QIODevice::ReadOnly));
    const QByteArray other_bytes = other_file.readAll();

    QByteArray flipped = bytes;
    flipped[bytes.size() / 2] = static_cast<char>(~flipped[bytes.size() / 2]);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut in half", bytes.left(bytes.size() / 2)},
        {"a byte flipped", flipped},
        {"no picture at all", QByteArray("not a picture")},
        {"empty", QByteArray()},
        {"another key's picture", other_bytes},
    };
    for (const auto& c : cases) {
        QFile corrupt(cached);
        ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        corrupt.write(c.bytes);
        corrupt.close();
        EXPECT_FALSE(disk.Load(key).has_value()) << c.what;
        EXPECT_TRUE(MakeThumbnail(file, 64, false, disk) == drawn) << c.what;
        EXPECT_TRUE(disk.Load(key).has_value()) << c.what;
    }
    // A saved file has another key: it is drawn anew.
    Write("a.obj", kFaulty);
    std::filesystem::last_write_time(file, modified + std::chrono::seconds(5));
    EXPECT_TRUE(MakeThumbnail(file, 64, false, disk) == SheetDrawing(file, 64, false));
    EXPECT_FALSE(MakeThumbnail(file, 64, false, disk) == drawn);
}

// A save changes the key, however soon after the write before and whatever the size: a key that
// stayed would show the old thumbnail from the cache.
TEST(ThumbnailKeyOf, ChangesWithASaveWithinTheSameSecond) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "a.obj";
    EXPECT_FALSE(ThumbnailKeyOf(file, 64, false).has_value());
    WriteBytes(file, kSignal);
    const std::optional<ThumbnailKey> before = ThumbnailKeyOf(file, 64, false);
    ASSERT_TRUE(before.has_value());
    QTest::qWait(50);
    std::string same_size(kSignal);
    same_size.back() = ' ';
    WriteBytes(file, same_size);
    const std::optional<ThumbnailKey> after = ThumbnailKeyOf(file, 64, false);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->size, before->size);
    EXPECT_NE(after->Text(), before->Text());
}

// A listed file saved from outside, shown or not, is drawn again as it is now.
TEST_F(GalleryTest, AThumbnailIsDrawnAgainWhenItsFileIsSaved) {
    Write("a.obj", kSignal);
    Write("b.obj", kSignal);
    Open();
    Toggle();
    SizeControl()->setValue(64);
    ASSERT_TRUE(ThumbnailOf(1) == SheetDrawing(Folder() / "b.obj", 64, false));
    SaveByRename(Folder() / "b.obj", kFaulty);
    const QImage faulty = SheetDrawing(Folder() / "b.obj", 64, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(1) == faulty; }, kPatienceMs));
}

TEST_F(GalleryTest, ThumbnailsAreKeptInTheUsersCacheFolder) {
    Write("a.obj", kSignal);
    Open();
    Toggle();
    ThumbnailOf(0);
    const QDir kept(ThumbnailDisk::UserFolder());
    // The user's cache folder: on Linux XDG_CACHE_HOME, which the tests set; on Windows the local
    // application data.
    EXPECT_TRUE(kept.absolutePath().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)));
    EXPECT_EQ(kept.entryList(QDir::Files).size(), 1);
}

TEST_F(GalleryTest, ACellIsChosenAsTheListsRowIs) {
    Write("a.obj", kSignal);
    Write("b.obj", kFaulty);
    TForm1& form = Open();
    Toggle();
    const QRect cell = Grid()->visualRect(Grid()->model()->index(0, 0));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(form.windowTitle(), Title("Sygnał"));
    EXPECT_EQ(form.FileListBox1->currentRow(), 0);
    EXPECT_EQ(Pixel(300, 300), kBlack);
    // The list's choice shows in the grid.
    form.FileListBox1->Select("b.obj");
    EXPECT_EQ(Grid()->currentIndex().row(), 1);
}

// With no file drawn, no cell looks chosen (a selected cell is painted chosen, the current one
// framed), however the grid comes to be shown; the keyboard then chooses the first cell.
TEST_F(GalleryTest, NoCellLooksChosenWhileNoFileIsDrawn) {
    Write("a.obj", kSignal);
    Write("b.obj", kFaulty);
    const struct {
        const char* how;
        void (*before)(TForm1& form);
    } ways[] = {
        {"from the window", [](TForm1&) {}},
        // The list makes its first row current, unselected, when the keyboard brings the focus.
        {"from the list", [](TForm1& form) { form.FileListBox1->setFocus(Qt::TabFocusReason); }},
    };
    for (const auto& way : ways) {
        TForm1& form = Open();
        way.before(form);
        Toggle();
        ASSERT_TRUE(Grid()->hasFocus()) << way.how;
        EXPECT_FALSE(Grid()->selectionModel()->hasSelection()) << way.how;
        EXPECT_FALSE(Grid()->currentIndex().isValid()) << way.how;
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(kBaseTitle)) << way.how;

        QTest::keyClick(Grid(), Qt::Key_Right);
        EXPECT_EQ(form.windowTitle(), Title("Sygnał")) << way.how;
        EXPECT_EQ(Grid()->currentIndex().row(), 0) << way.how;
        EXPECT_TRUE(Grid()->selectionModel()->isSelected(Grid()->currentIndex())) << way.how;
        Toggle();  // the next window starts with the list
    }
}

}  // namespace
}  // namespace katalog::testing
