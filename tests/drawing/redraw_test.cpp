#include <gtest/gtest.h>

#include "render_helpers.h"

namespace katalog {
namespace {

using namespace katalog::testing;

TPoly Square(float half, int32_t pen_color, int32_t fill_color, bool closed, int32_t layer = 0,
             float width = 0) {
    TPoly p;
    p.Points = {{-half, 5 - half}, {half, 5 - half}, {half, 5 + half}, {-half, 5 + half}};
    p.Width = width;
    p.PenColor = pen_color;
    p.FillColor = fill_color;
    p.Closed = closed;
    p.Layer = layer;
    return p;
}

TEST(Redraw, EmptySceneIsWhite) {
    const QImage image = RenderSurface(Scene{}, View{});
    for (int y = 0; y < kSurfaceSize; y += 7)
        ASSERT_EQ(ColumnsOf(image, y, kWhite).size(), size_t(kSurfaceSize)) << "row " << y;
}

TEST(Redraw, FillsPolygonsUnlessTransparentAndNeverPolylines) {
    struct Case {
        TPoly poly;
        int32_t inside, edge;
    } cases[] = {
        {Square(2, kRed, kBlack, true), kBlack, kRed},
        {Square(2, kRed, -1, true), kWhite, kRed},
        {Square(2, kRed, kBlack, false), kWhite, kRed},  // open: never filled, whatever the brush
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
    scene.Polys.push_back(Square(2, kRed, 0, false));
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 300, 339), kRed);    // bottom edge drawn (first segment)
    EXPECT_EQ(PixelColor(image, 261, 320), kWhite);  // the closing left edge is not
}

TEST(Redraw, HigherLayersCoverLowerOnesAndKindsStackWithinALayer) {
    Scene scene;
    // Listed first but on a higher layer: drawn over the polygon.
    scene.Segments.push_back({-5, 5, 5, 5, 1, kBlue, 3});
    scene.Polys.push_back(Square(3, kBlack, kRed, true, 2));
    // Same layer: the polygon (listed first) lies over the circle.
    scene.Polys.push_back(Square(1, kBlack, kBlack, true, 5));
    scene.Circles.push_back({0, 5, 2, 0, kBlue, kBlue, 5});
    // Never drawn.
    scene.Segments.push_back({-5, 0, 5, 0, 1, kRed, 11});
    scene.Segments.push_back({-5, 1, 5, 1, 1, kRed, -1});
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 250, 300), kBlue);   // segment over the red polygon
    EXPECT_EQ(PixelColor(image, 300, 300), kBlack);  // small polygon over the circle
    EXPECT_EQ(PixelColor(image, 300, 270), kBlue);   // the circle around it
    EXPECT_EQ(ColumnsOf(image, 398, kRed).size(), 0u);
    EXPECT_EQ(ColumnsOf(image, 378, kRed).size(), 0u);
}

TEST(Redraw, NegativeWidthKeepsThePreviousPenWidth) {
    Scene scene;
    scene.Segments.push_back({-5, 5, 5, 5, 1, kBlack, 0});   // 4 px
    scene.Segments.push_back({-5, 0, 5, 0, -1, kBlack, 0});  // keeps 4 px
    const QImage image = RenderSurface(scene, View{});
    int first = 0, second = 0;
    for (int y = 0; y < kSurfaceSize; ++y) {
        if (PixelColor(image, 300, y) != kBlack) continue;
        (y < 350 ? first : second)++;
    }
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 4);

    // With nothing drawn before it, the guides' pen width carries over.
    Scene alone;
    alone.Segments.push_back({-5, 4, 5, 4, -1, kBlack, 0});
    const QImage after_guides = RenderSurface(alone, ViewAt(40, 0, 2));  // guide width 34
    int rows = 0;
    for (int y = 0; y < kSurfaceSize; ++y) rows += PixelColor(after_guides, 100, y) == kBlack;
    EXPECT_EQ(rows, 34);
}

TEST(Redraw, ColorsOutOfRange) {
    Scene scene;
    scene.Segments.push_back({-5, 5, 5, 5, 1, -2, 0});          // negative: no outline
    scene.Segments.push_back({-5, 0, 5, 0, 1, 0x7F0000FF, 0});  // low 24 bits: red
    scene.Circles.push_back({0, 10, 1, 1, -5, kBlue, 0});       // fill without outline
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 300, 300), kWhite);
    EXPECT_EQ(PixelColor(image, 300, 398), kRed);
    EXPECT_EQ(PixelColor(image, 300, 202), kBlue);
    EXPECT_EQ(PixelColor(image, 300, 184), kBlue);  // edge of the disc is fill, not a black pen
}

TEST(Redraw, DegeneratePolysDrawNothingVisible) {
    Scene scene;
    scene.Polys.push_back(TPoly{});
    TPoly one;
    one.Points = {{0, 5}};
    scene.Polys.push_back(one);
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(ColumnsOf(image, 300, kWhite).size(), size_t(kSurfaceSize));
}

}  // namespace
}  // namespace katalog
