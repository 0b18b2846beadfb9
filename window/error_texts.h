#pragma once
// The Polish texts of the error report, one per way an action can fail.

#include <exception>
#include <filesystem>
#include <system_error>

#include <QString>

namespace katalog {

class OpenError;
struct PathFault;
struct ReadFault;

// "Nie można otworzyć pliku „…”: <the system's reason>."
QString OpenErrorText(const OpenError& error);

// The file list's folder could not be read.
QString FolderErrorText(const std::filesystem::path& folder, std::error_code code);

// A path given to open a catalogue (argument, drop) names no folder or object file to open.
QString PathFaultText(const PathFault& fault);

// The reader's account of a faulty line in `file`, with the facts the command-line tool's check
// prints (path, line, keyword, field, token, reason, variant), in Polish and decoded for display.
QString FaultDetailText(const std::filesystem::path& file, const ReadFault& fault);

// The shift field holds `text`, which cannot become a number, quoted up to its 40th character;
// the example is written with the locale's `separator`.
QString ShiftErrorText(const QString& text, const QString& separator);

// Any other failure that reached a handler's boundary.
QString UnexpectedErrorText(const std::exception* error);

}  // namespace katalog
