/*
 * Builds the uninstaller's one window and keeps it in a RunOwned holder that LoadUninstallWindow
 * fills and UnloadUninstallWindow empties. The button leads through one confirmation box to
 * RemoveInstallation, and the RemovalReport it returns decides the closing box: a success box when
 * Errors is clear, otherwise the joined Reasons, worded by Refused. Every path through Uninstall,
 * and closing the window, ends in EndProgram. Interrupts are turned into end requests before the
 * window is built, and Load sets up the folders before the window is shown, so before the button
 * can be clicked.
 */
#include "uninstaller/uninstall_window.h"

#include "core/folders/folders.h"
#include "platform/base/msgbox.h"
#include "platform/base/run_owned.h"
#include "platform/base/screen.h"
#include "platform/base/terminate.h"
#include "platform/qt/end_request.h"
#include "platform/qt/forms.h"
#include "uninstaller/removal.h"

#include <algorithm>
#include <memory>

namespace kvr {
namespace {

// A red disc crossed by a white bar.
// clang-format off
const char* const UninstallIconXpm[] = {
    "32 32 4 1",
    ". c None",
    "d c #800000",
    "r c #FF0000",
    "w c #FFFFFF",
    "................................",
    "............dddddddd............",
    ".........dddddrrrrddddd.........",
    "........dddrrrrrrrrrrddd........",
    "......dddrrrrrrrrrrrrrrddd......",
    ".....ddrrrrrrrrrrrrrrrrrrdd.....",
    "....ddrrrrrrrrrrrrrrrrrrrrdd....",
    "....drrrrrrrrrrrrrrrrrrrrrrd....",
    "...ddrrrrrrrrrrrrrrrrrrrrrrdd...",
    "..ddrrrrrrrrrrrrrrrrrrrrrrrrdd..",
    "..ddrrrrrrrrrrrrrrrrrrrrrrrrdd..",
    "..drrrrrrrrrrrrrrrrrrrrrrrrrrd..",
    ".ddrrrrrrrrrrrrrrrrrrrrrrrrrrdd.",
    ".ddrrwwwwwwwwwwwwwwwwwwwwwwrrdd.",
    ".drrrwwwwwwwwwwwwwwwwwwwwwwrrrd.",
    ".drrrwwwwwwwwwwwwwwwwwwwwwwrrrd.",
    ".drrrwwwwwwwwwwwwwwwwwwwwwwrrrd.",
    ".drrrwwwwwwwwwwwwwwwwwwwwwwrrrd.",
    ".ddrrwwwwwwwwwwwwwwwwwwwwwwrrdd.",
    ".ddrrrrrrrrrrrrrrrrrrrrrrrrrrdd.",
    "..drrrrrrrrrrrrrrrrrrrrrrrrrrd..",
    "..ddrrrrrrrrrrrrrrrrrrrrrrrrdd..",
    "..ddrrrrrrrrrrrrrrrrrrrrrrrrdd..",
    "...ddrrrrrrrrrrrrrrrrrrrrrrdd...",
    "....drrrrrrrrrrrrrrrrrrrrrrd....",
    "....ddrrrrrrrrrrrrrrrrrrrrdd....",
    ".....ddrrrrrrrrrrrrrrrrrrdd.....",
    "......dddrrrrrrrrrrrrrrddd......",
    "........dddrrrrrrrrrrddd........",
    ".........dddddrrrrddddd.........",
    "............dddddddd............",
    "................................",
};
// clang-format on

const std::string RemoveCaption = "Remove the Corvane Ismerel";

const std::string WarningText =
    "    This procedure will remove the Corvane Ismerel and all its components from your system. Be certain that "
    "the Corvane Ismerel program is closed, or the removal will fail." +
    CrLf2 + "    If you are uncertain, close this window, then review the Ismerel User's Manual.";

// Members are built in declaration order, so form exists before Label1 and cmdUninstall, whose
// constructors take it.
struct UninstallWindow {
    Form form{"frmUninstall"};
    Label Label1{form, "Label1"};
    CommandButton cmdUninstall{form, "cmdUninstall", RemoveCaption};

    UninstallWindow();
    void Load();
    void Uninstall();
};

// Empty until LoadUninstallWindow and again after UnloadUninstallWindow; UninstallForm reads it to
// answer nullptr.
RunOwned<UninstallWindow> window;

UninstallWindow::UninstallWindow()
{
    form.SetCaption(RemoveCaption);
    form.SetBorderStyle(BorderStyle::FixedSingle);
    form.SetIcon(UninstallIconXpm);
    // The window's default font, which its controls take.
    form.SetFont(FontSpec{});
    // Design size: the label ends at 240 + 1215 = 1455, which leaves 225 of room above the button
    // at 1680; Load may grow the label into that room.
    Label1.Move(240, 240, 4455, 1215);
    Label1.SetBorder(true);
    Label1.SetBackColor({255, 192, 192});
    cmdUninstall.Move(960, 1680, 3015, 375);
    // The lambda holds this, which stays valid while window owns the object.
    cmdUninstall.Click = [this] { Uninstall(); };
    // Closing the window is the way out that deletes nothing.
    form.QueryUnload = [] {
        EndProgram();
        return false;
    };
}

void UninstallWindow::Load()
{
    // The design's client area, 4935 by 2280, plus the frame, so the client area keeps the design
    // size whatever frame the desktop draws.
    const double width = 4935 + FrameWidthTwips, height = 2280 + FrameHeightTwips;
    const ScreenSize screen = Screen();
    // A little above the middle of the screen.
    form.Move((screen.Width - width) / 2, (screen.Height - height) / 1.9, width, height);
    Label1.SetCaption(WarningText);
    // This desktop's face sets the warning a line longer than the design's
    // did: the label grows down into the room above the button, so that
    // its last paragraph shows whole.
    Label1.Move(240, 240, 4455, std::max(1215.0, Label1.TextHeight()));
    // Removal reads Folders, so the folders are set up here, before Show and any click on
    // cmdUninstall.
    InitFolders();
}

void UninstallWindow::Uninstall()
{
    // Every path below ends the program, so the window is never shown again.
    form.Hide();
    // Only Yes goes on: No, Cancel or closing the box ends the program with nothing removed.
    // DefaultButton2 makes No the default answer.
    if (MsgBox("Are you certain you wish to remove the Corvane Ismerel from your system? If not, close this window.",
               Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2,
               "Remove the Corvane Ismerel from your System") != Mb::Yes) {
        EndProgram();
        return;
    }
    const RemovalReport report = RemoveInstallation();
    // A refused removal also sets Errors, so it always reaches the error box below.
    if (!report.Errors) {
        MsgBox("The Corvane Ismerel has been removed from your system.", Mb::OkOnly | Mb::Exclamation,
               "Removal is Complete");
        EndProgram();
        return;
    }
    std::string reasons;
    for (const std::string& reason : report.Reasons)
        reasons += (reasons.empty() ? "" : "\r\n") + reason;
    // Refused puts the reasons first and says nothing was removed; otherwise a general sentence
    // leads and the reasons follow it.
    const std::string text = report.Refused ? reasons + CrLf2 + "Nothing has been removed."
                                            : "One or more errors were encountered during the uninstall procedure. "
                                              "Some of the components were missing or previously uninstalled." +
                                                  CrLf2 + reasons;
    MsgBox(text, Mb::OkOnly | Mb::Exclamation, "Uninstall Error(s)");
    EndProgram();
}

}  // namespace

void LoadUninstallWindow()
{
    // A removal is never cut off halfway: an interrupt, as the end signals,
    // ends the program once it is through.
    TreatInterruptAsEndRequest();
    window = std::make_unique<UninstallWindow>();
    window->Load();
    window->form.Show();
    window->cmdUninstall.SetFocus();
}

void UnloadUninstallWindow()
{
    // Destroys the window; UninstallForm answers nullptr from now on.
    window.reset();
}

Form* UninstallForm()
{
    return window ? &window->form : nullptr;
}

}  // namespace kvr
