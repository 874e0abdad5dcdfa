/*
 * Lets the user pick a display size class, writing each clicked option straight into
 * Settings.DisplaySize. Load records the size in force as PriorDisplaySize and checks the matching
 * option. OK keeps the clicked size, while Cancel and an unload request both restore the recorded
 * one. Every way out goes through Leave, which hides the window and then calls CloseProgram.
 */
#include "core/display/display.h"
#include "core/settings/settings.h"
#include "core/ui/captions.h"
#include "core/ui/settings_windows.h"
#include "core/ui/small_window.h"
#include "core/ui/startup.h"
#include "platform/base/run_owned.h"

#include <array>
#include <memory>

namespace kvr {
namespace {

struct DisplaySizeWindow {
    Form form{"frmResize"};
    Label Frame1{form, "Frame1"};
    OptionButton Option4{form, "Option4", "90% for 12\" display, 640x480 (not recomnd)"};
    OptionButton Option1{form, "Option1", "100% for 15\" display, 800x600 resolution"};
    OptionButton Option2{form, "Option2", "120% for 17\" display, 1280x960 resolution"};
    OptionButton Option3{form, "Option3", "145% for 19\" display, 1600x1200 resolution"};
    CommandButton cmdOK{form, "cmdOK", std::string(settings_caption::Ok)};
    CommandButton cmdCancel{form, "cmdCancel", "Cancel"};
    // The size in force when the window was loaded, restored when the user leaves without OK.
    std::int16_t PriorDisplaySize = 0;

    DisplaySizeWindow();
    void Load();
    // By display size class.
    std::array<OptionButton*, DisplaySizes> Options() { return {&Option4, &Option1, &Option2, &Option3}; }
    void Leave(bool keepChoice);
};

RunOwned<DisplaySizeWindow> window;

DisplaySizeWindow::DisplaySizeWindow()
{
    form.SetCaption("Display Size");
    Frame1.SetBorder(true);
    Frame1.SetBackColor({0, 128, 128});
    for (std::int16_t size = 0; size < DisplaySizes; ++size) {
        OptionButton* o = Options()[size];
        o->SetBackColor({0, 128, 128});
        o->SetFont(SmallWindowFont(false));
        o->SetForeColor(size == 0 ? Rgb{192, 192, 192} : Rgb{255, 255, 255});
        // The click changes Settings at once, before OK is pressed; only Leave(false) undoes it.
        o->Click = [size] { Settings.DisplaySize = size; };
    }
    cmdOK.SetFont(SmallWindowFont());
    cmdCancel.SetFont(SmallWindowFont());
    form.SetCancelButton(&cmdCancel);
    cmdOK.Click = [this] { Leave(true); };
    cmdCancel.Click = [this] { Leave(false); };
    // Closing the window any other way counts as Cancel.
    form.QueryUnload = [this] {
        Leave(false);
        return false;
    };
}

void DisplaySizeWindow::Load()
{
    PriorDisplaySize = Settings.DisplaySize;
    LayOutSmallWindow(form, 4215, 2625,
                      {{&Frame1, 120, 120, 3975, 1935},
                       {&Option4, 360, 360, 3615, 375},
                       {&Option1, 360, 720, 3495, 375},
                       {&Option2, 360, 1080, 3495, 375},
                       {&Option3, 360, 1440, 3495, 375},
                       {&cmdOK, 840, 2160, 1095, 375},
                       {&cmdCancel, 2280, 2160, 1095, 375}});
    ScaleFonts({&cmdOK, &cmdCancel}, Display.PanelFontSize1);
    ScaleFonts({&Option1, &Option2, &Option3, &Option4}, Display.PanelFontSize1, false);
    // The range check keeps an out-of-range size from indexing past the options; in that case no
    // option starts checked.
    if (Settings.DisplaySize >= 0 && Settings.DisplaySize < DisplaySizes)
        Options()[Settings.DisplaySize]->SetValue(true);
}

void DisplaySizeWindow::Leave(bool keepChoice)
{
    // Restoring PriorDisplaySize undoes every option clicked since Load.
    if (!keepChoice)
        Settings.DisplaySize = PriorDisplaySize;
    form.Hide();
    CloseProgram();
}

}  // namespace

void OpenDisplaySizeWindow()
{
    ShowLoaded(window);
}

Form* DisplaySizeForm()
{
    return FormOf(window);
}

void UnloadDisplaySizeWindow()
{
    window.reset();
}

}  // namespace kvr
