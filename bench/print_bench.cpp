// Printing a long Dialogue: the word wrap as the program first did it (the
// baseline, bench/first_print_wrap.h) beside the wrap it does now, on the
// same text in the same run, with the lines compared, and the whole print to
// PDF.
//
//   kvr_print_bench [cycles]
#include "bench/first_print_wrap.h"
#include "core/dialogue_library/dialogue_library.h"
#include "core/ui/printing.h"
#include "platform/qt/printer.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MedianMs(int runs, const std::function<void()>& run)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// A Dialogue of the given number of entry-response pairs, as the Write
// window writes them.
std::string LongDialogue(int cycles)
{
    std::string text;
    for (int i = 1; i <= cycles; ++i) {
        text += "\r\n\r\n\t\x93Why do I put off the letter I promised my brother, week after week, when writing it "
                "would take an hour?\x94\r\n\r\n\tPerhaps the letter asks more of you than an hour: the words you "
                "choose will say how you see him now, and that is a decision you may not have made yet. Consider "
                "what you want him to know, and whether the delay protects you or him. Cycle " +
                std::to_string(i) + ".";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 120;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const std::string pdf = (std::filesystem::temp_directory_path() / "kvr-print-bench.pdf").string();
    kvr::Printer::SetPdfOutput(pdf);
    kvr::DialogueLibrary.DialogueDate = {2004, 1, 5, 15, 5, 0};

    const std::string body = "Dialogue" + LongDialogue(cycles);
    std::vector<std::string> before, now;
    const double baseline = MedianMs(5, [&] {
        kvr::Printer p;
        before = kvr::bench::FirstWrapPrintText(p, body);
    });
    const double wrap = MedianMs(5, [&] {
        kvr::Printer p;
        now = kvr::WrapPrintText(p, body);
    });
    const double print = MedianMs(5, [&] { kvr::PrintDialogue("\tA saying.", body, "Corvane Dialogue"); });
    std::printf("%d cycles, %zu lines: wrap baseline %.1f ms, now %.1f ms (%.1fx); whole print now %.1f ms, "
                "with the baseline wrap about %.1f ms (%.1fx); lines %s\n",
                cycles, now.size(), baseline, wrap, baseline / wrap, print, print - wrap + baseline,
                (print - wrap + baseline) / print, before == now ? "identical" : "DIFFER");
    std::filesystem::remove(pdf);
    return before == now ? 0 : 1;
}
