// Runs the real main program as a child process in a temporary HOME under
// the offscreen platform and checks how it ends and what it wrote.
#include "core/folders/install_layout.h"
#include "tests/support/bound_by_permissions.h"
#include "tests/support/screen_config.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// A sanitizer report ends the program with this status.
constexpr int kSanitizerReport = 99;

// Starts the program with the environment of a temporary HOME and the
// platform's variables, its standard error into errors when named; 0 when it
// could not be started.
pid_t StartProgram(const std::string& exe, const test::TempHome& temp, const std::vector<std::string>& platform,
                   const std::string& errors = "")
{
    const std::string home = temp.Home();
    std::vector<std::string> env = {"HOME=" + home, "XDG_DATA_HOME=" + home + "/.local/share",
                                    "XDG_CONFIG_HOME=" + home + "/.config", "XDG_RUNTIME_DIR=" + temp.RuntimeDir(),
                                    "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:exitcode=" +
                                        std::to_string(kSanitizerReport)};
    env.insert(env.end(), platform.begin(), platform.end());
    if (const char* path = std::getenv("PATH"))
        env.push_back(std::string("PATH=") + path);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = exe;
    char* argv[] = {arg0.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errors.empty())
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid;
    const int started = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : 0;
}

// Polls while the program runs, until done() holds: the program's exit
// status when it ended first, kStillRunning otherwise. The guard against a
// hung program is not a measure of speed: it counts as still running.
constexpr int kStillRunning = -2;
int WaitForEndOr(pid_t pid, const std::function<bool()>& done)
{
    if (pid <= 0)
        return -1;
    for (int i = 0; i < 600; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done())
            return kStillRunning;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return kStillRunning;
}

// Waits until the file exists while the program keeps running: true when
// it appeared, false when the program ended first or the guard ran out.
bool RunsUntilFileExists(pid_t pid, const std::string& path)
{
    return WaitForEndOr(pid, [&] { return fs::exists(path); }) == kStillRunning && fs::exists(path);
}

void Stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Waits for the program to end by itself: its exit status, or kStillRunning
// when the guard ran out (it is stopped then).
int EndStatus(pid_t pid)
{
    int status = WaitForEndOr(pid, [] { return false; });
    if (status == kStillRunning)
        Stop(pid);
    return status;
}

bool StillRuns(pid_t pid)
{
    return waitpid(pid, nullptr, WNOHANG) == 0;
}

// Every file and folder under the folder (itself included): its time of
// last change and, for a file, its size and a digest of its bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder)
{
    std::map<std::string, std::string> entries;
    auto record = [&](const fs::path& p) {
        std::string entry = std::to_string(fs::last_write_time(p).time_since_epoch().count());
        if (fs::is_regular_file(p)) {
            std::string bytes = ReadFile(p.string());
            entry += " " + std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>{}(bytes));
        }
        entries[p.string()] = entry;
    };
    record(folder);
    for (const auto& e : fs::recursive_directory_iterator(folder))
        record(e.path());
    return entries;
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
        fs::copy_file(std::string(KVR_BINARY_DIR) + "/apps/" + InstallLayout::MainProgram,
                      home.Install(InstallLayout::InExe(InstallLayout::MainProgram)));
        for (const std::string& file : {InstallLayout::SystemFile, InstallLayout::MatrixFile})
            fs::copy_file(std::string(KVR_SOURCE_DIR) + "/data/" + file, home.Install(InstallLayout::InExe(file)));
        WriteFile(home.Install(InstallLayout::InExe(InstallLayout::FontAlias)),
                  "\"Times New Roman\"\r\n\"Times New Roman Italic\"\r\n");
    }
    pid_t Start(int width, int height)
    {
        return StartProgram(home.Install(InstallLayout::InExe(InstallLayout::MainProgram)), home,
                            {"QT_QPA_PLATFORM=offscreen:configfile=" + ScreenConfig(home, width, height)});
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
        fs::remove(home.Install(InstallLayout::InExe(InstallLayout::SettingsFile)));
        fs::remove(home.Install(InstallLayout::InExe(InstallLayout::SeqScratch)));
        pid_t pid = Start(c.width, 768);
        ASSERT_NE(pid, 0);
        EXPECT_TRUE(RunsUntilFileExists(pid, home.Install(InstallLayout::InExe(InstallLayout::SeqScratch)))) << c.width;
        Stop(pid);
        std::string expected = " 1 \r\n 1 \r\n 0             0             0             0 \r\n 0             0 \r\n"
                               " 1 \r\n 21            30 \r\n 0 \r\n";
        expected[expected.find(" 1 \r\n 21") + 1] = c.displaySize;
        EXPECT_EQ(ReadFile(home.Install(InstallLayout::InExe(InstallLayout::SettingsFile))), expected) << c.width;
    }
    // No Dialogue was kept or saved.
    for (const std::string& folder : {InstallLayout::Isp, InstallLayout::Dlg})
        EXPECT_TRUE(fs::is_empty(home.Install(folder))) << folder;
    EXPECT_FALSE(fs::exists(home.Install(InstallLayout::InExe(InstallLayout::KeptDialogue))));
}

// One program per install folder. A second start ends by itself, having
// brought the running one to the front (a box would keep it waiting for
// its OK), and writes nothing: no settings, no temporary file, no log.
TEST_F(MainProgram, ASecondStartBringsTheRunningOneToTheFrontAndWritesNothing)
{
    const std::string scratch = home.Install(InstallLayout::InExe(InstallLayout::SeqScratch));
    pid_t first = Start(1024, 768);
    ASSERT_NE(first, 0);
    ASSERT_TRUE(RunsUntilFileExists(first, scratch));
    // The running one answers only once it has composed its first
    // Inspiration; from then on its files rest.
    EXPECT_EQ(EndStatus(Start(1024, 768)), 0);
    const auto before = Snapshot(home.Home());

    EXPECT_EQ(EndStatus(Start(1024, 768)), 0);
    EXPECT_EQ(Snapshot(home.Home()), before);
    EXPECT_TRUE(StillRuns(first));
    Stop(first);
}

// A lock file its user may only read (as a restore from a read-only copy
// leaves it) changes nothing, for programs run as a user whom the mode
// binds: the program starts, a second start still brings it to the front
// and ends, and the file stays as it was.
TEST_F(MainProgram, ALockFileTheUserMayOnlyReadStillFindsTheRunningOne)
{
    const std::string lock = home.Install(InstallLayout::InExe(InstallLayout::MainProgramLock));
    const std::string scratch = home.Install(InstallLayout::InExe(InstallLayout::SeqScratch));
    WriteFile(lock, "");
    fs::permissions(lock, fs::perms::owner_read);
    test::BoundByPermissions user(home.Root(), test::BoundByPermissions::Ids::RealToo);
    pid_t first = Start(1024, 768);
    ASSERT_NE(first, 0);
    const bool started = RunsUntilFileExists(first, scratch);
    if (!started)
        Stop(first);
    ASSERT_TRUE(started);
    EXPECT_EQ(EndStatus(Start(1024, 768)), 0);
    EXPECT_TRUE(StillRuns(first));
    Stop(first);
    EXPECT_EQ(fs::status(lock).permissions(), fs::perms::owner_read);
    EXPECT_EQ(fs::file_size(lock), 0u);
}

// A program killed where it stood leaves its lock file and its socket
// behind: the next start runs all the same, and answers the starts after it.
TEST_F(MainProgram, AKilledProgramDoesNotBlockTheNextStart)
{
    const std::string scratch = home.Install(InstallLayout::InExe(InstallLayout::SeqScratch));
    pid_t killed = Start(1024, 768);
    ASSERT_TRUE(RunsUntilFileExists(killed, scratch));
    Stop(killed);
    ASSERT_TRUE(fs::exists(home.Install(InstallLayout::InExe(InstallLayout::MainProgramLock))));

    fs::remove(scratch);
    pid_t next = Start(1024, 768);
    ASSERT_TRUE(RunsUntilFileExists(next, scratch));
    EXPECT_EQ(EndStatus(Start(1024, 768)), 0);
    EXPECT_TRUE(StillRuns(next));
    Stop(next);
}

// SIGTERM at each moment of start-up ends the program with status 0: at
// once before the splash (the program holds its lock then), or once the
// Write window is shown and closes as the user's close does (during the
// loading, which begins once the settings are written, and when the window
// is about to show, once the first Inspiration is composed).
TEST_F(MainProgram, SigtermDuringStartUpEndsTheProgram)
{
    const std::string lock = home.Install(InstallLayout::InExe(InstallLayout::MainProgramLock));
    const std::string settings = home.Install(InstallLayout::InExe(InstallLayout::SettingsFile));
    const std::string scratch = home.Install(InstallLayout::InExe(InstallLayout::SeqScratch));
    struct Case {
        const char* moment;
        std::string file;  // the signal is sent once it exists
    } cases[] = {{"before the splash", lock}, {"during the loading", settings}, {"before the window shows", scratch}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        for (const std::string& file : {lock, settings, scratch})
            fs::remove(file);
        pid_t pid = Start(1024, 768);
        ASSERT_TRUE(RunsUntilFileExists(pid, c.file));
        kill(pid, SIGTERM);
        EXPECT_EQ(EndStatus(pid), 0);
    }
}

// A private X server, started on a display number it chooses; it ends
// with the object.
class PrivateXServer {
public:
    PrivateXServer() : server_(FindOnPath("Xvfb"))
    {
        int fds[2];
        if (server_.empty() || pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        std::vector<std::string> args = {server_, "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1024x768x24"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, server_.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The server writes its display number once it accepts clients.
        std::string number;
        char c;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            display_ = ":" + number;
    }
    ~PrivateXServer() { End(); }
    bool Installed() const { return !server_.empty(); }
    bool Running() const { return !display_.empty(); }
    const std::string& Display() const { return display_; }
    void End()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    static std::string FindOnPath(const std::string& name)
    {
        const char* path = std::getenv("PATH");
        std::string folders = path ? path : "/usr/bin";
        for (std::size_t start = 0; start <= folders.size();) {
            std::size_t end = folders.find(':', start);
            if (end == std::string::npos)
                end = folders.size();
            const std::string candidate = folders.substr(start, end - start) + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate;
            start = end + 1;
        }
        return "";
    }
    std::string server_;
    pid_t pid_ = 0;
    std::string display_;
};

// The display lost under the running program (its X server ends): the
// toolkit ends the program, which must end cleanly, not crash in its exit
// handlers, and leave the kept Dialogue whole.
TEST_F(MainProgram, ALostDisplayEndsTheProgramCleanlyAndKeepsTheDialogue)
{
    PrivateXServer x;
    if (!x.Installed())
        GTEST_SKIP() << "no Xvfb installed (scripts/setup installs it)";
    ASSERT_TRUE(x.Running());
    const std::map<std::string, std::string> kept = {{InstallLayout::KeptInspiration, "\tA saying kept."},
                                                     {InstallLayout::KeptDialogue, "\r\n\r\n\tA comment kept."},
                                                     {InstallLayout::KeptSuggestion, "A Title\r\n\tA suggestion kept."},
                                                     {InstallLayout::KeptCycles, " 1 \r\n"}};
    for (const auto& [name, bytes] : kept)
        WriteFile(home.Install(InstallLayout::InExe(name)), bytes);
    // The new file of a save that never reached its journal: the start
    // removes it as it reads the kept Dialogue, just before it shows it.
    const std::string stray = home.Install(InstallLayout::InExe(InstallLayout::KeptDialogue + ".new"));
    WriteFile(stray, "\r\n\r\n\tHalf a save.");

    const std::string errors = home.Root() + "/errors.txt";
    // No session bus: left unset, its look-up through the X server can keep
    // the toolkit's accessibility bridge waiting.
    pid_t pid = StartProgram(home.Install(InstallLayout::InExe(InstallLayout::MainProgram)), home,
                             {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x.Display(),
                              "DBUS_SESSION_BUS_ADDRESS=unix:path=" + home.Root() + "/no-session-bus"},
                             errors);
    ASSERT_NE(pid, 0);
    const int started = WaitForEndOr(pid, [&] { return !fs::exists(stray); });
    if (started != kStillRunning || fs::exists(stray))
        Stop(pid);
    ASSERT_EQ(started, kStillRunning) << ReadFile(errors);
    ASSERT_FALSE(fs::exists(stray)) << ReadFile(errors);
    x.End();
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 600 && !ended; ++i) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended)
        Stop(pid);
    ASSERT_TRUE(ended) << ReadFile(errors);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_NE(WEXITSTATUS(status), kSanitizerReport);
    for (const auto& [name, bytes] : kept)
        EXPECT_EQ(ReadFile(home.Install(InstallLayout::InExe(name))), bytes) << name;
}

}  // namespace
}  // namespace kvr
