/*
 * Checks that the dynamic loader can find each shared library the setup folder's main program
 * needs. Both checks get the library list from RuntimeLibraries through MissingRuntimeLibraries.
 * Each passes in a fail callback that ends the step with its own wording. VerifyUpdateSystem, run
 * for updates, also requires the install folder and its exe folder. CopyWinSysFiles reports each
 * missing library and lets the installation go on, marked as needing repair.
 */
#include "installer/system_components.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "installer/install_log.h"
#include "installer/installer_state.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/shared_libraries.h"

#include <functional>

namespace kvr {

// The list is read from the program file in the setup folder; an error in reading it reaches the
// caller as an exception, which MissingRuntimeLibraries catches.
std::vector<std::string> RuntimeLibraries()
{
    return NeededLibraries(Installer.SetupDir + InstallLayout::MainProgram);
}

namespace {

const std::string kMakerWebSite = "www.corvane.example.com";

// The runtime libraries the loader does not find. A Kvrmain that cannot be
// read fails the step through fail(error number, its path).
std::vector<std::string> MissingRuntimeLibraries(
    const std::function<void(const std::string& n, const std::string& path)>& fail)
{
    std::vector<std::string> libraries;
    try {
        libraries = RuntimeLibraries();
    } catch (const std::exception& e) {
        // If fail returns instead of ending the step, libraries stays empty, and no library is
        // reported missing.
        fail(std::to_string(ErrorNumber(e)), Installer.SetupDir + InstallLayout::MainProgram);
    }
    std::vector<std::string> missing;
    // A library counts as missing when SharedLibraryPath gives an empty path for it; the result
    // keeps the program's own order.
    for (const std::string& library : libraries)
        if (SharedLibraryPath(library).empty())
            missing.push_back(library);
    return missing;
}

}  // namespace

void VerifyUpdateSystem()
{
    // The Dialogue folders, when missing, are made again by the update.
    for (const std::string& folder : {Folders.InstallDir, InstallPath(InstallLayout::Exe)}) {
        if (EntryExists(folder))
            continue;
        const std::string n = std::to_string(ErrNumber(Err::PathFileAccess));
        FailInstallStep("Error " + n + " verifying Corvex directory " + folder +
                            ". You cannot use the Update Program Installer on this computer. Go to " + kMakerWebSite +
                            " and download the installer for New users.",
                        "Error " + n + " Directory Assignment",
                        {"Prior installation is corrupted, or incorrect installer is being used.",
                         "This installation requires use of New Program Installer, not Update."});
    }
    auto fail = [](const std::string& n, const std::string& path) {
        FailInstallStep("Error " + n + " verifying Windows system file " + path + ". Installation is aborted.",
                        "Error " + n + " Directory Assignment");
    };
    const std::vector<std::string> missing = MissingRuntimeLibraries(fail);
    // Only the first missing library in the program's order is named in the failure, with the
    // not-found error number.
    if (!missing.empty())
        fail(std::to_string(ErrNumber(Err::FileNotFound)), missing.front());
}

void CopyWinSysFiles()
{
    auto fail = [](const std::string& n, const std::string& path) {
        FailInstallStep("Error " + n + " copying system file " + path + ". Installation aborted.",
                        "Error " + n + " Copy WinSys Files");
    };
    // Each missing library gets its own box and its own log entry, not one combined message.
    for (const std::string& library : MissingRuntimeLibraries(fail)) {
        const std::string n = std::to_string(ErrNumber(Err::FileNotFound));
        // The texts differ only in where the log and the repair manual go: standard error when
        // unattended, an editor window otherwise. The same text goes both to the box and to the
        // log.
        const std::string text =
            "System file " + library +
            " is not installed: the Corvane Ismerel needs it, and the installer cannot "
            "supply it (error " +
            n + ")." + CrLf2 + "The installation will continue so that repairs can be made later. " +
            (Installer.Unattended ? std::string("When complete, the Install Log and the Install Repair Manual with "
                                                "further instructions are named on standard error.")
                                  : std::string("When complete, the Install Log and Install Repair Manual will open "
                                                "into Notepad with further instructions.")) +
            " Note: whether you re-install or not, the missing component must be installed before the Corvane "
            "Ismerel can open.";
        MsgBox(text, Mb::OkOnly | Mb::Exclamation, "Error " + n + " Copy WinSys Files");
        LogInstallError(text);
        RefreshLogView();
    }
}

}  // namespace kvr
