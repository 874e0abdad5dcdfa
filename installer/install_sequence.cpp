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
    return {{UsersManual, InstallPath("/" + UsersManual)},
            {Description, InstallPath("/" + Description)},
            {MainProgram, InstallPath("/exe/" + MainProgram)},
            {SystemFile, InstallPath("/exe/" + SystemFile)},
            {MatrixFile, InstallPath("/exe/" + MatrixFile)},
            {Uninstaller, Folders.WinDir + Uninstaller}};
}

void FinalLines()
{
    if (Installer.InstallErrors == 0) {
        AppendLogLine("Installation is complete.");
        return;
    }
    AppendLogLine("Installation has finished but is incomplete with errors and needs repair.");
    AppendLogLine("Read 'Instructions to Repair Installation' that opens with the Install Log.");
}

}  // namespace

void CreateInstallDirs()
{
    for (const std::string& folder : {Folders.InstallDir, InstallPath("/exe"), InstallPath("/lib"),
                                      InstallPath("/isp"), InstallPath("/dlg")}) {
        try {
            if (!EntryExists(folder))
                MakeFolder(folder, FileAccess::Private);
        } catch (const std::exception& e) {
            const std::string n = std::to_string(ErrorNumber(e));
            FailInstallStep(
                "Error " + n + " creating Corvex directory assignment " + folder + ". Installation is aborted.",
                "Error " + n + " Directory Assignment");
        }
    }
}

bool CopyKvrFiles()
{
    for (const std::string& name : {SetupFile::Agreement, SetupFile::RepairInstructions}) {
        const std::string path = Installer.SetupDir + name;
        if (FileExists(path))
            continue;
        const std::string n = std::to_string(Err::FileNotFound);
        const std::string text = "DESIGN ERROR " + n + " checking existence of non-copied KVR install file " + path +
                                 ". Installation will continue but file must be checked.";
        MsgBox(text, Mb::OkOnly | Mb::Exclamation, "Error " + n + " Copy KVR Files");
        AppendLogLine(text);
        std::string notCopied;
        for (const ProgramFile& file : ProgramFiles())
            notCopied += (notCopied.empty() ? "" : ", ") + file.Source;
        AppendLogLine("The Corvex program and content files were not installed: " + notCopied + ".");
        Installer.InstallErrors = 1;
        return false;
    }
    for (const ProgramFile& file : ProgramFiles()) {
        try {
            if (file.Source == SetupFile::Uninstaller)
                MakeWindowsFolder();
            FileCopy(Installer.SetupDir + file.Source, file.Target);
        } catch (const std::exception& e) {
            const std::string n = std::to_string(ErrorNumber(e));
            FailInstallStep(
                "Error " + n + " copying program file " + Installer.SetupDir + file.Source + ". Installation aborted.",
                "Error " + n + " Copy KVR Files");
        }
    }
    return true;
}

void InstallSystem()
{
    const bool update = Installer.PriorInstall == 1;
    RefreshLogView();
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
    if (!update)
        CreateProgmanGroup(ProgramGroupName);
    YieldToWindows();
    if (!update)
        CreateProgmanItem({InstallPath("/exe/" + SetupFile::MainProgram)}, "Corvane Ismerel");
    YieldToWindows();
    ShowProgress(140);
    if (!update)
        CreateProgmanItem({"xdg-open", InstallPath("/" + SetupFile::UsersManual)},
                          Utf8ToCp1252("Ismerel User’s Manual"));
    YieldToWindows();
    ShowProgress(160);
    if (!update)
        CreateProgmanItem({Folders.WinDir + SetupFile::Uninstaller}, "Uninstall Ismerel");
    YieldToWindows();
    ShowProgress(180);
    GetStartMenuLink();
    RefreshLogView();
    CreateDesktopLink();
    RefreshLogView();
    FinalLines();
    RefreshLogView();
    WriteInstallLog();
}

}  // namespace kvr
