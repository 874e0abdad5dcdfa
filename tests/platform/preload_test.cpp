#include "platform/base/errors.h"
#include "platform/base/preload.h"

#include <gtest/gtest.h>

#include <atomic>

namespace kvr {
namespace {

std::atomic<int> runs{0};

void CountedWork()
{
    ++runs;
}

void FailingWork()
{
    ++runs;
    Raise(Err::LibraryIncomplete);
}

// The place that needs the work takes the preload's run, or runs the work
// itself when none is running or it was taken already; what the work threw
// on the worker reaches that place.
TEST(Preload, ThePlaceTakesTheRunOrRunsTheWorkItself)
{
    runs = 0;
    PreloadOf<CountedWork>::TakeOrRun();
    EXPECT_EQ(runs, 1);
    {
        PreloadOf<CountedWork> preload;
        PreloadOf<CountedWork>::TakeOrRun();
        EXPECT_EQ(runs, 2);
        PreloadOf<CountedWork>::TakeOrRun();
        EXPECT_EQ(runs, 3);
    }
    { PreloadOf<CountedWork> untaken; }  // waits for its worker
    EXPECT_EQ(runs, 4);

    runs = 0;
    PreloadOf<FailingWork> failing;
    try {
        PreloadOf<FailingWork>::TakeOrRun();
        ADD_FAILURE() << "no error reached the place";
    } catch (const KvrError& e) {
        EXPECT_EQ(e.Code(), Err::LibraryIncomplete);
    }
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kvr
