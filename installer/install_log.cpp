#include "installer/install_log.h"

#include "core/folders/folders.h"
#include "installer/installer_state.h"
#include "installer/setup_files.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/text_editor.h"

#include <cstdio>

namespace kvr {
namespace {

LogView logView;

}  // namespace

void AppendLogLine(const std::string& text)
{
    Installer.InstallLog += CrLf + text;
}

void SetLogView(LogView view)
{
    logView = std::move(view);
}

void RefreshLogView()
{
    if (logView.Refresh)
        logView.Refresh();
}

void ShowProgress(int bars)
{
    if (logView.Progress)
        logView.Progress(bars);
}

void YieldToWindows()
{
    if (logView.Yield)
        logView.Yield();
}

void WriteInstallLog()
{
    const bool update = Installer.UpdateInstall;
    const std::string name = update ? UpdateInstallLogName : NewInstallLogName;
    const std::string header = update ? "CORVEX UPDATE INSTALLATION LOG FILE" : "CORVEX NEW INSTALLATION LOG FILE";
    const std::string path = Folders.WinDir + name;
    Installer.InstallLog = header + CrLf + path + CrLf + CrLf + Installer.InstallLog;
    try {
        MakeWindowsFolder();
        ReplaceFile(path, Installer.InstallLog + CrLf, FileAccess::Private);
        Installer.InstallLogName = name;
    } catch (const std::exception& e) {
        // A run whose log is lost does not end as a complete installation.
        Installer.InstallErrors = true;
        const std::string n = std::to_string(ErrorNumber(e));
        MsgBox("Error " + n + " writing the Corvex Install Log " + path + "." + CrLf2 +
                   "The log of this installation could not be saved.",
               Mb::OkOnly | Mb::Exclamation, "Error " + n + " Write Install Log");
    }
}

namespace {

// Unattended, nothing is opened: standard error says where the file is.
void PointTo(const std::string& what, const std::string& path)
{
    std::fprintf(stderr, "%s: %s\n", what.c_str(), path.c_str());
}

}  // namespace

void ShowInstallLog()
{
    // A log that could not be written has been reported already.
    if (Installer.InstallLogName.empty())
        return;
    const std::string path = Folders.WinDir + Installer.InstallLogName;
    if (Installer.Unattended)
        return PointTo("Corvex Install Log", path);
    try {
        StartTextEditor(path);
    } catch (const std::exception&) {
        MsgBox("Unable to open Notepad and show the Corvex Installation Log. It is located in " + path + ".",
               Mb::OkOnly | Mb::Exclamation, "Cannot Access Notepad");
    }
}

void ShowRepairInstructions()
{
    std::string target = Folders.WinDir + "Temp/" + SetupFile::RepairInstructions;
    try {
        target = WindowsTempFolder() + SetupFile::RepairInstructions;
        FileCopy(Installer.SetupDir + SetupFile::RepairInstructions, target, FileAccess::Private);
        if (Installer.Unattended)
            return PointTo("Instructions to Repair Installation", target);
        StartTextEditor(target);
    } catch (const std::exception& e) {
        MsgBox("Error " + std::to_string(ErrorNumber(e)) + " opening " + target + " into Notepad.",
               Mb::OkOnly | Mb::Exclamation, "Cannot Show User's Manual");
    }
}

void AbortInstall()
{
    AppendLogLine("Installation has failed.");
    WriteInstallLog();
    ShowInstallLog();
    ShowRepairInstructions();
    EndInstaller();
}

void FailInstallStep(const std::string& text, const std::string& title, std::initializer_list<std::string> furtherLines)
{
    MsgBox(text, Mb::OkOnly | Mb::Exclamation, title);
    AppendLogLine(text);
    for (const std::string& line : furtherLines)
        AppendLogLine(line);
    AbortInstall();
}

}  // namespace kvr
