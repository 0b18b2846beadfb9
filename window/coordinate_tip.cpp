#include "coordinate_tip.h"

#include <cmath>

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include "view.h"

namespace katalog {

namespace {

QString Number(double value, const QString& separator) {
    // Rounded first, so that a value just below zero reads "0,00" and not "-0,00".
    const double hundredths = std::round(value * 100.0);
    const double shown = hundredths == 0.0 ? 0.0 : hundredths / 100.0;
    return QString::number(shown, 'f', 2).replace(QLatin1Char('.'), separator);
}

}  // namespace

QString CoordinateText(const View& view, QPoint pixel, const QString& separator) {
    return QStringLiteral("x = %1  y = %2")
        .arg(Number(ToWorldX(view, pixel.x()), separator), Number(ToWorldY(view, pixel.y()), separator));
}

CoordinateTip::CoordinateTip(QWidget* surface, const View& view)
    : QObject(surface), surface_(surface), view_(view) {
    // Moves are needed to keep a shown tip in step with the pointer.
    surface_->setMouseTracking(true);
    surface_->installEventFilter(this);
}

bool CoordinateTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != surface_) return false;
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        Show(help->pos(), help->globalPos());
        return true;
    }
    if (event->type() == QEvent::MouseMove && QToolTip::isVisible()) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // The pixel the pointer is on, also where a scaled screen reports a fraction of one.
        const QPointF at = move->position();
        Show(QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))),
             move->globalPosition().toPoint());
    }
    return false;
}

void CoordinateTip::Show(QPoint pixel, QPoint global) {
    QToolTip::showText(global, CoordinateText(view_, pixel, QLocale::system().decimalPoint()), surface_);
}

}  // namespace katalog
