#pragma once
// The install log: its lines in memory, its file in the Windows folder, its
// display in the desktop's text editor beside the repair instructions, and
// the abort ending that every fatal failure of the install goes through.
#include "core/folders/install_layout.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace kvr {

// The log files in the Windows folder.
inline const std::string& NewInstallLogName = InstallLayout::NewInstallLog;
inline const std::string& UpdateInstallLogName = InstallLayout::UpdateInstallLog;

// InstallLog becomes InstallLog + CR LF + text.
void AppendLogLine(const std::string& text);

// The wizard shows the log while the install runs: it installs these while
// it is loaded (nullptr removes them). Refresh shows the whole log and lets
// the window repaint; Progress shows the progress bar of n "|" characters;
// Yield lets pending window events run.
struct LogView {
    std::function<void()> Refresh;
    std::function<void(int bars)> Progress;
    std::function<void()> Yield;
};
void SetLogView(LogView view);
void RefreshLogView();
void ShowProgress(int bars);
void YieldToWindows();

// An error that leaves the installation incomplete: the line goes into the
// log, the run is marked incomplete, and an unattended run names the error
// again at its end.
void LogInstallError(const std::string& line);

// Puts the file header in front of InstallLog and writes it, CR LF at the
// end, as the new-install or the update log. A failure is reported in a box,
// leaves InstallLogName as it was and the installation incomplete.
void WriteInstallLog();
// Open the log last written, and the setup folder's repair instructions
// (copied to the Windows folder's Temp first), in the text editor; a
// failure is reported in a box and the installer goes on.
void ShowInstallLog();
void ShowRepairInstructions();

// Unattended nothing is opened. The repair instructions are copied to the
// Windows folder's Temp all the same (a failure is an error of the run), and
// where they are is returned: the copy, else the setup folder's file, else
// "" when there is none.
std::string PlaceRepairInstructions();
// Once the log is written: standard error says how the unattended run ended
// (state, its line of the log), each error it logged, and where the log and
// the repair instructions are.
void ReportUnattendedEnd(const std::string& state, const std::string& repairInstructions);

// A run that stops: the ending line is logged, the log is written and
// shown with the repair instructions (unattended, named on standard error),
// and the installer ends.
[[noreturn]] void EndWithLog(const std::string& ending);
// The failing step has shown its box and logged its text: the log gets
// "Installation has failed.", is written and shown with the repair
// instructions, and the installer ends.
[[noreturn]] void AbortInstall();
// A fatal failure of an install step: its box (exclamation, OK) shows the
// text, the text (an error of the run) and any further lines go into the
// log, and the abort ending follows.
[[noreturn]] void FailInstallStep(const std::string& text, const std::string& title,
                                  std::initializer_list<std::string> furtherLines = {});

}  // namespace kvr
