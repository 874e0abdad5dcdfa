// Replacing files so that a failure or a kill at any step leaves the old
// file or the new one, and a set of files whole, old or new.
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public ::testing::Test {
protected:
    void TearDown() override { SetFileStepHook(nullptr); }
    std::string Path(const std::string& name) const { return home.Root() + "/" + name; }
    test::TempHome home{false};
};

// Runs the operation in a child process that ends, as a kill would, at the
// n-th step of its file writing (counting from 1). Returns whether the
// operation got that far.
bool KilledAtStep(int n, const std::function<void()>& operation)
{
    pid_t child = ::fork();
    if (child == 0) {
        int steps = 0;
        SetFileStepHook([&](FileStep, const std::string&) {
            if (++steps == n)
                ::_exit(9);
        });
        try {
            operation();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 9;
}

TEST_F(ReplaceFileTest, AFailureAtAnyStepKeepsTheOldFile)
{
    for (FileStep failing : {FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        test::WriteFile(Path("Corvex.ini"), "old");
        SetFileStepHook([failing](FileStep step, const std::string&) {
            if (step == failing)
                Raise(Err::DiskFull);
        });
        try {
            ReplaceFile(Path("Corvex.ini"), "new", FileAccess::Shared);
            ADD_FAILURE() << "no error raised";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), Err::DiskFull);
        }
        SetFileStepHook(nullptr);
        EXPECT_EQ(test::ReadFile(Path("Corvex.ini")), "old");
        EXPECT_FALSE(fs::exists(Path("Corvex.ini.new")));
    }
}

TEST_F(ReplaceFileTest, AKillAtAnyStepLeavesTheOldFileOrTheNew)
{
    bool sawNew = false;
    for (int n = 1;; ++n) {
        test::WriteFile(Path("savem.tmp"), "the old Dialogue");
        bool killed = KilledAtStep(n, [&] { ReplaceFile(Path("savem.tmp"), "the new Dialogue", FileAccess::Private); });
        std::string kept = test::ReadFile(Path("savem.tmp"));
        EXPECT_TRUE(kept == "the old Dialogue" || kept == "the new Dialogue") << "step " << n << ": " << kept;
        sawNew = sawNew || kept == "the new Dialogue";
        if (!killed)
            break;
    }
    EXPECT_TRUE(sawNew);
}

TEST_F(ReplaceFileTest, ALinkIsReplacedNotWrittenThroughAndTheWritingIsPrivate)
{
    test::WriteFile(Path("elsewhere"), "not ours");
    fs::create_symlink(Path("elsewhere"), Path("savei.tmp"));
    fs::create_symlink(Path("elsewhere"), Path("savei.tmp.new"));
    ReplaceFile(Path("savei.tmp"), "\tA saying", FileAccess::Private);
    EXPECT_EQ(test::ReadFile(Path("elsewhere")), "not ours");
    EXPECT_FALSE(fs::is_symlink(Path("savei.tmp")));
    EXPECT_EQ(test::ReadFile(Path("savei.tmp")), "\tA saying");
    struct stat st = {};
    ASSERT_EQ(::stat(Path("savei.tmp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ReplaceFileTest, AFolderInTheFilesPlaceIsAPathFileAccessError)
{
    fs::create_directory(Path("Corvex.ini"));
    try {
        ReplaceFile(Path("Corvex.ini"), "new", FileAccess::Shared);
        ADD_FAILURE() << "no error raised";
    } catch (const KvrError& e) {
        EXPECT_EQ(e.Code(), Err::PathFileAccess);
    }
    EXPECT_TRUE(fs::is_directory(Path("Corvex.ini")));
    EXPECT_FALSE(fs::exists(Path("Corvex.ini.new")));
}

// A folder at a name the program writes and renames (a new file, a
// journal) is set aside whole beside it, never in the way of every later
// write; a folder at a journal's name commits nothing.
TEST_F(ReplaceFileTest, AFolderAtAScratchNameIsSetAsideWhole)
{
    // What stood at the name, found in the folder it was set aside in.
    auto setAside = [&](const std::string& name) {
        std::string found;
        for (const auto& e : fs::directory_iterator(home.Root()))
            if (e.path().filename().string().rfind(name + " set aside ", 0) == 0)
                found = test::ReadFile(e.path().string() + "/" + name + "/notes");
        return found;
    };
    auto plant = [&](const std::string& name) { test::WriteFile(Path(name) + "/notes", "kept " + name); };

    test::WriteFile(Path("Corvex.ini"), "old");
    plant("Corvex.ini.new");
    ReplaceFile(Path("Corvex.ini"), "new", FileAccess::Private);
    EXPECT_EQ(test::ReadFile(Path("Corvex.ini")), "new");
    EXPECT_EQ(setAside("Corvex.ini.new"), "kept Corvex.ini.new");

    const std::vector<std::string> names = {Path("a.tmp"), Path("b.tmp")};
    plant("a.tmp.new");
    plant("set.jnl");
    ReplaceFileSet({{names[0], "new"}, {names[1], "new"}}, Path("set.jnl"), FileAccess::Private);
    EXPECT_EQ(test::ReadFile(names[0]), "new");
    EXPECT_EQ(test::ReadFile(names[1]), "new");
    EXPECT_EQ(setAside("a.tmp.new"), "kept a.tmp.new");
    EXPECT_EQ(setAside("set.jnl"), "kept set.jnl");

    // A set whose journal never stood: its new file is no commitment.
    test::WriteFile(names[1] + ".new", "unfinished");
    fs::remove_all(Path("set.jnl"));
    test::WriteFile(Path("set.jnl") + "/notes", "again");
    RecoverFileSet(names, Path("set.jnl"));
    EXPECT_EQ(test::ReadFile(names[1]), "new");
    EXPECT_FALSE(fs::exists(names[1] + ".new"));
    EXPECT_FALSE(fs::exists(Path("set.jnl")));
}

TEST_F(ReplaceFileTest, AFullDiskIsErrorSixtyOne)
{
    try {
        WriteAllBytes("/dev/full", "x");
        ADD_FAILURE() << "no error raised";
    } catch (const KvrError& e) {
        EXPECT_EQ(e.Code(), Err::DiskFull);
        EXPECT_EQ(ErrorDescription(e.Code()), "Disk full");
    }
}

// A kill at each step of replacing a set of three files, then the recovery
// the next start runs: the set is whole, all old or all new.
TEST_F(ReplaceFileTest, AFileSetIsWholeAfterAKillAtAnyStep)
{
    const std::vector<std::string> names = {Path("a.tmp"), Path("b.tmp"), Path("c.tmp")};
    const std::string journal = Path("set.jnl");
    bool sawNew = false, sawOld = false;
    for (int n = 1;; ++n) {
        for (const std::string& name : names)
            test::WriteFile(name, "old");
        FileSet files;
        for (const std::string& name : names)
            files.push_back({name, "new"});
        bool killed = KilledAtStep(n, [&] { ReplaceFileSet(files, journal, FileAccess::Private); });
        RecoverFileSet(names, journal);
        const std::string first = test::ReadFile(names[0]);
        for (const std::string& name : names)
            EXPECT_EQ(test::ReadFile(name), first) << "step " << n << ", " << name;
        for (const std::string& name : names)
            EXPECT_FALSE(fs::exists(name + ".new")) << "step " << n;
        EXPECT_FALSE(fs::exists(journal));
        (first == "new" ? sawNew : sawOld) = true;
        if (!killed)
            break;
    }
    EXPECT_TRUE(sawNew);
    EXPECT_TRUE(sawOld);
}

TEST_F(ReplaceFileTest, AFailedFileSetLeavesTheOldSetAndNoNewFiles)
{
    const std::vector<std::string> names = {Path("a.tmp"), Path("b.tmp")};
    for (const std::string& name : names)
        test::WriteFile(name, "old");
    SetFileStepHook([&](FileStep step, const std::string& path) {
        if (step == FileStep::Write && path == names[1] + ".new")
            Raise(Err::DiskFull);
    });
    EXPECT_THROW(ReplaceFileSet({{names[0], "new"}, {names[1], "new"}}, Path("set.jnl"), FileAccess::Private),
                 KvrError);
    for (const std::string& name : names) {
        EXPECT_EQ(test::ReadFile(name), "old");
        EXPECT_FALSE(fs::exists(name + ".new"));
    }
    EXPECT_FALSE(fs::exists(Path("set.jnl")));
}

}  // namespace
}  // namespace kvr
