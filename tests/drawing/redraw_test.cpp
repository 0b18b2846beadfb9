#include <gtest/gtest.h>

#include "render_helpers.h"

namespace katalog {
namespace {

using namespace katalog::testing;

TPoly Square(float half, int32_t penColor, int32_t fillColor, bool closed, int32_t layer = 0,
             float width = 0) {
    TPoly p;
    p.Points = {{-half, 5 - half}, {half, 5 - half}, {half, 5 + half}, {-half, 5 + half}};
    p.Width = width;
    p.PenColor = penColor;
    p.FillColor = fillColor;
    p.Closed = closed;
    p.Layer = layer;
    return p;
}

TEST(Redraw, EmptySceneIsWhiteWithThePlainTitle) {
    QString title;
    const QImage image = RenderSurface(Scene{}, View{}, &title);
    EXPECT_EQ(title, QString::fromUtf8("Katalog obiektów na plany schematyczne"));
    for (int y = 0; y < SurfaceSize; y += 7)
        ASSERT_EQ(ColumnsOf(image, y, White).size(), size_t(SurfaceSize)) << "row " << y;
}

TEST(Redraw, TitleCarriesTheDecodedCaption) {
    Scene scene;
    scene.ObjCaption = "semafor  wjazdowy";  // both spaces kept
    QString title;
    RenderSurface(scene, View{}, &title);
    EXPECT_EQ(title, QString::fromUtf8("Katalog obiektów na plany schematyczne - semafor  wjazdowy"));
    scene.ObjCaption = "\x9c\xb9";  // Windows-1250 "śą"
    RenderSurface(scene, View{}, &title);
    EXPECT_TRUE(title.endsWith(QString::fromUtf8(" - śą")));
}

TEST(Redraw, FillsPolygonsUnlessTransparentAndNeverPolylines) {
    struct Case {
        TPoly poly;
        int32_t inside, edge;
    } cases[] = {
        {Square(2, Red, Black, true), Black, Red},
        {Square(2, Red, -1, true), White, Red},
        {Square(2, Red, Black, false), White, Red},  // open: never filled, whatever the brush
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.Polys.push_back(c.poly);
        const QImage image = RenderSurface(scene, View{});
        EXPECT_EQ(PixelColor(image, 300, 300), c.inside);
        EXPECT_EQ(PixelColor(image, 300, 339), c.edge);  // the bottom edge at y = 3 world
    }
}

TEST(Redraw, PolylineDoesNotCloseItself) {
    Scene scene;
    scene.Polys.push_back(Square(2, Red, 0, false));
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 300, 339), Red);    // bottom edge drawn (first segment)
    EXPECT_EQ(PixelColor(image, 261, 320), White);  // the closing left edge is not
}

TEST(Redraw, HigherLayersCoverLowerOnesAndKindsStackWithinALayer) {
    Scene scene;
    // Listed first but on a higher layer: drawn over the polygon.
    scene.Segments.push_back({-5, 5, 5, 5, 1, Blue, 3});
    scene.Polys.push_back(Square(3, Black, Red, true, 2));
    // Same layer: the polygon (listed first) lies over the circle.
    scene.Polys.push_back(Square(1, Black, Black, true, 5));
    scene.Circles.push_back({0, 5, 2, 0, Blue, Blue, 5});
    // Never drawn.
    scene.Segments.push_back({-5, 0, 5, 0, 1, Red, 11});
    scene.Segments.push_back({-5, 1, 5, 1, 1, Red, -1});
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 250, 300), Blue);   // segment over the red polygon
    EXPECT_EQ(PixelColor(image, 300, 300), Black);  // small polygon over the circle
    EXPECT_EQ(PixelColor(image, 300, 270), Blue);   // the circle around it
    EXPECT_EQ(ColumnsOf(image, 398, Red).size(), 0u);
    EXPECT_EQ(ColumnsOf(image, 378, Red).size(), 0u);
}

TEST(Redraw, NegativeWidthKeepsThePreviousPenWidth) {
    Scene scene;
    scene.Segments.push_back({-5, 5, 5, 5, 1, Black, 0});   // 4 px
    scene.Segments.push_back({-5, 0, 5, 0, -1, Black, 0});  // keeps 4 px
    const QImage image = RenderSurface(scene, View{});
    int first = 0, second = 0;
    for (int y = 0; y < SurfaceSize; ++y) {
        if (PixelColor(image, 300, y) != Black) continue;
        (y < 350 ? first : second)++;
    }
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 4);

    // With nothing drawn before it, the guides' pen width carries over.
    Scene alone;
    alone.Segments.push_back({-5, 4, 5, 4, -1, Black, 0});
    const QImage afterGuides = RenderSurface(alone, ViewAt(40, 0, 2));  // guide width 34
    int rows = 0;
    for (int y = 0; y < SurfaceSize; ++y) rows += PixelColor(afterGuides, 100, y) == Black;
    EXPECT_EQ(rows, 34);
}

TEST(Redraw, ColoursOutOfRange) {
    Scene scene;
    scene.Segments.push_back({-5, 5, 5, 5, 1, -2, 0});               // negative: no outline
    scene.Segments.push_back({-5, 0, 5, 0, 1, 0x7F0000FF, 0});       // low 24 bits: red
    scene.Circles.push_back({0, 10, 1, 1, -5, Blue, 0});             // fill without outline
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 300, 300), White);
    EXPECT_EQ(PixelColor(image, 300, 398), Red);
    EXPECT_EQ(PixelColor(image, 300, 202), Blue);
    EXPECT_EQ(PixelColor(image, 300, 184), Blue);  // edge of the disc is fill, not a black pen
}

TEST(Redraw, DegeneratePolysDrawNothingVisible) {
    Scene scene;
    scene.Polys.push_back(TPoly{});
    TPoly one;
    one.Points = {{0, 5}};
    scene.Polys.push_back(one);
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(ColumnsOf(image, 300, White).size(), size_t(SurfaceSize));
}

}  // namespace
}  // namespace katalog
