#pragma once
// A window over a temporary folder of generated object files. The folder is the working
// directory only while the window is made: the list must remember it by itself. The folder
// dialog and the remembered folder are the tests' own.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include "file_list_box.h"
#include "folder_doubles.h"
#include "form1.h"
#include "form_texts.h"
#include "message_recorder.h"
#include "redraw.h"
#include "surface_widget.h"
#include "temp_folder.h"

namespace katalog::testing {

// A sign of two colours: a black line on the ground (row 398 at the start zoom) and a disc at
// the centre (300, 300), black in the monochrome variant and red in the colour one.
inline constexpr std::string_view kSignal =
    "caption Sygnał\n"
    "line -3 0 3 0 1 black 0\n"
    "colored\n"
    "circle 0 5 1 1 black red 0\n"
    "monochrome\n"
    "circle 0 5 1 1 black black 0\n";

// The same line, then a line whose third field is no number.
inline constexpr std::string_view kFaulty =
    "caption Zły\n"
    "line -3 0 3 0 1 black 0\n"
    "line 1 2 x 4 1 black 0\n";

inline const QColor kWhite = Qt::white;
inline const QColor kBlack = Qt::black;
inline const QColor kRed = Qt::red;
inline const QColor kGrey{128, 128, 128};

class FormTest : public ::testing::Test {
protected:
    const std::filesystem::path& Folder() const { return folder_.Path(); }

    // `name` is bytes, exactly as the folder will hold it.
    void Write(const std::string& name, std::string_view bytes) const { WriteIn(Folder(), name, bytes); }

    // As Write, but false where the system names no file so (Windows: nothing that is not UTF-8).
    bool WriteIfNameable(const std::string& name, std::string_view bytes) const {
        return folder_.WriteIfNameable(name, bytes).has_value();
    }

    static void WriteIn(const std::filesystem::path& folder, const std::string& name,
                        std::string_view bytes) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << name;
    }

    // Makes and shows the window with the folder as the working directory.
    TForm1& Open(const std::optional<std::filesystem::path>& argument = std::nullopt) {
        return OpenIn(Folder(), argument);
    }

    TForm1& OpenIn(const std::filesystem::path& working_directory,
                   const std::optional<std::filesystem::path>& argument = std::nullopt) {
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(working_directory);
        form_ = std::make_unique<TForm1>(recorder_, chooser_, memory_, argument, sample_);
        std::filesystem::current_path(previous);
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        // What the window leaves for its event loop at the start.
        QCoreApplication::processEvents();
        return *form_;
    }

    TForm1& Form() { return *form_; }

    QStringList ListedNames() const {
        QStringList names;
        for (int row = 0; row < form_->FileListBox1->count(); ++row)
            names << form_->FileListBox1->item(row)->text();
        return names;
    }

    void ClickRow(int row) {
        QListWidget* list = form_->FileListBox1;
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    QColor Pixel(int x, int y) const { return form_->Image1->Surface().pixelColor(x, y); }

    bool SurfaceIsWhite() const {
        QImage white(form_->Image1->Surface().size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        return form_->Image1->Surface() == white;
    }

    static QString Title(const char* caption) {
        return QString::fromUtf8(kBaseTitle) + QStringLiteral(" - ") + QString::fromUtf8(caption);
    }

    MessageRecorder recorder_;
    ChooserStub chooser_;
    MemoryStub memory_;
    std::optional<std::filesystem::path> sample_;  // the catalogue that comes with the program

private:
    TempFolder folder_;  // removes names that are not valid UTF-8 too, as QTemporaryDir cannot
    std::unique_ptr<TForm1> form_;
};

}  // namespace katalog::testing
