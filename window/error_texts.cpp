#include "error_texts.h"

#include <new>

#include "display_qstring.h"
#include "read_fault.h"
#include "reader.h"
#include "start_folder.h"

namespace katalog {

namespace {

// Paths are bytes; they are shown decoded like captions.
QString PathForDisplay(const std::filesystem::path& path) { return DisplayQString(path.native()); }

// The system's own wording, in the user's language where the system has it.
QString Reason(std::error_code code) { return QString::fromLocal8Bit(code.message()); }

}  // namespace

QString OpenErrorText(const OpenError& error) {
    return QStringLiteral("Nie można otworzyć pliku „%1”: %2.")
        .arg(PathForDisplay(error.Path()), Reason(error.Code()));
}

QString FolderErrorText(const std::filesystem::path& folder, std::error_code code) {
    return QStringLiteral("Nie można odczytać folderu „%1”: %2.").arg(PathForDisplay(folder), Reason(code));
}

QString PathFaultText(const PathFault& fault) {
    if (!fault.code)
        return QStringLiteral("„%1” nie jest ani folderem, ani plikiem obiektu (*.obj).")
            .arg(PathForDisplay(fault.path));
    return QStringLiteral("Nie można otworzyć „%1”: %2.").arg(PathForDisplay(fault.path), Reason(fault.code));
}

QString FaultDetailText(const ReadFault& fault) { return DisplayQString(fault.Detail()); }

QString ShiftErrorText(const QString& text, const QString& separator) {
    return QStringLiteral(
               "„%1” nie jest poprawną wartością przesunięcia. Wpisz liczbę, "
               "np. „-2” albo „%2”.")
        .arg(text, QStringLiteral("1") + separator + QStringLiteral("5"));
}

QString UnexpectedErrorText(const std::exception* error) {
    if (dynamic_cast<const std::bad_alloc*>(error) != nullptr)
        return QStringLiteral("Za mało pamięci, by wykonać tę czynność.");
    if (error == nullptr) return QStringLiteral("Nieoczekiwany błąd.");
    return QStringLiteral("Nieoczekiwany błąd: %1").arg(QString::fromLocal8Bit(error->what()));
}

}  // namespace katalog
