/*
 * Checks Expand by running it into a scratch BankState, through a BankFill that starts at the slot
 * where the run stands in a real bank. Each written slot is then compared with that bank as
 * BankTexts reads it. Each Case gives a pattern, its slot values, a repeat count, a limit and the
 * expected run length. It also pins a few slots, so the order of expansion shows in the test
 * itself. A second test expects std::logic_error when the pattern names a slot that has no entry
 * in the list.
 */
#include "banks/expand.h"

#include "banks/bank_fill.h"
#include "platform/base/cp1252.h"
#include "tests/banks/bank_kit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvr::test {
namespace {

// A pattern expanded into a scratch bank at the slots its run takes in the
// real bank: the whole run must match the loaded bank, and the entries the
// bank's own test pins must stand where it pins them.
struct Case {
    // Passed to SCOPED_TRACE so a failure names its case.
    const char* what;
    std::string_view pattern;
    std::vector<Slot> slots;
    // The number of repeats of the whole run; 1 writes it once.
    int times = 1;
    // -1 sets no cap. The limit case passes 52 and so stops 4 short of the 8 × 7 = 56 pairs.
    int limit = -1;
    // count is how far Expand must advance the fill. In the first case it is 4 sources × 2 objects
    // × 6 verbs = 48.
    int block = 0, first = 0, count = 0;              // where the run stands in its bank, and its length
    std::vector<std::pair<int, std::string>> pinned;  // slot -> text without its leading blank
};

TEST(Expand, OrderRepeatsLimitsAndNestedValues)
{
    // The list order of the slots, not their order in the text, decides which one cycles fastest:
    // the last listed runs fastest. In the second case lead is listed last, so slot 83 = 66 + 1 ×
    // 10 + 7 takes degree 1 ("valuable") with lead 7 ("There is"). In the fifth case only scope
    // values name subject, so the run is 3 scopes × 4 ends × 2 times = 24.
    const Case cases[] = {
        {.what = "the last slot listed runs fastest, whatever the text order",
         .pattern = " To {verb} {object} from your {source}",
         .slots = {{"source", {"own self-knowledge", "natural wisdom", "own beliefs", "inner self"}},
                   {"object", {"ideas", "possible answers"}},
                   {"verb", {"suppose", "imagine", "create", "sense", "trust", "accept"}}},
         .block = 9,
         .first = 2,
         .count = 48,
         .pinned = {{2, "To suppose ideas from your own self-knowledge"},
                    {8, "To suppose possible answers from your own self-knowledge"},
                    {14, "To suppose ideas from your natural wisdom"},
                    {49, "To accept possible answers from your inner self"}}},
        {.what = "a slot written last can run slowest",
         .pattern = " {lead} another more {degree} question",
         .slots = {{"degree",
                    {"relevant", "valuable", "important", "meaningful", "enlightening", "practical", "affecting",
                     "timely"}},
                   {"lead",
                    {"Ask about", "Shift your attention to", "Explore", "Examine", "Investigate", "Open your mind to",
                     "Open your heart to", "There is", "There is", "There is"}}},
         .block = 8,
         .first = 66,
         .count = 80,
         .pinned = {{66, "Ask about another more relevant question"},
                    {73, "There is another more relevant question"},
                    {83, "There is another more valuable question"},
                    {145, "There is another more timely question"}}},
        {.what = "the whole run stands `times` times in a row",
         .pattern = " {recaller} the {experience} of",
         .slots = {{"experience", {"experience", "qualities"}}, {"recaller", {"Imagine", "Remember", "Learn from"}}},
         .times = 4,
         .block = 7,
         .first = 53,
         .count = 24,
         .pinned = {{53, "Imagine the experience of"},
                    {59, "Imagine the experience of"},
                    {76, "Learn from the qualities of"}}},
        {.what = "a limit ends the run early",
         .pattern = " {T} {N}",
         .slots = {{"N",
                    {"effect of", "result of", "consequence of", "growth of", "change in", "continuation of",
                     "implication of"}},
                   {"T",
                    {"A probable", "A possible", "A future", "An imagined", "The present", "The immediate", "The past",
                     "The remembered"}}},
         .limit = 52,
         .block = 6,
         .first = 151,
         .count = 52,
         .pinned = {{202, "An imagined implication of"}}},
        {.what = "values name further slots; an empty value takes its blank away",
         .pattern = " The {noun} {scope} {end}",
         .slots = {{"scope", {"", "to that {subject}", "to that particular {subject}"}},
                   {"end", {"cannot be given", "cannot be made explicit", "must be withheld", "must be withheld"}},
                   {"noun", {"answer"}},
                   {"subject", {"question"}}},
         .times = 2,
         .block = 9,
         .first = 156,
         .count = 24,
         .pinned = {{156, "The answer cannot be given"}, {161, "The answer to that question cannot be made explicit"}}},
        {.what = "a slot without values stores nothing",
         .pattern = " {a} {b}",
         .slots = {{"a", {"x"}}, {"b", std::vector<std::string_view>{}}},
         .block = 9,
         .first = 2,
         .count = 0,
         .pinned = {}},
    };

    // Drops the stored first character, the blank, and converts to UTF-8, the form BankTexts
    // gives.
    auto text = [](const std::string& stored) { return Cp1252ToUtf8(stored.substr(1)); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // BankTexts loads the real bank afresh for each case. That bank is the reference the
        // scratch run must equal.
        const std::vector<std::string> bank = BankTexts(c.block);
        BankState scratch;
        // After Expand, Next() stands one past the last slot written, which the length check below
        // relies on.
        BankFill fill(scratch, c.block, c.first);
        Expand(fill, c.pattern, c.slots, c.times, c.limit);
        // An ASSERT, so a run of the wrong length ends the case before the slot-by-slot
        // comparison.
        ASSERT_EQ(fill.Next() - c.first, c.count);
        for (int i = c.first; i < fill.Next(); ++i)
            EXPECT_EQ(text(fill.Bank()[i]), bank[i]) << "slot " << i;
        for (const auto& [i, pinned] : c.pinned)
            EXPECT_EQ(text(fill.Bank()[i]), pinned) << "slot " << i;
    }
}

TEST(Expand, APatternNamingAMissingSlotIsRefused)
{
    BankState scratch;
    BankFill fill(scratch, 9);
    // Only "lead" has a values list, so {missing} cannot be filled. An empty list, by contrast,
    // stores nothing, as the last case above shows.
    EXPECT_THROW(Expand(fill, " {lead} {missing}", {{"lead", {"Know"}}}), std::logic_error);
}

}  // namespace
}  // namespace kvr::test
