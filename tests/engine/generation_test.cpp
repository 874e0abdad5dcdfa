/*
 * Tests message and response generation against small engine models written into a temporary home.
 * GenerationTest builds a model with known matrices and a fixed seed list, recomputes every draw
 * itself with Randomize and Rnd, and compares the result with GenMessage and ComposeMsg.
 * ResponseTest uses a model where message m leads to the single phrase " Perhaps m", so the
 * response text shows which message type each procedure picked. Each SetUp resets program state,
 * writes the engine files, reads the system file and requires EngineErr 0 before any test body
 * runs.
 */
#include "banks/banks.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/values/values_file.h"
#include "engine/engine.h"
#include "engine/exchange_parts.h"
#include "engine/responses.h"
#include "engine/seeds.h"
#include "libraries/suggestions.h"
#include "platform/base/clock.h"
#include "platform/base/errors.h"
#include "tests/support/engine_data.h"
#include "tests/support/program_state.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>

// Expects the statement to raise the numbered error.
#define EXPECT_THROW_NUMBER(statement, number)                 \
    do {                                                       \
        try {                                                  \
            statement;                                         \
            ADD_FAILURE() << #statement << " raised no error"; \
        } catch (const ::kvr::KvrError& e) {                   \
            EXPECT_EQ(e.Code(), number) << #statement;         \
        }                                                      \
    } while (false)

namespace kvr {
namespace {

using test::EngineModel;
using test::MatrixModel;

// Message 1 has five combinations over Section matrices 1 and 3, each with
// four; Section 2 names an element that does not exist; message 2 has no
// combination at all; message 3 names a section that does not exist.
// Element e's option column j is phrase 10 e + j of bank 10, " E<e>o<j>".
const std::vector<std::string> kMessageOne = {"1", "3", "1, 3", "1, 3, 1", "1, 3, 3"};
// Indexed by a 1-based draw minus one; these are Section matrix 1's combinations in the order
// DrawModel's s1 yields them.
const std::vector<std::string> kSectionOne = {"1", "2", "3", "1, 3"};
// Section matrix 3's combinations: first-column item "4" or "5", each followed by "4, 5" or the
// empty item, e.g. "4" + "4, 5" gives "4, 4, 5".
const std::vector<std::string> kSectionThree = {"4, 4, 5", "4", "5, 4, 5", "5"};
// Option count of elements 0 to 5; element 0 has none, and the largest, 4, matches MaxOptions.
const int kOptions[] = {0, 3, 1, 2, 4, 2};

EngineModel DrawModel()
{
    EngineModel m;
    MatrixModel one;
    one.Items = {"1", "3", "1, 3", ""};
    // Row 1 varies only its first column over items 1 to 3; item 4 is the empty text, giving "1",
    // "3" and "1, 3".
    one.Rows.push_back({{{1, 2, 3}, {4}, {4}, {4}, {4}, {4}}});
    // Row 2 puts "1, 3" before "1" or "3", giving the last two of the five combinations in
    // kMessageOne.
    one.Rows.push_back({{{3}, {4}, {4}, {4}, {4}, {1, 2}}});
    m.Messages.push_back(one);
    MatrixModel none;
    none.Items = {"1"};
    // The empty second column leaves this row, and so message 2, with no combination.
    none.Rows.push_back({{{1}, {}, {1}, {1}, {1}, {1}}});
    m.Messages.push_back(none);
    m.Messages.push_back(test::SingleCombo("7"));
    for (int i = 4; i <= MessageTypeCount; ++i)
        m.Messages.push_back(test::SingleCombo("1, 3"));

    MatrixModel s1;
    s1.Items = {"1", "2", "3", "", "1, 3"};
    // Items 1, 2, 3 and 5 give the four combinations of kSectionOne; the empty item 4 is skipped.
    s1.Rows.push_back({{{1, 2, 3, 5}, {4}, {4}, {4}, {4}, {4}}});
    MatrixModel s3;
    s3.Items = {"4", "5", "4, 5", ""};
    s3.Rows.push_back({{{1, 2}, {3, 4}, {4}, {4}, {4}, {4}}});
    // Section 2 names element 9, while only elements 0 to 5 exist.
    m.Sections = {s1, test::SingleCombo("9"), s3};

    // Element e's option j points to phrase 10 e + j of bank 10, which SetUp fills with Phrase(e,
    // j).
    for (int e = 0; e <= 5; ++e) {
        test::ElementModel element{10, {}};
        for (int j = 1; j <= kOptions[e]; ++j)
            element.Phrases.push_back(10 * e + j);
        m.Elements.push_back(element);
    }
    m.MaxOptions = 4;
    return m;
}

// Reads a comma list such as "1, 3, 1" as Int16 values; "\r\n" is appended so the reader sees a
// complete line.
std::vector<int> ParseList(const std::string& text)
{
    std::vector<int> out;
    ValueReader f(text + "\r\n");
    while (!f.Exhausted())
        out.push_back(f.Int16());
    return out;
}

std::string Phrase(int e, int j)
{
    return " E" + std::to_string(e) + "o" + std::to_string(j);
}

class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetProgramState();
        test::WriteEngineFiles(DrawModel());
        ReadSysFile();
        ASSERT_EQ(Engine.EngineErr, 0);
        // Every unused index stays empty; only the phrases the elements point to get text.
        Banks.Lcm10.assign(LcmLastIndex[10] + 1, "");
        for (int e = 0; e <= 5; ++e)
            for (int j = 1; j <= kOptions[e]; ++j)
                Banks.Lcm10[10 * e + j] = Phrase(e, j);
        // A fixed seed list of 3 + 5 + 15 slots.
        WritableOutput().SeedLast = 23;
        // Slot 0 is unused; slots 1 to 23 get distinct seeds, e.g. k = 2 gives 1.75 * 4 + 0.5 =
        // 7.5.
        WritableOutput().SeedList.assign(24, 0.0f);
        for (int k = 1; k <= 23; ++k)
            WritableOutput().SeedList[k] = 1.75f * static_cast<float>(k * k) + 0.5f;
    }
    test::TempHome home_;
};

// One reseed and draw for the message, then one per section position, then
// one per element position, each with the seed of its position.
TEST_F(GenerationTest, DrawsInOrderWithTheSeedOfEachPosition)
{
    // Several random states, so different message, section and element combinations are drawn.
    for (unsigned state : {1u, 77u, 4096u, 99991u, 123456u, 7777777u}) {
        SCOPED_TRACE(state);
        SetRandomState(state);
        // Fills Exchange's message, section and element seeds from the state; the expected draws
        // below reuse them.
        SetSeeds();
        const ExchangeState& x = Exchange;
        // Reseeds, then maps Rnd into 1..count, e.g. count 5 and Rnd 0.43 give floor(2.15) + 1 =
        // 3.
        auto draw = [](float seed, int count) {
            Randomize(seed);
            return static_cast<int>(std::floor(count * static_cast<double>(Rnd()))) + 1;
        };
        std::vector<int> sections = ParseList(kMessageOne[draw(x.MsgSeed, 5) - 1]);
        std::string joined;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            // Only sections 1 and 3 occur in kMessageOne, so one of the two tables always applies.
            const auto& combos = sections[i] == 1 ? kSectionOne : kSectionThree;
            // Each section position draws with its own seed; the joined texts are the element list
            // the scratch file must hold.
            joined += " " + combos[draw(x.SecSeeds[i + 1], 4) - 1];
        }
        std::vector<int> elements = ParseList(joined);
        // Slot 0 is a placeholder, matching the 1-based SeqCol and SeqElem.
        std::vector<std::int16_t> cols(1, 0);
        std::string text = "\t";
        for (std::size_t i = 0; i < elements.size(); ++i) {
            cols.push_back(static_cast<std::int16_t>(draw(x.ElemSeeds[i + 1], kOptions[elements[i]])));
            std::string phrase = Phrase(elements[i], cols.back());
            // Every phrase after the first is expected lowercased, " E1o2" becoming " e1o2".
            if (i > 0)
                phrase[1] = 'e';
            text += phrase;
        }

        // Restoring the same state makes GenMessage derive the same seeds used above.
        SetRandomState(state);
        GenMessage(MessageTypeOf(1));
        std::vector<std::int16_t> elems(1, 0);
        elems.insert(elems.end(), elements.begin(), elements.end());
        EXPECT_EQ(Engine.SeqElem, elems);
        EXPECT_EQ(Engine.SeqCol, cols);
        EXPECT_EQ(Engine.SeqLen, static_cast<int>(elements.size()));
        EXPECT_EQ(test::ReadFile(InstallPath(InstallLayout::InExe(InstallLayout::SeqScratch))), joined + "\r\n");
        ComposeMsg();
        EXPECT_EQ(Engine.ComposedText, text);
    }
}

TEST_F(GenerationTest, MessageWithoutCombinationTakesTheLastSection)
{
    GenMessage(MessageTypeOf(2));
    // Section 0 leaves the last Section matrix current, and its count of 0
    // draws its first combination.
    EXPECT_EQ(Engine.SeqElem, (std::vector<std::int16_t>{0, 4, 4, 5}));
}

TEST_F(GenerationTest, NumbersOutsideTheTablesAreRefused)
{
    // A valid message is generated first so its sequence can be checked after the failures.
    GenMessage(MessageTypeOf(4));
    const auto elems = Engine.SeqElem;
    const auto cols = Engine.SeqCol;
    // Message 3 names Section 7.
    EXPECT_THROW_NUMBER(GenMessage(MessageTypeOf(3)), Err::MatrixEnd);
    // Section 2 names element 9.
    EngineModel m = DrawModel();
    // Messages[4] is message 5, now naming Section 2 and so element 9; only the matrix file is
    // rewritten.
    m.Messages[4] = test::SingleCombo("2");
    test::WriteFile(InstallPath(InstallLayout::InExe(InstallLayout::MatrixFile)), test::MtxText(m));
    EXPECT_THROW_NUMBER(GenMessage(MessageTypeOf(5)), Err::MatrixEnd);
    // The last message stays for the next composition.
    EXPECT_EQ(Engine.SeqElem, elems);
    EXPECT_EQ(Engine.SeqCol, cols);
}

TEST_F(GenerationTest, MissingMatrixFileReachesTheCaller)
{
    // Without the matrix file, generation fails before any response text is set.
    std::remove(InstallPath(InstallLayout::InExe(InstallLayout::MatrixFile)).c_str());
    WritableOutput().ResponseText = "before";
    EXPECT_THROW_NUMBER(GenInterjection(), Err::FileNotFound);
    EXPECT_EQ(Exchange.ResponseText, "before");
}

// Message m takes Section m, whose one element m says " Perhaps <m>".
class ResponseTest : public ::testing::Test {
protected:
    // Element 0 has no phrases; element i has phrase i, so message i composes " Perhaps i".
    void SetUp() override
    {
        test::ResetProgramState();
        EngineModel m;
        m.Elements.push_back({10, {}});
        for (int i = 1; i <= MessageTypeCount; ++i) {
            m.Messages.push_back(test::SingleCombo(std::to_string(i)));
            m.Sections.push_back(test::SingleCombo(std::to_string(i)));
            m.Elements.push_back({10, {i}});
        }
        test::WriteEngineFiles(m);
        ReadSysFile();
        ASSERT_EQ(Engine.EngineErr, 0);
        Banks.Lcm10.assign(LcmLastIndex[10] + 1, "");
        for (int i = 1; i <= MessageTypeCount; ++i)
            Banks.Lcm10[i] = " Perhaps " + std::to_string(i);
        WritableOutput().SeedLast = 23;
        // Every seed is equal; each single-combination matrix offers one choice anyway.
        WritableOutput().SeedList.assign(24, 3.5f);
    }
    // Clears the handlers tests install, since their lambdas capture test-local variables.
    void TearDown() override
    {
        SetBusyPointerHandler(nullptr);
        SetClockSource(nullptr);
    }
    static std::string Response(MessageType type) { return "\t Perhaps " + std::to_string(MessageNumber(type)); }
    test::TempHome home_;
};

TEST_F(ResponseTest, CategoriesChooseTheMessageType)
{
    struct Case {
        void (*Procedure)(EntryCategory);
        EntryCategory Category;
        MessageType Type;
    };
    using enum EntryCategory;
    using T = MessageType;
    // Direct categories map one to one; every indirect question word shares one type.
    const Case cases[] = {
        {GenDirectResponse, YesNo, T::YesNo},
        {GenDirectResponse, Who, T::Who},
        {GenDirectResponse, What, T::What},
        {GenDirectResponse, When, T::When},
        {GenDirectResponse, Where, T::Where},
        {GenDirectResponse, Why, T::Why},
        {GenDirectResponse, How, T::How},
        {GenDirectResponse, Statement, T::Statement},
        {GenIndirectResponse, YesNo, T::IndirectYesNo},
        {GenIndirectResponse, Who, T::IndirectQuestionWord},
        {GenIndirectResponse, What, T::IndirectQuestionWord},
        {GenIndirectResponse, When, T::IndirectQuestionWord},
        {GenIndirectResponse, Where, T::IndirectQuestionWord},
        {GenIndirectResponse, Why, T::IndirectQuestionWord},
        {GenIndirectResponse, How, T::IndirectQuestionWord},
        {GenIndirectResponse, Statement, T::IndirectStatement},
        {GenIndirectResponse, Supposition, T::IndirectSupposition},
    };
    for (const Case& c : cases) {
        c.Procedure(c.Category);
        EXPECT_EQ(Exchange.ResponseText, Response(c.Type)) << static_cast<int>(c.Category);
    }
}

TEST_F(ResponseTest, CategoryWithoutTypeComposesTheLastMessageAgain)
{
    struct Case {
        void (*Procedure)(EntryCategory);
        EntryCategory Category;
    };
    using enum EntryCategory;
    // Categories without a type, and codes that are no category.
    const Case cases[] = {
        {GenDirectResponse, Supposition},        {GenDirectResponse, None},
        {GenDirectResponse, EntryCategory{3}},   {GenDirectResponse, EntryCategory{11}},
        {GenDirectResponse, EntryCategory{-10}}, {GenIndirectResponse, None},
        {GenIndirectResponse, EntryCategory{3}}, {GenIndirectResponse, EntryCategory{8}},
        {GenIndirectResponse, NoLeader},
    };
    for (const Case& c : cases) {
        // Composes a known message first and clears its text, so a refilled supposition response
        // shows the last message was composed again.
        GenIndirectResponse(Supposition);
        WritableOutput().ResponseText.clear();
        c.Procedure(c.Category);
        EXPECT_EQ(Exchange.ResponseText, Response(MessageType::IndirectSupposition)) << static_cast<int>(c.Category);
    }
}

TEST_F(ResponseTest, TextsForTheWriteWindow)
{
    GenIdeaResponse(true);
    // true takes message 9 and expects it lowercased without tab or leading space; false takes
    // message 10 in the usual form.
    EXPECT_EQ(Exchange.IdeaResponseText, "perhaps 9");
    GenIdeaResponse(false);
    EXPECT_EQ(Exchange.IdeaResponseText, "\t Perhaps 10");
    GenInspiration();
    // Inspiration expects message 15 with no space after the tab; interjection takes message 16.
    EXPECT_EQ(Exchange.CurInspiration, "\tPerhaps 15");
    GenInterjection();
    EXPECT_EQ(Exchange.ResponseText, "\t Perhaps 16");
}

TEST_F(ResponseTest, DirectResponseShowsTheHourglass)
{
    std::vector<bool> pointer;
    // Records each busy state in order, so the test sees both raising and lowering.
    SetBusyPointerHandler([&pointer](bool busy) { pointer.push_back(busy); });
    GenDirectResponse(EntryCategory::What);
    EXPECT_EQ(pointer, (std::vector<bool>{true, false}));
    // A failed generation leaves it up.
    std::remove(InstallPath(InstallLayout::InExe(InstallLayout::MatrixFile)).c_str());
    pointer.clear();
    EXPECT_THROW(GenDirectResponse(EntryCategory::What), KvrError);
    // Only the raise is recorded when the matrix file is missing.
    EXPECT_EQ(pointer, (std::vector<bool>{true}));
}

TEST_F(ResponseTest, PickSuggestionDrawsFromOneToTheCount)
{
    // Suggestions is program-wide state, so it is saved here and restored at the end.
    SuggestionState saved = Suggestions;
    Suggestions = {};
    Suggestions.SuggestionCount = 3;
    // Slot 0 must never be drawn, as draws run from 1 to the count.
    Suggestions.SuggestionText[0] = "never";
    for (int i = 1; i <= 3; ++i)
        Suggestions.SuggestionText[i] = "Title " + std::to_string(i) + "\r\n\tText";
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        // Each iteration feeds a different clock value, 37.25 apart, so 200 draws are expected to
        // reach all three suggestions.
        SetClockSource([i] { return 100.0f + 37.25f * static_cast<float>(i); });
        PickSuggestion();
        drawn.insert(Exchange.CurSuggestion);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Title 1\r\n\tText", "Title 2\r\n\tText", "Title 3\r\n\tText"}));
    Suggestions = saved;
}

}  // namespace
}  // namespace kvr
