// The zlib stream of rows as the PNG writer makes it: zlib reads every kind of row back byte for
// byte, copies that reach over row ends and the longest copies included.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <zlib.h>

#include "row_deflate.h"

namespace katalog {
namespace {

using Rows = std::vector<std::vector<unsigned char>>;

// Rows of `width` bytes: `kind` picks what they hold.
Rows MakeRows(const std::string& kind, size_t width, size_t count) {
    std::mt19937 random(7);
    Rows rows(count, std::vector<unsigned char>(width, 0));
    for (size_t y = 0; y < count; ++y) {
        for (size_t x = 0; x < width; ++x) {
            unsigned char& byte = rows[y][x];
            if (kind == "noise") byte = static_cast<unsigned char>(random());
            if (kind == "few colours") byte = static_cast<unsigned char>(random() % 3);
            // Runs of every length around the longest copy, and rows that repeat in pairs.
            if (kind == "runs") byte = static_cast<unsigned char>((x / (255 + y / 2 % 8)) % 2 * 200);
            if (kind == "a line down") byte = x == width / 2 || x == y % width ? 9 : 0;
            if (kind == "same rows") byte = static_cast<unsigned char>(x % 251);
        }
    }
    return rows;
}

std::vector<unsigned char> Inflated(const QByteArray& stream, size_t expected) {
    std::vector<unsigned char> bytes(expected + 1);
    uLongf size = static_cast<uLongf>(bytes.size());
    const int result = uncompress(bytes.data(), &size, reinterpret_cast<const Bytef*>(stream.constData()),
                                  static_cast<uLong>(stream.size()));
    EXPECT_EQ(result, Z_OK);
    bytes.resize(result == Z_OK ? size : 0);
    return bytes;
}

TEST(RowDeflate, ZlibReadsEveryKindOfRowsBack) {
    struct Case {
        const char* kind;
        size_t width;
        size_t rows;
    };
    // 40,000 bytes a row is past the farthest a copy may reach: rows are then not copied.
    const Case cases[] = {
        {"zeros", 1, 1},          {"zeros", 1, 3000},  {"zeros", 1201, 400},      {"zeros", 40000, 3},
        {"noise", 7, 5},          {"noise", 1201, 30}, {"noise", 40000, 2},       {"few colours", 300, 50},
        {"runs", 2000, 40},       {"runs", 40000, 4},  {"a line down", 601, 700}, {"same rows", 32768, 4},
        {"same rows", 1200, 600},
    };
    for (const Case& c : cases) {
        const Rows rows = MakeRows(c.kind, c.width, c.rows);
        QByteArray stream;
        RowDeflater deflater(c.width, stream);
        std::vector<unsigned char> all;
        for (const auto& row : rows) {
            deflater.AddRow(row.data());
            all.insert(all.end(), row.begin(), row.end());
        }
        deflater.Finish();
        EXPECT_TRUE(Inflated(stream, all.size()) == all) << c.kind << ", " << c.width << " x " << c.rows;
        // Rows of one byte over and over shrink to almost nothing.
        if (std::string(c.kind) == "zeros") {
            EXPECT_LT(stream.size(), 64 + static_cast<qsizetype>(all.size() / 100));
        }
    }
}

// A row handed over as a repeat of the row before makes the stream its bytes would: past the
// farthest copy too, where the deflater keeps no row to repeat.
TEST(RowDeflate, ARepeatedRowIsTheSameAsItsBytes) {
    for (const size_t width : {size_t{1}, size_t{2}, size_t{601}, size_t{40000}}) {
        for (const char* kind : {"zeros", "runs", "a line down", "noise"}) {
            Rows rows = MakeRows(kind, width, 12);
            // Rows 3 to 6 repeat row 2, and row 9 repeats row 8.
            for (const size_t y : {3, 4, 5, 6}) rows[y] = rows[2];
            rows[9] = rows[8];
            QByteArray compared;
            QByteArray told;
            RowDeflater comparing(width, compared);
            RowDeflater telling(width, told);
            for (size_t y = 0; y < rows.size(); ++y) {
                comparing.AddRow(rows[y].data());
                if (y > 0 && rows[y] == rows[y - 1]) {
                    telling.RepeatRow(rows[y].data());
                } else {
                    telling.AddRow(rows[y].data());
                }
            }
            comparing.Finish();
            telling.Finish();
            EXPECT_EQ(told, compared) << kind << ", " << width;
        }
    }
}

}  // namespace
}  // namespace katalog
