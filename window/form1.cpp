#include "form1.h"

#include <filesystem>
#include <numeric>
#include <system_error>
#include <variant>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTimer>

#include "busy_cursor.h"
#include "canvas.h"
#include "caption_index.h"
#include "coordinate_tip.h"
#include "dropped_path.h"
#include "error_texts.h"
#include "file_list_box.h"
#include "fixed_row_height.h"
#include "folder_chooser.h"
#include "folder_memory.h"
#include "form_texts.h"
#include "gallery.h"
#include "list_growth.h"
#include "messages.h"
#include "own_fonts.h"
#include "read_fault.h"
#include "reader.h"
#include "redraw.h"
#include "search_panel.h"
#include "shift_text.h"
#include "start_folder.h"
#include "surface_widget.h"
#include "thumbnail_disk.h"
#include "track_layout_names.h"
#include "ui_form1.h"
#include "view_geometry.h"

namespace katalog {

namespace {

// The working directory at start-up, as an absolute path: what it resolves stays put when the
// working directory changes later. If even that cannot be found, reading "." reports why.
std::filesystem::path WorkingDirectory() {
    std::error_code error;
    std::filesystem::path directory = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : directory;
}

// The rows of the file list and of the drop-down's list.
constexpr int kRowHeight = 13;

// A condensed face at this size is the largest that fits every caption and every drop-down item
// into the controls' fixed sizes.
constexpr int kWindowFontPixels = 9;

std::unique_ptr<Ui::Form1> LaidOutForm(QWidget& window) {
    auto form = std::make_unique<Ui::Form1>();
    form->setupUi(&window);
    return form;
}

}  // namespace

TForm1::TForm1(Messages& messages, FolderChooser& chooser, FolderMemory& memory,
               const std::optional<std::filesystem::path>& argument,
               const std::optional<std::filesystem::path>& sample, QWidget* parent)
    : QWidget(parent),
      form_(LaidOutForm(*this)),
      Image1(form_->Image1),
      FileListBox1(form_->FileListBox1),
      Button1(form_->Button1),
      CheckBox1(form_->CheckBox1),
      ComboBox1(form_->ComboBox1),
      Label1(form_->Label1),
      Edit1(form_->Edit1),
      TrackBar1(form_->TrackBar1),
      messages_(messages),
      chooser_(chooser),
      memory_(memory) {
    SetStartValues();
    AttachHandlers();
    Guarded([&] {
        const StartFolder start = ChooseStartFolder(argument, WorkingDirectory(), memory_.Recall(), sample);
        const bool read = ReadFileList(start.target.folder);
        // A box about the argument, or about the file it names, waits for the window to be shown,
        // so that it stands over the window rather than alone on the screen.
        QTimer::singleShot(0, this, [this, start, read] {
            Guarded([&] {
                if (start.fault) messages_.ShowError(PathFaultText(*start.fault));
                if (read && start.target.file) FileListBox1->Select(*start.target.file);
            });
        });
    });
}

TForm1::~TForm1() = default;

// The places, names, captions and tab order come from the form file; what follows are the values
// that rest on facts stated elsewhere, and what a form file cannot hold.
void TForm1::SetStartValues() {
    setWindowTitle(QString::fromUtf8(kBaseTitle));
    setFont(CondensedFont(kWindowFontPixels));
    // A form file keeps no place for a top-level window. No layout: the controls keep their places
    // and sizes when the window is resized.
    move(138, 76);
    // A folder or an object file dropped anywhere on the window opens like an argument.
    setAcceptDrops(true);

    FileListBox1->setItemDelegate(new FixedRowHeight(kRowHeight, FileListBox1));

    // The field's text is exactly what was chosen or typed: typing adds no item (the form's insert
    // policy) and completes nothing, so an edited text that names no layout draws no guides.
    ComboBox1->setCompleter(nullptr);
    for (const char* name : kTrackLayoutNames) ComboBox1->addItem(QString::fromUtf8(name));
    ComboBox1->setItemDelegate(new FixedRowHeight(kRowHeight, ComboBox1));

    TrackBar1->setRange(0, kMaxZoomPosition);
    TrackBar1->setValue(kDefaultZoomPosition);
    TrackBar1->setFocus();
}

// Attached only after the start values are set, so that setting them ran no handler.
void TForm1::AttachHandlers() {
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    connect(FileListBox1, &FileListBox::Change, this, &TForm1::FileListBox1Change);
    connect(FileListBox1, &FileListBox::Click, this, &TForm1::FileListBox1Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TForm1::ComboBox1Change);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    // A save of the selected file from outside reads and draws it again, as a click on it does.
    connect(&selected_file_watch_, &FileWatch::Saved, this, &TForm1::SelectedFileSaved);
    connect(&selected_file_watch_, &FileWatch::Gone, this, &TForm1::SelectedFileGone);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, &TForm1::OpenFolderKey);
    new CoordinateTip(Image1, view_);
    // Search and a growing list are laid around the controls, never moving them at this size.
    auto* index = new CaptionIndex(*FileListBox1);
    auto* search = new SearchPanel(*this, *FileListBox1, *index);
    auto* gallery = new Gallery(*this, *FileListBox1, *index, *CheckBox1, ThumbnailDisk::UserFolder());
    // A listed file that changes is read again for search and drawn again for the gallery: any file
    // the folder's watch reports, and the file shown when its own watch does (the folder's side
    // of some systems misses a write in place).
    const auto read_again = [index, gallery](const std::vector<int>& rows) {
        index->Refresh(rows);
        gallery->Refresh(rows);
    };
    connect(&selected_file_watch_, &FileWatch::Saved, this,
            [this, read_again] { read_again({FileListBox1->SelectedRow()}); });
    connect(FileListBox1, &FileListBox::Listed, this,
            [this] { listed_files_watch_.Watch(FileListBox1->Directory()); });
    connect(&listed_files_watch_, &FolderWatch::Changed, this,
            [this, read_again](const QByteArrayList& names) {
                std::vector<int> rows;
                for (const QByteArray& name : names) {
                    if (const int row = FileListBox1->RowOf(name.toStdString()); row >= 0)
                        rows.push_back(row);
                }
                read_again(rows);
            });
    // Rare (the system's queue of events overflowed): every file is read again, in the background.
    connect(&listed_files_watch_, &FolderWatch::Lost, this, [this, read_again] {
        std::vector<int> rows(static_cast<size_t>(FileListBox1->count()));
        std::iota(rows.begin(), rows.end(), 0);
        read_again(rows);
    });
    new ListGrowth(*this, *FileListBox1, {Button1, CheckBox1, ComboBox1, Label1, Edit1, TrackBar1},
                   [search, gallery](const QRect& list_area) {
                       gallery->Place(list_area);
                       search->Place(list_area);
                   });
    Image1->OnRatioChange([this] { Guarded([this] { RedrawView(); }); });
}

void TForm1::TrackBar1Change() {
    Guarded([this] {
        view_.Scale = ScaleForPosition(TrackBar1->value());
        RedrawView();
    });
}

void TForm1::FileListBox1Change() {
    Guarded([this] { ReadSelectedFileAndRedraw(); });
}

void TForm1::FileListBox1Click() {
    Guarded([this] { ReadSelectedFileAndRedraw(); });
}

// Reads the selected file again, now for the other variant.
void TForm1::CheckBox1Click() {
    Guarded([this] { ReadSelectedFileAndRedraw(); });
}

void TForm1::SelectedFileSaved() {
    Guarded([this] { ReadSelectedFileAndRedraw(true); });
}

// The picture stays, as a record of what the file held; the title says it is no more.
void TForm1::SelectedFileGone() {
    selected_file_gone_ = true;
    ShowTitle();
}

void TForm1::Button1Click() { ReadFileList(FileListBox1->Directory()); }

// The drop-down's layout is the item whose text the field holds exactly; any other text is none.
void TForm1::ComboBox1Change() {
    Guarded([this] {
        view_.TrackLayout =
            ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        RedrawView();
    });
}

void TForm1::Edit1Change() {
    Guarded([this] {
        const QString text = Edit1->text();
        float shift = 0;
        switch (ReadShiftText(text, shift)) {
            case ShiftReading::Unfinished:
                return;
            case ShiftReading::NoNumber:
                messages_.ShowError(ShiftErrorText(text, QLocale::system().decimalPoint()));
                return;
            case ShiftReading::Number:
                view_.Shift = shift;
                RedrawView();
                return;
        }
    });
}

// A folder opens itself, an object file its folder with the file chosen, as a drop does.
void TForm1::OpenFolderKey() {
    Guarded([this] {
        const std::optional<std::filesystem::path> chosen =
            chooser_.ChooseCatalogue(FileListBox1->Directory());
        if (chosen) OpenPath(*chosen);
    });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedPath(*event->mimeData())) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const std::optional<std::filesystem::path> path = DroppedPath(*event->mimeData());
    if (!path) return;
    event->acceptProposedAction();
    // The file manager waits until the drop is taken; the folder is read, and any box shown,
    // after that.
    QTimer::singleShot(0, this, [this, dropped = *path] { Guarded([&] { OpenPath(dropped); }); });
}

void TForm1::OpenPath(const std::filesystem::path& path) {
    const auto target = TargetOf(path, FileListBox1->Directory());
    if (const auto* fault = std::get_if<PathFault>(&target))
        messages_.ShowError(PathFaultText(*fault));
    else
        OpenCatalogue(std::get<CatalogueTarget>(target));
}

template <typename Body>
void TForm1::Guarded(Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        messages_.ShowError(UnexpectedErrorText(&error));
    } catch (...) {
        messages_.ShowError(UnexpectedErrorText(nullptr));
    }
}

// Another folder is read as refresh reads the list's own; a file to show is then chosen as a
// click would choose it.
void TForm1::OpenCatalogue(const CatalogueTarget& target) {
    if (ReadFileList(target.folder) && target.file) FileListBox1->Select(*target.file);
}

// The list's change report, which follows a successful reading, redraws the view. The folder
// read is the one to show at the next start, unless it holds no object file: a folder opened by
// mistake is not worth coming back to.
bool TForm1::ReadFileList(const std::filesystem::path& folder) {
    bool read = false;
    Guarded([&] {
        try {
            FileListBox1->ReadDirectory(folder);
            read = true;
        } catch (const std::system_error& error) {
            messages_.ShowError(FolderErrorText(folder, error.code()));
        }
        if (read && FileListBox1->count() > 0) memory_.Remember(folder);
    });
    return read;
}

void TForm1::ReadSelectedFileAndRedraw(bool saved) {
    const std::optional<std::filesystem::path> path = FileListBox1->SelectedPath();
    // The watch follows the selection: another file moves it, no selection stops it.
    selected_file_watch_.Watch(path);
    selected_file_gone_ = false;
    std::optional<ReadFault> fault;
    std::optional<QString> open_error;
    if (path) {
        try {
            const BusyCursor busy;
            fault = LoadObjectFile(scene_, *path, CheckBox1->isChecked());
        } catch (const OpenError& error) {
            // The scene is empty now; the redraw below makes the picture and the title say so.
            open_error = OpenErrorText(error);
        }
    }
    {
        const BusyCursor busy;
        RedrawView();
    }
    // A box tells of what the window shows behind it. While it is open, saves wait (FileWatch),
    // and the file is read once more when it closes.
    if (open_error) messages_.ShowError(*open_error);
    std::optional<std::pair<uint64_t, std::string>> told;
    if (fault) told.emplace(fault->line, fault->Detail());
    const bool tell = fault && (!saved || told != told_fault_);
    told_fault_ = std::move(told);
    if (tell)
        messages_.ShowMessage(QString::fromStdString(SyntaxErrorMessage(fault->line)),
                              FaultDetailText(*path, *fault));
}

// Drawn at the surface's device pixel ratio of the moment: the window may have moved to another
// screen since the last redraw.
void TForm1::RedrawView() {
    view_.Ratio = Image1->devicePixelRatioF();
    Image1->Paint(SurfacePixels(view_), view_.Ratio, [&](QPainter& painter) {
        Canvas canvas(painter, SurfacePixels(view_));
        Redraw(canvas, scene_, view_);
    });
    ShowTitle();
}

void TForm1::ShowTitle() {
    const QString title = WindowTitle(scene_.ObjCaption);
    setWindowTitle(selected_file_gone_ ? title + QStringLiteral(" (plik usunięty)") : title);
}

}  // namespace katalog
