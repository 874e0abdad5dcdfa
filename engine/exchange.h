#pragma once
// What the Write window and the engine hand each other, in two parts by
// owner: the window's (the category of the entry, the key history and the
// clock value the seeds are built from) and the engine's (the chance roll,
// the composed texts and the seeds).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

// The category of the current entry (EntryType). The numbers are the
// classifier's codes; none of them is written to a file.
enum class EntryCategory : std::int16_t {
    // No entry is being judged, or the answered entry's pair was not added
    // (an Indirect Response). No code of the classifier's, and no refusal.
    None = 100,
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
    case EntryCategory::NoLeader: return true;
    default: return false;
    }
}

// What the Write window hands the engine. Owner: the Write window, which
// writes it only through SetEntryType, SetSeedTime, InitKeyHistory and
// RecordTypedKey (seeds.h); nothing else in the program calls them.
// The typed keys the key history keeps.
constexpr int KeySlots = 16;

struct ExchangeInput {
    // The category of the current entry. ValidateEntry clears it and sets
    // Statement or the category ClassifyQuestion returns, ProcessEntry sets
    // Supposition and clears it after an Indirect Response, and so does a
    // method start. A new Dialogue and the answer to a Supposition clear it
    // too.
    EntryCategory EntryType = EntryCategory::None;

    // Key history, slot 0 the newest: clock value and character code (0 for
    // a Tab) of each of the last KeySlots typed keys.
    std::array<float, KeySlots> KeyTimes{};
    std::array<std::int16_t, KeySlots> KeyCodes{};
    // The clock value the seed list is built from: taken at the load, at a
    // new Dialogue and at each answered entry.
    float SeedTime = 0;
};

// What the engine produces. Owner: the engine's procedures (the seeds and
// the chance roll of seeds.h, the response procedures of responses.h).
struct ExchangeOutput {
    // The outcome of the last RollChance.
    bool ChanceFlag = false;

    // Composed texts. ResponseText and IdeaResponseText as described by the
    // response procedures; CurInspiration is a Tab and the saying;
    // CurSuggestion a title, CR LF, a Tab and the text. The Write window puts
    // back the Inspiration and Suggestion of a kept Dialogue through
    // RestoreInspiration and RestoreSuggestion.
    std::string ResponseText;
    std::string IdeaResponseText;
    std::string CurInspiration;
    std::string CurSuggestion;

    // The seed list (slots 1..SeedLast) and its split for one message.
    std::int16_t SeedLast = 0;
    std::vector<float> SeedList;  // 0..SeedLast
    float MsgSeed = 0;
    std::vector<float> SecSeeds;   // 0..MaxSections + 3
    std::vector<float> ElemSeeds;  // 0..SeedLast
};

// Both parts as one.
struct ExchangeState : ExchangeInput, ExchangeOutput {};

// One instance, read-only here: each part is written by its owner alone
// (engine/exchange_parts.h gives the writers their part).
extern const ExchangeState& Exchange;

// Sets EntryType: the category of the entry the Write window judges now.
void SetEntryType(EntryCategory category);

}  // namespace kvr
