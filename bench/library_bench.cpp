// Cleaning an over-full Dialogue Library: pairs put there by other means
// (more than the file limit), pruned by one listing.
//
//   kvr_library_bench [pairs]
#include "bench/bench_home.h"
#include "core/dialogue_library/dialogue_library.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/settings/settings.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    // Without an argument the bench makes 800 pairs.
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 800;
    const std::string home = kvr::bench::MakeBenchHome("library-bench");
    // Each pair is two files of the same name, one in each of these folders.
    for (const std::string& folder : {kvr::InstallLayout::Isp, kvr::InstallLayout::Dlg})
        fs::create_directories(kvr::InstallPath(folder));
    // One pair a minute from 1 January 2026 on (names 76010100.000 ...).
    for (int i = 0; i < pairs; ++i) {
        // For example, i = 1500 gives day 2, hour 1, minute 0, so the name is 76010201.000. The
        // default 800 pairs all fall on day 1, in hours 0 to 13.
        const int day = 1 + i / (24 * 60), hour = i / 60 % 24, minute = i % 60;
        char name[32];
        std::snprintf(name, sizeof name, "7601%02d%02d.%02d0", day, hour, minute);
        for (const std::string& folder : {kvr::InstallLayout::Isp + "/", kvr::InstallLayout::Dlg + "/"})
            std::ofstream(kvr::InstallPath(folder + std::string(name))) << "\tA text.";
    }
    // The fixed now and the 99-day limit keep every pair young enough, so only the limit of 30
    // files prunes.
    kvr::Settings.MaxDialogueFiles = 30;
    kvr::Settings.MaxDialogueDays = 99;
    kvr::SetNowSource([] { return kvr::LocalDateTime{2026, 1, 2, 12, 0, 0}; });
    // Only the listing is timed, not the writing of the files.
    const auto start = std::chrono::steady_clock::now();
    kvr::ListDialogueLibrary();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d pairs pruned to %d by one listing in %.1f ms (%.3f ms a pair)\n", pairs,
                kvr::DialogueLibrary.DialogueCount, ms, ms / pairs);
    fs::remove_all(home);
    // The bench succeeds only when exactly 30 pairs remain.
    return kvr::DialogueLibrary.DialogueCount == 30 ? 0 : 1;
}
