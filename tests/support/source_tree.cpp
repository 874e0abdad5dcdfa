/*
 * Walks the source folder's top folders, filtered by the caller's predicate, and collects their .h
 * and .cpp files as sorted paths relative to the source folder. ProgramSourceFiles supplies a
 * predicate that drops the folders lying beside the program.
 */
#include "tests/support/source_tree.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace kvr::test {

std::vector<std::string> SourceFiles(const std::function<bool(const std::string& topFolder)>& keep)
{
    namespace fs = std::filesystem;
    const fs::path root = KVR_SOURCE_DIR;
    std::vector<std::string> files;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        // Skips plain files at the top, hidden folders, folders keep rejects and any build tree
        // kept inside the source folder.
        if (!top.is_directory() || name.front() == '.' || !keep(name) || fs::exists(top.path() / "CMakeCache.txt"))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(fs::relative(entry.path(), root).generic_string());
        }
    }
    // The result is sorted so that it does not depend on the order the directory listing gives.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> ProgramSourceFiles()
{
    static const std::array<const char*, 7> beside = {"bench", "build", "data", "docs", "scripts", "tests", "tools"};
    return SourceFiles(
        [](const std::string& top) { return std::find(beside.begin(), beside.end(), top) == beside.end(); });
}

}  // namespace kvr::test
