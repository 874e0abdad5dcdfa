#pragma once
// What every part of the installer shares: its program-wide state, the
// install log and the ending of the installer.
#include <functional>
#include <string>
#include <vector>

namespace kvr {

// One instance, Installer. Owners: the start-up sets SetupDir (the setup
// files locator may replace it once), StartDrive, VersionString,
// PriorInstall, UpdateInstall and Unattended; AppendLogLine and
// WriteInstallLog write InstallLog, WriteInstallLog InstallLogName;
// LogInstallError and WriteInstallLog set InstallErrors and add to
// ErrorLines when the installation goes on incomplete; GetStartMenuLink sets
// StartLinkName, InstallSystem StartLinkMade.
struct InstallerState {
    std::string SetupDir;        // the setup folder, trailing '/'
    std::string StartDrive;      // the mount point of the start folder, trailing '/'
    std::string VersionString;   // "4.1.yy.mm.dd" of the setup's Kvrmain
    bool PriorInstall = false;   // exe/Kvrmain is installed already
    bool UpdateInstall = false;  // always PriorInstall
    std::string InstallLog;      // no line break at its end while in memory
    bool InstallErrors = false;
    std::vector<std::string> ErrorLines;  // the errors of the run, in order
    std::string InstallLogName;           // the log file written last, without folder
    std::string StartLinkName;
    // This run made the program's entry in the group (a new installation,
    // or an update that found it missing): the desktop gets its copy.
    bool StartLinkMade = false;
    // Kvrinst --non-interactive: no window, no question; the boxes go to
    // standard error.
    bool Unattended = false;
};
extern InstallerState Installer;

// The installer's end: the process ends at once. Under the test seam of
// EndProgram it throws InstallerEnded instead of returning, so that no
// further step runs; the window events and the start-up catch it.
struct InstallerEnded {};
[[noreturn]] void EndInstaller();

// The fixed names of the installation.
inline const std::string InstallerVersion = "4.1.05.01.12";
inline const std::string ProductVersion = "4.1";
inline const std::string CrLf = "\r\n";

// The Windows folder (install logs, the uninstaller, Temp/) is made,
// private, when something is first put there; a symbolic link in its
// place, or in Temp's, raises 75 and is never written through.
void MakeWindowsFolder();
// Its Temp folder, private, made when missing; returns it with a trailing '/'.
std::string WindowsTempFolder();

}  // namespace kvr
