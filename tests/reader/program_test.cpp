// The whole program in process, with the Read window as the program's main
// function loads it: a Dialogue saved in the Write window is read back
// through Retrieve, and the program's close leaves the Read window's state
// file as the last close of that window wrote it.
#include "core/folders/install_layout.h"
#include "core/ui/back_window.h"
#include "core/ui/banner.h"
#include "core/ui/startup.h"
#include "engine/exchange.h"
#include "tests/reader/read_fixture.h"

namespace kvr::test {
namespace {

class WholeProgramReads : public ReadWindowTest {
protected:
    void SetUp() override
    {
        ReadWindowTest::SetUp();
        // Saved Dialogues are dated by the real clock.
        SetNowSource(nullptr);
    }
    // Runs start-up as the program's main function does and lets the start
    // timer show the Write window.
    void Start()
    {
        WriteFile(Install(InstallLayout::InExe(InstallLayout::MainProgram)), "program");
        WriteFile(Install(InstallLayout::InExe(InstallLayout::FontAlias)),
                  "\"Times New Roman\"\r\n\"Times New Roman Italic\"\r\n");
        UnloadBanner();
        UnloadBack();
        ResetProgramState();
        ReaderCoupling.LoadReader = [] { LoadReadWindow(); };
        const int endsBefore = ends.Count();
        Main([] { LoadWriteWindow(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return W().form.Widget()->isVisible(); }, 5000));
        ASSERT_EQ(ends.Count(), endsBefore);
        driver = std::make_unique<WindowDriver>(&W().form, &boxes);
    }
    // The user closes the Write window; the closing splash ends the program.
    void CloseWriteWindow()
    {
        const int endsBefore = ends.Count();
        W().form.Widget()->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends.Count() == endsBefore + 1; }, 5000));
    }
    std::string Marks() { return ReadFile(Install(InstallLayout::InExe(InstallLayout::ReaderFile))); }
};

TEST_F(WholeProgramReads, ASavedDialogueIsReadBackThroughRetrieve)
{
    Start();
    D().Click("cmdNotate");
    Enter("tonight I want to look at my fear.");
    D().Click("cmdNew");  // Finish
    const std::string inspiration = Exchange.CurInspiration;
    D().Click("cmdSave");  // and a new Dialogue begins
    ASSERT_EQ(DialogueLibrary.DialogueCount, 1);
    const std::string dialogue = "\r\n\r\n\t" + Open + "Tonight I want to look at my fear." + Close;
    const std::string date = DialogueLibrary.DialogueLongDate[1];

    ReadWindowTest::OpenFrom("cmdRetrieve");
    EXPECT_EQ(Reader().RowCount(), 1);
    EXPECT_EQ(Reader().Row(0).rfind(DialogueLibrary.DialogueShortDate[1] + " -- " + inspiration.substr(1, 10), 0), 0u);
    Reader().Click("cmdNext");  // Latest
    EXPECT_EQ(Reader().Title(), "Corvane Dialogue -- 1/1 -- " + date + " -- 0/21 Days Old/Max");
    EXPECT_EQ(Reader().Shown("txtSpin"),
              date + "\r\n\r\nInspiration\r\n\r\n" + inspiration + "\r\n\r\nDialogue" + dialogue);
    EXPECT_TRUE(boxes.Boxes().empty());

    // Closed with the Read window open: it closes first, without a mark.
    CloseWriteWindow();
    EXPECT_FALSE(Reader().Visible());
    EXPECT_EQ(Marks(), NoMark + NoMark + NoMark + NoMark);
}

// A run that never opens the Read window leaves its state file as an
// earlier run left it, or makes none.
TEST_F(WholeProgramReads, AClosingWithoutTheReadWindowKeepsTheMarks)
{
    Start();
    CloseWriteWindow();
    EXPECT_FALSE(std::filesystem::exists(Install(InstallLayout::InExe(InstallLayout::ReaderFile))));

    const std::string marked = NoMark + NoMark + " 1             4 \r\n 1             20 \r\n";
    WriteFile(Install(InstallLayout::InExe(InstallLayout::ReaderFile)), marked);
    Start();
    CloseWriteWindow();
    EXPECT_EQ(Marks(), marked);
}

}  // namespace
}  // namespace kvr::test
