// Copying a program file into place whole, with its date, and the other
// file-system services of the installer: folders, free space, the shared
// libraries a program needs.
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/shared_libraries.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh TempHome with one known source, setup/Kvrmain (mode 0755 and a fixed
// time), and an empty exe folder to copy into.
class FileCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::WriteFile(Path("setup/Kvrmain"), "new program");
        ::chmod(Path("setup/Kvrmain").c_str(), 0755);
        // Sets the access and modification times to the same fixed seconds count, which the first
        // test reads back from the copy's st_mtim to show that the date travels with the bytes.
        const timeval dated[2] = {{1100000000, 0}, {1100000000, 0}};
        ::utimes(Path("setup/Kvrmain").c_str(), dated);
        fs::create_directories(Path("exe"));
    }
    // The step hook is program-wide state, so it is cleared here; otherwise a test that ends early
    // would leave a hook that raises errors in the next test.
    void TearDown() override { SetFileStepHook(nullptr); }
    std::string Path(const std::string& name) const { return home.Root() + "/" + name; }
    // Sorted, so comparisons with expected name lists do not depend on directory order.
    std::vector<std::string> Names(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(Path(folder)))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    test::TempHome home{false};
};

TEST_F(FileCopyTest, TheCopyKeepsTheBytesAndDateTakesItsOwnModeAndReplacesALinkNotItsTarget)
{
    test::WriteFile(Path("elsewhere"), "someone else's file");
    // The target starts out as a link to a file outside exe; lstat below and the unchanged
    // "elsewhere" show that the link itself was replaced and nothing was written through it.
    fs::create_symlink(Path("elsewhere"), Path("exe/Kvrmain"));
    FileCopy(Path("setup/Kvrmain"), Path("exe/Kvrmain"), FileAccess::PrivateProgram);
    struct stat st = {};
    ASSERT_EQ(::lstat(Path("exe/Kvrmain").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // The mode comes from FileAccess::PrivateProgram (0700), not from the source file.
    EXPECT_EQ(st.st_mode & 0777, 0700u);  // not the setup file's 0755
    EXPECT_EQ(st.st_mtim.tv_sec, 1100000000);
    EXPECT_EQ(test::ReadFile(Path("exe/Kvrmain")), "new program");
    EXPECT_EQ(test::ReadFile(Path("elsewhere")), "someone else's file");
    // Only Kvrmain is left, so no working file survives a successful copy.
    EXPECT_EQ(Names("exe"), std::vector<std::string>{"Kvrmain"});
}

TEST_F(FileCopyTest, AFailureAtAnyStepKeepsTheOldFileAndLeavesNoNewOne)
{
    // Each step is made to fail in turn, and every pass rewrites the old program first so that all
    // passes start from the same state.
    for (FileStep failing : {FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        test::WriteFile(Path("exe/Kvrmain"), "old program");
        std::string newFile;
        // The hook is called with each step. It records any name in exe other than Kvrmain, and at
        // Write it checks that this file is 0600.
        SetFileStepHook([&](FileStep step, const std::string&) {
            // The new file has a name of its own, and it is the user's
            // alone until it is whole.
            for (const auto& e : fs::directory_iterator(Path("exe")))
                if (e.path().filename() != "Kvrmain") {
                    newFile = e.path().filename().string();
                    if (step == FileStep::Write) {
                        EXPECT_EQ(fs::status(e.path()).permissions() & fs::perms::all,
                                  fs::perms::owner_read | fs::perms::owner_write);
                    }
                }
            // Raising from the hook makes that step fail with DiskFull, which FileCopy must pass
            // on as a KvrError.
            if (step == failing)
                Raise(Err::DiskFull);
        });
        try {
            FileCopy(Path("setup/Kvrmain"), Path("exe/Kvrmain"), FileAccess::PrivateProgram);
            ADD_FAILURE() << "no failure";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), Err::DiskFull);
        }
        SetFileStepHook(nullptr);
        EXPECT_EQ(test::ReadFile(Path("exe/Kvrmain")), "old program");
        EXPECT_EQ(Names("exe"), std::vector<std::string>{"Kvrmain"});
        // When Create fails, the new file may not exist yet, so its name is only checked from
        // Write on.
        if (failing != FileStep::Create) {
            EXPECT_EQ(newFile, "Kvrmain.new");
        }
    }
}

// The new file's name is the program's own: what stands there is cleared
// as at ReplaceFile's (a killed copy's new file and a link removed, the
// link's file untouched, a folder set aside whole beside it); the user's
// files that only look like a new file stay, byte for byte.
TEST_F(FileCopyTest, WhatStandsAtTheNewFilesNameIsClearedAndLookAlikesStay)
{
    // Each case plants something at exe/Kvrmain.new before the copy: a leftover file, a link or a
    // folder.
    struct Case {
        const char* name;
        std::function<void(const std::string& fresh)> plant;
    };
    // These names resemble working files (a leading dot, other suffixes). Only the exact name
    // Kvrmain.new may be cleared, so these must keep their bytes.
    const std::vector<std::string> lookAlikes = {".Kvrmain.a1B2c3", ".Kvrmain.backup", "Kvrmain.new2", "Kvrmain.old"};
    for (const Case& c : {Case{"a killed copy's new file", [](const std::string& f) { test::WriteFile(f, "part"); }},
                          Case{"a link", [&](const std::string& f) { fs::create_symlink(Path("elsewhere"), f); }},
                          Case{"a folder", [](const std::string& f) { test::WriteFile(f + "/notes", "kept"); }}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty exe folder, so leftovers from one case cannot satisfy the
        // next.
        fs::remove_all(Path("exe"));
        test::WriteFile(Path("exe/Kvrmain"), "old program");
        test::WriteFile(Path("elsewhere"), "someone else's file");
        for (const std::string& name : lookAlikes)
            test::WriteFile(Path("exe/" + name), "the user's " + name);
        c.plant(Path("exe/Kvrmain.new"));
        FileCopy(Path("setup/Kvrmain"), Path("exe/Kvrmain"), FileAccess::PrivateProgram);
        EXPECT_EQ(test::ReadFile(Path("exe/Kvrmain")), "new program");
        EXPECT_EQ(test::ReadFile(Path("elsewhere")), "someone else's file");
        for (const std::string& name : lookAlikes)
            EXPECT_EQ(test::ReadFile(Path("exe/" + name)), "the user's " + name) << name;
        std::vector<std::string> names = Names("exe");
        // A folder at the new file's name is moved into a folder whose name starts with
        // "Kvrmain.new set aside ". The rest of that name is not fixed here, so it is matched by
        // prefix, and the original folder sits inside it.
        const auto setAside = std::find_if(names.begin(), names.end(), [](const std::string& name) {
            return name.rfind("Kvrmain.new set aside ", 0) == 0;
        });
        if (std::string(c.name) == "a folder") {
            ASSERT_NE(setAside, names.end());
            EXPECT_EQ(test::ReadFile(Path("exe/" + *setAside + "/Kvrmain.new/notes")), "kept");
            // Dropped from the list, so the final comparison is the same for all three cases.
            names.erase(setAside);
        }
        EXPECT_EQ(names, (std::vector<std::string>{".Kvrmain.a1B2c3", ".Kvrmain.backup", "Kvrmain", "Kvrmain.new2",
                                                   "Kvrmain.old"}));
    }
}

// Each bad pair must raise KvrError with its own code: a missing source gives FileNotFound, a
// missing target folder gives PathNotFound, and a folder as either target or source gives
// PathFileAccess.
TEST_F(FileCopyTest, FailuresCarryTheirNumbers)
{
    struct Case {
        std::string source, target;
        Err number;
    };
    // A folder with a file-like name, so that copying onto it meets a folder.
    fs::create_directories(Path("exe/Kvr41.sys"));
    for (const Case& c :
         {Case{"setup/missing", "exe/x", Err::FileNotFound},
          Case{"setup/Kvrmain", "no-folder/Kvrmain", Err::PathNotFound},
          Case{"setup/Kvrmain", "exe/Kvr41.sys", Err::PathFileAccess}, Case{"setup", "exe/x", Err::PathFileAccess}}) {
        SCOPED_TRACE(c.source + " -> " + c.target);
        try {
            FileCopy(Path(c.source), Path(c.target), FileAccess::Private);
            ADD_FAILURE() << "no failure";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), c.number);
        }
    }
}

TEST(InstallerServices, FreeSpaceIsMeasuredWhereTheFolderWillBe)
{
    test::TempHome home(false);
    const std::uintmax_t free = DiskFreeSpace(home.Root());
    EXPECT_GT(free, 0u);
    // The same file system, measured a moment apart: other programs may
    // write meanwhile, so the two agree within a margin, not to the byte.
    const std::uintmax_t ahead = DiskFreeSpace(home.Root() + "/not/yet/made");
    // 256 << 20 is 256 × 1,048,576 = 268,435,456 bytes.
    const std::uintmax_t margin = 256u << 20;
    // Takes the absolute difference without wrapping the unsigned subtraction below zero.
    EXPECT_LT(ahead > free ? ahead - free : free - ahead, margin);
}

TEST(InstallerServices, TheLibrariesAProgramNeedsAreReadAndLookedUp)
{
    // Reads the needed-library list of a system binary. An unknown library name yields an empty
    // path rather than an error.
    std::vector<std::string> needed = NeededLibraries("/bin/true");
    EXPECT_NE(std::find(needed.begin(), needed.end(), "libc.so.6"), needed.end());
    EXPECT_NE(SharedLibraryPath("libc.so.6"), "");
    EXPECT_EQ(SharedLibraryPath("libkvr-none-such.so.9"), "");
    test::TempHome home(false);
    test::WriteFile(home.Root() + "/script", "#!/bin/sh\n");
    for (const std::string& path : {home.Root() + "/script", home.Root() + "/missing"}) {
        try {
            NeededLibraries(path);
            ADD_FAILURE() << path;
        } catch (const KvrError& e) {
            // A shell script exists but has no library list, so it gives TypeMismatch; a missing
            // file gives FileNotFound.
            EXPECT_EQ(e.Code(), path.ends_with("script") ? Err::TypeMismatch : Err::FileNotFound);
        }
    }
}

}  // namespace
}  // namespace kvr
