#pragma once
// The window may be enlarged: the file list then grows in height into the space gained, and the
// controls under it move down with its bottom. The drawing area and everything right of it keep
// their places, and at the window's own size every control is exactly where it was made.

#include <functional>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace katalog {

class ListGrowth final : public QObject {
public:
    // `list` and `below` as they are placed now, in a `window` of its start size. `placed` hears
    // the list's new place after every change.
    ListGrowth(QWidget& window, QWidget& list, std::vector<QWidget*> below,
               std::function<void(const QRect&)> placed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();

    QWidget& window_;
    QWidget& list_;
    const int start_height_;
    const QRect list_start_;
    std::vector<std::pair<QWidget*, QPoint>> below_;  // each control and its start position
    std::function<void(const QRect&)> placed_;
};

}  // namespace katalog
