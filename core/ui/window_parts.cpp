/*
 * Gathers behaviour the program's windows share. It covers a command panel's enabled look, its
 * designed caption, font and bevel, the refusal of keys that would paste into typed-only boxes,
 * and one form for failure boxes.
 */
#include "core/ui/window_parts.h"

#include "platform/base/errors.h"
#include "platform/base/msgbox.h"

namespace kvr {

void SetPanelEnabled(Panel3D& panel, bool enabled)
{
    panel.SetEnabled(enabled);
    panel.SetTextStyle(enabled ? TextStyle3D::Normal : TextStyle3D::Inset);
}

bool RefusePastingKey(Key& keyCode, ShiftKey shift)
{
    // Ctrl is refused as soon as it is pressed, before V can follow, but stays in keyCode.
    if (keyCode == Key::Control) {
        MsgBox("Use of the control key is not allowed.", Mb::OkOnly | Mb::Information, "Invalid Key");
        return true;
    }
    // Shift+Insert is cleared to Key::None, so the key is dropped as well as refused.
    if (keyCode == Key::Insert && Has(shift, ShiftKey::Shift)) {
        keyCode = Key::None;
        MsgBox("Pasting with the Shift and Insert keys is not allowed.", Mb::OkOnly | Mb::Information, "Invalid Key");
        return true;
    }
    return false;
}

void DesignPanels(std::initializer_list<PanelDesign> panels)
{
    for (const PanelDesign& p : panels) {
        p.Panel->SetCaption(std::string(p.Caption));
        p.Panel->SetFont(*p.Font);
        p.Panel->SetForeColor({0, 0, 0});
        p.Panel->SetBevelOuter(Bevel::Raised);
    }
}

void ReportFailure(const std::string& title, const std::string& what, const std::exception& e,
                   const std::string& consequence)
{
    // The box reads what failed, the error's text in parentheses with a full stop, a blank line,
    // then the consequence.
    MsgBox(what + " (" + ErrorText(ErrorCode(e)) + ")." + CrLf2 + consequence, Mb::OkOnly | Mb::Exclamation, title);
}

}  // namespace kvr
