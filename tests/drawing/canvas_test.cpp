/*
 * Each test draws through PaintWithCanvas and judges the returned image by its pixels: single
 * samples, painted columns, counts or a comparison with a reference. Pen, brush and current point
 * carry over from call to call inside a drawing lambda, so the order of the setters is part of
 * what is tested. For shapes of many points the reference is worked out here from plain geometry,
 * by outline crossings and distances to edges. For ordinary shapes it is the same drawing made
 * with QPainter, which must match pixel for pixel.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "pictures.h"

namespace katalog {
namespace {

using testing::CountDifferences;
using testing::CountMisplaced;
using testing::CountPainted;
using testing::IsPainted;
using testing::PaintedColumns;
using testing::PaintWithCanvas;
using testing::PaintWithPainter;
using testing::RoundPen;

// QRgb keeps blue in its low byte, the reverse of these constants, so expected pixels are written
// with qRgb.
constexpr int32_t kRed = 0x0000FF;  // 0x00BBGGRR
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;

// The tests sample row 150, halfway down the line, where the round caps at 100 and 200 cannot add
// columns.
QImage VerticalLine(double width) {
    return PaintWithCanvas([&](Canvas& c) {
        c.SetPenWidth(width);
        c.MoveTo(100, 100);
        c.LineTo(100, 200);
    });
}

TEST(CanvasPen, WidthsZeroAndOneDrawTheOnePixelLine) {
    const struct {
        double width;
        // Odd widths centre on column 100; an even width has its extra column on the left, so 2
        // gives 99 and 100.
        std::vector<int> columns;
    } cases[] = {{0, {100}}, {1, {100}}, {2, {99, 100}}, {3, {99, 100, 101}}, {5, {98, 99, 100, 101, 102}}};
    for (const auto& c : cases) EXPECT_EQ(PaintedColumns(VerticalLine(c.width), 150), c.columns) << c.width;
}

TEST(CanvasPen, IgnoresANegativeOrMeaninglessWidth) {
    // NaN needs its own case because every ordering comparison with it is false, so a plain `width
    // < 0` test would let it through.
    for (const double ignored : {-1.0, -0.5, -1e30, std::numeric_limits<double>::quiet_NaN()}) {
        const QImage image = PaintWithCanvas([&](Canvas& c) {
            // A width other than the thin line's comes first, so that ignoring the second call (5
            // columns stay) differs from falling back to one pixel.
            c.SetPenWidth(5);
            c.SetPenWidth(ignored);
            c.MoveTo(100, 100);
            c.LineTo(100, 200);
        });
        EXPECT_EQ(PaintedColumns(image, 150).size(), 5u) << ignored;
    }
}

TEST(CanvasPen, DrawsAliasedWithRoundCaps) {
    const QImage image = PaintWithCanvas([](Canvas& c) {
        c.SetPenColor(kBlue);
        // Half the width is 10.5, so the left cap reaches x = 89.5. Pixel (90, 290) lies 10 left
        // of and 10 above the end, about 14.1 away: outside the round cap, though a square one
        // would include it.
        c.SetPenWidth(21);
        c.MoveTo(100, 300);
        c.LineTo(200, 300);
    });
    EXPECT_TRUE(IsPainted(image, 90, 300));   // the cap reaches half the width beyond the end
    EXPECT_FALSE(IsPainted(image, 90, 290));  // but is round: a square cap would cover this
    std::set<QRgb> colors;
    // The window holds the whole stroke with its caps and some background, so a single blended
    // edge pixel would add a third colour to the set.
    for (int y = 280; y < 320; ++y) {
        for (int x = 80; x < 220; ++x) colors.insert(image.pixel(x, y));
    }
    EXPECT_EQ(colors, (std::set<QRgb>{qRgb(0, 0, 255), qRgb(255, 255, 255)}));  // no blending
}

// In 0x123456 the low byte 0x56 is red, 0x34 green and 0x12 blue. The cases with a non-zero top
// byte are still positive numbers, so that byte must simply drop out.
TEST(CanvasColors, ReadBlueGreenRedFromTheLow24Bits) {
    const struct {
        int32_t color;
        QRgb pixel;
    } cases[] = {{kRed, qRgb(255, 0, 0)},
                 {kGreen, qRgb(0, 255, 0)},
                 {kBlue, qRgb(0, 0, 255)},
                 {0x123456, qRgb(0x56, 0x34, 0x12)},
                 {0x7F123456, qRgb(0x56, 0x34, 0x12)},
                 {0x01000000 | kRed, qRgb(255, 0, 0)}};
    for (const auto& c : cases) {
        const QImage image = PaintWithCanvas([&](Canvas& canvas) {
            // The line shows the pen's colour and the rectangle the brush's, so both setters are
            // held to the same conversion.
            canvas.SetPenColor(c.color);
            canvas.MoveTo(10, 10);
            canvas.LineTo(20, 10);
            canvas.SetBrushColor(c.color);
            canvas.FillRect(30, 30, 40, 40);
        });
        EXPECT_EQ(image.pixel(15, 10), c.pixel) << c.color;
        EXPECT_EQ(image.pixel(35, 35), c.pixel) << c.color;
    }
}

TEST(CanvasColors, NegativePenColorDrawsNoOutlineButTheFillStays) {
    const QImage image = PaintWithCanvas([](Canvas& c) {
        // A 9-pixel outline would reach 4.5 pixels outward, to y = 95.5 above the circle and 295.5
        // above the square, so the samples at y = 98 and y = 297 would catch it.
        c.SetPenWidth(9);
        c.SetPenColor(-5);
        c.SetBrushColor(kGreen);
        c.Ellipse(100, 100, 200, 200);
        const QPointF square[] = {{300, 300}, {400, 300}, {400, 400}, {300, 400}};
        c.Polygon(square);
        c.MoveTo(0, 500);
        c.LineTo(600, 500);
    });
    EXPECT_EQ(image.pixel(150, 150), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(350, 350), qRgb(0, 255, 0));
    EXPECT_FALSE(IsPainted(image, 150, 98));   // no 9-pixel outline around the circle
    EXPECT_FALSE(IsPainted(image, 350, 297));  // nor around the square
    EXPECT_TRUE(PaintedColumns(image, 500).empty());
}

TEST(CanvasColors, NegativeFillColorsOtherThanClearUseTheirLow24Bits) {
    for (const int32_t negative : {-16776961 /* 0xFF0000FF */, -1}) {
        const QImage image = PaintWithCanvas([&](Canvas& c) {
            // The green ground makes the white that -1 gives visible; on the white surface it
            // could not be told from no fill at all.
            c.SetBrushColor(kGreen);
            c.FillRect(0, 0, 600, 600);
            c.SetBrushColor(negative);
            c.FillRect(100, 100, 200, 200);
        });
        // The first value leaves 0x0000FF, which is red, and -1 leaves 0xFFFFFF, which is white.
        // After the mask, `low >> 16` holds only the blue byte.
        const auto low = static_cast<uint32_t>(negative) & 0xFFFFFF;
        EXPECT_EQ(image.pixel(150, 150), qRgb(low & 0xFF, (low >> 8) & 0xFF, low >> 16)) << negative;
    }
}

TEST(CanvasBrush, ClearBrushFillsNothingAndSettingItsColorMakesItSolid) {
    const QPointF square[] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    const QImage clear = PaintWithCanvas([&](Canvas& c) {
        c.SetBrushColor(kRed);
        // The later call wins: clearing after a colour drops the fill, and in the second picture a
        // colour set after clearing brings it back without SetBrushClear(false).
        c.SetBrushClear(true);
        c.Polygon(square);
        c.Ellipse(300, 300, 400, 400);
        c.FillRect(450, 450, 500, 500);
    });
    EXPECT_TRUE(IsPainted(clear, 100, 150));  // the outlines are there
    EXPECT_TRUE(IsPainted(clear, 300, 350));
    EXPECT_FALSE(IsPainted(clear, 150, 150));
    EXPECT_FALSE(IsPainted(clear, 350, 350));
    EXPECT_FALSE(IsPainted(clear, 475, 475));

    const QImage solid_again = PaintWithCanvas([&](Canvas& c) {
        c.SetBrushClear(true);
        c.SetBrushColor(kRed);
        c.Polygon(square);
    });
    EXPECT_EQ(solid_again.pixel(150, 150), qRgb(255, 0, 0));
}

TEST(CanvasShapes, PolygonsFillOddEvenAndPolylinesNeverFill) {
    // A five-pointed star drawn in one stroke: its centre is inside twice.
    std::vector<QPointF> star;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees join every second corner. The start at -90 degrees is the top,
        // since y grows downwards, so the first corner is (300, 100).
        const double angle = -M_PI / 2 + i * 4 * M_PI / 5;
        star.emplace_back(300 + 200 * std::cos(angle), 300 + 200 * std::sin(angle));
    }
    const QImage image = PaintWithCanvas([&](Canvas& c) {
        c.SetBrushColor(kRed);
        c.Polygon(star);
    });
    EXPECT_FALSE(IsPainted(image, 300, 300));
    EXPECT_EQ(image.pixel(300, 120), qRgb(255, 0, 0));  // in the top point

    const QImage open = PaintWithCanvas([&](Canvas& c) {
        c.SetBrushColor(kRed);
        c.Polyline(star);
    });
    EXPECT_FALSE(IsPainted(open, 300, 120));
    // Without this, a polyline that drew nothing would pass the check above.
    EXPECT_GT(CountPainted(open), 0);
}

TEST(CanvasShapes, TooFewPointsDrawNothing) {
    const QPointF one[] = {{300, 300}};
    const QImage image = PaintWithCanvas([&](Canvas& c) {
        // With a wide pen, even a lone point drawn as a dot would leave a clear mark.
        c.SetPenWidth(9);
        c.SetBrushColor(kRed);
        c.Polygon({});
        c.Polygon(one);
        c.Polyline({});
        c.Polyline(one);
    });
    EXPECT_EQ(CountPainted(image), 0);
}

TEST(CanvasShapes, NonFiniteCoordinatesDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QPointF bad[] = {{100, 100}, {nan, 200}, {300, 100}};
    const QPointF far[] = {{100, 100}, {-inf, 200}, {300, 100}};
    const QImage image = PaintWithCanvas([&](Canvas& c) {
        c.SetPenWidth(5);
        c.SetBrushColor(kRed);
        c.MoveTo(nan, 0);
        c.LineTo(300, 300);
        // A finite start again, so that the next line is bad only by its end; the one before was
        // bad only by its start.
        c.MoveTo(100, 100);
        c.LineTo(inf, 100);
        c.Ellipse(100, 100, 200, inf);
        c.Polygon(bad);
        c.Polygon(far);
        c.Polyline(bad);
        c.FillRect(-inf, 0, 100, 100);
    });
    EXPECT_EQ(CountPainted(image), 0);
}

// Projects `c` onto the line through `a` and `b` and clamps to the ends. For a = (0, 0), b = (10,
// 0), c = (13, 4), t is 1.3, clamped to 1, and the distance is 5. `a` and `b` must differ, or the
// division is 0 by 0.
double DistanceToSegment(QPointF c, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double t = std::clamp(QPointF::dotProduct(c - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    const QPointF nearest = a + d * t;
    return std::hypot(c.x() - nearest.x(), c.y() - nearest.y());
}

// Polygons past a few hundred points are filled row by row rather than by QPainter, whose cost
// grows with the number of places where edges cross.
TEST(CanvasShapes, PolygonsOfManyPointsFillExactlyByOddEven) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-50, 650);
    std::vector<QPointF> scattered(300);
    for (QPointF& p : scattered) p = QPointF(coordinate(random), coordinate(random));
    std::vector<QPointF> star;  // every edge crosses the surface near its centre
    for (int i = 0; i < 301; ++i) {
        // 150 and 301 share no factor, so all 301 corners are visited once. Each step is almost
        // half a turn, which makes every edge pass about 5 pixels from the centre.
        const double angle = 2 * M_PI * (i * 150 % 301) / 301;
        star.emplace_back(300.3 + 1000 * std::cos(angle), 299.7 + 1000 * std::sin(angle));
    }
    for (const auto& polygon : {scattered, star}) {
        const QImage image = PaintWithCanvas([&](Canvas& c) {
            // No outline, so the picture holds the fill alone.
            c.SetPenColor(-1);
            c.SetBrushColor(kRed);
            c.Polygon(polygon);
        });
        // Where each row's centre line crosses the outline: a centre is inside when an odd number
        // of crossings lie to its left.
        std::vector<std::vector<double>> crossings(kSurfaceSize);
        for (int row = 0; row < kSurfaceSize; ++row) {
            const double y = row + 0.5;
            for (size_t i = 0; i < polygon.size(); ++i) {
                const QPointF a = polygon[i];
                const QPointF b = polygon[(i + 1) % polygon.size()];
                // Counting an end as above only when strictly less gives a corner lying on the
                // line to its edges consistently. A level edge has both ends on one side, so the
                // division below never meets a zero height.
                if ((a.y() < y) != (b.y() < y)) {
                    crossings[row].push_back(a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
                }
            }
            // The binary search below needs the crossings in order.
            std::sort(crossings[row].begin(), crossings[row].end());
        }
        const int misplaced = CountMisplaced(
            image,
            [&](double x, double y) {
                const auto& row = crossings[static_cast<size_t>(y)];
                // Counts the crossings left of x. With crossings at 10, 20, 40 and 50, x = 15 has
                // one and is inside, while x = 30 has two and is outside.
                return (std::lower_bound(row.begin(), row.end(), x) - row.begin()) % 2 == 1;
            },
            [&](double x, double y) {
                double distance = INFINITY;
                for (size_t i = 0; i < polygon.size(); ++i) {
                    distance = std::min(
                        distance, DistanceToSegment({x, y}, polygon[i], polygon[(i + 1) % polygon.size()]));
                }
                return distance;
            });
        EXPECT_EQ(misplaced, 0);
        EXPECT_GT(CountPainted(image), 10000);
    }
}

// Past a few hundred points a wide pen's outline is the union of discs and bands counted row by
// row, rather than QPainter's stroke.
TEST(CanvasShapes, WideStrokesOfManyPointsCoverExactlyTheirReach) {
    std::vector<QPointF> spiral;
    for (int i = 0; i < 300; ++i) {
        // The radius grows from 10 to 99.7, about 5 pixels a turn. That is less than the 9-pixel
        // pen, so neighbouring turns overlap and the overlap must stay painted.
        const double angle = 0.37 * i;
        spiral.emplace_back(300.3 + (10 + 0.3 * i) * std::cos(angle),
                            299.6 + (10 + 0.3 * i) * std::sin(angle));
    }
    const double half = 4.5;
    for (const bool closed : {false, true}) {
        const QImage image = PaintWithCanvas([&](Canvas& c) {
            c.SetPenWidth(2 * half);
            // Otherwise the closed shape's fill would be counted as stroke.
            c.SetBrushClear(true);
            if (closed) {
                c.Polygon(spiral);
            } else {
                c.Polyline(spiral);
            }
        });
        // The closed shape has one edge more, from the last point back to the first; the modulo
        // below wraps only for that edge.
        const size_t edges = closed ? spiral.size() : spiral.size() - 1;
        auto nearest = [&](double x, double y) {
            double d = INFINITY;
            for (size_t i = 0; i < edges; ++i) {
                d = std::min(d, DistanceToSegment({x, y}, spiral[i], spiral[(i + 1) % spiral.size()]));
            }
            return d;
        };
        const int misplaced = CountMisplaced(
            image,
            [&](double x, double y) { return std::hypot(x - 300, y - 300) < 120 && nearest(x, y) <= half; },
            [&](double x, double y) { return std::abs(nearest(x, y) - half); });
        EXPECT_EQ(misplaced, 0) << (closed ? "polygon" : "polyline");
        EXPECT_GT(CountPainted(image), 10000);
    }
}

// Geometry QPainter draws correctly is handed to it unchanged.
TEST(CanvasShapes, OrdinaryGeometryIsExactlyWhatQPainterDraws) {
    const std::vector<QPointF> zigzag = {{50, 500}, {150, 380}, {230, 520}, {330, 390}, {420, 560}};
    const std::vector<QPointF> star = {{300, 40}, {420, 250}, {180, 110}, {420, 110}, {180, 250}};
    // Odd and even widths both matter, as they sit differently around the pixel grid.
    for (const double width : {1.0, 2.0, 3.0, 4.0, 7.0, 20.0}) {
        const QImage ours = PaintWithCanvas([&](Canvas& c) {
            c.SetPenWidth(width);
            c.SetPenColor(kBlue);
            c.MoveTo(20, 30);
            c.LineTo(570, 210);
            c.MoveTo(-3, 590);
            c.LineTo(590, 598);
            c.SetBrushColor(kGreen);
            c.Ellipse(60, 260, 170, 330);
            c.SetBrushClear(true);
            c.Ellipse(460, 300, 560, 400);
            c.SetBrushColor(kRed);
            c.Polygon(star);
            c.Polyline(zigzag);
        });
        // Must repeat the calls above in the same order with the same pen and brush, since later
        // shapes paint over earlier ones.
        const QImage qt = PaintWithPainter([&](QPainter& p) {
            p.setPen(RoundPen(QColor(0, 0, 255), width));
            p.drawLine(QPointF(20, 30), QPointF(570, 210));
            p.drawLine(QPointF(-3, 590), QPointF(590, 598));
            p.setBrush(QColor(0, 255, 0));
            // Ellipse takes two opposite corners, not a corner and a size, hence the rectangle
            // built from two points.
            p.drawEllipse(QRectF(QPointF(60, 260), QPointF(170, 330)));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(QPointF(460, 300), QPointF(560, 400)));
            p.setBrush(QColor(255, 0, 0));
            p.drawPolygon(star.data(), static_cast<int>(star.size()), Qt::OddEvenFill);
            p.drawPolyline(zigzag.data(), static_cast<int>(zigzag.size()));
        });
        EXPECT_EQ(CountDifferences(ours, qt), 0) << "width " << width;
    }
}

}  // namespace
}  // namespace katalog
