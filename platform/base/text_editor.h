#pragma once
// The desktop's text editor, started on a file.
#include <string>

namespace kvr {

// Starts "xdg-open", found on PATH, with the file's path as its one argument
// (no shell), and returns once it runs; the editor is not waited for.
// Raises 53 when no "xdg-open" is found, 70 when it may not be run, 7 when
// the process cannot be made.
void StartTextEditor(const std::string& path);

}  // namespace kvr
