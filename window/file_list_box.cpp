#include "file_list_box.h"

#include <string>
#include <vector>

#include <QByteArray>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "display_qstring.h"
#include "object_files.h"
#include "path_text.h"

namespace katalog {

namespace {

// Where each item keeps its name's bytes.
constexpr int kNameRole = Qt::UserRole;

QString ForDisplay(const std::filesystem::path& path) { return DisplayQString(TextOfPath(path)); }

}  // namespace

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::ReportIfChanged);
    connect(this, &QAbstractItemView::clicked, this, &FileListBox::ReportClick);
}

void FileListBox::ReadDirectory(const std::filesystem::path& directory) {
    const std::vector<std::string> names = ListObjectFiles(directory);
    directory_ = directory;
    // The tips say where the files come from: the folder over the empty rows, the whole path
    // (with the whole name, which a narrow row may shorten) over a file.
    setToolTip(ForDisplay(directory_));
    {
        // Emptying and filling are one step: the single report comes after.
        const QSignalBlocker quiet(this);
        clear();
        for (const std::string& name : names) {
            auto* item = new QListWidgetItem(DisplayQString(name), this);
            item->setData(kNameRole, QByteArray::fromStdString(name));
            item->setToolTip(ForDisplay(directory_ / PathOfText(name)));
        }
    }
    reported_row_ = -1;
    pressed_on_selected_row_ = -1;
    emit Listed();
    emit Change();
}

void FileListBox::Select(const std::filesystem::path& name) {
    const QByteArray bytes = QByteArray::fromStdString(TextOfPath(name));
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(kNameRole).toByteArray() != bytes) continue;
        setCurrentRow(row);
        scrollToItem(item(row));
        return;
    }
}

std::optional<std::filesystem::path> FileListBox::SelectedPath() const {
    const int row = SelectedRow();
    if (row < 0) return std::nullopt;
    // The name opens exactly as the folder spells it: its bytes on Linux, its letters on Windows.
    return directory_ / PathOfText(item(row)->data(kNameRole).toByteArray().toStdString());
}

QString FileListBox::EmptyHint() { return QStringLiteral("Brak plików *.obj — Ctrl+O: wybierz katalog"); }

void FileListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (count() > 0) return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    constexpr int kMargin = 4;
    painter.drawText(viewport()->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, EmptyHint());
}

std::string FileListBox::NameAt(int row) const {
    return item(row)->data(kNameRole).toByteArray().toStdString();
}

// The rows are in the folder listing's order (object_files.h): the search halves them.
int FileListBox::RowOf(std::string_view name) const {
    int first = 0;
    int last = count();
    while (first < last) {
        const int middle = first + (last - first) / 2;
        if (ListedBefore(NameAt(middle), name))
            first = middle + 1;
        else
            last = middle;
    }
    return first < count() && NameAt(first) == name ? first : -1;
}

void FileListBox::SelectRow(int row) {
    if (row < 0 || row >= count()) return;
    if (row == SelectedRow()) {
        emit Click();
        return;
    }
    setCurrentRow(row);
    scrollToItem(item(row));
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
    const int before = SelectedRow();
    const int pressed = indexAt(event->position().toPoint()).row();
    QListWidget::mousePressEvent(event);
    // A press on another row changes the selection, which reports itself; only a press on the
    // row already selected can become a click of its own.
    pressed_on_selected_row_ =
        event->button() == Qt::LeftButton && pressed >= 0 && pressed == before ? pressed : -1;
}

// A press below the last name would clear the selection, and so would Ctrl with a press or the
// space bar on the selected name; the selection then stays as it is.
QItemSelectionModel::SelectionFlags FileListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

int FileListBox::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void FileListBox::ReportIfChanged() {
    const int row = SelectedRow();
    if (row == reported_row_) return;
    reported_row_ = row;
    emit Change();
}

void FileListBox::ReportClick(const QModelIndex& index) {
    const bool on_selected = index.row() == pressed_on_selected_row_ && index.row() == SelectedRow();
    pressed_on_selected_row_ = -1;
    if (on_selected) emit Click();
}

}  // namespace katalog
