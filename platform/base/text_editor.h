#pragma once
// The desktop's text editor, started on a file.
#include <string>

namespace kvr {

// Starts "xdg-open", found on PATH, with the file's path as its one argument
// (no shell), and waits a few seconds at most for it to hand the file over:
// an opener that runs the editor in the foreground is left running, and is
// not waited for beyond that. Raises 53 when no "xdg-open" is found or it
// finds no program for the file (exit status 2 or 3), 5 when it exits with
// another failure or is ended by a signal, 70 when it may not be run, 7 when
// the process cannot be made.
void StartTextEditor(const std::string& path);

}  // namespace kvr
