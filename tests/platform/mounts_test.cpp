#include "platform/base/mounts.h"
#include "tests/support/temp_home.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// The kernel makes the table as it is read: all of it is read, to the end.
TEST(Mounts, TheSystemsMountTableListsTheRootAndProc)
{
    const std::optional<std::vector<std::string>> table = MountTable();
    ASSERT_TRUE(table.has_value());
    for (const char* point : {"/", "/proc"})
        EXPECT_NE(std::find(table->begin(), table->end(), point), table->end()) << point;
}

class MountsFromATable : public ::testing::Test {
protected:
    void TearDown() override { SetMountTableSource(nullptr); }
};

// A folder bind-mounted from the file system of the folder above is found in
// the mount table; a link in a listed folder's place is none, and a table
// that cannot be read leaves what the file systems say.
TEST_F(MountsFromATable, AFolderTheTableListsIsAMountPoint)
{
    test::TempHome home(false);
    const std::string bound = home.Root() + "/bound here", other = home.Root() + "/bound here2";
    fs::create_directories(bound);
    fs::create_directories(other);
    fs::create_directory_symlink(bound, home.Root() + "/link");
    const std::string listed = fs::canonical(bound).string();
    const std::string escaped = listed.substr(0, listed.rfind(' ')) + "\\040here";
    SetMountTableSource([escaped] {
        return "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n22 1 0:21 / /proc rw - proc proc rw\n"
               "40 1 8:1 /srv " +
               escaped + " rw - ext4 /dev/sda1 rw\n";
    });
    EXPECT_TRUE(IsMountPoint(bound));
    EXPECT_TRUE(IsMountPoint(bound + "/"));
    EXPECT_FALSE(IsMountPoint(other));
    EXPECT_FALSE(IsMountPoint(home.Root() + "/link"));
    SetMountTableSource([] { return std::nullopt; });
    EXPECT_FALSE(IsMountPoint(bound));
    EXPECT_TRUE(IsMountPoint("/proc"));
}

}  // namespace
}  // namespace kvr
