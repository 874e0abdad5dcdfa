// Hover help and its timer, the function keys, the library panels asking the
// Read window for a library, the right buttons that open the settings
// windows, and the clicks on the Response and Dialogue boxes.
#include "core/program.h"
#include "core/reader_coupling.h"
#include "core/ui/back_window.h"
#include "core/ui/settings_windows.h"
#include "engine/exchange.h"
#include "platform/base/msgbox.h"
#include "tests/write/write_fixture.h"

#include <QApplication>

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

constexpr Rgb Highlight{0, 0, 192};
constexpr Rgb HintBlue{0, 0, 128};

// The key Fn, short for the tables below.
constexpr Key F(int n)
{
    return FunctionKey(n);
}

class HoverAndKeys : public WriteWindowTest {
protected:
    void TearDown() override
    {
        UnloadSettingsWindows();
        WriteWindowTest::TearDown();
    }
    // The Read window's stand-in: records the library asked for.
    void RecordReader()
    {
        ReaderCoupling.SetReader = [this] {
            asked.push_back(ReaderCoupling.ReaderLibrary);
            ReaderCoupling.ReaderState = Reader::Open;
        };
    }
    // The Read window's CloseReader, as far as the Write window sees it.
    void CloseReader()
    {
        ReaderCoupling.ReaderLibrary = LibraryId::None;
        ReaderCoupling.ReaderState = Reader::Closed;
        ReaderCoupling.ReturnFromReader();
    }
    std::vector<LibraryId> asked;
};

// The hint shows at the first tick, stays seven ticks, and the eighth gives
// the instruction back and stops the timer.
TEST_F(HoverAndKeys, HoverTimerTicks)
{
    Load();
    const std::string instruction = Text("txtNote");
    D().MoveMouse("cmdConverse");
    EXPECT_EQ(Panel("cmdConverse").ForeColor(), Highlight);
    EXPECT_TRUE(Panel("cmdConverse").Font().Underline);
    EXPECT_EQ(Text("txtNote"), instruction);
    EXPECT_TRUE(HoverTimer().Enabled());
    EXPECT_EQ(HoverTimer().Interval(), 1250);
    const std::string converse = "Create entry-response pairs with the Converse method. Ask questions or make "
                                 "statements for the Ismerel's response.";
    for (int tick = 1; tick <= 7; ++tick) {
        HoverTimer().Tick();
        EXPECT_EQ(Text("txtNote"), converse) << tick;
        EXPECT_EQ(Panel("txtNote").ForeColor(), HintBlue);
        EXPECT_EQ(ReaderCoupling.HintTicks, tick);
        if (tick == 3)
            D().MoveMouse("cmdConverse");  // within the panel: the count goes on
    }
    HoverTimer().Tick();
    EXPECT_EQ(Text("txtNote"), instruction);
    EXPECT_FALSE(HoverTimer().Enabled());
    EXPECT_EQ(ReaderCoupling.HintTicks, 0);
    EXPECT_EQ(Panel("cmdConverse").ForeColor(), Highlight);  // the highlight stays until another move

    // Another panel takes the highlight at once and its text at the next tick.
    D().MoveMouse("cmdConverse");
    EXPECT_FALSE(HoverTimer().Enabled());
    D().MoveMouse("cmdRetrieve");
    EXPECT_EQ(Panel("cmdConverse").ForeColor(), Rgb{});
    EXPECT_FALSE(Panel("cmdConverse").Font().Underline);
    EXPECT_EQ(Panel("cmdRetrieve").ForeColor(), Highlight);
    HoverTimer().Tick();
    EXPECT_EQ(Text("txtNote"),
              "Open the Dialogue Library. You have no saved Dialogues. Right-click for Library Options.");
    // A move over the Dialogue box gives the instruction back at once.
    D().MoveMouse("txtSaved");
    EXPECT_EQ(Text("txtNote"), instruction);
    EXPECT_EQ(Panel("cmdRetrieve").ForeColor(), Rgb{});
    EXPECT_EQ(ReaderCoupling.HintTicks, HintTicksDone);
    HoverTimer().Tick();
    EXPECT_FALSE(HoverTimer().Enabled());

    // Over the Instruction box: the lead at once, the key list at the tick.
    D().MoveMouse("txtNote");
    EXPECT_EQ(Text("txtNote"), "Function key alternates for mouse clicks . . .");
    HoverTimer().Tick();
    EXPECT_EQ(Text("txtNote"), "F1=Help F2=Know F3=Retrieve F4=Aknow F5=Converse F6=Suppose F7=Comment "
                               "F9=Rewrite F10=Edit F11=Display");
    D().MoveMouse("txtNote");
    EXPECT_EQ(ReaderCoupling.HintTicks, 1);

    // The timer itself, sped up by the timer seam, brings the instruction
    // back and stops.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !HoverTimer().Enabled(); }, 10000));
    EXPECT_EQ(Text("txtNote"), instruction);
    EXPECT_EQ(Panel("txtNote").ForeColor(), Rgb{});
}

// The hints follow the panels' states.
TEST_F(HoverAndKeys, HintTextsFollowThePanelStates)
{
    Load();
    auto hint = [&](const char* panel) {
        D().MoveMouse("txtSaved");
        D().MoveMouse(panel);
        HoverTimer().Tick();
        return Text("txtNote");
    };
    EXPECT_EQ(hint("cmdNotate"), "Open your Dialogue with a comment. Write a short paragraph without creating an "
                                 "Ismerel response.");
    D().Click("cmdNotate");
    EXPECT_EQ(hint("cmdNotate"), "Click 'Cancel' to exit Notation and reset to the Converse method of interaction.");
    EXPECT_EQ(hint("cmdNew"), "Cancel your interaction and return to New Dialogue.");
    Enter("I am tired of waiting.");
    EXPECT_EQ(hint("cmdRemove"), "Remove the current entry-response pair from the Dialogue.");
    EXPECT_EQ(hint("cmdNotate"), "Add a comment into your Dialogue. Write a short paragraph without creating an "
                                 "Ismerel response.");
    EXPECT_EQ(hint("cmdNew"), "Finish your Dialogue and display it full screen. Then you may save, print, file, or "
                              "erase it.");
    EXPECT_EQ(hint("cmdDisplay"), "Display the Dialogue full screen. You may also click the text. Click again to "
                                  "reset the display to the interactive mode.");
    // The Response box hints at its clicks while an entry is typed.
    D().Type("\n");
    D().MoveMouse("txtResponse");
    HoverTimer().Tick();
    EXPECT_EQ(Text("txtNote"), "Click the text to toggle between the Direction, Inspiration, and Suggestion.");
    D().Click("cmdNew");  // Finish
    EXPECT_EQ(hint("cmdRemove"), "Open the prior conversation with the saved Dialogue displayed, so it may be "
                                 "continued.");
    EXPECT_EQ(hint("cmdDisplay"), "Save the displayed Dialogue as a text file in Notepad.");
    // A Library the last listing could not read is not said to be empty.
    DialogueLibrary.ListingFailed = true;
    EXPECT_EQ(hint("cmdRetrieve"), "Open the Dialogue Library. It could not be listed, so the number of saved "
                                   "Dialogues is not known. Right-click for Library Options.");
}

// Each function key stands for its panel's click; all are swallowed.
TEST_F(HoverAndKeys, FunctionKeys)
{
    struct Case {
        const char* what;
        Key key;
        std::function<void()> before;
        std::function<void()> check;
    };
    auto converse = [&] { D().Click("cmdConverse"); };
    auto commented = [&] {
        D().Click("cmdNotate");
        Enter("I am tired of waiting.");
    };
    const Case cases[] = {
        {"F1 Help", F(1), nullptr,
         [&] {
             EXPECT_EQ(asked, std::vector<LibraryId>{LibraryId::Information});
             EXPECT_EQ(Panel("cmdHelp").BevelOuter(), Bevel::Inset);
         }},
        {"F2 Know", F(2), nullptr, [&] { EXPECT_EQ(asked, std::vector<LibraryId>{LibraryId::Knowledge}); }},
        {"F3 Retrieve", F(3), nullptr, [&] { EXPECT_EQ(asked, std::vector<LibraryId>{LibraryId::Dialogue}); }},
        {"F4 Aknow", F(4), nullptr,
         [&] {
             EXPECT_EQ(asked, std::vector<LibraryId>{LibraryId::AdvancedKnowledge});
             EXPECT_EQ(Panel("cmdKnow").BevelOuter(), Bevel::Inset);
         }},
        {"F2 while Know is inset", F(2), [&] { Panel("cmdKnow").SetBevelOuter(Bevel::Inset); },
         [&] { EXPECT_TRUE(asked.empty()); }},
        {"F5 Converse", F(5), nullptr, [&] { EXPECT_EQ(S().CurMethod, Method::Converse); }},
        {"F6 Suppose", F(6), nullptr,
         [&] {
             EXPECT_EQ(S().CurMethod, Method::Supposition);
             EXPECT_EQ(Panel("cmdSuppose").BevelOuter(), Bevel::Inset);
         }},
        {"F7 Comment", F(7), nullptr, [&] { EXPECT_EQ(S().CurMethod, Method::Notation); }},
        {"F8 nothing", F(8), converse, [&] { EXPECT_EQ(Text("txtMirror"), "\t" + Open); }},
        {"F9 Rewrite", F(9),
         [&] {
             converse();
             D().Type("why am I here");
         },
         [&] { EXPECT_EQ(Text("txtMirror"), "\t" + Open); }},
        {"F10 Remove", F(10), commented,
         [&] {
             EXPECT_EQ(Text("cmdRemove"), "Keep");
             EXPECT_EQ(DialogueShown(), "");
         }},
        {"F11 Display", F(11), commented, [&] { EXPECT_TRUE(S().FullView); }},
        {"F12 Finish", F(12), commented, [&] { EXPECT_EQ(Text("cmdNew"), "New"); }},
        {"F5 while Converse is inset", F(5),
         [&] {
             converse();
             D().Type("why");
         },
         [&] { EXPECT_EQ(Text("txtMirror"), "\t" + Open + "why"); }},
        {"Esc in Converse finishes", Key::Escape, commented, [&] { EXPECT_EQ(Text("cmdNew"), "New"); }},
        {"Esc in an empty Converse cancels", Key::Escape, converse,
         [&] {
             EXPECT_EQ(S().CurMethod, Method::Idle);
             EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue");
         }},
        {"Page Up in the full view", Key::PageUp,
         [&] {
             commented();
             D().PressKey(F(11));
             Box("txtSaved").SetSelStart(20);
         },
         [&] {
             EXPECT_EQ(Caret("txtSaved"), 0);
             EXPECT_EQ(Text("txtMirror"), "\t" + Open + "I am tired of waiting." + Close);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetKeptDialogue();
        Load();
        ReaderCoupling = {};
        RecordReader();
        asked.clear();
        if (c.before)
            c.before();
        D().PressKey(c.key);
        c.check();
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}

// Help, Know and Retrieve ask the Read window for their library through the
// contract's hook, once, and keep the pressed bevel while it shows.
TEST_F(HoverAndKeys, LibraryPanelsAskTheReadWindow)
{
    int loads = 0;
    ReaderCoupling.LoadReader = [&loads] { ++loads; };
    WriteWindow& w = Load();
    EXPECT_EQ(loads, 1);  // the Read window is loaded, hidden, with the Write window
    RecordReader();
    D().Click("cmdHelp");
    EXPECT_EQ(asked, std::vector<LibraryId>{LibraryId::Information});
    EXPECT_EQ(ReaderMarks.HelpOpen, OpenRequest::Requested);
    EXPECT_EQ(ReaderCoupling.ReaderLibrary, LibraryId::Information);
    EXPECT_EQ(w.form.State(), WindowState::Minimized);
    EXPECT_EQ(Panel("cmdHelp").BevelOuter(), Bevel::Inset);
    D().Click("cmdHelp");  // already shown
    EXPECT_EQ(asked.size(), 1u);

    // Closing the Read window gives the Write window back with its panels up.
    CloseReader();
    EXPECT_EQ(w.form.State(), WindowState::Normal);
    EXPECT_EQ(Panel("cmdHelp").BevelOuter(), Bevel::Raised);
    D().RightClick("cmdKnow");
    EXPECT_EQ(asked, (std::vector<LibraryId>{LibraryId::Information, LibraryId::AdvancedKnowledge}));
    EXPECT_EQ(ReaderMarks.AknowOpen, OpenRequest::Requested);
    EXPECT_EQ(Panel("cmdKnow").BevelOuter(), Bevel::Inset);
    EXPECT_EQ(Panel("cmdHelp").BevelOuter(), Bevel::Raised);

    CloseReader();
    ReaderMarks.DialogueOpen = OpenRequest::AtMark;  // a request already pending stays
    D().Click("cmdRetrieve");
    EXPECT_EQ(asked,
              (std::vector<LibraryId>{LibraryId::Information, LibraryId::AdvancedKnowledge, LibraryId::Dialogue}));
    EXPECT_EQ(ReaderMarks.DialogueOpen, OpenRequest::AtMark);
    EXPECT_EQ(Panel("cmdRetrieve").BevelOuter(), Bevel::Inset);

    // The right button on Help while the Read window shows a library.
    std::string text = D().AnswerBox("Corvane Ismerel Help", Mb::OkOnly | Mb::Information, Mb::Ok,
                                     [&] { D().RightClick("cmdHelp"); });
    EXPECT_EQ(text, "You must first close the Read window before you right-click to open the Utilities window.");
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(UtilityForm(), nullptr);
}

// Without a Read window to show it, a library click leaves the Write window
// as it was, and the right button still opens the settings windows.
TEST_F(HoverAndKeys, LibraryPanelsWithoutAReadWindow)
{
    WriteWindow& w = Load();
    for (const char* panel : {"cmdHelp", "cmdKnow", "cmdRetrieve"}) {
        SCOPED_TRACE(panel);
        D().Click(panel);
        EXPECT_EQ(w.form.State(), WindowState::Normal);
        EXPECT_EQ(ReaderCoupling.ReaderState, Reader::Closed);
        EXPECT_EQ(ReaderCoupling.ReaderLibrary, LibraryId::None);
        for (Panel3D* p : {&Panel("cmdHelp"), &Panel("cmdKnow"), &Panel("cmdRetrieve")})
            EXPECT_EQ(p->BevelOuter(), Bevel::Raised);
    }
    EXPECT_EQ(ReaderMarks.HelpOpen, OpenRequest::None);
    EXPECT_EQ(ReaderMarks.DialogueOpen, OpenRequest::None);
}

QWidget* TopLevel(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// The right button on Help opens the Utilities window, on Retrieve the
// Library Options window; the Write window steps aside, keeping a Dialogue
// in progress in the temporary files.
TEST_F(HoverAndKeys, RightButtonsOpenTheSettingsWindows)
{
    struct Case {
        const char* panel;
        const char* window;
    };
    for (Case c : {Case{"cmdHelp", "frmUtility"}, {"cmdRetrieve", "frmOptions"}}) {
        SCOPED_TRACE(c.panel);
        ResetProgramState();
        WriteWindow& w = Load();
        RecordReader();
        D().Click("cmdNotate");
        Enter("I am tired of waiting.");
        D().RightClick(c.panel);
        EXPECT_NE(TopLevel(c.window), nullptr);
        EXPECT_FALSE(w.form.Visible());
        EXPECT_EQ(Program.RunState, Run::SettingsWindowOpen);
        EXPECT_FALSE(Enabled("txtMirror"));
        EXPECT_TRUE(asked.empty());  // the Click that follows asks for no library
        EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), S().DialogueText);
        UnloadSettingsWindows();
    }
}

// The Response box steps through the Direction, the Inspiration and the
// Suggestion, and draws a new Inspiration while idle; the Dialogue box draws
// a new Suggestion; the right button switches the text size and is no click.
TEST_F(HoverAndKeys, ResponseAndDialogueBoxClicks)
{
    WriteWindow& w = Load();
    const std::string inspiration = Text("txtResponse");
    D().Click("txtResponse");
    EXPECT_NE(Text("txtResponse"), inspiration);
    EXPECT_EQ(Text("txtResponse"), "Inspiration\r\n" + Exchange.CurInspiration);
    D().Click("txtSaved");
    EXPECT_EQ(Text("txtSaved").rfind(Exchange.CurSuggestion + "\r\n\r\nDialogue Library Status\r\n\t", 0), 0u);

    D().Click("cmdSuppose");
    w.form.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.Widget()));
    const std::string direction = S().SuppositionDirection;
    EXPECT_EQ(Text("txtResponse"), direction);
    D().Click("txtResponse");
    EXPECT_EQ(Text("txtResponse"), S().InspirationText);
    D().Click("txtResponse");
    EXPECT_EQ(Text("txtResponse"), Exchange.CurSuggestion);
    D().Click("txtResponse");
    EXPECT_EQ(Text("txtResponse"), direction);
    EXPECT_EQ(Caret("txtResponse"), static_cast<int>(direction.size()));
    EXPECT_EQ(D().Focused(), Box("txtMirror").Widget());

    const std::int16_t size = Settings.WriteWindowFontSize;
    D().AnswerBox("Change Font Size", Mb::OkOnly | Mb::Information, Mb::Ok, [&] { D().RightClick("txtResponse"); });
    EXPECT_NE(Settings.WriteWindowFontSize, size);
    EXPECT_EQ(Text("txtResponse"), direction);
}

// The window border brings back the Background window, and hints at it
// while it is hidden.
TEST_F(HoverAndKeys, BorderBringsBackTheBackground)
{
    Load();
    ASSERT_TRUE(BackVisible());
    HideBack();
    D().MoveMouse("Panel1");
    HoverTimer().Tick();
    EXPECT_EQ(Text("txtNote"), "Click to restore the background that surrounds the window.");
    QTest::mouseClick(&D().Find("Panel1"), Qt::LeftButton);
    EXPECT_TRUE(BackVisible());
    EXPECT_EQ(BackFlags.BackShown, Background::Shown);
    D().MoveMouse("Panel1");
    EXPECT_EQ(Text("txtNote"), S().InstructionText);
    EXPECT_EQ(ReaderCoupling.HintTicks, HintTicksDone);
}

}  // namespace
}  // namespace kvr::test
