/*
 * Checks that InitFolders derives every program folder from the temporary HOME, from an absolute
 * XDG_DATA_HOME and from the desktop entry of ~/.config/user-dirs.dirs, and that ResetProgramState
 * works the folders out again. Each test first sets the environment or writes the files it depends
 * on, then calls InitFolders itself and reads the shared Folders state.
 */
#include "core/folders/folders.h"
#include "platform/base/xdg_folders.h"
#include "tests/support/program_state.h"
#include "tests/support/temp_home.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace kvr {
namespace {

class FoldersTest : public ::testing::Test {
protected:
    test::TempHome home{false};
    // Declared after home, so home is built first and h holds its folder.
    std::string h = home.Home();
};

TEST_F(FoldersTest, InstallFolderAndTheOthersFollowTheDataHome)
{
    InitFolders();
    EXPECT_EQ(Folders.ProgramFilesDir, h + "/.local/share");
    EXPECT_EQ(Folders.InstallDir, h + "/.local/share/Corvane Ismerel");
    EXPECT_EQ(Folders.WinDir, h + "/.local/share/Corvane Technology/");
    EXPECT_EQ(Folders.SysDir, h + "/.local/share/Corvane Technology/runtime/");
    EXPECT_EQ(Folders.ProgramsDir, h + "/.local/share/applications");
    EXPECT_EQ(Folders.FontsDir, h + "/.local/share/fonts");
    EXPECT_EQ(Folders.DesktopDir, h + "/Desktop");
    EXPECT_EQ(Folders.WinDrive.back(), '/');
    // InstallPath appends a path that starts with '/' to InstallDir.
    EXPECT_EQ(InstallPath("/exe/Corvex.ini"), h + "/.local/share/Corvane Ismerel/exe/Corvex.ini");
}

TEST_F(FoldersTest, RelativeXdgValuesAreIgnoredAndCaseIsKept)
{
    setenv("XDG_DATA_HOME", "relative/data", 1);
    InitFolders();
    EXPECT_EQ(Folders.InstallDir, h + "/.local/share/Corvane Ismerel");
    // An absolute value with a trailing '/' loses it, so no double '/' stands before the install
    // folder.
    setenv("XDG_DATA_HOME", (h + "/Mixed Case/Data/").c_str(), 1);
    InitFolders();
    EXPECT_EQ(Folders.InstallDir, h + "/Mixed Case/Data/Corvane Ismerel");
    EXPECT_EQ(Folders.WinDir, h + "/Mixed Case/Data/Corvane Technology/");
}

TEST_F(FoldersTest, DesktopFromUserDirs)
{
    // Only the XDG_DESKTOP_DIR line sets DesktopDir, with $HOME replaced by the temporary home.
    test::WriteFile(h + "/.config/user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                                   "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                                   "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    InitFolders();
    EXPECT_EQ(Folders.DesktopDir, h + "/Schreibtisch");
}

// A test that moved the folders leaves the next one those of its own HOME.
TEST_F(FoldersTest, AResetPutsBackTheFoldersOfTheTemporaryHome)
{
    InitFolders();
    // A copy taken before the folders are moved, so the reset has to work them out again rather
    // than keep the changes.
    const FolderState fresh = Folders;
    Folders.InstallDir = h + "/elsewhere";
    Folders.DesktopDir.clear();
    test::ResetProgramState();
    EXPECT_EQ(Folders.InstallDir, fresh.InstallDir);
    EXPECT_EQ(Folders.DesktopDir, fresh.DesktopDir);
    EXPECT_EQ(Folders.WinDir, fresh.WinDir);
}

}  // namespace
}  // namespace kvr
