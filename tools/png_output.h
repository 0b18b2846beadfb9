#pragma once
// PNG files written for speed as much as size: a catalogue export writes hundreds of them in one
// run, and at Qt's default settings encoding costs far more than drawing.

#include <string>

#include <QImage>

namespace katalog {

// Writes `image` (RGB32) to `path`, reading back to the same pixels. Returns false when the file
// cannot be written.
bool WritePng(const std::string& path, const QImage& image);

}  // namespace katalog
