#pragma once
// The list as a gallery: a grid of thumbnails with each file's name and caption under it, laid
// over the list's place (and, when the window is enlarged, over the space gained beside and under
// it) with a size control at its foot. "Miniatury" (Ctrl+M, or the list's context menu) turns it
// on and off; both that and the size are kept in the user's settings. Choosing a cell selects its
// row in the list, which reads and draws it as a click does; the list's choices show in the grid.

#include <span>

#include <QObject>
#include <QRect>

class QAbstractButton;
class QAction;
class QListView;
class QSlider;
class QWidget;

namespace katalog {

class CaptionIndex;
class FileListBox;
class GalleryCells;
class Thumbnails;

class Gallery final : public QObject {
    Q_OBJECT

public:
    // The grid and the size control are children of `window`, which has its start size now; the
    // variant drawn follows `colored`. Shown at once when the settings say so.
    Gallery(QWidget& window, FileListBox& list, CaptionIndex& index, QAbstractButton& colored,
            const QString& thumbnail_folder);

    QAction* Toggle() const { return toggle_; }
    QListView* Grid() const { return grid_; }
    QSlider* SizeControl() const { return size_; }
    Thumbnails& Pictures() const { return *thumbnails_; }

    // Lays the gallery over `list_area`, where the list is, widened by what the window gained.
    void Place(const QRect& list_area);

    // These rows' files were saved, made, removed or renamed: their thumbnails are drawn again.
    // (Their captions come from the index, whose updates repaint the grid.)
    void Refresh(std::span<const int> rows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetShown(bool shown);
    void SetSide(int side);
    void FollowList();
    void Remember() const;
    bool Visible(int row) const;

    QWidget& window_;
    FileListBox& list_;
    const int start_width_;
    QListView* const grid_;
    QSlider* const size_;
    QAction* const toggle_;
    Thumbnails* thumbnails_;
    GalleryCells* cells_;
    bool following_ = false;          // the grid is being set to the list's row
    bool pressed_on_chosen_ = false;  // the last press was on the cell chosen already
};

}  // namespace katalog
