// Runs the built installer from the build's setup folder, unattended, in a
// temporary HOME, as scripts/run does.
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;

const std::string kSetup = std::string(KVR_BINARY_DIR) + "/setup";

// Runs Kvrinst --non-interactive from the folder; its exit status. The
// sanitizers' leak check runs at its end, as in the program shipped from the
// sanitizer build: a leak makes the status 1.
int RunInstaller(const test::TempHome& home, const std::string& folder)
{
    pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        const std::string h = home.Home();
        std::vector<std::string> env = {"HOME=" + h, "XDG_DATA_HOME=" + h + "/.local/share",
                                        "XDG_CONFIG_HOME=" + h + "/.config", "XDG_RUNTIME_DIR=" + home.RuntimeDir(),
                                        "PATH=/nonexistent"};
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = kSetup + "/Kvrinst", option = "--non-interactive";
        char* argv[] = {program.data(), option.data(), nullptr};
        ::execve(program.c_str(), argv, envp.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    for (const char* file : {"/exe/Kvrmain", "/exe/Kvr41.sys", "/exe/Kvr41.mtx", "/Corvex.txt"})
        EXPECT_EQ(ReadFile(home.Install(file)), ReadFile(kSetup + "/" + fs::path(file).filename().string())) << file;
    EXPECT_EQ(ReadFile(home.Install("/exe/Kvrfonts.ini")).substr(0, 1), "\"");
    EXPECT_EQ(LastLogLine(technology + "CorvexInstallNew.log"), "Installation is complete.");
    EXPECT_TRUE(fs::exists(home.Home() + "/.local/share/applications/Corvane Technology/Corvane Ismerel.desktop"));

    test::WriteFile(home.Install("/dlg/D20240101.dlg"), "a Dialogue");
    ASSERT_EQ(RunInstaller(home, kSetup), 0);
    EXPECT_EQ(LastLogLine(technology + "CorvexInstallUpd.log"), "Installation is complete.");
    EXPECT_EQ(ReadFile(home.Install("/dlg/D20240101.dlg")), "a Dialogue");
}

TEST(Installer, UnattendedFromAFolderWithoutTheSetupFilesItFailsAndInstallsNothing)
{
    test::TempHome home(false);
    EXPECT_EQ(RunInstaller(home, home.Root()), 1);
    EXPECT_FALSE(fs::exists(home.Install("")));
}

}  // namespace
}  // namespace kvr
