#include "installer/system_components.h"

#include "core/folders/folders.h"
#include "installer/install_log.h"
#include "installer/installer_state.h"
#include "installer/setup_files.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/shared_libraries.h"

namespace kvr {
namespace {

const std::string kMakerWebSite = "www.corvane.example.com";

// Shows the step's box, logs its text (and any further lines) and aborts.
[[noreturn]] void FailStep(const std::string& text, const std::string& title,
                           std::initializer_list<std::string> furtherLines = {})
{
    MsgBox(text, Mb::OkOnly | Mb::Exclamation, title);
    AppendLogLine(text);
    for (const std::string& line : furtherLines)
        AppendLogLine(line);
    AbortInstall();
}

}  // namespace

std::vector<std::string> RuntimeLibraries()
{
    return NeededLibraries(Installer.SetupDir + SetupFile::MainProgram);
}

void VerifyUpdateSystem()
{
    for (const std::string& folder : {Folders.InstallDir, Folders.InstallDir + "/exe", Folders.InstallDir + "/isp",
                                      Folders.InstallDir + "/dlg"}) {
        if (EntryExists(folder))
            continue;
        const std::string n = std::to_string(Err::PathFileAccess);
        FailStep("Error " + n + " verifying Corvex directory " + folder +
                     ". You cannot use the Update Program Installer on this computer. Go to " + kMakerWebSite +
                     " and download the installer for New users.",
                 "Error " + n + " Directory Assignment",
                 {"Prior installation is corrupted, or incorrect installer is being used.",
                  "This installation requires use of New Program Installer, not Update."});
    }
    std::vector<std::string> libraries;
    try {
        libraries = RuntimeLibraries();
    } catch (const std::exception& e) {
        const std::string n = std::to_string(ErrorNumber(e));
        FailStep("Error " + n + " verifying Windows system file " + Installer.SetupDir + SetupFile::MainProgram +
                     ". Installation is aborted.",
                 "Error " + n + " Directory Assignment");
    }
    for (const std::string& library : libraries) {
        if (!SharedLibraryPath(library).empty())
            continue;
        const std::string n = std::to_string(Err::FileNotFound);
        FailStep("Error " + n + " verifying Windows system file " + library + ". Installation is aborted.",
                 "Error " + n + " Directory Assignment");
    }
}

void CopyWinSysFiles()
{
    std::vector<std::string> libraries;
    try {
        libraries = RuntimeLibraries();
    } catch (const std::exception& e) {
        const std::string n = std::to_string(ErrorNumber(e));
        FailStep("Error " + n + " copying system file " + Installer.SetupDir + SetupFile::MainProgram +
                     ". Installation aborted.",
                 "Error " + n + " Copy WinSys Files");
    }
    for (const std::string& library : libraries) {
        if (!SharedLibraryPath(library).empty())
            continue;
        const std::string n = std::to_string(Err::FileNotFound);
        const std::string text =
            "System file " + library + " is not installed: the Corvane Ismerel needs it, and the installer cannot "
            "supply it (error " + n + ")." + CrLf2 +
            "The installation will continue so that repairs can be made later. When complete, the Install Log and "
            "Install Repair Manual will open into Notepad with further instructions. Note: whether you re-install "
            "or not, the missing component must be installed before the Corvane Ismerel can open.";
        MsgBox(text, Mb::OkOnly | Mb::Exclamation, "Error " + n + " Copy WinSys Files");
        AppendLogLine(text);
        Installer.InstallErrors = 1;
        RefreshLogView();
    }
}

}  // namespace kvr
