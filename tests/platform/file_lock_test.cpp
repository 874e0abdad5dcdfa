#include "platform/base/clock.h"
#include "platform/base/errors.h"
#include "platform/base/file_lock.h"
#include "tests/support/bound_by_permissions.h"
#include "tests/support/other_lock_holder.h"
#include "tests/support/temp_home.h"

#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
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

// The file at the path itself, never what a link there points to.
ino_t Inode(const std::string& path)
{
    struct stat st = {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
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

// Whatever stands at the lock's name, the lock is taken there, by a user
// whom file modes bind. A file the user may only read (restored from a
// read-only copy) is locked as it is, unchanged; what is no ordinary file is
// cleared first, never followed: a folder is set aside whole beside the
// name, a link or a FIFO removed, and what a link points to is neither
// changed nor made. A file another program holds stays as it is, read-only
// or not: the lock is refused, never taken by replacing the file.
TEST_F(FileLock, WhateverStandsAtTheNameIsLockedOrClearedNeverReplaced)
{
    SetNowSource([] { return LocalDateTime{2026, 6, 15, 12, 0, 0}; });
    const std::string yours = Path("yours.txt");
    test::WriteFile(yours, "the user's own");
    struct Case {
        std::string name;
        std::function<void(const std::string& path)> layOut;
        std::function<void(const std::string& path)> check;
        bool heldElsewhere = false;
    };
    const auto readOnly = [](const std::string& path) {
        test::WriteFile(path, "restored");
        fs::permissions(path, fs::perms::owner_read);
    };
    const auto unchanged = [](const std::string& path) {
        EXPECT_EQ(test::ReadFile(path), "restored");
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read);
    };
    const Case cases[] = {
        {"read-only.lock", readOnly, unchanged},
        {"folder.lock", [](const std::string& path) { test::WriteFile(path + "/notes", "the user's own"); },
         [](const std::string& path) {
             EXPECT_EQ(test::ReadFile(path + " set aside 2026-06-15 12.00.00/folder.lock/notes"), "the user's own");
         }},
        {"link.lock", [&](const std::string& path) { fs::create_symlink(yours, path); },
         [&](const std::string&) {
             EXPECT_EQ(test::ReadFile(yours), "the user's own");
             EXPECT_TRUE(test::OtherLockHolder(yours).Held()) << "never locked through the link";
         }},
        {"dangling.lock", [&](const std::string& path) { fs::create_symlink(Path("missing"), path); },
         [&](const std::string&) { EXPECT_FALSE(fs::exists(fs::symlink_status(Path("missing")))); }},
        {"fifo.lock", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         [](const std::string&) {}},
        {"held.lock", [](const std::string& path) { test::WriteFile(path, ""); }, [](const std::string&) {}, true},
        {"held read-only.lock", readOnly, unchanged, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        c.layOut(path);
        std::optional<test::OtherLockHolder> running;
        if (c.heldElsewhere) {
            ASSERT_TRUE(running.emplace(path).Held());
        }
        const ino_t before = Inode(path);
        bool taken = false;
        {
            test::BoundByPermissions user(home.Root());
            EXPECT_EQ(ErrorOf([&] { taken = HoldExclusiveLock(path); }), std::nullopt);
        }
        EXPECT_EQ(taken, !c.heldElsewhere);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        if (c.heldElsewhere) {
            EXPECT_EQ(Inode(path), before) << "the held file itself";
        } else {
            EXPECT_FALSE(test::OtherLockHolder(path).Held()) << "locked";
        }
        c.check(path);
    }
    SetNowSource(nullptr);
}

// Where the lock cannot be taken, its error is raised and what stands at
// the name stays: a file the user may not even read, and what is no file
// in a folder the user may not write in. Looking never follows a link
// either, and a missing folder is "path not found".
TEST_F(FileLock, WhatCannotBeLockedStaysAsItIs)
{
    const std::string shut = Path("shut");
    test::WriteFile(Path("unreadable.lock"), "restored");
    fs::permissions(Path("unreadable.lock"), fs::perms::none);
    test::WriteFile(shut + "/folder.lock/notes", "the user's own");
    test::WriteFile(Path("target"), "text");
    fs::create_symlink(Path("target"), shut + "/link.lock");
    fs::permissions(shut, fs::perms::owner_read | fs::perms::owner_exec);
    {
        test::BoundByPermissions user(home.Root());
        for (const std::string& path : {Path("unreadable.lock"), shut + "/folder.lock", shut + "/link.lock"})
            EXPECT_EQ(ErrorOf([&] { HoldExclusiveLock(path); }), Err::PermissionDenied) << path;
        EXPECT_EQ(ErrorOf([&] { ExclusiveLockHeldElsewhere(shut + "/link.lock"); }), Err::PermissionDenied);
    }
    fs::permissions(shut, fs::perms::owner_all);
    fs::permissions(Path("unreadable.lock"), fs::perms::owner_read);
    EXPECT_EQ(test::ReadFile(Path("unreadable.lock")), "restored");
    EXPECT_EQ(test::ReadFile(shut + "/folder.lock/notes"), "the user's own");
    EXPECT_EQ(fs::read_symlink(shut + "/link.lock"), Path("target"));
    EXPECT_EQ(test::ReadFile(Path("target")), "text");
    EXPECT_EQ(std::distance(fs::directory_iterator(shut), fs::directory_iterator()), 2) << "nothing set aside";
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
