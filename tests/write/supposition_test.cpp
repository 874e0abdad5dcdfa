// A Supposition from the question to the answer: the idea list typed key by
// key with its caret rules, the stored ideas, the limit of 98 ideas, Select
// and the Supposition pair.
#include "engine/exchange.h"
#include "tests/write/write_fixture.h"

#include <QWidget>

#include <functional>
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
    EXPECT_EQ(Text("txtResponse"), "Question\r\n" + question);
    EXPECT_FALSE(Enabled("txtMirror"));
    EXPECT_EQ(D().Focused(), Box("txtAnalyze").Widget());
    // The list is what the user sees and clicks where it covers the Dialogue
    // box, and its Text Status box stays in front of it.
    for (Control* shown : std::initializer_list<Control*>{&Box("txtAnalyze"), &Panel("lblRemS")}) {
        QWidget* box = shown->Widget();
        QWidget* hit = w.form.Widget()->childAt(box->mapTo(w.form.Widget(), box->rect().center()));
        EXPECT_TRUE(hit == box || box->isAncestorOf(hit)) << box->objectName().toStdString();
    }

    // The first prompt, two empty lines below the heading; the caret after it
    // (a CR LF counts two).
    std::string list = Heading + Prompt(1);
    EXPECT_EQ(Text("txtAnalyze"), list);
    EXPECT_EQ(Caret("txtAnalyze"), static_cast<int>(list.size()));
    EXPECT_EQ(S().IdeaEditStart, static_cast<int>(list.size()));
    EXPECT_EQ(Text("lblRemS"), "X");
    EXPECT_TRUE(Visible("lblRemS"));
    EXPECT_EQ(Text("txtNote"), "Type your supposed answer. Click 'Rewrite' to erase the text and begin again. "
                               "Press 'Enter' to advance.");

    // Two characters are too short as typed; the third passes.
    D().Type("ab");
    EXPECT_EQ(S().TypedCount, 2);
    EXPECT_TRUE(Visible("lblRemS"));
    D().Type("\n");
    EXPECT_EQ(S().IdeaLengthState, IdeaRefusal::TooShort);
    EXPECT_EQ(S().IdeaCount, 1);
    EXPECT_EQ(Text("txtResponse").rfind(">> Your entry is too short.", 0), 0u);
    EXPECT_EQ(Text("txtAnalyze"), list + "ab");
    // After a too-short refusal the first Backspace is dropped.
    D().Type("\b");
    EXPECT_EQ(Text("txtAnalyze"), list + "ab");
    EXPECT_EQ(S().IdeaLengthState, IdeaRefusal::None);

    // The caret keys keep to the idea.
    const int start = static_cast<int>(list.size());
    D().PressKey(Key::Home);
    EXPECT_EQ(Caret("txtAnalyze"), start);
    D().PressKey(Key::Left);
    D().Type("\b");
    EXPECT_EQ(Caret("txtAnalyze"), start);
    EXPECT_EQ(Text("txtAnalyze"), list + "ab");
    D().Type("the ");
    EXPECT_EQ(Caret("txtAnalyze"), start + 4);
    D().PressKey(Key::End);
    EXPECT_EQ(Caret("txtAnalyze"), start + 6);
    D().PressKey(Key::Up);
    EXPECT_EQ(Caret("txtAnalyze"), start + 3);
    D().PressKey(Key::Down);
    EXPECT_EQ(Caret("txtAnalyze"), start + 4);
    D().PressKey(Key::End);
    D().Type("sence of trust!");
    EXPECT_TRUE(Text("txtResponse") == "Question\r\n" + question);  // the Correction gave way to typing
    D().Type("\n");
    list = Heading + Stored(1, "The absence of trust");
    EXPECT_EQ(Text("txtAnalyze"), list + Prompt(2));
    EXPECT_EQ(S().IdeaCount, 2);
    EXPECT_EQ(Text("cmdNew"), "Cancel");

    // Blanks around an idea go, and only one final mark.
    Idea("  shame about why?!  ");
    list += Stored(2, "Shame about why?");
    EXPECT_EQ(Text("cmdNew"), "Select");
    EXPECT_EQ(Text("txtNote"), "Type your supposed answer. Or click 'Select' to choose the supposed answer from "
                               "the list.");
    // An idea that holds the prompt's mark does not move the next prompt;
    // one ending in an accented letter keeps it.
    Idea("less >> more");
    list += Stored(3, "Less >> more");
    EXPECT_EQ(Text("txtAnalyze"), list + Prompt(4));
    EXPECT_EQ(Caret("txtAnalyze"), static_cast<int>((list + Prompt(4)).size()));
    Idea("café");
    list += Stored(4, "Caf\xe9");
    EXPECT_EQ(Text("txtAnalyze"), list + Prompt(5));
    EXPECT_EQ(S().Ideas[3], "Less >> more");
    EXPECT_EQ(S().LastIdea, 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_GE(S().IdeaWeight[static_cast<std::size_t>(k)], 1);
        EXPECT_LE(S().IdeaWeight[static_cast<std::size_t>(k)], 1000);
    }

    // A click while an idea is typed erases it; Select answers the list.
    D().Type("xyz");
    EXPECT_FALSE(Visible("lblRemS"));
    D().Click("txtAnalyze");
    EXPECT_EQ(Text("txtAnalyze"), list + Prompt(5));
    EXPECT_TRUE(Visible("lblRemS"));
    EXPECT_EQ(Text("lblRemS"), "X");
    EXPECT_EQ(Text("txtNote"), "Type your entry again. Then press 'Enter' to continue.");
    D().Click("cmdNew");
    EXPECT_FALSE(Visible("txtAnalyze"));
    EXPECT_FALSE(Visible("lblRemS"));
    EXPECT_TRUE(Enabled("txtMirror"));
    EXPECT_EQ(S().CurMethod, Method::Converse);
    EXPECT_EQ(S().IdeaCount, 0);
    EXPECT_EQ(Text("cmdNew"), "Finish");
    EXPECT_EQ(Panel("cmdConverse").BevelOuter(), Bevel::Inset);
    EXPECT_EQ(Panel("cmdSuppose").BevelOuter(), Bevel::Raised);
    EXPECT_EQ(S().PairBlock, "\r\n\r\n" + question + "\r\n" + Text("txtResponse"));
    EXPECT_EQ(Text("txtSaved"), "Dialogue" + S().DialogueText);
}

// Select draws again: the answer follows the chosen idea, quoted in it, and
// is added to the Dialogue; or it answers generally and is offered for Keep.
TEST_F(Supposition, SelectAnswersTheChosenIdeaOrGenerally)
{
    struct Case {
        const char* what;
        bool chance;  // 1: the answer follows the chosen idea
        EntryCategory entryType;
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
        Load();
        ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
        for (const char* idea : {"fear", "shame", "an old hurt"})
            Idea(idea);
        const int chosen = ChosenIdea(S());
        const std::string chosenIdea = S().Ideas[static_cast<std::size_t>(chosen)];
        SetChanceOutcome(c.chance);
        D().Click("cmdNew");  // Select
        EXPECT_EQ(Exchange.EntryType, c.entryType);
        const std::string response = Text("txtResponse");
        EXPECT_EQ(S().PairBlock, "\r\n\r\n" + question + "\r\n" + response);
        EXPECT_EQ(Text("cmdRemove"), c.offered);
        const std::string frame = "\tYour idea " + Open + chosenIdea + "." + Close + " ";
        if (c.chance) {
            // The ranked list's first idea, quoted in the answer.
            EXPECT_EQ(S().IdeaRank[1], chosen);
            ASSERT_EQ(response.rfind(frame, 0), 0u) << response;
            EXPECT_EQ(response.substr(frame.size()), Exchange.IdeaResponseText);
        } else {
            EXPECT_EQ(response.rfind("\tYour idea ", 0), std::string::npos) << response;
            EXPECT_EQ(response, "\t" + Exchange.IdeaResponseText.substr(2));
        }
        const std::string dialogue = c.chance ? S().PairBlock : "";
        EXPECT_EQ(DialogueShown(), dialogue);
        EXPECT_EQ(S().CycleCount, c.chance ? 1 : 0);
        EXPECT_EQ(Text("txtSaved"), "Dialogue" + dialogue);
    }
}

// Once the ideas are answered the Entry box takes the keys, its caret at its
// start: the Enter the instruction asks for begins the next entry, and what
// is typed then goes into it. Alike after a click on Select, after F12 and
// after the 98th idea.
TEST_F(Supposition, AfterTheAnswerEnterBeginsTheNextEntry)
{
    struct Case {
        const char* what;
        int ideas;  // typed before the answer is asked for
        std::function<void()> answer;
    };
    const Case cases[] = {
        {"Select clicked", 2, [&] { D().Click("cmdNew"); }},
        {"F12", 2, [&] { D().PressKey(FunctionKey(12)); }},
        {"the 98th idea", 97, [&] { Idea("idea 98"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetKeptDialogue();
        Load();
        ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
        for (int n = 1; n <= c.ideas; ++n)
            Idea("idea " + std::to_string(n));
        ASSERT_EQ(Text("cmdNew"), "Select");
        c.answer();
        ASSERT_FALSE(Visible("txtAnalyze"));
        ASSERT_EQ(S().CycleCount, 1);
        EXPECT_EQ(Text("txtNote"), "Text was added into the Dialogue. Click 'Remove' to erase it, before continuing. "
                                   "Press 'Enter' to continue.");
        EXPECT_EQ(D().Focused(), Box("txtMirror").Widget());
        EXPECT_EQ(Caret("txtMirror"), 0);

        D().Type("\n");
        EXPECT_EQ(Text("txtNote"), "Type your question or statement. Then press 'Enter' for the Ismerel response.");
        EXPECT_EQ(Text("txtMirror"), "\t" + Open);
        D().Type("why do I wait?");
        EXPECT_EQ(Text("txtMirror"), "\t" + Open + "why do I wait?");
        EXPECT_EQ(S().CycleCount, 1);  // the answer stays in the Dialogue
        EXPECT_TRUE(boxes.Boxes().empty());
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
        S().LastIdea = static_cast<std::int16_t>(c.weights.size());
        for (std::size_t k = 0; k < c.weights.size(); ++k)
            S().IdeaWeight[k + 1] = c.weights[k];
        w.RankIdeas();
        for (std::size_t k = 0; k < c.ranks.size(); ++k)
            EXPECT_EQ(S().IdeaRank[k + 1], c.ranks[k]) << k;
    }
}

// The 98th idea ends the list by itself: no prompt for a 99th, the ideas
// are answered at once.
TEST_F(Supposition, TheNinetyEighthIdeaAnswersTheList)
{
    Load();
    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    for (int n = 1; n <= 97; ++n)
        Idea("idea " + std::to_string(n));
    EXPECT_TRUE(Visible("txtAnalyze"));
    EXPECT_EQ(S().IdeaCount, 98);
    const std::string list = Text("txtAnalyze");
    EXPECT_EQ(list.substr(list.size() - Prompt(98).size()), Prompt(98));
    Idea("idea 98");
    EXPECT_FALSE(Visible("txtAnalyze"));
    EXPECT_EQ(S().CurMethod, Method::Converse);
    EXPECT_EQ(S().IdeaCount, 0);
    EXPECT_EQ(Text("cmdNew"), "Finish");
    EXPECT_EQ(S().IdeaListText.find(Prompt(99)), std::string::npos);
    EXPECT_NE(S().IdeaListText.find(Stored(98, "Idea 98")), std::string::npos);
    EXPECT_EQ(S().PairBlock.rfind("\r\n\r\n\t" + Open + "Why do I avoid my old friends?" + Close + "\r\n\t", 0), 0u);
}

// A Supposition left right after a refused idea leaves nothing behind: the
// next one prompts for its first idea at once.
TEST_F(Supposition, RefusedIdeaDoesNotReachTheNextSupposition)
{
    Load();
    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    Idea("ab");
    ASSERT_EQ(S().IdeaLengthState, IdeaRefusal::TooShort);
    D().Click("cmdConverse");
    EXPECT_EQ(S().IdeaLengthState, IdeaRefusal::None);
    EXPECT_FALSE(Visible("txtAnalyze"));
    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    EXPECT_EQ(Text("txtAnalyze"), Heading + Prompt(1));
    Idea("fear");
    EXPECT_EQ(Text("txtAnalyze"), Heading + Stored(1, "Fear") + Prompt(2));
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
    Load();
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
        EXPECT_EQ(Caret("txtAnalyze"), S().IdeaEditStart) << c.what;
        D().PressKey(Key::Delete);
        Idea("guilt");
        list += Stored(n++, "Guilt");
        EXPECT_EQ(Text("txtAnalyze"), list + Prompt(n)) << c.what;
    }
    // A Delete with the caret in the prompt deletes nothing.
    Box("txtAnalyze").SetSelStart(S().IdeaEditStart - 1);
    D().PressKey(Key::Delete);
    EXPECT_EQ(Text("txtAnalyze"), list + Prompt(n));
    EXPECT_EQ(Caret("txtAnalyze"), S().IdeaEditStart);
}

}  // namespace
}  // namespace kvr::test
