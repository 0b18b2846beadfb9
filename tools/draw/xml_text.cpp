#include "xml_text.h"

namespace katalog {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool XmlHoldsCharacter(char16_t c) {
    if (c < 0x20) return c == u'\t' || c == u'\n' || c == u'\r';
    return c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

QString XmlCharacters(const QString& text) {
    QString held = text;
    for (qsizetype i = 0; i < held.size(); ++i) {
        const QChar c = held[i];
        if (c.isHighSurrogate() && i + 1 < held.size() && held[i + 1].isLowSurrogate()) {
            ++i;  // a pair stands for one character beyond U+FFFF, every one of which XML holds
        } else if (c.isSurrogate() || !XmlHoldsCharacter(c.unicode())) {
            held[i] = QChar(kReplacement);
        }
    }
    return held;
}

QByteArray XmlEscaped(const QString& text) {
    QByteArray escaped;
    const QByteArray utf8 = XmlCharacters(text).toUtf8();
    escaped.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            // A reader turns a raw carriage return into a line feed, and in an attribute any of the
            // three into a space; referenced, each reads back as itself.
            case '\t':
                escaped += "&#9;";
                break;
            case '\n':
                escaped += "&#10;";
                break;
            case '\r':
                escaped += "&#13;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace katalog
