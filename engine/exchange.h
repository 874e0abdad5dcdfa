#pragma once
// What the Write window and the engine hand each other: the category of the
// entry, the chance roll, the composed texts, and the key history with the
// seeds drawn from it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

// The category of the current entry (EntryType). The numbers are the
// classifier's codes; none of them is written to a file.
enum class EntryCategory : std::int16_t {
    // No entry is being judged, or the answered entry's pair was not added
    // (an Indirect Response).
    None = 0,
    // The question codes of ClassifyQuestion.
    YesNo = 1,
    Who = 10,
    What = 20,  // what or which
    When = 30,
    Where = 40,
    Why = 50,
    How = 60,
    // Set by the entry processing.
    Statement = 2,
    Supposition = 9,  // an accepted Supposition question
    // The classifier's refusals: nothing usable; too many question words or
    // auxiliaries; more than one word begins a clause; no single word leads
    // the question.
    NothingUsable = 0,
    TooManyWords = -1,
    SeveralLeaders = -2,
    NoLeader = -3,
};

// Whether a category is one of the classifier's refusals.
constexpr bool IsRefusal(EntryCategory category)
{
    switch (category) {
    case EntryCategory::NothingUsable:
    case EntryCategory::TooManyWords:
    case EntryCategory::SeveralLeaders:
    case EntryCategory::NoLeader:
        return true;
    default:
        return false;
    }
}

// One instance, Exchange. Owners: the engine's procedures (seeds, chance
// roll, response procedures) write it, all but EntryType; the Write window
// reads the composed texts.
struct ExchangeState {
    // The category of the current entry, an EntryCategory. Owner: the Write
    // window's entry processing: ValidateEntry clears it and sets Statement,
    // ClassifyQuestion leaves a question code or a refusal, ProcessEntry sets
    // Supposition and clears it after an Indirect Response, and for a method
    // start. A new Dialogue and the answer to a Supposition clear it too.
    EntryCategory EntryType = EntryCategory::None;
    // The outcome of the last RollChance.
    bool ChanceFlag = false;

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
