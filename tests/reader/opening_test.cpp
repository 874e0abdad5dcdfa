// Opening the Read window from the Write window's library panels, every way
// of closing it, and the marks that bring a library back where it was left,
// also in a later run, through the state file "exe/Read.ini".
#include "core/folders/install_layout.h"
#include "core/ui/settings_windows.h"
#include "libraries/libraries.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "tests/reader/read_fixture.h"

#include <functional>

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

class ReadOpening : public ReadWindowTest {
protected:
    std::string Marks() { return ReadFile(Install(InstallLayout::InExe(InstallLayout::ReaderFile))); }
};

// Each library panel opens its library at its index while the Write window
// is minimised; the close box hides the Read window, gives the Write window
// back with its panels raised, and writes every library without a mark.
TEST_F(ReadOpening, EachPanelOpensItsLibraryAtItsIndex)
{
    WriteWindow& w = Load();
    struct Case {
        const char* panel;
        bool right;
        std::string title, print, firstRow, note;
        int rows;
        int paragraphs;
    };
    const std::string sections = "Select a Section to display its contents. Or click 'Index 1' to expand the list "
                                 "of Topics, then select a Topic.";
    auto firstSection = [](const TextLibrary& lib) { return "1\t" + lib.EntryHead[0]; };
    const Case cases[] = {
        {"cmdHelp", false, "Corvane Information Library", "Merge", "1\t< Introduction for the New User >", sections,
         Libraries.HelpLibrary.LastSection + 1, 6},
        {"cmdKnow", false, "Corvane Knowledge Library", "Merge", firstSection(Libraries.KnowLibrary), sections,
         Libraries.KnowLibrary.LastSection + 1, 7},
        {"cmdKnow", true, "Corvane Advanced Knowledge Library", "Merge", firstSection(Libraries.AknowLibrary), sections,
         Libraries.AknowLibrary.LastSection + 1, 6},
        {"cmdRetrieve", false, "Corvane Dialogue Library -- No Dialogues Saved", "Print", "",
         "There are no Dialogues saved in the Library.", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ReadWindow& r = OpenFrom(c.panel, c.right);
        EXPECT_EQ(Reader().Title(), c.title);
        EXPECT_EQ(w.form.State(), WindowState::Minimized);
        EXPECT_EQ(ReaderCoupling.ReaderState, Reader::Open);
        EXPECT_EQ(Reader().Shown("cmdPrint"), c.print);
        EXPECT_EQ(Reader().RowCount(), c.rows);
        EXPECT_EQ(Reader().Row(0), c.firstRow);
        EXPECT_EQ(Reader().Chosen(), -1);
        EXPECT_EQ(Reader().Shown("txtNote"), c.note);
        // With no Dialogue saved nothing can be chosen, searched or stepped to.
        EXPECT_EQ(Reader().Seen("cmdSelect"), c.rows ? "< Index 1 >" : "(< Index >)");
        EXPECT_EQ(Reader().Seen("cmdSearch"), c.rows ? "Search" : "(Search)");
        EXPECT_EQ(Reader().Seen("cmdNext"), c.rows ? "First" : "(Latest)");
        // The instructions: the library's heading, then its paragraphs.
        const std::string text = Reader().Shown("txtSpin");
        std::size_t paragraphs = 0;
        for (std::size_t at = text.find("\r\n\t"); at != std::string::npos; at = text.find("\r\n\t", at + 1))
            ++paragraphs;
        EXPECT_EQ(paragraphs, static_cast<std::size_t>(c.paragraphs));
        EXPECT_EQ(RBox("txtSpin").BackColor(), (Rgb{224, 224, 224}));
        EXPECT_TRUE(Reader().Visible("txtSpin"));
        EXPECT_EQ(RList().BackColor(), (c.rows ? Rgb{0, 255, 255} : Rgb{192, 192, 192}));
        if (c.rows == 0) {
            EXPECT_EQ(text, "Dialogue Library\r\n\tThere are currently no Dialogues saved in the Library.");
        }
        EXPECT_TRUE(boxes.Boxes().empty());

        Reader().CloseBox();
        EXPECT_FALSE(Reader().Visible());
        EXPECT_EQ(ReadWindowInstance(), &r);  // loaded still, only hidden
        EXPECT_EQ(w.form.State(), WindowState::Normal);
        EXPECT_EQ(ReaderCoupling.ReaderState, Reader::Closed);
        EXPECT_EQ(ReaderCoupling.ReaderLibrary, LibraryId::None);
        for (Panel3D* p : {&Panel("cmdHelp"), &Panel("cmdKnow"), &Panel("cmdRetrieve")})
            EXPECT_EQ(p->BevelOuter(), Bevel::Raised);
        EXPECT_EQ(Marks(), NoMark + NoMark + NoMark + NoMark);
    }
    // The texts that differ between the libraries, with their typographic
    // quotes as single Windows-1252 characters.
    OpenFrom("cmdHelp");
    EXPECT_EQ(Reader().Shown("txtSpin").rfind("Information Library\r\n\tSections are listed", 0), 0u);
    EXPECT_NE(Reader().Shown("txtSpin").find("The the next time you open Information Library, that Topic"),
              std::string::npos);
    EXPECT_NE(Reader().Shown("txtSpin").find("Index-2. When you select a <Section>"), std::string::npos);
    EXPECT_NE(Reader().Shown("txtSpin").find("click \x91Mark Exit\x92."), std::string::npos);
    Reader().CloseBox();
    OpenFrom("cmdKnow");
    EXPECT_EQ(Reader().Shown("txtSpin").rfind("Knowledge Library\r\n\tThis Library includes the first level", 0), 0u);
    EXPECT_NE(Reader().Shown("txtSpin").find("open the Knowledge Library, that Topic"), std::string::npos);
}

// Mark Exit on the third Dialogue marks it; the next Retrieve, also in a
// later run, opens the library there. Leaving it with the close box forgets
// the mark.
TEST_F(ReadOpening, MarkExitBringsTheDialogueLibraryBackWhereItWasLeft)
{
    SaveThree();
    WriteWindow& w = Load();
    OpenFrom("cmdRetrieve");
    EXPECT_FALSE(Reader().Enabled("cmdExitM"));  // an index cannot be marked
    for (int step = 0; step < 3; ++step)
        Reader().Click("cmdNext");
    EXPECT_EQ(Reader().Chosen(), 2);
    Reader().Click("cmdExitM");
    EXPECT_FALSE(Reader().Visible());
    EXPECT_EQ(w.form.State(), WindowState::Normal);
    EXPECT_EQ(Marks(), NoMark + " 1             2 \r\n" + NoMark + NoMark);
    EXPECT_EQ(ReaderMarks.DialogueOpen, OpenRequest::None);

    Restart();
    Load();
    OpenFrom("cmdRetrieve");
    EXPECT_EQ(Reader().Chosen(), 2);
    EXPECT_EQ(Reader().Title().rfind("Corvane Dialogue -- 1/3 -- Sunday, 9:15 am, March 1, 2026", 0), 0u);
    EXPECT_EQ(RBox("txtSpin").BackColor(), (Rgb{255, 255, 224}));
    Reader().CloseBox();
    EXPECT_EQ(Marks(), NoMark + NoMark + NoMark + NoMark);
    OpenFrom("cmdRetrieve");
    EXPECT_EQ(Reader().Chosen(), -1);
}

// A library opens at the mark the state file holds for it; the marks of the
// other libraries are held and written back unchanged. A mark that lies
// outside the library's index (Dialogues deleted since, a file edited by
// hand) is no mark: the library opens at its index and forgets it, and a
// Dialogue mark past the last Dialogue is forgotten at any close.
TEST_F(ReadOpening, MarksOfTheStateFile)
{
    SaveThree();
    WriteFile(Install(InstallLayout::InExe(InstallLayout::ReaderFile)),
              " 1             12 \r\n 1             7 \r\n 1             4 \r\n"
              " 1             500 \r\n");
    Load();
    OpenFrom("cmdHelp");
    const TextLibrary& help = Libraries.HelpLibrary;
    EXPECT_EQ(Reader().RowCount(), help.LastEntry + 1);  // Index-2
    EXPECT_EQ(Reader().Chosen(), 12);
    EXPECT_EQ(RS().HelpPos, 12);
    EXPECT_EQ(Reader().Title(), "Corvane Information Library -- 13/" + std::to_string(help.SectionEnd[12] + 1) + "/" +
                                    std::to_string(help.LastEntry + 1) + " -- What Everyone Knows");
    Reader().CloseBox();
    // The Information Library forgets its mark, and the Dialogue Library the
    // mark past its three Dialogues; the others keep theirs.
    EXPECT_EQ(Marks(), NoMark + NoMark + " 1             4 \r\n 1             500 \r\n");
    WriteFile(Install(InstallLayout::InExe(InstallLayout::ReaderFile)),
              NoMark + " 1             7 \r\n 1             4 \r\n 1             500 \r\n");

    struct Case {
        const char* panel;
        bool right;
        std::string marks;  // written at the close
    } cases[] = {
        // Row 7 of three Dialogues.
        {"cmdRetrieve", false, NoMark + NoMark + " 1             4 \r\n 1             500 \r\n"},
        // Entry 500 of the Advanced Knowledge Library.
        {"cmdKnow", true, NoMark + NoMark + " 1             4 \r\n" + NoMark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        OpenFrom(c.panel, c.right);
        EXPECT_EQ(Reader().Chosen(), -1);
        EXPECT_EQ(Reader().Shown("cmdNext"), c.right ? "First" : "Latest");
        EXPECT_EQ(RBox("txtSpin").BackColor(), (Rgb{224, 224, 224}));
        EXPECT_TRUE(boxes.Boxes().empty());
        Reader().CloseBox();
        EXPECT_EQ(Marks(), c.marks);
    }
    // The Knowledge Library's mark serves one opening.
    OpenFrom("cmdKnow");
    EXPECT_EQ(Reader().Chosen(), 4);
    Reader().Click("cmdExitM");
    EXPECT_EQ(Marks(), NoMark + NoMark + " 1             4 \r\n" + NoMark);
}

// Clean deletes every Dialogue, and the Dialogue Library's mark with them:
// once new Dialogues are saved, Retrieve opens at the index, not at a
// Dialogue the user never marked. The other libraries keep their marks.
TEST_F(ReadOpening, CleanForgetsTheDialogueMark)
{
    SaveThree();
    const std::string know = " 1             4 \r\n";
    WriteFile(Install(InstallLayout::InExe(InstallLayout::ReaderFile)), NoMark + NoMark + know + NoMark);
    Load();
    OpenFrom("cmdRetrieve");
    Reader().ClickRow(2);
    Reader().Click("cmdExitM");
    ASSERT_EQ(Marks(), NoMark + " 1             2 \r\n" + know + NoMark);

    D().RightClick("cmdRetrieve");
    ASSERT_NE(OptionsForm(), nullptr);
    const WindowDriver options(OptionsForm(), &boxes);
    options.AnswerBox("Delete All Dialogues", Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2, Mb::Yes,
                      [&] { options.Click("cmdClean"); });
    EXPECT_TRUE(fs::is_empty(Install(InstallLayout::Dlg)));
    EXPECT_EQ(Marks(), NoMark + NoMark + know + NoMark);

    UnloadSettingsWindows();
    Restart();
    SaveThree();
    Load();
    OpenFrom("cmdRetrieve");
    EXPECT_EQ(Reader().Chosen(), -1);
    EXPECT_EQ(Reader().Shown("cmdNext"), "Latest");
}

// Restoring the Write window closes the Read window, once; closing the
// Write window closes it too, and the program's end writes the marks.
TEST_F(ReadOpening, TheWriteWindowClosesTheReadWindow)
{
    SaveThree();
    WriteWindow& w = Load();
    OpenFrom("cmdKnow");
    Reader().Click("cmdNext");  // First: the first section's heading entry
    ASSERT_EQ(RS().KnowPos, 0);
    fs::remove(Install(InstallLayout::InExe(InstallLayout::ReaderFile)));
    w.form.SetWindowState(WindowState::Normal);
    EXPECT_FALSE(Reader().Visible());
    EXPECT_EQ(ReaderCoupling.ReaderState, Reader::Closed);
    EXPECT_EQ(Marks(), NoMark + NoMark + NoMark + NoMark);

    // The Dialogue Library left at its second row, then the Information
    // Library open when the Write window is closed: the program's end
    // writes the Dialogue Library's mark back.
    OpenFrom("cmdRetrieve");
    Reader().Click("cmdNext");  // Latest
    Reader().Click("cmdNext");  // Earlier
    Reader().Click("cmdExitM");
    OpenFrom("cmdHelp");
    w.form.Widget()->close();
    EXPECT_FALSE(Reader().Visible());
    EXPECT_EQ(Marks(), NoMark + " 1             1 \r\n" + NoMark + NoMark);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends.Count() == 1; }, 5000));
}

// Every way out of the Read window, and the program's end after it: the
// Information Library, opened and shown at a topic, keeps its mark only when
// it is left with Mark Exit; the marks of the other libraries stay as the
// file held them. A run that never opens the window leaves the file alone.
TEST_F(ReadOpening, EveryWayOutKeepsTheMarksItShould)
{
    SaveThree();
    enum class Way { CloseBox, MarkExit, RestoreWriteWindow, CloseWriteWindow, NeverOpened };
    const struct {
        const char* name;
        Way way;
    } ways[] = {
        {"close box", Way::CloseBox},
        {"Mark Exit", Way::MarkExit},
        {"Write window restored", Way::RestoreWriteWindow},
        {"Write window closed with the Read window open", Way::CloseWriteWindow},
        {"never opened", Way::NeverOpened},
    };
    // The Dialogue, Knowledge and Advanced Knowledge lines.
    const std::string others[] = {NoMark + NoMark + NoMark,
                                  " 1             1 \r\n 1             4 \r\n 1             20 \r\n"};
    for (const std::string& other : others) {
        for (const auto& c : ways) {
            SCOPED_TRACE(std::string(c.name) + (other == others[0] ? ", no other mark" : ", other marks"));
            Restart();
            WriteFile(Install(InstallLayout::InExe(InstallLayout::ReaderFile)), NoMark + other);
            WriteWindow& w = Load();
            std::string help = NoMark;
            if (c.way != Way::NeverOpened) {
                OpenFrom("cmdHelp");
                Reader().ClickRow(1);  // the second section's own topic
                const std::int16_t shown = RS().HelpPos;
                ASSERT_GT(shown, 0);
                if (c.way == Way::CloseBox)
                    Reader().CloseBox();
                if (c.way == Way::MarkExit) {
                    Reader().Click("cmdExitM");
                    help = " 1             " + std::to_string(shown) + " \r\n";
                }
                if (c.way == Way::RestoreWriteWindow)
                    w.form.SetWindowState(WindowState::Normal);
                EXPECT_EQ(Reader().Visible(), c.way == Way::CloseWriteWindow);
            }
            const int endsBefore = ends.Count();
            w.form.Widget()->close();
            EXPECT_TRUE(QTest::qWaitFor([&] { return ends.Count() == endsBefore + 1; }, 5000));
            EXPECT_EQ(Marks(), help + other);
        }
    }
}

// The Write window restored (a task bar click) while a box of the Read
// window is up: the Read window stays until the box is answered, its
// command ends, and it closes as a restore closes it. It is closed in every
// respect: it opens again as ever, and Mark Exit keeps its mark. An opening
// at a mark that a box holds keeps the mark for the next one.
TEST_F(ReadOpening, RestoringTheWriteWindowOverABoxClosesTheReadWindowOnceAnswered)
{
    SaveThree();
    WriteWindow& w = Load();
    // The window manager restores the Write window: its state changes.
    auto restore = [&] {
        w.form.Widget()->showNormal();
        EXPECT_EQ(w.form.State(), WindowState::Normal);
        EXPECT_EQ(ReaderCoupling.ReaderState, Reader::Open);
    };
    auto closed = [&] {
        EXPECT_FALSE(Reader().Visible());
        EXPECT_EQ(ReaderCoupling.ReaderState, Reader::Closed);
        EXPECT_EQ(ReaderCoupling.ReaderLibrary, LibraryId::None);
        EXPECT_EQ(w.form.State(), WindowState::Normal);
        EXPECT_EQ(Panel("cmdRetrieve").BevelOuter(), Bevel::Raised);
    };
    struct Case {
        const char* title;
        Mb style, reply;
        std::function<void()> command;
        std::function<void()> done;
    };
    const Case cases[] = {
        {"Delete Dialogue", Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2, Mb::Yes,
         [&] { Reader().Click("cmdDelete"); },
         [&] { EXPECT_FALSE(fs::exists(Install(InstallLayout::Isp + "/76030514.300"))); }},
        {"Change Font Size", Mb::OkOnly | Mb::Information, Mb::Ok, [&] { Reader().RightClick("txtSpin"); },
         [&] { EXPECT_EQ(Settings.ReaderFontSize, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        OpenFrom("cmdRetrieve");
        Reader().Click("cmdNext");
        Reader().Click("cmdNext");  // the second Dialogue
        boxes.WhileUp([&] {
            restore();
            EXPECT_TRUE(Reader().Visible());
        });
        Reader().AnswerBox(c.title, c.style, c.reply, c.command);
        c.done();
        closed();
        EXPECT_EQ(Marks(), NoMark + NoMark + NoMark + NoMark);

        OpenFrom("cmdRetrieve");
        EXPECT_EQ(w.form.State(), WindowState::Minimized);
        EXPECT_EQ(Reader().Chosen(), -1);
        Reader().Click("cmdNext");
        Reader().Click("cmdExitM");
        EXPECT_FALSE(Reader().Visible());
        EXPECT_EQ(Marks(), NoMark + " 1             0 \r\n" + NoMark + NoMark);
        OpenFrom("cmdRetrieve");
        EXPECT_EQ(Reader().Chosen(), 0);
        Reader().CloseBox();
    }

    const std::string marked = NoMark + " 1             1 \r\n" + NoMark + NoMark;
    WriteFile(Install(InstallLayout::InExe(InstallLayout::ReaderFile)), marked);
    fs::remove(Install(InstallLayout::Dlg + "/76030109.150"));  // the second of the two left
    boxes.WhileUp(restore);
    Reader().AnswerBox("Dialogue Library Corrupted -- Cannot Retrieve", Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                       [&] { D().Click("cmdRetrieve"); });
    closed();
    EXPECT_EQ(Marks(), marked);
}

// A state file that cannot be written is reported; the window closes all
// the same and gives the Write window back.
TEST_F(ReadOpening, AStateFileThatCannotBeWrittenIsReported)
{
    WriteWindow& w = Load();
    OpenFrom("cmdHelp");
    const std::string before = Marks();  // written anew when the opening found none
    const std::string fresh = Install(InstallLayout::InExe(InstallLayout::ReaderFile) + ".new");
    SetFileStepHook([&](FileStep step, const std::string& path) {
        if (step == FileStep::Create && path == fresh)
            Raise(Err::PermissionDenied);
    });
    const std::string text = Reader().AnswerBox("Read Window Marks Not Saved", Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                                                [&] { Reader().CloseBox(); });
    SetFileStepHook(nullptr);
    EXPECT_EQ(text.rfind("The Read window could not save its marks (error ", 0), 0u) << text;
    EXPECT_FALSE(Reader().Visible());
    EXPECT_EQ(ReaderCoupling.ReaderState, Reader::Closed);
    EXPECT_EQ(w.form.State(), WindowState::Normal);
    EXPECT_EQ(Marks(), before);
}

}  // namespace
}  // namespace kvr::test
