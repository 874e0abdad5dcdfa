#pragma once
// A Write window loaded on the real engine data in a fresh temporary HOME,
// shown by its own start timer, and driven like its user.
#include "core/dialogue_library/dialogue_library.h"
#include "core/display/display.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/settings/settings.h"
#include "core/ui/back_window.h"
#include "core/ui/banner.h"
#include "engine/seeds.h"
#include "platform/base/caret_map.h"
#include "platform/base/clock.h"
#include "platform/base/cp1252.h"
#include "platform/qt/forms.h"
#include "tests/support/end_recorder.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/program_state.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_driver.h"
#include "tests/write/write_access.h"
#include "write/write_window.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <ctime>
#include <sys/time.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace kvr::test {

// The files the program keeps in the install folder's program folder, by
// name.
using InstallLayout::KeptCycles;
using InstallLayout::KeptDialogue;
using InstallLayout::KeptInspiration;
using InstallLayout::KeptJournal;
using InstallLayout::KeptSet;
using InstallLayout::KeptSetAside;
using InstallLayout::KeptSuggestion;
using InstallLayout::SaveJournal;

// The typographic quotes of entries, as the files hold them.
inline const std::string Open = "\x93";
inline const std::string Close = "\x94";

// A panel as the user sees it: "" hidden, its caption when enabled,
// "(caption)" when disabled.
inline std::string Seen(const Panel3D& panel)
{
    if (!panel.Visible())
        return "";
    return panel.Enabled() ? panel.Caption() : "(" + panel.Caption() + ")";
}

// Sets a file's last-modified date and time (local time).
inline void SetFileTime(const std::string& path, const LocalDateTime& d)
{
    std::tm tm{};
    tm.tm_year = d.Year - 1900;
    tm.tm_mon = d.Month - 1;
    tm.tm_mday = d.Day;
    tm.tm_hour = d.Hour;
    tm.tm_min = d.Minute;
    tm.tm_isdst = -1;
    timeval times[2] = {{std::mktime(&tm), 0}, {std::mktime(&tm), 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

class WriteWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QtApp();
        ResetProgramState();
        for (const std::string& file : {InstallLayout::SystemFile, InstallLayout::MatrixFile})
            std::filesystem::copy_file(std::string(KVR_SOURCE_DIR) + "/data/" + file,
                                       Install(InstallLayout::InExe(file)));
        Settings.DisplaySize = 1;
        SetDisplayParameters();
        // A fixed generator: the same draws on every run.
        SetRandomState(12345);
    }
    // A fresh start of the program under this fixture, before its test and
    // again where a test starts the program anew: every program-wide value
    // and seam back at its start (test::ResetProgramState, which this hides
    // in the fixture's tests), then the fast timers and the fixed clock.
    static void ResetProgramState()
    {
        test::ResetProgramState();
        FormTimer::SetSpeedUp(50);
        SetClockSource([] { return 40000.5f; });
    }
    void TearDown() override
    {
        DestroyWriteWindow();
        UnloadBanner();
        UnloadBack();
        FormTimer::SetSpeedUp(1);
        SetClockSource(nullptr);
        SetChanceOutcome(std::nullopt);
        SetNowSource(nullptr);
    }

    // Loads the window and lets its start timer show it.
    WriteWindow& Load()
    {
        DestroyWriteWindow();
        RecoverKeptFiles();  // as the start does before the settings are read
        LoadWriteWindow();
        WriteWindow* w = WriteWindowInstance();
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->form.Widget()->isVisible(); }, 5000));
        driver = std::make_unique<WindowDriver>(&w->form, &boxes);
        return *w;
    }
    WriteWindow& W() { return *WriteWindowInstance(); }
    // Removes the Dialogue an earlier case kept (every exchange keeps it),
    // so that the next Load begins anew.
    void ForgetKeptDialogue()
    {
        for (const std::string& name : KeptSet)
            std::filesystem::remove(ExeFile(name));
    }
    WindowDriver& D() { return *driver; }

    // What the window shows, read through the driver as the user sees it.
    // A box's text or a panel's caption as the program holds it
    // (Windows-1252, lines ending in CR LF).
    std::string Text(const std::string& name) { return ToCrLfLines(Utf8ToCp1252(D().Text(name))); }
    // The Title Bar.
    std::string Title() { return Utf8ToCp1252(D().Find("frmMirror").windowTitle().toStdString()); }
    bool Visible(const std::string& name) { return D().Find(name).isVisibleTo(&D().Find("frmMirror")); }
    bool Enabled(const std::string& name) { return D().Find(name).isEnabled(); }
    // A panel as the user sees it, as Seen above.
    std::string Showing(const std::string& name)
    {
        if (!Visible(name))
            return "";
        return Enabled(name) ? Text(name) : "(" + Text(name) + ")";
    }
    // Where the caret (or the selection) begins in a box, counted as the
    // program counts its text (a line break is CR LF, two characters).
    int Caret(const std::string& name)
    {
        auto& box = D().Find<QPlainTextEdit>(name);
        const int at = box.textCursor().selectionStart();
        const QString before = box.document()->toRawText().left(at);
        return at + static_cast<int>(before.count(QChar::ParagraphSeparator) + before.count(QChar::LineSeparator));
    }

    // The Dialogue as the Dialogue box shows it below the response, once an
    // exchange, a Comment, a Remove or a Keep has changed it.
    std::string DialogueShown()
    {
        const std::string box = Text("txtSaved");
        EXPECT_EQ(box.rfind("Dialogue", 0), 0u) << "the Dialogue box shows no Dialogue: " << box;
        return box.rfind("Dialogue", 0) == 0 ? box.substr(8) : box;
    }

    // The window's insides, through its test accessor: its state, which the
    // user does not see, and a control for what the driver cannot read.
    WriteWindowState& S() { return WriteWindowTestAccess::State(W()); }
    Panel3D& Panel(const std::string& name) { return WriteWindowTestAccess::Panel(W(), name); }
    TextBox& Box(const std::string& name) { return WriteWindowTestAccess::Box(W(), name); }
    // The Instruction box's hover timer, whose tick a test runs at once.
    FormTimer& HoverTimer() { return WriteWindowTestAccess::HoverTimer(W()); }

    // Types an entry key by key into the Entry box and presses Enter.
    void Enter(const std::string& text)
    {
        D().Type(text);
        D().Type("\n");
    }
    // Holds one Converse exchange, answered with a Direct Response: every
    // chance comes out 1 from here on, and the pair is added to the
    // Dialogue. Returns the pair's block.
    std::string ConversePair(const std::string& entry)
    {
        SetChanceOutcome(true);
        Enter(entry);
        EXPECT_EQ(S().EntryVerdict, Verdict::Valid) << entry;
        EXPECT_EQ(S().PairState, Pair::Added);
        return S().PairBlock;
    }

    // Starts Supposition with the question, which the Ismerel takes for a
    // list of ideas: every chance comes out 1 from here on. False when the
    // list did not open.
    bool OpenIdeaList(const std::string& question)
    {
        SetChanceOutcome(true);
        D().Click("cmdSuppose");
        Enter(question);
        return Visible("txtAnalyze");
    }
    // Types an idea key by key into the idea list and presses Enter.
    void Idea(const std::string& utf8)
    {
        D().Type(utf8);
        D().Type("\n");
    }

    std::string Install(const std::string& relative) const { return home.Install(relative); }
    // A file of the install folder's program folder: ExeFile(KeptDialogue).
    std::string ExeFile(const std::string& name) const { return home.Install(InstallLayout::InExe(name)); }

    TempHome home;
    MsgBoxRecorder boxes;
    EndRecorder ends;
    ScreenPixels screen{1024, 768};
    std::unique_ptr<WindowDriver> driver;
};

}  // namespace kvr::test
