// Files no editor would write: each must read and draw with a clear outcome, and the drawing
// must still put pixels where the geometry says.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "fuzz_input.h"
#include "render_helpers.h"

namespace katalog {
namespace {

using namespace katalog::testing;

TEST(HostileInput, PolygonOfAMillionVertices) {
    // A filled circle of radius 5 around the centre, traced by a million corners.
    constexpr int kCorners = 1'000'000;
    std::string text = "polygon " + std::to_string(kCorners);
    for (int i = 0; i < kCorners; ++i) {
        const double angle = 2 * M_PI * i / kCorners;
        text += ' ' + std::to_string(5 * std::cos(angle)) + ' ' + std::to_string(5 + 5 * std::sin(angle));
    }
    text += " 0 black blue 0";
    Scene scene;
    ASSERT_FALSE(ReadObjectText(scene, text, false).has_value());
    ASSERT_EQ(scene.Polys.size(), 1u);
    EXPECT_EQ(scene.Polys[0].Points.size(), size_t(kCorners));
    const QImage image = RenderSurface(scene, View{});
    EXPECT_EQ(PixelColor(image, 300, 300), kBlue);
    EXPECT_EQ(PixelColor(image, 300 + 90, 300), kBlue);
    EXPECT_EQ(PixelColor(image, 300 + 105, 300), kWhite);
}

TEST(HostileInput, TwentyMegabyteLines) {
    const std::string bulk(20 << 20, '7');
    Scene scene;
    // As a caption it is kept whole; as a field it is a number far too large for a single.
    ASSERT_FALSE(ReadObjectText(scene, "caption " + bulk, false).has_value());
    EXPECT_EQ(scene.ObjCaption.size(), bulk.size());
    const auto fault = ReadObjectText(scene, "line 0 0 " + bulk + " 0 1 0 0", false);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->field, 3);
    EXPECT_LT(fault->token.size(), 64u) << "the detail shows the token cut short";
    // The element keeps what was read before the fault.
    ASSERT_EQ(scene.Segments.size(), 1u);
    EXPECT_EQ(scene.Segments[0].X2, 0.0f);
}

TEST(HostileInput, RandomBytesReadAndDraw) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    QImage surface(kSurfaceSize, kSurfaceSize, QImage::Format_RGB32);
    QImage again(kSurfaceSize, kSurfaceSize, QImage::Format_RGB32);
    for (int round = 0; round < 20; ++round) {
        std::string data(64 << 10, '\0');
        for (char& c : data) c = static_cast<char>(byte(random));
        // Sprinkle keywords so that some lines get as far as their fields.
        for (size_t at = 0; at + 16 < data.size(); at += 997) data.replace(at, 7, "\ncircle");
        const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
        EXPECT_TRUE(fuzzing::ReadInput(bytes, data.size()));
        EXPECT_TRUE(fuzzing::DrawInput(bytes, data.size(), surface, again));
    }
}

TEST(HostileInput, ValuesAtTheSinglePrecisionLimits) {
    Scene scene;
    ASSERT_FALSE(ReadObjectText(scene,
                                "line -3.4028235e38 -3.4028235e38 3.4028235e38 3.4028235e38 "
                                "3.4028235e38 red 0\n"
                                "circle 1e-45 -1e-45 3.4028235e38 1e-38 black blue 0\n",
                                false)
                     .has_value());
    const QImage image = RenderSurface(scene, ViewAt(40, 3.4e38f, 7));
    // The circle covers the whole world and, drawn after every segment, the segment too.
    EXPECT_EQ(PixelColor(image, 300, 300), kBlue);
    EXPECT_EQ(PixelColor(image, 0, 599), kBlue);
    const auto fault = ReadObjectText(scene, "line 0 0 3.5e38 0 1 0 0", false);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->field, 3);
}

// Every input a fuzzer ever found at fault stays here and is replayed on each run.
TEST(HostileInput, FuzzFindingsStayFixed) {
    const std::filesystem::path folder = KATALOG_TEST_DATA "/fuzz";
    QImage surface(kSurfaceSize, kSurfaceSize, QImage::Format_RGB32);
    QImage again(kSurfaceSize, kSurfaceSize, QImage::Format_RGB32);
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string data{std::istreambuf_iterator<char>(in), {}};
        const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
        const std::string name = entry.path().filename().string();
        if (name.starts_with("read-")) {
            EXPECT_TRUE(fuzzing::ReadInput(bytes, data.size())) << name;
            ++replayed;
        } else if (name.starts_with("draw-")) {
            EXPECT_TRUE(fuzzing::DrawInput(bytes, data.size(), surface, again)) << name;
            ++replayed;
        }
    }
    if (replayed == 0) GTEST_SKIP() << "no findings kept yet";
}

}  // namespace
}  // namespace katalog
