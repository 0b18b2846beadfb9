#pragma once
// `Form1`, the catalogue viewer's one window. It lists the object files of one folder and turns
// every user action, and every save of the file it shows, into the same chain: read the selected
// file if there is one, then redraw. Another folder comes from Ctrl+O or a drop and is then read
// as refresh reads the first. The window owns the scene and the view settings and hands them to
// the reader and the drawing; handlers run to completion, and none lets an exception out to Qt.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <QWidget>

#include "file_watch.h"
#include "folder_watch.h"
#include "scene.h"
#include "view.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
// uic's namespace for the form file's class.
namespace Ui {  // NOLINT(readability-identifier-naming)
class Form1;
}

namespace katalog {

class FileListBox;
class FolderChooser;
class FolderMemory;
class Messages;
class SurfaceWidget;
struct CatalogueTarget;

class TForm1 final : public QWidget {
    // The controls as the form file (form1.ui) lays them out. First, because the names below are
    // taken from it.
    const std::unique_ptr<Ui::Form1> form_;

public:
    // Builds the controls with their start values, attaches the handlers and lets the file list
    // read the start folder chosen from `argument`, the working directory, the folder `memory`
    // recalls and the `sample` catalogue, which draws the empty scene in a fresh View (the
    // slider's start zoom). Once the event loop runs, a fault of the argument is reported and the
    // file it names is chosen. Every folder read that holds object files is remembered.
    TForm1(Messages& messages, FolderChooser& chooser, FolderMemory& memory,
           const std::optional<std::filesystem::path>& argument,
           const std::optional<std::filesystem::path>& sample = std::nullopt, QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, by the names the handlers are named after.
    SurfaceWidget* const Image1;
    FileListBox* const FileListBox1;
    QPushButton* const Button1;
    QCheckBox* const CheckBox1;
    QComboBox* const ComboBox1;
    QLabel* const Label1;
    QLineEdit* const Edit1;
    QSlider* const TrackBar1;

    const Scene& CurrentScene() const { return scene_; }
    const View& CurrentView() const { return view_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetStartValues();
    void AttachHandlers();

    void TrackBar1Change();
    void FileListBox1Change();
    void FileListBox1Click();
    void CheckBox1Click();
    void Button1Click();
    void ComboBox1Change();
    void Edit1Change();
    void OpenFolderKey();
    void SelectedFileSaved();
    void SelectedFileGone();

    // The handlers' boundary: a failure becomes the error report and the program carries on.
    template <typename Body>
    void Guarded(Body&& body);
    // A folder or an object file the user named (dialog, drop), or the error report of why it
    // opens nothing.
    void OpenPath(const std::filesystem::path& path);
    void OpenCatalogue(const CatalogueTarget& target);
    bool ReadFileList(const std::filesystem::path& folder);
    // `saved`: the read follows a save from outside rather than the user's choice.
    void ReadSelectedFileAndRedraw(bool saved = false);
    void RedrawView();
    void ShowTitle();

    Messages& messages_;
    FolderChooser& chooser_;
    FolderMemory& memory_;
    Scene scene_;
    View view_;
    FileWatch selected_file_watch_;   // the file the chain read last, read again when it is saved
    FolderWatch listed_files_watch_;  // the list's folder, for the captions and thumbnails of its files
    bool selected_file_gone_ = false;
    // The fault last told about the file shown (line and detail): a save that leaves the file
    // faulty in just that way does not tell it again.
    std::optional<std::pair<uint64_t, std::string>> told_fault_;
};

}  // namespace katalog
