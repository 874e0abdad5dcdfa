#include "installer/install_sequence.h"

#include "core/folders/folders.h"
#include "installer/fontset.h"
#include "installer/install_log.h"
#include "installer/installer_state.h"
#include "installer/program_group.h"
#include "installer/setup_files.h"
#include "installer/system_components.h"
#include "platform/base/cp1252.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"

#include <vector>

namespace kvr {
namespace {

struct ProgramFile {
    std::string Source;  // in the setup folder
    std::string Target;  // full path
};

// In the order they are copied; the uninstaller goes last, into the Windows
// folder, where it outlives the installation it removes.
std::vector<ProgramFile> ProgramFiles()
{
    using namespace SetupFile;
    return {{UsersManual, InstallPath("/" + UsersManual)},     {Description, InstallPath("/" + Description)},
            {MainProgram, InstallPath("/exe/" + MainProgram)}, {SystemFile, InstallPath("/exe/" + SystemFile)},
            {MatrixFile, InstallPath("/exe/" + MatrixFile)},   {Uninstaller, Folders.WinDir + Uninstaller}};
}

// The install folder and its subfolders, in the order they are made.
std::vector<std::string> InstallFolders()
{
    return {Folders.InstallDir, InstallPath("/exe"), InstallPath("/lib"), InstallPath("/isp"), InstallPath("/dlg")};
}

[[noreturn]] void FailDirectoryAssignment(const std::string& folder, Err error)
{
    const std::string n = std::to_string(ErrNumber(error));
    FailInstallStep("Error " + n + " creating Corvex directory assignment " + folder + ". Installation is aborted.",
                    "Error " + n + " Directory Assignment");
}

bool ProgramInPlace()
{
    return FileExists(InstallPath("/exe/" + SetupFile::MainProgram));
}

// One entry of the program group, made only when the file it starts is in
// place. A new installation makes it; an update makes it again when it is
// missing (an earlier run ended before it). True when it was made.
bool MakeProgramItem(bool update, const std::string& file, const std::vector<std::string>& command,
                     const std::string& title)
{
    if (!FileExists(file) || (update && EntryExists(ProgramItemPath(title))))
        return false;
    if (update)
        CreateProgmanGroup(ProgramGroupName);
    CreateProgmanItem(command, title);
    return true;
}

void FinalLines()
{
    if (!Installer.InstallErrors) {
        AppendLogLine("Installation is complete.");
        return;
    }
    AppendLogLine("Installation has finished but is incomplete with errors and needs repair.");
    AppendLogLine("Read 'Instructions to Repair Installation' that opens with the Install Log.");
}

void FinishInstallSystem()
{
    FinalLines();
    RefreshLogView();
    WriteInstallLog();
}

}  // namespace

void CreateInstallDirs()
{
    for (const std::string& folder : InstallFolders()) {
        try {
            MakeOwnFolder(folder, FileAccess::Private);
        } catch (const std::exception& e) {
            FailDirectoryAssignment(folder, ErrorCode(e));
        }
    }
}

void CheckOwnFolders()
{
    std::vector<std::string> folders = InstallFolders();
    for (const std::string& folder : {Folders.WinDir, Folders.WinDir + "Temp", ProgramGroupFolder()})
        folders.push_back(folder);
    for (const std::string& folder : folders)
        if (IsSymbolicLink(folder))
            FailDirectoryAssignment(folder, Err::PathFileAccess);
}

bool CopyKvrFiles()
{
    for (const std::string& name : {SetupFile::Agreement, SetupFile::RepairInstructions}) {
        const std::string path = Installer.SetupDir + name;
        if (FileExists(path))
            continue;
        const std::string n = std::to_string(ErrNumber(Err::FileNotFound));
        const std::string text = "DESIGN ERROR " + n + " checking existence of non-copied KVR install file " + path +
                                 ". Installation will continue but file must be checked.";
        MsgBox(text, Mb::OkOnly | Mb::Exclamation, "Error " + n + " Copy KVR Files");
        AppendLogLine(text);
        std::string notCopied;
        for (const ProgramFile& file : ProgramFiles())
            notCopied += (notCopied.empty() ? "" : ", ") + file.Source;
        AppendLogLine("The Corvex program and content files were not installed: " + notCopied + ".");
        Installer.InstallErrors = true;
        return false;
    }
    for (const ProgramFile& file : ProgramFiles()) {
        try {
            if (file.Source == SetupFile::Uninstaller)
                MakeWindowsFolder();
            FileCopy(Installer.SetupDir + file.Source, file.Target);
        } catch (const std::exception& e) {
            const std::string n = std::to_string(ErrorNumber(e));
            FailInstallStep("Error " + n + " copying program file " + Installer.SetupDir + file.Source +
                                ". Installation aborted.",
                            "Error " + n + " Copy KVR Files");
        }
    }
    return true;
}

void InstallSystem()
{
    const bool update = Installer.PriorInstall;
    RefreshLogView();
    CheckOwnFolders();
    if (update) {
        VerifyUpdateSystem();
        AppendLogLine("Verified current Corvex system for update.");
        AppendLogLine("Temporary setup folder " + Installer.SetupDir + ".");
        RefreshLogView();
    }
    ShowProgress(20);
    // No registration files: the programs here register no components.
    ShowProgress(40);
    CopyWinSysFiles();
    AppendLogLine("Checked installed/registered WinSystem files.");
    RefreshLogView();
    ShowProgress(60);
    if (!update) {
        CreateInstallDirs();
        AppendLogLine("Created the Corvex folders.");
        RefreshLogView();
    }
    WriteFontAlias();
    AppendLogLine("Created the font alias file.");
    RefreshLogView();
    ShowProgress(80);
    if (CopyKvrFiles())
        AppendLogLine("Installed the Corvex program and content files.");
    RefreshLogView();
    ShowProgress(100);
    RefreshLogView();
    ShowProgress(120);
    if (!ProgramInPlace()) {
        // Nothing to start: no menu entry and no desktop shortcut.
        AppendLogLine("The Start menu entries and the desktop shortcut were not made: the Corvex program is not "
                      "installed.");
        Installer.InstallErrors = true;
        ShowProgress(180);
        return FinishInstallSystem();
    }
    if (!update)
        CreateProgmanGroup(ProgramGroupName);
    YieldToWindows();
    Installer.StartLinkMade = MakeProgramItem(update, InstallPath("/exe/" + SetupFile::MainProgram),
                                              {InstallPath("/exe/" + SetupFile::MainProgram)}, "Corvane Ismerel");
    YieldToWindows();
    ShowProgress(140);
    MakeProgramItem(update, InstallPath("/" + SetupFile::UsersManual),
                    {"xdg-open", InstallPath("/" + SetupFile::UsersManual)}, Utf8ToCp1252("Ismerel User’s Manual"));
    YieldToWindows();
    ShowProgress(160);
    MakeProgramItem(update, Folders.WinDir + SetupFile::Uninstaller, {Folders.WinDir + SetupFile::Uninstaller},
                    "Uninstall Ismerel");
    YieldToWindows();
    ShowProgress(180);
    GetStartMenuLink();
    RefreshLogView();
    CreateDesktopLink();
    RefreshLogView();
    FinishInstallSystem();
}

}  // namespace kvr
