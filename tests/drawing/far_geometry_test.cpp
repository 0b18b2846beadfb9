// Geometry far beyond the surface, pens wider than anything on it, values at the limits of a
// single: each must land where it geometrically is.
#include <gtest/gtest.h>

#include "render_helpers.h"

namespace katalog {
namespace {

using namespace katalog::testing;

// Rows of column x that have `color`.
std::vector<int> RowsOf(const QImage& image, int x, int32_t color) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (PixelColor(image, x, y) == color) rows.push_back(y);
    return rows;
}

TEST(FarGeometry, LongSegmentsCoverTheSamePixelsAsShortOnes) {
    for (float width : {0.0f, 1.0f, 3.0f}) {
        Scene near, far;
        near.Segments.push_back({-20, 5, 20, 5, width, Black, 0});
        far.Segments.push_back({-1e6f, 5, 1e6f, 5, width, Black, 0});
        const QImage a = RenderSurface(near, View{}), b = RenderSurface(far, View{});
        EXPECT_EQ(RowsOf(a, 300, Black), RowsOf(b, 300, Black)) << "width " << width;
        EXPECT_EQ(RowsOf(a, 5, Black), RowsOf(b, 5, Black)) << "width " << width;
    }
}

TEST(FarGeometry, DiagonalFromTenMillionPixelsAwayPassesThroughItsPoints) {
    Scene scene;
    scene.Segments.push_back({-5e5f, 5 - 5e5f, 5e5f, 5 + 5e5f, 1, Black, 0});  // 1e7 px each way
    const QImage image = RenderSurface(scene, View{});
    for (int x : {10, 150, 300, 450, 590}) {
        const auto rows = RowsOf(image, x, Black);
        ASSERT_FALSE(rows.empty()) << x;
        // The line y = 600 - x: the pen's rows at this column straddle it.
        EXPECT_LE(rows.front(), 600 - x) << x;
        EXPECT_GE(rows.back(), 600 - x - 1) << x;
        EXPECT_LE(rows.back() - rows.front(), 6) << x;
    }
}

TEST(FarGeometry, HugePenCoversTheSurfaceOrShowsItsEdgeWhereItIs) {
    Scene covering;
    covering.Segments.push_back({0, 5, 1, 5, 1e30f, Red, 0});
    const QImage all = RenderSurface(covering, View{});
    EXPECT_EQ(PixelColor(all, 0, 0), Red);
    EXPECT_EQ(PixelColor(all, 599, 599), Red);

    // At Scale 10 a segment 1e6 world units above the centre row lies 1e7 px up; a pen of 1e7
    // world units is 2e7 px wide, so its lower edge runs along row 300.
    Scene far;
    far.Segments.push_back({-1e7f, 5 + 1e6f, 1e7f, 5 + 1e6f, 1e7f, Red, 0});
    const QImage edge = RenderSurface(far, ViewAt(9));
    EXPECT_EQ(PixelColor(edge, 300, 298), Red);
    EXPECT_EQ(PixelColor(edge, 300, 302), White);
    EXPECT_EQ(PixelColor(edge, 5, 298), Red);
    EXPECT_EQ(PixelColor(edge, 595, 302), White);
}

TEST(FarGeometry, CircleOfRadius1e30ShowsItsEdgeThroughTheCentre) {
    // Its left edge, X - Radius, is exactly 0: column 300.
    Scene scene;
    scene.Circles.push_back({1e30f, 5, 1e30f, 0, Black, Red, 0});
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 300, 300), Black);
    EXPECT_EQ(PixelColor(image, 298, 300), White);
    EXPECT_EQ(PixelColor(image, 302, 300), Red);
    EXPECT_EQ(PixelColor(image, 302, 5), Red);  // the edge is straight at this size
    EXPECT_EQ(PixelColor(image, 298, 595), White);
}

TEST(FarGeometry, LargeCirclesDrawTheirRingAndFill) {
    // Radius 1e5 world units is ~2e6 px: around the centre only the fill shows; its outline
    // crosses the surface where the circle's top lies.
    Scene inside;
    inside.Circles.push_back({0, 5, 1e5f, 1, Black, Blue, 0});
    const QImage filled = RenderSurface(inside, View{});
    EXPECT_EQ(PixelColor(filled, 0, 0), Blue);
    EXPECT_EQ(PixelColor(filled, 300, 300), Blue);

    Scene top;
    top.Circles.push_back({0, 5 - 1e5f, 1e5f, 1, Black, Blue, 0});  // top edge through (0, 5)
    const QImage arc = RenderSurface(top, View{});
    EXPECT_EQ(PixelColor(arc, 300, 300), Black);
    EXPECT_EQ(PixelColor(arc, 300, 290), White);
    EXPECT_EQ(PixelColor(arc, 300, 310), Blue);
}

TEST(FarGeometry, PenWiderThanTheDiameterPaintsADisc) {
    // Radius 1 world = 20 px; width 20 world = 78 px: the disc out to 20 + 39 px.
    Scene scene;
    scene.Circles.push_back({0, 5, 1, 20, Red, -1, 0});
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 300, 300), Red);
    EXPECT_EQ(PixelColor(image, 300 + 55, 300), Red);
    EXPECT_EQ(PixelColor(image, 300 + 63, 300), White);
    EXPECT_EQ(PixelColor(image, 300 + 40, 300 + 40), Red);   // 56.6 px out
    EXPECT_EQ(PixelColor(image, 300 + 44, 300 + 44), White);  // 62.2 px out
}

TEST(FarGeometry, PolygonsWithFarVerticesFillWhatLiesOnTheSurface) {
    Scene scene;
    TPoly triangle;
    triangle.Points = {{-1e20f, -1e20f}, {1e20f, -1e20f}, {0, 1e20f}};
    triangle.Width = 1;
    triangle.PenColor = Black;
    triangle.FillColor = Blue;
    triangle.Closed = true;
    scene.Polys.push_back(triangle);
    // And a polyline whose wide stroke comes in from afar.
    TPoly stroke;
    stroke.Points = {{-1e9f, 0}, {0, 0}, {0, -1e9f}};
    stroke.Width = 1;
    stroke.PenColor = Red;
    scene.Polys.push_back(stroke);
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 300, 300), Blue);
    EXPECT_EQ(PixelColor(image, 5, 5), Blue);
    EXPECT_EQ(PixelColor(image, 100, 398), Red);
    EXPECT_EQ(PixelColor(image, 300, 500), Red);
    EXPECT_EQ(PixelColor(image, 500, 398), Blue);
}

TEST(FarGeometry, ValuesAtTheLimitsOfASingleDrawWhereTheyReach) {
    constexpr float Max = 3.4028235e38f;
    Scene scene;
    scene.Segments.push_back({-Max, -Max, Max, Max, Max, Red, 0});
    scene.Circles.push_back({Max, -Max, Max, Max, Black, Blue, 0});
    TPoly poly;
    poly.Points = {{-Max, Max}, {Max, Max}, {Max, -Max}, {0, 0}};
    poly.Width = Max;
    poly.PenColor = Black;
    poly.FillColor = Red;
    poly.Closed = true;
    scene.Polys.push_back(poly);
    auto count = [](const QImage& image, int32_t color) {
        size_t n = 0;
        for (int y = 0; y < SurfaceSize; ++y) n += ColumnsOf(image, y, color).size();
        return n;
    };
    constexpr size_t All = size_t(SurfaceSize) * SurfaceSize;
    // The polygon's outline is 1.1e40 px wide. Unshifted its corner at the origin lies 840 px
    // below the centre; shifted left by the largest single its right edge runs down the centre
    // column: either way it covers the surface.
    EXPECT_EQ(count(RenderSurface(scene, ViewAt(40, 0, 7)), Black), All);
    EXPECT_EQ(count(RenderSurface(scene, ViewAt(40, -Max, 7)), Black), All);
    // Shifted right, every shape lies beyond its reach: only the centre guide shows, 34 px wide.
    const QImage right = RenderSurface(scene, ViewAt(40, Max, 7));
    EXPECT_EQ(count(right, Grey), 34u * SurfaceSize);
    EXPECT_EQ(count(right, White), All - 34u * SurfaceSize);
}

}  // namespace
}  // namespace katalog
