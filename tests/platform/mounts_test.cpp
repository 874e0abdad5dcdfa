#include "platform/base/mounts.h"
#include "tests/support/temp_home.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;

// The kernel's own file system at /proc stands for a mounted one: a
// folder on the file system of the folder above it is none, and a link to
// a mount point is no mount point itself.
TEST(Mounts, AMountPointIsAFolderOnAnotherFileSystemThanTheOneAbove)
{
    test::TempHome home(false);
    const std::string folder = home.Root() + "/folder";
    fs::create_directories(folder);
    fs::create_directory_symlink("/proc", home.Root() + "/link");
    struct Case {
        std::string path;
        bool mountPoint;
    };
    for (const Case& c : {Case{"/proc", true}, Case{"/proc/", true}, Case{"/", false}, Case{folder, false},
                          Case{home.Root() + "/link", false}, Case{home.Root() + "/missing", false}})
        EXPECT_EQ(IsMountPoint(c.path), c.mountPoint) << c.path;
}

}  // namespace
}  // namespace kvr
