/*
 * Starts child processes for tests. RunTool spawns a program found on PATH with the test's own
 * environment and blocks until it ends. ChildProgram forks one in a given folder with only the
 * given environment and sends its standard error to a temporary file; the test can then poll it,
 * signal it and read its errors. LinkSetupFolder and PdfText build on these.
 */
#include "tests/support/run_tool.h"

#include "core/folders/install_layout.h"
#include "tests/support/temp_home.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace kvr::test {

std::vector<char*> ExecVector(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (auto& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

int RunTool(const std::vector<std::string>& argv)
{
    // A copy is made because ExecVector needs strings it can point into.
    std::vector<std::string> args = argv;
    std::vector<char*> ptrs = ExecVector(args);
    pid_t pid;
    if (posix_spawnp(&pid, ptrs[0], nullptr, nullptr, ptrs.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    // A child ended by a signal reports -1 here, the same as one that could not be started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ChildProgram::ChildProgram(const std::vector<std::string>& argv, const std::string& folder,
                           const std::vector<std::string>& environment)
{
    // mkstemp fills in the X's in place; the name is kept for StandardError and the destructor.
    char name[] = "/tmp/kvr-stderr-XXXXXX";
    const int errors = ::mkstemp(name);
    errors_ = name;
    std::vector<std::string> args = argv, env = environment;
    std::vector<char*> argp = ExecVector(args), envp = ExecVector(env);
    pid_ = ::fork();
    if (pid_ == 0) {
        // In the child, a failed chdir or redirect exits with 126 and a failed execve with 127, so
        // Wait reports these codes.
        if (::chdir(folder.c_str()) != 0 || errors < 0 || ::dup2(errors, 2) < 0)
            ::_exit(126);
        ::execve(argp[0], argp.data(), envp.data());
        ::_exit(127);
    }
    // The child has its own copy of the descriptor, so the parent only needs the name.
    if (errors >= 0)
        ::close(errors);
}

ChildProgram::~ChildProgram()
{
    // Wait(0) polls once; a child still running is killed and reaped so that no zombie stays.
    if (Wait(0) == -1 && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    std::remove(errors_.c_str());
}

int ChildProgram::Wait(double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Polls every 20 ms without blocking until the child is reaped, the time runs out or waitpid
    // fails; once the child is reaped, status_ is kept and later calls return it at once.
    while (status_ == -1 && pid_ > 0) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_)
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        else if (done < 0 || std::chrono::steady_clock::now() >= end)
            break;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

void ChildProgram::Signal(int signal)
{
    // Once the child is reaped its pid may belong to another process, so no signal is sent then.
    if (status_ == -1 && pid_ > 0)
        ::kill(pid_, signal);
}

std::string ChildProgram::StandardError() const
{
    return ReadFile(errors_);
}

void LinkSetupFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    for (const auto& f : fs::directory_iterator(KVR_SETUP_DIR)) {
        const std::string name = f.path().filename().string();
        // Only the main program and the uninstaller are linked to /bin/true; every other file
        // links to the build's own copy.
        const bool program = name == InstallLayout::MainProgram || name == InstallLayout::Uninstaller;
        fs::create_symlink(program ? fs::path("/bin/true") : f.path(), fs::path(folder) / name);
    }
}

std::string PdfText(const std::string& pdfPath)
{
    std::string out = pdfPath + ".txt";
    // The text goes beside the PDF with .txt appended; a pdftotext that fails or is missing gives
    // an empty text.
    if (RunTool({"pdftotext", "-layout", pdfPath, out}) != 0)
        return "";
    return ReadFile(out);
}

}  // namespace kvr::test
