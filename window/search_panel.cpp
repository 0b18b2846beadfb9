/*
 * Lays a search field and a result list over the file list and keeps the results in step with the
 * typed query. Filter ranks the caption index's entries against the field's text and hands the
 * model the matching list rows; a result made current goes through Choose to the list, which keeps
 * the real selection. Filter runs at once when the text changes or another folder is listed, and
 * after a short delay when captions are updated. The last two are skipped while the panel is
 * hidden, so Open filters before it shows anything.
 */
#include "search_panel.h"

#include <string>

#include <QAbstractListModel>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QShortcut>
#include <QToolTip>

#include "caption_index.h"
#include "file_list_box.h"
#include "fixed_row_height.h"
#include "object_search.h"

namespace katalog {

// The rows of the list that a query found, best first, shown with the list's own texts.
class SearchResults final : public QAbstractListModel {
public:
    SearchResults(FileListBox& list, QObject* parent) : QAbstractListModel(parent), list_(list) {}

    void SetRows(std::vector<int> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const std::vector<int>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole) return {};
        // rows_ holds row numbers, not items, so the text is looked up at each call; a number
        // without an item gives an empty value.
        const QListWidgetItem* item = list_.item(rows_[static_cast<size_t>(index.row())]);
        return item != nullptr ? item->text() : QVariant();
    }

private:
    FileListBox& list_;
    std::vector<int> rows_;
};

namespace {

constexpr int kFieldHeight = 21;
// Captions read while a query stands refilter it at most this often.
constexpr int kRefilterMilliseconds = 100;

}  // namespace

SearchPanel::SearchPanel(QWidget& window, FileListBox& list, CaptionIndex& index)
    : QObject(&window),
      list_(list),
      index_(index),
      field_(new QLineEdit(&window)),
      results_(new QListView(&window)),
      model_(new SearchResults(list, this)) {
    field_->setObjectName(QStringLiteral("SearchField"));
    field_->setPlaceholderText(QStringLiteral("Szukaj (nazwa, opis)"));
    field_->setClearButtonEnabled(true);
    results_->setObjectName(QStringLiteral("SearchResults"));
    results_->setModel(model_);
    results_->setUniformItemSizes(true);
    // The results are drawn by the list's own delegate, which this view does not take over.
    results_->setItemDelegate(list.itemDelegate());
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    field_->hide();
    results_->hide();
    Place(list.geometry());
    field_->installEventFilter(this);
    results_->installEventFilter(this);
    // Tool tip events arrive at the viewports, key presses at the widget with the focus, so both
    // are watched.
    list.viewport()->installEventFilter(this);
    results_->viewport()->installEventFilter(this);

    refilter_.setSingleShot(true);
    refilter_.setInterval(kRefilterMilliseconds);
    connect(&refilter_, &QTimer::timeout, this, &SearchPanel::Filter);
    connect(field_, &QLineEdit::textChanged, this, &SearchPanel::Filter);
    connect(field_, &QLineEdit::returnPressed, this, &SearchPanel::ChooseFirst);
    connect(&index_, &CaptionIndex::Updated, this, &SearchPanel::FilterSoon);
    // Rows of another folder must never show the old folder's results, not even for a moment.
    connect(&list_, &FileListBox::Listed, this, [this] {
        if (field_->isVisible()) Filter();
    });
    connect(results_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) Choose(current.row());
            });
    connect(new QShortcut(QKeySequence::Find, &window), &QShortcut::activated, this, &SearchPanel::Open);
}

void SearchPanel::Open() {
    if (!field_->isVisible()) {
        Filter();
        field_->show();
        results_->show();
        field_->raise();
        results_->raise();
    }
    field_->setFocus();
    field_->selectAll();
}

void SearchPanel::Close() {
    // Clearing a field that holds text emits textChanged, which runs Filter with the empty query.
    field_->clear();
    field_->hide();
    results_->hide();
    list_.setFocus();
    if (list_.currentItem() != nullptr) list_.scrollToItem(list_.currentItem());
}

void SearchPanel::Place(const QRect& list_area) {
    field_->setGeometry(list_area.x(), list_area.y(), list_area.width(), kFieldHeight);
    // For a list at y 40 and 300 high, the field takes 40 to 60 and the results start at 61, 279
    // high.
    results_->setGeometry(list_area.adjusted(0, kFieldHeight, 0, 0));
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip)
        return (watched == list_.viewport() || watched == results_->viewport()) && ShowTip(watched, event);
    if (event->type() != QEvent::KeyPress || (watched != field_ && watched != results_)) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        Close();
        return true;
    }
    if (watched == field_ && key == Qt::Key_Down) {
        ChooseFirst();
        return true;
    }
    return false;
}

void SearchPanel::Filter() {
    // This run already covers what a pending refilter was waiting for.
    refilter_.stop();
    std::vector<int> rows;
    const SearchQuery query(field_->text().toStdString());
    const std::vector<size_t> found = RankedMatches(query, index_.Entries());
    rows.reserve(found.size());
    for (const size_t row : found) {
        if (index_.Findable(row)) rows.push_back(static_cast<int>(row));
    }
    // Without this, each caption update would reset the model and lose the current result, even
    // with the same rows found.
    if (rows == model_->Rows()) return;
    // The view hears the reset from the model itself; only the selection model is silenced, so
    // that refiltering cannot reach Choose and move the list's selection.
    const QSignalBlocker quiet(results_->selectionModel());
    model_->SetRows(std::move(rows));
}

void SearchPanel::FilterSoon() {
    // A running timer is not restarted, so a steady stream of updates cannot put the refilter off:
    // updates at 0, 30 and 60 ms give one Filter at about 100 ms.
    if (field_->isVisible() && !refilter_.isActive()) refilter_.start();
}

void SearchPanel::ChooseFirst() {
    if (model_->Rows().empty()) return;
    results_->setFocus();
    const QModelIndex first = model_->index(0);
    // Setting an index that is already current emits no currentChanged, so Choose is then called
    // directly.
    if (results_->currentIndex() == first)
        Choose(0);
    else
        results_->setCurrentIndex(first);
}

// `position` counts within the results: with rows {7, 2}, position 1 selects row 2 of the list.
void SearchPanel::Choose(int position) {
    if (position >= 0 && static_cast<size_t>(position) < model_->Rows().size())
        list_.SelectRow(model_->Rows()[static_cast<size_t>(position)]);
}

// The tip of a name: its captions, then where the file is.
bool SearchPanel::ShowTip(QObject* watched, QEvent* event) {
    auto* help = static_cast<QHelpEvent*>(event);
    const bool in_results = watched == results_->viewport();
    // The event was sent to a viewport, so its position is already in the coordinates indexAt
    // expects.
    const QModelIndex index = in_results ? results_->indexAt(help->pos()) : list_.indexAt(help->pos());
    if (!index.isValid()) return false;
    const int row = in_results ? model_->Rows()[static_cast<size_t>(index.row())] : index.row();
    const QString captions = index_.TipOf(static_cast<size_t>(row));
    const QString where = list_.item(row)->toolTip();
    QWidget* over = in_results ? results_->viewport() : list_.viewport();
    QToolTip::showText(help->globalPos(), captions.isEmpty() ? where : captions + QLatin1Char('\n') + where,
                       over);
    return true;
}

}  // namespace katalog
