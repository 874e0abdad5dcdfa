/*
 * Builds and places the splash window, which also serves as the last window before the program
 * ends. ShowBanner creates it and runs Load on first use, and runs Load again on a later call only
 * when RunState is Closing. Load lays out the panels and centres the window. In closing mode it
 * also unloads the background and starts a 700 ms timer whose tick deletes the export file and
 * ends the program.
 */
#include "core/ui/banner.h"

#include "core/export/export.h"
#include "core/program.h"
#include "core/ui/back_window.h"
#include "core/ui/icon.h"
#include "platform/base/run_owned.h"
#include "platform/base/screen.h"
#include "platform/base/terminate.h"
#include "platform/qt/app.h"
#include "platform/qt/forms.h"

#include <memory>

namespace kvr {
namespace {

struct BannerWindow {
    Form form{"frmBanner"};
    Panel3D Frame1{form, "Frame1"};
    Panel3D Frame2{form, "Frame2"};
    PictureBox Picture1{form, "Picture1"};
    Shape Shape1{form, "Shape1"};
    FormTimer Timer1{form, "Timer1"};

    BannerWindow();
    void Load();
};

RunOwned<BannerWindow> banner;

BannerWindow::BannerWindow()
{
    form.SetBorderStyle(BorderStyle::None);
    form.SetBackColor({0, 0, 128});
    Frame1.SetCaption("orvessine     ");
    // The caption stands in the strip the inner panel leaves free below it.
    Frame1.SetAlignment(CaptionAlignment::RightBottom);
    Frame1.SetFont({"Times New Roman", 12, true, false});
    Frame1.SetForeColor({128, 0, 128});
    Frame2.SetCaption("Corvane       Ismerel");
    Frame2.SetFont({"Times New Roman", 20.25f, true, false});
    Frame2.SetForeColor({0, 0, 128});
    Picture1.SetPicture(ProgramIconXpm);
    Shape1.SetBorderColor({0, 0, 192});
    // Load gives the timer its 700 ms and enables it, in closing mode only.
    Timer1.SetInterval(0);
    Timer1.Tick = [] {
        DeleteExportFile();  // the text editor has had its time to read it
        EndProgram();
    };
}

void BannerWindow::Load()
{
    SetHourglass(true);
    Frame1.Move(720, 840, 6495, 1695);
    Frame2.Move(Frame1.Left() + 360, Frame1.Top() + 360, 5175, 855);
    Picture1.Move(Frame1.Left() + 3120, Frame1.Top() + 570, 495, 495);
    // The window is the outer panel plus its offset on both sides: 6495 + 2 × 720 = 7935 twips
    // wide and 1695 + 2 × 840 = 3375 high.
    double height = Frame1.Height() + 2 * Frame1.Top();
    double width = Frame1.Width() + 2 * Frame1.Left();
    ScreenSize screen = Screen();
    // Dividing the free height by 2.3 rather than 2 sets the splash a little above the screen's
    // centre.
    form.Move((screen.Width - width) / 2, (screen.Height - height) / 2.3, width, height);
    Shape1.Move(30, 30, width - 60, height - 60);
    Frame1.SetBackColor({172, 172, 172});
    Frame2.SetBackColor({190, 190, 196});
    Picture1.SetBackColor({190, 190, 196});
    Frame2.ZOrder();
    Picture1.ZOrder();
    Shape1.ZOrder();
    if (Program.RunState == Run::Closing) {
        UnloadBack();
        Timer1.SetInterval(700);
        Timer1.SetEnabled(true);
    }
}

}  // namespace

void ShowBanner()
{
    if (!banner) {
        banner = std::make_unique<BannerWindow>();
        banner->Load();
    } else if (Program.RunState == Run::Closing) {
        banner->Load();
    }
    banner->form.Show();
}

void UnloadBanner()
{
    banner.reset();
}

Form* BannerForm()
{
    return banner ? &banner->form : nullptr;
}

}  // namespace kvr
