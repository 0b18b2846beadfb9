#pragma once
// PNG files written for speed as much as size: a catalogue export writes hundreds of them in one
// run, and at Qt's default settings encoding costs far more than drawing.

#include <QByteArray>
#include <QImage>

namespace katalog {

// The PNG file of `image` (RGB32), reading back to the same pixels; empty when it cannot be made.
QByteArray EncodePng(const QImage& image);

}  // namespace katalog
