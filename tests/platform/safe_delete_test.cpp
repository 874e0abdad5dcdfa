// Deleting a folder or a file inside a base folder of the user's home:
// the whole tree and nothing beyond it, and nothing at all when a guard
// refuses the target.
#include "platform/base/safe_delete.h"
#include "tests/support/temp_home.h"
#include "tests/support/tree_snapshot.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::WriteFile;

// Each test starts from a home inside a temporary root, a file beside the home under outside/, and
// a folder Program under ~/.local/share holding files one, two and three levels deep.
class SafeDelete : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved because the guard test changes the working folder; TearDown puts it back so no
        // later test runs from inside the temporary root.
        savedCwd_ = fs::current_path();
        // It lies under the root but beyond the home, so links to it and the "outside the home"
        // case show what must never be deleted.
        WriteFile(Outside("keep.txt"), "outside the home\n");
        WriteFile(Share("Program/readme.txt"), "inside\n");
        WriteFile(Share("Program/dlg/one.dlg"), "a Dialogue\r\n");
        WriteFile(Share("Program/dlg/deep/two.dlg"), "another\r\n");
    }
    void TearDown() override { fs::current_path(savedCwd_); }

    std::string Share(const std::string& relative = "") const
    {
        // With no argument this gives the base folder itself with no trailing slash, which the
        // guards would refuse.
        return home.Home() + "/.local/share" + (relative.empty() ? "" : "/" + relative);
    }
    std::string Outside(const std::string& relative) const { return home.Root() + "/outside/" + relative; }
    test::TreeSnapshot Everything() const { return test::SnapshotTree(home.Root()); }

    test::TempHome home{false};

private:
    fs::path savedCwd_;
};

// Links inside the tree go as links; what they point to stays.
TEST_F(SafeDelete, DeletesTheWholeTreeAndNothingItsLinksPointTo)
{
    // A folder link out of the tree: following it would delete keep.txt.
    fs::create_directory_symlink(home.Root() + "/outside", Share("Program/dlg/to-folder"));
    fs::create_symlink(Outside("keep.txt"), Share("Program/to-file"));
    // A dangling link has no target to check, yet it must still go with the tree.
    fs::create_symlink(Outside("missing"), Share("Program/dangling"));
    // Taken after the links are made, so Without below must drop them along with the files.
    const test::TreeSnapshot before = Everything();

    const DeleteReport report = DeleteFolderInside(Share(), "Program");

    EXPECT_EQ(report.Outcome, DeleteOutcome::Deleted);
    EXPECT_TRUE(report.Stayed.empty());
    // Only the Program subtree is gone; outside/keep.txt and the base folder remain.
    EXPECT_EQ(Everything(), test::Without(before, "home/.local/share/Program"));
}

TEST_F(SafeDelete, GuardsRefuseTheTargetAndTouchNothing)
{
    // The link points inside the base, so it can only be refused for being a link, not for where
    // it leads.
    fs::create_directory_symlink(Share("Program"), Share("Linked"));
    // A decoy tree: if the relative base were resolved against the working folder, this Program
    // would be deleted and the snapshot would differ.
    fs::create_directories(home.Root() + "/cwd/home/.local/share/Program");
    // A relative base would name this folder.
    fs::current_path(home.Root() + "/cwd");
    const std::string h = home.Home();
    struct Case {
        const char* what;
        std::string base, name;
    } cases[] = {
        {"an empty base", "", "Program"},
        {"a relative base", "home/.local/share", "Program"},
        {"a base with ..", h + "/.local/share/../share", "Program"},
        {"a base with a doubled /", h + "/.local//share", "Program"},
        {"a base with a trailing /", h + "/.local/share/", "Program"},
        {"a name of two components", h + "/.local", "share/Program"},
        {"the name ..", Share("Program/dlg"), ".."},
        {"an empty name", Share(), ""},
        {"the home itself", home.Root(), "home"},
        {"outside the home", home.Root(), "outside"},
        {"an XDG base folder", h + "/.local", "share"},
        {"a folder above an XDG base folder", h, ".local"},
        {"a symbolic link", Share(), "Linked"},
    };
    // Since a refusal touches nothing, one snapshot serves every case.
    const test::TreeSnapshot before = Everything();
    for (const Case& c : cases) {
        const DeleteReport report = DeleteFolderInside(c.base, c.name);
        EXPECT_EQ(report.Outcome, DeleteOutcome::Refused) << c.what;
        EXPECT_EQ(Everything(), before) << c.what;
    }
    EXPECT_EQ(DeleteFileInside(Share("Program"), "readme.txt/").Outcome, DeleteOutcome::Refused);
    EXPECT_EQ(Everything(), before);
}

// Nothing is forced: the read-only file keeps its place and its mode, and
// so do the folders above it; everything else goes.
TEST_F(SafeDelete, AReadOnlyFileStaysWithTheFoldersAboveIt)
{
    const std::string readOnly = Share("Program/dlg/deep/two.dlg");
    // Only the file loses its write bits; its folder stays writable, so on POSIX unlinking would
    // still succeed, and the file staying shows that its own mode is honoured.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const test::TreeSnapshot before = Everything();

    const DeleteReport report = DeleteFolderInside(Share(), "Program");

    EXPECT_EQ(report.Outcome, DeleteOutcome::Incomplete);
    // Deepest first: the file, then each folder that cannot go because it still holds it, up to
    // Program.
    EXPECT_EQ(report.Stayed,
              (std::vector<std::string>{readOnly, Share("Program/dlg/deep"), Share("Program/dlg"), Share("Program")}));
    test::TreeSnapshot expected = test::Without(before, "home/.local/share/Program");
    // The empty suffix restores Program itself; each restored entry keeps its snapshot, mode
    // included.
    for (const char* kept : {"", "/dlg", "/dlg/deep", "/dlg/deep/two.dlg"}) {
        const std::string relative = "home/.local/share/Program" + std::string(kept);
        expected[relative] = before.at(relative);
    }
    EXPECT_EQ(Everything(), expected);
}

TEST_F(SafeDelete, TheTargetMustBeOfTheKindAsked)
{
    const test::TreeSnapshot before = Everything();
    // A missing name, a missing base, a file asked for as a folder and a folder asked for as a
    // file all give NotFound and change nothing.
    EXPECT_EQ(DeleteFolderInside(Share(), "Missing").Outcome, DeleteOutcome::NotFound);
    EXPECT_EQ(DeleteFolderInside(Share("Missing"), "Program").Outcome, DeleteOutcome::NotFound);
    EXPECT_EQ(DeleteFolderInside(Share("Program"), "readme.txt").Outcome, DeleteOutcome::NotFound);
    EXPECT_EQ(DeleteFileInside(Share(), "Program").Outcome, DeleteOutcome::NotFound);
    EXPECT_EQ(Everything(), before);

    EXPECT_EQ(DeleteFileInside(Share("Program"), "readme.txt").Outcome, DeleteOutcome::Deleted);
    EXPECT_EQ(Everything(), test::Without(before, "home/.local/share/Program/readme.txt"));
}

}  // namespace
}  // namespace kvr
