#pragma once
// A machine for the installer to run on: a temporary HOME without an
// installation, a setup folder made by the test, a fontconfig configuration
// of the test's own, a text editor that records what it was asked to open,
// and the installer's state reset. The test starts in the setup folder.
#include "installer/installer_state.h"
#include "platform/base/clock.h"
#include "tests/support/end_recorder.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvr::test {

// The log's time line reads "Installing new Corvane Ismerel on 14 Mar 24 3:07 pm.".
inline constexpr LocalDateTime InstallTime{2024, 3, 14, 15, 7, 0};

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The setup folder's files: name, bytes, and their date (a day of
    // 2023, noon). Kvrmain is a copy of /bin/true: a real program whose
    // needs are read.
    struct SetupFileSpec {
        std::string Name;
        std::string Bytes;
        int Day;  // of January 2023
    };
    static std::vector<SetupFileSpec> SetupFiles();
    void MakeSetupFolder(const std::string& folder);
    std::string SetupPath(const std::string& name = "") const { return setupDir_ + (name.empty() ? "" : "/" + name); }

    // fontconfig sees only these Liberation Serif files ("Regular",
    // "Italic"); none at all when the list is empty.
    void UseFonts(const std::vector<std::string>& styles);

    // Runs the start-up from the current folder.
    void RunMain();
    WindowDriver Wizard();
    // From the welcome page to the ready step: Continue, I Agree and, for a
    // new installation, the four message pages.
    void AcceptAgreements();
    // Runs the installation from the ready step.
    void ClickInstall();

    // The files the text editor was asked to open, in order.
    std::vector<std::string> Opened() const;
    // The log file's lines (CR LF ends; the last line ends too).
    std::vector<std::string> LogLines(const std::string& name) const;
    // The lines the start-up logs before the installation line, for a run
    // that finds the fonts.
    std::vector<std::string> StartupLines() const;

    std::string WinDir() const;
    std::string ProgramsDir() const;
    std::string Desktop() const;

    TempHome home{false};
    MsgBoxRecorder boxes;
    EndRecorder ends;

private:
    std::string setupDir_;
    std::string savedCwd_;
    std::string savedPath_;
    std::string savedFontConfig_;
};

std::vector<std::string> SplitCrLf(const std::string& text);
// A text of the program as a text box shows it: UTF-8, one line break a line.
std::string AsShown(const std::string& cp1252);
// The mode bits of a file or folder (0700 ...).
unsigned Mode(const std::string& path);
// Whole seconds of the last modification.
long long ModifiedSeconds(const std::string& path);

}  // namespace kvr::test
