// The installation run through the wizard, as its user clicks it: a new
// installation, an update over it, and the runs that go wrong on the way.
#include "tests/installer/installer_fixture.h"

#include "core/folders/install_layout.h"
#include "installer/fontset.h"
#include "installer/install_sequence.h"
#include "installer/install_window.h"
#include "installer/installer_startup.h"
#include "installer/installer_state.h"
#include "installer/wizard_texts.h"
#include "platform/base/cp1252.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/shared_libraries.h"
#include "platform/qt/end_request.h"
#include "tests/support/qt_app.h"
#include "tests/support/run_tool.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

class InstallRun : public test::InstallerTest {
protected:
    std::string Install(const std::string& relative) const { return home.Install(relative); }

    // Every program and content file stands at its place with the setup
    // file's bytes and date, the user's own: the programs 0700, the rest 0600.
    void ExpectProgramFiles()
    {
        using namespace InstallLayout;
        const std::vector<std::pair<std::string, std::string>> placed = {
            {UsersManual, Install(InTop(UsersManual))}, {Description, Install(InTop(Description))},
            {MainProgram, Install(InExe(MainProgram))}, {SystemFile, Install(InExe(SystemFile))},
            {MatrixFile, Install(InExe(MatrixFile))},   {Uninstaller, WinDir() + Uninstaller}};
        for (const auto& [source, target] : placed) {
            EXPECT_EQ(ReadFile(target), ReadFile(SetupPath(source))) << target;
            EXPECT_EQ(test::ModifiedSeconds(target), test::ModifiedSeconds(SetupPath(source))) << target;
            EXPECT_EQ(test::Mode(target), source == MainProgram || source == Uninstaller ? 0700u : 0600u) << target;
        }
    }
    // No file of a name of its own is left beside the files copied.
    void ExpectNoStrayFiles(const std::string& folder)
    {
        for (const auto& e : fs::directory_iterator(folder))
            EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
    }
    void InstallNew()
    {
        RunMain();
        AcceptAgreements();
        ClickInstall();
    }
    std::string GroupEntry(const std::string& title) const
    {
        return ProgramsDir() + "/Corvane Technology/" + title + ".desktop";
    }
};

TEST_F(InstallRun, NewInstallationLaysOutTheProgramLogsEachStepAndEndsAtExit)
{
    RunMain();
    ASSERT_EQ(boxes.Boxes().size(), 1u);  // only the prompt to close other programs
    EXPECT_EQ(boxes.Boxes()[0].Title, "Open Windows Programs Must Be Closed");
    test::WindowDriver w = Wizard();
    EXPECT_EQ(InstallForm()->Caption(), "Corvane Technology -- New Installation of Corvane Ismerel 4.1");
    EXPECT_EQ(w.Text("lblNotice"), "Welcome!");
    EXPECT_EQ(w.Focused()->objectName().toStdString(), "cmdNoInstall");

    w.Click("cmdInstall");
    EXPECT_EQ(w.Text("lblNotice"), "End User Software License Agreement");
    EXPECT_EQ(w.Text("txtInstall"), "LICENSE AGREEMENT\n\n1. You may use it.");
    EXPECT_EQ(w.Text("cmdInstall"), "I Agree");
    EXPECT_EQ(w.Text("cmdNoInstall"), "I Do Not Agree");
    w.Click("txtInstall");  // reading the agreement advances nothing
    EXPECT_EQ(kvr::Wizard.WizardState, Step::Agreement);

    w.Click("cmdInstall");
    EXPECT_EQ(w.Text("cmdInstall"), "Install");
    for (int page = 2; page <= 4; ++page) {
        EXPECT_FALSE(w.Find("cmdInstall").isEnabled()) << page;
        w.Click("txtInstall");
        EXPECT_EQ(w.Text("txtInstall"), test::AsShown(WizardText::MessagePage(page)));
    }
    EXPECT_FALSE(w.Find("cmdInstall").isEnabled());
    w.Click("txtInstall");
    EXPECT_TRUE(w.Find("cmdInstall").isEnabled());
    EXPECT_EQ(w.Text("lblProgress"), "Installation is enabled. Waiting for your selection.");

    ClickInstall();
    EXPECT_EQ(w.Text("lblNotice"), "Corvane Ismerel Installation is Complete");
    EXPECT_EQ(w.Text("lblProgress"), "Installation is complete. Click 'Finish'.");
    EXPECT_EQ(boxes.Boxes().size(), 1u);

    ExpectProgramFiles();
    EXPECT_EQ(ReadFile(Install(InstallLayout::InExe(InstallLayout::FontAlias))),
              "\"Liberation Serif\"\r\n\"Liberation Serif Italic\"\r\n");
    EXPECT_EQ(test::Mode(Install(InstallLayout::InExe(InstallLayout::FontAlias))), 0600u);
    EXPECT_EQ(test::Mode(Install("")), 0700u);
    EXPECT_EQ(test::Mode(home.Home() + "/.config"), 0700u);  // made for the menu file, private as an XDG folder
    for (const std::string& folder : {InstallLayout::Exe, InstallLayout::Lib, InstallLayout::Isp, InstallLayout::Dlg})
        EXPECT_TRUE(fs::is_directory(Install(folder))) << folder;
    ExpectNoStrayFiles(Install(InstallLayout::Exe));
    ExpectNoStrayFiles(WinDir());
    EXPECT_EQ(ReadFile(Desktop() + "/Corvane Ismerel.desktop"), ReadFile(GroupEntry("Corvane Ismerel")));

    std::vector<std::string> expected = {"CORVEX NEW INSTALLATION LOG FILE", WinDir() + "CorvexInstallNew.log", ""};
    for (const std::string& line : StartupLines())
        expected.push_back(line);
    for (const std::string& line :
         {std::string("Installing new Corvane Ismerel on 14 Mar 24 3:07 pm."),
          std::string("Checked installed/registered WinSystem files."), std::string("Created the Corvex folders."),
          std::string("Created the font alias file."), std::string("Installed the Corvex program and content files."),
          "Start link " + ProgramsDir() + "/Corvane Technology/Corvane Ismerel.desktop.",
          std::string("Installation is complete.")})
        expected.push_back(line);
    EXPECT_EQ(LogLines("CorvexInstallNew.log"), expected);
    // The wizard showed the log as it grew, the file's header apart.
    std::string shown;
    for (std::size_t i = 3; i < expected.size(); ++i)
        shown += (shown.empty() ? "" : "\n") + expected[i];
    EXPECT_EQ(w.Text("txtInstall"), shown);

    w.Click("cmdInstall");
    EXPECT_EQ(w.Text("lblNotice"), "New Corvane Ismerel Installed");
    EXPECT_EQ(w.Text("cmdInstall"), "Exit");
    w.Click("txtInstall");
    w.Click("txtInstall");
    EXPECT_EQ(Opened(), std::vector<std::string>(2, WinDir() + "CorvexInstallNew.log"));
    EXPECT_EQ(ends.Count(), 0);
    w.Click("cmdInstall");
    EXPECT_EQ(ends.Count(), 1);
    EXPECT_EQ(Opened().size(), 2u);  // no errors: Exit opens nothing
}

// The window's size is its outer size: inside its frame every control
// stands whole, the button panel at the bottom too, whatever the screen.
TEST_F(InstallRun, EveryControlOfTheWizardShowsWhole)
{
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1280, 1024}}) {
        test::ScreenPixels screen(width, height);
        RunMain();
        test::WindowDriver w = Wizard();
        for (const char* control : {"lblNotice", "txtInstall", "lblProgress", "lblCommand", "lblInstall", "cmdInstall",
                                    "lblNoInstall", "cmdNoInstall"})
            EXPECT_TRUE(w.Whole(control)) << control << " " << width;
        EXPECT_TRUE(w.TextFits("lblNoInstall"));
        UnloadInstallWindow();
        Installer = {};
    }
}

// Each entry is one the desktop's own loader opens and starts: a program
// whose path holds '%' is run through env, as the loader looks the program
// up before it turns "%%" into '%'. The entries carry no category: the
// group's folder in the menu is their place. The directory entry that names
// that folder is valid too.
TEST_F(InstallRun, TheMenuEntriesAreValidAndRunTheirPathsWithBlanksAndQuotes)
{
    // A data folder whose path needs every kind of quoting.
    const std::string data = home.Root() + "/my data's \"home\" $HOME 100% `x`";
    fs::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    WriteFile(SetupPath("Kvrdrop"), ReadFile("/bin/true"));  // a program the desktop can start
    InstallNew();
    const std::string group = data + "/applications/Corvane Technology/";
    // Inside the quotes '"', '`' and '$' take a backslash, which the file
    // writes doubled, and '%' is doubled.
    auto exec = [](const std::string& path) {
        std::string quoted;
        for (char c : path) {
            if (c == '"' || c == '`' || c == '$')
                quoted += "\\\\";
            quoted += c == '%' ? std::string("%%") : std::string(1, c);
        }
        return quoted;
    };
    struct Entry {
        std::string title;
        std::string execLine;
    };
    for (const Entry& e :
         {Entry{"Corvane Ismerel", "Exec=env \"" + exec(data + "/Corvane Ismerel/exe/Kvrmain") + "\""},
          Entry{"Ismerel User's Manual", "Exec=xdg-open \"" + exec(data + "/Corvane Ismerel/Corvex.txt") + "\""},
          Entry{"Uninstall Ismerel", "Exec=env \"" + exec(data + "/Corvane Technology/Kvrdrop") + "\""}}) {
        const std::string file = group + e.title + ".desktop";
        EXPECT_EQ(ReadFile(file),
                  "[Desktop Entry]\nType=Application\nName=" + e.title + "\n" + e.execLine + "\nTerminal=false\n");
        EXPECT_EQ(test::RunTool({"desktop-file-validate", file}), 0) << file;
        EXPECT_EQ(test::RunTool({"gio", "launch", file}), 0) << file;
    }
    const std::string directory = data + "/desktop-directories/corvane-technology.directory";
    EXPECT_EQ(ReadFile(directory), "[Desktop Entry]\nType=Directory\nName=Corvane Technology\n");
    EXPECT_EQ(test::RunTool({"desktop-file-validate", directory}), 0);
    // The menu file names each entry by its id, the group's folder before
    // its name, escaped for XML.
    EXPECT_EQ(ReadFile(home.Home() + "/.config/menus/applications-merged/corvane-technology.menu"),
              "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
              " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
              "<Menu>\n"
              "  <Name>Applications</Name>\n"
              "  <Menu>\n"
              "    <Name>Corvane Technology</Name>\n"
              "    <Directory>corvane-technology.directory</Directory>\n"
              "    <Include>\n"
              "      <Filename>Corvane Technology-Corvane Ismerel.desktop</Filename>\n"
              "      <Filename>Corvane Technology-Ismerel User&apos;s Manual.desktop</Filename>\n"
              "      <Filename>Corvane Technology-Uninstall Ismerel.desktop</Filename>\n"
              "    </Include>\n"
              "  </Menu>\n"
              "</Menu>\n");
}

TEST_F(InstallRun, AnUpdateKeepsTheDialoguesSettingsAndUnfinishedDialogueAndWritesTheUpdateLog)
{
    InstallNew();
    Wizard().Click("cmdInstall");
    Wizard().Click("cmdInstall");
    UnloadInstallWindow();
    // The Dialogue library, the settings and an unfinished Dialogue's kept set.
    std::vector<std::string> kept = {InstallLayout::Isp + "/I20240101.isp", InstallLayout::Dlg + "/D20240101.dlg",
                                     InstallLayout::InExe(InstallLayout::SettingsFile),
                                     InstallLayout::InExe(InstallLayout::ReaderFile),
                                     InstallLayout::InExe(InstallLayout::SeqScratch)};
    for (const std::string& name : InstallLayout::KeptSet)
        kept.push_back(InstallLayout::InExe(name));
    for (const std::string& f : kept)
        WriteFile(Install(f), "the user's " + f);
    const long long keptDate = test::ModifiedSeconds(Install(kept[0]));
    // A newer setup folder.
    WriteFile(SetupPath("Kvr41.sys"), "newer system file\r\n");
    // A launcher the user changed is left as it is.
    WriteFile(Desktop() + "/Corvane Ismerel.desktop", "the user's launcher\n");
    Installer = {};
    fs::current_path(SetupPath(""));  // Finish left the setup folder's file system

    RunMain();
    test::WindowDriver w = Wizard();
    EXPECT_EQ(InstallForm()->Caption(), "Corvane Technology -- Updated Installation of Corvane Ismerel 4.1");
    EXPECT_EQ(w.Text("txtInstall"), test::AsShown(WizardText::WelcomeUpdate()));
    w.Click("cmdInstall");
    w.Click("cmdInstall");
    EXPECT_EQ(w.Text("lblNotice"), "Notice of Re-installation");
    EXPECT_TRUE(w.Find("cmdInstall").isEnabled());
    ClickInstall();
    w.Click("cmdInstall");
    EXPECT_EQ(w.Text("lblNotice"), "Updated Corvane Ismerel Installed");

    ExpectProgramFiles();
    for (const std::string& f : kept)
        EXPECT_EQ(ReadFile(Install(f)), "the user's " + f);
    EXPECT_EQ(test::ModifiedSeconds(Install(kept[0])), keptDate);
    EXPECT_EQ(ReadFile(Desktop() + "/Corvane Ismerel.desktop"), "the user's launcher\n");

    std::vector<std::string> expected = {"CORVEX UPDATE INSTALLATION LOG FILE", WinDir() + "CorvexInstallUpd.log", ""};
    for (const std::string& line : StartupLines())
        expected.push_back(line);
    for (const std::string& line :
         {"Corvex files located in " + Install(""), std::string("Re-installing Corvex on 14 Mar 24 3:07 pm."),
          std::string("Verified current Corvex system for update."), "Temporary setup folder " + SetupPath("") + "/.",
          std::string("Checked installed/registered WinSystem files."), std::string("Created the font alias file."),
          std::string("Installed the Corvex program and content files."),
          "Start link " + ProgramsDir() + "/Corvane Technology/Corvane Ismerel.desktop.",
          std::string("Desktop shortcut was not created or overwritten."), std::string("Installation is complete.")})
        expected.push_back(line);
    EXPECT_EQ(LogLines("CorvexInstallUpd.log"), expected);
    EXPECT_EQ(LogLines("CorvexInstallNew.log")[0], "CORVEX NEW INSTALLATION LOG FILE");  // the new log stays
}

struct LostFolder {
    const char* name;
    std::string folder;  // of the install folder
    std::string made;    // the log line's words for it
};

void PrintTo(const LostFolder& c, std::ostream* out)
{
    *out << c.name;
}

class AnUpdate : public InstallRun, public ::testing::WithParamInterface<LostFolder> {};

// An installation that lost a folder of its own is updated: the folder is
// made again and logged, and the others keep what they hold.
TEST_P(AnUpdate, MakesAMissingFolderAgain)
{
    const LostFolder& c = GetParam();
    using namespace InstallLayout;
    for (const std::string& folder : {Lib, Isp, Dlg})
        if (folder != c.folder)
            WriteFile(Install(folder + "/kept"), "old");
    WriteFile(Install(InExe(MainProgram)), "old");
    RunMain();
    AcceptAgreements();
    ClickInstall();
    EXPECT_EQ(boxes.Boxes().size(), 1u);  // the prompt to close other programs only
    EXPECT_EQ(ends.Count(), 0);
    EXPECT_TRUE(fs::is_directory(Install(c.folder)));
    EXPECT_EQ(test::Mode(Install(c.folder)), 0700u);
    for (const std::string& folder : {Lib, Isp, Dlg}) {
        if (folder == c.folder)
            continue;
        EXPECT_EQ(ReadFile(Install(folder + "/kept")), "old") << folder;
    }
    ExpectProgramFiles();
    const std::vector<std::string> log = LogLines("CorvexInstallUpd.log");
    const auto made = std::find(log.begin(), log.end(),
                                c.made + " " + Install(c.folder) + " was missing and has been made again.");
    ASSERT_NE(made, log.end());
    EXPECT_EQ(*(made - 1), "Temporary setup folder " + SetupPath("") + "/.");
    EXPECT_EQ(log.back(), "Installation is complete.");
}

const LostFolder lostFolders[] = {
    {"Dlg", "/dlg", "The Dialogue folder"},
    {"Isp", "/isp", "The Dialogue folder"},
    {"Lib", "/lib", "The Corvex folder"},
};

INSTANTIATE_TEST_SUITE_P(InstallRun, AnUpdate, ::testing::ValuesIn(lostFolders),
                         [](const ::testing::TestParamInfo<LostFolder>& p) { return std::string(p.param.name); });

// An earlier installation named the manual's entry with a typographic
// apostrophe and gave the entries a category: the update leaves the group
// the three entries of today, as a new installation writes them, not a
// fourth.
TEST_F(InstallRun, AnUpdateReplacesTheEntriesOfAnEarlierInstallation)
{
    InstallNew();
    UnloadInstallWindow();
    const std::string group = ProgramsDir() + "/Corvane Technology/";
    const std::vector<std::string> names = {"Corvane Ismerel.desktop", "Ismerel User's Manual.desktop",
                                            "Uninstall Ismerel.desktop"};
    std::vector<std::string> written;
    for (const std::string& name : names)
        written.push_back(ReadFile(group + name));
    // The earlier entries listed the program among the utilities as well.
    for (const std::string& name : {names[0], names[2]})
        WriteFile(group + name, ReadFile(group + name) + "Categories=Utility;\n");
    fs::remove(group + "Ismerel User's Manual.desktop");
    // The desktop launcher as the user made it their own.
    const std::string launcher = Desktop() + "/Corvane Ismerel.desktop";
    const std::string users = ReadFile(launcher) + "Icon=my-own-icon\n";
    WriteFile(launcher, users);
    WriteFile(group + "Ismerel User\u2019s Manual.desktop",
              "[Desktop Entry]\nType=Application\nName=Ismerel User\u2019s Manual\nExec=xdg-open " +
                  Install("/Corvex.txt") + "\nTerminal=false\nCategories=Utility;\n");
    Installer = {};
    fs::current_path(SetupPath(""));
    InstallNew();
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(group))
        entries.push_back(e.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, names);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(ReadFile(group + names[i]), written[i]) << names[i];
    // An entry written again is no entry made anew: the launcher stays.
    EXPECT_EQ(ReadFile(launcher), users);
    const std::vector<std::string> log = LogLines("CorvexInstallUpd.log");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Desktop shortcut was not created or overwritten."), 1);
    EXPECT_EQ(log.back(), "Installation is complete.");
}

TEST_F(InstallRun, AMissingSetupFileNeverEndsInACompleteInstallation)
{
    fs::remove(SetupPath("KvRepair.txt"));
    RunMain();
    AcceptAgreements();
    const std::string warning = "DESIGN ERROR 53 checking existence of non-copied KVR install file " +
                                SetupPath("KvRepair.txt") + ". Installation will continue but file must be checked.";
    EXPECT_EQ(
        Wizard().AnswerBox("Error 53 Copy KVR Files", Mb::OkOnly | Mb::Exclamation, Mb::Ok, [&] { ClickInstall(); }),
        warning);
    EXPECT_FALSE(fs::exists(Install(InstallLayout::InExe(InstallLayout::MainProgram))));
    std::vector<std::string> log = LogLines("CorvexInstallNew.log");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Installation is complete."), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Installed the Corvex program and content files."), 0);
    EXPECT_EQ(
        std::vector<std::string>(log.end() - 2, log.end()),
        (std::vector<std::string>{"Installation has finished but is incomplete with errors and needs repair.",
                                  "Read 'Instructions to Repair Installation' that opens with the Install Log."}));
    EXPECT_NE(std::find(log.begin(), log.end(), warning), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "The Corvex program and content files were not installed: Corvex.txt, file_id.diz, Kvrmain, "
                        "Kvr41.sys, Kvr41.mtx, Kvrdrop."),
              log.end());
    // No menu entry or desktop shortcut for a program that is not there.
    EXPECT_FALSE(fs::exists(ProgramsDir() + "/Corvane Technology"));
    EXPECT_FALSE(fs::exists(Desktop() + "/Corvane Ismerel.desktop"));
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "The Start menu entries and the desktop shortcut were not made: the Corvex program is not "
                        "installed."),
              log.end());

    test::WindowDriver w = Wizard();
    w.Click("cmdInstall");
    EXPECT_EQ(w.Text("lblNotice"), "! ! Notice Regarding Installation Errors ! !");
    EXPECT_EQ(w.Text("lblProgress"), "Installation errors encountered.");
    // Exit opens the log, then the repair instructions, which are missing.
    EXPECT_EQ(
        w.AnswerBox("Cannot Show User's Manual", Mb::OkOnly | Mb::Exclamation, Mb::Ok, [&] { w.Click("cmdInstall"); }),
        "Error 53 opening " + WinDir() + "Temp/KvRepair.txt into Notepad.");
    EXPECT_EQ(Opened(), std::vector<std::string>{WinDir() + "CorvexInstallNew.log"});
    EXPECT_EQ(ends.Count(), 1);
}

// A run that stopped after the main program was copied leaves an
// installation the next run takes for an update: that run makes the menu
// entries and the desktop shortcut the stopped run never reached.
TEST_F(InstallRun, AnInstallationThatFailedIsCompletedByTheNextRun)
{
    const std::string matrix = ReadFile(SetupPath("Kvr41.mtx"));
    fs::remove(SetupPath("Kvr41.mtx"));
    RunMain();
    AcceptAgreements();
    EXPECT_EQ(
        Wizard().AnswerBox("Error 53 Copy KVR Files", Mb::OkOnly | Mb::Exclamation, Mb::Ok, [&] { ClickInstall(); }),
        "Error 53 copying program file " + SetupPath("Kvr41.mtx") + ". Installation aborted.");
    ASSERT_TRUE(fs::exists(Install(InstallLayout::InExe(InstallLayout::MainProgram))));
    EXPECT_FALSE(fs::exists(ProgramsDir() + "/Corvane Technology"));
    UnloadInstallWindow();

    WriteFile(SetupPath("Kvr41.mtx"), matrix);
    Installer = {};
    const std::size_t boxesBefore = boxes.Boxes().size();
    RunMain();
    EXPECT_TRUE(Installer.UpdateInstall);
    AcceptAgreements();
    ClickInstall();
    EXPECT_EQ(boxes.Boxes().size(), boxesBefore + 1);  // the prompt to close other programs only
    ExpectProgramFiles();
    for (const char* title : {"Corvane Ismerel", "Ismerel User's Manual", "Uninstall Ismerel"})
        EXPECT_TRUE(fs::exists(GroupEntry(title))) << title;
    EXPECT_EQ(ReadFile(Desktop() + "/Corvane Ismerel.desktop"), ReadFile(GroupEntry("Corvane Ismerel")));
    EXPECT_EQ(LogLines("CorvexInstallUpd.log").back(), "Installation is complete.");
}

// A menu entry that cannot be made is an error of the run: the log ends
// with the repair lines, never "Installation is complete.".
TEST_F(InstallRun, AMenuEntryThatCannotBeMadeLeavesAnInstallationThatNeedsRepair)
{
    WriteFile(ProgramsDir() + "/Corvane Technology", "a file where the group folder goes");
    RunMain();
    AcceptAgreements();
    const std::string text = Wizard().AnswerBox("Error 1002 GetStartMenuLink", Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                                                [&] { ClickInstall(); });
    EXPECT_EQ(text.rfind("Error 1002 checking Program Start Link Corvane Ismerel.desktop.", 0), 0u) << text;
    std::vector<std::string> log = LogLines("CorvexInstallNew.log");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Installation is complete."), 0);
    EXPECT_EQ(log.back(), "Read 'Instructions to Repair Installation' that opens with the Install Log.");
    Wizard().Click("cmdInstall");
    EXPECT_EQ(Wizard().Text("lblNotice"), "! ! Notice Regarding Installation Errors ! !");
}

// A log that cannot be written at the end of the run is reported, and the
// run does not count as complete.
TEST_F(InstallRun, ALogLostAtTheEndLeavesAnInstallationThatNeedsRepair)
{
    RunMain();
    AcceptAgreements();
    SetFileStepHook([](FileStep step, const std::string& path) {
        if (step == FileStep::Write && path.ends_with("CorvexInstallNew.log.new"))
            Raise(Err::DiskFull);
    });
    const std::string text = Wizard().AnswerBox("Error 61 Write Install Log", Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                                                [&] { ClickInstall(); });
    SetFileStepHook(nullptr);
    EXPECT_EQ(text.rfind("Error 61 writing the Corvex Install Log ", 0), 0u) << text;
    EXPECT_TRUE(Installer.InstallErrors);
    EXPECT_FALSE(fs::exists(WinDir() + "CorvexInstallNew.log"));
    Wizard().Click("cmdInstall");
    EXPECT_EQ(Wizard().Text("lblNotice"), "! ! Notice Regarding Installation Errors ! !");
}

// A copy killed before its rename leaves its new file beside the target,
// under the program's own name for it (the target's and ".new"): the next
// run takes it away, and nothing else, not the user's files that only look
// like it.
TEST_F(InstallRun, ThePartialCopiesAKilledRunLeftAreRemovedByTheNextRun)
{
    const std::vector<std::string> partial = {Install("/exe/Kvrmain.new"), Install("/exe/Kvr41.mtx.new"),
                                              Install("/Corvex.txt.new"), WinDir() + "Kvrdrop.new"};
    const std::vector<std::string> others = {
        Install("/exe/.Kvrmain.a1B2c3"), Install("/exe/.Kvr41.mtx.Zz9Yy8"), Install("/.Corvex.txt.000000"),
        WinDir() + ".Kvrdrop.250101", WinDir() + ".Kvrdrop.backup", WinDir() + "Kvrdrop.new2",
        Install("/exe/.Kvrmain.a1B2c"), Install("/exe/.Kvrmain.a1B2c3d"), Install("/exe/.Kvrmain.a1-2c3"),
        Install("/exe/Kvrmain.a1B2c3"), Install("/.Kvrmain.a1B2c3"), Install("/exe/.Corvex.ini.a1B2c3"),
        Install(InstallLayout::Dlg + "/.D20240101.dlg.a1B2c3"),
        // The installer copies nothing into these shared folders.
        home.Home() + "/.config/menus/applications-merged/.corvane-technology.menu.backup",
        home.Home() + "/.local/share/desktop-directories/.corvane-technology.directory.250101",
        Desktop() + "/.Corvane Ismerel.desktop.250101"};
    for (const std::string& f : partial)
        WriteFile(f, "part of a copy");
    for (const std::string& f : others)
        WriteFile(f, "kept");
    InstallNew();
    ExpectProgramFiles();
    for (const std::string& f : partial)
        EXPECT_FALSE(fs::exists(f)) << f;
    for (const std::string& f : others)
        EXPECT_EQ(ReadFile(f), "kept") << f;
}

// What killed runs left beside the files an update does not write again
// (the desktop launcher it keeps, the other kind of log, menu entries, the
// copy of the repair instructions) or copies again (the uninstaller) goes
// with the next run; files of other names stay, and so do those that only
// look like a new file.
TEST_F(InstallRun, ThePartialFilesAKilledRunLeftAreRemovedByAnUpdate)
{
    InstallNew();
    UnloadInstallWindow();
    const std::string group = ProgramsDir() + "/Corvane Technology/";
    const std::string menus = home.Home() + "/.config/menus/applications-merged/";
    const std::string directories = home.Home() + "/.local/share/desktop-directories/";
    const std::vector<std::string> partial = {Install(InstallLayout::InExe(InstallLayout::FontAlias) + ".new"),
                                              group + "Corvane Ismerel.desktop.new",
                                              group + "Uninstall Ismerel.desktop.new",
                                              Desktop() + "/Corvane Ismerel.desktop.new",
                                              menus + "corvane-technology.menu.new",
                                              directories + "corvane-technology.directory.new",
                                              WinDir() + "CorvexInstallNew.log.new",
                                              WinDir() + "CorvexInstallUpd.log.new",
                                              WinDir() + "Kvrdrop.new",
                                              WinDir() + "Temp/KvRepair.txt.new"};
    const std::vector<std::string> others = {Desktop() + "/notes.txt.new",
                                             WinDir() + ".Kvrdrop.Zz9Yy8",
                                             WinDir() + ".Kvrdrop.backup",
                                             WinDir() + "Temp/.KvRepair.txt.250101",
                                             Desktop() + "/.Corvane Ismerel.desktop.a1B2c",
                                             Desktop() + "/.Corvane Ismerel.desktop.a1B2c3",
                                             menus + ".corvane-technology.menu.backup",
                                             directories + ".corvane-technology.directory.250101",
                                             Desktop() + "/Corvane Ismerel.desktop.new2",
                                             WinDir() + "Other.log.new",
                                             Install(InstallLayout::Dlg + "/D20240101.dlg.new")};
    for (const std::string& f : partial)
        WriteFile(f, "part of a file");
    for (const std::string& f : others)
        WriteFile(f, "kept");
    Installer = {};
    fs::current_path(SetupPath(""));
    InstallNew();
    EXPECT_EQ(LogLines("CorvexInstallUpd.log").back(), "Installation is complete.");
    for (const std::string& f : partial)
        EXPECT_FALSE(fs::exists(f)) << f;
    for (const std::string& f : others)
        EXPECT_EQ(ReadFile(f), "kept") << f;
}

// The files of other names than the installation's: none of them is the
// part of a file that a replacement or a copy leaves (a ".new" file), and
// no run leaves a hidden file.
std::vector<std::string> PartialFilesBelow(const std::string& folder)
{
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && (name.ends_with(".new") || name[0] == '.'))
            found.push_back(e.path().string());
    }
    return found;
}

// SIGTERM at each step of writing each file of a new installation: the
// installer ends, no part of a file is left, and the next run (an update
// when the program was in place already) completes the installation.
TEST_F(InstallRun, ASignalAtAnyWriteLeavesNoPartOfAFileAndTheNextRunCompletes)
{
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        fs::remove_all(home.Home());
        fs::create_directories(Desktop());
        Installer = {};
        Installer.SetupDir = SetupPath("") + "/";
        InstallFonts.RegularFace = "Liberation Serif";
        InstallFonts.ItalicFace = "Liberation Serif Italic";
        CheckProgramFilesDir();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            EndAtOnceOnSignals();
            int steps = 0;
            SetFileStepHook([&](FileStep, const std::string&) {
                if (++steps == n)
                    ::raise(SIGTERM);
            });
            InstallSystem();
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            break;  // no step left to end it at
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        EXPECT_EQ(PartialFilesBelow(home.Home()), std::vector<std::string>{});

        Installer = {};
        Installer.SetupDir = SetupPath("") + "/";
        CheckPriorInstall();
        const std::size_t boxesBefore = boxes.Boxes().size();
        InstallSystem();
        EXPECT_EQ(boxes.Boxes().size(), boxesBefore);
        EXPECT_FALSE(Installer.InstallErrors);
        ExpectProgramFiles();
        EXPECT_EQ(PartialFilesBelow(home.Home()), std::vector<std::string>{});
    }
    EXPECT_GT(n, 40);  // every step of every file written
}

TEST_F(InstallRun, ALibraryTheProgramNeedsThatIsMissingLeavesAnInstallationThatNeedsRepair)
{
    SetSharedLibraryLookup(
        [](const std::string& soname) { return soname == "libc.so.6" ? "" : InstallLayout::Lib + "/" + soname; });
    RunMain();
    AcceptAgreements();
    const std::string text = Wizard().AnswerBox("Error 53 Copy WinSys Files", Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                                                [&] { ClickInstall(); });
    EXPECT_EQ(text.rfind("System file libc.so.6 is not installed: the Corvane Ismerel needs it, and the installer "
                         "cannot supply it (error 53).\r\n\r\nThe installation will continue",
                         0),
              0u);
    ExpectProgramFiles();
    const std::string log = ReadFile(WinDir() + "CorvexInstallNew.log");
    EXPECT_NE(log.find("\r\n" + text + "\r\nChecked installed/registered WinSystem files.\r\n"), std::string::npos);
    EXPECT_TRUE(log.ends_with("Installation has finished but is incomplete with errors and needs repair.\r\n"
                              "Read 'Instructions to Repair Installation' that opens with the Install Log.\r\n"));
    test::WindowDriver w = Wizard();
    // The page under the log says what the log says.
    EXPECT_EQ(w.Text("lblNotice"), "Corvane Ismerel Installation is Incomplete");
    EXPECT_EQ(w.Text("lblProgress"), "Installation is incomplete with errors. Click 'Finish'.");
    w.Click("cmdInstall");
    w.Click("cmdInstall");
    EXPECT_EQ(Opened(), (std::vector<std::string>{WinDir() + "CorvexInstallNew.log", WinDir() + "Temp/KvRepair.txt"}));
    EXPECT_EQ(ends.Count(), 1);
}

struct IncompleteRun {
    const char* name;
    std::function<void(const std::string& root)> arrange;  // the temporary root
    // The errors on standard error, one a line; "<setup>", "<vendor>" and
    // "<group>" stand for the setup folder, the Windows folder and the group
    // folder, each with a trailing '/'.
    std::string errors;
    bool repairInstructions;  // in the setup folder, and so copied
};

void PrintTo(const IncompleteRun& run, std::ostream* out)
{
    *out << run.name;
}

class UnattendedIncompleteRun : public InstallRun, public ::testing::WithParamInterface<IncompleteRun> {
protected:
    std::string Expand(std::string text) const
    {
        for (const auto& [name, folder] : {std::pair<std::string, std::string>{"<setup>", SetupPath("") + "/"},
                                           {"<vendor>", WinDir()},
                                           {"<group>", ProgramsDir() + "/Corvane Technology/"}})
            for (std::size_t at; (at = text.find(name)) != std::string::npos;)
                text.replace(at, name.size(), folder);
        return text;
    }
    void TearDown() override
    {
        SetFileStepHook(nullptr);
        InstallRun::TearDown();
    }
};

// Unattended nothing opens: standard error says the run is incomplete, each
// error it logged, and where the log and the repair instructions are; the
// log names the copy of the instructions, which is where it says.
TEST_P(UnattendedIncompleteRun, SaysWhyAndWhereTheLogAndTheRepairInstructionsAre)
{
    const IncompleteRun& r = GetParam();
    r.arrange(home.Root());
    Installer.Unattended = true;
    ::testing::internal::CaptureStderr();
    RunMain();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Installer.InstallErrors);
    EXPECT_EQ(ends.Count(), 0);
    const std::string copy = WinDir() + "Temp/KvRepair.txt";
    EXPECT_EQ(errors, "Installation has finished but is incomplete with errors and needs repair.\n" + Expand(r.errors) +
                          "Corvex Install Log: " + WinDir() + "CorvexInstallNew.log\n" +
                          (r.repairInstructions ? "Instructions to Repair Installation: " + copy + "\n" : ""));
    const std::vector<std::string> log = LogLines("CorvexInstallNew.log");
    if (r.repairInstructions) {
        EXPECT_EQ(log.back(), "Read 'Instructions to Repair Installation' in " + copy + ".");
        EXPECT_EQ(ReadFile(copy), ReadFile(SetupPath("KvRepair.txt")));
    } else {
        EXPECT_EQ(log.back() + "\n", Expand(r.errors.substr(r.errors.rfind('\n', r.errors.size() - 2) + 1)));
        EXPECT_FALSE(fs::exists(copy));
    }
    EXPECT_EQ(ReadFile(WinDir() + "CorvexInstallNew.log").find("Notepad"), std::string::npos);
    for (const test::ShownBox& box : boxes.Boxes())
        EXPECT_EQ(box.Text.find("Notepad"), std::string::npos) << box.Text;
}

const IncompleteRun incompleteRuns[] = {
    {"AFolderInPlaceOfAMenuEntry",
     [](const std::string& root) {
         fs::create_directories(root + "/home/.local/share/applications/Corvane Technology/Uninstall Ismerel.desktop");
     },
     "Error 75 creating the Start menu entry <group>Uninstall Ismerel.desktop.\n", true},
    {"AFullDesktop",
     [](const std::string& root) {
         SetFileStepHook([desktop = root + "/home/Desktop/"](FileStep step, const std::string& path) {
             if (step == FileStep::Write && path.rfind(desktop, 0) == 0)
                 Raise(Err::DiskFull);
         });
     },
     "Error 61 attempting to create desktop shortcut.\n", true},
    {"NoRepairInstructionsInTheSetupFolder", [](const std::string& root) { fs::remove(root + "/setup/KvRepair.txt"); },
     "DESIGN ERROR 53 checking existence of non-copied KVR install file <setup>KvRepair.txt. Installation will "
     "continue but file must be checked.\n"
     "The Corvex program and content files were not installed: Corvex.txt, file_id.diz, Kvrmain, Kvr41.sys, "
     "Kvr41.mtx, Kvrdrop.\n"
     "The Start menu entries and the desktop shortcut were not made: the Corvex program is not installed.\n"
     "Error 53 copying the Instructions to Repair Installation <setup>KvRepair.txt to <vendor>Temp/KvRepair.txt.\n",
     false},
};

INSTANTIATE_TEST_SUITE_P(InstallRun, UnattendedIncompleteRun, ::testing::ValuesIn(incompleteRuns),
                         [](const ::testing::TestParamInfo<IncompleteRun>& p) { return std::string(p.param.name); });

// Under a home named beyond ASCII, standard error names every path with the
// bytes it has on the disk (UTF-8), in a message as in the closing report,
// as the log does.
TEST_F(InstallRun, UnattendedStandardErrorNamesPathsAsTheyAreWritten)
{
    const std::string userHome = home.Root() + "/h\xC3\xA4 \xC3\xB6";
    setenv("HOME", userHome.c_str(), 1);
    setenv("XDG_DATA_HOME", (userHome + "/.local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (userHome + "/.config").c_str(), 1);
    fs::create_directories(userHome + "/Desktop");
    const std::string vendor = userHome + "/.local/share/Corvane Technology/";
    const std::string group = userHome + "/.local/share/applications/Corvane Technology/";
    // The program's entry cannot be written: the run ends incomplete, and a
    // message names the group folder.
    SetFileStepHook([entry = group + "Corvane Ismerel.desktop"](FileStep step, const std::string& path) {
        if (step == FileStep::Write && path.rfind(entry, 0) == 0)
            Raise(Err::DiskFull);
    });
    Installer.Unattended = true;
    SetMsgBoxHandler(nullptr);  // the messages go to standard error, as Kvrinst's do
    ::testing::internal::CaptureStderr();
    RunMain();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    SetFileStepHook(nullptr);
    EXPECT_TRUE(Installer.InstallErrors);
    const std::string entryError = "Error 61 creating the Start menu entry " + group + "Corvane Ismerel.desktop.";
    const std::string linkError = "Error 1002 checking Program Start Link Corvane Ismerel.desktop. Path " + group +
                                  " returned linkname = <none>.";
    EXPECT_EQ(errors, "Error 1002 GetStartMenuLink\n" + linkError +
                          "\r\n\r\nThis error may be a temporary timing problem and not affect the setup. "
                          "Installation will continue.\n"
                          "Installation has finished but is incomplete with errors and needs repair.\n" +
                          entryError + "\n" + linkError + "\nCorvex Install Log: " + vendor +
                          "CorvexInstallNew.log\nInstructions to Repair Installation: " + vendor +
                          "Temp/KvRepair.txt\n");
    const std::vector<std::string> log = test::SplitCrLf(ReadFile(vendor + "CorvexInstallNew.log"));
    for (const std::string& line : {vendor + "CorvexInstallNew.log", entryError, linkError})
        EXPECT_EQ(std::count(log.begin(), log.end(), line), 1) << line;
}

// The messages that tell when the log and the repair instructions open say,
// unattended, that they are named on standard error: nothing opens.
TEST_F(InstallRun, UnattendedNoMessageSaysADocumentOpens)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string ending;
    };
    for (const Case& c : {Case{"a library the program needs is missing",
                               [] {
                                   SetSharedLibraryLookup([](const std::string& soname) {
                                       return soname == "libc.so.6" ? "" : "/lib/" + soname;
                                   });
                               },
                               "Installation has finished but is incomplete with errors and needs repair."},
                          Case{"no fonts", [this] { UseFonts({}); }, "Installation has been canceled."}}) {
        SCOPED_TRACE(c.name);
        Installer = {};
        Installer.Unattended = true;
        const std::size_t boxesBefore = boxes.Boxes().size();
        c.arrange();
        ::testing::internal::CaptureStderr();
        RunMain();
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors.rfind(c.ending + "\n", 0), 0u) << errors;
        ASSERT_EQ(boxes.Boxes().size(), boxesBefore + 1);
        const std::string box = boxes.Boxes().back().Text;
        EXPECT_NE(box.find("named on standard error"), std::string::npos) << box;
        for (const std::string& text : {box, errors, ReadFile(WinDir() + "CorvexInstallNew.log")})
            for (const char* untrue : {"Notepad", "open when you close", "will open"})
                EXPECT_EQ(text.find(untrue), std::string::npos) << untrue << " in\n" << text;
        SetSharedLibraryLookup(nullptr);
    }
}

enum class Stands { File, Folder, LinkToNothing };

struct InPlace {
    const char* name;
    bool update;
    std::string path;  // "<install>/dlg", "<desktop>/Corvane Ismerel.desktop"
    Stands stands;
    std::string error;  // the run's error line, "" for a complete run
};

void PrintTo(const InPlace& c, std::ostream* out)
{
    *out << c.name;
}

class SomethingInPlace : public InstallRun, public ::testing::WithParamInterface<InPlace> {
protected:
    std::string Expand(std::string text) const
    {
        for (const auto& [name, folder] :
             {std::pair<std::string, std::string>{"<install>", Install("")}, {"<desktop>", Desktop()}})
            if (const std::size_t at = text.find(name); at != std::string::npos)
                text.replace(at, name.size(), folder);
        return text;
    }
    // An unattended run in this process.
    void RunUnattended()
    {
        Installer = {};
        Installer.Unattended = true;
        ::testing::internal::CaptureStderr();
        RunMain();
        errors_ = ::testing::internal::GetCapturedStderr();
    }
    std::string errors_;
};

// Something of the user's where a Dialogue folder or the desktop launcher
// belongs is never called complete: a file or a folder stays as it is and
// the run ends incomplete, saying why; a link to nothing in the launcher's
// place is replaced as a missing launcher is made again.
TEST_P(SomethingInPlace, IsMendedOrTheRunIsIncomplete)
{
    const InPlace& c = GetParam();
    const std::string path = Expand(c.path);
    if (c.update) {
        RunUnattended();
        ASSERT_FALSE(Installer.InstallErrors) << errors_;
        fs::remove_all(path);
    }
    switch (c.stands) {
    case Stands::File: WriteFile(path, "the user's own file\n"); break;
    case Stands::Folder: WriteFile(path + "/inside.txt", "the user's own file\n"); break;
    case Stands::LinkToNothing: fs::create_symlink(home.Root() + "/nothing", path); break;
    }
    RunUnattended();
    EXPECT_EQ(ends.Count(), 0);
    const std::vector<std::string> log = LogLines(c.update ? "CorvexInstallUpd.log" : "CorvexInstallNew.log");
    if (c.error.empty()) {
        EXPECT_FALSE(Installer.InstallErrors) << errors_;
        EXPECT_EQ(log.back(), "Installation is complete.");
        EXPECT_EQ(ReadFile(path), ReadFile(GroupEntry("Corvane Ismerel")));
        return;
    }
    EXPECT_TRUE(Installer.InstallErrors);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Installation is complete."), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), Expand(c.error)), 1);
    EXPECT_NE(errors_.find("\n" + Expand(c.error) + "\n"), std::string::npos) << errors_;
    EXPECT_EQ(ReadFile(c.stands == Stands::File ? path : path + "/inside.txt"), "the user's own file\n");
    ExpectProgramFiles();
}

const std::string NotADialogueFolder = ": a file of that name stands in its place.";

const InPlace inPlace[] = {
    {"AFileAtDlgNew", false, "<install>/dlg", Stands::File,
     "Error 75 creating the Dialogue folder <install>/dlg" + NotADialogueFolder},
    {"AFileAtIspNew", false, "<install>/isp", Stands::File,
     "Error 75 creating the Dialogue folder <install>/isp" + NotADialogueFolder},
    {"AFileAtDlgUpdate", true, "<install>/dlg", Stands::File,
     "Error 75 creating the Dialogue folder <install>/dlg" + NotADialogueFolder},
    {"AFileAtIspUpdate", true, "<install>/isp", Stands::File,
     "Error 75 creating the Dialogue folder <install>/isp" + NotADialogueFolder},
    {"AFolderAtTheLauncherNew", false, "<desktop>/Corvane Ismerel.desktop", Stands::Folder,
     "Error 75 attempting to create desktop shortcut."},
    {"AFolderAtTheLauncherUpdate", true, "<desktop>/Corvane Ismerel.desktop", Stands::Folder,
     "Error 75 attempting to create desktop shortcut."},
    {"ALinkToNothingAtTheLauncherNew", false, "<desktop>/Corvane Ismerel.desktop", Stands::LinkToNothing, ""},
    {"ALinkToNothingAtTheLauncherUpdate", true, "<desktop>/Corvane Ismerel.desktop", Stands::LinkToNothing, ""},
};

INSTANTIATE_TEST_SUITE_P(InstallRun, SomethingInPlace, ::testing::ValuesIn(inPlace),
                         [](const ::testing::TestParamInfo<InPlace>& p) { return std::string(p.param.name); });

// A symbolic link of the user's at the name of the group's menu file or
// directory entry, to a file of the user's or to nothing (a dangling link),
// is neither replaced nor written through: the link and what it points to
// stay, nothing is made where a dangling one points, and the run ends
// incomplete, saying why.
TEST_F(InstallRun, ALinkAtTheGroupsMenuFileOrDirectoryEntryStays)
{
    const std::string mine = home.Root() + "/my own menu file";
    const std::string nothing = home.Root() + "/no such file";
    WriteFile(mine, "the user's own file\n");
    for (const std::string& path : {home.Home() + "/.config/menus/applications-merged/corvane-technology.menu",
                                    home.Home() + "/.local/share/desktop-directories/corvane-technology.directory"}) {
        for (const std::string& target : {mine, nothing}) {
            SCOPED_TRACE(path + " -> " + target);
            fs::create_directories(fs::path(path).parent_path());
            fs::remove(path);  // the entry the run before wrote
            fs::create_symlink(target, path);
            Installer = {};
            Installer.Unattended = true;
            ::testing::internal::CaptureStderr();
            RunMain();
            const std::string errors = ::testing::internal::GetCapturedStderr();
            EXPECT_TRUE(Installer.InstallErrors) << errors;
            const std::string error = "Error 75 creating the Start menu group " + path +
                                      ": a symbolic link already stands at that path.";
            const std::vector<std::string> log = LogLines(Installer.UpdateInstall ? "CorvexInstallUpd.log"
                                                                                  : "CorvexInstallNew.log");
            EXPECT_EQ(std::count(log.begin(), log.end(), error), 1);
            EXPECT_EQ(std::count(log.begin(), log.end(), "Installation is complete."), 0);
            ASSERT_TRUE(fs::is_symlink(path));
            EXPECT_EQ(fs::read_symlink(path), target);
            EXPECT_EQ(ReadFile(mine), "the user's own file\n");
            EXPECT_FALSE(fs::exists(fs::symlink_status(nothing)));
            fs::remove(path);
        }
    }
}

TEST_F(InstallRun, AFontAliasFileThatCannotBeWrittenAbortsTheInstallation)
{
    // A left-over install folder where a file stands in place of exe.
    WriteFile(Install(InstallLayout::Exe), "not a folder");
    RunMain();
    AcceptAgreements();
    const std::string text = "Error 76 creating the font alias file " +
                             Install(InstallLayout::InExe(InstallLayout::FontAlias)) + ". Installation aborted.";
    EXPECT_EQ(
        Wizard().AnswerBox("Error 76 Font Alias File", Mb::OkOnly | Mb::Exclamation, Mb::Ok, [&] { ClickInstall(); }),
        text);
    std::vector<std::string> log = LogLines("CorvexInstallNew.log");
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"Created the Corvex folders.", text, "Installation has failed."}));
    EXPECT_EQ(ends.Count(), 1);
    // The abort ending opens the log and the repair instructions, copied
    // into the private Temp folder.
    EXPECT_EQ(Opened(), (std::vector<std::string>{WinDir() + "CorvexInstallNew.log", WinDir() + "Temp/KvRepair.txt"}));
    EXPECT_EQ(ReadFile(WinDir() + "Temp/KvRepair.txt"), ReadFile(SetupPath("KvRepair.txt")));
    EXPECT_EQ(test::Mode(WinDir() + "Temp"), 0700u);
}

TEST_F(InstallRun, DeclinedOrClosedBeforeTheRunTheInstallerEndsHavingInstalledNothing)
{
    struct Case {
        const char* what;
        int continueClicks;
        std::function<void(test::WindowDriver&)> decline;
    };
    for (const Case& c : {Case{"Do Not Install on the welcome page", 0, [](auto& w) { w.Click("cmdNoInstall"); }},
                          Case{"I Do Not Agree", 1, [](auto& w) { w.Click("cmdNoInstall"); }},
                          Case{"Enter on the focused button", 0, [](auto& w) { w.PressKey(Key::Return); }},
                          Case{"the close box on a message page", 2, [](auto& w) { w.Find("frmInstall").close(); }}}) {
        SCOPED_TRACE(c.what);
        const int before = ends.Count();
        RunMain();
        test::WindowDriver w = Wizard();
        for (int i = 0; i < c.continueClicks; ++i)
            w.Click("cmdInstall");
        c.decline(w);
        EXPECT_EQ(ends.Count(), before + 1);
        EXPECT_FALSE(fs::exists(Install("")));
        UnloadInstallWindow();
        Installer = {};
    }
}

}  // namespace
}  // namespace kvr
