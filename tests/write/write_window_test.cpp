// The Write window: its size at the four display sizes, the entry cycle
// typed key by key, the Corrections, the Text Status box, Comments, Finish,
// Save, the resume of a kept Dialogue, Guest Mode and the Title Bar.
#include "core/dialogue_library/dialogue_library.h"
#include "core/folders/install_layout.h"
#include "engine/exchange.h"
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "tests/support/quoted_controls.h"
#include "tests/write/write_fixture.h"
#include "write/captions.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextLayout>

#include <sys/time.h>

#include <ctime>
#include <functional>

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

TEST(WriteWindowSize, OuterSizeAtTheFourDisplaySizes)
{
    QtApp();
    ResetProgramState();
    struct Case {
        int size;
        double width, height;
    };
    for (Case c : {Case{0, 8554.5, 5778}, {1, 9495, 6375}, {2, 11470.05, 7628.7}, {3, 13727.25, 9061.5}}) {
        Settings.DisplaySize = static_cast<std::int16_t>(c.size);
        SetDisplayParameters();
        WriteWindow w;
        w.ScaleWriteWindow();
        EXPECT_NEAR(w.form.Width(), c.width, 0.01) << c.size;
        EXPECT_NEAR(w.form.Height(), c.height, 0.01) << c.size;
        // The idea list's status box keeps 240 unscaled twips to lblRem's left.
        const Panel3D& status = WriteWindowTestAccess::Panel(w, "lblRem");
        EXPECT_NEAR(WriteWindowTestAccess::Panel(w, "lblRemS").Left(), status.Left() - 240, 0.01) << c.size;
        const double S = Display.DisplayScale;
        EXPECT_NEAR(status.Left(), 8760 * S, 0.01) << c.size;
        // A view's layout moves a box up and down and keeps its design width.
        w.PlaceBoxes(BoxLayout::FullView);
        const TextBox& dialogue = WriteWindowTestAccess::Box(w, "txtSaved");
        EXPECT_NEAR(dialogue.Top(), 960 * S, 0.01) << c.size;
        EXPECT_NEAR(dialogue.Height(), 4215 * S, 0.01) << c.size;
        EXPECT_NEAR(dialogue.Left(), 480 * S, 0.01) << c.size;
        EXPECT_NEAR(dialogue.Width(), 8535 * S, 0.01) << c.size;
    }
}

// The longest instructions and hints stand on one line of the Instruction
// box at the display sizes 1 to 3 (size 0 narrows the box, not the font).
TEST(WriteWindowSize, LongestInstructionsFitTheInstructionBox)
{
    QtApp();
    ResetProgramState();
    const std::string texts[] = {
        "The Information Library is already open. Check your Task Bar. You must close the Read window to "
        "right-click for Utilities.",
        "Your Dialogue is about 12 pages long. Click 'Write' or the Dialogue text to restore the display to the "
        "interactive mode.",
        "Display the Dialogue full screen. You may also click the text. Click again to reset the display to the "
        "interactive mode.",
        "Reflect upon the Inspiration and Suggestion to compose your thoughts before you begin. Click either text to "
        "change it.",
    };
    for (int size = 1; size <= 3; ++size) {
        Settings.DisplaySize = static_cast<std::int16_t>(size);
        SetDisplayParameters();
        WriteWindow w;
        w.ScaleWriteWindow();
        const QWidget& note = WindowDriver(&w.form).Find("txtNote");
        QFontMetrics m(note.font());
        for (const std::string& text : texts)
            EXPECT_LE(m.horizontalAdvance(QString::fromStdString(text)), note.width() - 4) << size << " " << text;
    }
}

TEST(WriteWindowStart, StartTimerInterval)
{
    struct Case {
        float t0, now;
        int interval;
    };
    for (Case c : {Case{100.0f, 101.25f, 1750},
                   {100.0f, 103.0f, 100},
                   {100.0f, 160.0f, 100},
                   {86399.5f, 0.5f, 1000},
                   {100.0f, 100.0f, 3000}})
        EXPECT_EQ(StartTimerInterval(c.t0, c.now), c.interval) << c.t0 << " " << c.now;
}

using WriteWindowCycle = WriteWindowTest;

TEST_F(WriteWindowCycle, StartsInTheNewDialogueView)
{
    Load();
    EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue");
    EXPECT_EQ(S().CurMethod, Method::Idle);
    EXPECT_EQ(Text("txtResponse").rfind("Inspiration\r\n\t", 0), 0u);
    EXPECT_EQ(Text("txtResponse"), S().InspirationText);
    EXPECT_NE(Text("txtSaved")
                  .find("\r\n\r\nDialogue Library Status\r\n\tThere are currently no Dialogues saved in "
                        "the Library. The Library is set to save 30 Dialogues and delete those older "
                        "than 21 days."),
              std::string::npos);
    EXPECT_EQ(Text("txtSaved").rfind(Exchange.CurSuggestion, 0), 0u);
    EXPECT_EQ(Text("txtNote"), "Reflect upon the Inspiration and Suggestion to compose your thoughts before you "
                               "begin. Click either text to change it.");
    EXPECT_FALSE(Visible("cmdNew"));
    EXPECT_TRUE(Enabled("cmdConverse"));
    // The upper panels show the captions the libraries quote.
    for (const QuotedControl& c : kWriteWindowQuoted) {
        D().Find(std::string(c.window));
        EXPECT_EQ(Text(std::string(c.control)), c.caption) << c.control;
    }
    // The hourglass of the load is gone, and the engine's busy pointer is wired.
    EXPECT_FALSE(Hourglass());
    // Keys are swallowed while no method runs.
    D().Type("abc\n");
    EXPECT_EQ(S().CurMethod, Method::Idle);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Both answers the Ismerel gives an entry: a Direct Response, added to the
// Dialogue at once, and an Indirect one, offered for Keep.
TEST_F(WriteWindowCycle, ConverseEntryTypedKeyByKeyIsAnswered)
{
    struct Case {
        const char* what;
        bool chance;
        EntryCategory entryType;  // once answered
        Pair pairState;
        const char* offered;  // the Remove panel's caption
        Rgb ground;
        const char* instruction;
        Rgb instructionColor;
    };
    // clang-format off
    const Case cases[] = {
        {"Direct Response", true, EntryCategory::Why, Pair::Added, "Remove", {192, 255, 255},
         "Text was added into the Dialogue. Click 'Remove' to erase it, before continuing. Press 'Enter' to "
         "continue.",
         {0, 0, 0}},
        {"Indirect Response", false, EntryCategory::None, Pair::NotAdded, "Keep", {255, 192, 255},
         "Text was not added into the Dialogue. Click 'Keep' to retain it, before continuing. Press 'Enter' to "
         "continue.",
         {128, 0, 128}},
    };
    // clang-format on
    const std::string entry = "\t" + Open + "Why am I afraid of the dark?" + Close;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetKeptDialogue();
        Load();
        D().Click("cmdConverse");
        EXPECT_EQ(S().CurMethod, Method::Converse);
        EXPECT_EQ(Text("txtMirror"), "\t" + Open);
        EXPECT_EQ(Text("txtResponse"), "Direction for Conversation\r\n\tAsk any question or make any statement for "
                                       "an Ismerel response. Click this text to review the Inspiration or "
                                       "Suggestion. After you have typed your entry, press 'Enter'. You may click "
                                       "'Suppose' or 'Comment' anytime.");
        EXPECT_EQ(Text("cmdNew"), "Cancel");
        EXPECT_EQ(Panel("cmdConverse").BevelOuter(), Bevel::Inset);

        SetChanceOutcome(c.chance);
        Enter("why am I afraid of the dark?");
        ASSERT_EQ(S().EntryVerdict, Verdict::Valid);
        EXPECT_EQ(Exchange.EntryType, c.entryType);
        EXPECT_EQ(Text("txtMirror"), entry);
        const std::string response = Text("txtResponse");
        ASSERT_GT(response.size(), 10u);
        EXPECT_EQ(response[0], '\t');
        EXPECT_NE(response[1], ' ');
        EXPECT_EQ(S().PairBlock, "\r\n\r\n" + entry + "\r\n" + response);
        EXPECT_EQ(S().PairState, c.pairState);
        EXPECT_EQ(Text("cmdRemove"), c.offered);
        EXPECT_EQ(Box("txtResponse").BackColor(), c.ground);
        EXPECT_EQ(Text("txtNote"), c.instruction);
        EXPECT_EQ(Panel("txtNote").ForeColor(), c.instructionColor);
        const bool added = c.pairState == Pair::Added;
        const std::string dialogue = added ? S().PairBlock : "";
        EXPECT_EQ(DialogueShown(), dialogue);
        EXPECT_EQ(Text("txtSaved"), "Dialogue" + dialogue);
        EXPECT_EQ(Text("cmdNew"), added ? "Finish" : "Cancel");
        EXPECT_EQ(Title().rfind("Corvane Ismerel -- Conversation -- ", 0), 0u);

        // Remove and Keep give back exactly what was there.
        D().Click("cmdRemove");
        EXPECT_EQ(DialogueShown(), added ? "" : S().PairBlock);
        EXPECT_EQ(Text("cmdNew"), added ? "Cancel" : "Finish");
        D().Click("cmdRemove");
        EXPECT_EQ(DialogueShown(), dialogue);
        EXPECT_EQ(Text("cmdRemove"), c.offered);

        // While the cycle waits for Enter, a character only reminds the user.
        std::string text = D().AnswerBox("Corvane Ismerel Help", Mb::OkOnly | Mb::Information, Mb::Ok,
                                         [&] { D().Type("x"); });
        EXPECT_EQ(text.rfind("Press 'Enter' to continue.", 0), 0u);
        // Enter opens the next entry, headed by the Inspiration once the
        // Dialogue has text.
        D().Type("\n");
        EXPECT_EQ(Text("txtMirror"), "\t" + Open);
        EXPECT_EQ(Text("txtResponse"), added ? S().InspirationText : S().ConversationDirection);
    }
}

// Each verdict's Correction and instruction, as the user sees them.
TEST_F(WriteWindowCycle, CorrectionsOfRefusedEntries)
{
    struct Case {
        const char* panel;
        const char* entry;
        int cycles;
        Verdict verdict;
        const char* correction;
        const char* instruction;
        bool enterAdvances;
    };
    const Case cases[] = {
        {"cmdConverse", "Why am I afraid of the dark?\"", 0, Verdict::EndsInQuote,
         ">> Do not add a quotation mark at the end of your entry. That is done for you automatically. Backspace out "
         "the quote, then press 'Enter' to continue.",
         "Backspace out the quote, then press 'Enter' to continue.", false},
        {"cmdConverse", "Why am I afraid of the dark", 0, Verdict::NotPunctuated,
         ">> Your entry is not punctuated. Add your period or question mark, then press 'Enter'.",
         "Enter your punctuation, then press 'Enter' to continue.", false},
        {"cmdConverse", "Whatisthemeaning ofeverything?", 0, Verdict::TooFewWords,
         ">> Insufficient number of words. Add more content to your entry. Press 'Enter' to start again.",
         "Press 'Enter' to start again.", true},
        {"cmdConverse", "Why do I feel so tired?", 0, Verdict::TooFewMeaningfulWords,
         ">> Insufficient number of meaningful words. Add complexity to your entry. Press 'Enter' to start again.",
         "Press 'Enter' to start again.", true},
        {"cmdConverse", "Think about the color blue?", 0, Verdict::UnclearSyntax,
         ">> The syntax of your entry is not clear. Use simple, properly-spelled language that asks a question or "
         "makes a statement. Press 'Enter' to start again.",
         "Press 'Enter' to start again.", true},
        {"cmdConverse", "Who knows what and why and when it all ends?", 0, Verdict::UnclearSubject,
         ">> The subject of your entry is not clear. Keep it simple. Avoid unnecessary language. Break up complex "
         "sentences with a comma. Press 'Enter' to start again.",
         "Press 'Enter' to start again.", true},
        {"cmdSuppose", "Why am I afraid, why is it dark?", 0, Verdict::UnclearPoint,
         ">> The point of your entry is not clear. Ask a direct Supposition-type question. Use commas to separate "
         "phrases. Press 'Enter' to start again.",
         "Press 'Enter' to start again.", true},
        {"cmdConverse", "My friend is sad and was alone?", 0, Verdict::UnclearMeaning,
         ">> The meaning of your entry is not clear. Ask a direct question or make a simple statement. Break up "
         "complex sentences with a comma. Press 'Enter' to start again.",
         "Press 'Enter' to start again.", true},
        {"cmdConverse", "Why am I afraid of the dark?", 121, Verdict::DialogueFull,
         ">> ! Your Dialogue has reached the system limit, and no more text can be added. Click 'Finish' to end the "
         "Dialogue. Then you may print it if you prefer.",
         "Press 'Enter' to start again.", true},
        {"cmdSuppose", "Is it going to rain tomorrow?", 0, Verdict::SuppositionYesNo,
         ">> Questions asking for a yes-no-type answer are not valid for Supposition. Press 'Enter' to start again.",
         "Press 'Enter' to start again.", true},
        {"cmdSuppose", "I am afraid of the dark tonight.", 0, Verdict::SuppositionStatement,
         ">> Statements are not valid for Supposition. Press 'Enter' to start again.", "Press 'Enter' to start again.",
         true},
        // A Comment is judged by its final character alone.
        {"cmdNotate", "I am afraid of the dark.\"", 0, Verdict::EndsInQuote,
         ">> Do not add a quotation mark at your sentence end. That is done for you automatically. Backspace out the "
         "quote, then press 'Enter' to continue.",
         "Backspace out the quote, then press 'Enter' to continue.", false},
        {"cmdNotate", "I am afraid of the dark", 0, Verdict::NotPunctuated,
         ">> Your entry is not punctuated. Add your period or question mark, then press 'Enter'.",
         "Enter your punctuation, then press 'Enter' to continue.", false},
        {"cmdNotate", "I am afraid of the dark.", 121, Verdict::DialogueFull,
         ">> ! Your Dialogue has reached the system limit, and no more text can be added. Click 'Finish' to end the "
         "Dialogue. Then you may print it if you prefer.",
         "Press 'Enter' to begin this entry again.", true},
        {"cmdConverse", "Why so dark?", 0, Verdict::Valid,
         ">> Your entry is too short. Add more detail to clarify its meaning until the display status to the right "
         "no longer shows 'X'. Or click 'Rewrite' or the text to begin again.",
         "Lengthen your entry, or click 'Rewrite' to begin again. Press 'Enter' when 'X' no longer shows.", false},
    };
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        D().Click(c.panel);
        S().CycleCount = static_cast<std::int16_t>(c.cycles);
        S().EntryVerdict = Verdict::Valid;
        Enter(c.entry);
        EXPECT_EQ(S().EntryVerdict, c.verdict);
        EXPECT_EQ(Text("txtResponse"), c.correction);
        EXPECT_EQ(Box("txtResponse").BackColor(), (Rgb{255, 192, 192}));
        EXPECT_EQ(Text("txtNote"), c.instruction);
        EXPECT_EQ(S().EnterAdvances, c.enterAdvances);
        EXPECT_TRUE(S().EntryRejected);
        EXPECT_EQ(DialogueShown(), "");
        S().CycleCount = 0;
    }
    // A punctuation Correction is mended in place: the next Enter judges the
    // same entry again.
    D().Click("cmdConverse");
    Enter("Why am I afraid of the dark");
    EXPECT_EQ(S().EntryVerdict, Verdict::NotPunctuated);
    D().Type("?");
    EXPECT_EQ(Text("txtResponse"), S().ConversationDirection);  // the Direction is back
    D().Type("\n");
    EXPECT_EQ(S().EntryVerdict, Verdict::Valid);
    EXPECT_EQ(Text("txtMirror"), "\t" + Open + "Why am I afraid of the dark?" + Close);

    // A Comment refused at the Dialogue's limit: the next Enter begins a new
    // Comment rather than going back to Converse.
    D().Click("cmdNotate");
    S().CycleCount = 121;
    Enter("I am afraid of the dark.");
    ASSERT_EQ(S().EntryVerdict, Verdict::DialogueFull);
    D().Type("\n");
    EXPECT_EQ(S().CurMethod, Method::Notation);
    EXPECT_EQ(Text("txtMirror"), "\t" + Open);
    EXPECT_EQ(Text("txtResponse"), S().BeginningNotationDirection);
    EXPECT_EQ(Text("txtNote"),
              "Type your comment. Click 'Rewrite' to erase the text. Press 'Enter' to begin the Conversation.");
}

TEST_F(WriteWindowCycle, TextStatusAtTheLimits)
{
    Load();
    D().Click("cmdConverse");
    EXPECT_EQ(Text("lblRem"), "X");
    D().Type(std::string(18, 'a'));
    EXPECT_TRUE(Visible("lblRem"));
    EXPECT_EQ(Text("lblRem"), "X");
    EXPECT_EQ(S().LengthState, Length::BelowMinimum);
    EXPECT_EQ(Panel("txtNote").ForeColor(), (Rgb{128, 0, 128}));
    D().Type("a");  // 19 characters
    EXPECT_FALSE(Visible("lblRem"));
    EXPECT_EQ(S().LengthState, Length::Within);
    EXPECT_EQ(Text("txtNote"), "Ready to enter your question or statement. Continue typing, or press 'Enter' to "
                               "advance the cycle of conversation.");
    D().Type(std::string(92 - 19, 'a'));
    EXPECT_EQ(Text("lblRem"), "8");
    EXPECT_EQ(Text("txtNote"), "Limit on word count is near. There is space for about 8 more words. Press 'Enter' "
                               "when ready.");
    EXPECT_EQ(Panel("txtNote").ForeColor(), (Rgb{128, 64, 0}));
    D().Type(std::string(141 - 92, 'a'));
    EXPECT_EQ(Text("lblRem"), "0");
    D().Type("a");  // the 142nd is refused
    EXPECT_EQ(Text("txtMirror").size(), 2u + 141);
    EXPECT_EQ(Text("lblRem"), "X");
    EXPECT_EQ(Panel("txtNote").ForeColor(), (Rgb{128, 0, 0}));
    // Enter refuses the entry as too long although it holds 141 characters.
    D().Type("\n");
    EXPECT_EQ(Text("txtResponse").rfind(">> Your entry is too long.", 0), 0u);
    D().Type("\b");
    EXPECT_EQ(S().LengthState, Length::Within);
    EXPECT_EQ(Text("txtMirror").size(), 2u + 140);

    // The frame cannot be touched: Home, Backspace at the frame, a key typed
    // with the caret before the mark.
    D().Click("cmdConverse");
    D().Type("ab");
    D().PressKey(Key::Home);
    EXPECT_EQ(Caret("txtMirror"), 2);
    D().Type("\b");
    EXPECT_EQ(Text("txtMirror"), "\t" + Open + "ab");
    Box("txtMirror").SetSelStart(1);
    D().Type("c");
    EXPECT_EQ(Text("txtMirror"), "\t" + Open + "ab");
    EXPECT_EQ(Caret("txtMirror"), 4);

    // A Comment's limits: 5 characters are too short, 6 pass.
    D().Click("cmdNotate");
    D().Type("abcde");
    EXPECT_EQ(S().LengthState, Length::BelowMinimum);
    D().Type("f");
    EXPECT_EQ(S().LengthState, Length::Within);
}

// Text reaches the Entry box and the idea list only key by key, where it is
// counted against the limits: a paste would bring in line breaks and more
// than the maximum unseen. Both paste keys are refused alike, without a box.
TEST_F(WriteWindowCycle, PasteIsRefused)
{
    Load();
    D().Click("cmdConverse");
    D().Type("why");
    QApplication::clipboard()->setText(QString::fromStdString(" am I\nafraid" + std::string(200, 'a') + "?"));
    // Ctrl+V pastes nothing (the Ctrl key's own press brings the reminder);
    // Shift+Insert pastes nothing and brings the reminder itself.
    auto refused = [&](TextBox& box) {
        const std::string before = box.Text();
        D().PressKey('V', ShiftKey::Ctrl);
        EXPECT_EQ(box.Text(), before);
        D().AnswerBox("Invalid Key", Mb::OkOnly | Mb::Information, Mb::Ok,
                      [&] { D().PressKey(Key::Insert, ShiftKey::Shift); });
        EXPECT_EQ(box.Text(), before);
    };
    refused(Box("txtMirror"));
    EXPECT_EQ(Text("txtMirror"), "\t" + Open + "why");
    ASSERT_TRUE(OpenIdeaList("why am I afraid of the dark?"));
    refused(Box("txtAnalyze"));
}

TEST_F(WriteWindowCycle, EntryBoxClicksAndCaretKeys)
{
    Load();
    D().Click("cmdConverse");
    D().Type("abcdefghij");
    EXPECT_TRUE(Enabled("cmdClear"));
    // Down moves half way to the end, Up half way back to the entry's start.
    Box("txtMirror").SetSelStart(4);
    D().PressKey(Key::Down);
    EXPECT_EQ(Caret("txtMirror"), 4 + (12 - 4) / 2);
    D().PressKey(Key::Up);
    EXPECT_EQ(Caret("txtMirror"), 2 + (8 - 2) / 2);
    D().PressKey(Key::End);
    EXPECT_EQ(Caret("txtMirror"), 12);
    D().AnswerBox("Invalid Key", Mb::OkOnly | Mb::Information, Mb::Ok, [&] { D().PressKey(Key::Control); });

    // A click while typing erases the entry and begins it again.
    D().Click("txtMirror");
    EXPECT_EQ(Text("txtMirror"), "\t" + Open);
    EXPECT_EQ(Text("txtNote"), "Type your entry again. Then press 'Enter' to continue.");
    EXPECT_FALSE(Enabled("cmdClear"));

    // After an answer the click only explains the cycle.
    ConversePair("why am I afraid of the dark?");
    const std::string entry = Text("txtMirror");
    std::string help = D().AnswerBox("Corvane Ismerel Help", Mb::OkOnly | Mb::Information, Mb::Ok,
                                     [&] { D().Click("txtMirror"); });
    EXPECT_EQ(help.rfind("In this part of the cycle, you must press 'Enter' to advance the interaction.", 0), 0u);
    EXPECT_EQ(Text("txtMirror"), entry);
    // An arrow key first makes the following Enter show the reminder too.
    D().PressKey(Key::Right);
    D().AnswerBox("Corvane Ismerel Help", Mb::OkOnly | Mb::Information, Mb::Ok, [&] { D().Type("\n"); });
    EXPECT_EQ(Text("txtMirror"), entry);
    D().Type("\n");
    EXPECT_EQ(Text("txtMirror"), "\t" + Open);
}

// Every key that moves the caret backwards stops it at the entry's start,
// so the Delete that follows takes the entry's first letter, never the Tab
// or the opening mark; a Delete with the caret in the frame deletes nothing.
TEST_F(WriteWindowCycle, CaretKeysAndDeleteStayBehindTheFrame)
{
    Load();
    D().Click("cmdConverse");
    // Long enough to wrap: the caret keys then have a second line to leave.
    const std::string entry = "why do I lie awake at night when the house is quiet and everyone else sleeps?";
    D().Type(entry);
    auto& edit = D().Find<QPlainTextEdit>("txtMirror");
    ASSERT_GE(edit.document()->firstBlock().layout()->lineCount(), 2);
    const int secondLine = edit.document()->firstBlock().layout()->lineAt(1).textStart();
    const std::string frame = "\t" + Open;
    struct Case {
        const char* what;
        int caret;
        Key key;
        ShiftKey shift;
    };
    const Case cases[] = {
        {"Page Up", secondLine, Key::PageUp, ShiftKey::None},
        {"Shift+Page Up", secondLine, Key::PageUp, ShiftKey::Shift},
        {"Ctrl+Home", secondLine, Key::Home, ShiftKey::Ctrl},
        {"Ctrl+Left in the first word", 4, Key::Left, ShiftKey::Ctrl},
        {"Ctrl+Shift+Left in the first word", 4, Key::Left, ShiftKey::Ctrl | ShiftKey::Shift},
    };
    for (const Case& c : cases) {
        Box("txtMirror").SetText(frame + entry);
        Box("txtMirror").SetSelStart(c.caret);
        D().PressKey(c.key, c.shift);
        D().PressKey(Key::Delete);
        EXPECT_EQ(Text("txtMirror"), frame + entry.substr(1)) << c.what;
        EXPECT_EQ(Caret("txtMirror"), 2) << c.what;
    }
    // Page Down and a word to the left past the first word keep their own
    // effect, behind the frame.
    Box("txtMirror").SetText(frame + entry);
    Box("txtMirror").SetSelStart(2);
    D().PressKey(Key::PageDown);
    EXPECT_GT(Caret("txtMirror"), 2);
    Box("txtMirror").SetSelStart(9);  // in "do"
    D().PressKey(Key::Left, ShiftKey::Ctrl);
    EXPECT_EQ(Caret("txtMirror"), 6);
    Box("txtMirror").SetSelStart(1);
    D().PressKey(Key::Delete);
    EXPECT_EQ(Text("txtMirror"), frame + entry);
    EXPECT_EQ(Caret("txtMirror"), 2);

    // The pair reaches the Dialogue with its frame.
    Box("txtMirror").SetSelStart(secondLine);
    D().PressKey(Key::PageUp);
    D().PressKey(Key::Delete);
    D().Type("W");
    D().PressKey(Key::End);
    ConversePair("");
    EXPECT_EQ(S().PairBlock.rfind("\r\n\r\n" + frame + "Why do I lie awake", 0), 0u) << S().PairBlock;
}

// A Converse pair and a Comment, Finish (the temporary files), Save (the
// Dialogue Library pair), and the New Dialogue view that follows.
TEST_F(WriteWindowCycle, ConverseCommentFinishAndSave)
{
    Load();
    D().Click("cmdNotate");
    EXPECT_EQ(Text("txtResponse").rfind("Direction for Beginning Notation\r\n\t", 0), 0u);
    Enter("this is where I begin.");
    const std::string comment = "\r\n\r\n\t" + Open + "This is where I begin." + Close;
    EXPECT_EQ(DialogueShown(), comment);
    EXPECT_EQ(Text("txtResponse"), "Comment\r\n\t" + Open + "This is where I begin." + Close);
    EXPECT_EQ(S().CurMethod, Method::Converse);
    EXPECT_EQ(Panel("cmdConverse").BevelOuter(), Bevel::Inset);
    EXPECT_EQ(Panel("cmdNotate").BevelOuter(), Bevel::Raised);
    EXPECT_EQ(Text("cmdNew"), "Finish");

    D().Type("\n");  // the next Converse entry
    const std::string pair = ConversePair("why am I afraid of the dark?");
    EXPECT_EQ(DialogueShown(), comment + pair);
    EXPECT_EQ(S().CycleCount, 2);

    D().Click("cmdNew");  // Finish
    EXPECT_EQ(S().CurMethod, Method::Idle);
    EXPECT_EQ(Text("cmdNew"), "New");
    EXPECT_EQ(Text("cmdRemove"), "Continue");
    EXPECT_EQ(Text("cmdDisplay"), "File");
    EXPECT_TRUE(Enabled("cmdSave"));
    EXPECT_EQ(Title().rfind("Corvane Ismerel -- Dialogue, 1 Page -- ", 0), 0u);
    EXPECT_EQ(Text("txtSaved"), "Inspiration\r\n\r\n" + Exchange.CurInspiration + "\r\n\r\nDialogue" + comment + pair);
    EXPECT_EQ(Text("txtNote"), "To keep your Dialogue, click 'Save', or close the program. Click 'New' to delete "
                               "the Dialogue and begin another.");
    EXPECT_EQ(ReadFile(ExeFile(KeptInspiration)), Exchange.CurInspiration);
    EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), comment + pair);
    EXPECT_EQ(ReadFile(ExeFile(KeptSuggestion)), Exchange.CurSuggestion);
    EXPECT_EQ(ReadFile(ExeFile(KeptCycles)), " 2 \r\n");
    const std::string inspiration = Exchange.CurInspiration;
    const std::string suggestion = Exchange.CurSuggestion;

    D().Click("cmdSave");
    EXPECT_TRUE(boxes.Boxes().empty());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Install(InstallLayout::Dlg)))
        names.push_back(e.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(ReadFile(Install(InstallLayout::Dlg + "/" + names[0])), comment + pair);
    EXPECT_EQ(ReadFile(Install(InstallLayout::Isp + "/" + names[0])), inspiration);
    for (const std::string& gone : {KeptInspiration, KeptDialogue, KeptCycles})
        EXPECT_FALSE(fs::exists(ExeFile(gone))) << gone;
    EXPECT_EQ(ReadFile(ExeFile(KeptSuggestion)), suggestion);

    // Save went on to a New Dialogue, whose status names the saved one.
    EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue");
    EXPECT_EQ(DialogueLibrary.DialogueCount, 1);
    ParseDialogueName(names[0]);
    EXPECT_NE(Text("txtSaved")
                  .find("You have 1 Dialogue saved in the Library. You created it on " +
                        DialogueDateText(DialogueLibrary.DialogueDate) +
                        ".  The Library is set to save 30 Dialogues and delete those older than 21 "
                        "days."),
              std::string::npos);
}

// A Save that cannot write the Dialogue Library keeps everything and does
// not go on to New.
TEST_F(WriteWindowCycle, FailedSaveKeepsTheDialogue)
{
    Load();
    D().Click("cmdConverse");
    const std::string pair = ConversePair("why am I afraid of the dark?");
    D().Click("cmdNew");  // Finish
    fs::remove_all(Install(InstallLayout::Dlg));
    WriteFile(Install(InstallLayout::Dlg), "not a folder");
    D().AnswerBox("Dialogue Not Saved", Mb::OkOnly | Mb::Exclamation, Mb::Ok, [&] { D().Click("cmdSave"); });
    EXPECT_EQ(S().DialogueText, pair);
    EXPECT_EQ(Text("cmdNew"), "New");
    EXPECT_TRUE(Enabled("cmdSave"));
    EXPECT_FALSE(S().DialogueSaved);
    EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), pair);
    EXPECT_TRUE(fs::is_empty(Install(InstallLayout::Isp)));  // no half of a pair
}

class WriteWindowResume : public WriteWindowTest {
protected:
    const std::string dialogue = "\r\n\r\n\t" + Open + "A comment of mine." + Close;
    void KeepDialogue(const std::string& cycles)
    {
        WriteFile(ExeFile(KeptInspiration), "\tA saying kept.");
        WriteFile(ExeFile(KeptDialogue), dialogue);
        WriteFile(ExeFile(KeptSuggestion), "A Title\r\n\tA suggestion kept.");
        WriteFile(ExeFile(KeptCycles), cycles);
        SetFileTime(ExeFile(KeptInspiration), {2004, 1, 5, 15, 5, 0});
    }
};

TEST_F(WriteWindowResume, APriorDialogueIsShownAndContinued)
{
    KeepDialogue(" 1 \r\n");
    SetNowSource([] { return LocalDateTime{2004, 1, 8, 15, 0, 0}; });
    WriteWindow& w = Load();
    EXPECT_EQ(Title(), "Corvane Ismerel -- Dialogue, 1 Page, 3 Days Old -- Monday, 3:05 pm, January 5, 2004");
    EXPECT_EQ(Text("txtSaved"), "Inspiration\r\n\r\n\tA saying kept.\r\n\r\nDialogue" + dialogue);
    EXPECT_EQ(Text("cmdRemove"), "Continue");
    EXPECT_EQ(Text("cmdNew"), "New");
    EXPECT_FALSE(Enabled("cmdConverse"));
    EXPECT_EQ(Text("txtNote"), "Click 'Continue' to open and continue the prior Dialogue. Or click 'New' to erase "
                               "the Dialogue and begin another.");

    D().Click("cmdRemove");  // Continue
    EXPECT_EQ(S().CurMethod, Method::Converse);
    EXPECT_EQ(S().CycleCount, 1);
    EXPECT_EQ(Text("cmdNew"), "Finish");
    EXPECT_EQ(Text("txtResponse"), "Inspiration\r\n\tA saying kept.");
    const std::string pair = ConversePair("why am I afraid of the dark?");
    EXPECT_EQ(DialogueShown(), dialogue + pair);
    EXPECT_EQ(S().CycleCount, 2);

    // Closing the window keeps the unfinished Dialogue for the next start.
    w.form.Widget()->close();
    EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), dialogue + pair);
    EXPECT_EQ(ReadFile(ExeFile(KeptCycles)), " 2 \r\n");
    EXPECT_TRUE(fs::exists(Install(InstallLayout::InExe(InstallLayout::SettingsFile))));
}

// The cycle file is read as a field of numbers is: a word reads as 0 cycles
// and the Dialogue is offered as usual.
TEST_F(WriteWindowResume, ACycleFileWithoutANumberReadsAsNoCycles)
{
    KeepDialogue("two\r\n");
    Load();
    EXPECT_EQ(S().DialogueText, dialogue);
    EXPECT_EQ(S().CycleCount, 0);
    EXPECT_EQ(Text("cmdRemove"), "Continue");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(WriteWindowResume, TitleBarDayTexts)
{
    struct Case {
        LocalDateTime now;
        const char* ending;
    };
    // Kept Monday 5 January 2004 at 3:05 pm.
    for (Case c : {Case{{2004, 1, 5, 15, 30, 0}, ", 0 Days -- "},
                   {{2004, 1, 6, 3, 5, 0}, ", 0 Days -- "},
                   {{2004, 1, 6, 4, 5, 0}, ", 1 Day -- "},
                   {{2004, 1, 7, 15, 5, 0}, ", 2 Days Old -- "}}) {
        KeepDialogue(" 1 \r\n");
        SetNowSource([c] { return c.now; });
        Load();
        EXPECT_EQ(Title(),
                  std::string("Corvane Ismerel -- Dialogue, 1 Page") + c.ending + "Monday, 3:05 pm, January 5, 2004");
    }
    // Midnight and noon in lower case.
    EXPECT_EQ(DialogueDateText({2004, 1, 5, 0, 0, 0}), "Monday, 12:00 am, January 5, 2004");
    EXPECT_EQ(DialogueDateText({2004, 1, 5, 12, 0, 0}), "Monday, 12:00 pm, January 5, 2004");
}

TEST_F(WriteWindowResume, TitleBarPageCounts)
{
    SetNowSource([] { return LocalDateTime{2004, 1, 5, 16, 0, 0}; });
    struct Case {
        const char* cycles;
        const char* pages;
    };
    // A damaged cycle file's negative count rounds down too: Int((-3 + 2) / 8) is -1.
    for (Case c : {Case{" 0 \r\n", "1 Page"},
                   {" 5 \r\n", "1 Page"},
                   {" 6 \r\n", "2 Pages"},
                   {" 13 \r\n", "2 Pages"},
                   {" 14 \r\n", "3 Pages"},
                   {"-2 \r\n", "1 Page"},
                   {"-3 \r\n", "0 Pages"},
                   {"-10 \r\n", "0 Pages"},
                   {"-11 \r\n", "-1 Pages"}}) {
        KeepDialogue(c.cycles);
        EXPECT_EQ(Load().form.Caption(), std::string("Corvane Ismerel -- Dialogue, ") + c.pages +
                                             ", 0 Days -- Monday, 3:05 pm, January 5, 2004");
    }
}

TEST_F(WriteWindowResume, GuestModeNeitherReadsNorWrites)
{
    KeepDialogue(" 1 \r\n");
    Settings.GuestMode = true;
    Load();
    EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue -- Guest Mode");
    EXPECT_NE(Text("txtSaved")
                  .find("Dialogue Library Status\r\n\tThe Library is in the Guest Mode. No Dialogues "
                        "are saved or retrieved."),
              std::string::npos);
    EXPECT_FALSE(Enabled("cmdRetrieve"));
    D().Click("cmdConverse");
    ConversePair("why am I afraid of the dark?");
    D().Click("cmdNew");  // Finish
    EXPECT_FALSE(Enabled("cmdSave"));
    EXPECT_EQ(Text("txtNote"), "To keep your Dialogue, click 'Print' or 'File'. Click 'New' to delete the "
                               "Dialogue and begin another.");
    EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), dialogue);  // untouched
    // New asks nothing in Guest Mode and deletes nothing.
    D().Click("cmdNew");
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(fs::exists(ExeFile(KeptInspiration)));
    EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue -- Guest Mode");
}

TEST_F(WriteWindowCycle, FontSizeToggleAndLimitsKeptForOtherKinds)
{
    Settings.WriteWindowFontSize = 2;
    WriteWindow& w = Load();
    EXPECT_FLOAT_EQ(Box("txtSaved").Font().Size, Display.TextFontSize[2]);
    D().AnswerBox("Change Font Size", Mb::OkOnly | Mb::Information, Mb::Ok, [&] { D().RightClick("txtMirror"); });
    EXPECT_EQ(Settings.WriteWindowFontSize, 1);
    for (TextBox* b : {&Box("txtMirror"), &Box("txtResponse"), &Box("txtAnalyze"), &Box("txtSaved")})
        EXPECT_FLOAT_EQ(b->Font().Size, Display.TextFontSize[1]);
    w.SetEntryLimits(EntryKind::Comment);
    w.SetEntryLimits(EntryKind{2});
    EXPECT_EQ(S().EntryMin, 4);
    EXPECT_EQ(S().EntryWarn, 200);
    EXPECT_EQ(S().EntryMax, 280);
}

// The middle button is a button other than the left: on each of the four
// text boxes it offers the other text size, as the right button does, and
// it never pastes.
TEST_F(WriteWindowCycle, MiddleButtonOffersTheFontSizeAndNeverPastes)
{
    Load();
    QApplication::clipboard()->setText("pasted");
    auto middleClick = [&](const char* name) {
        auto& box = D().Find<QPlainTextEdit>(name);
        const QString text = box.toPlainText();
        const std::int16_t size = Settings.WriteWindowFontSize;
        D().AnswerBox("Change Font Size", Mb::OkOnly | Mb::Information, Mb::Ok, [&] { D().MiddleClick(name); });
        EXPECT_NE(Settings.WriteWindowFontSize, size) << name;
        EXPECT_EQ(box.toPlainText(), text) << name;
    };
    D().Click("cmdConverse");
    D().Type("why");
    for (const char* name : {"txtMirror", "txtResponse", "txtSaved"})
        middleClick(name);
    EXPECT_EQ(Text("txtMirror"), "\t" + Open + "why");
    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    D().Type("fear");
    middleClick("txtAnalyze");
    EXPECT_EQ(Text("txtAnalyze").substr(static_cast<std::size_t>(S().IdeaEditStart)), "fear");
}

}  // namespace
}  // namespace kvr::test

namespace kvr::test {
namespace {

TEST_F(WriteWindowCycle, LibraryStatusParagraph)
{
    Load();
    struct Case {
        int count, held, oldestAge, guest;
        const char* sentence;
        bool unlisted = false;  // the last listing failed, and its listing again
    };
    // The latest Dialogue is named for Monday, January 5, 2004 at 3:05 pm.
    const Case cases[] = {
        {1, 1, 2, 0,
         "You have 1 Dialogue saved in the Library. You created it on Monday, 3:05 pm, January 5, 2004.  The Library "
         "is set to save 30 Dialogues and delete those older than 21 days."},
        {3, 3, 5, 0,
         "You have 3 Dialogues saved in the Library. You created the latest one on Monday, 3:05 pm, January 5, 2004. "
         "Your earliest Dialogue will be automatically deleted in 16 days. The Library is set to save 30 Dialogues "
         "and delete those older than 21 days."},
        {2, 2, 20, 0,
         "You have 2 Dialogues saved in the Library. You created the latest one on Monday, 3:05 pm, January 5, 2004. "
         "Your earliest Dialogue will be automatically deleted in 1 day. The Library is set to save 30 Dialogues and "
         "delete those older than 21 days."},
        {2, 2, 21, 0,
         "You have 2 Dialogues saved in the Library. You created the latest one on Monday, 3:05 pm, January 5, 2004. "
         "Your earliest Dialogue will be automatically deleted in 0 days. The Library is set to save 30 Dialogues and "
         "delete those older than 21 days."},
        // An earliest Dialogue already past the age limit (kept by a run
        // whose start reset the limits) goes at the next start: no day is
        // left, never fewer.
        {2, 2, 25, 0,
         "You have 2 Dialogues saved in the Library. You created the latest one on Monday, 3:05 pm, January 5, 2004. "
         "Your earliest Dialogue will be automatically deleted in 0 days. The Library is set to save 30 Dialogues and "
         "delete those older than 21 days."},
        // A run whose start reset the limits ranks the latest 99 but tells
        // the whole Library, whose earliest goes at the next start when it
        // holds more than the Library is set to save, however young.
        {99, 150, 5, 0,
         "You have 150 Dialogues saved in the Library. You created the latest one on Monday, 3:05 pm, January 5, "
         "2004. Your earliest Dialogue will be automatically deleted in 0 days. The Library is set to save 30 "
         "Dialogues and delete those older than 21 days."},
        {99, 150, 101, 0,
         "You have 150 Dialogues saved in the Library. You created the latest one on Monday, 3:05 pm, January 5, "
         "2004. Your earliest Dialogue will be automatically deleted in 0 days. The Library is set to save 30 "
         "Dialogues and delete those older than 21 days."},
        {2, 2, 5, 1, "The Library is in the Guest Mode. No Dialogues are saved or retrieved."},
        // A Library that cannot be listed: what an earlier listing left, or
        // the nothing before the first, is not told as what it holds.
        {3, 3, 5, 0,
         "The Dialogue Library could not be listed, so the number of Dialogues saved in it is not known. The Library "
         "is set to save 30 Dialogues and delete those older than 21 days.",
         true},
        {0, 0, 0, 0,
         "The Dialogue Library could not be listed, so the number of Dialogues saved in it is not known. The Library "
         "is set to save 30 Dialogues and delete those older than 21 days.",
         true},
        {2, 2, 5, 1, "The Library is in the Guest Mode. No Dialogues are saved or retrieved.", true},
    };
    for (const Case& c : cases) {
        DialogueLibrary.DialogueCount = static_cast<std::int16_t>(c.count);
        DialogueLibrary.DialoguesHeld = static_cast<std::int16_t>(c.held);
        DialogueLibrary.OldestDialogueAge = static_cast<std::int16_t>(c.oldestAge);
        DialogueLibrary.ListingFailed = c.unlisted;
        for (int r = 1; r <= c.count; ++r)
            DialogueLibrary.DialogueName[r] = r == c.count ? "54010515.050" : "54010101.000";
        Settings.GuestMode = c.guest == 1;
        DialogueLibrary.DialogueDate = {};
        ReaderCoupling.GenLibStatus();  // as the Read window runs it
        EXPECT_EQ(Text("txtSaved"), Exchange.CurSuggestion + "\r\n\r\nDialogue Library Status\r\n\t" + c.sentence);
        // The latest Dialogue's date is read in Guest Mode too.
        EXPECT_EQ(DialogueLibrary.DialogueDate.Day, c.count >= 1 ? 5 : LocalDateTime{}.Day);
    }
}

// A Supposition question opens the list of ideas, or the Ismerel declines
// it: answered indirectly and offered for Keep, and the method is Converse
// again.
TEST_F(WriteWindowCycle, SuppositionQuestionOpensTheIdeasOrIsDeclined)
{
    const std::string question = "\t" + Open + "Why am I afraid of the dark?" + Close;
    struct Case {
        const char* what;
        bool chance;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"ideas", true,
         [&] {
             // No response yet, the Dialogue unchanged.
             EXPECT_TRUE(Visible("txtAnalyze"));
             EXPECT_EQ(S().CurMethod, Method::Supposition);
             EXPECT_EQ(Exchange.EntryType, EntryCategory::Supposition);
             EXPECT_EQ(Text("txtResponse"), "Question\r\n" + question);
             EXPECT_EQ(DialogueShown(), "");
         }},
        {"declined", false,
         [&] {
             EXPECT_FALSE(Visible("txtAnalyze"));
             EXPECT_EQ(S().CurMethod, Method::Converse);
             EXPECT_EQ(Exchange.EntryType, EntryCategory::None);
             EXPECT_EQ(Text("cmdRemove"), "Keep");
             EXPECT_EQ(S().PairState, Pair::NotAdded);
             EXPECT_EQ(DialogueShown(), "");
             EXPECT_EQ(S().PairBlock, "\r\n\r\n" + question + "\r\n" + Text("txtResponse"));
             EXPECT_EQ(Box("txtResponse").BackColor(), (Rgb{255, 192, 255}));
             EXPECT_EQ(Panel("cmdConverse").BevelOuter(), Bevel::Inset);
             EXPECT_EQ(Panel("cmdSuppose").BevelOuter(), Bevel::Raised);
             EXPECT_EQ(Title().rfind("Corvane Ismerel -- Conversation -- ", 0), 0u);
             D().Click("cmdRemove");  // Keep
             EXPECT_EQ(DialogueShown(), S().PairBlock);
             EXPECT_EQ(Text("cmdNew"), "Finish");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load();
        D().Click("cmdSuppose");
        EXPECT_EQ(S().CurMethod, Method::Supposition);
        EXPECT_EQ(Panel("cmdSuppose").BevelOuter(), Bevel::Inset);
        SetChanceOutcome(c.chance);
        Enter("why am I afraid of the dark?");
        ASSERT_EQ(S().EntryVerdict, Verdict::Valid);
        c.check();
    }
}

TEST_F(WriteWindowCycle, BackgroundWindowFollowsMinimiseAndRestore)
{
    WriteWindow& w = Load();
    ASSERT_TRUE(BackVisible());
    w.form.SetWindowState(WindowState::Minimized);
    EXPECT_TRUE(QTest::qWaitFor([] { return !BackVisible(); }, 2000));
    w.form.SetWindowState(WindowState::Normal);
    EXPECT_TRUE(QTest::qWaitFor([] { return BackVisible(); }, 2000));
    // Restoring the window while the Read window is open closes that.
    int closed = 0;
    ReaderCoupling.CloseReader = [&] {
        ++closed;
        ReaderCoupling.ReaderState = Reader::Closed;
    };
    ReaderCoupling.ReaderState = Reader::Open;
    w.form.SetWindowState(WindowState::Minimized);
    w.form.SetWindowState(WindowState::Normal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed == 1; }, 2000));
}

TEST_F(WriteWindowCycle, ClosingAsksTheReadWindowToUnload)
{
    WriteWindow& w = Load();
    int unloads = 0;
    ReaderCoupling.RequestReaderUnload = [&] { ++unloads; };
    w.form.Widget()->close();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(Enabled("txtMirror"));
    EXPECT_FALSE(fs::exists(ExeFile(KeptDialogue)));  // idle: nothing kept
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends.Count() == 1; }, 5000));
}

}  // namespace
}  // namespace kvr::test
