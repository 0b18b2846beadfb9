#pragma once
// `Form1`, the catalogue viewer's one window. It lists the object files of the working directory
// and turns every user action, and every save of the file it shows, into the same chain: read the
// selected file if there is one, then redraw. The window owns the scene and the view settings
// and hands them to the reader and the drawing; handlers run to completion, and none lets an
// exception out to Qt.

#include <QWidget>

#include "drawing/view.h"
#include "scene/scene.h"
#include "window/file_watch.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace katalog {

class FileListBox;
class Messages;
class SurfaceWidget;

class TForm1 final : public QWidget {
public:
    // Builds the controls with their start values, attaches the handlers, runs `FormCreate` and
    // lets the file list read the working directory, which draws the empty scene.
    explicit TForm1(Messages& messages, QWidget* parent = nullptr);

    // The controls, by the names the handlers are named after.
    SurfaceWidget* const Image1;
    FileListBox* const FileListBox1;
    QPushButton* const Button1;
    QCheckBox* const CheckBox1;
    QComboBox* const ComboBox1;
    QLabel* const Label1;
    QLineEdit* const Edit1;
    QSlider* const TrackBar1;

    const Scene& scene() const { return scene_; }
    const View& view() const { return view_; }

private:
    void SetStartValues();
    void AttachHandlers();

    void FormCreate();
    void TrackBar1Change();
    void FileListBox1Change();
    void FileListBox1Click();
    void CheckBox1Click();
    void Button1Click();
    void ComboBox1Change();
    void Edit1Change();

    // The handlers' boundary: a failure becomes the error report and the program carries on.
    template <typename Body>
    void Guarded(Body&& body);
    void ReadFileList();
    void ReadSelectedFileAndRedraw();
    void RedrawView();

    Messages& messages_;
    Scene scene_;
    View view_;
    FileWatch selectedFileWatch_;  // the file the chain read last, read again when it is saved
};

}  // namespace katalog
