// The start-up's machine checks and the setup files locator: each failing
// check shows its box, and the installer ends before anything is installed.
#include "tests/installer/locator_fixture.h"

#include "core/folders/folders.h"
#include "core/program.h"
#include "installer/install_window.h"
#include "installer/installer_state.h"
#include "installer/path_window.h"
#include "platform/base/files.h"
#include "platform/base/mounts.h"
#include "platform/base/msgbox.h"
#include "tests/support/qt_app.h"

#include <filesystem>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// Uses InstallerTest alone: the start-up runs from the setup folder, so the locator never appears.
class MachineChecks : public test::InstallerTest {};

TEST_F(MachineChecks, TooLittleSpaceOnTheTargetFileSystemStopsTheInstaller)
{
    struct Case {
        std::uintmax_t free;
        const char* shown;  // nullptr: the check passes
    };
    // 20000000 bytes passes, while one byte less fails. The expected figures are 20 for 19999999,
    // 13 for 12600000, and an empty figure for 499999.
    for (const Case& c : {Case{20000000, nullptr}, Case{19999999, "20"}, Case{499999, ""}, Case{12600000, "13"}}) {
        SCOPED_TRACE(c.free);
        std::string measured;
        // Records the path that was asked about, so the test can check that the space is measured
        // on the install folder.
        SetDiskFreeSpaceSource([&](const std::string& path) {
            measured = path;
            return c.free;
        });
        // The recorder keeps every box across runs, so each case looks only at the boxes from
        // index before onward.
        const std::size_t before = boxes.Boxes().size();
        // Resets the installer state left by the previous case's run.
        Installer = {};
        RunMain();
        // A passing case leaves the wizard open, and it must go before the next run.
        UnloadInstallWindow();
        EXPECT_EQ(measured, Folders.InstallDir);
        // A passing case shows the next start-up box, which proves the space check was passed.
        if (!c.shown) {
            EXPECT_EQ(boxes.Boxes()[before].Title, "Open Windows Programs Must Be Closed");
            continue;
        }
        ASSERT_GT(boxes.Boxes().size(), before);
        const test::ShownBox& box = boxes.Boxes()[before];
        EXPECT_EQ(box.Title, "Cannot Install");
        EXPECT_EQ(box.Style, Mb::OkOnly | Mb::Critical);
        EXPECT_EQ(box.Text, "Your drive " + MountPointOf(home.Home()) + " has insufficient space (" + c.shown +
                                "M) for the installation of this program. Clear at least 20M additional space on "
                                "your hard drive, then try again.");
        // Exactly one box appears: the failed check stops the start-up before any other box.
        EXPECT_EQ(boxes.Boxes().size(), before + 1);
    }
    // Only the three failing cases end the installer. None of the four creates the Windows folder.
    EXPECT_EQ(ends.Count(), 3);
    EXPECT_FALSE(fs::exists(WinDir()));
}

TEST_F(MachineChecks, MissingFontsAreExplainedLoggedAndShownWithTheRepairInstructions)
{
    const std::string fonts = home.Home() + "/.local/share/fonts";
    // Builds one missing-font block, CR LF ended, as the box and the log list it.
    auto missing = [&](const std::string& file, const std::string& face) {
        return "Font file <" + file + "> usually named {" + face + "} specified by path " + fonts + "/" + file +
               ".\r\nYou may directly download <" + file + "> at https://www.corvane.example.com/fonts/" + file +
               ".\r\n\r\n";
    };
    struct Case {
        std::vector<std::string> styles;
        std::string listed;
    };
    // With no fonts both files are listed; with Regular only, just the italic file is listed.
    for (const Case& c :
         {Case{{}, missing("times.ttf", "Times New Roman") + missing("timesi.ttf", "Times New Roman Italic")},
          Case{{"Regular"}, missing("timesi.ttf", "Times New Roman Italic")}}) {
        SCOPED_TRACE(c.styles.size());
        UseFonts(c.styles);
        // Removes the previous case's log folder, so each case checks a log written by this run.
        fs::remove_all(WinDir());
        Installer = {};
        const std::size_t before = boxes.Boxes().size();
        RunMain();
        ASSERT_EQ(boxes.Boxes().size(), before + 1);
        const test::ShownBox& box = boxes.Boxes().back();
        EXPECT_EQ(box.Title, "Font(s) Installation Required");
        const std::string text =
            "You must have the fonts 'Times New Roman' and 'Times New Roman Italic' installed into Windows. These "
            "fonts are included with most Windows systems. Note that in non-English systems, the 'Italic' name might "
            "be different.\r\n\r\nThe fonts check procedure has detected that these required Windows font(s) are "
            "not-installed:\r\n\r\n" +
            c.listed +
            "The Corvane Ismerel cannot be installed until the missing font(s) are installed. Then Windows must be "
            "restarted to activate newly installed fonts.\r\n\r\nThis message is recorded in the Corvex Install Log. "
            "Details on this issue and how to resolve font problems are in the Instructions to Repair Installation. "
            "Both documents open when you close this message.";
        EXPECT_EQ(box.Text, text);
        std::vector<std::string> log = LogLines("CorvexInstallNew.log");
        // The log starts with its title, its own path and a blank line.
        std::vector<std::string> expected = {"CORVEX NEW INSTALLATION LOG FILE", WinDir() + "CorvexInstallNew.log", ""};
        std::vector<std::string> startup = StartupLines();
        // Only the first eight start-up lines are expected: the font alias lines and the check
        // line are absent when fonts are missing.
        expected.insert(expected.end(), startup.begin(), startup.begin() + 8);
        expected.push_back("Required system font(s) not found.");
        expected.push_back("");
        // The box text is logged line by line. The added CR LF keeps the marker off its last line.
        for (const std::string& line : test::SplitCrLf(text + "\r\n"))
            expected.push_back(line);
        expected.push_back("");
        expected.push_back("Installation has been canceled.");
        EXPECT_EQ(log, expected);
        // Nothing is installed and the wizard never loads.
        EXPECT_FALSE(fs::exists(home.Install("")));
        EXPECT_EQ(InstallForm(), nullptr);
    }
    EXPECT_EQ(ends.Count(), 2);
    const std::vector<std::string> shown = {WinDir() + "CorvexInstallNew.log", WinDir() + "Temp/KvRepair.txt"};
    std::vector<std::string> twice = shown;
    twice.insert(twice.end(), shown.begin(), shown.end());
    // Each run opens the log and then the repair instructions, so four entries appear in that
    // order.
    EXPECT_EQ(Opened(), twice);
}

TEST_F(MachineChecks, ALogThatCannotBeWrittenIsReported)
{
    // No fonts makes the font check fail, which is the path that writes and shows the log.
    UseFonts({});
    fs::create_directories(home.Home() + "/.local/share");
    // Dropping the trailing slash puts a regular file where the Windows folder must be created, so
    // writing the log fails.
    WriteFile(WinDir().substr(0, WinDir().size() - 1), "a file where the Windows folder belongs");
    RunMain();
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Font(s) Installation Required");
    EXPECT_EQ(boxes.Boxes()[1].Title, "Error 76 Write Install Log");
    EXPECT_EQ(boxes.Boxes()[1].Text, "Error 76 writing the Corvex Install Log " + WinDir() +
                                         "CorvexInstallNew.log.\r\n\r\nThe log of this installation could not be "
                                         "saved.");
    EXPECT_EQ(boxes.Boxes()[2].Title, "Cannot Show User's Manual");
    EXPECT_TRUE(Opened().empty());  // no log to show
    EXPECT_EQ(ends.Count(), 1);
}

class Locator : public test::LocatorTest {};

// Starting outside the setup folder makes the start-up show the locator.
TEST_F(Locator, TheUserFindsTheSetupFilesAndTheWizardReadsThemThere)
{
    const std::string elsewhere = home.Root() + "/elsewhere";
    fs::create_directories(elsewhere);
    fs::current_path(elsewhere);
    std::string startCaption;
    WhileShown([&](test::WindowDriver& w) {
        startCaption = w.Text("lblPath");
        // The start folder holds no setup files, so Continue is disabled at first.
        EXPECT_FALSE(w.Find("cmdContinue").isEnabled());
        OpenPath(w, SetupPath(""));
        EXPECT_EQ(w.Text("lblPath"), "Files are found in " + SetupPath(""));
        // Up a level: the folder above holds no setup files.
        Open(w, fs::path(home.Root()).filename().string());
        EXPECT_EQ(w.Text("lblPath"), "Files are not in " + home.Root() + ". Select another folder.");
        // Continue stays enabled once files were found, even though the folder now shown lacks
        // them.
        EXPECT_TRUE(w.Find("cmdContinue").isEnabled());
        w.PressKey(Key::Return);
    });
    RunMain();
    // Return accepts the folder where files were last found, with a trailing slash added, not the
    // folder shown.
    EXPECT_EQ(Installer.SetupDir, SetupPath("") + "/");
    // The log names the version of the setup files chosen, with its date.
    const LocalDateTime d = FileDateTime(SetupPath("Kvrmain"));
    EXPECT_EQ(Installer.InstallLog.substr(0, Installer.InstallLog.find("\r\n")),
              "Corvex version " + MakeVersionString(d.Year, d.Month, d.Day) + ".");
    // It opened on the file system of the start folder.
    std::string drive = MountPointOf(elsewhere);
    // Drops the mount point's trailing slash unless it is just "/": "/mnt/x/" becomes "/mnt/x".
    if (drive.size() > 1)
        drive.pop_back();
    EXPECT_EQ(startCaption, "Files are not in " + drive + ". Select another folder.");
    ASSERT_NE(InstallForm(), nullptr);
    Wizard().Click("cmdInstall");
    // The agreement's CR LF line ends show as single line breaks.
    EXPECT_EQ(Wizard().Text("txtInstall"), "LICENSE AGREEMENT\n\n1. You may use it.");
}

// Inside the frame every control stands whole: the folder list and Cancel
// at the bottom edge too, and the instructions in their label.
TEST_F(Locator, EveryControlShowsWhole)
{
    // The root holds the setup folder but not its files, so the locator appears.
    fs::current_path(home.Root());
    WhileShown([&](test::WindowDriver& w) {
        for (const char* control :
             {"Label1", "lblPath", "Drive1", "Dir1", "Label4", "File1", "cmdContinue", "cmdCancel"})
            EXPECT_TRUE(w.Whole(control)) << control;
        EXPECT_TRUE(w.TextFits("Label1"));
        // Cancel answered OK closes the locator and ends the installer.
        w.AnswerBox("Terminate Installation", Mb::OkCancel, Mb::Ok, [&] { w.Click("cmdCancel"); });
    });
    RunMain();
    EXPECT_EQ(ends.Count(), 1);
}

TEST_F(Locator, CancelAsksFirstAndEndsTheInstallation)
{
    fs::current_path(home.Root());
    WhileShown([&](test::WindowDriver& w) {
        // Escape acts as Cancel. Answering the box with Cancel keeps the locator up and the
        // installer running.
        const std::string text = w.AnswerBox("Terminate Installation", Mb::OkCancel, Mb::Cancel,
                                             [&] { w.PressKey(Key::Escape); });
        EXPECT_EQ(text, "This will terminate your installation. Run the install program again when you wish to "
                        "start over.");
        EXPECT_EQ(ends.Count(), 0);
        EXPECT_TRUE(w.Find("frmPath").isVisible());
        w.AnswerBox("Terminate Installation", Mb::OkCancel, Mb::Ok, [&] { w.Click("cmdCancel"); });
    });
    RunMain();
    EXPECT_EQ(ends.Count(), 1);
    EXPECT_EQ(InstallForm(), nullptr);
    // After the installer ends, the current folder is Folders.WinDrive.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), Folders.WinDrive));
}

}  // namespace
}  // namespace kvr
