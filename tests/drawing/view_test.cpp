#include <cmath>

#include <gtest/gtest.h>

#include "view.h"

namespace katalog {
namespace {

TEST(View, ScaleFollowsTheSquareOfTheSliderPosition) {
    EXPECT_EQ(ScaleForPosition(0), 0.1f);
    EXPECT_EQ(ScaleForPosition(9), 10.0f);
    EXPECT_EQ(ScaleForPosition(13), 19.6f);
    EXPECT_EQ(ScaleForPosition(40), 168.1f);
    EXPECT_EQ(View{}.Scale, ScaleForPosition(kDefaultZoomPosition));
}

struct MappingCase {
    float scale, shift;
    double x, y;
    double column, row;
};

class Mapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(Mapping, MapsWorldToPixels) {
    const MappingCase c = GetParam();
    const View view{c.scale, c.shift, 0};
    EXPECT_EQ(ToPixelX(view, c.x), c.column);
    EXPECT_EQ(ToPixelY(view, c.y), c.row);
}

INSTANTIATE_TEST_SUITE_P(Examples, Mapping,
                         ::testing::Values(MappingCase{19.6f, 0, 0, 5, 300, 300},
                                           MappingCase{19.6f, 0, 1, 6, 320, 280},  // 19.6 rounds to 20
                                           MappingCase{19.6f, 0, -1, 4, 280, 320},
                                           // ties go to the even neighbour: 2.5 -> 2, 7.5 -> 8
                                           MappingCase{10.0f, 0, 0.25, 5.25, 302, 298},
                                           MappingCase{10.0f, 0, 0.75, 4.25, 308, 308},
                                           MappingCase{19.6f, 2.5f, 0, 5, 349, 300}));  // Round(49)

// At a device pixel ratio the centre is Round(300 k) (337.5 goes to 338), the side twice that, and
// Scale is k times as large, rounded as at ratio 1.
TEST(View, DeviceRatioScalesTheMappingAroundAWholeCentrePixel) {
    struct Case {
        double ratio;
        int centre;
        double column, row, pen;  // of world (1, 6), pen width 1, at Scale 19.6
    };
    const Case cases[] = {{1, 300, 320, 280, 4},     {1.25, 375, 400, 350, 5}, {1.5, 450, 479, 421, 6},
                          {1.75, 525, 559, 491, 7},  {2, 600, 639, 561, 8},    {1.001, 300, 320, 280, 4},
                          {1.125, 338, 360, 316, 4}, {4, 1200, 1278, 1122, 16}};
    for (const Case& c : cases) {
        View view;
        view.Ratio = c.ratio;
        EXPECT_EQ(CentrePixel(view), c.centre) << c.ratio;
        EXPECT_EQ(SurfacePixels(view), 2 * c.centre) << c.ratio;
        EXPECT_EQ(ToPixelX(view, 1), c.column) << c.ratio;
        EXPECT_EQ(ToPixelY(view, 6), c.row) << c.ratio;
        EXPECT_EQ(PixelPenWidth(view, 1), c.pen) << c.ratio;
    }
}

TEST(View, ToWorldUndoesTheMappingAtEveryRatio) {
    // A widget reports positions in pixels of the 600 x 600 surface whatever the screen's ratio, so
    // the point under the pointer is the same world point at every ratio: the surface's centre is
    // (-Shift, 5) even where the centre's device pixel was rounded (1.125: 338, not 337.5).
    for (const double ratio : {1.0, 1.125, 1.25, 1.5, 2.0}) {
        View view{10.0f, 1.5f, 0, ratio};
        EXPECT_DOUBLE_EQ(ToWorldX(view, CentrePixel(view) / ratio), -1.5) << ratio;
        EXPECT_DOUBLE_EQ(ToWorldY(view, CentrePixel(view) / ratio), 5) << ratio;
        EXPECT_DOUBLE_EQ(ToWorldX(view, (CentrePixel(view) + 20 * ratio) / ratio), 0.5) << ratio;
        EXPECT_DOUBLE_EQ(ToWorldY(view, (CentrePixel(view) + 20 * ratio) / ratio), 3) << ratio;
    }
}

TEST(View, PenWidthIsAFifthOfTheScaledWidth) {
    const View view;
    EXPECT_EQ(PixelPenWidth(view, 1), 4);                  // 3.92
    EXPECT_EQ(PixelPenWidth(view, 0.1), 0);                // 0.392
    EXPECT_EQ(PixelPenWidth(view, -1), -4);                // the canvas ignores it
    EXPECT_EQ(PixelPenWidth(View{10.0f, 0, 0}, 1.25), 2);  // 2.5 -> 2
}

TEST(View, FormsSumsInDoubleFromTheSingles) {
    // In single precision 16777216 + 1 would come out as 16777216.
    const View view{1.0f, 16777216.0f, 0};
    EXPECT_EQ(ToPixelX(view, 1.0f), 300 + 16777217.0);
}

TEST(View, ExtremeValuesStayFiniteAndUnrounded) {
    const View view{168.1f, 3.4e38f, 0};
    const double x = ToPixelX(view, 3.4e38);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_GT(x, 1e40);
    EXPECT_TRUE(std::isfinite(PixelPenWidth(view, 3.4e38)));
}

}  // namespace
}  // namespace katalog
