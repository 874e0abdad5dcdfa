/*
 * Starts the installer. InstallerMain takes the setup folder and version. Then, inside one
 * RunInstallerEvent, it builds the log's header, sets up the folders, checks the disk space, the
 * target folders, the fonts and any prior installation, and asks the user to close programs. Last,
 * it either runs the install sequence directly (unattended) or hands control to the wizard window.
 * A failed check shows a box and calls EndInstaller, whose InstallerEnded RunInstallerEvent
 * absorbs; any other exception becomes a system-error box. The state is shared through Installer
 * and Folders, and ConfirmSetupFolder may rewrite the first log line built earlier.
 */
#include "installer/installer_startup.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/program.h"
#include "core/ui/startup.h"
#include "installer/background_window.h"
#include "installer/fontset.h"
#include "installer/install_log.h"
#include "installer/install_sequence.h"
#include "installer/install_window.h"
#include "installer/installer_state.h"
#include "installer/path_window.h"
#include "platform/base/clock.h"
#include "platform/base/cp1252.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/mounts.h"
#include "platform/base/msgbox.h"
#include "platform/base/safe_delete.h"
#include "platform/base/xdg_folders.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace kvr {
namespace {

namespace fs = std::filesystem;

const std::string kInstallationOf = "Corvane Technology -- Installation of Corvane Ismerel ";

// A trailing '/' is ensured so setup file names can be appended directly: "/media/x" gives
// "/media/x/".
std::string CurrentFolder()
{
    std::string folder = fs::current_path().string();
    return folder.back() == '/' ? folder : folder + "/";
}

// "d mmm yy h:mm am/pm", in English whatever the locale.
std::string LogTime(const LocalDateTime& t)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Twelve-hour clock: Hour 0 prints as 12 am, Hour 12 as 12 pm and Hour 14 as 2 pm.
    const int hour = t.Hour % 12 == 0 ? 12 : t.Hour % 12;
    char buf[40];
    // (Month + 11) % 12 maps months 1 to 12 onto indexes 0 to 11, so 1 gives "Jan" and 12 gives
    // "Dec"; the year prints as its last two digits.
    std::snprintf(buf, sizeof buf, "%d %s %02d %d:%02d %s", t.Day, kMonths[(t.Month + 11) % 12], t.Year % 100, hour,
                  t.Minute, t.Hour < 12 ? "am" : "pm");
    return buf;
}

// The version of the main program in the setup folder, from its file
// date; without the date when it cannot be read.
std::string SetupVersion(const std::string& setupDir)
{
    try {
        const LocalDateTime d = FileDateTime(setupDir + InstallLayout::MainProgram);
        return MakeVersionString(d.Year, d.Month, d.Day);
    } catch (const std::exception&) {
        // The same placeholder that TakeSetupFolderAndVersion sets before it tries.
        return ProductVersion + "...";
    }
}

std::string VersionLine()
{
    return "Corvex version " + Installer.VersionString + ".";
}

// Steps 1 and 2: a step that fails is passed over.
void TakeSetupFolderAndVersion()
{
    // Set before the try, so a failure in CurrentFolder still leaves a version, and SetupDir keeps
    // its previous value.
    Installer.VersionString = ProductVersion + "...";
    try {
        Installer.SetupDir = CurrentFolder();
        Installer.VersionString = SetupVersion(Installer.SetupDir);
    } catch (const std::exception&) {
    }
}

void AskToCloseOtherPrograms()
{
    const Mb reply = MsgBox(
        "It is important that you close all Windows programs before installing the Corvane Ismerel, including your "
        "internet browser, etc. Conflicts with open programs might disrupt your installation. If you have an open "
        "program, click 'Cancel'." +
            CrLf2 +
            "In the unlikely event you encounter a problem, the 'Corvex Install Log' and 'Instructions to Repair "
            "Installation' will open into Notepad. Save those documents. The Log has the data and the Instructions "
            "include repair procedures." +
            CrLf2 + "Proceed with the installation?",
        Mb::OkCancel, "Open Windows Programs Must Be Closed");
    // Any reply but OK, Cancel included, ends the installer.
    if (reply != Mb::Ok)
        EndInstaller();
}

// Steps 19 to 21: the setup folder holds the agreement, or the user points
// to the setup files.
void ConfirmSetupFolder()
{
    Installer.SetupDir = CurrentFolder();
    if (FileExists(Installer.SetupDir + InstallLayout::Agreement))
        return;
    // Unattended, nobody can choose a folder, so the installer ends with a box.
    if (Installer.Unattended) {
        MsgBox("The setup files are not in the current folder " + Installer.SetupDir +
                   ". Run the installer from the folder that holds them.",
               Mb::OkOnly | Mb::Exclamation, "Location of Setup Files");
        EndInstaller();
    }
    std::error_code ec;
    // The error_code form ignores a failure; the user then chooses the setup files.
    fs::current_path(Folders.WinDrive, ec);
    LocateSetupFiles();
    // Started from another folder, the installer found no program to date
    // there: the version, and the log's first line, are those of the setup
    // files the user chose.
    const std::string startLine = VersionLine();
    Installer.VersionString = SetupVersion(Installer.SetupDir);
    // rfind with position 0 tests for a prefix, so the line is replaced only while it still opens
    // the log.
    if (Installer.InstallLog.rfind(startLine, 0) == 0)
        Installer.InstallLog.replace(0, startLine.size(), VersionLine());
}

}  // namespace

void CheckDiskSpace()
{
    std::uintmax_t free = 0;
    try {
        free = DiskFreeSpace(Folders.InstallDir);
    } catch (const std::exception&) {
        // Only a failure to read the free space lands here.
        return;  // not known: the installation goes on
    }
    if (free >= MinimumFreeSpace)
        return;
    // Rounded to whole megabytes: 4,600,000 bytes gives 5. When the result is 0 nothing is
    // printed, so the message reads "(M)".
    const long long megabytes = std::llround(static_cast<double>(free) / 1e6);
    MsgBox("Your drive " + Folders.WinDrive + " has insufficient space (" +
               (megabytes == 0 ? std::string() : std::to_string(megabytes)) +
               "M) for the installation of this program. Clear at least 20M additional space on your hard drive, "
               "then try again.",
           Mb::OkOnly | Mb::Critical, "Cannot Install");
    EndInstaller();
}

namespace {

// What the user changes so that the uninstaller could remove the item.
std::string SettingToChange(const RemovedItem& item)
{
    // Classifies why the uninstaller would refuse the item; None and NotFullPath fall through to
    // the general advice below.
    switch (DeleteRefusalInside(item.Base, item.Name)) {
    case DeleteRefusal::HomeNotFullPath:
    case DeleteRefusal::HomeIsRoot: return "Set HOME to your own home folder";
    case DeleteRefusal::Outside:
        if (!item.Variable.empty())
            return "Set " + item.Variable + " to another folder, or unset it";
        // An item outside the allowed folders with no variable took its folder from
        // user-dirs.dirs.
        return "Set XDG_DESKTOP_DIR in the file user-dirs.dirs to another folder";
    case DeleteRefusal::HoldsKeptFolder:
        return "Set HOME, the desktop folder and the XDG variables so that none of them names that folder or a "
               "folder inside it";
    case DeleteRefusal::None:
    case DeleteRefusal::NotFullPath: break;
    }
    return "Give the folders from the root (/)";
}

// The text goes into the log before the box is shown; EndInstaller does not return here.
[[noreturn]] void RefuseFolders(const std::string& reason)
{
    const std::string text = reason + " Nothing has been installed. Installation is canceled.";
    AppendLogLine(text);
    MsgBox(text, Mb::OkOnly | Mb::Exclamation, "Invalid Directory Assignment -- Cannot Install");
    EndInstaller();
}

// Refused before anything is written: folders taken from a relative HOME
// (or XDG_DATA_HOME) would name a different place from every working
// folder; an installation the uninstaller could not remove (it removes
// nothing outside the home, the data, config and desktop folders, nor from
// a home or one of those folders that is the root, nor one of them or a
// folder above one), the cause named; menu entries that could not name the
// program in UTF-8.
void RefuseFoldersTheUninstallerRefuses()
{
    const std::string home = HomeFolder();
    // An empty or relative folder is refused; the first one found ends the installer.
    for (const std::string& folder : {Folders.ProgramFilesDir, Folders.WinDir, home}) {
        if (!folder.empty() && folder[0] == '/')
            continue;
        RefuseFolders("The folder <" + folder + "> is not a full path: the home folder HOME=\"" + home +
                      "\" must be given from the root (/).");
    }
    // Each item with a non-empty Refusal is refused with that reason and the setting to change;
    // the first refused item ends the check.
    for (const RemovedItem& r : RemovedItems()) {
        const std::string refusal = r.Refusal();
        if (refusal.empty())
            continue;
        RefuseFolders("The " + r.Kind() + " <" + r.Path() +
                      "> cannot be installed, because the uninstaller would not be able to remove it later: " +
                      refusal + " " + SettingToChange(r) + ", then install again.");
    }
    // Only these two folders are checked for UTF-8; the home folder is not.
    for (const std::string& folder : {Folders.ProgramFilesDir, Folders.WinDir}) {
        if (IsUtf8(folder))
            continue;
        RefuseFolders("The folder <" + folder +
                      "> is not named in UTF-8: the desktop's menu entries could not start the program from it.");
    }
}

}  // namespace

void CheckProgramFilesDir()
{
    // The refusals come before any folder is made. Each missing folder on the path is then made
    // private. A path that exists but is no directory raises, and is reported with its error
    // number.
    RefuseFoldersTheUninstallerRefuses();
    const std::string& folder = Folders.ProgramFilesDir;
    try {
        for (const std::string& p : MissingFolders(folder))
            MakeFolder(p, FileAccess::Private);
        std::error_code ec;
        if (!fs::is_directory(folder, ec))
            Raise(Err::PathFileAccess);
    } catch (const std::exception& e) {
        MsgBox("Error " + std::to_string(ErrorNumber(e)) + " verifying directory <" + folder +
                   ">. Your Windows system configuration is incompatible with the Corvex installer. Installation "
                   "is canceled.",
               Mb::OkOnly | Mb::Exclamation, "Invalid Directory Assignment -- Cannot Install");
        EndInstaller();
    }
}

void CheckPriorInstall()
{
    // Stays true unless reading the main program's date in the install's exe folder throws;
    // UpdateInstall starts equal to it.
    Installer.PriorInstall = true;
    try {
        FileDateTime(InstallPath(InstallLayout::InExe(InstallLayout::MainProgram)));
    } catch (const std::exception&) {
        Installer.PriorInstall = false;
    }
    Installer.UpdateInstall = Installer.PriorInstall;
}

void ReportSystemError(int n)
{
    const std::string num = std::to_string(n);
    MsgBox("Windows system error " + num + " has interrupted the program setup." + CrLf2 +
               "This error might be due to a conflict with running background programs not visible on your Task "
               "Bar. To correct that possible conflict, close all background programs (e.g. anti-virus, etc.), then "
               "run the installation program again." +
               CrLf2 + "If you cannot install, please report the problem to " + SupportContact +
               " as 'Pre-install Failure' and note the error number above.",
           Mb::OkOnly | Mb::Exclamation, "System Error " + num + " -- Cannot Install");
    EndInstaller();
}

// The inner handler rethrows InstallerEnded so it is not reported as a system error.
// ReportSystemError itself calls EndInstaller, and the outer handler catches the InstallerEnded
// that follows.
void RunInstallerEvent(const std::function<void()>& event)
{
    try {
        try {
            event();
        } catch (const InstallerEnded&) {
            throw;
        } catch (const std::exception& e) {
            ReportSystemError(ErrorNumber(e));
        }
    } catch (const InstallerEnded&) {
        // The installer has ended.
    }
}

namespace {

// The background window's caption names the installation (unattended there
// is no window).
void SetCaption(const std::string& caption)
{
    if (!Installer.Unattended)
        SetBackgroundCaption(caption);
}

}  // namespace

void InstallerMain()
{
    // Runs outside RunInstallerEvent; it handles its own failures.
    TakeSetupFolderAndVersion();
    RunInstallerEvent([] {
        // The log starts with the version line, which ConfirmSetupFolder may replace.
        Installer.InstallLog = VersionLine();
        AppendLogLine("Installer version " + InstallerVersion + " U=0.");
        InitFolders();
        AppendLogLine("Windows files in " + Folders.WinDir);
        AppendLogLine("Windows system files in " + Folders.SysDir);
        AppendLogLine("Windows font files in " + Folders.FontsDir);
        AppendLogLine("Windows start menu groups in " + Folders.ProgramsDir);
        AppendLogLine("Windows desktop shortcuts in " + Folders.DesktopDir);
        CheckDiskSpace();
        // The program folder is logged only after it has passed every check and exists.
        CheckProgramFilesDir();
        AppendLogLine("Program files in " + Folders.ProgramFilesDir);
        CheckFontFiles();
        CheckFontNames();
        AppendLogLine("Font type Times New Roman alias " + InstallFonts.RegularFace + ".");
        AppendLogLine("Font type Times New Roman Italic alias " + InstallFonts.ItalicFace + ".");
        ProbeFonts();
        AppendLogLine("System font path, files, and function checked.");
        CheckPriorInstall();
        // The update decision is fixed here, before the user is asked anything.
        const bool update = Installer.PriorInstall;
        SetCaption(kInstallationOf + ProductVersion);
        if (!Installer.Unattended) {
            ShowBackground();
            AskToCloseOtherPrograms();
        }
        if (update)
            AppendLogLine("Corvex files located in " + Folders.InstallDir);
        // The new-installation caption is set first and replaced below for an update.
        SetCaption("Corvane Technology -- New Installation of Corvane Ismerel " + ProductVersion);
        const std::string now = LogTime(Now());
        if (update) {
            AppendLogLine("Re-installing Corvex on " + now + ".");
            SetCaption("Corvane Technology -- Updated Installation of Corvane Ismerel " + ProductVersion);
        } else {
            AppendLogLine("Installing new Corvane Ismerel on " + now + ".");
        }
        // The mount point of the working folder is recorded before ConfirmSetupFolder can change
        // that folder.
        Installer.StartDrive = MountPointOf(fs::current_path().string());
        ConfirmSetupFolder();
        // Unattended, the sequence runs at once, with no wizard.
        if (Installer.Unattended) {
            InstallSystem();
            return;
        }
        // The wizard is shown without waiting, and the background is disabled so that only the
        // wizard takes input.
        ShowInstallWindow();
        DisableBackground();
    });
}

}  // namespace kvr
