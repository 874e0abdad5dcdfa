// The two read-only boxes: the Response box steps through the Direction, the
// Inspiration and the Suggestion, or draws a new Inspiration; the Dialogue
// box opens and closes the full view, or draws a new Suggestion. Both give
// the focus back to the Entry box and switch the text size on a right click.
#include "core/program.h"
#include "engine/exchange.h"
#include "engine/responses.h"
#include "platform/base/msgbox.h"
#include "write/captions.h"
#include "write/write_window.h"

namespace kvr {

void WriteWindow::ConnectDisplayBoxes()
{
    for (TextBox* box : {&txtResponse, &txtSaved}) {
        box->GotFocus = [this] {
            if (Program.RunState != Run::Closing && txtMirror.Enabled())
                txtMirror.SetFocus();
        };
        box->MouseDown = [this](Mouse button, ShiftKey, float, float) { OfferFontSize(button); };
        box->MouseUp = [box](Mouse, ShiftKey, float, float) { box->SetSelLength(0); };
    }
    txtResponse.Change = [this] {
        if (MethodRuns(s.CurMethod))
            txtResponse.SetSelStart(static_cast<int>(txtResponse.Text().size()));
    };
    txtResponse.Click = [this] { ResponseClick(); };
    txtResponse.MouseMove = [this](Mouse, ShiftKey, float, float) { ResponseMouseMove(); };
    txtSaved.Click = [this] { DialogueBoxClick(); };
    txtSaved.MouseMove = [this](Mouse, ShiftKey, float, float) { hover.EndHintNow(); };
}

// Any button but the left one on a text box: the other text size.
void WriteWindow::OfferFontSize(Mouse button)
{
    if (button == Mouse::Left)
        return;
    MsgBox("There are two font sizes available in the Write window.", Mb::OkOnly | Mb::Information, "Change Font Size");
    ToggleFontSize();
}

void WriteWindow::ResponseClick()
{
    if (s.CurMethod == Method::Idle) {
        try {
            GenInspiration();
        } catch (const std::exception& e) {
            ReportFailure("Inspiration Error", "The Ismerel could not compose a new Inspiration", e,
                          "The Inspiration shown is kept.");
            return;
        }
        s.InspirationText = "Inspiration\r\n" + Exchange.CurInspiration;
        txtResponse.SetText(s.InspirationText);
        if (s.FullView)
            RenewFullViewText();
        return;
    }
    if (s.EntryRejected || (s.CurMethod == Method::Converse && s.EnterAdvances))
        return;
    const std::string shown = txtResponse.Text();
    if (shown == s.CurrentDirection)
        txtResponse.SetText(s.InspirationText);
    else if (shown == Exchange.CurSuggestion)
        txtResponse.SetText(s.CurrentDirection);
    else if (shown == s.InspirationText)
        txtResponse.SetText(Exchange.CurSuggestion);
    txtResponse.SetSelStart(static_cast<int>(txtResponse.Text().size()));
}

void WriteWindow::DialogueBoxClick()
{
    if (MethodRuns(s.CurMethod) || s.FullView) {
        if (cmdDisplay.Caption() != caption::File && cmdDisplay.Enabled() && cmdDisplay.Visible())
            DisplayClick();
        return;
    }
    if (s.CurMethod != Method::Idle)
        return;
    PickSuggestion();
    GenLibStatus();
}

}  // namespace kvr
