#include "banks/banks.h"
#include "engine/engine.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"
#include "tests/support/engine_data.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/program_state.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

// Elements 1..8, each with one option column: 1-3 ordinary, 4 the first
// break element, 5 the second, 6 a join element, 7 a full stop, 8 an
// element without a block.
enum : int { A = 1, B, C, X, Y, J, Stop, NoBlock };

class ComposeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetProgramState();
        Banks.Lcm10 = {"", " Alpha one", " Bravo two", " Charlie three", " Xray", " Yankee", " Join-", "."};
        Banks.Lcm1 = {"", "", " Unused"};
        EngineState& t = Engine;
        t.NumElements = 8;
        t.MaxOptions = 1;
        t.SysBlocks = 14;
        t.OptionCount.assign(9, 1);
        t.BlockOf = {10, 10, 10, 10, 10, 10, 10, 10, 0};
        // Each element's columns 0 and 1; column 1 of A to Stop holds the
        // phrase of its own number in block 10.
        for (int e = 0; e <= 8; ++e) {
            t.PhraseRun.push_back(static_cast<std::int32_t>(t.PhraseIndex.size()));
            const bool own = e >= A && e <= Stop;
            t.PhraseIndex.push_back({});
            t.PhraseIndex.push_back({static_cast<std::int16_t>(own ? 10 : 0), static_cast<std::int16_t>(own ? e : 0)});
        }
        t.PhraseRun.push_back(static_cast<std::int32_t>(t.PhraseIndex.size()));
        t.NumBreakElems = 2;
        t.BreakList = {0, X, Y};
        t.NumJoinElems = 1;
        t.JoinList = {0, J};
    }

    static void SetSequence(const std::vector<int>& elements)
    {
        Engine.SeqElem.assign(1, 0);
        Engine.SeqCol.assign(1, 0);
        for (int e : elements) {
            Engine.SeqElem.push_back(static_cast<std::int16_t>(e));
            Engine.SeqCol.push_back(1);
        }
        Engine.SeqLen = static_cast<std::int16_t>(elements.size());
    }
};

TEST_F(ComposeTest, BreakAndJoinRules)
{
    struct Case {
        std::vector<int> Elements;
        std::string Text;
    };
    const Case cases[] = {
        {{A}, "\t Alpha one"},
        {{B}, "\t Bravo two"},
        {{A, B, C}, "\t Alpha one bravo two charlie three"},
        // After the first break element the next phrase is lower-cased;
        // after any other it keeps its capital.
        {{X, A}, "\t Xray alpha one"},
        {{Y, A}, "\t Yankee Alpha one"},
        {{A, Y}, "\t Alpha one Yankee"},
        {{A, X}, "\t Alpha one Xray"},
        // After a join element the next lower-cased phrase attaches.
        {{J, A}, "\t Join-alpha one"},
        {{J, X, A}, "\t Join- Xrayalpha one"},
        {{J, Y, A, B}, "\t Join- Yankee Alpha onebravo two"},
        // A punctuation phrase closes up and takes the join with it.
        {{A, Stop}, "\t Alpha one."},
        {{J, Stop, A}, "\t Join-. alpha one"},
    };
    for (const Case& c : cases) {
        SetSequence(c.Elements);
        ComposeMsg();
        EXPECT_EQ(Engine.ComposedText, c.Text);
    }
}

TEST_F(ComposeTest, ComposingTwiceGivesTheSameText)
{
    SetSequence({J, Y, A, B, X, C});
    ComposeMsg();
    std::string first = Engine.ComposedText;
    ComposeMsg();
    EXPECT_EQ(Engine.ComposedText, first);
    EXPECT_EQ(first, "\t Join- Yankee Alpha onebravo two Xray charlie three");
}

TEST_F(ComposeTest, ElementWithoutBlockRepeatsThePreviousPhrase)
{
    test::MsgBoxRecorder boxes;
    boxes.QueueReply(Mb::Cancel);
    SetSequence({A, NoBlock, B});
    ComposeMsg();
    EXPECT_EQ(Engine.ComposedText, "\t Alpha one alpha one bravo two");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Style, Mb::OkCancel);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Coding error in Rcmp, Engine21");
    EXPECT_EQ(boxes.Boxes()[0].Text,
              "Error in Sub Rcmp configuration. Must be put into comformity for the correct number of SysBlocks.");
}

TEST_F(ComposeTest, RcmpTakesThePhraseAsStored)
{
    Rcmp(C, 1);
    EXPECT_EQ(Engine.CurPhrase, " Charlie three");
    Rcmp(C, 0);  // column 0 points at the empty slot 0
    EXPECT_EQ(Engine.CurPhrase, "");
    Engine.BlockOf[A] = 1;
    Engine.PhraseIndex[static_cast<std::size_t>(Engine.PhraseRun[A] + 1)] = {1, 1};
    Rcmp(A, 1);  // slot 1 of bank 1 is empty too
    EXPECT_EQ(Engine.CurPhrase, "");
}

TEST_F(ComposeTest, NothingToComposeBeforeTheFirstMessage)
{
    try {
        ComposeMsg();
        ADD_FAILURE() << "no error";
    } catch (const KvrError& e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

}  // namespace
}  // namespace kvr
