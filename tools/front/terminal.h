#pragma once
// Whether standard error is a terminal someone watches, the one fact batch work needs before it
// shows its progress. Asking is a call into the operating system: one side for POSIX, one for
// Windows. Both of the tool's programs ask it.

namespace katalog {

// True when standard error is a terminal (a console on Windows); false for a pipe, a file or
// nothing at all.
bool StandardErrorIsTerminal();

}  // namespace katalog
