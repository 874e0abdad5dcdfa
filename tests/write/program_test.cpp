// The whole program in process: start-up, the Write window's load and start
// timer, a short Dialogue typed by key events, and the close, which keeps
// the unfinished Dialogue and the settings.
#include "core/dialogue_library/dialogue_library.h"
#include "core/folders/install_layout.h"
#include "core/program.h"
#include "core/ui/back_window.h"
#include "core/ui/banner.h"
#include "core/ui/startup.h"
#include "engine/exchange.h"
#include "platform/qt/end_request.h"
#include "tests/write/write_fixture.h"

#include <algorithm>
#include <csignal>
#include <vector>

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

class WholeProgram : public WriteWindowTest {
protected:
    // Runs start-up as the program's main function does and lets the start
    // timer show the Write window.
    void Start()
    {
        WriteFile(Install(InstallLayout::InExe(InstallLayout::MainProgram)), "program");
        WriteFile(Install(InstallLayout::InExe(InstallLayout::FontAlias)),
                  "\"Times New Roman\"\r\n\"Times New Roman Italic\"\r\n");
        ResetProgramState();
        Main([] { LoadWriteWindow(); });
        ASSERT_NE(WriteWindowInstance(), nullptr);
        // Loaded, not yet shown: the start timer shows it.
        EXPECT_FALSE(W().form.Widget()->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return W().form.Widget()->isVisible(); }, 5000));
        driver = std::make_unique<WindowDriver>(&W().form, &boxes);
    }
};

TEST_F(WholeProgram, StartsHoldsADialogueAndKeepsItAtTheClose)
{
    Start();
    WriteWindow& w = W();
    EXPECT_EQ(BannerForm() == nullptr || !BannerForm()->Widget()->isVisible(), true);
    EXPECT_TRUE(BackVisible());
    EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue");
    // Default settings: display size 1, the window at its design size.
    EXPECT_NEAR(w.form.Width(), 9495, 0.01);

    D().Click("cmdNotate");
    Enter("tonight I want to look at my fear.");
    D().Type("\n");
    const std::string pair = ConversePair("why am I afraid of the dark?");
    const std::string dialogue = "\r\n\r\n\t" + Open + "Tonight I want to look at my fear." + Close + pair;
    EXPECT_EQ(DialogueShown(), dialogue);
    EXPECT_TRUE(boxes.Boxes().empty());

    w.form.Widget()->close();
    EXPECT_EQ(kvr::Program.RunState, kvr::Run::Closing);
    EXPECT_EQ(ReadFile(ExeFile(KeptInspiration)), Exchange.CurInspiration);
    EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), dialogue);
    EXPECT_EQ(ReadFile(ExeFile(KeptSuggestion)), Exchange.CurSuggestion);
    EXPECT_EQ(ReadFile(ExeFile(KeptCycles)), " 2 \r\n");
    EXPECT_EQ(ReadFile(Install(InstallLayout::InExe(InstallLayout::SettingsFile))),
              " 1 \r\n 1 \r\n 0             0             0             0 \r\n 0             0 \r\n 1 \r\n"
              " 21            30 \r\n 0 \r\n");
    // The closing splash ends the program.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends.Count() == 1; }, 5000));
    EXPECT_TRUE(fs::is_empty(Install(InstallLayout::Dlg)));
    const std::string inspiration = Exchange.CurInspiration;

    // The next start shows the kept Dialogue, and Continue reopens it.
    UnloadBanner();
    UnloadBack();
    Start();
    EXPECT_EQ(Title().rfind("Corvane Ismerel -- Dialogue, 1 Page, 0 Days -- ", 0), 0u);
    EXPECT_EQ(Text("txtSaved"), "Inspiration\r\n\r\n" + inspiration + "\r\n\r\nDialogue" + dialogue);
    D().Click("cmdRemove");  // Continue
    EXPECT_EQ(S().CurMethod, Method::Converse);
    EXPECT_EQ(DialogueShown(), dialogue);
    EXPECT_EQ(S().CycleCount, 2);
}

// A Save cut after its journal and a settings file that cannot be read, at
// one start: the Save is finished before the Library or its limits are
// read, so the thirty Dialogues saved before and the one saved last all stay.
TEST_F(WholeProgram, ACutSaveAndADamagedSettingsFileLoseNoDialogue)
{
    SetNowSource([] { return LocalDateTime{2026, 3, 20, 12, 0, 0}; });
    std::vector<std::string> names;
    for (int k = 0; k < 30; ++k) {
        names.push_back(MakeDialogueName({2026, 3, 1, 8, k, 0}));
        WriteFile(Install(InstallLayout::Isp + "/" + names.back()), "\tAn Inspiration.");
        WriteFile(Install(InstallLayout::Dlg + "/" + names.back()), "\r\n\r\n\tA Dialogue.");
    }
    // The kept Dialogue and the Save of it, cut once its journal stood.
    const std::string cut = "76031911.000";
    names.push_back(cut);
    WriteFile(ExeFile(KeptInspiration), "\tThe last Inspiration.");
    WriteFile(ExeFile(KeptDialogue), "\r\n\r\n\tThe last Dialogue.");
    WriteFile(ExeFile(KeptSuggestion), "A Title\r\n\tA suggestion.");
    WriteFile(ExeFile(KeptCycles), " 1 \r\n");
    WriteFile(Install(InstallLayout::Dlg + "/" + cut + ".new"), "\r\n\r\n\tThe last Dialogue.");
    WriteFile(Install(InstallLayout::Isp + "/" + cut + ".new"), "\tThe last Inspiration.");
    WriteFile(ExeFile(SaveJournal), cut);
    WriteFile(Install(InstallLayout::InExe(InstallLayout::SettingsFile)), "damaged");

    Start();
    std::vector<std::string> held;
    for (const auto& e : fs::directory_iterator(Install(InstallLayout::Dlg)))
        held.push_back(e.path().filename().string());
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, names);
    EXPECT_EQ(ReadFile(Install(InstallLayout::Dlg + "/" + cut)), "\r\n\r\n\tThe last Dialogue.");
    EXPECT_EQ(DialogueLibrary.DialogueCount, 31);
    EXPECT_FALSE(fs::exists(ExeFile(KeptDialogue)));  // saved, so not offered again
    EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue");
}

// Closing in the idle view writes no temporary file, and the settings go
// back as they were read.
TEST_F(WholeProgram, ClosingIdleKeepsTheSettingsItRead)
{
    const std::string settings = " 2 \r\n 3 \r\n 1             0             0             1 \r\n"
                                 "text           9 \r\n 3 \r\n 7             40 \r\n 0 \r\n";
    WriteFile(Install(InstallLayout::InExe(InstallLayout::SettingsFile)), settings);
    Start();
    EXPECT_NEAR(W().form.Width(), 13727.25, 0.01);
    EXPECT_FLOAT_EQ(Box("txtMirror").Font().Size, Display.TextFontSize[2]);
    W().form.Widget()->close();
    EXPECT_EQ(ReadFile(Install(InstallLayout::InExe(InstallLayout::SettingsFile))), settings);
    EXPECT_FALSE(fs::exists(ExeFile(KeptDialogue)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends.Count() == 1; }, 5000));
}

// The signals that ask a program to end close the Write window as the
// user's close does: the Dialogue in progress is kept, and the next start
// offers it again.
TEST_F(WholeProgram, EndSignalsKeepTheDialogueInProgress)
{
    WatchEndRequests();
    for (int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        Start();
        const int endsBefore = ends.Count();
        D().Click("cmdConverse");
        const std::string pair = ConversePair("why do I keep my plans to myself?");
        ASSERT_EQ(std::raise(sig), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ends.Count() == endsBefore + 1; }, 5000));
        EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), pair);
        EXPECT_EQ(ReadFile(ExeFile(KeptCycles)), " 1 \r\n");

        UnloadBanner();
        UnloadBack();
        Start();
        EXPECT_EQ(Title().rfind("Corvane Ismerel -- Dialogue, 1 Page, 0 Days -- ", 0), 0u);
        EXPECT_EQ(S().DialogueText, pair);
        fs::remove(ExeFile(KeptDialogue));
        UnloadBanner();
        UnloadBack();
    }
}

// An end request during start-up: before the Write window's load it ends
// the program at once, with nothing to keep; during the load, or after it
// while the window waits to be shown, it closes the window as the user's
// close does once the start timer has shown it.
TEST_F(WholeProgram, EndSignalsDuringStartUpEndTheProgram)
{
    WatchEndRequests();
    WriteFile(Install(InstallLayout::InExe(InstallLayout::MainProgram)), "program");
    WriteFile(Install(InstallLayout::InExe(InstallLayout::FontAlias)),
              "\"Times New Roman\"\r\n\"Times New Roman Italic\"\r\n");
    enum class When { BeforeTheSplash, DuringTheLoad, BeforeTheWindowShows };
    for (When when : {When::BeforeTheSplash, When::DuringTheLoad, When::BeforeTheWindowShows}) {
        SCOPED_TRACE(static_cast<int>(when));
        DestroyWriteWindow();
        UnloadBanner();
        UnloadBack();
        ResetProgramState();
        const int endsBefore = ends.Count();
        if (when == When::BeforeTheSplash) {
            ASSERT_EQ(std::raise(SIGTERM), 0);
        }
        Main([when] {
            if (when == When::DuringTheLoad)
                std::raise(SIGTERM);
            LoadWriteWindow();
        });
        if (when == When::BeforeTheSplash) {
            // Read at the splash's first paint, before the load: ended at once.
            EXPECT_EQ(ends.Count(), endsBefore + 1);
            continue;
        }
        if (when == When::BeforeTheWindowShows) {
            ASSERT_EQ(std::raise(SIGTERM), 0);
        }
        EXPECT_EQ(ends.Count(), endsBefore);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ends.Count() == endsBefore + 1; }, 10000));
        EXPECT_EQ(kvr::Program.RunState, kvr::Run::Closing);
        EXPECT_FALSE(W().form.Widget()->isVisible());
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}

}  // namespace
}  // namespace kvr::test
