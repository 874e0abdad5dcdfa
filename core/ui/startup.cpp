#include "core/ui/startup.h"

#include "core/dialogue_library/dialogue_library.h"
#include "core/display/display.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/program.h"
#include "core/settings/settings.h"
#include "core/ui/banner.h"
#include "core/ui/fonts_check.h"
#include "platform/base/busy_pointer.h"
#include "platform/base/errors.h"
#include "platform/base/file_lock.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/screen.h"
#include "platform/base/terminate.h"
#include "platform/qt/app.h"
#include "platform/qt/front_requests.h"

#include <filesystem>
#include <optional>

namespace kvr {

const char* const SupportContact = "support@corvane.example.com";

namespace {

void BuildVersionString()
{
    LocalDateTime d = FileDateTime(MainProgramPath());
    Program.VersionString = MakeVersionString(d.Year, d.Month, d.Day);
}

// What stands at the path in place of a file, as a box names it.
std::string NoFileKind(const std::string& path)
{
    std::error_code ec;
    switch (std::filesystem::symlink_status(path, ec).type()) {
    case std::filesystem::file_type::directory: return "folder";
    case std::filesystem::file_type::symlink: return "symbolic link";
    default: return "special file";
    }
}

// The lock file that the program cannot lock, though its folder holds it,
// is no program fault either: the box says what stands there and what to
// do, and the program ends before anything is written.
void TellLockFault(const std::string& path, Err n)
{
    const std::string exe = InstallPath(InstallLayout::Exe);
    std::string situation, todo;
    if (FileExists(path) && !IsSymbolicLink(path)) {
        situation = "This file cannot be opened (" + ErrorText(n) + ").";
        todo = "Give yourself read permission on the file, or delete the file while Corvane Ismerel is not running";
    } else {
        const std::string kind = NoFileKind(path);
        const std::string clear = kind == "folder" ? "move it aside" : "remove it";
        const bool writable = CanWriteIn(exe);
        situation = "A " + kind + " stands at this name instead of the file, and the program could not " + clear +
                    (writable ? "" : ", because it may not write in the folder " + exe) + " (" + ErrorText(n) + ").";
        todo = writable ? "Remove the " + kind + ", or move it out of the folder " + exe
                        : "Give yourself write permission on that folder, so that the program can " +
                              (kind == "folder" ? "move the folder aside" : "remove the " + kind);
    }
    MsgBox("Corvane Ismerel uses a lock file so that only one copy of it runs at a time:" + CrLf2 + path + CrLf2 +
               situation +
               " Without the lock the program does not start, so that two copies never change the same settings "
               "and Dialogues at once. " +
               todo + ". Then start the program again.",
           Mb::OkOnly | Mb::Exclamation, "Cannot Use the Program's Lock File");
    EndProgram();
}

// One Kvrmain per install folder, for two would write the same settings and
// temporary files. A second start brings the running one to the front, or
// says that it runs, and ends the program without writing anything: true
// then. A lock file it cannot lock is named, and ends it the same way. The
// first answers later starts from here on.
bool AlreadyRunning()
{
    const std::string lock = MainProgramLockPath();
    bool held = false;
    try {
        held = HoldExclusiveLock(lock);
    } catch (const KvrError& e) {
        // With nothing there, the folder is at fault, and is named as such.
        if (!EntryExists(lock))
            throw;
        TellLockFault(lock, e.Code());
        return true;
    }
    if (held) {
        ListenForFrontRequests(Folders.InstallDir, BringProgramToFront);
        return false;
    }
    if (!AskToComeToFront(Folders.InstallDir))
        MsgBox("Corvane Ismerel is already running.", Mb::OkOnly | Mb::Information, "Corvane Ismerel");
    EndProgram();
    return true;
}

bool IsLibraryFolder(const std::string& folder)
{
    return folder == InstallPath(InstallLayout::Isp) || folder == InstallPath(InstallLayout::Dlg);
}

// A program folder the program cannot use, and why: it may not write in
// it, or (a Library folder) it cannot list it.
struct FolderFault {
    std::string Folder;
    std::optional<Err> Listing;  // the error of listing it, when that failed
};

// The error of listing the folder, none when it lists.
std::optional<Err> ListingError(const std::string& folder)
{
    try {
        ListFiles(folder, "*");
    } catch (const std::exception& e) {
        return ErrorCode(e);
    }
    return std::nullopt;
}

// The first of the program's own folders it cannot use, or no folder. A
// Library folder that cannot be listed would be taken for an empty Library,
// which a new installation's settings and the limits then act on.
FolderFault ProgramFolderFault()
{
    for (const std::string& sub : {InstallLayout::Exe, InstallLayout::Isp, InstallLayout::Dlg, std::string()}) {
        const std::string folder = InstallPath(sub);
        if (!EntryExists(folder))
            continue;
        if (!CanWriteIn(folder))
            return {folder, std::nullopt};
        if (IsLibraryFolder(folder))
            if (const std::optional<Err> n = ListingError(folder))
                return {folder, n};
    }
    return {};
}

// A program folder the user may not write in, or a Library folder the
// program cannot list, is no program fault: the box says which folder and
// what it holds, and the program ends as after any start-up error, before
// anything is written.
void TellFolderFault(const FolderFault& fault)
{
    const std::string& folder = fault.Folder;
    if (fault.Listing) {
        MsgBox("Corvane Ismerel cannot read its folder:" + CrLf2 + folder + CrLf2 + "Listing the folder fails (" +
                   ErrorText(*fault.Listing) +
                   "). The program keeps the Dialogues saved in the Dialogue Library in this folder; it does not "
                   "start while it cannot list them, so that it never takes the Library for an empty one. Give "
                   "your user account read permission on the folder, then start the program again.",
               Mb::OkOnly | Mb::Exclamation, "Cannot Read the Program's Folder");
        EndProgram();
        return;
    }
    const std::string holds =
        IsLibraryFolder(folder)
            ? "The program keeps the Dialogues saved in the Dialogue Library in this folder; it does not start "
              "while it cannot save or delete them there."
            : "The program keeps your settings and your Dialogues in this folder, so it cannot run.";
    MsgBox("Corvane Ismerel cannot write in its folder:" + CrLf2 + folder + CrLf2 +
               "Permission to write there is refused. " + holds +
               " Give your user account write permission on the folder, then start the program again.",
           Mb::OkOnly | Mb::Exclamation, "Cannot Write in the Program's Folder");
    EndProgram();
}

// Permission refused later in the start, in a folder that became
// unwritable or unreadable meanwhile, is told the same way.
bool ReportFolderFault(Err n)
{
    if (n != Err::PermissionDenied)
        return false;
    const FolderFault fault = ProgramFolderFault();
    if (fault.Folder.empty())
        return false;
    TellFolderFault(fault);
    return true;
}

// A temporary save or a Save that a kill interrupted is finished or undone
// before anything reads the kept files, the Library or its limits. What
// cannot be finished now is tried again at the next start; the files are
// read as they stand.
void RecoverInterruptedWrites()
{
    try {
        RecoverKeptFiles();
    } catch (const std::exception&) {
    }
}

}  // namespace

void StartupErrorReport(Err n)
{
    std::string num = std::to_string(ErrNumber(n));
    std::string contact = SupportContact;
    std::string title, text;
    if (n == Err::OutOfMemory) {
        title = "Cannot Load -- Out of Memory";
        text = "Windows cannot load the Corvane Ismerel because it has insufficient available memory." + CrLf2 +
               "The immediate solution is to close one or more open programs. However, we recommend that you "
               "clear your computer's memory by closing all open programs, then exiting and restarting Windows.";
    } else if (n == Err::UndefinedProcedure) {
        title = "System Conflict, Error 35 -- Close Programs and Restart Windows";
        text = "A system conflict has occurred between Windows and the Corvane Ismerel program." + CrLf2 +
               "This is probably due to a memory conflict with a running program, most likely an unnecessary "
               "'fix Windows' background program (e.g. Anti-Crash, First Aid, etc.). Close your open Windows "
               "programs, exit and restart Windows to clear your memory, then close all open programs including "
               "those in the background. If the program runs, then closing programs when necessary and-or "
               "occaisionally refreshing your memory should prevent any further conflict." +
               CrLf2 + "If you continue to experience the error, please contact Corvane Technology at " + contact +
               " and explain the steps that lead to the error.";
    } else {
        title = "Unknown System Error " + num + " -- Please Notify Corvane Technology";
        text = "A system error has occurred in the Corvane Ismerel program." + CrLf2 +
               "Please notify Corvane Technology at " + contact + " that you encountered System Error " + num +
               ", and please specify which feature you are using and any other details you may remember leading "
               "up to the error." +
               CrLf2 +
               "If this is a program bug, we will have it repaired quickly. Just download and install the next "
               "program version. Thank you for your cooperation.";
    }
    MsgBox(text, Mb::OkOnly | Mb::Exclamation, title);
    EndProgram();
}

void WarnSmallDisplay()
{
    MsgBox("Corvane Ismerel windows are currently not the proper size for your 640x480 display. A parameter will "
           "be changed and the program closed. Then you may re-open it." +
               CrLf2 +
               "Please note that 640x480 is not a recommended display size for the Corvane Ismerel. Although the "
               "program will operate, its visual parameters are not optimum. Some instruction messages may be cut "
               "off. You may also need to lower your Task Bar.",
           Mb::OkOnly | Mb::Exclamation, "Corvane Ismerel Window Size Adjustment");
    Settings.DisplaySize = 0;
    WriteSettings();
    EndProgram();
}

void Main(const std::function<void()>& loadWriteWindow)
{
    try {
        InitFolders();
        BuildVersionString();
        if (AlreadyRunning())
            return;
        // Every folder the program writes in, and the Library folders it
        // lists, are checked before anything is written: a Library folder
        // that cannot be written would otherwise be found out only when a
        // Save or a delete fails there, and one that cannot be listed would
        // pass for an empty Library.
        if (const FolderFault fault = ProgramFolderFault(); !fault.Folder.empty()) {
            TellFolderFault(fault);
            return;
        }
        ShowBanner();
        DoEvents();
        RecoverInterruptedWrites();
        ReadSettings();
        if (!IsWideScreen() && Settings.DisplaySize > 0) {
            WarnSmallDisplay();
            return;
        }
        SetDisplayParameters();
        if (!CheckFonts())
            return;
        WireBusyPointer();
        loadWriteWindow();
    } catch (const std::exception& e) {
        if (!ReportFolderFault(ErrorCode(e)))
            StartupErrorReport(ErrorCode(e));
    }
}

void WireBusyPointer()
{
    SetBusyPointerHandler([](bool busy) { SetHourglass(busy); });
}

void CloseProgram()
{
    Program.RunState = Run::Closing;
    try {
        WriteSettings();
    } catch (const std::exception& e) {
        // The program ends all the same; this run's changed settings are lost.
        MsgBox("Error " + std::to_string(ErrorNumber(e)) + " saving the settings file " +
                   InstallPath(InstallLayout::InExe(InstallLayout::SettingsFile)) +
                   ". The settings changed during this session are lost.",
               Mb::OkOnly | Mb::Exclamation, "Error Saving Settings");
    }
    ShowBanner();
}

}  // namespace kvr
