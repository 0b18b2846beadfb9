#pragma once
// Search over the file list. Ctrl+F lays a field over the top of the list and the results under
// it, in the list's place; typing filters by name and caption (object_search.h), best first, and
// choosing a result selects its row in the list, which reads and draws it as a click does. Esc
// takes the field and the results away: the full list is back, with the selection it holds.
// The list's tips show each file's captions as soon as they are read.

#include <vector>

#include <QObject>
#include <QRect>
#include <QTimer>

class QLineEdit;
class QListView;
class QWidget;

namespace katalog {

class CaptionIndex;
class FileListBox;
class SearchResults;

class SearchPanel final : public QObject {
    Q_OBJECT

public:
    // The field and the results are children of `window`, over `list`.
    SearchPanel(QWidget& window, FileListBox& list, CaptionIndex& index);

    QLineEdit* Field() const { return field_; }
    QListView* Results() const { return results_; }

    void Open();
    void Close();

    // Lays the field and the results over `list_area`, where the list is.
    void Place(const QRect& list_area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Filter();
    void FilterSoon();
    void ChooseFirst();
    void Choose(int position);
    bool ShowTip(QObject* watched, QEvent* event);

    FileListBox& list_;
    CaptionIndex& index_;
    QLineEdit* const field_;
    QListView* const results_;
    SearchResults* const model_;
    QTimer refilter_;  // captions that arrive while a query stands refilter it, not more often
};

}  // namespace katalog
