#pragma once
// Text written into SVG files. Captions and file names may hold anything, markup and control
// bytes included; a document must stay well-formed XML whatever they hold, and a caption must
// never become an element.

#include <QByteArray>
#include <QString>

namespace katalog {

// `text` with every character XML 1.0 cannot hold at all (control characters other than tab, line
// feed and carriage return; U+FFFE, U+FFFF; a surrogate without its partner) replaced by U+FFFD,
// so a reader still sees that something stood there. Markup characters are left as they are.
QString XmlCharacters(const QString& text);

// XmlCharacters(text) as UTF-8 with & < > " ' and the tab and line breaks escaped: fit for element
// content and attribute values alike, and read back as it was.
QByteArray XmlEscaped(const QString& text);

}  // namespace katalog
