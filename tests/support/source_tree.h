#pragma once
// The repository's own C++ sources, for the tests that read them (the
// layers, the program state reset, the install names).
#include <functional>
#include <string>
#include <vector>

namespace kvr::test {

// The .h and .cpp files below the source folder's top folders that keep
// accepts (by the top folder's name), by their paths relative to the source
// folder, sorted; never a hidden folder or a build tree (a folder that
// holds CMakeCache.txt).
std::vector<std::string> SourceFiles(const std::function<bool(const std::string& topFolder)>& keep);

// The program's own: every top folder but those that lie beside it (bench,
// build, data, docs, scripts, tests, tools).
std::vector<std::string> ProgramSourceFiles();

}  // namespace kvr::test
