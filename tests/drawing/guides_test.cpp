/*
 * Renders scenes at fixed views and reads the pixels back to check where the grey guide lines
 * land. Each check takes one pixel row, and GreyRuns joins its grey columns into runs, so that a
 * run's ends give a guide's width and place. The parameterised test covers the layouts at one
 * zoom, and the others vary the device ratio, the zoom and the object's shift.
 */
#include <gtest/gtest.h>

#include "render_helpers.h"

namespace katalog {
namespace {

using namespace katalog::testing;

// The grey columns of a row, as (first, last) runs.
std::vector<std::pair<int, int>> GreyRuns(const QImage& image, int y) {
    // Relies on ColumnsOf going left to right: columns 298, 299, 300, 301 become the one run (298,
    // 301). Guides that touch would merge into one run, and a row without grey gives no runs.
    std::vector<std::pair<int, int>> runs;
    for (int x : ColumnsOf(image, y, kGrey)) {
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

struct LayoutCase {
    int32_t layout;
    std::vector<int> columns;  // at Scale 19.6, left to right
};

class Guides : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Guides, DrawOneLineOfTheGuideWidthPerTrackAxis) {
    const LayoutCase c = GetParam();
    const QImage image = RenderSurface(Scene{}, ViewAt(13, 0, c.layout));
    const auto runs = GreyRuns(image, 150);
    ASSERT_EQ(runs.size(), c.columns.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].second - runs[i].first + 1, 4) << "guide width Round(0.2 * 19.6)";
        // A width of 4 has no middle pixel, so the run need only contain the axis column, not be
        // centred on it.
        EXPECT_LE(runs[i].first, c.columns[i]);
        EXPECT_GE(runs[i].second, c.columns[i]);
    }
    // Guides run the whole height.
    EXPECT_EQ(GreyRuns(image, 0), runs);
    EXPECT_EQ(GreyRuns(image, 599), runs);
}

// Columns are 300 plus the axis position times 19.6: 5 units give 398, and 2.5 units give 349.
// Layouts -1 and 8, on either side of the range, expect no guides, as layout 0 does.
INSTANTIATE_TEST_SUITE_P(AllLayouts, Guides,
                         ::testing::Values(LayoutCase{0, {}}, LayoutCase{1, {251, 349}}, LayoutCase{2, {300}},
                                           LayoutCase{3, {300, 398}}, LayoutCase{4, {202, 300, 398}},
                                           LayoutCase{5, {202, 300, 398, 496}},
                                           LayoutCase{6, {104, 202, 300, 398, 496}},
                                           LayoutCase{7, {104, 202, 300, 398, 496, 594}}, LayoutCase{-1, {}},
                                           LayoutCase{8, {}}));

// At ratio 2 the surface is 1200 pixels wide; axes 5 units apart lie Round(5 x 39.2) = 196 device
// pixels apart around column 600, and the guides are Round(0.2 x 39.2) = 8 pixels wide.
TEST(Guides, AtDeviceRatioTwoFollowTheDoubledScale) {
    View view = ViewAt(13, 0, 4);
    view.Ratio = 2;
    const QImage image = RenderSurface(Scene{}, view);
    ASSERT_EQ(image.size(), QSize(1200, 1200));
    const auto runs = GreyRuns(image, 700);
    ASSERT_EQ(runs.size(), 3u);
    for (size_t i = 0; i < runs.size(); ++i) {
        // The leftmost axis is 600 - 196 = 404, then 600 and 796.
        const int axis = 404 + 196 * static_cast<int>(i);
        EXPECT_EQ(runs[i].second - runs[i].first + 1, 8) << axis;
        EXPECT_LE(runs[i].first, axis);
        EXPECT_GE(runs[i].second, axis);
    }
    EXPECT_EQ(GreyRuns(image, 0), runs);
    EXPECT_EQ(GreyRuns(image, 1199), runs);
}

TEST(Guides, AtTheSmallestZoomAreOnePixelWide) {
    // Round(0.2 * 0.1) is 0: the thinnest line.
    const QImage image = RenderSurface(Scene{}, ViewAt(0, 0, 7));
    // Here 5 units are only half a pixel, so the six axes share four columns: those at -10, 0, 10
    // and 15 units land on 299, 300, 301 and 302. The columns are compared directly because
    // GreyRuns would see a single run.
    EXPECT_EQ(ColumnsOf(image, 300, kGrey), (std::vector<int>{299, 300, 301, 302}));
}

TEST(Guides, StayPutWhenTheObjectIsShifted) {
    Scene scene;
    scene.Segments.push_back({1, 0, 1, 10, 0, kRed, 0});
    const QImage plain = RenderSurface(scene, ViewAt(13, 0, 3));
    // The red line falls on 320 and then 369, both clear of the guides around 300 and 398, so it
    // hides no grey in either picture.
    const QImage shifted = RenderSurface(scene, ViewAt(13, 2.5f, 3));
    EXPECT_EQ(GreyRuns(plain, 250), GreyRuns(shifted, 250));
    EXPECT_EQ(ColumnsOf(plain, 250, kRed), std::vector<int>{320});
    EXPECT_EQ(ColumnsOf(shifted, 250, kRed), std::vector<int>{369});  // Round(3.5 * 19.6) = 69
}

}  // namespace
}  // namespace katalog
