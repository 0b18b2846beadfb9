#pragma once
// PNG encoding of a palette image with as few bits a pixel as its palette allows: 1, 2, 4 or 8.
// Qt writes palette images with 8 bits a pixel (1 only for two-colour mono images), and deflating
// those bytes is most of what a catalogue export costs; a drawing of white, black, grey and a few
// colours needs 2 or 4.

#include <QByteArray>
#include <QImage>

namespace katalog {

// The PNG file of `indexed` (Format_Indexed8, 1 to 256 colours), deflated at zlib's fastest
// level: the drawings' long runs compress well at any level.
QByteArray EncodeIndexedPng(const QImage& indexed);

}  // namespace katalog
