#pragma once
// Whether the dynamic loader finds a shared library, as it would for a
// program that needs it.
#include <functional>
#include <string>
#include <vector>

namespace kvr {

// The path of the library the loader takes for the name (a soname such as
// "libQt6Core.so.6"), or "" when it finds none. A library not yet in this
// process is loaded for the look-up and let go again; nothing is written.
std::string SharedLibraryPath(const std::string& soname);

// The shared libraries a program file names as its needs (its DT_NEEDED
// entries, in order), read from the file without running it. Raises 53 for
// a missing file and 13 for one that is not a 64-bit program of this
// machine.
std::vector<std::string> NeededLibraries(const std::string& program);

// Test seam: looks up in its place (nullptr restores the loader).
void SetSharedLibraryLookup(std::function<std::string(const std::string& soname)> lookup);

}  // namespace kvr
