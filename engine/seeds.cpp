/*
 * Keeps a rolling history of typed keys and their times in the Exchange input, and turns it into
 * the seeds the message generator draws from. InitKeyHistory fills the history with random values
 * once. RecordTypedKey shifts each new key in at slot 0. GenSeedList rebuilds SeedList from slots
 * 1 to 15 and SeedTime, and SetSeeds must follow it to split that list into MsgSeed, SecSeeds and
 * ElemSeeds. RollChance sets ChanceFlag on its own, unless a test has fixed the outcome.
 */
#include "engine/seeds.h"

#include "engine/engine.h"
#include "engine/exchange_parts.h"
#include "platform/base/clock.h"
#include "platform/base/keys.h"

#include <cmath>

namespace kvr {
namespace {
// The seed list repeats every 15 entries and reads key slots 1 to 15, so the key history needs at
// least 16 slots.
constexpr int SeedRun = 15;
// The outcome a test fixed for RollChance; none: the draw decides.
std::optional<bool> fixedChance;
}  // namespace

void InitKeyHistory()
{
    ExchangeInput& x = WritableInput();
    x.SeedTime = SecondsSinceMidnight();
    Randomize(x.SeedTime);
    for (int k = 0; k < KeySlots; ++k) {
        float r1 = Rnd();
        // Times fall between SeedTime/10 and 1.1 × SeedTime; with SeedTime 36000 and r1 = 0.5, the
        // time is 18000 + 3600 = 21600.
        x.KeyTimes[k] = x.SeedTime * r1 + x.SeedTime / 10.0f;
        float r2 = Rnd();
        // 1 to 101, halves to even.
        x.KeyCodes[k] = static_cast<std::int16_t>(std::nearbyint(r2 * 100.0f + 1.0f));
    }
}

bool RecordTypedKey(int code, bool methodActive)
{
    if (!methodActive)
        return false;
    // Enter and Backspace pass to the control without entering the history.
    if (code == Typed::Enter || code == Typed::Backspace)
        return true;
    bool tab = code == Typed::Tab;
    ExchangeInput& x = WritableInput();
    // The oldest key drops off the last slot, which frees slot 0 for the newest.
    for (int k = KeySlots - 1; k >= 1; --k) {
        x.KeyTimes[k] = x.KeyTimes[k - 1];
        x.KeyCodes[k] = x.KeyCodes[k - 1];
    }
    x.KeyTimes[0] = SecondsSinceMidnight();
    // A Tab is recorded as code 0 and swallowed.
    x.KeyCodes[0] = static_cast<std::int16_t>(tab ? 0 : code);
    return !tab;
}

void SetSeedTime(float time)
{
    WritableInput().SeedTime = time;
}

// Runs of fifteen seeds from key slots 1 to 15 (the newest key takes no
// part), each run scaled by a fresh factor from 0.4239 up to 0.9239.
void GenSeedList()
{
    const EngineState& t = Engine;
    const ExchangeInput& in = Exchange;
    ExchangeOutput& x = WritableOutput();
    x.SeedLast = static_cast<std::int16_t>(t.MaxSections + t.SeqExtra + SeedRun);
    // Sized SeedLast + 1 so that entries run from 1 to SeedLast and slot 0 stays unused. With
    // MaxSections 10 and SeqExtra 5, SeedLast is 30: two runs of 15.
    x.SeedList.assign(x.SeedLast + 1, 0.0f);
    Randomize(in.SeedTime);
    float factor = 0;
    for (int k = 1; k <= x.SeedLast; ++k) {
        int i = (k - 1) % SeedRun + 1;
        if (i == 1)
            factor = static_cast<float>(static_cast<double>(Rnd()) * 0.5 + 0.4239);
        // Each seed is code × time/100 × factor; code 65 at time 30000 gives 19500, and a factor
        // of 0.5 makes it 9750.
        float time = in.KeyTimes[i] / 100.0f;
        float seed = static_cast<float>(in.KeyCodes[i]) * time;
        x.SeedList[k] = seed * factor;
    }
}

void SetSeeds()
{
    const EngineState& t = Engine;
    ExchangeOutput& x = WritableOutput();
    // An index past the list reads as 0.
    auto seed = [&x](int k) { return k >= 0 && k < static_cast<int>(x.SeedList.size()) ? x.SeedList[k] : 0.0f; };
    x.MsgSeed = seed(1);
    x.SecSeeds.assign(t.MaxSections + 4, 0.0f);
    // With MaxSections 10, SecSeeds 1 to 11 take list entries 2 to 12, and ElemSeeds[1] takes
    // entry 13.
    for (int i = 1; i <= t.MaxSections + 1; ++i)
        x.SecSeeds[i] = seed(i + 1);
    x.ElemSeeds.assign(x.SeedLast + 1 > 0 ? x.SeedLast + 1 : 1, 0.0f);
    for (int k = t.MaxSections + 3, i = 1; k <= x.SeedLast; ++k, ++i)
        x.ElemSeeds[i] = seed(k);
}

void RollChance(int p)
{
    RandomizeTimer();
    float r = Rnd();
    // x runs from 1 to 100 and the flag is set when x > p, so p = 30 sets it for 70 of the 100
    // values.
    int x = static_cast<int>(std::floor(r * 100.0f)) + 1;
    // A fixed outcome still consumes the draw, so the next draws match the unfixed case.
    const bool chance = fixedChance.value_or(x > p);
    WritableOutput().ChanceFlag = chance;
}

void SetChanceOutcome(std::optional<bool> outcome)
{
    fixedChance = outcome;
}

}  // namespace kvr
