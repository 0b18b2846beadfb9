/*
 * Generates pseudo-random object text in memory and writes it to disk in large chunks.
 * WriteBigObjectFile adds numbered objects until the bytes written and still buffered reach the
 * requested size, so the file ends on a whole object. One generator with a fixed seed feeds every
 * choice, which makes the order of the Random calls part of the output. Finish must come last: it
 * writes the remaining text and closes the file.
 */
#include "big_object_file.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace katalog::bench {

namespace {

constexpr std::string_view kColorNames[] = {"black", "red", "green", "blue", "gray", "orange", "white"};

class ObjectWriter {
public:
    explicit ObjectWriter(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "wb")) {
        if (!file_) throw std::runtime_error("cannot create " + path.string());
        // The threshold is tested once per object, so the buffer needs room for the object that
        // crosses it.
        text_.reserve(kFlushAt + 4096);
    }

    // Counts buffered text too; otherwise the size loop would run on until the next flush.
    uint64_t Written() const { return written_ + text_.size(); }

    void Object(uint64_t number) {
        Put("caption Obiekt nr ");
        Int(static_cast<int64_t>(number));
        Put(" \xc5\xbc\xc3\xb3\xc5\x82ty\n");
        Put("both\n");
        Shapes(6, 2, 2, 2);
        Put("monochrome\n");
        Shapes(2, 1, 1, 0);
        Put("colored\n");
        Shapes(2, 1, 1, 1);
        Put("both\n");
        Flush(false);
    }

    void Finish() {
        Flush(true);
        // release() hands the file over so that Closer can't close it a second time. The result
        // matters because fclose may still have to write out buffered bytes. No object can be
        // written afterwards, as file_ is then null.
        if (std::fclose(file_.release()) != 0) throw std::runtime_error("cannot finish the file");
    }

private:
    static constexpr size_t kFlushAt = size_t{1} << 20;

    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void Shapes(int lines, int circles, int polygons, int polylines) {
        for (int i = 0; i < lines; ++i) {
            Put("line");
            for (int k = 0; k < 4; ++k) Real();
            Width();
            Color();
            Layer();
            Put("\n");
        }
        for (int i = 0; i < circles; ++i) {
            Put("circle");
            Real();
            Real();
            Width();
            Width();
            Color();
            Random(4) == 0 ? Put(" transparent") : Color();
            Layer();
            Put("\n");
        }
        for (int i = 0; i < polygons + polylines; ++i) {
            // Polygons come first, then polylines; only polygons get a second colour.
            const bool closed = i < polygons;
            Put(closed ? "polygon " : "polyline ");
            const int points = 2 + static_cast<int>(Random(5));
            Int(points);
            for (int k = 0; k < 2 * points; ++k) Real();
            Width();
            Color();
            if (closed) Color();
            Layer();
            Put("\n");
        }
    }

    // Quarter units mostly, as drawings use; a few finer values and a few with a comma.
    void Real() {
        const int64_t quarters = static_cast<int64_t>(Random(401)) - 200;
        Put(" ");
        // The sign is written apart from the whole part, which would lose it below one: -3
        // quarters gives "-", 0 and "75", so -0.75. Likewise -7 gives -1.75, and 8 gives plain 2.
        if (quarters < 0) Put("-");
        const uint64_t magnitude = static_cast<uint64_t>(quarters < 0 ? -quarters : quarters);
        Int(static_cast<int64_t>(magnitude / 4));
        static constexpr std::string_view kFractions[] = {"", "25", "5", "75"};
        const std::string_view fraction = kFractions[magnitude % 4];
        if (!fraction.empty()) {
            Put(Random(10) == 0 ? "," : ".");
            Put(fraction);
        }
    }

    void Width() {
        Put(" 0.");
        Int(1 + static_cast<int64_t>(Random(9)));
    }

    void Color() {
        switch (Random(4)) {
            case 0:
                Put(" $");
                Hex(Random(0x1000000));
                break;
            case 1:
                Put(" ");
                Int(static_cast<int64_t>(Random(0x1000000)));
                break;
            // Covers 2 and 3, so about half the colours are names.
            default:
                Put(" ");
                Put(kColorNames[Random(std::size(kColorNames))]);
                break;
        }
    }

    void Layer() {
        Put(" ");
        Int(static_cast<int64_t>(Random(11)));
    }

    void Int(int64_t value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text_.append(digits, end);
    }

    void Hex(uint64_t value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
        // Pads to six digits: abc becomes 000abc. The value must stay below 0x1000000, or the
        // unsigned subtraction wraps round.
        text_.append(6 - static_cast<size_t>(end - digits), '0');
        text_.append(digits, end);
    }

    void Put(std::string_view text) { text_.append(text); }

    // The bound must be at least 1, since 0 - 1 wraps to the largest uint64_t.
    uint64_t Random(uint64_t bound) { return std::uniform_int_distribution<uint64_t>(0, bound - 1)(random_); }

    void Flush(bool always) {
        if (!always && text_.size() < kFlushAt) return;
        if (std::fwrite(text_.data(), 1, text_.size(), file_.get()) != text_.size()) {
            throw std::runtime_error("cannot write the file");
        }
        written_ += text_.size();
        text_.clear();
    }

    std::unique_ptr<std::FILE, Closer> file_;
    std::string text_;
    uint64_t written_ = 0;
    std::mt19937_64 random_{20240601};
};

}  // namespace

void WriteBigObjectFile(const std::filesystem::path& path, uint64_t bytes) {
    ObjectWriter writer(path);
    for (uint64_t number = 1; writer.Written() < bytes; ++number) writer.Object(number);
    writer.Finish();
}

}  // namespace katalog::bench
