/*
 * Returns two hindrances to deleting one Dialogue's dlg file, each with an Arrange, an Undo and
 * the error a delete should meet.
 */
#include "tests/support/undeletable_pair.h"

#include <filesystem>

namespace kvr::test {

namespace fs = std::filesystem;

std::vector<UndeletablePair> UndeletablePairs(const std::string& dlg, const std::string& name)
{
    const std::string file = dlg + "/" + name;
    // Undo sets owner_all, so the folder ends at 0700 whatever its mode was before.
    return {
        {"dlg read-only", [dlg] { fs::permissions(dlg, fs::perms::owner_read | fs::perms::owner_exec); },
         [dlg] { fs::permissions(dlg, fs::perms::owner_all); }, Err::PermissionDenied},
        {"a folder at one dlg name",
         [file] {
             // The file goes first, since create_directory cannot make a folder over an existing
             // file.
             fs::remove(file);
             fs::create_directory(file);
         },
         [file] { fs::remove(file); }, Err::PathFileAccess},
    };
}

}  // namespace kvr::test
