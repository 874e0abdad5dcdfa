// The Read window's controls with their design properties, the connection
// of their events to the window's procedures, and the window's one
// instance.
#include "reader/read_window.h"

#include "core/program.h"
#include "core/reader_coupling.h"
#include "core/ui/window_parts.h"
#include "platform/base/cp1252.h"
#include "platform/base/run_owned.h"
#include "reader/captions.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace kvr {
namespace {

RunOwned<ReadWindow> window;

// Shown by hover help over the Instruction box, before the key line.
const char* const kKeyLineLead = "Function key alternates for mouse clicks.";

}  // namespace

ReadWindow::ReadWindow()
{
    form.SetCaption("Reader");
    form.SetBorderStyle(BorderStyle::FixedSingle);
    form.SetKeyPreview(true);
    form.SetFont({"MS Sans Serif", 8.25f, true});
    PlaceDesign(1.0);

    const FontSpec upper{"MS Sans Serif", 9.75f};
    const FontSpec lower{"MS Sans Serif", 8.25f};
    DesignPanels({{&cmdPrint, read_caption::Print, &upper},
                  {&cmdFile, read_caption::File, &upper},
                  {&cmdSearch, read_caption::Search, &upper},
                  {&cmdExitM, read_caption::MarkExit, &upper},
                  {&cmdWindow, read_caption::Window, &lower},
                  {&cmdPrior, read_caption::Prior, &lower},
                  {&cmdSelect, read_caption::Menu, &lower},
                  {&cmdNext, read_caption::Next, &lower},
                  {&cmdDelete, read_caption::Delete, &lower}});
    txtNote.SetFont(lower);

    txtSearch.SetFont({"Times New Roman", 12.0f, true});
    txtSearch.SetBackColor({192, 192, 192});
    txtSearch.SetForeColor({128, 128, 128});
    txtSearch.SetText(std::string(read_caption::SearchNotActive));
    List1.SetFont({"Times New Roman", 14.25f});
    List1.SetBackColor(read_color::IndexList);
    List1.SetForeColor(read_color::Black);
    txtSpin.SetMultiLine(true);
    txtSpin.SetVerticalScrollBar(true);
    txtSpin.SetReadOnly(true);
    txtSpin.SetHideSelection(false);
    txtSpin.SetFont({"Times New Roman", 15.0f, true});
    txtSpin.SetBackColor(read_color::IndexGround);
    txtSpin.SetForeColor(read_color::Black);
    txtCursor.SetMaxLength(1);

    // The window's own pointer over its boxes. (Set on the form, the layer
    // would give it to every panel as well.)
    for (Control* c : std::initializer_list<Control*>{&txtSearch, &List1, &txtSpin})
        c->SetMouseIcon(ReadPointerXpm);

    ConnectHandlers();
}

ReadWindow::~ReadWindow()
{
    ReaderCoupling.SetReader = nullptr;
    ReaderCoupling.CloseReader = nullptr;
    ReaderCoupling.RequestReaderUnload = nullptr;
    ReaderCoupling.ForgetLostDialogueMark = nullptr;
}

void ReadWindow::ConnectHandlers()
{
    // The window is never unloaded while the program runs: every way of
    // closing it hides it through CloseReader.
    form.QueryUnload = [this] {
        CloseReader();
        return true;
    };

    // The command panels: the left button presses one in and its click runs
    // the command; the mouse over one gives its help line.
    const std::pair<Panel3D*, void (ReadWindow::*)()> commands[] = {
        {&cmdPrint, &ReadWindow::PrintClick},   {&cmdFile, &ReadWindow::FileClick},
        {&cmdSearch, &ReadWindow::SearchClick}, {&cmdExitM, &ReadWindow::MarkExitClick},
        {&cmdWindow, &ReadWindow::WindowClick}, {&cmdPrior, &ReadWindow::PriorClick},
        {&cmdSelect, &ReadWindow::SelectClick}, {&cmdNext, &ReadWindow::NextClick},
        {&cmdDelete, &ReadWindow::DeleteClick}};
    for (const auto& entry : commands) {
        Panel3D* p = entry.first;
        auto command = entry.second;
        p->Click = [this, command] {
            if (!std::exchange(s.PanelClickRefused, false))
                (this->*command)();
        };
        p->MouseDown = [this, p](Mouse button, ShiftKey, float, float) { PanelMouseDown(*p, button); };
        p->MouseUp = [p](Mouse, ShiftKey, float, float) { p->SetBevelOuter(Bevel::Raised); };
        p->MouseMove = [this, p](Mouse, ShiftKey, float, float) { hover.HoverOn(*p, HoverTextOf(*p)); };
    }
    form.KeyDown = [this](Key& keyCode, ShiftKey shift) { FormKeyDown(keyCode, shift); };

    txtSearch.Change = [this] { SearchBoxChange(); };
    txtSearch.Click = [this] { SearchBoxClick(); };
    txtSearch.KeyPress = [this](int& keyAscii) { SearchBoxKeyPress(keyAscii); };
    // The search text is typed: no paste, as in the Write window's boxes.
    txtSearch.KeyDown = [](Key& keyCode, ShiftKey shift) { RefusePastingKey(keyCode, shift); };
    txtSearch.Paste = [](const std::string&) { return false; };
    txtSearch.MouseDown = [this](Mouse button, ShiftKey, float, float) { SearchBoxMouseDown(button); };

    List1.Click = [this] { ListClick(); };
    txtSpin.Click = [this] { TextClick(); };
    txtSpin.MouseDown = [this](Mouse button, ShiftKey, float, float) { TextMouseDown(button); };

    // The keyboard focus rests in the key sink, which swallows every typed
    // character, as the Text box does.
    List1.GotFocus = [this] { KeepFocusInSink(); };
    txtSpin.GotFocus = [this] { KeepFocusInSink(); };
    for (TextBox* box : {&txtCursor, &txtSpin})
        box->KeyPress = [](int& keyAscii) { keyAscii = 0; };

    Tn.Tick = [this] { hover.Tick(); };
    txtNote.MouseMove = [this](Mouse, ShiftKey, float, float) { hover.NoteHover(kKeyLineLead, s.KeyLine); };
    for (Control* box : std::initializer_list<Control*>{&List1, &txtSpin})
        box->MouseMove = [this](Mouse, ShiftKey, float, float) { hover.EndHint(); };
    for (Control* border : std::initializer_list<Control*>{&form, &Panel1}) {
        border->MouseMove = [this](Mouse, ShiftKey, float, float) { hover.BorderMove(); };
        border->MouseDown = [this](Mouse, ShiftKey, float, float) { hover.BorderDown(form); };
    }
}

// A click into the Index box or the Text box leaves the keyboard focus
// where the keys act: in the key sink, or in the Search box in search mode.
void ReadWindow::KeepFocusInSink()
{
    if (Program.RunState == Run::Closing || ReaderCoupling.ReaderState == Reader::Closed)
        return;
    if (!s.SearchMode)
        txtCursor.SetFocus();
    else if (txtSearch.Enabled())
        txtSearch.SetFocus();
}

std::string InstructionText(std::string_view heading, std::initializer_list<std::string_view> paragraphs)
{
    std::string text(heading);
    for (std::string_view p : paragraphs)
        text += "\r\n\t" + Utf8ToCp1252(p);
    return text;
}

// The window's one instance.

ReadWindow* ReadWindowInstance()
{
    return window.get();
}

void LoadReadWindow()
{
    window.reset();
    window = std::make_unique<ReadWindow>();
    window->Load();
}

void DestroyReadWindow()
{
    window.reset();
}

}  // namespace kvr
