/*
 * Builds and runs the modal window where the user finds the setup folder. The constructor lays out
 * the controls and wires their events. Load centres the window and opens it on StartDrive. Each
 * folder change runs CheckFolder, which lists the main program's file there; when the file is
 * found, it enables Continue and stores the folder in SetupDir. A drive change moves the folder
 * list, retrying or reporting a disk error. Cancel may end the installer: the window records that
 * in ended, and LocateSetupFiles rethrows it once the modal loop returns.
 */
#include "installer/path_window.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/ui/design_table.h"
#include "installer/background_window.h"
#include "installer/installer_state.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"
#include "platform/base/screen.h"
#include "platform/qt/forms.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace kvr {
namespace {

struct PathWindow {
    Form form{"frmPath"};
    Label Label1{form, "Label1"};
    Label lblPath{form, "lblPath"};
    DriveListBox Drive1{form, "Drive1"};
    DirListBox Dir1{form, "Dir1"};
    Label Label4{form, "Label4"};
    FileListBox File1{form, "File1"};
    CommandButton cmdContinue{form, "cmdContinue", "Continue  >>"};
    CommandButton cmdCancel{form, "cmdCancel", "Cancel"};
    // Set by Continue just before it hides the window.
    bool continued = false;
    bool ended = false;  // the installer ended here (under the test seam of its end)

    PathWindow();
    void Load();
    void CheckFolder();
    void ShowResult(const std::string& result);
    void DriveChanged();
    void Cancel();
};

// The window being shown, which PathForm hands out; LocateSetupFiles sets it before the modal loop
// and clears it afterwards.
PathWindow* window = nullptr;

PathWindow::PathWindow()
{
    // It names the folders as the file system has them.
    form.SetTextsNamePaths(true);
    form.SetCaption("Location of Setup Files");
    form.SetBorderStyle(BorderStyle::FixedSingle);
    form.SetBackColor({192, 192, 192});
    form.SetFont({"MS Sans Serif", 8.25f, true, false});
    PlaceControls({{&Label1, 360, 240, 4815, 615},
                   {&lblPath, 360, 960, 4815, 255},
                   {&Drive1, 360, 1320, 2655, 315},
                   {&Dir1, 360, 1800, 2655, 2055},
                   {&Label4, 3480, 1320, 1455, 255},
                   {&File1, 3480, 1560, 1455, 225},
                   {&cmdContinue, 3480, 2160, 1455, 375},
                   {&cmdCancel, 3480, 3480, 1455, 375}},
                  1.0);
    const FontSpec font{"MS Sans Serif", 8.25f, true, false};
    for (Control* c :
         std::initializer_list<Control*>{&Label1, &lblPath, &Drive1, &Dir1, &Label4, &File1, &cmdContinue, &cmdCancel})
        c->SetFont(font);
    for (Label* l : {&Label1, &lblPath, &Label4})
        l->SetTransparent(true);
    Label1.SetCaption("Select the drive and directory folder of the setup files. Single-click the correct drive if "
                      "the files are not on the drive shown. Double-click the folder to select it.");
    lblPath.SetForeColor({128, 0, 0});
    Label4.SetAutoSize(true);
    Label4.SetCaption("Located file:");
    Dir1.SetBackColor({255, 255, 255});
    Dir1.SetForeColor({0, 0, 0});
    form.SetDefaultButton(&cmdContinue);
    form.SetCancelButton(&cmdCancel);
    Dir1.Change = [this] { CheckFolder(); };
    Drive1.Change = [this] { DriveChanged(); };
    cmdContinue.Click = [this] {
        continued = true;
        form.Hide();
    };
    cmdCancel.Click = [this] {
        // The installer's end, thrown inside Cancel, is caught so that it does not escape the
        // event; the window hides, and LocateSetupFiles rethrows it.
        try {
            Cancel();
        } catch (const InstallerEnded&) {
            ended = true;
            form.Hide();
        }
    };
    // Only Continue and Cancel lead out.
    form.QueryUnload = [this] { return !continued; };
}

void PathWindow::Load()
{
    const double width = 5325, height = 4230;
    ScreenSize screen = Screen();
    const SizeTwips inner = DesignInnerSize(width, height);
    // Centred across, and placed at 1/1.7 of the spare height down, which puts it a little above
    // the middle.
    form.Move((screen.Width - inner.Width) / 2, (screen.Height - inner.Height) / 1.7, width, height);
    form.SetClientSize(inner.Width, inner.Height);
    // Continue stays disabled until CheckFolder finds the main program's file.
    cmdContinue.SetEnabled(false);
    File1.SetPattern(InstallLayout::MainProgram);
    // Setting the drive opens its mount point (and checks it).
    Drive1.SetDrive(Installer.StartDrive);
    Dir1.SetPath(Installer.StartDrive);
}

void PathWindow::CheckFolder()
{
    const std::string folder = Dir1.Path();
    File1.SetPath(folder);
    // A non-empty first entry means that a file matching the main program's name is in this
    // folder.
    if (!File1.List(0).empty()) {
        ShowResult("Files are found in " + folder);
        lblPath.SetForeColor({0, 0, 255});
        cmdContinue.SetEnabled(true);
        // Stored with a trailing '/', as SetupDir keeps it: "/media/cd" becomes "/media/cd/".
        Installer.SetupDir = folder.back() == '/' ? folder : folder + "/";
    } else {
        // A miss leaves Continue and SetupDir as an earlier hit set them, so Continue still
        // accepts the last folder where the file was found.
        ShowResult("Files are not in " + folder + ". Select another folder.");
    }
}

// The result takes the height of its text, wrapped in the width of the
// instructions above it, so that a path of an ordinary length shows whole
// inside the window; a result of more than one line rises just enough to
// stay clear of the drive list, never into the instructions.
void PathWindow::ShowResult(const std::string& result)
{
    const double top = 960, instructionsEnd = Label1.Top() + Label1.Height();
    lblPath.SetCaption(result);
    const double height = lblPath.TextHeight();
    // Worked: Label1 ends at 240 + 615 = 855 and Drive1 starts at 1320. A 255-twip text gives
    // min(960, 1065) = 960, so the label stays in place. A 600-twip text gives max(855, min(960,
    // 720)) = 855, so the label rises only to the instructions' end.
    lblPath.Move(lblPath.Left(), std::max(instructionsEnd, std::min(top, Drive1.Top() - height)), lblPath.Width(),
                 height);
}

void PathWindow::DriveChanged()
{
    // Loops only while the user picks Retry on an empty drive; success returns at once, and any
    // other error, or Cancel, falls through to the reset below.
    for (;;) {
        try {
            Dir1.SetPath(Drive1.Drive());
            return;
        } catch (const std::exception& e) {
            const Err n = ErrorCode(e);
            if (n == Err::DeviceUnavailable || n == Err::DiskNotReady) {
                if (MsgBox("The selected drive is empty. Insert the disk with the setup files.", Mb::RetryCancel,
                           "Empty Drive") == Mb::Retry)
                    continue;
            } else {
                MsgBox("Error " + std::to_string(ErrNumber(n)) +
                           " has been encountered on your selected drive. Check the disk and try again.",
                       Mb::OkOnly | Mb::Exclamation, "Disk Error");
            }
            break;
        }
    }
    // Back to the drive of the folder shown.
    auto change = std::move(Drive1.Change);
    Drive1.SetDrive(Dir1.Path());
    Drive1.Change = std::move(change);
}

void PathWindow::Cancel()
{
    if (MsgBox("This will terminate your installation. Run the install program again when you wish to start over.",
               Mb::OkCancel, "Terminate Installation") != Mb::Ok)
        return;
    std::error_code ec;
    // Moves the current directory off the setup folder to WinDrive before ending; a failure to
    // move is ignored through ec.
    std::filesystem::current_path(Folders.WinDrive, ec);
    EndInstaller();
}

}  // namespace

void LocateSetupFiles()
{
    PathWindow locator;
    locator.form.SetOwner(BackgroundForm());
    window = &locator;
    try {
        locator.Load();
    } catch (const KvrError&) {
        // A start folder that cannot be listed: the user picks another.
    }
    // Returns once Continue, or an end caught in Cancel, hides the window.
    locator.form.ShowModal();
    window = nullptr;
    // The end caught inside the Cancel event is rethrown here, outside the modal loop, so the
    // start-up sees the installer end.
    if (locator.ended)
        throw InstallerEnded{};
}

Form* PathForm()
{
    return window ? &window->form : nullptr;
}

}  // namespace kvr
