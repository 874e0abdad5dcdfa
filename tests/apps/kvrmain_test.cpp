// Runs the real main program as a child process in a temporary HOME under
// the offscreen platform and checks how it ends and what it wrote.
#include "tests/support/screen_config.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// Starts the program with the environment of a temporary HOME; 0 when it
// could not be started.
pid_t StartProgram(const std::string& exe, const std::string& home, const std::string& screenConfig)
{
    std::vector<std::string> env = {"HOME=" + home, "XDG_DATA_HOME=" + home + "/.local/share",
                                    "XDG_CONFIG_HOME=" + home + "/.config", "XDG_RUNTIME_DIR=" + home,
                                    "QT_QPA_PLATFORM=offscreen:configfile=" + screenConfig,
                                    "ASAN_OPTIONS=detect_leaks=0"};
    if (const char* path = std::getenv("PATH"))
        env.push_back(std::string("PATH=") + path);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = exe;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        return 0;
    return pid;
}

// Waits until the file exists while the program keeps running: true when
// it appeared, false when the program ended first or the guard ran out.
bool RunsUntilFileExists(pid_t pid, const std::string& path)
{
    // A guard against a hung child, not a measure of speed.
    for (int i = 0; i < 600; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return false;
        if (fs::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

void Stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string ScreenConfig(const test::TempHome& home, int width, int height)
{
    std::string path = home.Root() + "/screen.json";
    WriteFile(path, test::ScreenConfigJson(width, height));
    return path;
}

class MainProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy_file(std::string(KVR_BINARY_DIR) + "/apps/Kvrmain", home.Install("/exe/Kvrmain"));
        for (const char* file : {"/Kvr41.sys", "/Kvr41.mtx"})
            fs::copy_file(std::string(KVR_SOURCE_DIR) + "/data" + file, home.Install("/exe") + file);
        WriteFile(home.Install("/exe/Kvrfonts.ini"), "\"Times New Roman\"\r\n\"Times New Roman Italic\"\r\n");
    }
    pid_t Start(int width, int height)
    {
        return StartProgram(home.Install("/exe/Kvrmain"), home.Home(), ScreenConfig(home, width, height));
    }
    test::TempHome home;
};

// The program starts on the real engine data and stays up with its Write
// window: the first Dialogue's Inspiration was composed (the engine's
// scratch file exists) and the default settings were written. Closing the
// window is tested in process (tests/write).
TEST_F(MainProgram, StartsAndBeginsTheFirstDialogue)
{
    struct Case {
        int width;
        char displaySize;
    };
    for (Case c : {Case{1024, '1'}, Case{1280, '2'}}) {
        fs::remove(home.Install("/exe/Corvex.ini"));
        fs::remove(home.Install("/exe/z_seq.tmp"));
        pid_t pid = Start(c.width, 768);
        ASSERT_NE(pid, 0);
        EXPECT_TRUE(RunsUntilFileExists(pid, home.Install("/exe/z_seq.tmp"))) << c.width;
        Stop(pid);
        std::string expected = " 1 \r\n 1 \r\n 0             0             0             0 \r\n 0             0 \r\n"
                               " 1 \r\n 21            30 \r\n 0 \r\n";
        expected[expected.find(" 1 \r\n 21") + 1] = c.displaySize;
        EXPECT_EQ(ReadFile(home.Install("/exe/Corvex.ini")), expected) << c.width;
    }
    // No Dialogue was kept or saved.
    for (const char* folder : {"/isp", "/dlg"})
        EXPECT_TRUE(fs::is_empty(home.Install(folder))) << folder;
    EXPECT_FALSE(fs::exists(home.Install("/exe/savem.tmp")));
}

}  // namespace
}  // namespace kvr
