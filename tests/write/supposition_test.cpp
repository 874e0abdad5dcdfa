// A Supposition from the question to the answer: the idea list typed key by
// key with its caret rules, the stored ideas, the limit of 98 ideas, Select
// and the Supposition pair.
#include "engine/exchange.h"
#include "tests/write/write_fixture.h"

#include <QWidget>

#include <initializer_list>

namespace kvr::test {
namespace {

const std::string Heading =
    "Enter Your List of Ideas\r\n\tEnter the ideas you suppose might answer your question. Include all and only the "
    "important possibilities. Make each idea different, positive or negative as appropriate. Press 'Enter' after "
    "each supposition. When your list is complete with two or more ideas, click 'Select'. To cancel, click another "
    "Method.\r\n";

std::string Stored(int n, const std::string& idea)
{
    return "\r\n\tEntry " + std::to_string(n) + ": " + Open + idea + "." + Close;
}

std::string Prompt(int n)
{
    return "\r\n\r\nEntry " + std::to_string(n) + " >> ";
}

// The idea the answer must follow: the largest weight, the later of equals.
int ChosenIdea(const WriteWindowState& s)
{
    int chosen = 0;
    for (int k = 1; k <= s.LastIdea; ++k)
        if (s.IdeaWeight[static_cast<std::size_t>(k)] >= s.IdeaWeight[static_cast<std::size_t>(chosen)])
            chosen = k;
    return chosen;
}

using Supposition = WriteWindowTest;

TEST_F(Supposition, WholeSuppositionTypedKeyByKey)
{
    WriteWindow& w = Load();
    const std::string question = "\t" + Open + "Why do I avoid my old friends?" + Close;
    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    EXPECT_EQ(w.txtResponse.Text(), "Question\r\n" + question);
    EXPECT_FALSE(w.txtMirror.Enabled());
    EXPECT_EQ(D().Focused(), w.txtAnalyze.Widget());
    // The list is what the user sees and clicks where it covers the Dialogue
    // box, and its Text Status box stays in front of it.
    for (Control* shown : std::initializer_list<Control*>{&w.txtAnalyze, &w.lblRemS}) {
        QWidget* box = shown->Widget();
        QWidget* hit = w.form.Widget()->childAt(box->mapTo(w.form.Widget(), box->rect().center()));
        EXPECT_TRUE(hit == box || box->isAncestorOf(hit)) << box->objectName().toStdString();
    }

    // The first prompt, two empty lines below the heading; the caret after it
    // (a CR LF counts two).
    std::string list = Heading + Prompt(1);
    EXPECT_EQ(w.txtAnalyze.Text(), list);
    EXPECT_EQ(w.txtAnalyze.SelStart(), static_cast<int>(list.size()));
    EXPECT_EQ(w.s.IdeaEditStart, static_cast<int>(list.size()));
    EXPECT_EQ(w.lblRemS.Caption(), "X");
    EXPECT_TRUE(w.lblRemS.Visible());
    EXPECT_EQ(w.txtNote.Caption(), "Type your supposed answer. Click 'Rewrite' to erase the text and begin again. "
                                   "Press 'Enter' to advance.");

    // Two characters are too short as typed; the third passes.
    D().Type("ab");
    EXPECT_EQ(w.s.TypedCount, 2);
    EXPECT_TRUE(w.lblRemS.Visible());
    D().Type("\n");
    EXPECT_EQ(w.s.IdeaLengthState, IdeaRefusal::TooShort);
    EXPECT_EQ(w.s.IdeaCount, 1);
    EXPECT_EQ(w.txtResponse.Text().rfind(">> Your entry is too short.", 0), 0u);
    EXPECT_EQ(w.txtAnalyze.Text(), list + "ab");
    // After a too-short refusal the first Backspace is dropped.
    D().Type("\b");
    EXPECT_EQ(w.txtAnalyze.Text(), list + "ab");
    EXPECT_EQ(w.s.IdeaLengthState, IdeaRefusal::None);

    // The caret keys keep to the idea.
    const int start = static_cast<int>(list.size());
    D().PressKey(Key::Home);
    EXPECT_EQ(w.txtAnalyze.SelStart(), start);
    D().PressKey(Key::Left);
    D().Type("\b");
    EXPECT_EQ(w.txtAnalyze.SelStart(), start);
    EXPECT_EQ(w.txtAnalyze.Text(), list + "ab");
    D().Type("the ");
    EXPECT_EQ(w.txtAnalyze.SelStart(), start + 4);
    D().PressKey(Key::End);
    EXPECT_EQ(w.txtAnalyze.SelStart(), start + 6);
    D().PressKey(Key::Up);
    EXPECT_EQ(w.txtAnalyze.SelStart(), start + 3);
    D().PressKey(Key::Down);
    EXPECT_EQ(w.txtAnalyze.SelStart(), start + 4);
    D().PressKey(Key::End);
    D().Type("sence of trust!");
    EXPECT_TRUE(w.txtResponse.Text() == "Question\r\n" + question);  // the Correction gave way to typing
    D().Type("\n");
    list = Heading + Stored(1, "The absence of trust");
    EXPECT_EQ(w.txtAnalyze.Text(), list + Prompt(2));
    EXPECT_EQ(w.s.IdeaCount, 2);
    EXPECT_EQ(w.cmdNew.Caption(), "Cancel");

    // Blanks around an idea go, and only one final mark.
    Idea("  shame about why?!  ");
    list += Stored(2, "Shame about why?");
    EXPECT_EQ(w.cmdNew.Caption(), "Select");
    EXPECT_EQ(w.txtNote.Caption(), "Type your supposed answer. Or click 'Select' to choose the supposed answer from "
                                   "the list.");
    // An idea that holds the prompt's mark does not move the next prompt;
    // one ending in an accented letter keeps it.
    Idea("less >> more");
    list += Stored(3, "Less >> more");
    EXPECT_EQ(w.txtAnalyze.Text(), list + Prompt(4));
    EXPECT_EQ(w.txtAnalyze.SelStart(), static_cast<int>((list + Prompt(4)).size()));
    Idea("café");
    list += Stored(4, "Caf\xe9");
    EXPECT_EQ(w.txtAnalyze.Text(), list + Prompt(5));
    EXPECT_EQ(w.s.Ideas[3], "Less >> more");
    EXPECT_EQ(w.s.LastIdea, 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_GE(w.s.IdeaWeight[static_cast<std::size_t>(k)], 1);
        EXPECT_LE(w.s.IdeaWeight[static_cast<std::size_t>(k)], 1000);
    }

    // A click while an idea is typed erases it; Select answers the list.
    D().Type("xyz");
    EXPECT_FALSE(w.lblRemS.Visible());
    D().Click("txtAnalyze");
    EXPECT_EQ(w.txtAnalyze.Text(), list + Prompt(5));
    EXPECT_TRUE(w.lblRemS.Visible());
    EXPECT_EQ(w.lblRemS.Caption(), "X");
    EXPECT_EQ(w.txtNote.Caption(), "Type your entry again. Then press 'Enter' to continue.");
    D().Click("cmdNew");
    EXPECT_FALSE(w.txtAnalyze.Visible());
    EXPECT_FALSE(w.lblRemS.Visible());
    EXPECT_TRUE(w.txtMirror.Enabled());
    EXPECT_EQ(w.s.CurMethod, Method::Converse);
    EXPECT_EQ(w.s.IdeaCount, 0);
    EXPECT_EQ(w.cmdNew.Caption(), "Finish");
    EXPECT_EQ(w.cmdConverse.BevelOuter(), Bevel::Inset);
    EXPECT_EQ(w.cmdSuppose.BevelOuter(), Bevel::Raised);
    EXPECT_EQ(w.s.PairBlock, "\r\n\r\n" + question + "\r\n" + w.txtResponse.Text());
    EXPECT_EQ(w.txtSaved.Text(), "Dialogue" + w.s.DialogueText);
}

// Select draws again: the answer follows the chosen idea, quoted in it, and
// is added to the Dialogue; or it answers generally and is offered for Keep.
TEST_F(Supposition, SelectAnswersTheChosenIdeaOrGenerally)
{
    struct Case {
        const char* what;
        bool chance;  // 1: the answer follows the chosen idea
        std::int16_t entryType;
        const char* offered;  // the Remove panel's caption
    };
    const Case cases[] = {
        {"the chosen idea", true, EntryCategory::Supposition, "Remove"},
        {"a general answer", false, EntryCategory::None, "Keep"},
    };
    const std::string question = "\t" + Open + "Why do I avoid my old friends?" + Close;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetKeptDialogue();
        WriteWindow& w = Load();
        ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
        for (const char* idea : {"fear", "shame", "an old hurt"})
            Idea(idea);
        const int chosen = ChosenIdea(w.s);
        const std::string chosenIdea = w.s.Ideas[static_cast<std::size_t>(chosen)];
        SetChanceOutcome(c.chance);
        D().Click("cmdNew");  // Select
        EXPECT_EQ(Exchange.EntryType, c.entryType);
        const std::string response = w.txtResponse.Text();
        EXPECT_EQ(w.s.PairBlock, "\r\n\r\n" + question + "\r\n" + response);
        EXPECT_EQ(w.cmdRemove.Caption(), c.offered);
        const std::string frame = "\tYour idea " + Open + chosenIdea + "." + Close + " ";
        if (c.chance) {
            // The ranked list's first idea, quoted in the answer.
            EXPECT_EQ(w.s.IdeaRank[1], chosen);
            ASSERT_EQ(response.rfind(frame, 0), 0u) << response;
            EXPECT_EQ(response.substr(frame.size()), Exchange.IdeaResponseText);
        } else {
            EXPECT_EQ(response.rfind("\tYour idea ", 0), std::string::npos) << response;
            EXPECT_EQ(response, "\t" + Exchange.IdeaResponseText.substr(2));
        }
        const std::string dialogue = c.chance ? w.s.PairBlock : "";
        EXPECT_EQ(w.s.DialogueText, dialogue);
        EXPECT_EQ(w.s.CycleCount, c.chance ? 1 : 0);
        EXPECT_EQ(w.txtSaved.Text(), "Dialogue" + dialogue);
    }
}

TEST_F(Supposition, RankTakesTheLargestWeightAndTheLaterOfEquals)
{
    WriteWindow& w = Load();
    struct Case {
        std::vector<std::int16_t> weights;
        std::vector<std::int16_t> ranks;
    };
    for (const Case& c : {Case{{500, 500}, {2, 1}}, Case{{7, 3}, {1, 2}}, Case{{1, 900, 900, 4}, {3, 2, 4, 1}}}) {
        w.s.LastIdea = static_cast<std::int16_t>(c.weights.size());
        for (std::size_t k = 0; k < c.weights.size(); ++k)
            w.s.IdeaWeight[k + 1] = c.weights[k];
        w.RankIdeas();
        for (std::size_t k = 0; k < c.ranks.size(); ++k)
            EXPECT_EQ(w.s.IdeaRank[k + 1], c.ranks[k]) << k;
    }
}

// The 98th idea ends the list by itself: no prompt for a 99th, the ideas
// are answered at once.
TEST_F(Supposition, TheNinetyEighthIdeaAnswersTheList)
{
    WriteWindow& w = Load();
    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    for (int n = 1; n <= 97; ++n)
        Idea("idea " + std::to_string(n));
    EXPECT_TRUE(w.txtAnalyze.Visible());
    EXPECT_EQ(w.s.IdeaCount, 98);
    const std::string list = w.txtAnalyze.Text();
    EXPECT_EQ(list.substr(list.size() - Prompt(98).size()), Prompt(98));
    Idea("idea 98");
    EXPECT_FALSE(w.txtAnalyze.Visible());
    EXPECT_EQ(w.s.CurMethod, Method::Converse);
    EXPECT_EQ(w.s.IdeaCount, 0);
    EXPECT_EQ(w.cmdNew.Caption(), "Finish");
    EXPECT_EQ(w.s.IdeaListText.find(Prompt(99)), std::string::npos);
    EXPECT_NE(w.s.IdeaListText.find(Stored(98, "Idea 98")), std::string::npos);
    EXPECT_EQ(w.s.PairBlock.rfind("\r\n\r\n\t" + Open + "Why do I avoid my old friends?" + Close + "\r\n\t", 0), 0u);
}

// A Supposition left right after a refused idea leaves nothing behind: the
// next one prompts for its first idea at once.
TEST_F(Supposition, RefusedIdeaDoesNotReachTheNextSupposition)
{
    WriteWindow& w = Load();
    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    Idea("ab");
    ASSERT_EQ(w.s.IdeaLengthState, IdeaRefusal::TooShort);
    D().Click("cmdConverse");
    EXPECT_EQ(w.s.IdeaLengthState, IdeaRefusal::None);
    EXPECT_FALSE(w.txtAnalyze.Visible());
    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    EXPECT_EQ(w.txtAnalyze.Text(), Heading + Prompt(1));
    Idea("fear");
    EXPECT_EQ(w.txtAnalyze.Text(), Heading + Stored(1, "Fear") + Prompt(2));
}

}  // namespace
}  // namespace kvr::test

namespace kvr::test {
namespace {

// The keys that move the caret backwards stop it at the idea's start: the
// Delete that follows never reaches the heading or the prompt, and the
// idea typed next is stored whole.
TEST_F(Supposition, CaretKeysAndDeleteStayBehindThePrompt)
{
    WriteWindow& w = Load();
    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    Idea("shame");
    std::string list = Heading + Stored(1, "Shame");
    struct Case {
        const char* what;
        const char* typed;  // before the key
        Key key;
        ShiftKey shift;
    };
    const Case cases[] = {
        {"Page Up", "", Key::PageUp, ShiftKey::None},
        {"Shift+Page Up", "", Key::PageUp, ShiftKey::Shift},
        {"Ctrl+Home", "", Key::Home, ShiftKey::Ctrl},
        {"Ctrl+Left over a leading blank", " ", Key::Left, ShiftKey::Ctrl},
    };
    int n = 2;
    for (const Case& c : cases) {
        D().Type(c.typed);
        D().PressKey(c.key, c.shift);
        EXPECT_EQ(w.txtAnalyze.SelStart(), w.s.IdeaEditStart) << c.what;
        D().PressKey(Key::Delete);
        Idea("guilt");
        list += Stored(n++, "Guilt");
        EXPECT_EQ(w.txtAnalyze.Text(), list + Prompt(n)) << c.what;
    }
    // A Delete with the caret in the prompt deletes nothing.
    w.txtAnalyze.SetSelStart(w.s.IdeaEditStart - 1);
    D().PressKey(Key::Delete);
    EXPECT_EQ(w.txtAnalyze.Text(), list + Prompt(n));
    EXPECT_EQ(w.txtAnalyze.SelStart(), w.s.IdeaEditStart);
}

}  // namespace
}  // namespace kvr::test
