/*
 * An event filter, owned as a child by the widget it watches, turns that widget's first paint
 * event into a queued quit.
 */
#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace katalog::bench {

namespace {

class FirstPaintFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        // False passes the event on, so the widget still paints itself.
        return false;
    }
};

}  // namespace

void QuitAfterFirstPaint(QWidget& widget) { widget.installEventFilter(new FirstPaintFilter(&widget)); }

}  // namespace katalog::bench
