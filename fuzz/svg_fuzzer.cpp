// Captions and file names into the SVG the tool writes: the view as `render` writes it, and a
// one-cell sheet page with its labels. Each document must parse as XML to its end, and its titles
// must read back as the caption shows; anything else traps. Both documents are kept small: an
// empty scene, the smallest cell.
//
// Input: the first byte is the caption's length (cut to the bytes that follow), then the caption;
// the rest is the file name.

#include <QGuiApplication>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "display_qstring.h"
#include "sheet_page.h"
#include "svg_output.h"
#include "xml_text.h"

namespace {

using namespace katalog;

// Whether `document` parses to its end and every <title> in it reads `title`.
bool ParsesWithTitle(const QByteArray& document, const QString& title) {
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"title" &&
            xml.readElementText() != title)
            return false;
    }
    return !xml.hasError();
}

}  // namespace

// The sheet's labels need fonts, and fonts a QGuiApplication.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto* text = reinterpret_cast<const char*>(data) + 1;
    const size_t caption_size = std::min<size_t>(data[0], size - 1);

    SheetEntry entry;
    entry.scene.ObjCaption.assign(text, caption_size);
    entry.file_name.assign(text + caption_size, size - 1 - caption_size);
    const QString title = XmlCharacters(DisplayQString(entry.scene.ObjCaption));

    if (!ParsesWithTitle(ViewSvg(entry.scene, View{}), title)) __builtin_trap();

    const SheetLayout layout(1, kMinCellSize, 1);
    const std::unique_ptr<SheetPage> page = MakeSvgSheetPage(layout, 1);
    page->AddCell(0, entry);
    if (!ParsesWithTitle(page->Finish(), title)) __builtin_trap();
    return 0;
}
