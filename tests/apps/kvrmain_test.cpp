// Runs the real main program as a child process in a temporary HOME under
// the offscreen platform and checks how it ends and what it wrote.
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

// Starts the program and waits for its end; -1 when it had to be killed.
int RunProgram(const std::string& exe, const std::string& home, const std::string& screenConfig)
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
        return -2;
    // A guard against a hung child, not a measure of speed.
    for (int i = 0; i < 600; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

std::string ScreenConfig(const test::TempHome& home, int width, int height)
{
    std::string path = home.Root() + "/screen.json";
    WriteFile(path, "{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":" + std::to_string(width) +
                        ",\"height\":" + std::to_string(height) +
                        ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}");
    return path;
}

class MainProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy_file(std::string(KVR_BINARY_DIR) + "/apps/Kvrmain", home.Install("/exe/Kvrmain"));
        WriteFile(home.Install("/exe/Kvrfonts.ini"), "\"Times New Roman\"\r\n\"Times New Roman Italic\"\r\n");
    }
    int Run(int width, int height)
    {
        return RunProgram(home.Install("/exe/Kvrmain"), home.Home(), ScreenConfig(home, width, height));
    }
    test::TempHome home;
};

TEST_F(MainProgram, StartsAndEndsThroughTheClosingSplash)
{
    struct Case {
        int width;
        char displaySize;
    };
    for (Case c : {Case{1024, '1'}, Case{1280, '2'}}) {
        fs::remove(home.Install("/exe/Corvex.ini"));
        ASSERT_EQ(Run(c.width, 768), 0) << c.width;
        std::string expected = " 1 \r\n 1 \r\n 0             0             0             0 \r\n 0             0 \r\n"
                               " 1 \r\n 21            30 \r\n 0 \r\n";
        expected[expected.find(" 1 \r\n 21") + 1] = c.displaySize;
        EXPECT_EQ(ReadFile(home.Install("/exe/Corvex.ini")), expected) << c.width;
    }
    // Only the settings file was written.
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(home.Install()))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 3);
}

TEST_F(MainProgram, KeepsTheSettingsItRead)
{
    const std::string settings = " 2 \r\n 3 \r\n 1             0             0             1 \r\n"
                                 "text           9 \r\n 3 \r\n 7             40 \r\n 1 \r\n";
    WriteFile(home.Install("/exe/Corvex.ini"), settings);
    ASSERT_EQ(Run(1280, 1024), 0);
    EXPECT_EQ(ReadFile(home.Install("/exe/Corvex.ini")), settings);
}

}  // namespace
}  // namespace kvr
