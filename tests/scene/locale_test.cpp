// Reals read with "." or "," whatever the process locale: the reader never asks the locale.

#include <clocale>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "fields.h"
#include "reader.h"

namespace katalog {
namespace {

// The C runtime's name for a Polish locale. The C++ library of the Windows build knows no locale
// but "C", so there only the C locale changes.
#ifdef _WIN32
constexpr const char* kPolish = "Polish_Poland.1250";
constexpr bool kCppLocales = false;
#else
constexpr const char* kPolish = "pl_PL.UTF-8";
constexpr bool kCppLocales = true;
#endif

// The locale belongs to the whole process, so each case must put it back for the tests that
// follow.
class UnderLocale : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // A null name only asks for the current locale. The answer is copied, as the next
        // setlocale call may overwrite it.
        saved_c_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam().c_str()), nullptr)
            << GetParam() << " is missing: scripts/install-deps generates it";
        if (kCppLocales) std::locale::global(std::locale(GetParam()));
    }
    void TearDown() override {
        std::setlocale(LC_ALL, saved_c_.c_str());
        std::locale::global(saved_cpp_);
    }

private:
    std::string saved_c_;
    // Takes the global C++ locale when the fixture is built, which is before SetUp changes it.
    std::locale saved_cpp_;
};

TEST_P(UnderLocale, RealsReadWithPointOrComma) {
    // Guards the test itself: if the Polish locale did not use a comma, the checks below would
    // prove nothing.
    const std::string separator = std::localeconv()->decimal_point;
    EXPECT_EQ(separator, GetParam() == "C" ? "." : ",") << "the locale does not test what it should";

    // Five spellings of one value: "25e-1" and "0,25E1" also come to 2.5.
    for (const std::string token : {"2.5", "2,5", "+2.5e0", "25e-1", "0,25E1"}) {
        float value = 0;
        ASSERT_EQ(ReadReal(token, value), FieldError::None) << token;
        EXPECT_EQ(value, 2.5f) << token;
    }
    float value = 0;
    EXPECT_EQ(ReadReal("3.1415926535897932", value), FieldError::None);
    EXPECT_EQ(value, 3.14159265f);
    EXPECT_EQ(ReadReal("3,1415926535897932", value), FieldError::None);
    EXPECT_EQ(value, 3.14159265f);

    Scene scene;
    // The same holds through the whole parser: in "0,5" the comma is a decimal separator and does
    // not split the field.
    ASSERT_FALSE(ReadObjectText(scene, "line 0.5 0,5 1.25 -1,75 0.1 black 0", false));
    ASSERT_EQ(scene.Segments.size(), 1u);
    EXPECT_EQ(scene.Segments[0].X1, 0.5f);
    EXPECT_EQ(scene.Segments[0].Y1, 0.5f);
    EXPECT_EQ(scene.Segments[0].X2, 1.25f);
    EXPECT_EQ(scene.Segments[0].Y2, -1.75f);
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale, ::testing::Values("C", kPolish),
                         [](const ::testing::TestParamInfo<std::string>& test) {
                             return test.param == "C" ? std::string("C") : std::string("Polish");
                         });

}  // namespace
}  // namespace katalog
