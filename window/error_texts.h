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

// The reader's account of a faulty line, as the command-line tool prints it, decoded for display.
QString FaultDetailText(const ReadFault& fault);

// The shift field holds `text`, which is no number with the locale's `separator`.
QString ShiftErrorText(const QString& text, const QString& separator);

// Any other failure that reached a handler's boundary.
QString UnexpectedErrorText(const std::exception* error);

}  // namespace katalog
