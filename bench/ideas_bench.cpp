// Typing in a long idea list: the cost of one key while the 10th idea is
// typed beside its cost while the 90th is, in the same run (ideas 6 to 10
// and 86 to 90). Each key is pressed in the idea list of the real Write
// window, timed as the window handles it and again once the events it
// leaves (the repaint) are processed.
//
//   kvr_ideas_bench <data folder>
//
// Run it by hand on a Release build, offscreen. It prints the median costs
// of a key at each length and their ratios.
#include "bench/write_bench.h"
#include "engine/seeds.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kvr::bench::Clock;
using kvr::bench::Median;
using kvr::bench::MsSince;
using kvr::bench::Press;
using kvr::bench::SendKey;
using kvr::bench::Type;
using kvr::bench::WriteForm;

struct KeyCosts {
    std::vector<double> Handled, Repainted;  // ms
};

// Types one idea key by key: the cost of each key as the window handles it,
// and with the repaint it leaves.
void TimedIdea(const std::string& idea, KeyCosts& costs)
{
    for (char c : idea) {
        auto start = Clock::now();
        SendKey(c);
        costs.Handled.push_back(MsSince(start));
        QCoreApplication::processEvents();
        costs.Repainted.push_back(MsSince(start));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kvr_ideas_bench <data folder>\n");
        return 2;
    }
    // No box may wait for an answer here: any box is reported and ends the bench.
    const std::string home = kvr::bench::LoadBenchWriteWindow(
        "ideas-bench", fs::absolute(argv[1]), argc, argv,
        [](const std::string& text, kvr::Mb, const std::string& title) -> kvr::Mb {
            std::fprintf(stderr, "unexpected box \"%s\": %s\n", title.c_str(), text.c_str());
            std::exit(1);
        });

    // A Supposition whose question the Ismerel takes for a list of ideas.
    kvr::SetChanceOutcome(true);
    QTest::mouseClick(WriteForm()->findChild<QWidget*>("cmdSuppose"), Qt::LeftButton);
    Type("why do I avoid my old friends?\n");
    if (!WriteForm()->findChild<QWidget*>("txtAnalyze")->isVisible()) {
        std::fprintf(stderr, "the idea list did not open\n");
        return 1;
    }

    // Ideas 6 to 10 and 86 to 90 are timed.
    const std::string idea = "Perhaps they remind me of who I was then";
    KeyCosts at10, at90;
    for (int n = 1; n <= 90; ++n) {
        if (n > 5 && n <= 10)
            TimedIdea(idea, at10);
        else if (n > 85)
            TimedIdea(idea, at90);
        else
            Type(idea);
        Press('\n');
    }
    std::printf("%zu keys each, medians     handled      with its repaint\n", at10.Handled.size());
    std::printf("one key at idea 10     %8.4f ms   %8.4f ms\n", Median(at10.Handled), Median(at10.Repainted));
    std::printf("one key at idea 90     %8.4f ms   %8.4f ms\n", Median(at90.Handled), Median(at90.Repainted));
    std::printf("idea 90 / idea 10      %8.2f      %8.2f\n", Median(at90.Handled) / Median(at10.Handled),
                Median(at90.Repainted) / Median(at10.Repainted));
    kvr::bench::EndWriteBench(home);
    return 0;
}
