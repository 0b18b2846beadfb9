// The details of the box about a faulty line: the facts check prints, told in Polish.

#include <cerrno>

#include <gtest/gtest.h>

#include "error_texts.h"
#include "read_fault.h"
#include "reader.h"

namespace katalog {
namespace {

// Checks Polish error texts against exact expected strings. The first test reads object text into
// a scene until the reader returns a fault, then turns that fault and a path into one line of
// detail. The second builds its fault by hand and attaches a system error, and the third passes
// typed text straight to the shift message, with no scene involved.
TEST(FaultDetailText, TellsWhatCheckPrintsInPolish) {
    // Fields count from 1 after the shape's keyword, and empty lines count as lines. Some values
    // sit one past a limit: 2147483648 for a 32-bit integer, 1048577 for the points of a shape. In
    // the polygon case 8 fields follow the count; less 4 closing ones that leaves 4, or 2 pairs. A
    // count of 3 puts fillColor at field 1 + 6 + 3 = 10, but the line ends at field 9.
    const struct {
        const char* text;
        bool color;
        const char* detail;
    } cases[] = {
        {"line 0 0 A 0 1 0 0", false, "/k/a.obj:1: line, pole 3 (x2): „A” nie jest liczbą rzeczywistą"},
        {"line 0 0 1 1 1 black 1.0", false,
         "/k/a.obj:1: line, pole 7 (layer): „1.0” nie jest liczbą całkowitą ani nazwą koloru"},
        {"\nline 0 0  1 1 1 0", false,
         "/k/a.obj:2: line, pole 3 (x2): „” jest puste: podwójna spacja albo brak pola"},
        {"circle 0 0 1 1 red blue 2147483648", false,
         "/k/a.obj:1: circle, pole 7 (layer): „2147483648” wykracza poza zakres 32-bitowej liczby "
         "całkowitej"},
        {"line 0 0 1 1 1e39 0 0", false,
         "/k/a.obj:1: line, pole 5 (width): „1e39” wykracza poza zakres pojedynczej precyzji"},
        {"polygon -1", false, "/k/a.obj:1: polygon, pole 1 (n): „-1” jest ujemną liczbą punktów"},
        {"polyline 1048577", false,
         "/k/a.obj:1: polyline, pole 1 (n): „1048577” to więcej punktów, niż kształt może mieć (najwyżej "
         "1048576)"},
        {"colored\ncircle 0 0 1 1 red x 0", true,
         "/k/a.obj:2: circle, pole 6 (fillColor): „x” nie jest liczbą całkowitą ani nazwą koloru (tylko "
         "wariant kolorowy)"},
        {"monochrome\ncircle 0 0 1 1 red x 0", false,
         "/k/a.obj:2: circle, pole 6 (fillColor): „x” nie jest liczbą całkowitą ani nazwą koloru (tylko "
         "wariant monochromatyczny)"},
        {"polygon 3 0 0 1 1 1 black black 0", false,
         "/k/a.obj:1: polygon, pole 10 (fillColor): „” jest puste: podwójna spacja albo brak pola "
         "(po liczbie punktów linia ma pól: 8, czyli miejsce na par: 2 obok 4 pól zamykających; liczba "
         "punktów mówi 3)"},
        {"polyline 1 0 0 1 1 1.5 0", false,
         "/k/a.obj:1: polyline, pole 6 (layer): „1.5” nie jest liczbą całkowitą ani nazwą koloru (po "
         "liczbie punktów linia ma pól więcej niż 5, czyli miejsce na par więcej niż 1 obok 3 pól "
         "zamykających; liczba punktów mówi 1)"},
        {"caption Ż\nline 0 0 ż 0 1 0 0", false,
         "/k/a.obj:2: line, pole 3 (x2): „ż” nie jest liczbą rzeczywistą"},
    };
    for (const auto& [text, color, detail] : cases) {
        Scene scene;
        const auto fault = ReadObjectText(scene, text, color);
        // The next line dereferences the fault, so a text that reads without one must end the test
        // here.
        ASSERT_TRUE(fault) << text;
        EXPECT_EQ(FaultDetailText("/k/a.obj", *fault).toStdString(), detail);
    }
}

TEST(FaultDetailText, AFailedReadGivesTheSystemsReason) {
    // The English text given here does not appear in the expected detail; the reason comes from
    // read_error, set on the next line.
    ReadFault fault = LineFault(5, Section::Both, FaultReason::ReadFailed, "cannot be read");
    fault.read_error = std::error_code(EIO, std::generic_category());
    // The expected reason is taken from the same error code, so the test holds whatever wording or
    // language the system uses.
    EXPECT_EQ(FaultDetailText("/k/a.obj", fault), QStringLiteral("/k/a.obj:5: nie można odczytać linii: ") +
                                                      QString::fromLocal8Bit(fault.read_error.message()));
}

// A pasted text is quoted up to its 40th character, never cut inside one.
TEST(ShiftErrorText, QuotesTheStartOfALongText) {
    // The emoji takes two UTF-16 units, the 40th and 41st of this string. A plain cut after 40
    // units would keep half of it, so the expected quote stops after the 39 sevens.
    const QString long_text = QString(39, QLatin1Char('7')) + QString::fromUtf8("😀") + QStringLiteral("xyz");
    const struct {
        QString text;
        QString quoted;
    } cases[] = {
        {QStringLiteral("1.5x"), QStringLiteral("1.5x")},
        {QString(40, QLatin1Char('a')), QString(40, QLatin1Char('a'))},
        {QString(41, QLatin1Char('a')), QString(40, QLatin1Char('a')) + QStringLiteral("…")},
        {long_text, QString(39, QLatin1Char('7')) + QStringLiteral("…")},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(ShiftErrorText(text, QStringLiteral(",")),
                  QStringLiteral("„") + quoted +
                      QStringLiteral(
                          "” nie jest poprawną wartością przesunięcia. Wpisz liczbę, np. „-2” albo „1,5”."));
    }
}

}  // namespace
}  // namespace katalog
