#pragma once
// `Form1`, the catalogue viewer's one window. It lists the object files of one folder and turns
// every user action, and every save of the file it shows, into the same chain: read the selected
// file if there is one, then redraw. Another folder comes from Ctrl+O or a drop and is then read
// as refresh reads the first. The window owns the scene and the view settings and hands them to
// the reader and the drawing; handlers run to completion, and none lets an exception out to Qt.

#include <filesystem>
#include <optional>

#include <QWidget>

#include "file_watch.h"
#include "scene.h"
#include "view.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace katalog {

class FileListBox;
class FolderChooser;
class FolderMemory;
class Messages;
class SurfaceWidget;
struct CatalogueTarget;

class TForm1 final : public QWidget {
public:
    // Builds the controls with their start values, attaches the handlers and lets the file list
    // read the start folder chosen from `argument`, the working directory and the folder `memory`
    // recalls, which draws the empty scene in a fresh View (the slider's start zoom). Once the
    // event loop runs, a fault of the argument is reported and the file it names is chosen. Every
    // folder read is remembered.
    TForm1(Messages& messages, FolderChooser& chooser, FolderMemory& memory,
           const std::optional<std::filesystem::path>& argument, QWidget* parent = nullptr);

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

    // The handlers' boundary: a failure becomes the error report and the program carries on.
    template <typename Body>
    void Guarded(Body&& body);
    void OpenCatalogue(const CatalogueTarget& target);
    bool ReadFileList(const std::filesystem::path& folder);
    void ReadSelectedFileAndRedraw();
    void RedrawView();

    Messages& messages_;
    FolderChooser& chooser_;
    FolderMemory& memory_;
    Scene scene_;
    View view_;
    FileWatch selected_file_watch_;  // the file the chain read last, read again when it is saved
};

}  // namespace katalog
