#pragma once
// `FileListBox1`: the object files of one folder, the one it read last. Names are kept as the
// bytes the folder holds, so a name that is not valid UTF-8 is shown decoded and still opens.
//
// It reports `Change` when the selected row differs from the one at its last report, and `Click`
// when the user clicks the row that was already selected. One selection therefore runs the
// window's read-and-draw chain once, and a click on the current file reads it again. Only reading
// a folder clears the selection: the user can choose another file but not none, so the picture
// always belongs to the file that is selected, if any.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <QListWidget>

class QMouseEvent;

namespace katalog {

class FileListBox final : public QListWidget {
    Q_OBJECT

public:
    explicit FileListBox(QWidget* parent);

    // The folder read last; empty before the first reading.
    const std::filesystem::path& Directory() const { return directory_; }

    // Empties the list (so nothing is selected), fills it with the object files of `directory`,
    // which becomes the list's folder, and reports a change. Throws std::system_error when the
    // folder cannot be read; the list and its folder are then left as they were.
    void ReadDirectory(const std::filesystem::path& directory);

    // Selects the file named `name` (bytes), which reports a change as a click on it would.
    // Selects nothing when the list holds no such file.
    void Select(const std::filesystem::path& name);

    // The selected file's full path, or none when no file is selected.
    std::optional<std::filesystem::path> SelectedPath() const;

    // The selected row, or -1. The current row may differ: a list that takes the keyboard focus
    // with nothing selected makes its first row current without selecting it.
    int SelectedRow() const;

    // What an empty list says in place of names: how to open another folder.
    static QString EmptyHint();

    // The name (bytes) of the file in `row`.
    std::string NameAt(int row) const;

    // The row of the file named `name` (bytes), or -1 when the list holds no such file.
    int RowOf(std::string_view name) const;

    // Selects `row` as a click on it does: a change, or a click when it is selected already.
    void SelectRow(int row);

signals:
    // A folder was read into the list; its change report follows.
    void Listed();
    void Change();
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void ReportIfChanged();
    void ReportClick(const QModelIndex& index);

    std::filesystem::path directory_;
    int reported_row_ = -1;
    int pressed_on_selected_row_ = -1;  // the row of the last press, when it was already selected
};

}  // namespace katalog
