#pragma once
// Ends a start-up benchmark at its first drawn frame: once the watched widget has handled its
// first paint event, the event loop is asked to quit. The quit is queued, so the paint event, and
// with it the whole frame, is finished first.

class QWidget;

namespace katalog::bench {

void QuitAfterFirstPaint(QWidget& widget);

}  // namespace katalog::bench
