#pragma once
// What the Write window and the engine hand each other: the category of the
// entry, the chance roll, the composed texts, and the key history with the
// seeds drawn from it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

// The values of EntryType: the category of the current entry.
namespace EntryCategory {
// No entry is being judged, or the answered entry's pair was not added
// (an Indirect Response).
constexpr std::int16_t None = 0;
// The question codes of ClassifyQuestion.
constexpr std::int16_t YesNo = 1;
constexpr std::int16_t Who = 10;
constexpr std::int16_t What = 20;  // what or which
constexpr std::int16_t When = 30;
constexpr std::int16_t Where = 40;
constexpr std::int16_t Why = 50;
constexpr std::int16_t How = 60;
// Set by the entry processing.
constexpr std::int16_t Statement = 2;
constexpr std::int16_t Supposition = 9;  // an accepted Supposition question
// The classifier's refusals, 0 and below: nothing usable; too many question
// words or auxiliaries; more than one word begins a clause; no single word
// leads the question.
constexpr std::int16_t NothingUsable = 0;
constexpr std::int16_t TooManyWords = -1;
constexpr std::int16_t SeveralLeaders = -2;
constexpr std::int16_t NoLeader = -3;
}  // namespace EntryCategory

// One instance, Exchange. Owners: the engine's procedures (seeds, chance
// roll, response procedures) write it, all but EntryType; the Write window
// reads the composed texts.
struct ExchangeState {
    // The category of the current entry, an EntryCategory. Owner: the Write
    // window's entry processing: ValidateEntry clears it and sets Statement,
    // ClassifyQuestion leaves a question code or a refusal, ProcessEntry sets
    // Supposition and clears it after an Indirect Response, and for a method
    // start. A new Dialogue and the answer to a Supposition clear it too.
    std::int16_t EntryType = EntryCategory::None;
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
