// The Dialogue's length notices, the Ismerel's interjection, and what the
// Write window does when the engine or the disk fails: a box with the
// error's number, and the Dialogue kept.
#include "core/folders/install_layout.h"
#include "engine/exchange.h"
#include "platform/base/msgbox.h"
#include "tests/write/write_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

using WriteWindowNotices = WriteWindowTest;

// Setting CycleCount directly puts the Dialogue at the length marks without typing dozens of
// cycles. At 61 the first Enter shows the advice, and a later Enter shows no second one. At 100 a
// warning box comes with every fifth Enter: four give none, the fifth gives one.
TEST_F(WriteWindowNotices, LengthAdviceOnceThenWarningsEveryFifthEnter)
{
    Load();
    D().Click("cmdConverse");
    // Each call is one extra Enter. The test counts message boxes after these calls and does not
    // check what the entry itself produced.
    auto refusedEnter = [&] {
        D().Type("\n");  // a new entry
        Enter("Whatisthemeaning ofeverything?");
    };
    S().CycleCount = 61;
    // The advice appears during this Enter, and AnswerBox returns its text. Only the text's
    // opening words are compared.
    std::string advice = D().AnswerBox("Corvane Ismerel Help -- Recommendation Regarding Conversation",
                                       Mb::OkOnly | Mb::Information, Mb::Ok,
                                       [&] { Enter("Whatisthemeaning ofeverything?"); });
    EXPECT_EQ(advice.rfind("So that you may gain the most from them, Dialogues with the Ismerel should be kept "
                           "relatively brief",
                           0),
              0u);
    // The advice is shown only once per Dialogue, so the box count stays at 1.
    refusedEnter();  // no second advice
    EXPECT_EQ(boxes.Boxes().size(), 1u);

    // The four Enters below give no warning, and the fifth, made inside AnswerBox, gives the first
    // one, making two boxes. Four more give none, and the fifth after them raises the count to 3.
    S().CycleCount = 100;
    for (int i = 0; i < 4; ++i)
        refusedEnter();
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    std::string warning = D().AnswerBox("Corvane Ismerel Help -- Nearing the Dialogue Limit",
                                        Mb::OkOnly | Mb::Exclamation, Mb::Ok, refusedEnter);
    EXPECT_EQ(warning, "The length of your Dialogue is nearing the system limit. You have approximately 20 cycles of "
                       "interaction available.");
    for (int i = 0; i < 4; ++i)
        refusedEnter();
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    refusedEnter();
    EXPECT_EQ(boxes.Boxes().size(), 3u);
}

// Once the threshold is reached, each new entry draws whether the Ismerel
// remarks on the conversation instead of waiting for the user.
TEST_F(WriteWindowNotices, InterjectionOnceTheThresholdIsReached)
{
    struct Case {
        const char* what;
        bool chance;  // 1: no remark
        Rgb ground;
        int caret;
    };
    // With no remark the Response box keeps the ground {192, 192, 255} and the caret lands at 2.
    // With a remark the ground turns cyan {0, 255, 255} and the caret goes back to 0.
    const Case cases[] = {{"no remark", true, {192, 192, 255}, 2}, {"a remark", false, {0, 255, 255}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh window with no kept Dialogue, so the first case's pair
        // does not carry into the second.
        ForgetKeptDialogue();
        Load();
        D().Click("cmdConverse");
        // A threshold of 1 lets the very first Enter after one pair draw the chance.
        S().InterjectionThreshold = 1;
        ConversePair("why am I afraid of the dark?");
        ASSERT_EQ(S().EntryCount, 1);
        SetChanceOutcome(c.chance);
        D().Type("\n");
        EXPECT_EQ(Box("txtResponse").BackColor(), c.ground);
        EXPECT_EQ(Caret("txtMirror"), c.caret);
        // The count stays at 1 in both cases: this Enter only starts the next entry or shows the
        // remark, and it adds no pair.
        EXPECT_EQ(S().EntryCount, 1);
        if (c.chance) {
            // The next entry, headed by the Inspiration.
            EXPECT_EQ(Text("txtResponse"), S().InspirationText);
            EXPECT_EQ(Text("txtMirror"), "\t" + Open);
            continue;
        }
        EXPECT_EQ(Text("txtResponse").rfind(">> Regarding the conversation. To continue, press 'Enter'.\r\n\t", 0), 0u);
        EXPECT_EQ(Text("txtNote"), "Review the message regarding the conversation. Press 'Enter', then continue "
                                   "typing. Or click 'Finish'.");
        // The remark is not part of the Dialogue; Enter begins a fresh entry.
        const std::string dialogue = S().DialogueText;
        D().Type("\n");
        EXPECT_EQ(DialogueShown(), dialogue);
        EXPECT_EQ(Text("txtMirror"), "\t" + Open);
    }
}

using WriteWindowFailures = WriteWindowTest;

TEST_F(WriteWindowFailures, EngineFailureKeepsTheEntryAndTheDialogue)
{
    Load();
    D().Click("cmdConverse");
    const std::string pair = ConversePair("why am I afraid of the dark?");
    D().Type("\n");
    // With the matrix file gone the engine cannot answer. The box reports error 53, and the entry
    // typed afterwards stays in the Mirror box.
    fs::remove(Install(InstallLayout::InExe(InstallLayout::MatrixFile)));
    std::string text = D().AnswerBox("Response Error", Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                                     [&] { Enter("what is it that I fear at night?"); });
    EXPECT_EQ(text.rfind("The Ismerel could not compose a response (error 53: ", 0), 0u);
    EXPECT_EQ(DialogueShown(), pair);
    EXPECT_EQ(Text("txtMirror"), "\t" + Open + "what is it that I fear at night?");
    // The entry does not advance and the count stays at 1, so the next Enter answers this same
    // entry instead of starting a new one.
    EXPECT_FALSE(S().EnterAdvances);
    EXPECT_EQ(S().EntryCount, 1);
    // With the file back, Enter answers the same entry.
    fs::copy_file(std::string(KVR_SOURCE_DIR) + "/data/" + InstallLayout::MatrixFile,
                  Install(InstallLayout::InExe(InstallLayout::MatrixFile)));
    D().Type("\n");
    EXPECT_EQ(S().EntryVerdict, Verdict::Valid);
    // The answered entry comes back capitalised and closed, as a valid entry is shown.
    EXPECT_EQ(Text("txtMirror"), "\t" + Open + "What is it that I fear at night?" + Close);
}

// An answer to the ideas that fails keeps the list for another Select.
TEST_F(WriteWindowFailures, EngineFailureAtSelectKeepsTheIdeas)
{
    Load();
    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    Idea("fear");
    Idea("shame");
    const std::string list = Text("txtAnalyze");
    // The same failure at Select leaves the idea list and its text exactly as they were.
    fs::remove(Install(InstallLayout::InExe(InstallLayout::MatrixFile)));
    std::string text = D().AnswerBox("Response Error", Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                                     [&] { D().Click("cmdNew"); });
    EXPECT_EQ(text.rfind("The Ismerel could not compose a response (error 53: ", 0), 0u);
    EXPECT_TRUE(Visible("txtAnalyze"));
    EXPECT_EQ(Text("txtAnalyze"), list);
    // While the list waits for Select, the Mirror box stays disabled.
    EXPECT_FALSE(Enabled("txtMirror"));
    EXPECT_EQ(Text("cmdNew"), "Select");
    // No pair was added before the failure, so the Dialogue shown is still empty.
    EXPECT_EQ(DialogueShown(), "");
    fs::copy_file(std::string(KVR_SOURCE_DIR) + "/data/" + InstallLayout::MatrixFile,
                  Install(InstallLayout::InExe(InstallLayout::MatrixFile)));
    // With the file back, the same Select succeeds: the list closes, and the method returns to
    // Converse with Finish on the panel.
    D().Click("cmdNew");
    EXPECT_FALSE(Visible("txtAnalyze"));
    EXPECT_EQ(S().CurMethod, Method::Converse);
    EXPECT_EQ(Text("cmdNew"), "Finish");
}

}  // namespace
}  // namespace kvr::test
