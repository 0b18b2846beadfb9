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

bool Shows(const QImage& image, int32_t color) {
    for (int y = 0; y < image.height(); ++y)
        if (!ColumnsOf(image, y, color).empty()) return true;
    return false;
}

TEST(FarGeometry, LongSegmentsCoverTheSamePixelsAsShortOnes) {
    for (float width : {0.0f, 1.0f, 3.0f}) {
        Scene near, far;
        near.Segments.push_back({-20, 5, 20, 5, width, kBlack, 0});
        far.Segments.push_back({-1e6f, 5, 1e6f, 5, width, kBlack, 0});
        const QImage a = RenderSurface(near, View{}), b = RenderSurface(far, View{});
        EXPECT_EQ(RowsOf(a, 300, kBlack), RowsOf(b, 300, kBlack)) << "width " << width;
        EXPECT_EQ(RowsOf(a, 5, kBlack), RowsOf(b, 5, kBlack)) << "width " << width;
    }
}

TEST(FarGeometry, DiagonalFromTenMillionPixelsAwayPassesThroughItsPoints) {
    Scene scene;
    scene.Segments.push_back({-5e5f, 5 - 5e5f, 5e5f, 5 + 5e5f, 1, kBlack, 0});  // 1e7 px each way
    const QImage image = RenderSurface(scene, View{});
    for (int x : {10, 150, 300, 450, 590}) {
        const auto rows = RowsOf(image, x, kBlack);
        ASSERT_FALSE(rows.empty()) << x;
        // The line y = 600 - x: the pen's rows at this column straddle it.
        EXPECT_LE(rows.front(), 600 - x) << x;
        EXPECT_GE(rows.back(), 600 - x - 1) << x;
        EXPECT_LE(rows.back() - rows.front(), 6) << x;
    }
}

// A line through points that map to whole pixels covers the same pixels whether its ends are those
// points or lie 1e15, 1e20 or 3e38 world units away along it; so do a polygon's edge and a
// polyline's. The near shapes reach well beyond the surface, so the far ones can show no more.
TEST(FarGeometry, ShapesGivenFromAfarCoverThePixelsOfTheSameShapesGivenNear) {
    struct Where {
        int zoom;
        float offset;  // world units the line's crossing of row y = 5 lies left of the centre
        float near;    // how far the near shapes reach, in world units
    };
    // Scales 19.6 (60 units are 1176.00002 px), 40, 90 and 160; offsets of whole pixels there.
    const Where views[] = {{13, 0, 60},    {19, 0, 40},     {19, -1.25f, 40},
                           {29, 0.5f, 40}, {39, 0.25f, 40}, {39, -1, 40}};
    // Lines through the world origin, whose far points are singles: multiples of these directions.
    const TVertex directions[] = {{1, 1}, {1, -1}, {0.5f, 1}, {-1, 0.5f}};
    const char* names[] = {"segment", "polygon", "polyline"};
    const std::vector<int32_t> colors[] = {{kRed}, {kBlue, kBlack}, {kBlack}};
    auto shapes = [](TVertex d, float reach, float width) {
        const TVertex back{-reach * d.X, -reach * d.Y}, ahead{reach * d.X, reach * d.Y};
        const TVertex aside{reach * d.Y, -reach * d.X};
        const TVertex on_row5{5 * d.X / d.Y, 5};  // the polyline turns there and runs along the row
        std::vector<Scene> scenes(3);
        scenes[0].Segments.push_back({back.X, back.Y, ahead.X, ahead.Y, width, kRed, 0});
        scenes[1].Polys.push_back({{back, ahead, aside}, width, kBlack, kBlue, true, 0});
        scenes[2].Polys.push_back({{back, on_row5, {reach, 5}}, width, kBlack, 0, false, 0});
        return scenes;
    };
    for (const Where& where : views) {
        for (const TVertex& d : directions) {
            const View view = ViewAt(where.zoom, -5 * d.X / d.Y + where.offset);
            for (const float width : {0.0f, 0.5f}) {
                const std::vector<Scene> near = shapes(d, where.near, width);
                for (const float reach : {1e15f, 1e20f, 3e38f}) {
                    const std::vector<Scene> far = shapes(d, reach, width);
                    for (size_t i = 0; i < near.size(); ++i) {
                        const QImage expected = RenderSurface(near[i], view);
                        for (const int32_t color : colors[i]) ASSERT_TRUE(Shows(expected, color)) << names[i];
                        EXPECT_TRUE(expected == RenderSurface(far[i], view))
                            << names[i] << " zoom " << where.zoom << " offset " << where.offset
                            << " direction " << d.X << "," << d.Y << " width " << width << " reach " << reach;
                    }
                }
            }
        }
    }
}

// Polygons with every corner far away: what they fill on the surface depends on where their edges
// cross it and on which side of it the edges that miss it pass.
TEST(FarGeometry, PolygonsWithOnlyFarCornersFillAsTheSamePolygonsWithNearOnes) {
    enum Fill { Nothing, Part, Everything };
    struct Case {
        const char* name;
        std::vector<TVertex> (*corners)(float r);
        Fill fill;
    };
    const Case cases[] = {
        {"below a line above the surface",
         [](float r) -> std::vector<TVertex> {
             return {{-r, -r}, {r, -r}, {r, 25}, {-r, 25}};
         },
         Everything},
        {"above that line",
         [](float r) -> std::vector<TVertex> {
             return {{-r, 25}, {r, 25}, {r, r}, {-r, r}};
         },
         Nothing},
        {"below a line across the surface",
         [](float r) -> std::vector<TVertex> {
             return {{-r, -r}, {r, -r}, {r, 7}, {-r, 7}};
         },
         Part},
        {"a diamond around the surface",
         [](float r) -> std::vector<TVertex> {
             return {{r, 0}, {0, r}, {-r, 0}, {0, -r}};
         },
         Everything},
        {"a bow tie crossing itself on the surface",
         [](float r) -> std::vector<TVertex> {
             return {{-r, -r}, {r, r}, {r, -r}, {-r, r}};
         },
         Part},
    };
    auto fill = [](const QImage& image) {
        size_t blue = 0;
        for (int y = 0; y < kSurfaceSize; ++y) blue += ColumnsOf(image, y, kBlue).size();
        return blue == 0 ? Nothing : blue == size_t(kSurfaceSize) * kSurfaceSize ? Everything : Part;
    };
    auto render = [](const Case& c, float r, const View& view) {
        Scene scene;
        scene.Polys.push_back({c.corners(r), 1, -1, kBlue, true, 0});
        return RenderSurface(scene, view);
    };
    for (const int zoom : {19, 29}) {
        for (const Case& c : cases) {
            const QImage near = render(c, 100, ViewAt(zoom));
            ASSERT_EQ(fill(near), c.fill) << c.name;
            for (const float r : {1e15f, 1e20f, 3e38f}) {
                EXPECT_TRUE(near == render(c, r, ViewAt(zoom)))
                    << c.name << " zoom " << zoom << " reach " << r;
            }
        }
    }
}

TEST(FarGeometry, HugePenCoversTheSurfaceOrShowsItsEdgeWhereItIs) {
    Scene covering;
    covering.Segments.push_back({0, 5, 1, 5, 1e30f, kRed, 0});
    const QImage all = RenderSurface(covering, View{});
    EXPECT_EQ(PixelColor(all, 0, 0), kRed);
    EXPECT_EQ(PixelColor(all, 599, 599), kRed);

    // At Scale 10 a segment 1e6 world units above the centre row lies 1e7 px up; a pen of 1e7
    // world units is 2e7 px wide, so its lower edge runs along row 300.
    Scene far;
    far.Segments.push_back({-1e7f, 5 + 1e6f, 1e7f, 5 + 1e6f, 1e7f, kRed, 0});
    const QImage edge = RenderSurface(far, ViewAt(9));
    EXPECT_EQ(PixelColor(edge, 300, 298), kRed);
    EXPECT_EQ(PixelColor(edge, 300, 302), kWhite);
    EXPECT_EQ(PixelColor(edge, 5, 298), kRed);
    EXPECT_EQ(PixelColor(edge, 595, 302), kWhite);
}

TEST(FarGeometry, CircleOfRadius1e30ShowsItsEdgeThroughTheCentre) {
    // Its left edge, X - Radius, is exactly 0: column 300.
    Scene scene;
    scene.Circles.push_back({1e30f, 5, 1e30f, 0, kBlack, kRed, 0});
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 300, 300), kBlack);
    EXPECT_EQ(PixelColor(image, 298, 300), kWhite);
    EXPECT_EQ(PixelColor(image, 302, 300), kRed);
    EXPECT_EQ(PixelColor(image, 302, 5), kRed);  // the edge is straight at this size
    EXPECT_EQ(PixelColor(image, 298, 595), kWhite);
}

TEST(FarGeometry, LargeCirclesDrawTheirRingAndFill) {
    // Radius 1e5 world units is ~2e6 px: around the centre only the fill shows; its outline
    // crosses the surface where the circle's top lies.
    Scene inside;
    inside.Circles.push_back({0, 5, 1e5f, 1, kBlack, kBlue, 0});
    const QImage filled = RenderSurface(inside, View{});
    EXPECT_EQ(PixelColor(filled, 0, 0), kBlue);
    EXPECT_EQ(PixelColor(filled, 300, 300), kBlue);

    Scene top;
    top.Circles.push_back({0, 5 - 1e5f, 1e5f, 1, kBlack, kBlue, 0});  // top edge through (0, 5)
    const QImage arc = RenderSurface(top, View{});
    EXPECT_EQ(PixelColor(arc, 300, 300), kBlack);
    EXPECT_EQ(PixelColor(arc, 300, 290), kWhite);
    EXPECT_EQ(PixelColor(arc, 300, 310), kBlue);
}

TEST(FarGeometry, PenWiderThanTheDiameterPaintsADisc) {
    // Radius 1 world = 20 px; width 20 world = 78 px: the disc out to 20 + 39 px.
    Scene scene;
    scene.Circles.push_back({0, 5, 1, 20, kRed, -1, 0});
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 300, 300), kRed);
    EXPECT_EQ(PixelColor(image, 300 + 55, 300), kRed);
    EXPECT_EQ(PixelColor(image, 300 + 63, 300), kWhite);
    EXPECT_EQ(PixelColor(image, 300 + 40, 300 + 40), kRed);    // 56.6 px out
    EXPECT_EQ(PixelColor(image, 300 + 44, 300 + 44), kWhite);  // 62.2 px out
}

TEST(FarGeometry, PolygonsWithFarVerticesFillWhatLiesOnTheSurface) {
    Scene scene;
    TPoly triangle;
    triangle.Points = {{-1e20f, -1e20f}, {1e20f, -1e20f}, {0, 1e20f}};
    triangle.Width = 1;
    triangle.PenColor = kBlack;
    triangle.FillColor = kBlue;
    triangle.Closed = true;
    scene.Polys.push_back(triangle);
    // And a polyline whose wide stroke comes in from afar.
    TPoly stroke;
    stroke.Points = {{-1e9f, 0}, {0, 0}, {0, -1e9f}};
    stroke.Width = 1;
    stroke.PenColor = kRed;
    scene.Polys.push_back(stroke);
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 300, 300), kBlue);
    EXPECT_EQ(PixelColor(image, 5, 5), kBlue);
    EXPECT_EQ(PixelColor(image, 100, 398), kRed);
    EXPECT_EQ(PixelColor(image, 300, 500), kRed);
    EXPECT_EQ(PixelColor(image, 500, 398), kBlue);
}

TEST(FarGeometry, ValuesAtTheLimitsOfASingleDrawWhereTheyReach) {
    constexpr float kMax = 3.4028235e38f;
    Scene scene;
    scene.Segments.push_back({-kMax, -kMax, kMax, kMax, kMax, kRed, 0});
    scene.Circles.push_back({kMax, -kMax, kMax, kMax, kBlack, kBlue, 0});
    TPoly poly;
    poly.Points = {{-kMax, kMax}, {kMax, kMax}, {kMax, -kMax}, {0, 0}};
    poly.Width = kMax;
    poly.PenColor = kBlack;
    poly.FillColor = kRed;
    poly.Closed = true;
    scene.Polys.push_back(poly);
    auto count = [](const QImage& image, int32_t color) {
        size_t n = 0;
        for (int y = 0; y < kSurfaceSize; ++y) n += ColumnsOf(image, y, color).size();
        return n;
    };
    constexpr size_t kAll = size_t(kSurfaceSize) * kSurfaceSize;
    // The polygon's outline is 1.1e40 px wide. Unshifted its corner at the origin lies 840 px
    // below the centre; shifted left by the largest single its right edge runs down the centre
    // column: either way it covers the surface.
    EXPECT_EQ(count(RenderSurface(scene, ViewAt(40, 0, 7)), kBlack), kAll);
    EXPECT_EQ(count(RenderSurface(scene, ViewAt(40, -kMax, 7)), kBlack), kAll);
    // Shifted right, every shape lies beyond its reach: only the centre guide shows, 34 px wide.
    const QImage right = RenderSurface(scene, ViewAt(40, kMax, 7));
    EXPECT_EQ(count(right, kGrey), 34u * kSurfaceSize);
    EXPECT_EQ(count(right, kWhite), kAll - 34u * kSurfaceSize);
}

}  // namespace
}  // namespace katalog
