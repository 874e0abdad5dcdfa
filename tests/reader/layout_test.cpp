// The Read window's layout: its size and places at a display size, the
// Window command between the split and the expanded mode, and the text
// sizes on the right button of the Text box.
#include "libraries/libraries.h"
#include "tests/reader/read_fixture.h"

#include <functional>
#include <initializer_list>

namespace kvr::test {
namespace {

// Where the list and text area stand (design twips at display size 1): the
// Index box's height, or 0 when hidden, and the Text box's top and height,
// or 0 when hidden.
struct Area {
    double List, TextTop, TextHeight;
    bool operator==(const Area&) const = default;
};

class ReadLayout : public ReadWindowTest {
protected:
    Area AreaNow()
    {
        const bool list = Reader().Visible("List1"), text = Reader().Visible("txtSpin");
        return {list ? RList().Height() : 0, text ? RBox("txtSpin").Top() : 0, text ? RBox("txtSpin").Height() : 0};
    }
    std::int16_t Mode(LibraryId library) { return Settings.LibWindowMode[SlotOf(library)]; }
};

constexpr Area Split{2595, 3600, 2775};
constexpr Area FullList{5445, 0, 0};
constexpr Area FullText{0, 960, 5415};

// The window and its controls scale with the display size; the frame keeps
// its size, and the window stands centred on the screen.
TEST_F(ReadLayout, ScaledToTheDisplaySize)
{
    Settings.DisplaySize = 3;
    SetDisplayParameters();
    Load();
    EXPECT_FALSE(Reader().Visible());  // loaded hidden with the Write window
    // The display scale 1.45 is a single: twips agree to a hundredth.
    EXPECT_NEAR(R().form.Width(), 15119.25, 0.01);
    EXPECT_NEAR(R().form.Height(), 10801.5, 0.01);
    EXPECT_NEAR(R().form.Left(), (1024 * 15 - 15119.25) / 2, 0.01);
    EXPECT_NEAR(R().form.Top(), (768 * 15 - 10801.5) / 2, 0.01);
    EXPECT_NEAR(RBox("txtSpin").Top(), 5220, 0.01);
    EXPECT_NEAR(RBox("txtSpin").Height(), 4023.75, 0.01);
    EXPECT_NEAR(RPanel("cmdDelete").Left(), 8640 * 1.45, 0.01);
    EXPECT_FLOAT_EQ(RPanel("cmdWindow").Font().Size, 12);
    EXPECT_FLOAT_EQ(RPanel("txtNote").Font().Size, 12);
    EXPECT_FLOAT_EQ(RPanel("cmdExitM").Font().Size, 13.5);
    EXPECT_FLOAT_EQ(RBox("txtSearch").Font().Size, 16.5);
    EXPECT_FALSE(RBox("txtSearch").Font().Bold);
    EXPECT_EQ(R().form.BackColor(), (Rgb{190, 190, 196}));
    EXPECT_EQ(RPanel("Panel1").BackColor(), (Rgb{172, 172, 172}));
    EXPECT_EQ(RPanel("cmdNext").BackColor(), (Rgb{190, 190, 196}));
    EXPECT_EQ(Reader().Title(), "Reader");
}

// The Window command (or a click on the text) toggles the layout on screen
// and keeps the library's mode; an index of sections refuses it.
TEST_F(ReadLayout, WindowCommandTogglesTheLayoutOnScreen)
{
    SaveThree();
    Load();
    OpenFrom("cmdHelp");
    const std::string refusal = Reader().AnswerBox("Split Window Mode for Section Display",
                                                   Mb::OkOnly | Mb::Information, Mb::Ok,
                                                   [&] { Reader().Click("cmdWindow"); });
    EXPECT_EQ(refusal, "When entering the Library, resetting its index, or selecting a main <Section> title, the "
                       "window is automatically set in the split-view mode. Once you select a topic within the "
                       "Section, the text is displayed in its saved window mode. Only text that is within a Section "
                       "can be expanded into the window.");
    EXPECT_EQ(AreaNow(), Split);
    EXPECT_EQ(Mode(LibraryId::Information), 0);

    struct Step {
        const char* what;
        std::function<void()> act;
        Area area;
        int mode;
    };
    const Step steps[] = {
        // A section entry stands split on grey: the index fills the area.
        {"a section", [&] { Reader().ClickRow(1); }, Split, 0},
        {"Window on the section", [&] { Reader().Click("cmdWindow"); }, FullList, 1},
        {"Window again", [&] { Reader().Click("cmdWindow"); }, Split, 0},
        // A topic on cream: the text fills the area.
        {"a topic", [&] { Reader().Click("cmdNext"); }, Split, 0},
        {"a click on the text", [&] { Reader().Click("txtSpin"); }, FullText, 1},
        {"the next topic, in the mode kept", [&] { Reader().Click("cmdNext"); }, FullText, 1},
        {"back to the section, always split",
         [&] {
             Reader().Click("cmdPrior");
             Reader().Click("cmdPrior");
         },
         Split, 1},
        {"Window on the section, saved mode expanded", [&] { Reader().Click("cmdWindow"); }, FullList, 1},
        {"Index-1 after Index, split", [&] { Reader().Click("cmdSelect"); }, Split, 1},
        {"Index-2, in the mode kept", [&] { Reader().Click("cmdSelect"); }, FullList, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(AreaNow(), step.area);
        EXPECT_EQ(Mode(LibraryId::Information), step.mode);
    }
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    Reader().CloseBox();

    // The Dialogue Library's index may stand in either mode.
    OpenFrom("cmdRetrieve");
    EXPECT_EQ(AreaNow(), Split);
    Reader().Click("cmdWindow");
    EXPECT_EQ(AreaNow(), FullList);
    EXPECT_EQ(Mode(LibraryId::Dialogue), 1);
    Reader().Click("cmdNext");  // the latest Dialogue, expanded
    EXPECT_EQ(AreaNow(), FullText);
    Reader().Click("cmdWindow");
    EXPECT_EQ(AreaNow(), Split);
    EXPECT_EQ(Mode(LibraryId::Dialogue), 0);
    EXPECT_EQ(Mode(LibraryId::Information), 1);
}

// A press of the right button on the Text box tells of the three text sizes
// and opens the library again at its index in the next size; the Text box's
// next click is swallowed, the one after runs the Window command.
TEST_F(ReadLayout, RightButtonOnTheTextCyclesTheTextSize)
{
    Load();
    OpenFrom("cmdKnow");
    Reader().ClickRow(0);
    ASSERT_EQ(Reader().Chosen(), 0);
    const std::string text = Reader().AnswerBox("Change Font Size", Mb::OkOnly | Mb::Information, Mb::Ok,
                                                [&] { Reader().RightClick("txtSpin"); });
    EXPECT_EQ(text, "There are three font sizes available in the Read window.");
    EXPECT_EQ(Settings.ReaderFontSize, 2);
    for (const Control* box : std::initializer_list<const Control*>{&RBox("txtSpin"), &RList()}) {
        EXPECT_FLOAT_EQ(box->Font().Size, Display.TextFontSize[2]);
        EXPECT_EQ(box->Font().Bold, Display.TextFontBold[2]);
    }
    EXPECT_EQ(Reader().Title(), "Corvane Knowledge Library");
    EXPECT_EQ(Reader().Chosen(), -1);
    EXPECT_EQ(Reader().RowCount(), Libraries.KnowLibrary.LastSection + 1);
    EXPECT_DOUBLE_EQ(RList().Height(), 2430);

    Reader().Click("txtSpin");  // swallowed
    Reader().AnswerBox("Split Window Mode for Section Display", Mb::OkOnly | Mb::Information, Mb::Ok,
                       [&] { Reader().Click("txtSpin"); });
    for (int size : {3, 1}) {
        boxes.QueueReply(Mb::Ok);
        Reader().RightClick("txtSpin");
        EXPECT_EQ(Settings.ReaderFontSize, size);
        EXPECT_FLOAT_EQ(RBox("txtSpin").Font().Size, Display.TextFontSize[size]);
    }
}

}  // namespace
}  // namespace kvr::test
