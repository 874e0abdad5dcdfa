// Showing and searching a long Dialogue in the Read window: the cost of
// showing a Dialogue of n characters and of one search step in it, beside
// the same for a Dialogue four times as long, in the same run; for a
// Dialogue of short paragraphs and for one long paragraph. Linear work gives
// ratios near 4; a step that grows with the square of the text gives ratios
// near 16.
//
//   kvr_reader_bench <data folder> [characters, default 250000]
//
// Run it by hand on a Release build, offscreen. Each Dialogue is chosen in
// the Index box of the real Read window, then searched from the Search box,
// each step timed with the events it leaves (the repaint).
#include "bench/write_bench.h"
#include "core/dialogue_library/dialogue_library.h"
#include "core/folders/install_layout.h"
#include "platform/base/clock.h"

#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kvr::bench::Clock;
using kvr::bench::Median;
using kvr::bench::MsSince;

// A Dialogue of about n characters: pairs of an entry and a response, each
// holding the word searched for once; or, as a file put there by other means
// might be, one paragraph of that length.
std::string LongDialogue(std::size_t n, bool oneParagraph)
{
    const std::string pair = "\r\n\r\n\t\x93What does the owl at my window mean to me?\x94\r\n\tThe meaning you give "
                             "it comes from what you already know of yourself. Think about the night.";
    const std::string words = " the owl at my window and what it means to me in the night,";
    std::string text = oneParagraph ? "\r\n\r\n\t" : "";
    while (text.size() < n)
        text += oneParagraph ? words : pair;
    return text;
}

void Save(const std::string& name, const std::string& dialogue)
{
    std::ofstream(kvr::InstallPath(kvr::InstallLayout::Isp + "/" + name), std::ios::binary) << "\tA long Dialogue.";
    std::ofstream(kvr::InstallPath(kvr::InstallLayout::Dlg + "/" + name), std::ios::binary) << dialogue;
}

struct Costs {
    double Show = 0;            // ms to choose and show the Dialogue
    std::vector<double> Steps;  // ms per search step
};

// Chooses the Dialogue on row, then searches it for "owl" step by step.
Costs ShowAndSearch(kvr::ReadWindow& r, int row, int steps)
{
    Costs costs;
    auto start = Clock::now();
    r.form.Widget()->findChild<QListWidget*>("List1")->setCurrentRow(row);
    QCoreApplication::processEvents();
    costs.Show = MsSince(start);
    QTest::mouseClick(r.form.Widget()->findChild<QWidget*>("cmdSearch"), Qt::LeftButton);
    QWidget* box = r.form.Widget()->findChild<QWidget*>("txtSearch");
    QTest::keyClicks(box, "owl");
    for (int k = 0; k < steps; ++k) {
        start = Clock::now();
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        costs.Steps.push_back(MsSince(start));
    }
    // Cancel, back to the Dialogue shown.
    QTest::mouseClick(r.form.Widget()->findChild<QWidget*>("cmdSelect"), Qt::LeftButton);
    return costs;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kvr_reader_bench <data folder> [characters]\n");
        return 2;
    }
    const fs::path data = fs::absolute(argv[1]);
    const std::size_t n = argc > 2 ? std::stoul(argv[2]) : 250000;
    const std::string home = kvr::bench::LoadBenchWriteWindow(
        "reader-bench", data, argc, argv, [](const std::string& text, kvr::Mb, const std::string& title) -> kvr::Mb {
            std::fprintf(stderr, "unexpected box \"%s\": %s\n", title.c_str(), text.c_str());
            std::exit(1);
        });
    QWidget* write = kvr::bench::WriteForm();
    // Saved today, within the library's limits, and listed when the
    // library opens: row 0 is the latest.
    kvr::LocalDateTime at = kvr::Now();
    const std::pair<std::size_t, bool> dialogues[] = {{n, false}, {4 * n, false}, {n, true}, {4 * n, true}};
    for (int k = 0; k < 4; ++k) {
        at.Hour = k;
        Save(kvr::MakeDialogueName(at), LongDialogue(dialogues[k].first, dialogues[k].second));
    }

    QTest::mouseClick(write->findChild<QWidget*>("cmdRetrieve"), Qt::LeftButton);
    kvr::ReadWindow& r = *kvr::ReadWindowInstance();

    const int steps = 9;
    ShowAndSearch(r, 3, 2);  // warm-up
    std::printf("%zu and %zu characters          shorter       longer    longer / shorter\n", n, 4 * n);
    for (bool oneParagraph : {false, true}) {
        // Rows 3 and 2, or 1 and 0.
        const int row = oneParagraph ? 1 : 3;
        const Costs shorter = ShowAndSearch(r, row, steps);
        const Costs longer = ShowAndSearch(r, row - 1, steps);
        std::printf("%s\n", oneParagraph ? "one paragraph" : "short paragraphs");
        std::printf("  show the Dialogue         %9.2f ms %9.2f ms %9.2f\n", shorter.Show, longer.Show,
                    longer.Show / shorter.Show);
        std::printf("  one search step           %9.2f ms %9.2f ms %9.2f\n", Median(shorter.Steps),
                    Median(longer.Steps), Median(longer.Steps) / Median(shorter.Steps));
    }
    kvr::bench::EndWriteBench(home);
    return 0;
}
