#pragma once
// An RGB image as palette indices, when it has few enough colours. Drawings of the format nearly
// always have: white, black, grey and a handful of pen and fill colours.

#include <QImage>

namespace katalog {

// The same pixels as an 8-bit palette image whose colour table holds exactly the image's colours
// (at most 256, in order of first appearance), or a null image when there are more or `image` is
// not RGB32.
QImage WithPalette(const QImage& image);

}  // namespace katalog
