/*
 * Builds the installer's grey background form once, on first use, and keeps it in a RunOwned
 * holder until UnloadBackground resets it. The constructor lays out two title labels, each with a
 * dark copy. Load writes the captions and moves each copy down and right of its title, so the copy
 * reads as a shadow. The public calls other than BackgroundCaption and BackgroundForm load the
 * window when needed; those two give an empty caption or nullptr while no window is loaded.
 */
#include "installer/background_window.h"

#include "installer/installer_state.h"
#include "platform/base/run_owned.h"
#include "platform/qt/forms.h"

#include <memory>

namespace kvr {
namespace {

struct BackgroundWindow {
    Form form{"frmBackGround"};
    Label Label3{form, "Label3"};
    Label Label1{form, "Label1"};
    Label Label4{form, "Label4"};
    Label Label2{form, "Label2"};

    BackgroundWindow();
    void Load();
};

RunOwned<BackgroundWindow> window;

BackgroundWindow::BackgroundWindow()
{
    form.SetBorderStyle(BorderStyle::FixedSingle);
    form.SetBackColor({128, 128, 128});
    form.SetFont({"MS Sans Serif", 8.25f, true, false});
    // Nothing can be done here: the installer's windows stand in front.
    form.SetMousePointer(MousePointer::NoDrop);
    const FontSpec title{"Times New Roman", 24, false, true};
    const FontSpec subtitle{"Times New Roman", 18, false, true};
    // Label2 and Label4 get only their sizes here; Load moves them next to their titles.
    Label1.Move(360, 120, 4695, 735);
    Label2.Move(0, 0, 4935, 855);
    Label3.Move(960, 720, 9855, 615);
    Label4.Move(0, 0, 9975, 615);
    for (Label* l : {&Label1, &Label2})
        l->SetFont(title);
    for (Label* l : {&Label3, &Label4})
        l->SetFont(subtitle);
    for (Label* l : {&Label1, &Label2, &Label3, &Label4})
        l->SetTransparent(true);
    Label1.SetForeColor({192, 255, 255});
    Label2.SetForeColor({64, 64, 64});
    Label3.SetForeColor({192, 255, 255});
    Label4.SetForeColor({0, 0, 0});
    // The dark copies stand behind the titles they shade.
    for (Label* l : {&Label3, &Label1, &Label4, &Label2})
        l->SendToBack();
    // Closing it is not the way out of the installer: the wizard's is.
    form.QueryUnload = [] { return true; };
}

void BackgroundWindow::Load()
{
    const std::string product = "Corvane Ismerel " + ProductVersion;
    Label1.SetCaption(product);
    Label2.SetCaption(product);
    // The title's shadow sits 40 units right of and below it, and the subtitle's shadow 30 units.
    Label2.Move(Label1.Left() + 40, Label1.Top() + 40);
    Label3.SetCaption("Orvessine");
    Label4.SetCaption("Orvessine");
    Label4.Move(Label3.Left() + 30, Label3.Top() + 30);
}

BackgroundWindow& Loaded()
{
    // After UnloadBackground, the next call builds a fresh window and runs Load again.
    if (!window) {
        window = std::make_unique<BackgroundWindow>();
        window->Load();
    }
    return *window;
}

}  // namespace

void SetBackgroundCaption(const std::string& caption)
{
    Loaded().form.SetCaption(caption);
}

std::string BackgroundCaption()
{
    return window ? window->form.Caption() : std::string();
}

void ShowBackground()
{
    Loaded().form.ShowMaximized();
}

void DisableBackground()
{
    Loaded().form.SetEnabled(false);
}

void UnloadBackground()
{
    window.reset();
}

Form* BackgroundForm()
{
    return window ? &window->form : nullptr;
}

}  // namespace kvr
