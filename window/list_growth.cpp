/*
 * Watches the window's resize events and lays out the list and the controls under it from the
 * geometry recorded at construction, then passes the list's new place on.
 */
#include "list_growth.h"

#include <algorithm>
#include <utility>

#include <QEvent>
#include <QWidget>

namespace katalog {

ListGrowth::ListGrowth(QWidget& window, QWidget& list, std::vector<QWidget*> below,
                       std::function<void(const QRect&)> placed)
    : QObject(&window),
      window_(window),
      list_(list),
      start_height_(window.height()),
      list_start_(list.geometry()),
      placed_(std::move(placed)) {
    for (QWidget* control : below) below_.emplace_back(control, control->pos());
    window.installEventFilter(this);
}

bool ListGrowth::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) Follow();
    return false;
}

// Shrinking below the start size moves nothing: the controls then keep their places, cut off
// as before.
void ListGrowth::Follow() {
    // Counted from the start height, not the last one, so repeated resizes never add up: from 600
    // to 700 gives 100, and back at 600 gives 0.
    const int gained = std::max(0, window_.height() - start_height_);
    list_.setGeometry(list_start_.adjusted(0, 0, 0, gained));
    for (const auto& [control, start] : below_) control->move(start + QPoint(0, gained));
    placed_(list_.geometry());
}

}  // namespace katalog
