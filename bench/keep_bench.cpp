// The keep after every exchange: Enter on an entry until its response is
// shown, and until the Enter is handled through (the keep included), with
// the keep beside without it (the Guest Mode keeps nothing), alternating in
// the same run on the real Write window.
//
//   kvr_keep_bench <data folder>
//
// Run it by hand on a Release build. Its home is made under /tmp, where the
// keep writes and flushes its files: on a disk like a user's home. It prints
// the medians and their ratios.
#include "bench/write_bench.h"
#include "core/folders/install_layout.h"
#include "core/settings/settings.h"
#include "engine/seeds.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kvr::bench::Clock;
using kvr::bench::Median;
using kvr::bench::SendKey;
using kvr::bench::Type;
using kvr::bench::WriteForm;

// Notes when the Response box was last painted since it was armed: the
// paint that put the response on the screen (an earlier one showed the
// processing text).
class ResponsePainted : public QObject {
public:
    explicit ResponsePainted(QWidget* box) : box_(box) { qApp->installEventFilter(this); }
    void Arm() { at_.reset(); }
    std::optional<Clock::time_point> At() const { return at_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == box_ || box_->isAncestorOf(static_cast<QWidget*>(watched))))
            at_ = Clock::now();
        return false;
    }

private:
    QWidget* box_;
    std::optional<Clock::time_point> at_;
};

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Costs {
    std::vector<double> Shown, Through;  // ms
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kvr_keep_bench <data folder>\n");
        return 2;
    }
    // The advice on long Dialogues is answered (its exchange is not timed);
    // any other box ends the bench.
    int advice = 0;
    const std::string home = kvr::bench::LoadBenchWriteWindow(
        "keep-bench", fs::absolute(argv[1]), argc, argv,
        [&advice](const std::string& text, kvr::Mb, const std::string& title) -> kvr::Mb {
            if (title.find("Recommendation") != std::string::npos) {
                ++advice;
                return kvr::Mb::Ok;
            }
            std::fprintf(stderr, "unexpected box \"%s\": %s\n", title.c_str(), text.c_str());
            std::exit(1);
        });
    ResponsePainted painted(WriteForm()->findChild<QWidget*>("txtResponse"));
    QWidget* remove = WriteForm()->findChild<QWidget*>("cmdRemove");

    kvr::SetChanceOutcome(true);
    QTest::mouseClick(WriteForm()->findChild<QWidget*>("cmdConverse"), Qt::LeftButton);
    Costs kept, notKept;
    for (int n = 0; n < 80; ++n) {
        const bool keep = n % 2 == 0;
        kvr::Settings.GuestMode = !keep;
        Type("why do I keep my plans to myself?");
        painted.Arm();
        const int advised = advice;
        const auto start = Clock::now();
        SendKey('\n');
        QCoreApplication::processEvents();
        const auto through = Clock::now();
        // A pair added to the Dialogue is offered for Remove.
        if (remove->accessibleName() != "Remove" || !remove->isEnabled() || !painted.At()) {
            std::fprintf(stderr, "entry %d was not answered and shown\n", n);
            return 1;
        }
        Costs& costs = keep ? kept : notKept;
        if (advice == advised) {
            costs.Shown.push_back(Ms(*painted.At() - start));
            costs.Through.push_back(Ms(through - start));
        }
        Type("\n");  // on to the next entry
    }
    if (!fs::exists(kvr::InstallPath(kvr::InstallLayout::InExe(kvr::InstallLayout::KeptDialogue)))) {
        std::fprintf(stderr, "nothing was kept\n");
        return 1;
    }
    std::printf("%zu and %zu entries, medians   response shown   Enter handled through\n", kept.Shown.size(),
                notKept.Shown.size());
    std::printf("without the keep            %8.3f ms      %8.3f ms\n", Median(notKept.Shown), Median(notKept.Through));
    std::printf("with the keep               %8.3f ms      %8.3f ms\n", Median(kept.Shown), Median(kept.Through));
    std::printf("with / without              %8.2f         %8.2f\n", Median(kept.Shown) / Median(notKept.Shown),
                Median(kept.Through) / Median(notKept.Through));
    kvr::bench::EndWriteBench(home);
    return 0;
}
