/*
 * Composes the title from the caption alone, keeping no state.
 */
#include "form_texts.h"

#include "display_qstring.h"

namespace katalog {

QString WindowTitle(const std::string& caption) {
    QString title = QString::fromUtf8(kBaseTitle);
    // With an empty caption the separator is left out too.
    if (!caption.empty()) title += QStringLiteral(" - ") + DisplayQString(caption);
    return title;
}

}  // namespace katalog
