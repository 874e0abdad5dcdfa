#include "platform/base/errors.h"
#include "platform/base/preload.h"

#include <gtest/gtest.h>

#include <atomic>

namespace kvr {
namespace {

std::atomic<int> runs{0};

// Each run builds its own number, so the place sees which run it took.
int CountedWork()
{
    return ++runs;
}

int FailingWork()
{
    ++runs;
    Raise(Err::LibraryIncomplete, "the third library is missing");
}

// The place that needs the value takes the one built by the preload handed
// to it, or builds the value itself when it was handed none or the value
// was taken already; what the building threw on the worker reaches that
// place, number and text.
TEST(Preload, ThePlaceTakesTheValueBuiltOrBuildsItItself)
{
    using Counted = PreloadOf<int, CountedWork>;
    runs = 0;
    EXPECT_EQ(Counted::TakeOrBuild(nullptr), 1);
    {
        Counted preload;
        EXPECT_EQ(Counted::TakeOrBuild(&preload), 2);
        EXPECT_EQ(Counted::TakeOrBuild(&preload), 3);
    }
    {
        Counted untaken;
    }  // waits for its worker
    EXPECT_EQ(runs, 4);

    runs = 0;
    using Failing = PreloadOf<int, FailingWork>;
    Failing failing;
    try {
        Failing::TakeOrBuild(&failing);
        ADD_FAILURE() << "no error reached the place";
    } catch (const KvrError& e) {
        EXPECT_EQ(e.Code(), Err::LibraryIncomplete);
        EXPECT_STREQ(e.what(), "the third library is missing");
    }
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kvr
