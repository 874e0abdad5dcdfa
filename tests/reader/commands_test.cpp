// The commands that act on what the Read window shows: Delete with its
// confirmation, Merge of a section within its limit, and Print and File of
// the Dialogue on show.
#include "core/folders/install_layout.h"
#include "platform/base/errors.h"
#include "platform/qt/app.h"
#include "platform/qt/printer.h"
#include "tests/reader/read_fixture.h"
#include "tests/support/bound_by_permissions.h"
#include "tests/support/run_tool.h"
#include "tests/support/tree_snapshot.h"

#include <functional>

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

constexpr Rgb Cream{255, 255, 224};

const Mb DeleteStyle = Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2;

class ReadCommands : public ReadWindowTest {
protected:
    // The Dialogue Library opened at its index, the n-th Dialogue from the
    // latest shown.
    void ShowDialogueAt(int row)
    {
        OpenFrom("cmdRetrieve");
        for (int step = 0; step <= row; ++step)
            Reader().Click("cmdNext");
    }
    bool PairSaved(const std::string& name)
    {
        return fs::exists(Install(InstallLayout::Isp + "/" + name)) &&
               fs::exists(Install(InstallLayout::Dlg + "/" + name));
    }
};

// Delete asks first: No and Cancel keep the Dialogue shown; Yes removes both
// its files, whatever row was clicked since, the index comes back one
// shorter and the Write window's status follows.
TEST_F(ReadCommands, DeleteAsksThenRemovesBothFilesOfTheDialogueShown)
{
    SaveThree();
    Load();
    ShowDialogueAt(1);  // March 5
    const std::string title = Reader().Title();
    for (Mb answer : {Mb::No, Mb::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        const std::string text = Reader().AnswerBox("Delete Dialogue", DeleteStyle, answer,
                                                    [&] { Reader().Click("cmdDelete"); });
        EXPECT_EQ(text, "Are you certain you want to delete this Dialogue?");
        EXPECT_TRUE(PairSaved("76030514.300"));
        EXPECT_EQ(Reader().Title(), title);
        EXPECT_EQ(Reader().Seen("cmdDelete"), "Delete");
    }
    // A row clicked during a search of the Dialogue shown changes nothing on
    // show, and Delete still takes the Dialogue shown.
    Reader().Click("cmdSearch");
    Reader().ClickRow(2);
    Reader().Click("cmdSelect");  // Cancel
    ASSERT_EQ(Reader().Title(), title);
    Reader().AnswerBox("Delete Dialogue", DeleteStyle, Mb::Yes, [&] { Reader().Click("cmdDelete"); });
    EXPECT_FALSE(fs::exists(Install(InstallLayout::Isp + "/76030514.300")));
    EXPECT_FALSE(fs::exists(Install(InstallLayout::Dlg + "/76030514.300")));
    EXPECT_TRUE(PairSaved("76030109.150") && PairSaved("76030820.450"));
    EXPECT_EQ(Reader().Rows(),
              (std::vector<std::string>{"26-03-08 -- The third Inspiration.", "26-03-01 -- The first Inspiration."}));
    EXPECT_EQ(Reader().Title(),
              "Corvane Dialogue Library -- 2/30 Saved/Max -- Latest, Mar 8 -- Earliest, Mar 1 -- 9/21 Days Old/Max");
    EXPECT_EQ(Reader().Chosen(), -1);
    EXPECT_EQ(Reader().Seen("cmdDelete"), "(Delete)");
    EXPECT_NE(Text("txtSaved").find("You have 2 Dialogues saved in the Library."), std::string::npos);
    EXPECT_EQ(boxes.Boxes().size(), 3u);
}

// A pair that cannot be deleted once the library is listed is reported as a
// corrupted library and the view stays: a missing "isp/" file (its twin left
// untried), or a folder that is a symbolic link, which is never followed.
TEST_F(ReadCommands, ADeleteThatFailsReportsACorruptedLibrary)
{
    const std::string outside = home.Root() + "/outside";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Err error;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"isp file missing",
         [&] { fs::remove(Install(InstallLayout::Isp + "/76030514.300")); },
         Err::FileNotFound,
         {Install(InstallLayout::Dlg + "/76030514.300")}},
        {"isp folder a link",
         [&] {
             fs::rename(Install(InstallLayout::Isp), outside);
             fs::create_directory_symlink(outside, Install(InstallLayout::Isp));
         },
         Err::PathNotFound,
         {outside + "/76030514.300", Install(InstallLayout::Dlg + "/76030514.300")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (fs::is_symlink(Install(InstallLayout::Isp)))  // left by the case before
            fs::remove(Install(InstallLayout::Isp));
        fs::remove_all(outside);
        fs::create_directories(Install(InstallLayout::Isp));
        SaveThree();
        Load();
        ShowDialogueAt(1);
        c.arrange();  // once the library is listed
        const std::string title = Reader().Title(), text = Reader().Shown("txtSpin");
        const std::size_t before = boxes.Boxes().size();
        boxes.QueueReply(Mb::Yes);
        Reader().Click("cmdDelete");
        ASSERT_EQ(boxes.Boxes().size(), before + 2);  // the question, then the report
        const ShownBox& box = boxes.Boxes().back();
        EXPECT_EQ(box.Title, "Dialogue Library Corrupted");
        EXPECT_EQ(box.Style, Mb::OkOnly | Mb::Exclamation);
        EXPECT_EQ(box.Text,
                  "Error " + std::to_string(ErrNumber(c.error)) +
                      " attempting to delete the file from the Dialogue Library. Because the Library has become "
                      "corrupted, it is necessary for you to repair it. Open the 'User's Manual' from the "
                      "Corvane Ismerel program group and review the section, 'Repairing the Dialogue Library'.");
        for (const std::string& path : c.kept)
            EXPECT_TRUE(fs::exists(path)) << path;
        EXPECT_EQ(Reader().Title(), title);
        EXPECT_EQ(Reader().Shown("txtSpin"), text);
        EXPECT_EQ(Reader().RowCount(), 3);
        Reader().CloseBox();
    }
}

// A pair that cannot be deleted whole is not deleted at all: with "dlg/"
// read-only, Delete reports the error before it removes anything, both
// files stay as they were, and the Read window and the Write window's status
// go on counting the Dialogue, as the Library listed anew does too.
TEST_F(ReadCommands, APairThatCannotBeDeletedWholeStaysWhole)
{
    SaveThree();
    const std::string isp = Install(InstallLayout::Isp + "/76030514.300");
    const std::string dlg = Install(InstallLayout::Dlg + "/76030514.300");
    const std::string inspiration = ReadFile(isp), dialogue = ReadFile(dlg);
    BoundByPermissions user(home.Root());
    Load();
    ShowDialogueAt(1);  // March 5
    fs::permissions(Install(InstallLayout::Dlg), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string title = Reader().Title();
    boxes.QueueReply(Mb::Yes);
    Reader().Click("cmdDelete");
    ASSERT_EQ(boxes.Boxes().size(), 2u);  // the question, then the report
    EXPECT_EQ(boxes.Boxes()[1].Title, "Dialogue Library Corrupted");
    EXPECT_EQ(boxes.Boxes()[1].Text,
              "Error " + std::to_string(ErrNumber(Err::PermissionDenied)) +
                  " attempting to delete the file from the Dialogue Library. Because the Library has become "
                  "corrupted, it is necessary for you to repair it. Open the 'User's Manual' from the Corvane "
                  "Ismerel program group and review the section, 'Repairing the Dialogue Library'.");
    ASSERT_TRUE(fs::exists(isp) && fs::exists(dlg));
    EXPECT_EQ(ReadFile(isp), inspiration);
    EXPECT_EQ(ReadFile(dlg), dialogue);
    EXPECT_EQ(Reader().Title(), title);
    EXPECT_EQ(Reader().RowCount(), 3);
    EXPECT_NE(Text("txtSaved").find("You have 3 Dialogues saved in the Library."), std::string::npos);
    Reader().CloseBox();
    OpenFrom("cmdRetrieve");
    EXPECT_EQ(Reader().RowCount(), 3);
    EXPECT_EQ(Reader().Title().rfind("Corvane Dialogue Library -- 3/30 Saved/Max", 0), 0u) << Reader().Title();
    fs::permissions(Install(InstallLayout::Dlg), fs::perms::owner_all);
}

// A Dialogue whose "dlg/" file went missing after it was shown leaves the
// Library with its "isp/" file: the missing file is reported, and the index
// and the Write window's status count what is left.
TEST_F(ReadCommands, ADeleteThatMeetsAMissingTwinCountsWhatIsLeft)
{
    SaveThree();
    Load();
    ShowDialogueAt(1);  // March 5
    fs::remove(Install(InstallLayout::Dlg + "/76030514.300"));
    boxes.QueueReply(Mb::Yes);
    Reader().Click("cmdDelete");
    ASSERT_EQ(boxes.Boxes().size(), 2u);  // the question, then the report
    EXPECT_EQ(boxes.Boxes()[1].Title, "Dialogue Library Corrupted");
    EXPECT_EQ(boxes.Boxes()[1].Text.rfind("Error 53 attempting to delete the file from the Dialogue Library.", 0), 0u);
    EXPECT_FALSE(fs::exists(Install(InstallLayout::Isp + "/76030514.300")));
    EXPECT_EQ(Reader().Rows(),
              (std::vector<std::string>{"26-03-08 -- The third Inspiration.", "26-03-01 -- The first Inspiration."}));
    EXPECT_EQ(Reader().Title().rfind("Corvane Dialogue Library -- 2/30 Saved/Max", 0), 0u) << Reader().Title();
    EXPECT_NE(Text("txtSaved").find("You have 2 Dialogues saved in the Library."), std::string::npos);
}

// A Delete cut by a kill or a power cut at any step (the disk as it stands
// just before that step): the next start removes a file the cut left
// without its twin, and nothing else: the Dialogue is whole or gone, and
// the others stay byte for byte.
TEST_F(ReadCommands, ADeleteCutAtAnyStepLeavesNoHalfAtTheNextStart)
{
    const std::string cutState = home.Root() + "/at-the-cut";
    const std::string isp = Install(InstallLayout::Isp), dlg = Install(InstallLayout::Dlg);
    for (int cut = 1;; ++cut) {
        SCOPED_TRACE("cut before step " + std::to_string(cut));
        Restart();
        for (const std::string& folder : {isp, dlg}) {
            fs::remove_all(folder);
            fs::create_directory(folder);
        }
        SaveThree();
        const TreeSnapshot ispBefore = SnapshotTree(isp), dlgBefore = SnapshotTree(dlg);
        Load();
        ShowDialogueAt(1);  // March 5
        fs::remove_all(cutState);
        int steps = 0;
        SetFileStepHook([&](FileStep, const std::string&) {
            if (++steps == cut)
                fs::copy(Install(""), cutState, fs::copy_options::recursive);
        });
        boxes.QueueReply(Mb::Yes);
        Reader().Click("cmdDelete");
        SetFileStepHook(nullptr);
        if (!fs::exists(cutState))
            break;
        Restart();
        fs::remove_all(Install(""));
        fs::rename(cutState, Install(""));
        TreeSnapshot ispLeft = SnapshotTree(isp), dlgLeft = SnapshotTree(dlg);
        KeepShared(ispLeft, dlgLeft);
        Load();
        EXPECT_EQ(SnapshotTree(isp), ispLeft);
        EXPECT_EQ(SnapshotTree(dlg), dlgLeft);
        EXPECT_EQ(Without(ispBefore, "76030514.300"), Without(ispLeft, "76030514.300"));
        EXPECT_EQ(Without(dlgBefore, "76030514.300"), Without(dlgLeft, "76030514.300"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(ExeFile(InstallLayout::DeleteJournal))));
    }
}

// Merge joins the topics of a section, each title without its Tabs, into an
// expanded view under the section's title. The sum of the lengths runs on to
// the next section's opening entry: at 62000 the section merges, one more
// character refuses it, before anything is joined.
TEST_F(ReadCommands, MergeJoinsASectionUpTo62000Characters)
{
    Load();
    const std::string second = "\tThe second topic.\r\n";
    const std::string opening = "\tThe next section.";
    // Every length but the first topic's text: its headings as stored and
    // the texts of the second topic and of the next section's opening.
    const std::size_t rest = std::string("\tOne").size() + std::string("\t\tTwo").size() + second.size() +
                             std::string("< Beta >").size() + opening.size();
    for (std::size_t length : {std::size_t{62000}, std::size_t{62001}}) {
        SCOPED_TRACE(length);
        const std::string first = "\t" + std::string(length - rest - 3, 'w') + "\r\n";
        UseKnowLibrary({{"< Alpha >", "\tThe first section."},
                        {"\tOne", first},
                        {"\t\tTwo", second},
                        {"< Beta >", opening},
                        {"\tThree", "\tThe third topic."}});
        OpenFrom("cmdKnow");
        Reader().ClickRow(0);  // the section's own entry
        ASSERT_EQ(Reader().Seen("cmdPrint"), "Merge");
        const std::string sectionText = Reader().Shown("txtSpin");
        const std::string title = "Corvane Knowledge Library -- Merged Essay -- < Alpha >";
        if (length > 62000) {
            const std::string text = Reader().AnswerBox("Cannot Merge", Mb::OkOnly | Mb::Information, Mb::Ok,
                                                        [&] { Reader().Click("cmdPrint"); });
            EXPECT_EQ(text, "This Essay is too long to be merged.");
            EXPECT_EQ(Reader().Title(), title);
            EXPECT_EQ(Reader().Shown("txtSpin"), sectionText);
            EXPECT_EQ(RS().ShownText, "");
            EXPECT_EQ(Reader().Seen("cmdPrint"), "(Merge)");
        } else {
            Reader().Click("cmdPrint");
            EXPECT_EQ(Reader().Title(), title);
            EXPECT_EQ(Reader().Shown("txtSpin"), "One\r\n\r\n" + first + "\r\nTwo\r\n\r\n" + second + "\r\n");
            EXPECT_EQ(RBox("txtSpin").BackColor(), Cream);
            EXPECT_FALSE(Reader().Visible("List1"));
            EXPECT_EQ(Reader().Seen("cmdPrint"), "(Merge)");
            EXPECT_EQ(Reader().Seen("cmdExitM"), "Mark Exit");
            EXPECT_EQ(Reader().Shown("txtNote"), "Click 'Window' or the text to split the window and show the index. "
                                                 "Click 'Index' to clear the window and reset the list.");
        }
        EXPECT_FALSE(Hourglass());
        Reader().CloseBox();
    }
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// A section that is the library's last entry merges to an empty text: Merge
// reads no entry past the end.
TEST_F(ReadCommands, MergeOfTheLastSectionReadsNothingPastTheEnd)
{
    Load();
    UseKnowLibrary({{"< Alpha >", "\tThe first section."}, {"\tOne", "\tA topic."}, {"< Last >", "\tThe end."}});
    OpenFrom("cmdKnow");
    Reader().ClickRow(1);
    ASSERT_EQ(RS().ListPos, 2);
    Reader().Click("cmdPrint");
    EXPECT_EQ(Reader().Title(), "Corvane Knowledge Library -- Merged Essay -- < Last >");
    EXPECT_EQ(Reader().Shown("txtSpin"), "");
    EXPECT_EQ(RBox("txtSpin").BackColor(), Cream);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// After a search of all Dialogues has read every Dialogue past the one it
// found, Print and File still take the Dialogue on show: its texts and its
// own date, which File leaves as it was for the Print after it.
TEST_F(ReadCommands, PrintAndFileTakeTheDialogueShownAfterASearchOfAll)
{
    const std::string opened = FakeOpener();
    const std::string pdf = home.Root() + "/print.pdf";
    SaveThree();
    Load();
    OpenFrom("cmdRetrieve");
    Reader().Click("cmdSearch");
    Reader().Type("third\n");  // found in the latest, March 8
    ASSERT_EQ(Reader().Shown("cmdSearch"), "< Next >");
    Reader().Type("\n");  // its second instance
    Reader().Type("\n");  // none in the two earlier ones
    ASSERT_EQ(Reader().Shown("cmdSearch"), "New");
    Reader().Click("cmdSelect");  // Cancel: the Dialogue found stays on show
    ASSERT_EQ(Reader().Seen("cmdPrint"), "Print");
    ASSERT_EQ(Reader().Shown("txtSpin").substr(Reader().Shown("txtSpin").size() - 6), "Third.");

    Reader().Click("cmdFile");
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(opened); }, 10000));
    EXPECT_EQ(ReadFile(opened), "Corvane Ismerel\r\nSunday, 8:45 PM, March 8, 2026\r\n\r\n\r\nInspiration\r\n\r\n"
                                "\tThe third Inspiration.\r\n\r\nDialogue\r\n\r\n\tThird.\r\n\r\n\r\n"
                                "Psychological Self-Reflection with the Corvane Ismerel Tessivar\r\n\"The Power of "
                                "Your Inspiration is in the Worth that You Give It\"\r\nCorvane Technology -- "
                                "www.corvane.example.com\r\n");

    Printer::SetPdfOutput(pdf);
    Reader().Click("cmdPrint");
    Printer::SetPdfOutput("");
    const std::string printed = PdfText(pdf);
    for (const char* seen :
         {"Corvane Dialogue", "Sunday, 8:45 PM", "March 8, 2026", "The third Inspiration.", "Third."})
        EXPECT_NE(printed.find(seen), std::string::npos) << seen << "\n" << printed;
    for (const char* unseen : {"First.", "March 1,"})
        EXPECT_EQ(printed.find(unseen), std::string::npos) << unseen;
    EXPECT_EQ(Reader().Seen("cmdPrint"), "Print");
    EXPECT_FALSE(Hourglass());
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
}  // namespace kvr::test
