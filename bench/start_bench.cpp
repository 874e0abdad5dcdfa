// Start-up: the main program's start to its Write window shown, with the
// splash's designed wait taken out, beside a minimal Qt Widgets program's
// start to its window shown, and the resident memory of both at that point.
// The two are run in turn in one temporary HOME, the main program from its
// install folder as the installer lays it out, on the offscreen platform's
// screen (800 x 800 unless a width and height are given: the Background
// window fills it).
//
//   kvr_start_bench <data folder> <qt start program> <main start program> [runs] [width height]
//                   [--baseline <main start program>]
//
// Run it by hand on a Release build. It prints the median time and resident
// memory of each and their ratio and difference, and the main program's
// start to its splash shown: the splash is painted before anything is
// loaded, so no start to the Write window can be quicker than that. A baseline (the same
// program built from an earlier tree) takes its turn beside the two, so
// that a change is measured against it in one run.
#include "core/folders/install_layout.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Start {
    double Ms = 0;
    long ResidentKb = 0;
};

// Starts the program with an argument vector in the folder `dir` and reads
// the line it writes once its window is shown: the time from the start to
// that line, and the resident memory it reports.
Start RunToShown(const std::vector<std::string>& args, const std::string& dir)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The platform plugin's notes (the offscreen screen cannot raise a
    // window) are not the bench's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    close(out[1]);
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    const auto shown = Clock::now();
    close(out[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    if (line.empty()) {
        std::fprintf(stderr, "%s ended without showing its window\n", args[0].c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(shown - start).count(), std::atol(line.c_str())};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// HOME, the XDG folders and the install folder with the program and its
// data files, as Kvrinst lays them out.
std::string LayOutHome(const fs::path& root, const fs::path& data, const fs::path& mainProgram, int width, int height)
{
    const fs::path home = root / "home";
    const fs::path runtime = root / "runtime";
    fs::create_directories(home);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    using namespace kvr::InstallLayout;
    const std::string install = (home / ".local/share" / InstallFolder).string();
    for (const std::string& sub : {Exe, Isp, Dlg})
        fs::create_directories(install + sub);
    fs::permissions(install, fs::perms::owner_all);
    for (const fs::directory_entry& f : fs::directory_iterator(data))
        if (f.is_regular_file())
            fs::copy_file(f.path(), install + InExe(f.path().filename().string()));
    fs::copy_file(mainProgram, install + InExe(MainProgram));
    std::ofstream(install + InExe(FontAlias), std::ios::binary)
        << "\"Times New Roman\"\r\n\"Times New Roman Italic\"\r\n";

    std::string platform = "offscreen";
    if (width > 0 && height > 0) {
        const fs::path screen = root / "screen.json";
        std::ofstream(screen) << R"({"screens":[{"name":"s","x":0,"y":0,"width":)" << width << R"(,"height":)" << height
                              << R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
        platform += ":configfile=" + screen.string();
    }
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    return install + Exe;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    std::string baselineStart;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--baseline" && i + 1 < argc)
            baselineStart = fs::absolute(argv[++i]).string();
        else
            args.push_back(argv[i]);
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kvr_start_bench <data folder> <qt start program> <main start program> [runs] "
                             "[width height] [--baseline <main start program>]\n");
        return 2;
    }
    const fs::path data = fs::absolute(args[0]);
    const std::string qtStart = fs::absolute(args[1]).string();
    const fs::path mainStart = fs::absolute(args[2]);
    const int runs = args.size() > 3 ? std::max(1, std::atoi(args[3].c_str())) : 21;
    const int width = args.size() > 5 ? std::atoi(args[4].c_str()) : 0;
    const int height = args.size() > 5 ? std::atoi(args[5].c_str()) : 0;

    char pattern[] = "/tmp/kvr-start-bench-XXXXXX";
    const char* root = mkdtemp(pattern);
    if (!root)
        return 1;
    const std::string exe = LayOutHome(root, data, mainStart, width, height);
    const std::string program = exe + "/" + kvr::InstallLayout::MainProgram;
    // The baseline runs from the same install folder under another name.
    const std::string baseline = program + "-baseline";
    if (!baselineStart.empty())
        fs::copy_file(baselineStart, baseline);

    // One unmeasured start of each warms the file cache; then they take
    // turns, so that a change in the machine's load falls on all of them.
    RunToShown({qtStart, "--report"}, exe);
    RunToShown({program}, exe);
    if (!baselineStart.empty())
        RunToShown({baseline}, exe);
    std::vector<double> qtMs, qtKb, mainMs, mainKb, baseMs, baseKb, splashMs;
    for (int i = 0; i < runs; ++i) {
        Start q = RunToShown({qtStart, "--report"}, exe);
        Start m = RunToShown({program}, exe);
        splashMs.push_back(RunToShown({program, "--splash"}, exe).Ms);
        qtMs.push_back(q.Ms);
        qtKb.push_back(static_cast<double>(q.ResidentKb));
        mainMs.push_back(m.Ms);
        mainKb.push_back(static_cast<double>(m.ResidentKb));
        if (!baselineStart.empty()) {
            Start b = RunToShown({baseline}, exe);
            baseMs.push_back(b.Ms);
            baseKb.push_back(static_cast<double>(b.ResidentKb));
        }
    }
    const double qt = Median(qtMs), main = Median(mainMs);
    const double qtMiB = Median(qtKb) / 1024, mainMiB = Median(mainKb) / 1024;
    std::printf("%d runs each, medians\n", runs);
    std::printf("%-34s %8.2f ms   %7.2f MiB resident\n", "Qt Widgets start to window shown", qt, qtMiB);
    if (!baselineStart.empty()) {
        const double base = Median(baseMs), baseMiB = Median(baseKb) / 1024;
        std::printf("%-34s %8.2f ms   %7.2f MiB resident   (%.2f times the anchor, anchor + %.2f MiB)\n",
                    "Baseline start to Write window", base, baseMiB, base / qt, baseMiB - qtMiB);
    }
    const std::string& mainProgram = kvr::InstallLayout::MainProgram;
    std::printf("%-34s %8.2f ms   (%.2f times the anchor)\n", (mainProgram + " start to splash shown").c_str(),
                Median(splashMs), Median(splashMs) / qt);
    std::printf("%-34s %8.2f ms   %7.2f MiB resident\n", (mainProgram + " start to Write window").c_str(), main,
                mainMiB);
    std::printf("start-up %.2f times the anchor (target 1.6); resident memory the anchor + %.2f MiB (target 10)\n",
                main / qt, mainMiB - qtMiB);
    fs::remove_all(root);
    return 0;
}
