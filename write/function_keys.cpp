// The window's keys before any control sees them: nothing while the window
// loads, the paging keys in the full view, Esc, and F1 to F12 standing for
// clicks on the command panels (Save and Print have no key). The function
// keys are always swallowed, whether or not they act.
#include "write/captions.h"
#include "write/write_window.h"

namespace kvr {

// A panel pressed from the keyboard: its MouseDown with that button, then
// its Click, as for the mouse.
void WriteWindow::PressPanel(Panel3D& panel, Mouse button)
{
    if (panel.MouseDown)
        panel.MouseDown(button, ShiftKey::None, 0, 0);
    if (panel.Click)
        panel.Click();
}

void WriteWindow::FormKeyDown(Key& keyCode, ShiftKey /*shift*/)
{
    escSwallowed_ = false;
    if (s.CurMethod == Method::Loading) {
        keyCode = Key::None;
        return;
    }
    if (s.FullView) {
        const int end = txtSaved.TextLength();
        switch (keyCode) {
        case Key::PageUp:
        case Key::Home:
        case Key::Up:
            keyCode = Key::None;
            txtSaved.SetSelStart(0);
            return;
        case Key::PageDown:
        case Key::End:
        case Key::Down:
            keyCode = Key::None;
            txtSaved.SetSelStart(end);
            return;
        default: break;
        }
    }
    if (keyCode == Key::Escape) {
        const bool cancel = cmdNew.Caption() == caption::Cancel;
        if (s.CurMethod == Method::Converse ||
            (cancel && (s.CurMethod == Method::Supposition || s.CurMethod == Method::Notation))) {
            keyCode = Key::None;
            escSwallowed_ = true;
            if (cmdNew.Click)
                cmdNew.Click();
            return;
        }
        if (s.CurMethod != Method::Supposition)
            return;
        // In a Supposition whose New panel does not read "Cancel", Esc is F5.
        keyCode = FunctionKey(5);
        escSwallowed_ = true;
    }
    const int f = FunctionKeyNumber(keyCode);
    if (f == 0)
        return;
    keyCode = Key::None;
    auto raisedAndEnabled = [](const Panel3D& p) { return p.BevelOuter() != Bevel::Inset && p.Enabled(); };
    switch (f) {
    case 1:
        if (cmdHelp.BevelOuter() != Bevel::Inset)
            PressPanel(cmdHelp, Mouse::Left);
        break;
    case 2:
    case 4:
        if (cmdKnow.BevelOuter() != Bevel::Inset)
            PressPanel(cmdKnow, f == 2 ? Mouse::Left : Mouse::Right);
        break;
    case 3:
        if (raisedAndEnabled(cmdRetrieve))
            PressPanel(cmdRetrieve, Mouse::Left);
        break;
    case 5:
        if (raisedAndEnabled(cmdConverse))
            PressPanel(cmdConverse, Mouse::Left);
        break;
    case 6:
        if (raisedAndEnabled(cmdSuppose))
            PressPanel(cmdSuppose, Mouse::Left);
        break;
    case 7:
        if (raisedAndEnabled(cmdNotate))
            PressPanel(cmdNotate, Mouse::Left);
        break;
    case 9:
        if (cmdClear.Enabled() && cmdClear.Click)
            cmdClear.Click();
        break;
    case 10:
        if (cmdRemove.Enabled() && cmdRemove.Caption() != caption::Continue && cmdRemove.Click)
            cmdRemove.Click();
        break;
    case 11:
        if (cmdDisplay.Enabled() && cmdDisplay.Caption() != caption::File && cmdDisplay.Click)
            cmdDisplay.Click();
        break;
    case 12:
        if (cmdNew.Enabled() && cmdNew.Click)
            cmdNew.Click();
        break;
    default: break;
    }
}

}  // namespace kvr
