/*
 * Runs the hover help of one window. HoverOn and NoteHover queue a help line, and Tick shows it on
 * each timer tick while the shared counter ReaderCoupling.HintTicks is below HintTicksDone. The
 * first tick at HintTicksDone restores the window's instruction and stops the timer. Queue
 * restarts the count at 0, while EndHint and BorderMove set it to HintTicksDone so the next tick
 * ends the hint. HoverPanel is never cleared here, so its fore colour tells whether it is still
 * highlighted.
 */
#include "core/ui/hover_help.h"

#include "core/display/display.h"
#include "core/reader_coupling.h"
#include "core/ui/back_window.h"

namespace kvr {
namespace {

constexpr Rgb kHighlight{0, 0, 192};
constexpr Rgb kHintColor{0, 0, 128};
constexpr Rgb kBlack{0, 0, 0};
constexpr int kTickMs = 1250;
const char* const kBackgroundHint = "Click to restore the background that surrounds the window.";

}  // namespace

HoverHelp::HoverHelp(Panel3D& note, FormTimer& timer, const std::string& instructionText, const Rgb& instructionColor)
    : note_(note), timer_(timer), instructionText_(instructionText), instructionColor_(instructionColor)
{
    timer_.SetInterval(kTickMs);
}

bool HoverHelp::IsHighlighted(const Panel3D& panel) const
{
    // EndHighlight leaves HoverPanel pointing at the panel, so a black caption marks a panel whose
    // highlight has ended and which must be highlighted again.
    return &panel == HoverPanel && panel.ForeColor() != kBlack;
}

void HoverHelp::HoverOn(Panel3D& panel, const std::optional<std::string>& text)
{
    if (IsHighlighted(panel))
        return;
    EndHighlight();
    HoverPanel = &panel;
    panel.SetForeColor(kHighlight);
    panel.SetFontUnderline(true);
    Queue(text ? *text : HoverText);
}

void HoverHelp::Queue(const std::string& text)
{
    HoverText = text;
    // The counter is shared with the other window, so queuing here also restarts any count that
    // window was running.
    ReaderCoupling.HintTicks = 0;
    timer_.SetEnabled(true);
}

void HoverHelp::Tick()
{
    if (ReaderCoupling.HintTicks < HintTicksDone) {
        note_.SetCaption(HoverText);
        note_.SetForeColor(kHintColor);
        ++ReaderCoupling.HintTicks;
        return;
    }
    ShowInstruction();
    timer_.SetEnabled(false);
    ReaderCoupling.HintTicks = 0;
}

void HoverHelp::EndHighlight()
{
    if (!HoverPanel)
        return;
    HoverPanel->SetForeColor(kBlack);
    HoverPanel->SetFontUnderline(false);
}

void HoverHelp::EndHint()
{
    EndHighlight();
    ReaderCoupling.HintTicks = HintTicksDone;
}

void HoverHelp::EndHintNow()
{
    if (note_.Caption() != instructionText_)
        ShowInstruction();
    EndHint();
}

void HoverHelp::ShowInstruction()
{
    note_.SetCaption(instructionText_);
    note_.SetForeColor(instructionColor_);
}

void HoverHelp::NoteHover(const std::string& lead, const std::string& keyLine)
{
    if (note_.Caption() == keyLine)
        return;
    note_.SetCaption(lead);
    EndHighlight();
    Queue(keyLine);
}

void HoverHelp::BorderMove()
{
    EndHighlight();
    if (!BackVisible()) {
        if (note_.Caption() != kBackgroundHint)
            Queue(kBackgroundHint);
        return;
    }
    if (note_.Caption() != instructionText_)
        ShowInstruction();
    ReaderCoupling.HintTicks = HintTicksDone;
    HideBackHint();
}

void HoverHelp::BorderDown(Form& window)
{
    if (!IsWideScreen() || BackVisible())
        return;
    ShowBack();
    SetBackShown();
    window.BringToFront();
}

}  // namespace kvr
