#pragma once
// Whether the dynamic loader finds a shared library, as it would for a
// program that needs it.
#include <functional>
#include <string>

namespace kvr {

// The path of the library the loader takes for the name (a soname such as
// "libQt6Core.so.6"), or "" when it finds none. A library not yet in this
// process is loaded for the look-up and let go again; nothing is written.
std::string SharedLibraryPath(const std::string& soname);

// Test seam: looks up in its place (nullptr restores the loader).
void SetSharedLibraryLookup(std::function<std::string(const std::string& soname)> lookup);

}  // namespace kvr
