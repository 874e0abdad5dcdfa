#include "platform/base/errors.h"
#include "platform/base/file_lock.h"
#include "tests/support/other_lock_holder.h"
#include "tests/support/temp_home.h"

#include <filesystem>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;

std::optional<Err> ErrorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const KvrError& e) {
        return e.Code();
    }
    return std::nullopt;
}

class FileLock : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return home.Root() + "/" + name; }
    test::TempHome home{false};
};

TEST_F(FileLock, OneHolderAtATime)
{
    const std::string path = Path("one.lock");
    EXPECT_FALSE(ExclusiveLockHeldElsewhere(path));
    EXPECT_FALSE(fs::exists(path)) << "looking creates nothing";
    {
        test::OtherLockHolder other(path);
        ASSERT_TRUE(other.Held());
        EXPECT_TRUE(ExclusiveLockHeldElsewhere(path));
        EXPECT_FALSE(HoldExclusiveLock(path));
        EXPECT_TRUE(ExclusiveLockHeldElsewhere(path)) << "a refused attempt leaves the other's lock";
    }
    // The other holder is gone, and its lock with it.
    EXPECT_TRUE(HoldExclusiveLock(path));
    EXPECT_TRUE(HoldExclusiveLock(path)) << "held already";
    EXPECT_FALSE(ExclusiveLockHeldElsewhere(path)) << "held here, not elsewhere";
    EXPECT_FALSE(test::OtherLockHolder(path).Held());
}

// A link in the lock's place is refused, whether its target exists or not;
// the target is neither created nor changed.
TEST_F(FileLock, NeverThroughASymbolicLink)
{
    test::WriteFile(Path("target"), "text");
    fs::create_symlink(Path("target"), Path("link.lock"));
    fs::create_symlink(Path("missing"), Path("dangling.lock"));
    for (const char* name : {"link.lock", "dangling.lock"}) {
        EXPECT_EQ(ErrorOf([&] { HoldExclusiveLock(Path(name)); }), Err::PermissionDenied) << name;
        EXPECT_EQ(ErrorOf([&] { ExclusiveLockHeldElsewhere(Path(name)); }), Err::PermissionDenied) << name;
    }
    EXPECT_EQ(test::ReadFile(Path("target")), "text");
    EXPECT_FALSE(fs::exists(Path("missing")));
    EXPECT_EQ(ErrorOf([&] { HoldExclusiveLock(Path("no folder/x.lock")); }), Err::PathNotFound);
}

// A program started by the holder (a text editor, say) may outlive it: it
// must not keep the lock.
TEST_F(FileLock, ProgramsStartedLaterDoNotInheritIt)
{
    const std::string path = Path("inherit.lock");
    ASSERT_TRUE(HoldExclusiveLock(path));
    int found = 0;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(e.path(), ec) != fs::path(path))
            continue;
        ++found;
        int fd = std::stoi(e.path().filename().string());
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    }
    EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace kvr
