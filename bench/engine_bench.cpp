// The engine with its real data: LoadSystem (the system file and all
// fourteen banks) and one composed response per message type, each beside
// the start-up of a minimal Qt Widgets program measured in the same run.
//
//   kvr_engine_bench <folder with Kvr41.sys and Kvr41.mtx> <qt start program> [responses per type]
//
// Run it by hand on a Release build; it prints median and 99th percentile
// times and their ratio to the Qt start-up median, and for each message type
// the baseline path beside the engine's own. A response must stay under half
// a frame (8 ms) at the 99th percentile, with the same texts on both paths.
#include "banks/banks.h"
#include "bench/bench_home.h"
#include "bench/first_message.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "engine/engine.h"
#include "engine/message_type.h"
#include "platform/base/clock.h"
#include "tools/typing.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Stats {
    double Median = 0, P99 = 0;
};

Stats Measure(int runs, const std::function<void()>& run)
{
    std::vector<double> ms;
    ms.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

// Starts the program with an argument vector and waits for it.
void RunProgram(const std::string& path)
{
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: kvr_engine_bench <data folder> <qt start program> [responses per type]\n");
        return 2;
    }
    const fs::path data = fs::absolute(argv[1]);
    const std::string qtStart = fs::absolute(argv[2]).string();
    const int responses = argc > 3 ? std::atoi(argv[3]) : 500;

    const std::string home = kvr::bench::MakeBenchHome("bench");
    fs::create_directories(kvr::InstallPath(kvr::InstallLayout::Exe));
    for (const std::string& name : {kvr::InstallLayout::SystemFile, kvr::InstallLayout::MatrixFile})
        fs::copy_file(data / name, kvr::InstallPath(kvr::InstallLayout::InExe(name)),
                      fs::copy_options::overwrite_existing);

    const Stats qt = Measure(20, [&] { RunProgram(qtStart); });
    std::printf("%-28s median %8.3f ms   p99 %8.3f ms\n", "Qt Widgets start-up", qt.Median, qt.P99);

    const Stats load = Measure(20, [] {
        kvr::Engine = {};
        kvr::Banks = {};
        kvr::LoadSystem();
    });
    std::printf("%-28s median %8.3f ms   p99 %8.3f ms   median/Qt %6.3f\n", "LoadSystem", load.Median, load.P99,
                load.Median / qt.Median);

    // Each message type on the same seeds twice: the engine's first path
    // (bench/first_message.h, the baseline) and the path the engine takes
    // now. The texts must be identical.
    double worst = 0;
    bool same = true;
    for (int n = 1; n <= kvr::MessageTypeCount; ++n) {
        const kvr::MessageType type = kvr::MessageTypeOf(n);
        Stats paths[2];
        std::vector<std::string> texts[2];
        for (int path = 0; path < 2; ++path) {
            kvr::SetRandomState(kvr::StartingRandomState);
            std::mt19937 random(41 + n);
            paths[path] = Measure(responses, [&] {
                kvr::tools::TypeKeys(random);
                if (path == 0)
                    kvr::bench::FirstGenMessage(type);
                else
                    kvr::GenMessage(type);
                kvr::ComposeMsg();
                texts[path].push_back(kvr::Engine.ComposedText);
            });
        }
        same = same && texts[0] == texts[1];
        worst = std::max(worst, paths[1].P99);
        std::printf("response type %-3d baseline median %7.3f p99 %7.3f ms   now median %7.3f p99 %7.3f ms   "
                    "median %5.1fx  p99 %5.1fx faster  %s\n",
                    n, paths[0].Median, paths[0].P99, paths[1].Median, paths[1].P99, paths[0].Median / paths[1].Median,
                    paths[0].P99 / paths[1].P99, texts[0] == texts[1] ? "same texts" : "TEXTS DIFFER");
    }
    std::printf("worst response p99 %.3f ms (limit 8 ms); texts %s\n", worst, same ? "identical" : "DIFFER");
    fs::remove_all(home);
    return worst < 8.0 && same ? 0 : 1;
}
