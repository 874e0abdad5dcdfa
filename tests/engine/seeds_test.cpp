#include "engine/engine.h"
#include "engine/exchange_parts.h"
#include "engine/seeds.h"
#include "platform/base/clock.h"
#include "tests/support/engine_data.h"
#include "tests/support/program_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

namespace kvr {
namespace {

class SeedsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetProgramState();
        Engine.MaxSections = 3;
        Engine.SeqExtra = 5;
    }
    void TearDown() override { SetClockSource(nullptr); }

    static void SetClock(float value)
    {
        SetClockSource([value] { return value; });
    }

    // Key slot k: code 40 + k, time 30000 + 17 k.
    static void FillHistory()
    {
        for (int k = 0; k < 16; ++k) {
            WritableInput().KeyCodes[k] = static_cast<std::int16_t>(40 + k);
            WritableInput().KeyTimes[k] = 30000.0f + 17.0f * static_cast<float>(k);
        }
    }
};

// By key slot, the base of the seeds that slot gives in the history
// FillHistory lays down: key code × (key time / 100). The test puts a Tab
// (code 0) in slot 3.
constexpr std::array<float, 16> kKeyBase = {
    0,         12306.97f, 12614.28f, 0,         13229.92f, 13538.25f, 13846.92f, 14155.93f,
    14465.28f, 14774.97f, 15085.0f,  15395.37f, 15706.08f, 16017.13f, 16328.52f, 16640.25f,
};

// The key slot behind each seed list slot 1 to 23: a run of fifteen from key
// slot 1, then a second run, cut short at key slot 8.
// clang-format off
constexpr std::array<int, 24> kKeySlotOfSeed = {
    0,
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    1, 2, 3, 4, 5, 6, 7, 8,
};
// clang-format on
constexpr std::size_t kSecondRun = 16;  // the seed list slot that opens the second run

TEST_F(SeedsTest, SeedListRunsOfFifteenFromKeySlotsOneToFifteen)
{
    FillHistory();
    WritableInput().KeyCodes[3] = 0;  // a Tab
    WritableInput().SeedTime = 41234.5f;
    SetRandomState(4711);
    GenSeedList();
    const ExchangeState& x = Exchange;
    ASSERT_EQ(x.SeedLast, 23);
    ASSERT_EQ(x.SeedList.size(), 24u);

    // Each run's factor lies from 0.4239 up to 0.9239.
    for (std::size_t k : {std::size_t{1}, kSecondRun}) {
        const float factor = x.SeedList[k] / kKeyBase[1];
        EXPECT_GE(factor, 0.4239f) << k;
        EXPECT_LT(factor, 0.9239f) << k;
    }
    // The same generator state, drawn by hand: the list is reseeded with the
    // seed time, then one draw r opens each run, whose factor is r × 0.5 +
    // 0.4239.
    SetRandomState(4711);
    Randomize(41234.5f);
    const float first = static_cast<float>(Rnd() * 0.5 + 0.4239);
    const float second = static_cast<float>(Rnd() * 0.5 + 0.4239);
    for (std::size_t k = 1; k <= 23; ++k) {
        const float factor = k < kSecondRun ? first : second;
        EXPECT_FLOAT_EQ(x.SeedList[k], kKeyBase[static_cast<std::size_t>(kKeySlotOfSeed[k])] * factor) << k;
    }
    EXPECT_EQ(x.SeedList[3], 0.0f);
    EXPECT_EQ(x.SeedList[18], 0.0f);
}

TEST_F(SeedsTest, SameTimeAndStateGiveTheSameList)
{
    FillHistory();
    WritableInput().SeedTime = 5000.25f;
    SetRandomState(4711);
    GenSeedList();
    std::vector<float> once = Exchange.SeedList;
    SetRandomState(4711);
    GenSeedList();
    EXPECT_EQ(Exchange.SeedList, once);
}

TEST_F(SeedsTest, SetSeedsSplitsTheList)
{
    WritableOutput().SeedLast = 23;
    WritableOutput().SeedList.assign(24, 0.0f);
    for (int k = 1; k <= 23; ++k)
        WritableOutput().SeedList[k] = static_cast<float>(k);
    SetSeeds();
    EXPECT_EQ(Exchange.MsgSeed, 1.0f);
    EXPECT_EQ(Exchange.SecSeeds, (std::vector<float>{0, 2, 3, 4, 5, 0, 0}));
    std::vector<float> elements(24, 0.0f);
    for (int i = 1; i <= 18; ++i)
        elements[i] = static_cast<float>(i + 5);
    EXPECT_EQ(Exchange.ElemSeeds, elements);
}

TEST_F(SeedsTest, InitKeyHistoryFillsEverySlot)
{
    SetClock(43200.5f);
    InitKeyHistory();
    EXPECT_EQ(Exchange.SeedTime, 43200.5f);
    for (int k = 0; k < 16; ++k) {
        EXPECT_GE(Exchange.KeyTimes[k], 4320.05f) << k;
        EXPECT_LT(Exchange.KeyTimes[k], 43200.5f * 1.1f) << k;
        EXPECT_GE(Exchange.KeyCodes[k], 1) << k;
        EXPECT_LE(Exchange.KeyCodes[k], 101) << k;
    }
}

TEST_F(SeedsTest, InitKeyHistoryDrawsEachSlotsTimeBeforeItsCode)
{
    SetClock(1000.0f);
    SetRandomState(4242);
    InitKeyHistory();
    // The same generator state, drawn by hand: time, code, time, code, ...
    SetRandomState(4242);
    Randomize(1000.0f);
    for (int k = 0; k < 16; ++k) {
        float time = 1000.0f * Rnd() + 100.0f;
        float code = Rnd() * 100.0f + 1.0f;
        EXPECT_EQ(Exchange.KeyTimes[k], time) << k;
        EXPECT_EQ(Exchange.KeyCodes[k], static_cast<std::int16_t>(std::nearbyint(code))) << k;
    }
}

TEST_F(SeedsTest, TypedKeys)
{
    FillHistory();
    const auto before = Exchange.KeyCodes;
    SetClock(100.0f);
    struct Case {
        int Code;
        bool Active;
        bool Passes;
        bool Recorded;
        int RecordedCode;
    };
    const Case cases[] = {
        {'a', false, false, false, 0},                              // no method, or the full view: swallowed
        {9, false, false, false, 0},   {13, true, true, false, 0},  // Enter and Backspace pass unrecorded
        {8, true, true, false, 0},     {9, true, false, true, 0},   // a Tab is swallowed and recorded as 0
        {'a', true, true, true, 'a'},  {0xE9, true, true, true, 0xE9},
    };
    for (const Case& c : cases) {
        const auto codes = Exchange.KeyCodes;
        const auto times = Exchange.KeyTimes;
        EXPECT_EQ(RecordTypedKey(c.Code, c.Active), c.Passes) << c.Code;
        if (!c.Recorded) {
            EXPECT_EQ(Exchange.KeyCodes, codes) << c.Code;
            EXPECT_EQ(Exchange.KeyTimes, times) << c.Code;
            continue;
        }
        EXPECT_EQ(Exchange.KeyCodes[0], c.RecordedCode);
        EXPECT_EQ(Exchange.KeyTimes[0], 100.0f);
        for (int k = 1; k < 16; ++k) {
            EXPECT_EQ(Exchange.KeyCodes[k], codes[k - 1]);
            EXPECT_EQ(Exchange.KeyTimes[k], times[k - 1]);
        }
    }
    EXPECT_NE(Exchange.KeyCodes, before);
}

TEST_F(SeedsTest, SixteenKeysReplaceTheHistory)
{
    FillHistory();
    for (int i = 0; i < 17; ++i) {
        SetClock(200.0f + static_cast<float>(i));
        RecordTypedKey('A' + i, true);
    }
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(Exchange.KeyCodes[k], 'A' + 16 - k);
        EXPECT_EQ(Exchange.KeyTimes[k], 200.0f + static_cast<float>(16 - k));
    }
}

TEST_F(SeedsTest, RollChanceAtItsBounds)
{
    for (float clock : {0.0f, 1.5f, 4321.25f, 86399.9f}) {
        SetClock(clock);
        RollChance(100);
        EXPECT_FALSE(Exchange.ChanceFlag) << clock;
        RollChance(0);
        EXPECT_TRUE(Exchange.ChanceFlag) << clock;
    }
}

// The roll draws x from 1 to 100 and sets the flag when x is above p: a draw
// of exactly p falls on the side without the flag, one more on the flag's.
// Each generator state, reseeded with the clock at 4321.25 as the roll
// reseeds, gives the draw written beside it.
TEST_F(SeedsTest, RollChanceSplitsAtP)
{
    struct Case {
        unsigned State;
        float Draw;  // x is floor(Draw × 100) + 1
        int P;
        bool Flag;
    };
    const Case cases[] = {
        {0, 4152499.0f / 16777216, 25, false},    // x = 25
        {0, 4152499.0f / 16777216, 24, true},     //
        {3, 4263836.0f / 16777216, 25, true},     // x = 26
        {127, 3273360.0f / 16777216, 20, false},  // x = 20
        {130, 3384697.0f / 16777216, 20, true},   // x = 21
        {130, 3384697.0f / 16777216, 21, false},  //
    };
    SetClock(4321.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.State) + ", p " + std::to_string(c.P));
        SetRandomState(c.State);
        RandomizeTimer();
        ASSERT_EQ(Rnd(), c.Draw);
        SetRandomState(c.State);
        RollChance(c.P);
        EXPECT_EQ(Exchange.ChanceFlag, c.Flag);
    }
}

// A fixed outcome holds whatever p, until the draw is given back; the roll
// leaves the generator as a real roll does.
TEST_F(SeedsTest, RollChanceWithAFixedOutcome)
{
    SetClock(4321.25f);
    SetRandomState(99);
    RollChance(50);
    const float next = Rnd();
    struct Case {
        std::optional<bool> Outcome;
        int P;
        bool Flag;
    };
    const Case cases[] = {
        {true, 100, true},          {true, 0, true},         {false, 0, false}, {false, 100, false},
        {std::nullopt, 100, false}, {std::nullopt, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Outcome ? (*c.Outcome ? "fixed 1" : "fixed 0") : "drawn");
        SetChanceOutcome(c.Outcome);
        SetRandomState(99);
        RollChance(c.P);
        EXPECT_EQ(Exchange.ChanceFlag, c.Flag) << c.P;
        EXPECT_EQ(Rnd(), next) << c.P;
    }
}

}  // namespace
}  // namespace kvr
