// The Read window's keys before any control sees them, and the mouse
// buttons on its command panels: the left button presses a panel in, the
// others are refused with a box and run no command.
#include "platform/base/msgbox.h"
#include "reader/read_window.h"

namespace kvr {

// The key table. Enter, Esc, Space and F1 are tried first; then the step
// keys, each on the code the test before left, so that one key runs one
// command at the most. A key that acts never reaches the focused control.
void ReadWindow::FormKeyDown(Key& keyCode, ShiftKey /*shift*/)
{
    switch (keyCode) {
    case Key::Return:
        // In search mode Enter belongs to the Search box.
        if (!s.SearchMode && cmdSelect.Enabled()) {
            keyCode = Key::None;
            SelectClick();
        }
        break;
    case Key::Escape:
        if (cmdSelect.Enabled()) {
            keyCode = Key::None;
            SelectClick();
        }
        break;
    case Key::Space:
        // In search mode a blank is typed into the Search box.
        if (!s.SearchMode) {
            keyCode = Key::None;
            WindowClick();
        }
        break;
    case Key::F1:
        keyCode = Key::None;
        MsgBox("The Read Window instructions are available when Library content is not being displayed. If content "
               "is being displayed, click 'Index'. If the instruction text is not visible, click 'Window' to change "
               "the window mode." +
                   CrLf2 +
                   "You may review the complete details by clicking 'Help' in the Write window to review the Read "
                   "window instructions.",
               Mb::OkOnly | Mb::Information, "Corvane Ismerel Help");
        break;
    default: break;
    }
    struct StepKey {
        Key Code;
        const Panel3D& Panel;
        void (ReadWindow::*Command)();
    };
    const StepKey steps[] = {{Key::PageUp, cmdPrior, &ReadWindow::PriorClick},
                             {Key::Up, cmdPrior, &ReadWindow::PriorClick},
                             {Key::PageDown, cmdNext, &ReadWindow::NextClick},
                             {Key::Down, cmdNext, &ReadWindow::NextClick}};
    for (const StepKey& step : steps) {
        if (keyCode == step.Code && step.Panel.Enabled()) {
            keyCode = Key::None;
            (this->*step.Command)();
        }
    }
}

void ReadWindow::PanelMouseDown(Panel3D& panel, Mouse button)
{
    s.PanelClickRefused = button != Mouse::Left;
    if (button == Mouse::Left) {
        panel.SetBevelOuter(Bevel::Inset);
        return;
    }
    MsgBox(&panel == &cmdWindow ? "Right-click is not available on the Corvane Ismerel Reader. Close this message, "
                                  "then press 'F1' to review the Read window instructions."
                                : "Right-click is not available on the Reader. Close this message, then press 'F1' "
                                  "to review the Read window instructions.",
           Mb::OkOnly | Mb::Information, "Corvane Ismerel Help");
}

}  // namespace kvr
