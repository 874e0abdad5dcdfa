// The built installer run unattended, then the uninstaller, in the
// environments a user may have: a HOME written with a trailing '/' or a
// "..", a data folder outside HOME, blanks, non-ASCII letters or '%' in the
// path, a relative or root HOME, a link where a folder the installer owns
// should be, read-only setup files, a folder in the place of a menu entry,
// an update that finds part of the installation missing, the program
// running at the uninstall. What the installer makes the uninstaller
// removes; what is not the installer's is never touched.
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "platform/base/msgbox.h"
#include "tests/support/end_recorder.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/other_lock_holder.h"
#include "tests/support/qt_app.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_home.h"
#include "tests/support/tree_snapshot.h"
#include "tests/support/window_driver.h"
#include "uninstaller/uninstall_window.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

const std::string kSetup = std::string(KVR_BINARY_DIR) + "/setup";

enum class Owned { None, InstallFolder, VendorFolder, MenuFolder };

// What else the user's machine holds or does.
enum class Also {
    Nothing,
    ProgramRunning,            // at the uninstall, then closed for a second one
    ReadOnlySetupFiles,        // copies, not links, each chmod a-w; the umask 000
    HomeIsRoot,                // HOME=/, the desktop named in user-dirs.dirs
    LinkBeforeDotDot,          // home is "elsewhere/link/../home", the link to "real/sub"
    LauncherMissingAtUpdate,   // a second run after the desktop launcher was deleted
    DialoguesMissingAtUpdate,  // a second run after dlg was deleted, isp holding a file
    FolderForProgramEntry,     // a folder in the place of each menu entry
    FolderForManualEntry,
    FolderForUninstallEntry,
};

struct Case {
    const char* name;
    std::string home;      // relative to the temporary root; HOME is this relative path itself when
    bool relativeHome;     // set (the installer runs in root/setup)
    std::string dataHome;  // relative to the root; "" when XDG_DATA_HOME is unset
    Owned link;            // the folder a link to the decoy stands in place of
    int installStatus;
    std::string lastLogLine;  // "" when no log is written
    std::string closingBox;
    Also also = Also::Nothing;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const std::string Complete = "Removal is Complete";
const std::string Errors = "Uninstall Error(s)";
// Unattended nothing opens: the log names where the instructions are.
const std::string RepairCopy = "Temp/KvRepair.txt";
const std::string Repair = "Read 'Instructions to Repair Installation' in <vendor>" + RepairCopy + ".";

const char* const EntryTitles[] = {"Corvane Ismerel", "Ismerel User's Manual", "Uninstall Ismerel"};

class InstallAndRemove : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        test::QtApp();
        const Case& c = GetParam();
        if (c.also == Also::LinkBeforeDotDot) {
            fs::create_directories(root() + "/real/sub");
            fs::create_directories(root() + "/elsewhere");
            fs::create_directory_symlink(root() + "/real/sub", root() + "/elsewhere/link");
        }
        homeValue_ = c.also == Also::HomeIsRoot ? "/" : c.relativeHome ? c.home : root() + "/" + c.home;
        const std::string home = c.relativeHome ? root() + "/setup/" + c.home : root() + "/" + c.home;
        dataHome_ = c.dataHome.empty() ? home + "/.local/share" : root() + "/" + c.dataHome;
        desktop_ = home + "/Desktop";
        if (c.also == Also::HomeIsRoot)
            WriteFile(root() + "/config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + desktop_ + "\"\n");
        // The user's folders, made before the installation, the menu folders
        // every program that adds to the menu shares among them.
        fs::create_directories(desktop_);
        fs::create_directories(dataHome_ + "/applications");
        fs::create_directories(dataHome_ + "/desktop-directories");
        fs::create_directories(root() + "/config/menus/applications-merged");
        WriteFile(desktop_ + "/notes.txt", "my notes\n");
        if (c.also == Also::ReadOnlySetupFiles)
            CopySetupFolderReadOnly(root() + "/setup");
        else
            test::LinkSetupFolder(root() + "/setup");
        if (const std::string title = FolderEntryTitle(); !title.empty())
            fs::create_directories(dataHome_ + "/applications/Corvane Technology/" + title + ".desktop");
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

    // The setup files copied, each then made read-only (chmod a-w).
    static void CopySetupFolderReadOnly(const std::string& folder)
    {
        test::LinkSetupFolder(folder);
        for (const auto& f : fs::directory_iterator(folder)) {
            const std::string bytes = ReadFile(f.path().string());
            fs::remove(f.path());
            WriteFile(f.path().string(), bytes);
            ::chmod(f.path().c_str(), f.path().filename() == "Kvrmain" ? 0555 : 0444);
        }
    }
    // The menu entry a folder stands in place of, "" for none.
    std::string FolderEntryTitle() const
    {
        switch (GetParam().also) {
        case Also::FolderForProgramEntry: return EntryTitles[0];
        case Also::FolderForManualEntry: return EntryTitles[1];
        case Also::FolderForUninstallEntry: return EntryTitles[2];
        default: return "";
        }
    }
    std::string GroupEntry(const std::string& title) const
    {
        return dataHome_ + "/applications/Corvane Technology/" + title + ".desktop";
    }

    // Runs the installer unattended: its exit status.
    int RunInstaller()
    {
        const bool openMask = GetParam().also == Also::ReadOnlySetupFiles;
        const mode_t saved = openMask ? ::umask(0) : 0;
        auto installer = std::make_unique<test::ChildProgram>(
            std::vector<std::string>{kSetup + "/Kvrinst", "--non-interactive"}, root() + "/setup", environment_);
        if (openMask)
            ::umask(saved);
        const int status = installer->Wait(60);
        stderr_ = installer->StandardError();
        return status;
    }

    // What an update finds changed since the installation.
    void ChangeBeforeTheUpdate()
    {
        switch (GetParam().also) {
        case Also::LauncherMissingAtUpdate: fs::remove(desktop_ + "/Corvane Ismerel.desktop"); break;
        case Also::DialoguesMissingAtUpdate:
            fs::remove_all(dataHome_ + "/Corvane Ismerel/dlg");
            WriteFile(dataHome_ + "/Corvane Ismerel/isp/I20240101.isp", "the user's Inspiration\r\n");
            break;
        default: break;
        }
    }

    // What a complete installation made, with its modes: the programs, the
    // data files and the group's menu file and directory entry the user's
    // own, the menu entries, their folder and the launcher never writable by
    // group or others.
    void ExpectTheInstallation()
    {
        const std::string install = dataHome_ + "/Corvane Ismerel";
        const std::vector<std::pair<std::string, unsigned>> files = {
            {install + InstallLayout::InExe(InstallLayout::MainProgram), 0700u},
            {WinDir() + "Kvrdrop", 0700u},
            {install + InstallLayout::InExe(InstallLayout::SystemFile), 0600u},
            {install + InstallLayout::InExe(InstallLayout::MatrixFile), 0600u},
            {install + InstallLayout::InTop(InstallLayout::UsersManual), 0600u},
            {install + InstallLayout::InTop(InstallLayout::Description), 0600u},
            {root() + "/config/menus/applications-merged/corvane-technology.menu", 0600u},
            {dataHome_ + "/desktop-directories/corvane-technology.directory", 0600u}};
        for (const auto& [file, mode] : files)
            EXPECT_EQ(Mode(file), mode) << file;
        std::vector<std::string> launchers = {dataHome_ + "/applications/Corvane Technology",
                                              desktop_ + "/Corvane Ismerel.desktop"};
        for (const char* title : EntryTitles)
            launchers.push_back(GroupEntry(title));
        for (const std::string& launcher : launchers) {
            EXPECT_TRUE(fs::exists(launcher)) << launcher;
            EXPECT_EQ(Mode(launcher) & 022u, 0u) << launcher;
        }
        // The desktop's own loader opens the program's and the uninstaller's
        // entries and starts what they name.
        for (const char* title : {EntryTitles[0], EntryTitles[2]})
            EXPECT_EQ(test::RunTool({"gio", "launch", GroupEntry(title)}), 0) << title;
    }
    // The path relative to the root, as the system finds it (links above
    // its last component taken), in the form a snapshot names it.
    std::string Relative(const std::string& path) const
    {
        const fs::path p(path);
        return (fs::weakly_canonical(p.parent_path()) / p.filename())
            .lexically_relative(fs::weakly_canonical(root()))
            .string();
    }
    static unsigned Mode(const std::string& path)
    {
        struct stat st = {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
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
    std::string LastLogLine(const std::string& log = "CorvexInstallNew.log") const
    {
        if (fs::is_symlink(OwnedFolder(Owned::VendorFolder)) || !fs::exists(WinDir() + log))
            return "";
        std::string text = ReadFile(WinDir() + log);
        if (text.size() < 2)
            return "";
        text.erase(text.size() - 2);
        return text.substr(text.rfind("\r\n") + 2);
    }

    test::TempHome temp_{false};
    std::string homeValue_, dataHome_, desktop_, stderr_;
    std::vector<std::string> environment_;
    test::TreeSnapshot before_, decoy_;
    test::MsgBoxRecorder boxes_;
    test::EndRecorder ends_;
};

TEST_P(InstallAndRemove, WhatTheInstallerMakesTheUninstallerRemoves)
{
    const Case& c = GetParam();
    const bool update = c.also == Also::LauncherMissingAtUpdate || c.also == Also::DialoguesMissingAtUpdate;
    if (update) {
        ASSERT_EQ(RunInstaller(), 0) << stderr_;
        ChangeBeforeTheUpdate();
    }
    EXPECT_EQ(RunInstaller(), c.installStatus) << stderr_;
    std::string lastLogLine = c.lastLogLine;
    if (const std::size_t at = lastLogLine.find("<vendor>"); at != std::string::npos) {
        lastLogLine.replace(at, 8, WinDir());
        EXPECT_EQ(ReadFile(WinDir() + RepairCopy), ReadFile(kSetup + "/KvRepair.txt"));
    }
    EXPECT_EQ(LastLogLine(update ? "CorvexInstallUpd.log" : "CorvexInstallNew.log"), lastLogLine);
    if (c.installStatus == 0) {
        // Every path the installation wrote down is in its normal form.
        const std::string log = ReadFile(WinDir() + "CorvexInstallNew.log");
        EXPECT_EQ(log.find("//"), std::string::npos);
        EXPECT_EQ(log.find("/../"), std::string::npos);
        ExpectTheInstallation();
    }
    if (c.also == Also::DialoguesMissingAtUpdate) {
        EXPECT_TRUE(fs::is_directory(dataHome_ + "/Corvane Ismerel/dlg"));
        EXPECT_EQ(ReadFile(dataHome_ + "/Corvane Ismerel/isp/I20240101.isp"), "the user's Inspiration\r\n");
    }
    // A menu entry that cannot be written leaves the others.
    if (const std::string title = FolderEntryTitle(); !title.empty()) {
        for (const char* other : EntryTitles)
            EXPECT_EQ(fs::is_regular_file(GroupEntry(other)), other != title) << other;
    }
    EXPECT_EQ(test::SnapshotTree(root() + "/decoy"), decoy_);

    const test::TreeSnapshot installed = test::SnapshotTree(root());
    if (c.also == Also::ProgramRunning) {
        // Refused whole, and said why: nothing is removed.
        {
            Folders = {};
            test::OtherLockHolder running(dataHome_ + "/Corvane Ismerel/exe/Kvrmain.lock");
            ASSERT_TRUE(running.Held());
            EXPECT_EQ(Uninstall(), Errors);
            EXPECT_EQ(boxes_.Boxes().back().Text,
                      "Corvane Ismerel is running: close it, then uninstall again.\r\n\r\nNothing has been removed.");
        }
        const std::string lock = Relative(dataHome_ + "/Corvane Ismerel/exe/Kvrmain.lock");
        EXPECT_EQ(test::Without(test::SnapshotTree(root()), lock), test::Without(installed, lock));
    }
    EXPECT_EQ(Uninstall(), c.closingBox);
    // Everything is as before the installation, the vendor folder with the
    // logs and the uninstaller apart, and the group folder of an entry the
    // user had replaced with a folder; the decoy behind a link is untouched.
    const std::string vendor = Relative(OwnedFolder(Owned::VendorFolder));
    test::TreeSnapshot expected = test::Without(before_, vendor);
    if (!FolderEntryTitle().empty())
        expected = test::Without(expected, Relative(OwnedFolder(Owned::MenuFolder)));
    EXPECT_EQ(test::Without(test::SnapshotTree(root()), vendor), expected);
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
    {"ProgramRunningAtTheUninstall", "home", false, "", Owned::None, 0, "Installation is complete.", Complete,
     Also::ProgramRunning},
    {"ReadOnlySetupFilesUnderAnOpenUmask", "home", false, "", Owned::None, 0, "Installation is complete.", Complete,
     Also::ReadOnlySetupFiles},
    {"RelativeHomeWithAbsoluteDataHome", "relhome", true, "data/share", Owned::None, 1, "", Errors},
    {"HomeIsTheRoot", "user", false, "data/share", Owned::None, 1, "", Errors, Also::HomeIsRoot},
    {"HomeNotInUtf8",
     "h\xff"
     "me",
     false, "", Owned::None, 1, "", Errors},
    // Malformed UTF-8 the desktop refuses in an entry: '/' overlong, a surrogate.
    {"HomeWithAnOverlongSlash",
     "h\xc0\xaf"
     "me",
     false, "", Owned::None, 1, "", Errors},
    {"HomeWithASurrogate",
     "h\xed\xa0\x80"
     "me",
     false, "", Owned::None, 1, "", Errors},
    {"LinkBeforeDotDotInHome", "elsewhere/link/../home", false, "", Owned::None, 0, "Installation is complete.",
     Complete, Also::LinkBeforeDotDot},
    {"PercentInTheDataFolder", "home", false, "data 100%/share", Owned::None, 0, "Installation is complete.", Complete},
    {"FolderInPlaceOfTheProgramEntry", "home", false, "", Owned::None, 1, Repair, Complete,
     Also::FolderForProgramEntry},
    {"FolderInPlaceOfTheManualEntry", "home", false, "", Owned::None, 1, Repair, Complete, Also::FolderForManualEntry},
    {"FolderInPlaceOfTheUninstallEntry", "home", false, "", Owned::None, 1, Repair, Complete,
     Also::FolderForUninstallEntry},
    {"LauncherMissingAtUpdate", "home", false, "", Owned::None, 0, "Installation is complete.", Complete,
     Also::LauncherMissingAtUpdate},
    {"DialoguesMissingAtUpdate", "home", false, "", Owned::None, 0, "Installation is complete.", Complete,
     Also::DialoguesMissingAtUpdate},
};

INSTANTIATE_TEST_SUITE_P(Environments, InstallAndRemove, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kvr
