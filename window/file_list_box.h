#pragma once
// `FileListBox1`: the object files of one folder, fixed when the list is made. Names are kept as
// the bytes the folder holds, so a name that is not valid UTF-8 is shown decoded and still opens.
//
// It reports `Change` when the selected row differs from the one at its last report, and `Click`
// when the user clicks the row that was already selected. One selection therefore runs the
// window's read-and-draw chain once, and a click on the current file reads it again.

#include <filesystem>
#include <optional>

#include <QListWidget>

class QMouseEvent;

namespace katalog {

class FileListBox final : public QListWidget {
    Q_OBJECT

public:
    FileListBox(std::filesystem::path directory, QWidget* parent);

    const std::filesystem::path& Directory() const { return directory_; }

    // Every row is this many pixels high, whatever the font.
    void SetItemHeight(int pixels) { itemHeight_ = pixels; }

    // Empties the list (so nothing is selected), fills it and reports a change. Throws
    // std::system_error when the folder cannot be read; the list is then left as it was.
    void ReadDirectory();

    // The selected file's full path, or none when no file is selected.
    std::optional<std::filesystem::path> SelectedPath() const;

signals:
    void Change();
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int SelectedRow() const;
    void ReportIfChanged();
    void ReportClick(const QModelIndex& index);

    std::filesystem::path directory_;
    int itemHeight_ = -1;  // the style's own height while negative
    int reportedRow_ = -1;
    int pressedOnSelectedRow_ = -1;  // the row of the last press, when it was already selected
};

}  // namespace katalog
