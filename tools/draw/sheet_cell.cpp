#include "sheet_cell.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "display_qstring.h"
#include "fitted_object.h"
#include "own_fonts.h"
#include "palette_image.h"
#include "xml_text.h"

namespace katalog {

namespace {

constexpr QColor kNameInk(0, 0, 0);
constexpr QColor kCaptionInk(64, 64, 64);
constexpr int kLabelPixelSize = 12;

// The viewer's own face. Unhinted, so that glyphs keep the font's own advances and shapes
// wherever the sheet is drawn: hinting is whatever the system's font settings ask for (slight
// under fontconfig, full without it), and it moved labels by pixels between systems.
QFont LabelFont() {
    QFont font = CondensedFont(kLabelPixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The red line of a faulty cell: the same words as the viewer's message, shorter.
QString StatusText(const SheetEntry& entry) {
    if (entry.unreadable) return QStringLiteral("nie można otworzyć pliku");
    if (entry.fault) return QStringLiteral("błąd składni w linii %1").arg(entry.fault->line);
    return {};
}

// A file name or caption as a label. SVG pages hold their labels as text, and XML cannot hold
// every character a name may: the characters it cannot hold are shown as U+FFFD on both kinds of
// page, so a label is cut short at the same place on each.
QString LabelText(const std::string& bytes) { return XmlCharacters(DisplayQString(bytes)); }

void DrawLabel(QPainter& painter, const QRect& line, const QString& text, const QColor& ink,
               Qt::TextElideMode elide) {
    if (text.isEmpty()) return;
    painter.setPen(ink);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(text, elide, line.width()));
}

}  // namespace

void DrawCellLabels(QPainter& painter, const SheetLayout& layout, int slot, const SheetEntry& entry) {
    const QString status = StatusText(entry);
    DrawBoxFrame(painter, layout.FrameRect(slot), !status.isEmpty());

    painter.save();
    painter.setFont(LabelFont());
    // A file name keeps its ending when cut short; a caption keeps its beginning.
    DrawLabel(painter, layout.LabelLine(slot, 0), LabelText(entry.file_name), kNameInk, Qt::ElideMiddle);
    DrawLabel(painter, layout.LabelLine(slot, 1), LabelText(entry.scene.ObjCaption), kCaptionInk,
              Qt::ElideRight);
    DrawLabel(painter, layout.LabelLine(slot, 2), status, kFaultRed, Qt::ElideRight);
    painter.restore();
}

QImage DrawnCell(const SheetEntry& entry, int cell) {
    const SheetLayout alone(1, cell, 1);
    const QRect box = alone.DrawBox(0);
    QImage image(alone.CellRect(0).size(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawFittedObject(painter, entry.scene, entry.view, box.topLeft(), box.width());
        DrawCellLabels(painter, alone, 0, entry);
    }
    const QImage indexed = WithPalette(image);
    return indexed.isNull() ? image : indexed;
}

}  // namespace katalog
