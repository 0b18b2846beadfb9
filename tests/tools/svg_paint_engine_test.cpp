// The SVG paint device: what a painter draws becomes the element it is, with the painter's pen,
// brush, translation, clip and antialiasing, written the same way everywhere; what it cannot hold
// as drawn is refused, never written as something else.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <stdexcept>
#include <string>

#include "svg_output.h"

namespace katalog {
namespace {

// One case for both tables of this file: what to paint, and the text it must lead to.
struct Drawn {
    const char* what;
    std::function<void(QPainter&)> draw;
    // The exact markup in the recording test; in the refusal test, the end of the error message
    // instead.
    std::string elements;
};

// Sets cap and join explicitly, as a plain QPen has square caps and bevel joins.
QPen RoundPen(const QColor& color, double width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Paints on a device of 100 x 80, the size that decides which clips count as holding all of it. An
// exception for something refused passes through to the caller.
std::string Recorded(const std::function<void(QPainter&)>& draw) {
    return SvgElements(QSize(100, 80), draw).toStdString();
}

TEST(SvgPaintEngine, RecordsWhatThePainterDraws) {
    // Chosen for the rounding: 1.23456 becomes 1.235, 10.0004 becomes 10, and -0.0001 becomes 0
    // without its sign.
    const QPointF triangle[] = {{1.23456, 2}, {10.0004, -0.0001}, {5.5, 7.25}};
    // Compared character by character, so the order of attributes, the form of numbers and the
    // line ends are part of what is checked.
    const Drawn cases[] = {
        {"a filled rectangle, as Canvas::FillRect and the frames draw it",
         [](QPainter& p) { p.fillRect(QRectF(1, 2, 3.5, 4), QColor(10, 11, 200)); },
         "<rect x=\"1\" y=\"2\" width=\"3.5\" height=\"4\" fill=\"#0a0bc8\"/>\n"},
        {"a line of a round pen; no fill, whatever the brush",
         [](QPainter& p) {
             p.setPen(RoundPen(Qt::red, 3));
             p.setBrush(Qt::blue);
             p.drawLine(QPointF(1, 2), QPointF(30, 40));
         },
         "<line x1=\"1\" y1=\"2\" x2=\"30\" y2=\"40\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"3\" "
         "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"},
        {"a polygon filled odd-even without a pen, its numbers rounded to thousandths, no -0",
         [&](QPainter& p) {
             // Without a pen no stroke attribute is written at all. The odd-even rule has to be
             // named, because SVG fills by nonzero winding when nothing is said.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(1, 2, 3));
             p.drawPolygon(triangle, 3, Qt::OddEvenFill);
         },
         "<polygon points=\"1.235,2 10,0 5.5,7.25\" fill=\"#010203\" fill-rule=\"evenodd\"/>\n"},
        {"a polyline is never filled; the default pen is one pixel, square ends, bevel corners",
         [&](QPainter& p) {
             p.setBrush(Qt::green);
             p.drawPolyline(triangle, 2);
         },
         "<polyline points=\"1.235,2 10,0\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" "
         "stroke-linecap=\"square\" stroke-linejoin=\"bevel\"/>\n"},
        {"an ellipse with a cosmetic pen and a fill, and a flat-ended pen",
         [](QPainter& p) {
             // Width 0 is Qt's cosmetic pen, one pixel wide at any scale. It is written as a
             // stroke width of 1, since a width of 0 would draw nothing in SVG.
             QPen pen = RoundPen(Qt::white, 0);
             pen.setCapStyle(Qt::FlatCap);
             p.setPen(pen);
             p.setBrush(QColor(0xC0, 0xC0, 0xC0));
             // A negative width: the rectangle runs from x = 30 back to 20, so the centre is 25
             // and the radius a positive 5.
             p.drawEllipse(QRectF(30, 20, -10, 5));
         },
         "<ellipse cx=\"25\" cy=\"22.5\" rx=\"5\" ry=\"2.5\" fill=\"#c0c0c0\" stroke=\"#ffffff\" "
         "stroke-width=\"1\" "
         "stroke-linecap=\"butt\" stroke-linejoin=\"round\"/>\n"},
        {"a path filled by winding, with a curve; a subpath back at its start is closed",
         [](QPainter& p) {
             QPainterPath path;
             // Winding is SVG's default rule, so no fill-rule is expected.
             path.setFillRule(Qt::WindingFill);
             path.moveTo(0, 0);
             path.cubicTo(1, 2, 3, 4, 5, 6);
             // Back at the start of the subpath, so a Z follows. The second subpath ends at 8,9,
             // away from its start at 7,7, and stays open.
             path.lineTo(0, 0);
             path.moveTo(7, 7);
             path.lineTo(8, 9);
             p.fillPath(path, Qt::black);
         },
         "<path d=\"M0,0C1,2 3,4 5,6L0,0ZM7,7L8,9\" fill=\"#000000\"/>\n"},
        {"a translation moves what follows; a clip is a viewport of its own, closed on restore",
         [](QPainter& p) {
             p.save();
             // The clip is set after the translation and moves with it: 20,0 becomes 10,5. The
             // viewBox repeats the viewport's own place and size, so coordinates inside it keep
             // their page values.
             p.translate(-10, 5);
             p.setClipRect(QRect(20, 0, 30, 40));
             // Lands at -10,5, left of the viewport, and is written all the same: hiding it is
             // left to the viewport.
             p.fillRect(QRectF(0, 0, 1, 1), Qt::black);
             p.restore();
             p.fillRect(QRectF(0, 0, 1, 1), Qt::black);
         },
         "<svg x=\"10\" y=\"5\" width=\"30\" height=\"40\" viewBox=\"10 5 30 40\">\n"
         "<rect x=\"-10\" y=\"5\" width=\"1\" height=\"1\" fill=\"#000000\"/>\n</svg>\n"
         "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\"/>\n"},
        {"clips intersect; one holding the whole device clips nothing",
         [](QPainter& p) {
             // Runs from -5 to 195 both ways and so covers the device of 100 x 80: no viewport is
             // opened.
             p.setClipRect(QRect(-5, -5, 200, 200));
             p.fillRect(QRectF(0, 0, 1, 1), Qt::black);
             // The intersection is the new clip unchanged, from 50 to 150 across. It is not cut
             // down to the device, which ends at 100.
             p.setClipRect(QRect(50, 0, 100, 100), Qt::IntersectClip);
             p.fillRect(QRectF(0, 0, 1, 1), Qt::black);
         },
         "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\"/>\n"
         "<svg x=\"50\" y=\"0\" width=\"100\" height=\"100\" viewBox=\"50 0 100 100\">\n"
         "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\"/>\n</svg>\n"},
        {"antialiasing is kept where it is on",
         [](QPainter& p) {
             // The attribute appears in this case alone; with the hint off, as in the others,
             // nothing is written about it.
             p.setRenderHint(QPainter::Antialiasing);
             p.fillRect(QRectF(0, 0, 1, 1), Qt::black);
         },
         "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\" "
         "shape-rendering=\"geometricPrecision\"/>\n"},
        {"nothing to draw with: no element",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(0, 0, 5, 5));
             p.drawLine(0, 0, 5, 5);
         },
         ""},
    };
    // EXPECT and not ASSERT, so one wrong case does not hide the rest.
    for (const Drawn& c : cases) EXPECT_EQ(Recorded(c.draw), c.elements) << c.what;
}

TEST(SvgPaintEngine, WritesTextAsEscapedCharactersAtItsBaseline) {
    int argc = 1;
    char name[] = "svg_paint_engine_test";
    // QGuiApplication keeps using argc and argv, so both are declared before it and outlive it.
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);  // fonts

    const std::string text = Recorded([](QPainter& p) {
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(64, 64, 64));
        // The control character U+0001 is not allowed in XML, even escaped, so U+FFFD, the bytes
        // EF BF BD, takes its place. The ł stays a plain character, C5 82 in UTF-8. The pen's
        // colour becomes the text's fill.
        p.drawText(QPointF(3, 20), QString::fromUtf8("<b>&\"'\x01ł"));
    });
    EXPECT_EQ(
        text,
        "<text x=\"3\" y=\"20\" font-family=\"DejaVu Sans Condensed\" font-size=\"12\" font-weight=\"700\" "
        "fill=\"#404040\" xml:space=\"preserve\">&lt;b&gt;&amp;&quot;&apos;\xEF\xBF\xBD\xC5\x82</text>\n");
}

TEST(SvgPaintEngine, RefusesWhatItCannotHoldAsDrawn) {
    // Each case differs from something recorded above in one respect, so the message has to name
    // that respect.
    const Drawn cases[] = {
        {"a dashed pen",
         [](QPainter& p) {
             p.setPen(QPen(Qt::black, 1, Qt::DashLine));
             p.drawLine(0, 0, 5, 5);
         },
         "a pen that is not solid"},
        {"a miter join",
         [](QPainter& p) {
             // The flat cap is accepted in the ellipse case above, so it is the join that is
             // refused here.
             p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
             p.drawLine(0, 0, 5, 5);
         },
         "a pen with miter joins or custom ends"},
        {"a gradient", [](QPainter& p) { p.fillRect(QRectF(0, 0, 5, 5), QLinearGradient(0, 0, 5, 5)); },
         "a brush of a pattern, a gradient or a transparent colour"},
        {"a transparent colour", [](QPainter& p) { p.fillRect(QRectF(0, 0, 5, 5), QColor(0, 0, 0, 128)); },
         "a brush of a pattern, a gradient or a transparent colour"},
        {"a rotation",
         [](QPainter& p) {
             p.rotate(30);
             p.fillRect(QRectF(0, 0, 5, 5), Qt::black);
         },
         "a transformation other than a translation"},
        {"a round clip",
         [](QPainter& p) {
             QPainterPath round;
             round.addEllipse(0, 0, 10, 10);
             p.setClipPath(round);
             p.fillRect(QRectF(0, 0, 5, 5), Qt::black);
         },
         "a clip that is not a rectangle"},
        {"an image", [](QPainter& p) { p.drawImage(QPointF(0, 0), QImage(2, 2, QImage::Format_RGB32)); },
         "an image"},
        {"opacity",
         [](QPainter& p) {
             // The brush itself is opaque; the transparency comes from the painter's state and has
             // a message of its own, apart from that of a transparent colour.
             p.setOpacity(0.5);
             p.fillRect(QRectF(0, 0, 5, 5), Qt::black);
         },
         "transparency"},
        {"a coordinate that is not a number",
         [](QPainter& p) { p.fillRect(QRectF(qQNaN(), 0, 5, 5), Qt::black); },
         "a coordinate that is not a finite number"},
    };
    for (const Drawn& c : cases) {
        try {
            Recorded(c.draw);
            // Reached when nothing was thrown.
            ADD_FAILURE() << c.what << " was recorded";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), "an SVG document cannot hold " + c.elements) << c.what;
        }
    }
}

}  // namespace
}  // namespace katalog
