#include "gallery.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QListView>
#include <QMouseEvent>
#include <QSlider>
#include <QWidget>

#include "caption_index.h"
#include "file_list_box.h"
#include "gallery_settings.h"
#include "thumbnails.h"

namespace katalog {

// The list's rows as cells: the name and the caption under the thumbnail, the captions and the
// path as the tip.
class GalleryCells final : public QAbstractListModel {
public:
    GalleryCells(FileListBox& list, CaptionIndex& index, Thumbnails& thumbnails, QAbstractButton& colored,
                 QObject* parent)
        : QAbstractListModel(parent),
          list_(list),
          index_(index),
          thumbnails_(thumbnails),
          colored_(colored) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : list_.count(); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= list_.count()) return {};
        const int row = index.row();
        const auto position = static_cast<size_t>(row);
        switch (role) {
            case Qt::DisplayRole: {
                const QString caption = index_.CaptionOf(position, colored_.isChecked());
                const QString name = list_.item(row)->text();
                return caption.isEmpty() ? name : name + QLatin1Char('\n') + caption;
            }
            case Qt::DecorationRole:
                return thumbnails_.Of(row);
            case Qt::ToolTipRole: {
                const QString captions = index_.TipOf(position);
                const QString where = list_.item(row)->toolTip();
                return captions.isEmpty() ? where : captions + QLatin1Char('\n') + where;
            }
            default:
                return {};
        }
    }

    void Relist() {
        beginResetModel();
        endResetModel();
    }

private:
    FileListBox& list_;
    CaptionIndex& index_;
    Thumbnails& thumbnails_;
    QAbstractButton& colored_;
};

namespace {

constexpr int kSizeControlHeight = 20;
constexpr int kCellMargin = 8;     // around a thumbnail within its cell
constexpr int kMinCellWidth = 64;  // room for a few letters of a name under a small thumbnail
constexpr int kTextLines = 2;      // the name and the caption

}  // namespace

Gallery::Gallery(QWidget& window, FileListBox& list, CaptionIndex& index, QAbstractButton& colored,
                 const QString& thumbnail_folder)
    : QObject(&window),
      window_(window),
      list_(list),
      start_width_(window.width()),
      grid_(new QListView(&window)),
      size_(new QSlider(Qt::Horizontal, &window)),
      toggle_(new QAction(QStringLiteral("Miniatury"), &window)) {
    const GallerySettings settings = RecallGallerySettings();
    thumbnails_ =
        new Thumbnails(list_, settings.side, thumbnail_folder, [this](int row) { return Visible(row); });
    thumbnails_->SetColored(colored.isChecked());
    cells_ = new GalleryCells(list_, index, *thumbnails_, colored, this);

    grid_->setObjectName(QStringLiteral("Gallery"));
    grid_->setModel(cells_);
    grid_->setViewMode(QListView::IconMode);
    grid_->setMovement(QListView::Static);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setUniformItemSizes(true);
    grid_->setWordWrap(false);
    grid_->setTextElideMode(Qt::ElideMiddle);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid_->viewport()->installEventFilter(this);

    size_->setObjectName(QStringLiteral("GallerySize"));
    size_->setRange(kMinThumbnailSide, kMaxThumbnailSide);
    size_->setValue(settings.side);
    size_->setToolTip(QStringLiteral("Wielkość miniatur"));

    toggle_->setCheckable(true);
    toggle_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    window.addAction(toggle_);
    list_.addAction(toggle_);
    grid_->addAction(toggle_);
    list_.setContextMenuPolicy(Qt::ActionsContextMenu);

    SetSide(settings.side);
    Place(list_.geometry());
    SetShown(settings.shown);
    toggle_->setChecked(settings.shown);

    // The focus goes with the user's toggle; at the start it stays where the window puts it.
    connect(toggle_, &QAction::toggled, this, [this](bool shown) {
        SetShown(shown);
        if (shown)
            grid_->setFocus();
        else
            list_.setFocus();
        Remember();
    });
    connect(size_, &QSlider::valueChanged, this, [this](int side) {
        SetSide(side);
        Remember();
    });
    connect(&colored, &QAbstractButton::toggled, this, [this](bool checked) {
        thumbnails_->SetColored(checked);
        grid_->viewport()->update();
    });
    connect(&list_, &FileListBox::Listed, cells_, &GalleryCells::Relist);
    connect(&list_, &FileListBox::Change, this, &Gallery::FollowList);
    // Captions are asked for as cells are painted: new ones only need a repaint. (A change of all
    // the rows would have the grid measure every cell again, costly in a large folder.)
    connect(&index, &CaptionIndex::Updated, grid_->viewport(), qOverload<>(&QWidget::update));
    // A thumbnail made only needs its cell painted again: a changed row would be measured anew.
    connect(thumbnails_, &Thumbnails::Ready, this,
            [this](int row) { grid_->viewport()->update(grid_->visualRect(cells_->index(row))); });
    // Choices follow the selection, as in the list: the cell made current when the grid takes the
    // focus is not chosen.
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (!following_ && !selected.indexes().isEmpty())
                    list_.SelectRow(selected.indexes().front().row());
            });
    // A click on the cell already chosen reads it again, as a click on the list's selected row does.
    connect(grid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& clicked) {
        if (std::exchange(pressed_on_chosen_, false) && clicked.row() == list_.SelectedRow())
            list_.SelectRow(clicked.row());
    });
}

void Gallery::Place(const QRect& list_area) {
    const QRect area = list_area.adjusted(0, 0, std::max(0, window_.width() - start_width_), 0);
    grid_->setGeometry(area.adjusted(0, 0, 0, -kSizeControlHeight));
    size_->setGeometry(area.x(), area.bottom() + 1 - kSizeControlHeight, area.width(), kSizeControlHeight);
}

void Gallery::Refresh(std::span<const int> rows) {
    for (const int row : rows) thumbnails_->Forget(row);
}

bool Gallery::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QModelIndex pressed = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        pressed_on_chosen_ = pressed.isValid() && grid_->selectionModel()->isSelected(pressed);
    }
    return false;
}

void Gallery::SetShown(bool shown) {
    grid_->setVisible(shown);
    size_->setVisible(shown);
    list_.setVisible(!shown);
    if (shown) {
        grid_->raise();
        size_->raise();
        FollowList();
    }
}

void Gallery::SetSide(int side) {
    thumbnails_->SetSide(side);
    const int text_height = QFontMetrics(grid_->font()).lineSpacing() * kTextLines;
    grid_->setIconSize(QSize(side, side));
    grid_->setGridSize(QSize(std::max(side + kCellMargin, kMinCellWidth), side + kCellMargin + text_height));
    grid_->viewport()->update();
}

void Gallery::FollowList() {
    following_ = true;
    // The row drawn is the selected one: the list's current row may be one it never drew. Set
    // through the view, an index (or none) counts as set: else, with none, the grid would make its
    // first cell current when it takes the focus, and frame it as if it were chosen.
    const QModelIndex chosen = cells_->index(list_.SelectedRow());
    grid_->setCurrentIndex(chosen);
    if (chosen.isValid()) grid_->scrollTo(chosen);
    following_ = false;
}

void Gallery::Remember() const { RememberGallerySettings({toggle_->isChecked(), size_->value()}); }

bool Gallery::Visible(int row) const {
    return grid_->isVisible() && grid_->viewport()->rect().intersects(grid_->visualRect(cells_->index(row)));
}

}  // namespace katalog
