// The Write window's load, its one-shot start timer, its coupling with the
// Read and Background windows on resize, and its unload, which ends the
// program.
#include "core/dialogue_library/dialogue_library.h"
#include "core/display/display.h"
#include "core/program.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "core/ui/back_window.h"
#include "core/ui/banner.h"
#include "core/ui/startup.h"
#include "engine/engine.h"
#include "engine/seeds.h"
#include "libraries/libraries.h"
#include "platform/base/clock.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"
#include "platform/base/screen.h"
#include "platform/qt/app.h"
#include "platform/qt/end_request.h"
#include "write/write_window.h"

#include <cmath>

namespace kvr {

int StartTimerInterval(float t0, float now)
{
    double elapsed = static_cast<double>(now) - static_cast<double>(t0);
    if (elapsed < 0)
        elapsed = 2;                       // the clock passed midnight during the load
    long ms = std::lrint(elapsed * 1000);  // halves to even
    return 3000 - ms > 0 ? static_cast<int>(3000 - ms) : 100;
}

void WriteWindow::Load(BankPreload* banks, LibraryPreload* libraries)
{
    ScaleWriteWindow();
    ScreenSize screen = Screen();
    form.Move((screen.Width - form.Width()) / 2, (screen.Height - form.Height()) / 1.9, form.Width(), form.Height());
    txtAnalyze.SetBackColor({255, 255, 224});
    SetWriteColors();
    hover.HoverPanel = &cmdDisplay;
    s.CurMethod = Method::Loading;
    BuildTexts();
    // The Read window's changes to the Dialogue Library show at once in the
    // New Dialogue view only: elsewhere the Dialogue box shows the Dialogue.
    ReaderCoupling.GenLibStatus = [this] {
        if (s.CurMethod == Method::Idle && !s.FullView)
            GenLibStatus();
    };
    // The end of the desktop session and the signals that ask the program to
    // end close the window as the user's close does: an unfinished Dialogue
    // is kept for the next start. One that comes while the program starts
    // waits until the start timer has shown the window, which can close.
    SetEndRequestHandler([this] {
        if (!s.Shown)
            s.EndRequested = true;
        else if (Program.RunState != Run::Closing)
            form.Unload();
    });
    ReaderCoupling.ReturnFromReader = [this] {
        for (Panel3D* p : {&cmdHelp, &cmdKnow, &cmdRetrieve})
            p->SetBevelOuter(Bevel::Raised);
        if (form.State() == WindowState::Minimized)
            form.SetWindowState(WindowState::Normal);
    };

    InitKeyHistory();
    float t0 = SecondsSinceMidnight();
    SetHourglass(true);
    LoadSystem(banks);
    DoEvents();
    LoadLibraries(libraries);
    DoEvents();
    ReaderCoupling.LoadReader();
    ListDialogueLibrary();
    DoEvents();

    Timer1.SetInterval(StartTimerInterval(t0, SecondsSinceMidnight()));
    Timer1.SetEnabled(true);
    if (Settings.GuestMode)
        SetPanelEnabled(cmdRetrieve, false);
}

void WriteWindow::StartTimerTick()
{
    Timer1.SetEnabled(false);
    SetHourglass(false);
    std::int16_t size = Settings.WriteWindowFontSize;
    if (size >= 1 && size <= WriteTextSizes)
        for (TextBox* b : {&txtMirror, &txtResponse, &txtAnalyze, &txtSaved})
            b->SetFont({"Times New Roman", Display.TextFontSize[size], Display.TextFontBold[size]});
    txtMirror.SetBackColor({190, 190, 196});

    for (Control* c : std::initializer_list<Control*>{&txtNote, &cmdKnow, &cmdConverse, &cmdSuppose, &cmdNotate,
                                                      &cmdRetrieve, &cmdHelp})
        c->SetVisible(true);
    // Panel1 covers the whole window: it ends at the very back, the lower
    // panels just in front of it.
    for (Control* c :
         std::initializer_list<Control*>{&cmdRemove, &cmdClear, &cmdDisplay, &cmdPrint, &cmdSave, &cmdNew, &Panel1}) {
        c->SetVisible(true);
        c->SendToBack();
    }
    NewDialogue();
    txtMirror.SetVisible(true);
    txtResponse.SetVisible(true);
    DoEvents();
    UnloadBanner();
    DoEvents();
    form.SetWindowState(WindowState::Normal);
    if (IsWideScreen())
        ShowBack();
    form.Show();
    s.Shown = true;
    if (s.EndRequested && Program.RunState != Run::Closing)
        form.Unload();
}

void WriteWindow::FormResize()
{
    WindowState state = form.State();
    if (state == WindowState::Minimized && ReaderCoupling.ReaderState == Reader::Closed && BackForm())
        HideBack();
    if (state == WindowState::Normal && ReaderCoupling.ReaderState == Reader::Open)
        ReaderCoupling.CloseReader();
    if (!BackVisible() && form.State() == WindowState::Normal && BackFlags.BackShown == Background::Shown) {
        ShowBack();
        HideBackHint();
        if (form.Visible())
            form.BringToFront();
    }
}

// A Dialogue in progress, or a finished one whose temporary save failed, is
// written to the temporary files for the next start to resume it. When that
// fails the user chooses: go back to the window (to save, print or file the
// Dialogue, or free some space and close again), or go on and lose it.
// Returns false when the user goes back.
bool WriteWindow::KeepUnfinishedDialogue()
{
    if (!CloseKeepsDialogue())
        return true;
    try {
        WriteTempDialogue();
        return true;
    } catch (const std::exception& e) {
        return MsgBox("Your Dialogue could not be kept for your next session (" + ErrorText(ErrorCode(e)) + ")." +
                          CrLf2 +
                          "Click 'No' to go back to your Dialogue: you may save, print or file it, or free some "
                          "space, and close again. Click 'Yes' to go on without it: the Dialogue will be lost.",
                      Mb::YesNo | Mb::Exclamation | Mb::DefaultButton2, "Dialogue Not Kept") == Mb::Yes;
    }
}

// The user closes the window: an unfinished Dialogue is kept for the next
// start, and the program ends. A Dialogue that cannot be kept may stop the
// close.
bool WriteWindow::FormQueryUnload()
{
    if (!KeepUnfinishedDialogue())
        return true;
    Tn.SetEnabled(false);
    txtMirror.SetEnabled(false);
    form.Hide();
    ReaderCoupling.RequestReaderUnload();
    CloseProgram();
    return false;
}

}  // namespace kvr
