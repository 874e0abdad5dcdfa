#pragma once
// Typing for the programs that draw many responses without a user (the
// sampler, the engine bench, the engine data test): a key history as a
// person's typing leaves it, drawn from a seeded generator, and the seed
// list the engine builds from it. The same generator state gives the same
// keys, so a seed fixes every response drawn after it.
#include "engine/exchange_parts.h"
#include "engine/seeds.h"

#include <cstdint>
#include <random>

namespace kvr::tools {

// How the keys are typed: the clock value before the first of the sixteen
// keys falls in [FirstFrom, FirstTo), each key follows the one before by a
// pause in [PauseFrom, PauseTo), and the entry is answered Answer seconds
// after the last key.
struct TypingPace {
    float FirstFrom = 100.0f, FirstTo = 86000.0f;
    float PauseFrom = 0.04f, PauseTo = 0.7f;
    float Answer = 0.2f;
};

// Types sixteen printable characters (codes 32 to 122) at the pace, sets
// SeedTime to the moment of the answer and builds the seed list.
inline void TypeKeys(std::mt19937& random, const TypingPace& pace = {})
{
    ExchangeInput& x = WritableInput();
    float t = std::uniform_real_distribution<float>(pace.FirstFrom, pace.FirstTo)(random);
    for (int k = static_cast<int>(x.KeyTimes.size()) - 1; k >= 0; --k) {
        t += std::uniform_real_distribution<float>(pace.PauseFrom, pace.PauseTo)(random);
        x.KeyTimes[k] = t;
        x.KeyCodes[k] = static_cast<std::int16_t>(std::uniform_int_distribution<int>(32, 122)(random));
    }
    x.SeedTime = t + pace.Answer;
    GenSeedList();
}

}  // namespace kvr::tools
