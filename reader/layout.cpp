// The Read window's design table and its scaling, its colours, the two
// window modes of the list and text area with their layouts, the Window
// command, and the Text box's click and right button.
#include "core/display/display.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "core/ui/design_table.h"
#include "core/ui/window_parts.h"
#include "platform/base/msgbox.h"
#include "reader/captions.h"
#include "reader/read_window.h"

#include <string>

namespace kvr {
namespace {

// Design size of the window (outer, twips).
constexpr double kDesignWidth = 10455, kDesignHeight = 7575;
// The Text box in the two layouts (twips before scaling).
constexpr double kSplitTextTop = 3600, kSplitTextHeight = 2775;
constexpr double kExpandedTextTop = 960, kExpandedTextHeight = 5415;
// An Index box lower than this (times the display scale) stands in the
// split layout: every split height is below it, every full height above.
constexpr double kSplitListLimit = 3000;

constexpr Rgb kWindowGround{190, 190, 196};

}  // namespace

// The design table: every control's place at display size 1, times scale.
// The frame keeps its size; only the inside scales.
void ReadWindow::PlaceDesign(double scale)
{
    SizeTwips outer = ScaledOuterSize(kDesignWidth, kDesignHeight, scale);
    form.Move(form.Left(), form.Top(), outer.Width, outer.Height);
    PlaceControls({{&Panel1, 150, 150, 10155, 7275},
                   {&cmdPrint, 480, 450, 1695, 375},
                   {&cmdFile, 2400, 450, 1695, 375},
                   {&cmdSearch, 4320, 450, 1695, 375},
                   {&txtSearch, 6240, 450, 1815, 420},
                   {&cmdExitM, 8280, 450, 1695, 375},
                   {&List1, 480, 960, 9495, 1605},
                   {&txtSpin, 480, kSplitTextTop, 9495, kSplitTextHeight},
                   {&txtCursor, 720, 4440, 615, 375},
                   {&cmdWindow, 480, 6480, 1335, 255},
                   {&cmdPrior, 3000, 6480, 1335, 255},
                   {&cmdSelect, 4560, 6480, 1335, 255},
                   {&cmdNext, 6120, 6480, 1335, 255},
                   {&cmdDelete, 8640, 6480, 1335, 255},
                   {&txtNote, 480, 6840, 9495, 285}},
                  scale);
}

void ReadWindow::ScaleReadWindow()
{
    PlaceDesign(Display.DisplayScale);
    txtSearch.SetFont({"Times New Roman", Display.TextFontSize[1], Display.TextFontBold[1]});
    for (Panel3D* p : {&cmdDelete, &cmdNext, &cmdPrior, &cmdSelect, &cmdWindow, &txtNote})
        p->SetFont({"MS Sans Serif", Display.PanelFontSize1});
    for (Panel3D* p : {&cmdSearch, &cmdExitM, &cmdPrint, &cmdFile})
        p->SetFont({"MS Sans Serif", Display.PanelFontSize2});
}

void ReadWindow::SetReadColors()
{
    form.SetBackColor(kWindowGround);
    Panel1.SetBackColor({172, 172, 172});
    for (Panel3D* p : {&txtNote, &cmdDelete, &cmdExitM, &cmdFile, &cmdNext, &cmdPrint, &cmdPrior, &cmdSearch,
                       &cmdSelect, &cmdWindow})
        p->SetBackColor(kWindowGround);
}

// The Text box's grey ground: instructions, an index or a section entry.
bool ReadWindow::IsIndexShown() const
{
    return txtSpin.BackColor() == read_color::IndexGround;
}

bool ReadWindow::IsSplitLayout() const
{
    return List1.Height() < kSplitListLimit * Display.DisplayScale;
}

WindowMode LibraryWindowMode(LibraryId library)
{
    return static_cast<WindowMode>(Settings.LibWindowMode[SlotOf(library)]);
}

void ReadWindow::ApplyWindowMode(WindowMode mode)
{
    if (mode == WindowMode::SearchSplit) {
        mode = WindowMode::Split;
        SetPanelEnabled(cmdSelect, true);
        cmdSelect.SetCaption(std::string(read_caption::Cancel));
    }
    const bool index = IsIndexShown();
    if (!index && txtSpin.BackColor() != read_color::ContentGround)
        return;
    List1.SetBackColor(index ? read_color::IndexList : read_color::IndexGround);

    const double S = Display.DisplayScale;
    const std::int16_t size = Settings.ReaderFontSize;
    const bool sized = size >= 1 && size <= ReadTextSizes;
    if (mode == WindowMode::Split) {
        if (sized)
            List1.Move(List1.Left(), List1.Top(), List1.Width(), Display.SplitListHeight[size] * S);
        SetSplitTextLayout();
        List1.SetVisible(true);
        txtSpin.SetVisible(true);
    } else if (mode == WindowMode::Expanded && index) {
        if (sized)
            List1.Move(List1.Left(), List1.Top(), List1.Width(), Display.FullListHeight[size] * S);
        txtSpin.SetVisible(false);
        List1.SetVisible(true);
        if (form.Visible())
            List1.SetFocus();
    } else if (mode == WindowMode::Expanded) {
        List1.SetVisible(false);
        SetExpandedTextLayout();
        txtSpin.SetVisible(true);
    }
}

namespace {

// The end of both Text box layouts: the instance a search found last stays
// selected; otherwise the caret goes to the start of the text.
void KeepSelection(TextBox& box, const ReadWindowState& s)
{
    if (s.SearchCount > 0) {
        box.SetSelStart(s.SearchSelStart);
        box.SetSelLength(s.SearchSelLength);
    } else {
        box.SetSelStart(0);
    }
}

}  // namespace

void ReadWindow::SetSplitTextLayout()
{
    const double S = Display.DisplayScale;
    txtSpin.Move(txtSpin.Left(), txtSpin.Top(), txtSpin.Width(), kSplitTextHeight * S);
    txtSpin.Move(txtSpin.Left(), kSplitTextTop * S, txtSpin.Width(), txtSpin.Height());
    KeepSelection(txtSpin, s);
}

void ReadWindow::SetExpandedTextLayout()
{
    const double S = Display.DisplayScale;
    txtSpin.Move(txtSpin.Left(), kExpandedTextTop * S, txtSpin.Width(), txtSpin.Height());
    txtSpin.Move(txtSpin.Left(), txtSpin.Top(), txtSpin.Width(), kExpandedTextHeight * S);
    KeepSelection(txtSpin, s);
}

void ReadWindow::WindowClick()
{
    hover.EndHint();
    const bool index = IsIndexShown();
    if (index && s.SearchMode) {
        MsgBox("When entering the search mode, the window is automatically set in the split-view mode. Once a "
               "selection is made, the text is shown in its saved window mode. Only text that is found during a "
               "search can be expanded into the window.",
               Mb::OkOnly | Mb::Information, "Split Window Mode When Searching");
        return;
    }
    if (index && s.IndexLevel == Level::Sections && s.CurLibrary != LibraryId::Dialogue) {
        MsgBox("When entering the Library, resetting its index, or selecting a main <Section> title, the window is "
               "automatically set in the split-view mode. Once you select a topic within the Section, the text is "
               "displayed in its saved window mode. Only text that is within a Section can be expanded into the "
               "window.",
               Mb::OkOnly | Mb::Information, "Split Window Mode for Section Display");
        return;
    }
    // The layout on screen is the mode to toggle: an index of sections, a
    // section entry and a search are shown split, and a merged section
    // expanded, whatever mode the library keeps.
    WindowMode mode = LibraryWindowMode(s.CurLibrary);
    if (List1.Visible() && IsSplitLayout())
        mode = WindowMode::Split;
    if (txtSpin.Height() == kExpandedTextHeight * Display.DisplayScale && mode == WindowMode::Split)
        mode = WindowMode::Expanded;
    if (mode == WindowMode::Split || mode == WindowMode::Expanded)
        mode = mode == WindowMode::Split ? WindowMode::Expanded : WindowMode::Split;
    Settings.LibWindowMode[SlotOf(s.CurLibrary)] = static_cast<std::int16_t>(mode);
    ApplyWindowMode(mode);
    ScrollIndex();
    if (s.SearchMode)
        txtSearch.SetFocus();
}

void ReadWindow::TextClick()
{
    if (s.SkipTextClick) {
        s.SkipTextClick = false;
        return;
    }
    WindowClick();
}

void ReadWindow::TextMouseDown(Mouse button)
{
    if (button == Mouse::Left)
        return;
    s.SkipTextClick = true;
    MsgBox("There are three font sizes available in the Read window.", Mb::OkOnly | Mb::Information,
           "Change Font Size");
    CycleFontSize();
}

}  // namespace kvr
