/*
 * Tests the random generator and the clock. Rnd's draws depend on the state set by SetRandomState
 * and the seed given to Randomize. SecondsSinceMidnight and Now can each be replaced through their
 * own source setter, and passing nullptr restores the real clock.
 */
#include "platform/base/clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvr {
namespace {

// Returns the next n values of Rnd, in order.
std::vector<float> Draws(int n)
{
    std::vector<float> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Rnd());
    return out;
}

TEST(RandomGenerator, ReseedingMixesTheValueIntoTheRunningState)
{
    // Fixing the state first makes the draws that follow repeatable.
    SetRandomState(12345);
    Randomize(0.25);
    auto first = Draws(5);
    // The same seed after other draws does not repeat the sequence...
    Randomize(0.25);
    EXPECT_NE(Draws(5), first);
    // ...but the same state and seed do.
    SetRandomState(12345);
    Randomize(0.25);
    EXPECT_EQ(Draws(5), first);
}

TEST(RandomGenerator, DrawsStayInTheHalfOpenUnitInterval)
{
    SetRandomState(0);
    for (float r : Draws(100000)) {
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(Clock, SecondsSinceMidnightAndTheTestSeam)
{
    float t = SecondsSinceMidnight();
    EXPECT_GE(t, 0.0f);
    EXPECT_LT(t, 86400.0f);
    SetClockSource([] { return 3600.5f; });
    EXPECT_FLOAT_EQ(SecondsSinceMidnight(), 3600.5f);
    // Restores the real clock so later tests do not read 3600.5.
    SetClockSource(nullptr);
}

TEST(Clock, PresentDateAndTimeHaveTheirOwnTestSeam)
{
    SetClockSource([] { return 3600.5f; });
    SetNowSource([] { return LocalDateTime{2004, 1, 5, 15, 5, 9}; });
    const LocalDateTime now = Now();
    EXPECT_EQ((std::vector<int>{now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second}),
              (std::vector<int>{2004, 1, 5, 15, 5, 9}));
    EXPECT_FLOAT_EQ(SecondsSinceMidnight(), 3600.5f);
    SetClockSource(nullptr);
    SetNowSource(nullptr);
    // The fake date is gone once the source is cleared, so the real year must be later than 2004.
    EXPECT_GT(Now().Year, 2004);
}

}  // namespace
}  // namespace kvr
