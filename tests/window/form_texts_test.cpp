/*
 * Compares titles built from caption bytes with the expected text, row by row, without opening a
 * window.
 */
#include <gtest/gtest.h>

#include "form_texts.h"

namespace katalog {
namespace {

TEST(WindowTitle, IsTheBaseTitleAloneOrWithTheDecodedCaption) {
    // Captions go in as single-byte text, expected titles as UTF-8: byte 0x9C must become ś and
    // 0xB9 ą.
    const struct {
        std::string caption;
        const char* title;  // UTF-8
    } cases[] = {
        {"", "Katalog obiektów na plany schematyczne"},
        {"semafor  wjazdowy",
         "Katalog obiektów na plany schematyczne - semafor  wjazdowy"},  // both spaces kept
        {"\x9c\xb9", "Katalog obiektów na plany schematyczne - śą"},     // Windows-1250
    };
    for (const auto& c : cases) EXPECT_EQ(WindowTitle(c.caption), QString::fromUtf8(c.title)) << c.caption;
}

}  // namespace
}  // namespace katalog
