// The setup folder the build lays out (KVR_SETUP_DIR, the setup target):
// the files core/folders/install_layout.h names for it, by those names.
#include "core/folders/install_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace kvr {
namespace {

namespace fs = std::filesystem;

TEST(SetupFolder, HoldsTheFilesTheLayoutNamesAndNoOther)
{
    std::set<std::string> held;
    for (const auto& entry : fs::directory_iterator(KVR_SETUP_DIR)) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        held.insert(entry.path().filename().string());
    }
    EXPECT_EQ(held,
              std::set<std::string>(InstallLayout::SetupFolderFiles.begin(), InstallLayout::SetupFolderFiles.end()));
}

}  // namespace
}  // namespace kvr
