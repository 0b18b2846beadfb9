#pragma once
// How the fuzz targets read their input, shared with the test that replays every finding kept in
// tests/data/fuzz/ ("read-*" and "draw-*" files, named after their target).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include <QImage>
#include <QPainter>

#include "file_pieces.h"
#include "memory_file.h"
#include "object_parser.h"
#include "reader.h"
#include "redraw.h"

namespace katalog::fuzzing {

inline bool SameFault(const std::optional<ReadFault>& a, const std::optional<ReadFault>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->line == b->line && a->Detail() == b->Detail());
}

// `text` streamed from a file in chunks of `chunk` bytes, so that its long lines are cut as
// they stream in.
inline std::optional<ReadFault> ReadInChunks(Scene& scene, std::string_view text, size_t chunk,
                                             bool want_color) {
    const int fd = MemoryFile(text);
    if (fd < 0) __builtin_trap();  // the harness itself failed, not the reader
    LineSource lines(fd, chunk);
    const auto fault = ParseObjectLines(lines, scene, want_color);
    CloseFile(fd);
    return fault;
}

// First byte: the variant (bit 0) and a chunk size (the rest); then the file. The keeping and the
// checking reader are one parser, so they must agree on the first fault; read from a file in
// small chunks, lines cut short as they stream must read as they do whole.
inline bool ReadInput(const uint8_t* data, size_t size) {
    if (size == 0) return true;
    const bool want_color = (data[0] & 1) != 0;
    const size_t chunk = 1 + (data[0] >> 1);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Scene scene;
    const auto fault = ReadObjectText(scene, text, want_color);
    if (!SameFault(fault, CheckObjectText(text, want_color))) return false;
    Scene streamed;
    if (!SameFault(fault, ReadInChunks(streamed, text, chunk, want_color))) return false;
    return streamed.ObjCaption == scene.ObjCaption && streamed.Segments.size() == scene.Segments.size() &&
           streamed.Circles.size() == scene.Circles.size() && streamed.Polys.size() == scene.Polys.size();
}

// Seven header bytes: zoom position, shift (a single's bytes), track layout, variant; then the
// file, read and drawn onto `surface` and again onto `again`, each first filled with another
// colour. Redraw paints the whole view from scratch, so the two must come out the same.
inline bool DrawInput(const uint8_t* data, size_t size, QImage& surface, QImage& again) {
    constexpr size_t kHeaderSize = 7;
    if (size < kHeaderSize) return true;
    View view;
    view.Scale = ScaleForPosition(data[0] % (kMaxZoomPosition + 1));
    float shift;
    std::memcpy(&shift, data + 1, sizeof shift);
    view.Shift = std::isfinite(shift) ? shift : 0.0f;  // the shift field only holds finite singles
    // Every layout, and unknown numbers on either side of them.
    constexpr int kLayoutsTried = kTrackLayoutCount + 2;
    view.TrackLayout = static_cast<int8_t>(data[5]) % kLayoutsTried;
    const bool want_color = (data[6] & 1) != 0;
    Scene scene;
    (void)ReadObjectText(
        scene, std::string_view(reinterpret_cast<const char*>(data) + kHeaderSize, size - kHeaderSize),
        want_color);
    const auto draw = [&](QImage& image, Qt::GlobalColor before) {
        image.fill(before);
        QPainter painter(&image);
        Canvas canvas(painter);
        Redraw(canvas, scene, view);
    };
    draw(surface, Qt::black);
    draw(again, Qt::magenta);
    return surface == again;
}

}  // namespace katalog::fuzzing
