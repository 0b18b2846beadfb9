#pragma once
// While the pointer rests on the drawing, a tip names the world point under it, so that whoever
// writes an object file by hand can read coordinates off the picture. The tip follows the
// pointer while it shows and goes when the pointer leaves the drawing.

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace katalog {

struct View;

// "x = 1,25  y = -3,50": the world point that surface pixel `pixel` shows, two decimals, with
// `separator` (the locale's, as the shift field takes it) between the whole and the fraction.
QString CoordinateText(const View& view, QPoint pixel, const QString& separator);

class CoordinateTip final : public QObject {
public:
    // Watches `surface`, whose pixels are drawn through `view`; both must outlive the tip.
    CoordinateTip(QWidget* surface, const View& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(QPoint pixel, QPoint global);

    QWidget* const surface_;
    const View& view_;
};

}  // namespace katalog
