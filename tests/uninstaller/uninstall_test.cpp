// The uninstaller as its user runs it, on an installation the installer's
// sequence made in a temporary HOME: declined, run through, run a second
// time, and run where a guard of the delete must hold.
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "installer/fontset.h"
#include "installer/install_sequence.h"
#include "installer/installer_startup.h"
#include "installer/installer_state.h"
#include "platform/base/cp1252.h"
#include "platform/base/files.h"
#include "platform/base/mounts.h"
#include "platform/base/msgbox.h"
#include "platform/qt/end_request.h"
#include "platform/qt/forms.h"
#include "tests/support/end_recorder.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/other_lock_holder.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_home.h"
#include "tests/support/tree_snapshot.h"
#include "tests/support/window_driver.h"
#include "uninstaller/removal.h"
#include "uninstaller/uninstall_window.h"

#include <QTest>
#include <QWidget>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::WriteFile;

const std::string ConfirmTitle = "Remove the Corvane Ismerel from your System";
const std::string ConfirmText =
    "Are you certain you wish to remove the Corvane Ismerel from your system? If not, close this window.";
constexpr Mb ConfirmStyle = Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2;
const std::string CompleteTitle = "Removal is Complete";
const std::string ErrorTitle = "Uninstall Error(s)";

// What the installation made, relative to the temporary root.
const std::string InstallFolder = "home/.local/share/Corvane Ismerel";
const std::string GroupFolder = "home/.local/share/applications/Corvane Technology";
// The menu file and the directory entry that make the group a folder of the
// desktop's menu.
const std::string GroupMenu = "home/.config/menus/applications-merged/corvane-technology.menu";
const std::string GroupDirectory = "home/.local/share/desktop-directories/corvane-technology.directory";
const std::string DesktopEntry = "home/Desktop/Corvane Ismerel.desktop";

class Uninstaller : public ::testing::Test {
public:
    std::string Path(const std::string& relative) const { return home.Root() + "/" + relative; }

    test::TempHome home{false};
    // Holds the main program's lock as a running Kvrmain would.
    std::unique_ptr<test::OtherLockHolder> runningProgram;

protected:
    void SetUp() override
    {
        test::QtApp();
        savedCwd_ = fs::current_path();
        Install();
        if (HasFatalFailure())
            return;
        // The user's writing and the desktop's other entries.
        WriteFile(home.Install(InstallLayout::Dlg + "/Dialogue1.dlg"), "A kept Dialogue\r\n");
        WriteFile(home.Install(InstallLayout::InExe(InstallLayout::SettingsFile)), " 1 \r\n");
        WriteFile(Path("home/.local/share/applications/other.desktop"), "[Desktop Entry]\n");
        WriteFile(Path("home/Desktop/notes.txt"), "my notes\n");
        Folders = {};  // the uninstaller sets them up itself
    }
    void TearDown() override
    {
        SetMountTableSource(nullptr);
        UnloadUninstallWindow();
        fs::current_path(savedCwd_);
    }

    // An installation through the install sequence (new, or an update of
    // one in place), from a setup folder of the test's own.
    void Install()
    {
        Installer = {};
        InstallFonts = {"", "", "Liberation Serif", "Liberation Serif Italic"};
        const std::string setup = Path("setup/");
        WriteFile(setup + "Kvrmain", test::ReadFile("/bin/true"));
        fs::permissions(setup + "Kvrmain", fs::perms::owner_all);
        const std::vector<std::pair<std::string, std::string>> files = {{"Kvrdrop", "uninstaller\n"},
                                                                        {"Kvr41.sys", "system file\r\n"},
                                                                        {"Kvr41.mtx", "matrix file\r\n"},
                                                                        {"Corvex.txt", "The User's Manual.\n"},
                                                                        {"file_id.diz", "Corvane Ismerel 4.1\n"},
                                                                        {"KvRepair.txt", "Repair instructions.\n"},
                                                                        {"Eula.txe", "agreement"}};
        for (const auto& [name, bytes] : files)
            WriteFile(setup + name, bytes);
        Installer.SetupDir = setup;
        CheckPriorInstall();
        fs::create_directories(Folders.ProgramFilesDir);
        fs::create_directories(Folders.DesktopDir);
        InstallSystem();
        ASSERT_FALSE(Installer.InstallErrors);
        ASSERT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].Text;
        for (const std::string& made :
             {InstallFolder + InstallLayout::InExe(InstallLayout::MainProgram),
              GroupFolder + "/Corvane Ismerel.desktop", GroupMenu, GroupDirectory, DesktopEntry})
            ASSERT_TRUE(fs::exists(Path(made))) << made;
    }

    test::WindowDriver Window() { return test::WindowDriver(UninstallForm(), &boxes); }

    // Loads the uninstaller, clicks its button and answers the
    // confirmation with reply.
    void RunUninstaller(Mb reply)
    {
        LoadUninstallWindow();
        boxes.QueueReply(reply);
        Window().Click("cmdUninstall");
    }

    // The closing box of a removal run with Yes, after checking the boxes
    // shown and the end.
    test::ShownBox ClosingBoxOfRemoval()
    {
        const std::size_t before = boxes.Boxes().size();
        const int endsBefore = ends.Count();
        RunUninstaller(Mb::Yes);
        EXPECT_EQ(ends.Count(), endsBefore + 1);
        EXPECT_FALSE(UninstallForm()->Visible());
        if (boxes.Boxes().size() != before + 2) {
            ADD_FAILURE() << "expected the confirmation and the closing box";
            return {};
        }
        const test::ShownBox& closing = boxes.Boxes().back();
        EXPECT_EQ(closing.Style, Mb::OkOnly | Mb::Exclamation);
        return closing;
    }
    // The text of the closing box's title: the removal's text, or the
    // errors' text followed by what stayed and why.
    std::string ClosingText(const std::string& title, const std::string& stayed = "") const
    {
        if (title == CompleteTitle)
            return "The Corvane Ismerel has been removed from your system.";
        return "One or more errors were encountered during the uninstall procedure. Some of the components were "
               "missing or previously uninstalled.\r\n\r\n" +
               stayed;
    }

    // The tree as the snapshot before, without the three targets except the
    // kept items (each with everything below it and the folders above it).
    test::TreeSnapshot AfterRemoval(const test::TreeSnapshot& before, const std::vector<std::string>& kept = {})
    {
        test::TreeSnapshot expected = before;
        for (const std::string& target : {InstallFolder, GroupMenu, GroupDirectory, GroupFolder, DesktopEntry})
            expected = test::Without(expected, target);
        for (const auto& [path, item] : before)
            for (const std::string& k : kept)
                if (path == k || path.rfind(k + "/", 0) == 0 || k.rfind(path + "/", 0) == 0)
                    expected[path] = item;
        return expected;
    }

    test::TreeSnapshot Everything() const { return test::SnapshotTree(home.Root()); }

    test::MsgBoxRecorder boxes;
    test::EndRecorder ends;

private:
    fs::path savedCwd_;
};

TEST_F(Uninstaller, TheWindowAsItOpens)
{
    test::ScreenPixels screen(800, 600);
    LoadUninstallWindow();
    test::WindowDriver w = Window();
    Form& form = *UninstallForm();
    EXPECT_EQ(form.Caption(), "Remove the Corvane Ismerel");
    EXPECT_EQ(w.Text("cmdUninstall"), "Remove the Corvane Ismerel");
    EXPECT_EQ(w.Text("Label1"),
              "    This procedure will remove the Corvane Ismerel and all its components from your system. Be "
              "certain that the Corvane Ismerel program is closed, or the removal will fail.\r\n\r\n    If you are "
              "uncertain, close this window, then review the Ismerel User's Manual.");
    EXPECT_EQ(form.ScaleWidth(), 4935);
    EXPECT_EQ(form.ScaleHeight(), 2280);
    EXPECT_EQ(form.Left(), (12000 - 5025) / 2.0);
    EXPECT_EQ(form.Top(), (9000 - 2685) / 1.9);
    EXPECT_FALSE(form.Widget()->windowIcon().isNull());
    EXPECT_EQ(w.Focused(), &w.Find("cmdUninstall"));
    EXPECT_EQ(w.Find("Label1").focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Folders.InstallDir, Path(InstallFolder)) << "the load sets up the folders";
}

// Both paragraphs of the warning show whole in their label, and the button
// whole in the window, whatever the screen.
TEST_F(Uninstaller, TheWarningAndTheButtonShowWhole)
{
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1280, 1024}}) {
        test::ScreenPixels screen(width, height);
        LoadUninstallWindow();
        test::WindowDriver w = Window();
        EXPECT_TRUE(w.TextFits("Label1")) << width;
        for (const char* control : {"Label1", "cmdUninstall"})
            EXPECT_TRUE(w.Whole(control)) << control << " " << width;
        UnloadUninstallWindow();
    }
}

// No, Cancel, or closing the window: the program ends and every target
// stays, byte for byte.
TEST_F(Uninstaller, ADeclinedUninstallChangesNothing)
{
    const test::TreeSnapshot before = Everything();
    for (Mb reply : {Mb::No, Mb::Cancel}) {
        LoadUninstallWindow();
        const int endsBefore = ends.Count();
        EXPECT_EQ(Window().AnswerBox(ConfirmTitle, ConfirmStyle, reply, [&] { Window().Click("cmdUninstall"); }),
                  ConfirmText);
        EXPECT_EQ(ends.Count(), endsBefore + 1) << static_cast<int>(reply);
        EXPECT_FALSE(UninstallForm()->Visible()) << static_cast<int>(reply);
    }
    LoadUninstallWindow();
    const std::size_t boxesBefore = boxes.Boxes().size();
    UninstallForm()->Widget()->close();
    EXPECT_EQ(ends.Count(), 3);
    EXPECT_EQ(boxes.Boxes().size(), boxesBefore);
    EXPECT_EQ(Everything(), before);
}

// The install folder with the Dialogues, the group folder and the desktop
// entry go; the install logs, the uninstaller and everything of the user's
// stay.
TEST_F(Uninstaller, TheFullUninstallThenASecondRun)
{
    const test::TreeSnapshot before = Everything();
    EXPECT_EQ(ClosingBoxOfRemoval().Text, ClosingText(CompleteTitle));
    EXPECT_EQ(boxes.Boxes().front().Text, ConfirmText);
    EXPECT_EQ(boxes.Boxes().front().Style, ConfirmStyle);
    const test::TreeSnapshot removed = Everything();
    EXPECT_EQ(removed, AfterRemoval(before));
    for (const char* stays :
         {"home/.local/share/Corvane Technology/Kvrdrop", "home/.local/share/Corvane Technology/CorvexInstallNew.log"})
        EXPECT_TRUE(removed.contains(stays)) << stays;

    UnloadUninstallWindow();
    const test::ShownBox second = ClosingBoxOfRemoval();
    EXPECT_EQ(second.Title, ErrorTitle);
    std::string notFound;
    for (const std::string& target : {InstallFolder, GroupMenu, GroupDirectory, GroupFolder})
        notFound += (notFound.empty() ? "" : "\r\n") + Path(target) + " was not found.";
    EXPECT_EQ(second.Text, ClosingText(ErrorTitle, notFound));
    EXPECT_EQ(Everything(), removed);
}

// What killed installer runs left half written beside the files of the
// installation (each file's name and ".new"), those the removal takes and
// those that outlive it, goes with it; files of other names stay, those
// that only look like a new file too, byte for byte.
TEST_F(Uninstaller, ThePartialFilesAKilledInstallerLeftGoWithTheInstallation)
{
    const std::string vendor = "home/.local/share/Corvane Technology/";
    const std::vector<std::string> partial = {"home/Desktop/Corvane Ismerel.desktop.new",
                                              GroupMenu + ".new",
                                              GroupDirectory + ".new",
                                              vendor + "CorvexInstallNew.log.new",
                                              vendor + "CorvexInstallUpd.log.new",
                                              vendor + "Kvrdrop.new",
                                              vendor + "Temp/KvRepair.txt.new"};
    for (const std::string& f : partial)
        WriteFile(Path(f), "part of a file");
    WriteFile(Path("home/Desktop/notes.txt.new"), "kept");
    WriteFile(Path(vendor + "Other.log.new"), "kept");
    WriteFile(Path("home/Desktop/.Corvane Ismerel.desktop.250101"), "the user's copy\n");
    WriteFile(Path("home/.config/menus/applications-merged/.corvane-technology.menu.backup"), "the user's menu\n");
    WriteFile(Path("home/.local/share/desktop-directories/.corvane-technology.directory.250101"), "the user's\n");
    WriteFile(Path(vendor + ".Kvrdrop.250101"), "the user's copy\n");
    WriteFile(Path(vendor + ".Kvrdrop.backup"), "the user's copy\n");
    WriteFile(Path(vendor + "Kvrdrop.new2"), "the user's copy\n");
    WriteFile(Path(vendor + ".CorvexInstallNew.log.backup"), "the user's copy\n");
    const test::TreeSnapshot before = Everything();
    EXPECT_EQ(ClosingBoxOfRemoval().Title, CompleteTitle);
    test::TreeSnapshot expected = AfterRemoval(before);
    for (const std::string& f : partial)
        expected = test::Without(expected, f);
    EXPECT_EQ(Everything(), expected);
}

// What stands at the names of a file's new file that is no ordinary file,
// none of which a killed run leaves, stays: a folder with what it holds, a
// link and the file it points to, a FIFO; and nothing goes through a link
// in the place of the vendor folder's Temp.
TEST_F(Uninstaller, OnlyOrdinaryNewFilesGoAndNeverThroughALink)
{
    const std::string vendor = Path("home/.local/share/Corvane Technology/");
    WriteFile(vendor + "Kvrdrop.new/notes", "the user's notes\n");
    WriteFile(Path("home/elsewhere"), "the user's file\n");
    fs::create_symlink(Path("home/elsewhere"), vendor + "CorvexInstallNew.log.new");
    ASSERT_EQ(::mkfifo((vendor + "CorvexInstallUpd.log.new").c_str(), 0600), 0);
    WriteFile(Path("home/other/KvRepair.txt.new"), "the user's file\n");
    fs::create_directory_symlink(Path("home/other"), vendor + "Temp");
    EXPECT_EQ(ClosingBoxOfRemoval().Title, CompleteTitle);
    EXPECT_EQ(test::ReadFile(vendor + "Kvrdrop.new/notes"), "the user's notes\n");
    EXPECT_EQ(fs::read_symlink(vendor + "CorvexInstallNew.log.new"), Path("home/elsewhere"));
    EXPECT_EQ(test::ReadFile(Path("home/elsewhere")), "the user's file\n");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(vendor + "CorvexInstallUpd.log.new")));
    EXPECT_EQ(test::ReadFile(Path("home/other/KvRepair.txt.new")), "the user's file\n");
}

// The user's files in the vendor folder that only look like a copy's new
// file, there before the first installation.
class VendorLookAlikes : public Uninstaller {
protected:
    const std::string Vendor = "home/.local/share/Corvane Technology/";
    const std::vector<std::string> LookAlikes = {".Kvrdrop.250101", ".Kvrdrop.backup", ".Kvrdrop.a1B2c3",
                                                 "Kvrdrop.new2"};

    void SetUp() override
    {
        for (const std::string& name : LookAlikes)
            WriteFile(Path(Vendor + name), "the user's " + name + "\n");
        Uninstaller::SetUp();
    }
    void ExpectLookAlikes()
    {
        for (const std::string& name : LookAlikes)
            EXPECT_EQ(test::ReadFile(Path(Vendor + name)), "the user's " + name + "\n") << name;
    }
    // An installation killed (SIGKILL: nothing of its own runs) while its
    // copy of the uninstaller is flushed: the new file stays, whole.
    void KilledInstall()
    {
        InitFolders();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SetFileStepHook([](FileStep step, const std::string& path) {
                if (step == FileStep::Flush && path == Folders.WinDir + InstallLayout::Uninstaller)
                    ::raise(SIGKILL);
            });
            Install();
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        EXPECT_EQ(test::ReadFile(Path(Vendor + "Kvrdrop.new")), "uninstaller\n");
        Folders = {};
    }
};

// The look-alikes stay, byte for byte, through the first installation, one
// killed as it copies the uninstaller, the next one and the removal; the
// new file the killed copy left goes with the next run, and with the
// removal.
TEST_F(VendorLookAlikes, StayThroughTheInstallationsAKilledCopyAndTheRemoval)
{
    ExpectLookAlikes();
    KilledInstall();
    ExpectLookAlikes();
    InitFolders();
    Install();
    EXPECT_FALSE(fs::exists(Path(Vendor + "Kvrdrop.new")));
    ExpectLookAlikes();
    KilledInstall();
    EXPECT_EQ(ClosingBoxOfRemoval().Title, CompleteTitle);
    EXPECT_FALSE(fs::exists(Path(Vendor + "Kvrdrop.new")));
    EXPECT_EQ(test::ReadFile(Path(Vendor + "Kvrdrop")), "uninstaller\n");
    ExpectLookAlikes();
}

// The uninstaller holds the main program's lock from its check to the end
// of the delete: a Kvrmain started meanwhile finds it held and ends.
TEST_F(Uninstaller, AMainProgramStartedDuringTheRemovalFindsItsLockHeld)
{
    int asked = 0;
    SetMainProgramLockedHook([&] {
        test::OtherLockHolder starting(MainProgramLockPath());
        EXPECT_FALSE(starting.Held());
        ++asked;
    });
    const test::TreeSnapshot before = Everything();
    EXPECT_EQ(ClosingBoxOfRemoval().Title, CompleteTitle);
    SetMainProgramLockedHook(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Everything(), AfterRemoval(before));
}

// An interrupt (Ctrl+C) during the removal waits for it, as the signals
// that ask a program to end do: everything goes, then the program ends.
TEST_F(Uninstaller, AnInterruptDuringTheRemovalLetsItFinish)
{
    WatchEndRequests();
    SetMainProgramLockedHook([] { std::raise(SIGINT); });
    const test::TreeSnapshot before = Everything();
    EXPECT_EQ(ClosingBoxOfRemoval().Title, CompleteTitle);
    SetMainProgramLockedHook(nullptr);
    EXPECT_EQ(Everything(), AfterRemoval(before));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends.Count() == 2; }, 5000)) << "the interrupt's end request";
}

struct Guard {
    const char* name;
    std::function<void(Uninstaller&)> arrange;
    std::string closingBox;
    std::vector<std::string> kept;  // of the targets
    // After the errors' text, what stayed and why; or, when nothing was
    // removed, the whole text. "<root>" stands for the temporary root.
    std::string reasons;
    bool refused;
};

void PrintTo(const Guard& guard, std::ostream* out)
{
    *out << guard.name;
}

class UninstallerGuard : public Uninstaller, public ::testing::WithParamInterface<Guard> {};

// A guard that refuses part of the removal refuses it all, before anything
// goes, and the box says why; an item that stays is named with its reason.
TEST_P(UninstallerGuard, HoldsAndTheBoxSaysWhy)
{
    const Guard& g = GetParam();
    g.arrange(*this);
    const test::TreeSnapshot before = Everything();
    const test::ShownBox closing = ClosingBoxOfRemoval();
    EXPECT_EQ(closing.Title, g.closingBox);
    std::string reasons = g.reasons;
    for (std::size_t at; (at = reasons.find("<root>")) != std::string::npos;)
        reasons.replace(at, 6, home.Root());
    // Compared as the box shows them: paths as they are written.
    EXPECT_EQ(TextNamingPathsToUtf8(closing.Text),
              TextNamingPathsToUtf8(g.refused ? reasons : ClosingText(g.closingBox, reasons)));
    EXPECT_EQ(Everything(), AfterRemoval(before, g.kept));
}

// The working folder holds what a relative folder would name.
void WorkInDecoy(Uninstaller& t, const std::string& folder)
{
    const std::string cwd = t.Path(folder);
    WriteFile(cwd + "/.local/share/Corvane Ismerel/dlg/decoy.dlg", "decoy\r\n");
    WriteFile(cwd + "/.local/share/applications/Corvane Technology/Corvane Ismerel.desktop", "decoy\n");
    fs::current_path(cwd);
}

const std::string NothingRemoved = "\r\n\r\nNothing has been removed.";
const std::vector<std::string> AllTargets = {InstallFolder, GroupMenu, GroupDirectory, GroupFolder, DesktopEntry};

// The folder or file (relative to the root) moved aside, a link to it in
// its place.
void LinkToDecoy(Uninstaller& t, const std::string& target)
{
    const std::string decoy = t.Path("decoy of " + fs::path(target).filename().string());
    fs::rename(t.Path(target), decoy);
    fs::create_symlink(decoy, t.Path(target));
}

// The refusal of items (paths as the box names them, "<root>" standing for
// the temporary root; a name with an extension is a file) that lie outside
// the folders the uninstaller may remove from, for the same cause.
std::string OutsideRefusal(const std::vector<std::string>& items, const std::string& cause)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : "\r\n") + std::string("The ") +
                (fs::path(item).extension() == "" ? "folder " : "file ") + item +
                " lies outside the folders the uninstaller may remove from: " + cause;
    return text + NothingRemoved;
}

std::string LinkRefusal(const std::string& target, const std::string& kind = "folder")
{
    return "<root>/" + target + " is a symbolic link, not a " + kind +
           " of the installation: remove the link, then uninstall again." + NothingRemoved;
}

// The mount table as the system lists it, with a folder bind-mounted at
// each of these (relative to the root) besides the usual mounts: each mount
// point canonical, its blanks, tabs, line breaks and backslashes in octal.
void MountAt(Uninstaller& t, const std::vector<std::string>& folders)
{
    std::string table = "1 0 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
                        "22 1 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n";
    int id = 40;
    for (const std::string& folder : folders) {
        std::string escaped;
        for (const char c : fs::weakly_canonical(t.Path(folder)).string())
            escaped += c == ' '    ? "\\040"
                       : c == '\t' ? "\\011"
                       : c == '\n' ? "\\012"
                       : c == '\\' ? "\\134"
                                   : std::string(1, c);
        table += std::to_string(id++) + " 1 8:1 /srv/elsewhere " + escaped +
                 " rw,relatime shared:1 - ext4 /dev/sda1 rw\n";
    }
    SetMountTableSource([table] { return table; });
}

// The refusal for mounts at or below the folders (relative to the root),
// one line each.
std::string MountPointRefusal(const std::vector<std::string>& folders)
{
    std::string text;
    for (const std::string& folder : folders)
        text += (text.empty() ? "" : "\r\n") + ("<root>/" + folder) +
                " is the mount point of a file system or of a folder mounted there, which the uninstaller does not "
                "remove: unmount it, then uninstall again.";
    return text + NothingRemoved;
}

const std::string Isp = InstallFolder + "/isp";

const Guard guards[] = {
    {"InstallFolderIsALinkToADecoy", [](Uninstaller& t) { LinkToDecoy(t, InstallFolder); }, ErrorTitle, AllTargets,
     LinkRefusal(InstallFolder), true},
    {"AReadOnlyFile",
     [](Uninstaller& t) {
         fs::permissions(t.Path(InstallFolder + InstallLayout::Dlg + "/Dialogue1.dlg"), fs::perms::owner_read);
     },
     ErrorTitle,
     {InstallFolder + InstallLayout::Dlg + "/Dialogue1.dlg"},
     "<root>/" + InstallFolder + "/dlg/Dialogue1.dlg stayed: it is read-only.",
     false},
    // Ignored, as the XDG rules say: the installation in the default place goes.
    {"ARelativeXdgDataHome",
     [](Uninstaller& t) {
         WorkInDecoy(t, "cwd");
         setenv("XDG_DATA_HOME", ".local/share", 1);
     },
     CompleteTitle,
     {},
     "",
     false},
    {"ARelativeHome",
     [](Uninstaller& t) {
         fs::current_path(t.Path(""));  // "home" names the real one from here
         setenv("HOME", "home", 1);
         unsetenv("XDG_DATA_HOME");
     },
     ErrorTitle, AllTargets,
     OutsideRefusal({"home/.local/share/Corvane Ismerel", "<root>/" + GroupMenu,
                     "home/.local/share/desktop-directories/corvane-technology.directory",
                     "home/.local/share/applications/Corvane Technology"},
                    "the home folder HOME=\"home\" must be given from the root (/)."),
     true},
    {"AHomeAtTheRoot", [](Uninstaller&) { setenv("HOME", "/", 1); }, ErrorTitle, AllTargets,
     OutsideRefusal(
         {"<root>/" + InstallFolder, "<root>/" + GroupMenu, "<root>/" + GroupDirectory, "<root>/" + GroupFolder},
         "the home folder HOME=\"/\" must be a folder of its own, not the root (/)."),
     true},
    // The folder the variable names is at fault, not the home.
    {"AConfigHomeAtTheRoot", [](Uninstaller&) { setenv("XDG_CONFIG_HOME", "/", 1); }, ErrorTitle, AllTargets,
     OutsideRefusal({"/menus/applications-merged/corvane-technology.menu"},
                    "XDG_CONFIG_HOME is set to \"/\"; it must name a folder other than the root (/)."),
     true},
    // The install folder is a folder that stays: no variable is at the root.
    {"TheConfigHomeIsTheInstallFolder",
     [](Uninstaller& t) { setenv("XDG_CONFIG_HOME", t.Path(InstallFolder).c_str(), 1); }, ErrorTitle, AllTargets,
     OutsideRefusal({"<root>/" + InstallFolder}, "it is, or holds, the home folder, the desktop folder or a folder "
                                                 "an XDG variable names, and those always stay."),
     true},
    {"TheProgramRunning",
     [](Uninstaller& t) {
         InitFolders();
         t.runningProgram = std::make_unique<test::OtherLockHolder>(MainProgramLockPath());
         ASSERT_TRUE(t.runningProgram->Held());
         Folders = {};
     },
     ErrorTitle, AllTargets, "Corvane Ismerel is running: close it, then uninstall again." + NothingRemoved, true},
    {"TheMenuFolderIsALinkToADecoy", [](Uninstaller& t) { LinkToDecoy(t, GroupFolder); }, ErrorTitle, AllTargets,
     LinkRefusal(GroupFolder), true},
    {"TheGroupsMenuFileIsALinkToADecoy", [](Uninstaller& t) { LinkToDecoy(t, GroupMenu); }, ErrorTitle, AllTargets,
     LinkRefusal(GroupMenu, "file"), true},
    {"TheGroupsDirectoryEntryIsALinkToADecoy", [](Uninstaller& t) { LinkToDecoy(t, GroupDirectory); }, ErrorTitle,
     AllTargets, LinkRefusal(GroupDirectory, "file"), true},
    // Mounts found in the mount table before anything is removed, a folder
    // bind-mounted from the same file system among them.
    {"TheInstallFolderIsAMountPoint", [](Uninstaller& t) { MountAt(t, {InstallFolder}); }, ErrorTitle, AllTargets,
     MountPointRefusal({InstallFolder}), true},
    {"TheMenuFolderIsAMountPoint", [](Uninstaller& t) { MountAt(t, {GroupFolder}); }, ErrorTitle, AllTargets,
     MountPointRefusal({GroupFolder}), true},
    {"TheGroupsMenuFileIsAMountPoint", [](Uninstaller& t) { MountAt(t, {GroupMenu}); }, ErrorTitle, AllTargets,
     MountPointRefusal({GroupMenu}), true},
    {"TheGroupsDirectoryEntryIsAMountPoint", [](Uninstaller& t) { MountAt(t, {GroupDirectory}); }, ErrorTitle,
     AllTargets, MountPointRefusal({GroupDirectory}), true},
    {"TheDialogueFolderIsAMountPoint", [](Uninstaller& t) { MountAt(t, {InstallFolder + "/dlg"}); }, ErrorTitle,
     AllTargets, MountPointRefusal({InstallFolder + "/dlg"}), true},
    {"TheIspFolderIsAMountPoint", [](Uninstaller& t) { MountAt(t, {Isp}); }, ErrorTitle, AllTargets,
     MountPointRefusal({Isp}), true},
    {"AMountBelowTheIspFolder",
     [](Uninstaller& t) {
         WriteFile(t.Path(Isp + "/sub/mounted.isp"), "from elsewhere\r\n");
         MountAt(t, {Isp + "/sub"});
     },
     ErrorTitle, AllTargets, MountPointRefusal({Isp + "/sub"}), true},
    {"MountsAtTheIspFolderAndTheMenuFolder",
     [](Uninstaller& t) {
         MountAt(t, {GroupFolder, Isp});
     },
     ErrorTitle, AllTargets, MountPointRefusal({Isp, GroupFolder}), true},
    {"AMountNamedWithATabAndABackslash",
     [](Uninstaller& t) {
         WriteFile(t.Path(Isp + "/old\tdata\\2024/mounted.isp"), "from elsewhere\r\n");
         MountAt(t, {Isp + "/old\tdata\\2024"});
     },
     ErrorTitle, AllTargets, MountPointRefusal({Isp + "/old\tdata\\2024"}), true},
    // Beside the folders, not in them: the removal goes on.
    {"MountsBesideTheFoldersWithACommonPrefix",
     [](Uninstaller& t) {
         MountAt(t, {InstallFolder + "2", GroupFolder + "2", "home/.local/share/Corvane Ismerel.old"});
     },
     CompleteTitle,
     {},
     "",
     false},
    {"TheMountTableCannotBeRead", [](Uninstaller&) { SetMountTableSource([] { return std::nullopt; }); }, ErrorTitle,
     AllTargets,
     "/proc/self/mountinfo could not be read, so the uninstaller cannot tell whether anything is mounted in the "
     "folders it would remove." +
         NothingRemoved,
     true},
    {"AnEmptyMountTable", [](Uninstaller&) { SetMountTableSource([] { return std::string(); }); }, ErrorTitle,
     AllTargets,
     "/proc/self/mountinfo could not be read, so the uninstaller cannot tell whether anything is mounted in the "
     "folders it would remove." +
         NothingRemoved,
     true},
    // A data folder elsewhere, with no installation: the box names it as its
    // name reads, UTF-8 as the letters it spells, also those beyond
    // Windows-1252 (a home "hΩő"), other bytes as they are (an
    // overlong '/' stays two bytes). (The menu file in the config home goes.)
    {"AFolderNamedInUtf8",
     [](Uninstaller& t) { setenv("XDG_DATA_HOME", t.Path("h\xCE\xA9\xC5\x91/d\xC3\xA4ta").c_str(), 1); },
     ErrorTitle,
     {InstallFolder, GroupDirectory, GroupFolder},
     "<root>/h\xCE\xA9\xC5\x91/d\xC3\xA4ta/Corvane Ismerel was not found.\r\n<root>/h\xCE\xA9\xC5\x91/d\xC3\xA4ta/"
     "desktop-directories/corvane-technology.directory was not found.\r\n<root>/h\xCE\xA9\xC5\x91/d\xC3\xA4ta/"
     "applications/Corvane Technology was not found.",
     false},
    {"AFolderNamedWithAnOverlongSlash",
     [](Uninstaller& t) { setenv("XDG_DATA_HOME", t.Path("d\xC0\xAFta").c_str(), 1); },
     ErrorTitle,
     {InstallFolder, GroupDirectory, GroupFolder},
     "<root>/d\xC0\xAFta/Corvane Ismerel was not found.\r\n<root>/d\xC0\xAFta/desktop-directories/"
     "corvane-technology.directory was not found.\r\n<root>/d\xC0\xAFta/applications/Corvane Technology was "
     "not found.",
     false},
    {"TheDesktopEntryDeletedBefore",
     [](Uninstaller& t) { fs::remove(t.Path(DesktopEntry)); },
     CompleteTitle,
     {},
     "",
     false},
    // The desktop launcher is the user's to keep: one the delete leaves, or
    // a link of the user's in its place (neither followed nor refused), is
    // no error.
    {"AReadOnlyDesktopEntry",
     [](Uninstaller& t) { fs::permissions(t.Path(DesktopEntry), fs::perms::owner_read); },
     CompleteTitle,
     {DesktopEntry},
     "",
     false},
    {"TheDesktopEntryIsALinkToADecoy",
     [](Uninstaller& t) { LinkToDecoy(t, DesktopEntry); },
     CompleteTitle,
     {DesktopEntry},
     "",
     false},
};

INSTANTIATE_TEST_SUITE_P(Uninstaller, UninstallerGuard, ::testing::ValuesIn(guards),
                         [](const ::testing::TestParamInfo<Guard>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kvr
