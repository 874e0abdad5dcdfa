/*
 * Keeps the grey full-screen background window behind the working windows. ShowBack creates it and
 * runs Load only on first use; later calls only show it and send it to the back. A click records
 * the background as Hidden and hides it. Mouse movement over it arms Timer1, whose ticks alternate
 * between showing the hint and hiding it, and BackFlags carries that state to the Write and Read
 * windows.
 */
#include "core/ui/back_window.h"

#include "platform/base/run_owned.h"
#include "platform/qt/forms.h"

#include <cstdint>
#include <memory>

namespace kvr {

BackWindowState BackFlags;

namespace {

const char* kHint = "Remove the background by clicking this window. To restore the background, click the Write or Read "
                    "window border.";

struct BackWindow {
    Form form{"frmBack"};
    Label Label1{form, "Label1"};
    FormTimer Timer1{form, "Timer1"};
    // Counts the Shows ticks since the last Load or click; from 3 on, a Shows tick leaves the
    // label hidden, so the hint appears at most three times.
    std::int16_t HintShowCount = 0;

    BackWindow();
    void Load();
    void TimerTick();
};

RunOwned<BackWindow> back;

BackWindow::BackWindow()
{
    form.SetBorderStyle(BorderStyle::FixedToolWindow);
    form.SetShowInTaskbar(false);
    // Whatever brings it forward, the working windows stay in front of it.
    form.SetStaysBehind(true);
    form.SetBackColor({128, 128, 128});
    Label1.SetCaption(kHint);
    Label1.Move(60, 60, 10215, 495);
    Label1.SetForeColor({192, 192, 192});
    Label1.SetTransparent(true);
    form.MouseDown = [this](Mouse, ShiftKey, float, float) {
        BackFlags.BackShown = Background::Hidden;
        form.Hide();
        HintShowCount = 0;
    };
    // Acts only while the hint is hidden: the move arms a 500 ms tick that shows it.
    form.MouseMove = [this](Mouse, ShiftKey, float, float) {
        if (Label1.Visible())
            return;
        BackFlags.BackHintPhase = HintTick::Shows;
        Timer1.SetInterval(500);
        Timer1.SetEnabled(true);
    };
    Timer1.Tick = [this] { TimerTick(); };
}

void BackWindow::Load()
{
    BackFlags.BackShown = Background::Shown;
    HintShowCount = 0;
    BackFlags.BackHintPhase = HintTick::Shows;
    Label1.SetVisible(false);
    form.SetCaption("Corvane Orvessine");
    form.SetWindowState(WindowState::Maximized);
}

void BackWindow::TimerTick()
{
    // For example, the first Shows tick comes 500 ms after a move, shows the label and sets 6000
    // ms; the Hides tick six seconds later hides it and stops the timer.
    if (BackFlags.BackHintPhase == HintTick::Shows) {
        if (HintShowCount < 3)
            Label1.SetVisible(true);
        Timer1.SetInterval(6000);
        ++HintShowCount;
        BackFlags.BackHintPhase = HintTick::Hides;
    } else {
        Label1.SetVisible(false);
        Timer1.SetEnabled(false);
        BackFlags.BackHintPhase = HintTick::Shows;
    }
}

}  // namespace

void ShowBack()
{
    if (!back) {
        back = std::make_unique<BackWindow>();
        back->Load();
    }
    back->form.Show();
    back->form.SendToBack();
}

void HideBack()
{
    if (back)
        back->form.Hide();
}

void UnloadBack()
{
    back.reset();
}

bool BackVisible()
{
    return back && back->form.Visible();
}

void HideBackHint()
{
    // With the phase at Hides, a tick already pending only hides the label and stops the timer,
    // and never shows the hint.
    BackFlags.BackHintPhase = HintTick::Hides;
    if (back)
        back->Label1.SetVisible(false);
}

void SetBackShown()
{
    BackFlags.BackShown = Background::Shown;
}

Form* BackForm()
{
    return back ? &back->form : nullptr;
}

}  // namespace kvr
