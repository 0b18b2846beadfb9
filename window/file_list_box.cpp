#include "window/file_list_box.h"

#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "scene/caption_text.h"
#include "scene/object_files.h"

namespace katalog {

namespace {

// Where each item keeps its name's bytes.
constexpr int kNameRole = Qt::UserRole;

}  // namespace

FileListBox::FileListBox(std::filesystem::path directory, QWidget* parent)
    : QListWidget(parent), directory_(std::move(directory)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::ReportIfChanged);
    connect(this, &QAbstractItemView::clicked, this, &FileListBox::ReportClick);
}

void FileListBox::ReadDirectory() {
    const std::vector<std::string> names = ListObjectFiles(directory_);
    {
        // Emptying and filling are one step: the single report comes after.
        const QSignalBlocker quiet(this);
        clear();
        for (const std::string& name : names) {
            const QString shown = QString::fromStdString(DisplayText(name));
            auto* item = new QListWidgetItem(shown, this);
            item->setData(kNameRole, QByteArray::fromStdString(name));
            // Rows are as wide as the list, so a long name is shortened: the tip shows it whole.
            item->setToolTip(shown);
            item->setSizeHint(QSize(0, itemHeight_));
        }
    }
    reportedRow_ = -1;
    pressedOnSelectedRow_ = -1;
    emit Change();
}

std::optional<std::filesystem::path> FileListBox::SelectedPath() const {
    const int row = SelectedRow();
    if (row < 0) return std::nullopt;
    // On this platform a path is bytes: the name opens exactly as the folder spells it.
    return directory_ / item(row)->data(kNameRole).toByteArray().toStdString();
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
    const int before = SelectedRow();
    const int pressed = indexAt(event->position().toPoint()).row();
    QListWidget::mousePressEvent(event);
    // A press on another row changes the selection, which reports itself; only a press on the
    // row already selected can become a click of its own.
    pressedOnSelectedRow_ =
        event->button() == Qt::LeftButton && pressed >= 0 && pressed == before ? pressed : -1;
}

int FileListBox::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void FileListBox::ReportIfChanged() {
    const int row = SelectedRow();
    if (row == reportedRow_) return;
    reportedRow_ = row;
    emit Change();
}

void FileListBox::ReportClick(const QModelIndex& index) {
    const bool onSelected = index.row() == pressedOnSelectedRow_ && index.row() == SelectedRow();
    pressedOnSelectedRow_ = -1;
    if (onSelected) emit Click();
}

}  // namespace katalog
