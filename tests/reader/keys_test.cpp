// The Read window's keys, the mouse buttons on its panels and boxes, and the
// hover help of its panels.
#include "core/folders/install_layout.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "tests/reader/read_fixture.h"

#include <functional>
#include <utility>

namespace kvr::test {
namespace {

constexpr Rgb HintBlue{0, 0, 128};

class ReadKeys : public ReadWindowTest {
protected:
    // A small Knowledge Library: two sections of topics.
    void UseSmallLibrary()
    {
        UseKnowLibrary({{"< Alpha >", "\tThe first section."},
                        {"\tOne", "\tThe first topic."},
                        {"\tTwo", "\tThe second topic."},
                        {"< Beta >", "\tThe second section."},
                        {"\tThree", "\tThe third topic."}});
    }
    // What the keys change, in one line: the Index panel, the Title Bar, the
    // Search panel and box, and whether the index is on show.
    std::string View()
    {
        return Reader().Seen("cmdSelect") + " | " + Reader().Title() + " | " + Reader().Shown("cmdSearch") + " [" +
               Reader().Shown("txtSearch") + "]" + (Reader().Visible("List1") ? "" : " | expanded");
    }
};

// The key table, one key after another: each runs the command of its panel
// while the panel is enabled, Enter and Space only outside search mode,
// where they go to the Search box instead; other keys are swallowed by the
// key sink.
TEST_F(ReadKeys, EachKeyRunsItsPanelsCommand)
{
    Load();
    // The library has to be in place before OpenFrom("cmdKnow") reads it, so this order cannot be
    // swapped with the line after.
    UseSmallLibrary();
    OpenFrom("cmdKnow");
    const std::string title = "Corvane Knowledge Library", off = " | Search [Search not active]";
    // A row either presses a key, types text into the focused control, or does neither; the
    // dispatch below turns the third case into a click on cmdSearch, which is how "Search mode"
    // enters search.
    struct Row {
        const char* what;
        Key key;            // or None with typed
        const char* typed;  // UTF-8 typed into the focused control
        std::string view;
    };
    // Rows run in order, and each starts from the state the row before left. For example, "Space
    // types a blank" holds only because "Search mode" came just before it, and "Enter runs Go"
    // types "\b" to erase that blank before "second", so the Search box ends as [second] rather
    // than [ second].
    const Row rows[] = {
        {"Enter: Index 1", Key::Return, "", "< Index 2 > | " + title + off},
        {"Esc: Index 2", Key::Escape, "", "< Index 1 > | " + title + off},
        {"Up: Prior disabled", Key::Up, "", "< Index 1 > | " + title + off},
        {"Down: First", Key::Down, "", "< Index > | " + title + " -- 1/3/5 -- < Alpha >" + off},
        {"Page Down: Next", Key::PageDown, "", "< Index > | " + title + " -- 2/3/5 -- One" + off},
        {"Page Up: Prior", Key::PageUp, "", "< Index > | " + title + " -- 1/3/5 -- < Alpha >" + off},
        {"Down again", Key::Down, "", "< Index > | " + title + " -- 2/3/5 -- One" + off},
        {"Space: Window", Key::Space, "", "< Index > | " + title + " -- 2/3/5 -- One" + off + " | expanded"},
        {"letters are swallowed", Key::None, "xy", "< Index > | " + title + " -- 2/3/5 -- One" + off + " | expanded"},
        {"Space: Window again", Key::Space, "", "< Index > | " + title + " -- 2/3/5 -- One" + off},
        {"Search mode", Key::None, "", "Cancel | " + title + " -- Search Text | Enter >> []"},
        {"Space types a blank", Key::Space, "", "Cancel | " + title + " -- Search Text | < Go > [ ]"},
        {"Enter runs Go", Key::None, "\bsecond\n", "Cancel | " + title + " -- 3/3/5 -- Two | < Next > [second]"},
        {"Down: Next disabled", Key::Down, "", "Cancel | " + title + " -- 3/3/5 -- Two | < Next > [second]"},
        {"Esc: Cancel", Key::Escape, "", "< Index > | " + title + " -- 3/3/5 -- Two" + off},
        {"Enter: Index", Key::Return, "", "< Index 1 > | " + title + off},
    };
    // Each row checks the whole View() string, so a key that wrongly changes any of its parts
    // fails that row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Key::None with an empty typed string is the click case; a row with both a key and typed
        // text would only press the key.
        if (row.key != Key::None)
            Reader().PressKey(row.key);
        else if (*row.typed)
            Reader().Type(row.typed);
        else
            Reader().Click("cmdSearch");
        EXPECT_EQ(View(), row.view);
        // No key in the table leaves text in txtCursor, in or out of search mode.
        EXPECT_EQ(Reader().Shown("txtCursor"), "");
    }
    // F1, in any state.
    const std::string help = Reader().AnswerBox("Corvane Ismerel Help", Mb::OkOnly | Mb::Information, Mb::Ok,
                                                [&] { Reader().PressKey(Key::F1); });
    // The rows end at "< Index 1 >", yet F1 still answers with its box; the test expects this help
    // text in any state.
    EXPECT_EQ(help, "The Read Window instructions are available when Library content is not being displayed. If "
                    "content is being displayed, click 'Index'. If the instruction text is not visible, click "
                    "'Window' to change the window mode.\r\n\r\nYou may review the complete details by clicking "
                    "'Help' in the Write window to review the Read window instructions.");
    // The only box is F1's help, so no key in the table raised a box of its own.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// The left button presses a panel in until it is let go; the right and the
// middle buttons are refused with a box, leave the panel raised and run no
// command, and choose no row of the Index box. The boxes answer these
// buttons as well: the Text box tells of the text sizes, the Search box of
// its missing menus.
TEST_F(ReadKeys, ButtonsOtherThanTheLeftAreRefused)
{
    // The returned path exists only once File has run; the check near the end of this test relies
    // on it to show that no right or middle click ran File.
    const std::string opened = FakeOpener();
    SaveThree();
    Load();
    OpenFrom("cmdRetrieve");
    Reader().Click("cmdNext");
    // Two Next clicks from the Dialogue index show March 5, the middle of the three saved. That
    // way Prior and Next are both enabled and each refusal below is made on a live panel.
    Reader().Click("cmdNext");  // March 5: every panel enabled
    const std::string title = Reader().Title();
    const std::string refused = "Right-click is not available on the Reader. Close this message, then press 'F1' to "
                                "review the Read window instructions.";
    struct Refusal {
        const char* name;
        std::string text;
    };
    // These are the nine panels under test; only cmdWindow's message differs, naming "Corvane
    // Ismerel Reader".
    const Refusal refusals[] = {
        {"cmdPrint", refused},
        {"cmdFile", refused},
        {"cmdSearch", refused},
        {"cmdExitM", refused},
        {"cmdPrior", refused},
        {"cmdSelect", refused},
        {"cmdNext", refused},
        {"cmdDelete", refused},
        {"cmdWindow", "Right-click is not available on the Corvane Ismerel Reader. Close this message, "
                      "then press 'F1' to review the Read window instructions."},
    };
    for (const Refusal& c : refusals) {
        // Both the right and the middle button are tried on each panel, which gives 18 refusals in
        // all.
        for (bool middle : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (middle ? " middle" : " right"));
            const std::string shown = Reader().AnswerBox("Corvane Ismerel Help", Mb::OkOnly | Mb::Information, Mb::Ok,
                                                         [&] {
                                                             if (middle)
                                                                 Reader().MiddleClick(c.name);
                                                             else
                                                                 Reader().RightClick(c.name);
                                                         });
            EXPECT_EQ(shown, c.text);
            // A refused button must not leave the panel pressed in.
            EXPECT_EQ(RPanel(c.name).BevelOuter(), Bevel::Raised);
            // No command ran: the window, its view and its layout stay.
            EXPECT_TRUE(Reader().Visible());
            EXPECT_EQ(Reader().Title(), title);
            EXPECT_EQ(Reader().Shown("cmdSearch"), "Search");
            EXPECT_TRUE(Reader().Visible("List1"));
        }
    }
    // The March 5 files are still there, so the right or middle click on cmdDelete deleted
    // nothing.
    EXPECT_TRUE(std::filesystem::exists(Install(InstallLayout::Isp + "/76030514.300")));
    EXPECT_FALSE(std::filesystem::exists(opened));
    // The Index box chooses with the left button only.
    for (bool middle : {false, true}) {
        for (int row : {0, 2}) {
            SCOPED_TRACE(std::string(middle ? "middle" : "right") + " on row " + std::to_string(row));
            // The right or middle button on rows 0 and 2 leaves row 1, March 5, chosen and the
            // title unchanged.
            Reader().ClickRow(row, middle ? Qt::MiddleButton : Qt::RightButton);
            EXPECT_EQ(Reader().Chosen(), 1);
            EXPECT_EQ(Reader().Title(), title);
        }
    }
    // 9 panels times 2 buttons gives 18 boxes; the row clicks on the Index box add none.
    EXPECT_EQ(boxes.Boxes().size(), 18u);

    // The left button: pressed in while held, and the command runs.
    QWidget& window = Reader().Find("cmdWindow");
    // The panel is pressed in only while the left button is held; the release both raises it again
    // and runs Window.
    QTest::mousePress(&window, Qt::LeftButton);
    EXPECT_EQ(RPanel("cmdWindow").BevelOuter(), Bevel::Inset);
    QTest::mouseRelease(&window, Qt::LeftButton);
    EXPECT_EQ(RPanel("cmdWindow").BevelOuter(), Bevel::Raised);
    // Window hid the list, so the window is now in its expanded mode.
    EXPECT_FALSE(Reader().Visible("List1"));

    // A middle click on the Text box answers with the text-size box, and the font-size setting is
    // expected to read 2 afterwards.
    Reader().AnswerBox("Change Font Size", Mb::OkOnly | Mb::Information, Mb::Ok,
                       [&] { Reader().MiddleClick("txtSpin"); });
    EXPECT_EQ(Settings.ReaderFontSize, 2);
    // Search mode puts the Search box on show, so the right click below has a box to land on.
    Reader().Click("cmdSearch");
    const std::string menus = Reader().AnswerBox("Corvane Ismerel Help", Mb::OkOnly | Mb::Information, Mb::Ok,
                                                 [&] { Reader().RightClick("txtSearch"); });
    EXPECT_EQ(menus, "Right-click text menus are not available. Text cannot be copied or entered with cut and paste "
                     "procedures.");
}

// Each panel's help line follows its caption and the window's state; the
// timer shows it in navy and then gives the instruction back.
TEST_F(ReadKeys, HoverHelpFollowsThePanelsAndTheWindowsState)
{
    SaveThree();
    Load();
    using Lines = std::vector<std::pair<const char*, std::string>>;
    // Each step's arrange moves the window on from where the step before left it; only the panels
    // listed for a step are checked, and each against its own help line.
    struct Step {
        const char* what;
        std::function<void()> arrange;
        Lines lines;
    };
    const std::string later = "Display the later Dialogue up the list. You may also press the 'Up' arrow or page key.";
    const Step steps[] = {
        {"Dialogue index",
         [&] { OpenFrom("cmdRetrieve"); },
         {{"cmdSearch", "Search for words or phrases within all the Dialogues. Starting with the latest, Dialogues are "
                        "opened as the search text is found."},
          {"cmdNext", "Display the latest Dialogue. You may also press the 'Down' arrow or page key."},
          {"cmdWindow", "Set the window to the expanded mode. This will display only the list in the expanded view."}}},
        {"a Dialogue shown",
         [&] {
             // Two Next clicks show March 5, the same Dialogue as in the test of buttons above.
             Reader().Click("cmdNext");
             Reader().Click("cmdNext");
         },
         {{"cmdPrint", "Print the displayed Dialogue. Your printer must be enabled with a 'Letter' type of printout."},
          {"cmdFile", "Write the displayed Dialogue into Windows Notepad. Then you may save it as a text file."},
          {"cmdSearch", "Search for words or phrases within only the displayed Dialogue. Click 'Index' to search all "
                        "Dialogues, latest to earliest."},
          {"cmdExitM", "Save the displayed Dialogue position and close the Library. You will return to this position "
                       "when the Dialogue Library is opened."},
          {"cmdPrior", later},
          {"cmdSelect", "Clear the display and reset the list of Dialogues."},
          {"cmdNext", "Display the earlier Dialogue down the list. You may also press the 'Down' arrow or page key."},
          {"cmdDelete", "Delete the displayed Dialogue from the Library."},
          {"cmdWindow", "Set the window to the expanded mode. This will display only the text in the expanded view."}}},
        {"its search",
         [&] { Reader().Click("cmdSearch"); },
         {{"cmdSearch", "Ready to enter the search text. Then click 'Go' or press 'Enter' to start the search. Or "
                        "click 'Cancel' to exit search mode."},
          {"cmdSelect", "Exit the search mode with the current Dialogue displayed. Click 'Index' to reset the list of "
                        "Dialogues."},
          {"cmdWindow", "Change the temporary mode of display. During search, the Read window will make visible both "
                        "the list and text boxes."}}},
        {"text typed",
         [&] { Reader().Type("Second"); },
         {{"cmdSearch", "Begin the search. You may also press 'Enter'. Or click the search text to erase it and begin "
                        "again."}}},
        {"an instance found",
         [&] { Reader().Type("\n"); },
         {{"cmdSearch", "Find the next instance. You may also press 'Enter'. Or click the search text to cancel and "
                        "begin another search."}}},
        {"the search complete",
         [&] {
             // Enter is pressed until the search button stops reading "< Next >", however many
             // instances the search finds, which leaves the search complete.
             while (Reader().Shown("cmdSearch") == "< Next >")
                 Reader().Type("\n");
         },
         {{"cmdSearch", "Clear the search text box to begin another search. Or click 'Cancel' to exit the search."}}},
        {"Knowledge Index-1",
         [&] {
             // The Dialogue Library is closed before the Knowledge Library is loaded and opened.
             Reader().CloseBox();
             UseSmallLibrary();
             OpenFrom("cmdKnow");
         },
         {{"cmdSearch", "Search for words or phrases within all Knowledge. The list opens, and Topics are displayed as "
                        "the search text text is found."},
          {"cmdSelect", "Expand the list to show all the Topics."},
          {"cmdNext", "Display the first Section content. You may also press the 'Down' arrow or page key."},
          {"cmdWindow", "The window mode cannot be changed when you open this Library or reset its main Index."}}},
        {"a section shown",
         [&] { Reader().ClickRow(0); },
         {{"cmdPrint", "Merge the display of all the Topics within the selected < Section >."},
          {"cmdExitM", "Save the displayed position and close the Library. You will return to this position when the "
                       "Knowledge Library is opened."},
          {"cmdSelect", "Clear the display and reset the list of Sections. Click 'Index' again to expand the list."},
          {"cmdNext", "Display the next Topic down the list. You may also press the 'Down' arrow or page key."}}},
        {"a topic in expanded mode",
         [&] {
             // Next moves from the section to its first topic, and Window then switches to the
             // expanded mode.
             Reader().Click("cmdNext");
             Reader().Click("cmdWindow");
         },
         {{"cmdPrior", "Display the prior Topic up the list. You may also press the 'Up' arrow or page key."},
          {"cmdWindow", "Set the window to the normal mode. This will display both the list and text in their normal "
                        "views."}}},
        {"Index-2",
         [&] {
             // Going by the cmdSelect help lines above, the first click clears the display back to
             // the Sections and the second expands the list to all Topics.
             Reader().Click("cmdSelect");
             Reader().Click("cmdSelect");
         },
         {{"cmdSelect", "Collapse the list to show only the Sections."},
          {"cmdWindow", "Set the window to the normal mode. This will display both the list and text in their normal "
                        "views."}}},
        {"the library's search",
         [&] { Reader().Click("cmdSearch"); },
         {{"cmdSelect", "Exit the search mode with the current Topic displayed. Then click 'Index' to reset list of "
                        "Sections."}}},
    };
    // A step's arrange runs before its lines are checked, and a failed check does not stop the
    // later steps from running.
    for (const Step& step : steps) {
        step.arrange();
        for (const auto& [panel, line] : step.lines) {
            SCOPED_TRACE(std::string(step.what) + ", " + panel);
            EXPECT_EQ(Hint(panel), line);
        }
    }
    EXPECT_TRUE(boxes.Boxes().empty());

    // The timer shows the line queued last in navy, seven ticks long.
    const std::string instruction = "Enter the text, then click 'Go' or press 'Enter'. Click 'Cancel' to exit the "
                                    "search.";
    // Moving over List1 first and then over cmdSearch makes the cmdSearch line the one queued
    // last; the window is still in the library's search mode, so that line is the "Ready to enter"
    // one.
    Reader().MoveMouse("List1");
    Reader().MoveMouse("cmdSearch");
    // The hovered panel itself turns a brighter blue, {0, 0, 192}, and underlined; the navy is
    // used only for the help line.
    EXPECT_EQ(RPanel("cmdSearch").ForeColor(), (Rgb{0, 0, 192}));
    EXPECT_TRUE(RPanel("cmdSearch").Font().Underline);
    // For HintTicksDone ticks the help line stays in txtNote in navy; one more tick restores the
    // instruction and stops the timer.
    for (int tick = 1; tick <= HintTicksDone; ++tick) {
        RHoverTimer().Tick();
        EXPECT_EQ(Reader().Shown("txtNote"), "Ready to enter the search text. Then click 'Go' or press 'Enter' to "
                                             "start the search. Or click 'Cancel' to exit search mode.");
        EXPECT_EQ(RPanel("txtNote").ForeColor(), HintBlue);
    }
    RHoverTimer().Tick();
    EXPECT_EQ(Reader().Shown("txtNote"), instruction);
    EXPECT_FALSE(RHoverTimer().Enabled());
}

}  // namespace
}  // namespace kvr::test
