// Nothing the user wrote is lost: a full disk at any file of Finish, Save or
// the close, a kill in the middle of a temporary save or a Save, an answer
// shown only once it is kept, a kept Dialogue that cannot be read again, and
// a resumed Dialogue older than the Library's day limit.
#include "core/dialogue_library/dialogue_library.h"
#include "core/folders/install_layout.h"
#include "engine/exchange.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "tests/support/tree_snapshot.h"
#include "tests/write/write_fixture.h"

#include <QApplication>

#include <algorithm>

#include <sys/stat.h>

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

class KeepingDialogues : public WriteWindowTest {
protected:
    void TearDown() override
    {
        SetFileStepHook(nullptr);
        WriteWindowTest::TearDown();
    }
    // From now on writing a file whose path ends with suffix fails as on a
    // full disk.
    static void FullDiskAt(const std::string& suffix)
    {
        SetFileStepHook([suffix](FileStep step, const std::string& path) {
            if (step == FileStep::Write && path.size() >= suffix.size() &&
                path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
                Raise(Err::DiskFull);
        });
    }
    // Holds one pair and finishes the Dialogue; returns the kept text.
    std::string FinishedDialogue()
    {
        Load();
        D().Click("cmdConverse");
        ConversePair("why do I keep my plans to myself?");
        D().Click("cmdNew");  // Finish
        EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), S().DialogueText);
        return S().DialogueText;
    }
    // Writes a kept Dialogue's four temporary files (suffix ".new": the new
    // set of a temporary save).
    void KeepFiles(const std::string& saying, const std::string& text, const std::string& suggestion,
                   const std::string& cycles, const std::string& suffix = "")
    {
        WriteFile(ExeFile(KeptInspiration + suffix), saying);
        WriteFile(ExeFile(KeptDialogue + suffix), text);
        WriteFile(ExeFile(KeptSuggestion + suffix), suggestion);
        WriteFile(ExeFile(KeptCycles + suffix), cycles);
    }
    // No kept Dialogue and an empty Library.
    void ClearDialogues()
    {
        ResetProgramState();
        SetFileStepHook(nullptr);
        for (const std::string& folder : {InstallLayout::Exe, InstallLayout::Isp, InstallLayout::Dlg})
            for (const auto& e : fs::directory_iterator(Install(folder)))
                if (folder != InstallLayout::Exe || IsKeptFile(e.path().filename().string()))
                    fs::remove(e.path());
    }
    // The names in the install folder's program and Library folders that
    // end in ".new" or are a Save's journal.
    std::vector<std::string> Leftovers() const
    {
        std::vector<std::string> found;
        for (const std::string& folder : {InstallLayout::Exe, InstallLayout::Isp, InstallLayout::Dlg})
            for (const auto& e : fs::directory_iterator(Install(folder))) {
                const std::string name = e.path().filename().string();
                if (name.ends_with(".new") || name == SaveJournal)
                    found.push_back(folder + "/" + name);
            }
        return found;
    }
    std::vector<std::string> Names(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(Install(folder)))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The kept files, their journals and new files in the program folder.
    std::vector<std::string> TempFileNames() const
    {
        std::vector<std::string> names = Names(InstallLayout::Exe);
        std::erase_if(names, [](const std::string& name) { return !IsKeptFile(name); });
        return names;
    }
    static bool IsKeptFile(std::string name)
    {
        if (name.ends_with(".new"))
            name.resize(name.size() - 4);
        return std::find(KeptSet.begin(), KeptSet.end(), name) != KeptSet.end() || name == KeptJournal ||
               name == SaveJournal;
    }
    // The whole kept set, as TempFileNames lists it.
    static std::vector<std::string> WholeKeptSet()
    {
        std::vector<std::string> names(KeptSet.begin(), KeptSet.end());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A full disk at each file of the temporary save at Finish: the set kept
// before stays whole, nothing half-written is left, and the Dialogue can
// still be saved into the Library.
TEST_F(KeepingDialogues, AFullDiskAtFinishKeepsTheOldSetAndTheDialogueSavable)
{
    for (const std::string& failing :
         {KeptInspiration + ".new", KeptDialogue + ".new", KeptSuggestion + ".new", KeptCycles + ".new", KeptJournal}) {
        SCOPED_TRACE(failing);
        ClearDialogues();
        const std::string kept = FinishedDialogue();
        const std::string keptInspiration = ReadFile(ExeFile(KeptInspiration));

        D().Click("cmdRemove");  // Continue
        FullDiskAt(failing);
        // The keep after the answer fails and tells it, once.
        std::string text = D().AnswerBox("Dialogue Not Kept", Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                                         [&] { ConversePair("what would change if I said them aloud?"); });
        EXPECT_EQ(text.rfind("Your Dialogue could not be kept for your next session (error 61: Disk full).", 0), 0u)
            << text;
        const std::string whole = S().DialogueText;
        text = D().AnswerBox("Dialogue Not Kept", Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                             [&] { D().Click("cmdNew"); });  // Finish
        EXPECT_NE(text.find("(error 61: Disk full)"), std::string::npos) << text;
        EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), kept);
        EXPECT_EQ(ReadFile(ExeFile(KeptInspiration)), keptInspiration);
        EXPECT_EQ(ReadFile(ExeFile(KeptCycles)), " 1 \r\n");
        EXPECT_EQ(TempFileNames(), WholeKeptSet());

        // Save does not depend on the temporary save.
        const std::string inspiration = Exchange.CurInspiration;
        D().Click("cmdSave");
        ASSERT_EQ(DialogueLibrary.DialogueCount, 1);
        const std::string name = DialogueLibrary.DialogueName[1];
        EXPECT_EQ(ReadFile(Install(InstallLayout::Dlg + "/" + name)), whole);
        EXPECT_EQ(ReadFile(Install(InstallLayout::Isp + "/" + name)), inspiration);
        EXPECT_EQ(Text("cmdNew"), "Cancel");  // New after the Save
    }
}

// A full disk at either file of a Save: no half of a pair stays, and the
// Dialogue stays in the window and in the temporary files.
TEST_F(KeepingDialogues, AFullDiskAtSaveLeavesNoHalfPair)
{
    for (const std::string& failing : {InstallLayout::Dlg + "/", InstallLayout::Isp + "/"}) {
        SCOPED_TRACE(failing);
        ClearDialogues();
        const std::string kept = FinishedDialogue();
        SetFileStepHook([failing](FileStep step, const std::string& path) {
            if (step == FileStep::Write && path.find(failing) != std::string::npos)
                Raise(Err::DiskFull);
        });
        D().AnswerBox("Dialogue Not Saved", Mb::OkOnly | Mb::Exclamation, Mb::Ok, [&] { D().Click("cmdSave"); });
        SetFileStepHook(nullptr);
        EXPECT_TRUE(fs::is_empty(Install(InstallLayout::Isp)));
        EXPECT_TRUE(fs::is_empty(Install(InstallLayout::Dlg)));
        EXPECT_EQ(S().DialogueText, kept);
        EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), kept);
        EXPECT_TRUE(Enabled("cmdSave"));
    }
}

// A close that cannot keep the Dialogue asks; the user goes back to the
// window with the Dialogue whole, and a later close keeps it, a finished
// Dialogue whose temporary save had failed too.
TEST_F(KeepingDialogues, ACloseThatCannotKeepTheDialogueLetsTheUserGoBack)
{
    Load();
    D().Click("cmdConverse");
    FullDiskAt(KeptDialogue + ".new");
    std::string pair;
    D().AnswerBox("Dialogue Not Kept", Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                  [&] { pair = ConversePair("why do I keep my plans to myself?"); });
    // Told once: the next entry's keep fails without a box.
    const std::size_t shown = boxes.Boxes().size();
    D().Type("\n");
    ConversePair("what would change if I said them aloud?");
    EXPECT_EQ(boxes.Boxes().size(), shown);
    pair = S().DialogueText;
    D().AnswerBox("Dialogue Not Kept", Mb::YesNo | Mb::Exclamation | Mb::DefaultButton2, Mb::No,
                  [&] { W().form.Widget()->close(); });
    EXPECT_TRUE(W().form.Widget()->isVisible());
    EXPECT_EQ(S().DialogueText, pair);
    EXPECT_EQ(ends.Count(), 0);
    EXPECT_FALSE(fs::exists(ExeFile(KeptDialogue)));

    D().AnswerBox("Dialogue Not Kept", Mb::OkOnly | Mb::Exclamation, Mb::Ok, [&] { D().Click("cmdNew"); });  // Finish
    SetFileStepHook(nullptr);
    W().form.Widget()->close();
    EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), pair);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends.Count() == 1; }, 5000));
}

// The keep after an exchange keeps only what a close would: the only pair
// taken back leaves no kept Dialogue (Cancel then begins anew), and the
// Guest Mode keeps nothing.
TEST_F(KeepingDialogues, NothingIsKeptThatACloseWouldNotKeep)
{
    Load();
    D().Click("cmdConverse");
    const std::string pair = ConversePair("why do I keep my plans to myself?");
    EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), pair);
    D().Click("cmdRemove");
    EXPECT_EQ(TempFileNames(), std::vector<std::string>{KeptSuggestion});
    D().Click("cmdRemove");  // Keep
    EXPECT_EQ(ReadFile(ExeFile(KeptDialogue)), pair);
    D().Click("cmdRemove");  // Remove
    D().Click("cmdNew");     // Cancel
    EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue");

    ClearDialogues();
    Settings.GuestMode = true;
    Load();
    D().Click("cmdConverse");
    ConversePair("why do I keep my plans to myself?");
    D().Click("cmdNotate");
    Enter("I want to remember this evening.");
    EXPECT_EQ(S().CycleCount, 2);
    EXPECT_TRUE(TempFileNames().empty());
}

// Saving a resumed Dialogue older than the day limit keeps it in the
// Library: the listing after a Save never deletes the pair just written.
TEST_F(KeepingDialogues, AResumedDialogueOlderThanTheDayLimitIsSavedAndKept)
{
    WriteFile(Install(InstallLayout::Isp + "/54020110.300"), "\tA later saying.");
    WriteFile(Install(InstallLayout::Dlg + "/54020110.300"), "\r\n\r\n\tA later Dialogue.");
    KeepFiles("\tA saying kept.", "\r\n\r\n\tA comment kept for weeks.", "A Title\r\n\tA suggestion kept.", " 1 \r\n");
    SetFileTime(ExeFile(KeptInspiration), {2004, 1, 5, 15, 5, 0});
    SetNowSource([] { return LocalDateTime{2004, 2, 20, 9, 0, 0}; });  // 46 days later; the limit is 21
    Load();
    ASSERT_EQ(Text("cmdRemove"), "Continue");
    D().Click("cmdSave");
    EXPECT_EQ(DialogueLibrary.DialogueCount, 2);
    EXPECT_EQ(ReadFile(Install(InstallLayout::Dlg + "/54010515.050")), "\r\n\r\n\tA comment kept for weeks.");
    EXPECT_EQ(ReadFile(Install(InstallLayout::Isp + "/54010515.050")), "\tA saying kept.");
    EXPECT_TRUE(fs::exists(Install(InstallLayout::Dlg + "/54020110.300")));

    // At a later listing the age limit applies to it as to any other pair.
    ListDialogueLibrary();
    EXPECT_EQ(DialogueLibrary.DialogueCount, 1);
    EXPECT_FALSE(fs::exists(Install(InstallLayout::Dlg + "/54010515.050")));
}

// A kept Dialogue that cannot be read again is set aside before the fresh
// start, byte for byte, and a box says where; nothing writes over it.
TEST_F(KeepingDialogues, ADamagedKeptDialogueIsSetAsideNotOverwritten)
{
    const std::string text = "\r\n\r\n\tA comment I do not want to lose.";
    KeepFiles("\tA saying kept.", text, "A Title\r\n\tA suggestion kept.", "");  // a cycle file with no field
    SetNowSource([] { return LocalDateTime{2026, 12, 14, 20, 15, 7}; });
    const mode_t mask = ::umask(0);
    Load();
    ::umask(mask);
    const std::string folder = ExeFile(KeptSetAside + " 2026-12-14 20.15.07");
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Kept Dialogue Set Aside");
    EXPECT_NE(boxes.Boxes()[0].Text.find(folder), std::string::npos) << boxes.Boxes()[0].Text;
    EXPECT_EQ(ReadFile(folder + "/" + KeptDialogue), text);
    EXPECT_EQ(ReadFile(folder + "/" + KeptInspiration), "\tA saying kept.");
    EXPECT_EQ(ReadFile(folder + "/" + KeptCycles), "");
    EXPECT_FALSE(fs::exists(ExeFile(KeptDialogue)));
    EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue");

    // The next Dialogue's temporary save leaves the set-aside files alone.
    D().Click("cmdConverse");
    ConversePair("why do I keep my plans to myself?");
    D().Click("cmdNew");  // Finish
    EXPECT_EQ(ReadFile(folder + "/" + KeptDialogue), text);
}

// What stands at the kept Dialogue's name in place of the program's own file
// is never read as the Dialogue nor written through: a symbolic link (to the
// user's file, to a lone Library text, or to nothing) is removed, a second
// name of the user's file is set aside with the real kept files, and one box
// says what was done. The next start shows none, and a new Dialogue is kept
// as any other.
TEST_F(KeepingDialogues, ALinkAtTheKeptDialoguesNameIsNeverFollowed)
{
    const std::string own = home.Root() + "/notes.txt";
    const std::string ownText = "\r\n\r\n\tMy own notes, not a Dialogue.";
    const std::string lone = Install(InstallLayout::Dlg + "/76121409.300");
    const std::string loneText = "\r\n\r\n\tA Dialogue saved once.";
    const std::string name = ExeFile(KeptDialogue);
    const std::string folder = ExeFile(KeptSetAside + " 2026-12-14 20.15.07");
    const std::string setAside = "The Dialogue kept from your last session could not be read again, so it cannot be "
                                 "continued. Its files have been set aside, unchanged, in the folder:\r\n\r\n" +
                                 folder + "\r\n\r\n";
    const std::string linkFound = "The Dialogue kept from your last session cannot be continued, because one of its "
                                  "files was a symbolic link:\r\n\r\n" +
                                  name +
                                  "\r\n\r\nThe program never reads or writes a kept Dialogue through a link, so "
                                  "it has removed the link; the file it pointed to has not been read or changed. ";
    const std::string begins = "A new Dialogue begins now.";
    // The other three files of a kept Dialogue, real ones.
    auto keptBesides = [this] {
        KeepFiles("\tA saying kept.", "", "A Title\r\n\tA suggestion kept.", " 1 \r\n");
        fs::remove(ExeFile(KeptDialogue));
    };
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::string title, text;
        std::vector<std::string> setAside;  // the names in the folder, none when there is no folder
    };
    const Case cases[] = {
        {"a link to the user's file",
         [&] { fs::create_symlink(own, name); },
         "Kept Dialogue Not Continued",
         linkFound + begins,
         {}},
        {"a link to nothing",
         [&] { fs::create_symlink(home.Root() + "/gone.txt", name); },
         "Kept Dialogue Not Continued",
         linkFound + begins,
         {}},
        {"a link to a lone Library text",
         [&] { fs::create_symlink(lone, name); },
         "Kept Dialogue Not Continued",
         linkFound + begins,
         {}},
        {"links at every name of the set",
         [&] {
             for (const std::string& kept : {KeptInspiration, KeptDialogue, KeptCycles})
                 fs::create_symlink(own, ExeFile(kept));
             fs::create_symlink(home.Root() + "/gone.txt", ExeFile(KeptSuggestion));
         },
         "Kept Dialogue Not Continued",
         "The Dialogue kept from your last session cannot be continued, because four of its files were symbolic "
         "links:\r\n\r\n" +
             ExeFile(KeptInspiration) + "\r\n" + name + "\r\n" + ExeFile(KeptSuggestion) + "\r\n" +
             ExeFile(KeptCycles) +
             "\r\n\r\nThe program never reads or writes a kept Dialogue through a link, so it has removed the "
             "links; the files they pointed to have not been read or changed. " +
             begins,
         {}},
        {"a link to the user's file among kept files",
         [&] {
             keptBesides();
             fs::create_symlink(own, name);
         },
         "Kept Dialogue Set Aside",
         linkFound + "The Dialogue's other files have been set aside, unchanged, in the folder:\r\n\r\n" + folder +
             "\r\n\r\n" + begins,
         {KeptInspiration, KeptCycles, KeptSuggestion}},
        {"a second name of the user's file among kept files",
         [&] {
             keptBesides();
             fs::create_hard_link(own, name);
         },
         "Kept Dialogue Set Aside",
         setAside + begins,
         {KeptInspiration, KeptDialogue, KeptCycles, KeptSuggestion}},
        {"a folder among kept files",
         [&] {
             keptBesides();
             WriteFile(name + "/notes.txt", ownText);
         },
         "Kept Dialogue Set Aside",
         setAside + begins,
         {KeptInspiration, KeptDialogue, KeptCycles, KeptSuggestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearDialogues();
        SetNowSource([] { return LocalDateTime{2026, 12, 14, 20, 15, 7}; });
        fs::remove_all(folder);
        WriteFile(own, ownText);
        WriteFile(lone, loneText);
        c.plant();
        const std::size_t before = boxes.Boxes().size();
        Load();
        EXPECT_EQ(boxes.Boxes().size(), before + 1);
        if (boxes.Boxes().size() > before) {
            EXPECT_EQ(boxes.Boxes().back().Title, c.title);
            EXPECT_EQ(boxes.Boxes().back().Text, c.text);
            EXPECT_EQ(boxes.Boxes().back().Style, Mb::OkOnly | Mb::Exclamation);
        }
        EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue");
        EXPECT_EQ(TempFileNames(), std::vector<std::string>{});
        if (c.setAside.empty()) {
            EXPECT_FALSE(EntryExists(folder));
        } else if (!fs::is_directory(folder)) {
            ADD_FAILURE() << "nothing was set aside";
        } else {
            EXPECT_EQ(Names(InstallLayout::InExe(KeptSetAside + " 2026-12-14 20.15.07")), c.setAside);
            EXPECT_EQ(ReadFile(folder + "/" + KeptInspiration), "\tA saying kept.");
            if (fs::is_directory(folder + "/" + KeptDialogue)) {
                EXPECT_EQ(ReadFile(folder + "/" + KeptDialogue + "/notes.txt"), ownText);
            }
        }

        // The next start shows no box, and a new Dialogue is kept.
        ResetProgramState();
        Load();
        EXPECT_EQ(boxes.Boxes().size(), before + 1);
        EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue");
        D().Click("cmdConverse");
        ConversePair("why do I keep my plans to myself?");
        D().Click("cmdNew");  // Finish
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
        EXPECT_EQ(ReadFile(name), S().DialogueText);
        EXPECT_EQ(ReadFile(own), ownText);
        EXPECT_EQ(ReadFile(lone), loneText);
        EXPECT_EQ(boxes.Boxes().size(), before + 1);
    }
}

// A temporary save killed after its journal was written is finished at the
// next start; one killed before it is undone. Either way the set is whole.
TEST_F(KeepingDialogues, AnInterruptedTemporarySaveLeavesAWholeSet)
{
    for (bool journal : {true, false}) {
        SCOPED_TRACE(journal);
        KeepFiles("\tThe old saying.", "\r\n\r\n\tThe old text.", "A Title\r\n\tThe old suggestion.", " 1 \r\n");
        KeepFiles("\tThe new saying.", "\r\n\r\n\tThe new text.", "A Title\r\n\tThe new suggestion.", " 2 \r\n",
                  ".new");
        if (journal) {
            WriteFile(ExeFile(KeptJournal), "");
            fs::rename(ExeFile(KeptInspiration + ".new"), ExeFile(KeptInspiration));  // one rename was done
        }
        Load();
        EXPECT_EQ(S().DialogueText, journal ? "\r\n\r\n\tThe new text." : "\r\n\r\n\tThe old text.");
        EXPECT_EQ(Exchange.CurInspiration, journal ? "\tThe new saying." : "\tThe old saying.");
        EXPECT_EQ(S().CycleCount, journal ? 2 : 1);
        EXPECT_EQ(TempFileNames(), WholeKeptSet());
    }
}

// A kill at any step of a Save (the disk as it stands just before that
// step) leaves, at the next start, either the saved pair and no kept
// Dialogue, or no pair and the kept Dialogue offered again: never a half, a
// new file or a journal, and never the saved Dialogue offered a second time.
TEST_F(KeepingDialogues, ASaveCutAtAnyStepIsFinishedOrUndoneAtTheNextStart)
{
    const std::string cutState = home.Root() + "/at-the-cut";
    for (int cut = 1;; ++cut) {
        SCOPED_TRACE("cut before step " + std::to_string(cut));
        ClearDialogues();
        const std::string kept = FinishedDialogue();
        const std::string saying = Exchange.CurInspiration;
        fs::remove_all(cutState);
        int steps = 0;
        SetFileStepHook([&](FileStep, const std::string&) {
            if (++steps == cut)
                fs::copy(Install(""), cutState, fs::copy_options::recursive);
        });
        D().Click("cmdSave");
        SetFileStepHook(nullptr);
        ASSERT_TRUE(boxes.Boxes().empty());
        const bool killed = fs::exists(cutState);
        if (killed) {
            DestroyWriteWindow();
            fs::remove_all(Install(""));
            fs::rename(cutState, Install(""));
        }
        ResetProgramState();
        Load();
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        const std::vector<std::string> saved = Names(InstallLayout::Isp);
        EXPECT_EQ(Names(InstallLayout::Dlg), saved);
        if (saved.size() == 1) {
            EXPECT_EQ(ReadFile(Install(InstallLayout::Dlg + "/" + saved[0])), kept);
            EXPECT_EQ(ReadFile(Install(InstallLayout::Isp + "/" + saved[0])), saying);
            EXPECT_EQ(Title(), "Corvane Ismerel -- New Dialogue");
            EXPECT_FALSE(fs::exists(ExeFile(KeptDialogue)));
        } else {
            EXPECT_EQ(saved, std::vector<std::string>{});
            EXPECT_EQ(Text("cmdRemove"), "Continue");
            EXPECT_EQ(S().DialogueText, kept);
        }
        if (!killed)
            break;
    }
}

// A Save cut between its halves by an earlier version left the Dialogue text
// alone in "dlg/": it goes at the next start when the kept Dialogue still
// holds it, with the new files of unfinished replacements; what the program
// did not write stays.
TEST_F(KeepingDialogues, TheStartRemovesWhatAnInterruptedSaveLeft)
{
    const std::string text = "\r\n\r\n\tA comment I saved once.";
    KeepFiles("\tA saying kept.", text, "A Title\r\n\tA suggestion kept.", " 1 \r\n");
    WriteFile(Install(InstallLayout::Dlg + "/76121409.300"), text);                       // the half of the cut Save
    WriteFile(Install(InstallLayout::Dlg + "/76121309.300"), "\r\n\r\n\tAnother text.");  // no kept Dialogue holds it
    WriteFile(Install(InstallLayout::Dlg + "/76121208.100.new"), "part");
    WriteFile(Install(InstallLayout::Isp + "/76121208.100.new"), "part");
    WriteFile(Install(InstallLayout::Dlg + "/notes.new"), "the user's own");
    Load();
    EXPECT_EQ(Names(InstallLayout::Dlg), (std::vector<std::string>{"76121309.300", "notes.new"}));
    EXPECT_EQ(Names(InstallLayout::Isp), std::vector<std::string>{});
    EXPECT_EQ(Text("cmdRemove"), "Continue");
    EXPECT_EQ(S().DialogueText, text);
}

// What a paint put on the screen, with what the kept Dialogue held on the
// disk at that moment.
struct ShownAndKept {
    std::string Response, Remove, Kept;
};

class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(std::function<ShownAndKept()> read) : read_(std::move(read))
    {
        qApp->installEventFilter(this);
    }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }
    const std::vector<ShownAndKept>& Paints() const { return paints_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->objectName() == "txtResponse")
            paints_.push_back(read_());
        return false;
    }

private:
    std::function<ShownAndKept()> read_;
    std::vector<ShownAndKept> paints_;
};

// The user sees an answer only once it is kept: every paint that shows the
// answered entry's response, or the pair kept by a click on Keep, comes
// after the temporary files hold the pair.
TEST_F(KeepingDialogues, AnAnswerIsShownOnlyOnceItIsKept)
{
    Load();
    D().Click("cmdConverse");
    ConversePair("why do I keep my plans to myself?");
    D().Type("\n");
    PaintRecorder recorder([this] {
        std::string kept;
        if (fs::exists(ExeFile(KeptDialogue)))
            kept = ReadFile(ExeFile(KeptDialogue));
        return ShownAndKept{Text("txtResponse"), Text("cmdRemove"), kept};
    });

    // An answer added to the Dialogue at once.
    Enter("what would change if I said them aloud?");
    ASSERT_EQ(S().PairState, Pair::Added);
    const std::string answered = S().PairBlock;
    const std::string response = S().PairResponse;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (const ShownAndKept& p : recorder.Paints())
            if (p.Response == response)
                return true;
        return false;
    }));
    int shown = 0;
    for (const ShownAndKept& p : recorder.Paints())
        if (p.Response == response) {
            ++shown;
            EXPECT_TRUE(p.Kept.ends_with(answered));
        }
    EXPECT_GT(shown, 0);

    // An answer offered with Keep, then kept by the click.
    D().Type("\n");
    SetChanceOutcome(false);
    Enter("I will tell my brother first.");
    ASSERT_EQ(S().PairState, Pair::NotAdded);
    const std::string offered = S().PairBlock;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !recorder.Paints().empty() && recorder.Paints().back().Response == S().PairResponse &&
               recorder.Paints().back().Remove == "Keep";
    }));
    const std::size_t before = recorder.Paints().size();
    D().Click("cmdRemove");  // Keep
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.Paints().size() > before; }));
    // The user's first sight after the click is the pair kept, and the
    // temporary files held it already; so did they at every later paint.
    EXPECT_EQ(recorder.Paints()[before].Remove, "Remove");
    EXPECT_TRUE(recorder.Paints()[before].Kept.ends_with(offered));
    for (std::size_t i = before + 1; i < recorder.Paints().size(); ++i) {
        EXPECT_EQ(recorder.Paints()[i].Remove, "Remove");
        EXPECT_TRUE(recorder.Paints()[i].Kept.ends_with(offered));
    }
}

}  // namespace
}  // namespace kvr::test
