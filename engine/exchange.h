#pragma once
// What the Write window and the engine hand each other: the category of the
// entry, the chance roll, the composed texts, and the key history with the
// seeds drawn from it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

// One instance, Exchange. Owner: the engine's procedures (classifier, seeds,
// chance roll, response procedures) write it; the Write window reads the
// composed texts.
struct ExchangeState {
    // The category of the current entry: a question code of ClassifyQuestion
    // (1 yes/no, 10 who, 20 what, 30 when, 40 where, 50 why, 60 how, 0 and
    // below refused), 2 a statement, 9 a Supposition question.
    std::int16_t EntryType = 0;
    // The last RollChance: 1 or 0.
    std::int16_t ChanceFlag = 0;

    // Composed texts. ResponseText and IdeaResponseText as described by the
    // response procedures; CurInspiration is a Tab and the saying;
    // CurSuggestion a title, CR LF, a Tab and the text.
    std::string ResponseText;
    std::string IdeaResponseText;
    std::string CurInspiration;
    std::string CurSuggestion;

    // Key history, slot 0 the newest: clock value and character code (0 for
    // a Tab) of each of the last sixteen typed keys.
    std::array<float, 16> KeyTimes{};
    std::array<std::int16_t, 16> KeyCodes{};
    // The clock value the seed list is built from.
    float SeedTime = 0;

    // The seed list (slots 1..SeedLast) and its split for one message.
    std::int16_t SeedLast = 0;
    std::vector<float> SeedList;   // 0..SeedLast
    float MsgSeed = 0;
    std::vector<float> SecSeeds;   // 0..MaxSections + 3
    std::vector<float> ElemSeeds;  // 0..SeedLast
};
extern ExchangeState Exchange;

}  // namespace kvr
