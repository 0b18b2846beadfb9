/*
 * Turns the error values of failed actions into Polish sentences for display. Paths and system
 * messages pass through two small helpers, so each text decodes them alike. The longest text, for
 * a faulty line, is joined from parts: place, field, reason, then optional notes on the point
 * count and the variant, each of which is empty when it does not apply.
 */
#include "error_texts.h"

#include <new>
#include <optional>

#include "display_qstring.h"
#include "path_text.h"
#include "read_fault.h"
#include "reader.h"
#include "start_folder.h"

namespace katalog {

namespace {

// Paths are bytes; they are shown decoded like captions.
QString PathForDisplay(const std::filesystem::path& path) { return DisplayQString(TextOfPath(path)); }

// The system's own wording, in the user's language where the system has it.
QString Reason(std::error_code code) { return QString::fromLocal8Bit(code.message()); }

}  // namespace

QString OpenErrorText(const OpenError& error) {
    // Both values go in through one arg call, so a path that itself contains "%2" is shown as it
    // is and not filled with the reason.
    return QStringLiteral("Nie można otworzyć pliku „%1”: %2.")
        .arg(PathForDisplay(error.Path()), Reason(error.Code()));
}

QString FolderErrorText(const std::filesystem::path& folder, std::error_code code) {
    return QStringLiteral("Nie można odczytać folderu „%1”: %2.").arg(PathForDisplay(folder), Reason(code));
}

QString PathFaultText(const PathFault& fault) {
    // An empty code means that the system reported no error: the path is simply of the wrong kind,
    // and there is no reason to quote.
    if (!fault.code)
        return QStringLiteral("„%1” nie jest ani folderem, ani plikiem obiektu (*.obj).")
            .arg(PathForDisplay(fault.path));
    return QStringLiteral("Nie można otworzyć „%1”: %2.").arg(PathForDisplay(fault.path), Reason(fault.code));
}

namespace {

// Each text continues a sentence whose subject is the quoted field, or stands alone after the line
// number when no field is named. A reason outside the switch falls back to the reader's own
// wording.
QString FaultReasonText(const ReadFault& fault) {
    switch (fault.why) {
        case FaultReason::Empty:
            return QStringLiteral("jest puste: podwójna spacja albo brak pola");
        case FaultReason::NotInteger:
            return QStringLiteral("nie jest liczbą całkowitą ani nazwą koloru");
        case FaultReason::IntOutOfRange:
            return QStringLiteral("wykracza poza zakres 32-bitowej liczby całkowitej");
        case FaultReason::NotReal:
            return QStringLiteral("nie jest liczbą rzeczywistą");
        case FaultReason::RealTooLarge:
            return QStringLiteral("wykracza poza zakres pojedynczej precyzji");
        case FaultReason::NegativePointCount:
            return QStringLiteral("jest ujemną liczbą punktów");
        case FaultReason::TooManyPoints:
            return QStringLiteral("to więcej punktów, niż kształt może mieć (najwyżej %1)")
                .arg(fault.points_bound);
        case FaultReason::ReadFailed:
            return QStringLiteral("nie można odczytać linii: %1").arg(Reason(fault.read_error));
        case FaultReason::OutOfMemory:
            return QStringLiteral("zabrakło pamięci, by ją wczytać");
    }
    return QString::fromStdString(fault.reason);
}

QString CountMismatchNote(const std::optional<CountMismatch>& mismatch) {
    if (!mismatch) return {};
    // The sizes are unsigned, so a line with fewer fields than closing ones must give 0 and not
    // wrap round to a huge number. With 9 fields and 2 closing ones, 7 numbers remain: room for 3
    // pairs and one number over.
    const size_t numbers = mismatch->fields > mismatch->closing ? mismatch->fields - mismatch->closing : 0;
    // When `more` is set, the field count is only a lower bound, and the text says "more than" for
    // both the fields and the pairs.
    QString note = mismatch->more
                       ? QStringLiteral(
                             " (po liczbie punktów linia ma pól więcej niż %1, czyli "
                             "miejsce na par więcej niż %2")
                       : QStringLiteral(" (po liczbie punktów linia ma pól: %1, czyli miejsce na par: %2");
    note = note.arg(mismatch->fields).arg(numbers / 2);
    if (numbers % 2 != 0) note += QStringLiteral(" i jeszcze jedną liczbę");
    return note + QStringLiteral(" obok %1 pól zamykających; liczba punktów mówi %2)")
                      .arg(mismatch->closing)
                      .arg(mismatch->count);
}

// A fault that concerns both variants needs no note, so only the single ones are named.
QString VariantNote(Section section) {
    switch (section) {
        case Section::Monochrome:
            return QStringLiteral(" (tylko wariant monochromatyczny)");
        case Section::Colored:
            return QStringLiteral(" (tylko wariant kolorowy)");
        case Section::Both:
            break;
    }
    return {};
}

}  // namespace

QString FaultDetailText(const std::filesystem::path& file, const ReadFault& fault) {
    QString text = PathForDisplay(file) + QStringLiteral(":%1: ").arg(fault.line);
    // Field 0 means that the fault belongs to no single field; the text then goes straight from
    // the line number to the reason.
    if (fault.field != 0) {
        // The field name and the token are filled in together and last, so a percent sign with a
        // digit in the token is not taken for a placeholder.
        text += QStringLiteral("%1, pole %2 (%3): „%4” ")
                    .arg(QString::fromStdString(fault.keyword))
                    .arg(fault.field)
                    .arg(QString::fromStdString(fault.field_name),
                         QString::fromStdString(DisplayText(fault.token)));
    }
    return text + FaultReasonText(fault) + CountMismatchNote(fault.count_mismatch) +
           VariantNote(fault.section);
}

QString ShiftErrorText(const QString& text, const QString& separator) {
    // A pasted text may be long: the box quotes its start, cut between characters.
    constexpr qsizetype kQuoted = 40;
    QString quoted = text;
    if (quoted.size() > kQuoted) {
        // Sizes count UTF-16 units, and a character outside the basic plane takes two. If the 40th
        // unit is the first half of such a pair, the cut falls after 39 units, so no half
        // character is left before the ellipsis.
        const qsizetype cut = quoted[kQuoted - 1].isHighSurrogate() ? kQuoted - 1 : kQuoted;
        quoted = quoted.left(cut) + QStringLiteral("…");
    }
    // The second example is built with the given separator, so with a comma it reads "1,5".
    return QStringLiteral(
               "„%1” nie jest poprawną wartością przesunięcia. Wpisz liczbę, "
               "np. „-2” albo „%2”.")
        .arg(quoted, QStringLiteral("1") + separator + QStringLiteral("5"));
}

QString UnexpectedErrorText(const std::exception* error) {
    // Casting a null pointer gives null, so this test may come before the null check. Memory
    // failure is picked out first because it has a text of its own and would otherwise show
    // what().
    if (dynamic_cast<const std::bad_alloc*>(error) != nullptr)
        return QStringLiteral("Za mało pamięci, by wykonać tę czynność.");
    if (error == nullptr) return QStringLiteral("Nieoczekiwany błąd.");
    return QStringLiteral("Nieoczekiwany błąd: %1").arg(QString::fromLocal8Bit(error->what()));
}

}  // namespace katalog
