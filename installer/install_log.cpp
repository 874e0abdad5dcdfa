/*
 * Keeps the install log as one string in Installer.InstallLog, grown line by line, and writes it
 * at the end of the run as the new-install or update log file in the Windows folder. The wizard
 * follows the run through the optional callbacks that SetLogView installs. Every fatal path leads
 * to EndWithLog, which places the repair instructions, logs the ending and writes the log. It then
 * either opens both documents or, on an unattended run, reports to standard error, and ends the
 * installer. ShowInstallLog depends on InstallLogName, which only a successful WriteInstallLog
 * sets.
 */
#include "installer/install_log.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "installer/installer_state.h"
#include "platform/base/cp1252.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/text_editor.h"

#include <cstdio>

namespace kvr {
namespace {

// Empty until SetLogView is called. Each wrapper below checks its callback first, so calls made
// before the wizard loads, or after it clears the callbacks, do nothing.
LogView logView;

}  // namespace

void AppendLogLine(const std::string& text)
{
    // Each line is preceded, not followed, by CR LF, so the log never ends in a line break;
    // WriteInstallLog adds the final CR LF.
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

void LogInstallError(const std::string& line)
{
    AppendLogLine(line);
    // Kept apart from the log text so that ReportUnattendedEnd can repeat each error.
    Installer.ErrorLines.push_back(line);
    Installer.InstallErrors = true;
}

void WriteInstallLog()
{
    const bool update = Installer.UpdateInstall;
    const std::string name = update ? UpdateInstallLogName : NewInstallLogName;
    const std::string header = update ? "CORVEX UPDATE INSTALLATION LOG FILE" : "CORVEX NEW INSTALLATION LOG FILE";
    const std::string path = Folders.WinDir + name;
    // The header goes into InstallLog itself, in front of the lines gathered so far.
    Installer.InstallLog = header + CrLf + path + CrLf + CrLf + Installer.InstallLog;
    try {
        // The log file lives directly in the Windows folder, so that folder is made before the
        // write.
        MakeWindowsFolder();
        ReplaceFile(path, Installer.InstallLog + CrLf, FileAccess::Private);
        // Set only after a successful write; ShowInstallLog and ReportUnattendedEnd test it to
        // know whether there is a file to name.
        Installer.InstallLogName = name;
    } catch (const std::exception& e) {
        // A run whose log is lost does not end as a complete installation.
        const std::string n = std::to_string(ErrorNumber(e));
        const std::string error = "Error " + n + " writing the Corvex Install Log " + path + ".";
        Installer.ErrorLines.push_back(error);
        Installer.InstallErrors = true;
        MsgBox(error + CrLf2 + "The log of this installation could not be saved.", Mb::OkOnly | Mb::Exclamation,
               "Error " + n + " Write Install Log");
    }
}

namespace {

// Where the repair instructions are copied: the Windows folder's Temp.
std::string RepairInstructionsCopy()
{
    return Folders.WinDir + InstallLayout::VendorTemp + "/" + InstallLayout::RepairInstructions;
}

std::string RepairInstructionsInSetup()
{
    return Installer.SetupDir + InstallLayout::RepairInstructions;
}

// Copies the setup folder's repair instructions into the Windows folder's
// Temp, replacing an older copy.
void CopyRepairInstructions()
{
    // Makes the Temp folder ready before the copy into it.
    WindowsTempFolder();
    FileCopy(RepairInstructionsInSetup(), RepairInstructionsCopy(), FileAccess::Private);
}

}  // namespace

void ShowInstallLog()
{
    // A log that could not be written has been reported already.
    if (Installer.InstallLogName.empty())
        return;
    const std::string path = Folders.WinDir + Installer.InstallLogName;
    try {
        // A failure to start the editor is not fatal; the box names the log's path instead.
        StartTextEditor(path);
    } catch (const std::exception&) {
        MsgBox("Unable to open Notepad and show the Corvex Installation Log. It is located in " + path + ".",
               Mb::OkOnly | Mb::Exclamation, "Cannot Access Notepad");
    }
}

void ShowRepairInstructions()
{
    try {
        CopyRepairInstructions();
        StartTextEditor(RepairInstructionsCopy());
    } catch (const std::exception& e) {
        // One box covers both a failed copy and a failed editor start, and names the copy's path
        // either way.
        MsgBox("Error " + std::to_string(ErrorNumber(e)) + " opening " + RepairInstructionsCopy() + " into Notepad.",
               Mb::OkOnly | Mb::Exclamation, "Cannot Show User's Manual");
    }
}

std::string PlaceRepairInstructions()
{
    try {
        CopyRepairInstructions();
        return RepairInstructionsCopy();
    } catch (const std::exception& e) {
        LogInstallError("Error " + std::to_string(ErrorNumber(e)) +
                        " copying the Instructions to Repair Installation " + RepairInstructionsInSetup() + " to " +
                        RepairInstructionsCopy() + ".");
    }
    // The fallback after a failed copy: the setup folder's own file when it exists, otherwise
    // empty, so the report leaves it unnamed.
    return FileExists(RepairInstructionsInSetup()) ? RepairInstructionsInSetup() : "";
}

void ReportUnattendedEnd(const std::string& state, const std::string& repairInstructions)
{
    // Lines here end in LF only, since the report goes to the terminal.
    std::string report = state + "\n";
    for (const std::string& error : Installer.ErrorLines)
        report += error + "\n";
    if (!Installer.InstallLogName.empty())
        report += "Corvex Install Log: " + Folders.WinDir + Installer.InstallLogName + "\n";
    if (!repairInstructions.empty())
        report += "Instructions to Repair Installation: " + repairInstructions + "\n";
    // Paragraphs of a box's text logged as one line: a line break each.
    for (std::size_t at; (at = report.find(CrLf)) != std::string::npos;)
        report.erase(at, 1);
    // The paths as they are written, as in the log; the rest is the
    // program's text.
    std::fputs(TextNamingPathsToUtf8(report).c_str(), stderr);
}

void EndWithLog(const std::string& ending)
{
    // Placed before the ending line is logged, so a copy failure appears in the log ahead of that
    // line and is written with it.
    const std::string repairInstructions = Installer.Unattended ? PlaceRepairInstructions() : "";
    AppendLogLine(ending);
    WriteInstallLog();
    if (Installer.Unattended) {
        ReportUnattendedEnd(ending, repairInstructions);
    } else {
        ShowInstallLog();
        ShowRepairInstructions();
    }
    // Reached only after the log has been written and then either reported or shown.
    EndInstaller();
}

void AbortInstall()
{
    EndWithLog("Installation has failed.");
}

void FailInstallStep(const std::string& text, const std::string& title, std::initializer_list<std::string> furtherLines)
{
    // The box comes first, then the same text as an error line, then any further lines as plain
    // log lines, which do not count as errors.
    MsgBox(text, Mb::OkOnly | Mb::Exclamation, title);
    LogInstallError(text);
    for (const std::string& line : furtherLines)
        AppendLogLine(line);
    AbortInstall();
}

}  // namespace kvr
