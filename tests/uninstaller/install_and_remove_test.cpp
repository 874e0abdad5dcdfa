// The built installer run unattended, then the uninstaller, in the
// environments a user may have: a HOME written with a trailing '/' or a
// "..", a data folder outside HOME, blanks and non-ASCII letters in the
// path, a relative HOME, and a link where a folder the installer owns
// should be, pointing to a folder of the user's. What the installer makes
// the uninstaller removes; what is not the installer's is never touched.
#include "core/folders/folders.h"
#include "platform/base/msgbox.h"
#include "tests/support/end_recorder.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/qt_app.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_home.h"
#include "tests/support/tree_snapshot.h"
#include "tests/support/window_driver.h"
#include "uninstaller/uninstall_window.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

const std::string kSetup = std::string(KVR_BINARY_DIR) + "/setup";

enum class Owned { None, InstallFolder, VendorFolder, MenuFolder };

struct Case {
    const char* name;
    std::string home;      // relative to the temporary root; HOME is this relative path itself when
    bool relativeHome;     // set (the installer runs in root/setup)
    std::string dataHome;  // relative to the root; "" when XDG_DATA_HOME is unset
    Owned link;            // the folder a link to the decoy stands in place of
    int installStatus;
    std::string lastLogLine;  // "" when no log is written
    std::string closingBox;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const std::string Complete = "Removal is Complete";
const std::string Errors = "Uninstall Error(s)";

class InstallAndRemove : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        test::QtApp();
        const Case& c = GetParam();
        homeValue_ = c.relativeHome ? c.home : root() + "/" + c.home;
        const std::string home = c.relativeHome ? root() + "/setup/" + c.home : root() + "/" + c.home;
        dataHome_ = c.dataHome.empty() ? home + "/.local/share" : root() + "/" + c.dataHome;
        // The user's folders, made before the installation.
        fs::create_directories(home + "/Desktop");
        fs::create_directories(dataHome_ + "/applications");
        WriteFile(home + "/Desktop/notes.txt", "my notes\n");
        test::LinkSetupFolder(root() + "/setup");
        WriteFile(root() + "/decoy/Corvex.txt", "the user's own Corvex.txt\n");
        WriteFile(root() + "/decoy/CorvexInstallNew.log", "the user's own log\n");
        WriteFile(root() + "/decoy/Corvane Ismerel.desktop", "the user's own entry\n");
        const std::string owned = OwnedFolder(c.link);
        if (!owned.empty())
            fs::create_directory_symlink(root() + "/decoy", owned);
        environment_ = {"HOME=" + homeValue_, "XDG_CONFIG_HOME=" + root() + "/config",
                        "XDG_RUNTIME_DIR=" + temp_.RuntimeDir(), "PATH=/nonexistent"};
        if (!c.dataHome.empty())
            environment_.push_back("XDG_DATA_HOME=" + dataHome_);
        before_ = test::SnapshotTree(root());
        decoy_ = test::SnapshotTree(root() + "/decoy");
    }

    std::string root() const { return temp_.Root(); }
    std::string WinDir() const { return dataHome_ + "/Corvane Technology/"; }
    std::string OwnedFolder(Owned which) const
    {
        switch (which) {
        case Owned::InstallFolder: return dataHome_ + "/Corvane Ismerel";
        case Owned::VendorFolder: return dataHome_ + "/Corvane Technology";
        case Owned::MenuFolder: return dataHome_ + "/applications/Corvane Technology";
        case Owned::None: break;
        }
        return "";
    }

    // The uninstaller in this process, in the same environment: its
    // closing box's title.
    std::string Uninstall()
    {
        setenv("HOME", homeValue_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root() + "/config").c_str(), 1);
        if (GetParam().dataHome.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
        Folders = {};
        LoadUninstallWindow();
        boxes_.QueueReply(Mb::Yes);
        test::WindowDriver(UninstallForm(), &boxes_).Click("cmdUninstall");
        UnloadUninstallWindow();
        return boxes_.Boxes().empty() ? "" : boxes_.Boxes().back().Title;
    }

    // Of the run's log; a link in the vendor folder's place holds none.
    std::string LastLogLine() const
    {
        if (fs::is_symlink(OwnedFolder(Owned::VendorFolder)))
            return "";
        std::string text = ReadFile(WinDir() + "CorvexInstallNew.log");
        if (text.size() < 2)
            return "";
        text.erase(text.size() - 2);
        return text.substr(text.rfind("\r\n") + 2);
    }

    test::TempHome temp_{false};
    std::string homeValue_, dataHome_;
    std::vector<std::string> environment_;
    test::TreeSnapshot before_, decoy_;
    test::MsgBoxRecorder boxes_;
    test::EndRecorder ends_;
};

TEST_P(InstallAndRemove, WhatTheInstallerMakesTheUninstallerRemoves)
{
    const Case& c = GetParam();
    test::ChildProgram installer({kSetup + "/Kvrinst", "--non-interactive"}, root() + "/setup", environment_);
    EXPECT_EQ(installer.Wait(60), c.installStatus) << installer.StandardError();
    EXPECT_EQ(LastLogLine(), c.lastLogLine);
    if (c.installStatus == 0) {
        // Every path the installation wrote down is in its normal form.
        const std::string log = ReadFile(WinDir() + "CorvexInstallNew.log");
        EXPECT_EQ(log.find("//"), std::string::npos);
        EXPECT_EQ(log.find("/../"), std::string::npos);
        for (const std::string& made : {dataHome_ + "/Corvane Ismerel/exe/Kvrmain",
                                        dataHome_ + "/applications/Corvane Technology/Corvane Ismerel.desktop"})
            EXPECT_TRUE(fs::exists(made)) << made;
    }
    EXPECT_EQ(test::SnapshotTree(root() + "/decoy"), decoy_);

    EXPECT_EQ(Uninstall(), c.closingBox);
    // Everything is as before the installation, the vendor folder with the
    // logs and the uninstaller apart; the decoy behind a link is untouched.
    const std::string vendor =
        fs::path(OwnedFolder(Owned::VendorFolder)).lexically_normal().lexically_relative(root()).string();
    EXPECT_EQ(test::Without(test::SnapshotTree(root()), vendor), test::Without(before_, vendor));
    EXPECT_EQ(test::SnapshotTree(root() + "/decoy"), decoy_);
}

const Case cases[] = {
    {"PlainHome", "home", false, "", Owned::None, 0, "Installation is complete.", Complete},
    {"HomeWithATrailingSlash", "home/", false, "", Owned::None, 0, "Installation is complete.", Complete},
    {"HomeWithDotDot", "other/../home", false, "", Owned::None, 0, "Installation is complete.", Complete},
    {"DataHomeOutsideHome", "home", false, "data disk/share", Owned::None, 0, "Installation is complete.", Complete},
    {"BlanksAndNonAscii", "my h\xc3\xb6me folder", false, "", Owned::None, 0, "Installation is complete.", Complete},
    {"RelativeHome", "relhome", true, "", Owned::None, 1, "", Errors},
    {"LinkAtTheInstallFolder", "home", false, "", Owned::InstallFolder, 1, "Installation has failed.", Errors},
    {"LinkAtTheVendorFolder", "home", false, "", Owned::VendorFolder, 1, "", Errors},
    {"LinkAtTheMenuFolder", "home", false, "", Owned::MenuFolder, 1, "Installation has failed.", Errors},
};

INSTANTIATE_TEST_SUITE_P(Environments, InstallAndRemove, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kvr
