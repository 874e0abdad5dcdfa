// Runs the built installer from the build's setup folder, unattended, in a
// temporary HOME, as scripts/run does.
#include "core/folders/install_layout.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_home.h"
#include "tests/support/tree_snapshot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <thread>

#include <sys/stat.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;

const std::string kSetup = KVR_SETUP_DIR;
const std::string kInstaller = kSetup + "/" + InstallLayout::InstallerProgram;

// The environment of a run in the temporary HOME, each variable replaced or
// added by those given ("NAME=" alone takes it away).
std::vector<std::string> Environment(const test::TempHome& home, const std::vector<std::string>& changes = {})
{
    const std::string h = home.Home();
    std::vector<std::string> env = {"HOME=" + h, "XDG_DATA_HOME=" + h + "/.local/share",
                                    "XDG_CONFIG_HOME=" + h + "/.config", "XDG_RUNTIME_DIR=" + home.RuntimeDir(),
                                    "PATH=/nonexistent"};
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('=') + 1);
        std::erase_if(env, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
        if (change.size() > name.size())
            env.push_back(change);
    }
    return env;
}

// Starts Kvrinst --non-interactive from the folder. The sanitizers' leak
// check runs at its end, as in the program shipped from the sanitizer build:
// a leak makes the status 1.
std::unique_ptr<test::ChildProgram> StartInstaller(const std::vector<std::string>& env, const std::string& folder)
{
    return std::make_unique<test::ChildProgram>(std::vector<std::string>{kInstaller, "--non-interactive"}, folder, env);
}

// Runs it to its end; its exit status (-1 when it did not end in time).
int RunInstaller(const test::TempHome& home, const std::string& folder, const std::vector<std::string>& changes = {})
{
    return StartInstaller(Environment(home, changes), folder)->Wait(60);
}

// A setup folder of links in the temporary root.
std::string SetupOfLinks(const test::TempHome& home)
{
    const std::string setup = home.Root() + "/setup";
    test::LinkSetupFolder(setup);
    return setup;
}

std::string LastLogLine(const std::string& log)
{
    std::string text = ReadFile(log);
    if (text.size() < 2)
        return "";
    text.erase(text.size() - 2);
    return text.substr(text.rfind("\r\n") + 2);
}

TEST(Installer, UnattendedItInstallsFromTheSetupFolderAndUpdatesKeepingTheDialogues)
{
    test::TempHome home(false);
    const std::string technology = home.Home() + "/.local/share/Corvane Technology/";
    ASSERT_EQ(RunInstaller(home, kSetup), 0);
    for (const std::string& file :
         {InstallLayout::InExe(InstallLayout::MainProgram), InstallLayout::InExe(InstallLayout::SystemFile),
          InstallLayout::InExe(InstallLayout::MatrixFile), InstallLayout::InTop(InstallLayout::UsersManual)})
        EXPECT_EQ(ReadFile(home.Install(file)), ReadFile(kSetup + "/" + fs::path(file).filename().string())) << file;
    EXPECT_EQ(ReadFile(home.Install(InstallLayout::InExe(InstallLayout::FontAlias))).substr(0, 1), "\"");
    EXPECT_EQ(LastLogLine(technology + "CorvexInstallNew.log"), "Installation is complete.");
    EXPECT_TRUE(fs::exists(home.Home() + "/.local/share/applications/Corvane Technology/Corvane Ismerel.desktop"));

    test::WriteFile(home.Install(InstallLayout::Dlg + "/D20240101.dlg"), "a Dialogue");
    ASSERT_EQ(RunInstaller(home, kSetup), 0);
    EXPECT_EQ(LastLogLine(technology + "CorvexInstallUpd.log"), "Installation is complete.");
    EXPECT_EQ(ReadFile(home.Install(InstallLayout::Dlg + "/D20240101.dlg")), "a Dialogue");
}

TEST(Installer, UnattendedFromAFolderWithoutTheSetupFilesItFailsAndInstallsNothing)
{
    test::TempHome home(false);
    EXPECT_EQ(RunInstaller(home, home.Root()), 1);
    EXPECT_FALSE(fs::exists(home.Install("")));
}

// A HOME that is not a full path names no folder the installer could find
// again: refused at start, with its reason on standard error, nothing
// written anywhere.
TEST(Installer, UnattendedARelativeHomeIsRefusedAndNothingIsWritten)
{
    test::TempHome home(false);
    const std::string setup = SetupOfLinks(home);
    const test::TreeSnapshot before = test::SnapshotTree(home.Root());
    test::ChildProgram run({kInstaller, "--non-interactive"}, setup,
                           Environment(home, {"HOME=relhome", "XDG_DATA_HOME=", "XDG_CONFIG_HOME="}));
    EXPECT_EQ(run.Wait(60), 1);
    EXPECT_NE(run.StandardError().find("The folder <relhome/.local/share> is not a full path: the home folder "
                                       "HOME=\"relhome\" must be given from the root (/)."),
              std::string::npos)
        << run.StandardError();
    EXPECT_EQ(test::SnapshotTree(home.Root()), before);
}

// Folders that would put the menu file, the installation or the desktop
// launcher where the uninstaller could not remove it again: refused at
// start, the cause named (a variable set to the root, a folder at the root,
// a folder that stays), nothing written anywhere.
TEST(Installer, UnattendedFoldersTheUninstallerCouldNotRemoveFromAreRefusedAndNothingIsWritten)
{
    struct Case {
        const char* name;
        std::string change;       // of the environment, "NAME=value" ("" none)
        std::string desktopLine;  // of user-dirs.dirs ("" none)
        std::string refusal;      // "<home>" stands for the home folder
    };
    const std::string notRoot = "; it must name a folder other than the root (/).";
    const std::string later = "> cannot be installed, because the uninstaller would not be able to remove it later: ";
    const std::string again = ", then install again.";
    for (const Case& c :
         {Case{"a config folder at the root", "XDG_CONFIG_HOME=/", "",
               "The file </menus/applications-merged/corvane-technology.menu" + later +
                   "XDG_CONFIG_HOME is set to "
                   "\"/\"" +
                   notRoot + " Set XDG_CONFIG_HOME to another folder, or unset it" + again},
          Case{"a data folder at the root", "XDG_DATA_HOME=/", "",
               "The folder </Corvane Ismerel" + later + "XDG_DATA_HOME is set to \"/\"" + notRoot +
                   " Set XDG_DATA_HOME to another folder, or unset it" + again},
          Case{"a desktop folder at the root", "", "XDG_DESKTOP_DIR=\"/\"",
               "The file </Corvane Ismerel.desktop" + later +
                   "the desktop folder it lies in is the root (/). Set XDG_DESKTOP_DIR in the file user-dirs.dirs to "
                   "another folder" +
                   again},
          Case{"the install folder as the config folder", "XDG_CONFIG_HOME=<home>/.local/share/Corvane Ismerel", "",
               "The folder <<home>/.local/share/Corvane Ismerel" + later +
                   "it is, or holds, the home folder, the desktop folder or a folder an XDG variable names, and "
                   "those always stay. Set HOME, the desktop folder and the XDG variables so that none of them names "
                   "that folder or a folder inside it" +
                   again}}) {
        SCOPED_TRACE(c.name);
        test::TempHome home(false);
        const std::string setup = SetupOfLinks(home);
        if (!c.desktopLine.empty())
            test::WriteFile(home.Home() + "/.config/user-dirs.dirs", c.desktopLine + "\n");
        const auto inHome = [&](std::string text) {
            for (std::size_t at; (at = text.find("<home>")) != std::string::npos;)
                text.replace(at, 6, home.Home());
            return text;
        };
        const test::TreeSnapshot before = test::SnapshotTree(home.Root());
        test::ChildProgram run({kInstaller, "--non-interactive"}, setup,
                               Environment(home, c.change.empty() ? std::vector<std::string>{}
                                                                  : std::vector<std::string>{inHome(c.change)}));
        EXPECT_EQ(run.Wait(60), 1);
        EXPECT_NE(run.StandardError().find(inHome(c.refusal) + " Nothing has been installed."), std::string::npos)
            << run.StandardError();
        EXPECT_EQ(test::SnapshotTree(home.Root()), before);
    }
}

// An unattended run that is not complete, aborted or incomplete, opens
// nothing: standard error says how it ended, its errors, and where the log
// and the repair instructions are, which are there.
TEST(Installer, UnattendedARunThatIsNotCompleteOpensNothingAndSaysWhyAndWhereTheLogIs)
{
    struct Case {
        const char* name;
        std::string missingSetupFile;
        std::string folderAt;  // relative to the data folder
        std::string ending, error;
    };
    for (const Case& c :
         {Case{"aborted", InstallLayout::MatrixFile, "", "Installation has failed.", "Error 53 copying program file "},
          Case{"incomplete", "", "applications/" + InstallLayout::ProgramGroup + "/" + InstallLayout::UninstallLink,
               "Installation has finished but is incomplete with errors and needs repair.",
               "Error 75 creating the Start menu entry "}}) {
        SCOPED_TRACE(c.name);
        test::TempHome home(false);
        const std::string setup = SetupOfLinks(home);
        const std::string data = home.Home() + "/.local/share/";
        if (!c.missingSetupFile.empty())
            fs::remove(setup + "/" + c.missingSetupFile);
        if (!c.folderAt.empty())
            fs::create_directories(data + c.folderAt);
        // An opener that would record what it was given.
        const std::string bin = home.Root() + "/bin";
        test::WriteFile(bin + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + home.Root() + "/opened'\n");
        fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
        test::ChildProgram run({kInstaller, "--non-interactive"}, setup, Environment(home, {"PATH=" + bin}));
        EXPECT_EQ(run.Wait(60), 1);
        EXPECT_FALSE(fs::exists(home.Root() + "/opened"));
        const std::string technology = data + "Corvane Technology/";
        const std::string errors = run.StandardError();
        for (const std::string& line :
             {c.ending + "\n" + c.error, "\nCorvex Install Log: " + technology + "CorvexInstallNew.log\n",
              "\nInstructions to Repair Installation: " + technology + "Temp/KvRepair.txt\n"})
            EXPECT_NE(errors.find(line), std::string::npos) << line << "\nin\n" << errors;
        EXPECT_EQ(errors.find("Notepad"), std::string::npos) << errors;
        EXPECT_EQ(ReadFile(technology + "Temp/KvRepair.txt"),
                  ReadFile(kSetup + "/" + InstallLayout::RepairInstructions));
    }
}

// SIGTERM and SIGINT end the installer at once, in whatever step it is
// (here waiting on a setup file that never comes), as its Cancel would.
TEST(Installer, UnattendedASignalEndsTheInstallerInItsStep)
{
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        test::TempHome home(false);
        const std::string setup = SetupOfLinks(home);
        const std::string matrix = setup + "/" + InstallLayout::MatrixFile;
        fs::remove(matrix);
        ASSERT_EQ(::mkfifo(matrix.c_str(), 0600), 0);
        auto run = StartInstaller(Environment(home), setup);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(home.Install(InstallLayout::InExe(InstallLayout::SystemFile))) && run->Wait(0) == -1 &&
               std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(fs::exists(home.Install(InstallLayout::InExe(InstallLayout::SystemFile))));
        run->Signal(signal);
        EXPECT_EQ(run->Wait(30), 128 + signal);
    }
}

}  // namespace
}  // namespace kvr
