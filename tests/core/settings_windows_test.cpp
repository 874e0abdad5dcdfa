#include "core/dialogue_library/dialogue_library.h"
#include "core/display/display.h"
#include "core/folders/install_layout.h"
#include "core/program.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "core/ui/back_window.h"
#include "core/ui/banner.h"
#include "core/ui/settings_windows.h"
#include "platform/base/clock.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/qt/forms.h"
#include "tests/support/bound_by_permissions.h"
#include "tests/support/end_recorder.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/program_state.h"
#include "tests/support/qt_app.h"
#include "tests/support/quoted_controls.h"
#include "tests/support/temp_home.h"
#include "tests/support/tree_snapshot.h"
#include "tests/support/undeletable_pair.h"
#include "tests/support/unlistable_library.h"
#include "tests/support/window_driver.h"

#include <QAbstractButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

std::string SettingsBytes(int displaySize, int days, int files, int guest)
{
    auto n = [](int v) { return " " + std::to_string(v) + " "; };
    auto pair = [&](int a, int b) {
        std::string s = n(a);
        return s + std::string(14 - s.size(), ' ') + n(b) + "\r\n";
    };
    return " 1 \r\n 1 \r\n 0             0             0             0 \r\n 0             0 \r\n" + n(displaySize) +
           "\r\n" + pair(days, files) + n(guest) + "\r\n";
}

class SettingsWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::QtApp();
        test::ResetProgramState();
        Settings.DisplaySize = 1;
        SetDisplayParameters();
        SetNowSource([] { return LocalDateTime{2024, 12, 10, 12, 0, 0}; });
    }
    void TearDown() override
    {
        UnloadSettingsWindows();
        UnloadBanner();
        UnloadBack();
        SetNowSource(nullptr);
    }
    test::WindowDriver Window(Form* form) { return test::WindowDriver(form, &boxes); }
    std::string SettingsFile() { return ReadFile(home.Install(InstallLayout::InExe(InstallLayout::SettingsFile))); }
    // A saved Dialogue dated on the given day of December 2024.
    void SaveDialogue(int day)
    {
        char name[16];
        std::snprintf(name, sizeof name, "7412%02d10.000", day);
        WriteFile(home.Install(InstallLayout::Isp + "/") + name, "\tAn Inspiration");
        WriteFile(home.Install(InstallLayout::Dlg + "/") + name, "\r\n\r\n\tA Dialogue");
    }
    bool Closing() const { return Program.RunState == Run::Closing; }

    test::ScreenPixels screen{1024, 768};
    test::TempHome home;
    test::MsgBoxRecorder boxes;
    test::EndRecorder ends;
};

TEST_F(SettingsWindows, DisplaySizeWindowScalesFromClassOneUp)
{
    struct Case {
        int size;
        double width;
    };
    for (Case c : {Case{0, 4215}, Case{1, 4215}, Case{2, 5081.25}}) {
        UnloadSettingsWindows();
        Settings.DisplaySize = static_cast<std::int16_t>(c.size);
        SetDisplayParameters();
        OpenDisplaySizeWindow();
        EXPECT_NEAR(DisplaySizeForm()->Width(), c.width, 0.01) << c.size;
        EXPECT_EQ(DisplaySizeForm()->Caption(), "Display Size");
    }
}

TEST_F(SettingsWindows, DisplaySizeChoiceIsWrittenOnlyByOk)
{
    // OK keeps the choice; Cancel and the close box restore the class the window opened with.
    struct Case {
        const char* option;
        const char* way;
        int written;
    };
    for (Case c : {Case{"Option3", "cmdOK", 3}, Case{"Option2", "cmdCancel", 1}, Case{"Option4", "close", 1},
                   Case{nullptr, "cmdOK", 1}}) {
        UnloadSettingsWindows();
        Program.RunState = Run::Running;
        Settings.DisplaySize = 1;
        OpenDisplaySizeWindow();
        test::WindowDriver window = Window(DisplaySizeForm());
        EXPECT_TRUE(window.Find<QAbstractButton>("Option1").isChecked());
        if (c.option)
            window.Click(c.option);
        if (std::string(c.way) == "close")
            DisplaySizeForm()->Widget()->close();
        else
            window.Click(c.way);
        EXPECT_TRUE(Closing()) << c.way;
        EXPECT_FALSE(DisplaySizeForm()->Visible());
        EXPECT_EQ(SettingsFile(), SettingsBytes(c.written, 21, 30, 0)) << c.option << " " << c.way;
    }
    EXPECT_EQ(Window(DisplaySizeForm()).Text("Option1"), "100% for 15\" display, 800x600 resolution");
}

// The buttons the Information Library quotes show the captions it quotes.
TEST_F(SettingsWindows, QuotedButtonsShowTheQuotedCaptions)
{
    struct Opening {
        std::string_view window;
        void (*open)();
        Form* (*form)();
    };
    const Opening openings[] = {{"frmUtility", OpenUtilityWindow, UtilityForm},
                                {"frmOptions", OpenOptionsWindow, OptionsForm},
                                {"frmResize", OpenDisplaySizeWindow, DisplaySizeForm}};
    for (const test::QuotedControl& c : test::kSettingsWindowsQuoted) {
        SCOPED_TRACE(std::string(c.window) + " " + std::string(c.control));
        const Opening* opening = std::ranges::find(openings, c.window, &Opening::window);
        ASSERT_NE(opening, std::end(openings));
        UnloadSettingsWindows();
        opening->open();
        test::WindowDriver window = Window(opening->form());
        window.Find(std::string(c.window));  // the window the row names
        EXPECT_EQ(window.Text(std::string(c.control)), c.caption);
    }
}

TEST_F(SettingsWindows, EscInUtilitiesShowsTheAboutBoxThenCloses)
{
    Program.VersionString = "4.1.04.03.02";
    OpenUtilityWindow();
    EXPECT_EQ(UtilityForm()->Caption(), "Corvane Ismerel Utilities");
    test::WindowDriver window = Window(UtilityForm());
    std::string about = window.AnswerBox("About the Corvane Ismerel Program", Mb::OkOnly | Mb::Information, Mb::Ok,
                                         [&] { window.PressKey(Key::Escape); });
    EXPECT_EQ(about.rfind("Corvane Ismerel 4 for Windows\r\nCorvane Orvessine\r\nVersion 4.1.04.03.02"
                          "\r\n\r\nA Program for Psychological Self-Reflection\r\nPowered by the "
                          "Corvane Technology Tessivar\r\n A 'Veyrolith' Application\r\nFor All "
                          "Windows 95 and Later\r\n\r\n",
                          0),
              0u);
    EXPECT_TRUE(Closing());
    EXPECT_FALSE(UtilityForm()->Visible());
}

TEST_F(SettingsWindows, DisplaySizeFromUtilitiesCancelledEndsTheProgram)
{
    OpenUtilityWindow();
    Window(UtilityForm()).Click("cmdResize");
    EXPECT_FALSE(UtilityForm()->Visible());
    ASSERT_NE(DisplaySizeForm(), nullptr);
    EXPECT_TRUE(DisplaySizeForm()->Visible());
    Window(DisplaySizeForm()).PressKey(Key::Escape);
    EXPECT_TRUE(Closing());
    EXPECT_FALSE(UtilityForm()->Visible());
    EXPECT_TRUE(boxes.Boxes().empty());
}

class OptionsWindowTest : public SettingsWindows {
protected:
    test::WindowDriver Options() { return Window(OptionsForm()); }
    std::string Files() { return Options().Text("txtSetSave"); }
    std::string Days() { return Options().Text("txtSetDays"); }
    void Click(const char* name) { Options().Click(name); }
    // Replaces a box's text as the user does: into the box, select all, type.
    void Type(const char* box, const char* text)
    {
        Options().Find(box).setFocus();
        Options().PressKey(Key::Home);
        Options().PressKey(Key::End, ShiftKey::Shift);
        Options().Type(text);
    }
    std::string Label4() { return Options().Text("Label4"); }
};

TEST_F(OptionsWindowTest, LoadShowsTheLimitsAndAnEmptyLibrary)
{
    Settings.MaxDialogueFiles = 12;
    Settings.MaxDialogueDays = 40;
    OpenOptionsWindow();
    EXPECT_EQ(OptionsForm()->Caption(), "Dialogue Library Options");
    EXPECT_EQ(Files(), "12");
    EXPECT_EQ(Days(), "40");
    EXPECT_EQ(Options().Text("lblSetSave"), "Set maximum saved files between 1 and 99 files");
    EXPECT_EQ(Options().Text("lblSetDays"), "Set maximum saved days between 3 and 99 days");
    EXPECT_FALSE(Options().Find("cmdClean").isEnabled());
    EXPECT_EQ(Label4(), "There are no files to clean.");
}

// A Library that cannot be listed is not an empty one: nothing is offered
// to clean, and the window does not say there is nothing there.
TEST_F(OptionsWindowTest, AnUnlistableLibraryIsNotCalledEmpty)
{
    SaveDialogue(10);
    SaveDialogue(11);
    {
        test::UnlistableLibrary unlistable;
        OpenOptionsWindow();
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Error 70 Dialogue Library File Names");
    EXPECT_FALSE(Options().Find("cmdClean").isEnabled());
    EXPECT_EQ(Label4(), "The Library could not be listed.");
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Install(InstallLayout::Isp)), fs::directory_iterator()), 2);
}

TEST_F(OptionsWindowTest, OkClampsTheLimits)
{
    OpenOptionsWindow();
    Type("txtSetSave", "0");
    Type("txtSetDays", "2");
    Click("cmdOK");
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(Closing());
    EXPECT_EQ(SettingsFile(), SettingsBytes(1, 3, 1, 0));
}

TEST_F(OptionsWindowTest, LoweredLimitsAskBeforeDialoguesWouldGo)
{
    SaveDialogue(1);
    SaveDialogue(2);
    OpenOptionsWindow();
    Click("Check1");  // Guest Mode on
    Type("txtSetSave", "1");
    Options().AnswerBox("Delete Dialogues", Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2, Mb::No,
                        [&] { Click("cmdOK"); });
    EXPECT_EQ(Files(), "30");
    EXPECT_FALSE(Closing());
    EXPECT_TRUE(Settings.GuestMode);  // stays switched

    Type("txtSetSave", "1");
    Options().AnswerBox("Delete Dialogues", Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2, Mb::Yes,
                        [&] { Click("cmdOK"); });
    EXPECT_TRUE(Closing());
    EXPECT_EQ(SettingsFile(), SettingsBytes(1, 21, 1, 1));
    // OK itself deletes nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Install(InstallLayout::Dlg)), fs::directory_iterator()), 2);
}

// A Library that cannot be listed may hold any number of Dialogues of any
// age: a limit lowered below the one the window opened with asks first,
// and only Yes keeps it, so that no start deletes a Dialogue the old
// limits keep without the user's yes. Limits that are not lowered (one
// raised and the other kept as it was, or both kept) delete nothing the old
// ones keep, and OK ends the program at once.
TEST_F(OptionsWindowTest, LoweredLimitsAskAlsoWhenTheLibraryCannotBeListed)
{
    const std::string isp = home.Install(InstallLayout::Isp), dlg = home.Install(InstallLayout::Dlg);
    auto library = [&] { return std::vector<test::TreeSnapshot>{test::SnapshotTree(isp), test::SnapshotTree(dlg)}; };
    struct Case {
        const char* files;
        const char* days;
        std::optional<Mb> answer;  // none: no question
        std::string written;       // the settings file at the end
        long left;                 // Dialogues the next start leaves
    };
    const Case cases[] = {
        {"5", "21", Mb::No, SettingsBytes(1, 21, 30, 0), 10},
        {"30", "3", Mb::No, SettingsBytes(1, 21, 30, 0), 10},
        {"5", "21", Mb::Yes, SettingsBytes(1, 21, 5, 0), 5},
        {"50", "60", std::nullopt, SettingsBytes(1, 60, 50, 0), 10},
        {"50", "21", std::nullopt, SettingsBytes(1, 21, 50, 0), 10},
        {"30", "60", std::nullopt, SettingsBytes(1, 60, 30, 0), 10},
        {"30", "21", std::nullopt, SettingsBytes(1, 21, 30, 0), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.files) + " files, " + c.days + " days");
        UnloadSettingsWindows();
        Program.RunState = Run::Running;
        Settings.MaxDialogueFiles = 30;
        Settings.MaxDialogueDays = 21;
        fs::remove_all(isp);
        fs::remove_all(dlg);
        for (int day = 1; day <= 10; ++day)  // aged 9 days to none
            SaveDialogue(day);
        const std::vector<test::TreeSnapshot> before = library();
        {
            test::UnlistableLibrary unlistable;
            OpenOptionsWindow();
        }
        ASSERT_EQ(Label4(), "The Library could not be listed.");
        Type("txtSetSave", c.files);
        Type("txtSetDays", c.days);
        if (!c.answer) {
            const std::size_t shown = boxes.Boxes().size();
            Click("cmdOK");
            EXPECT_EQ(boxes.Boxes().size(), shown) << "a question: " << boxes.Boxes().back().Text;
        } else {
            const std::string text = Options().AnswerBox("Delete Dialogues",
                                                         Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2, *c.answer,
                                                         [&] { Click("cmdOK"); });
            EXPECT_EQ(text,
                      "The Dialogue Library could not be listed, so the number and age of the Dialogues "
                      "saved in it are not known. With the new, lower limits, any Dialogues beyond them may "
                      "be deleted the next time the program starts. Are you certain you wish to set those limits?");
        }
        if (c.answer == Mb::No) {
            // The old limits are shown again and the window stays open.
            EXPECT_EQ(Files(), "30");
            EXPECT_EQ(Days(), "21");
            EXPECT_FALSE(Closing());
            Click("cmdCancel");
        }
        EXPECT_TRUE(Closing());
        EXPECT_EQ(SettingsFile(), c.written);
        // Nothing is deleted before the next start, which can list the
        // Library and applies the limits written.
        EXPECT_EQ(library(), before);
        Settings = {};
        ReadSettings();
        ListDialogueLibrary();
        EXPECT_EQ(std::distance(fs::directory_iterator(dlg), fs::directory_iterator()), c.left);
        if (c.left == 10) {
            EXPECT_EQ(library(), before);
        }
    }
}

TEST_F(OptionsWindowTest, CancelAndCloseBoxKeepTheSettingsAsOpened)
{
    for (const char* way : {"cmdCancel", "close"}) {
        UnloadSettingsWindows();
        Program.RunState = Run::Running;
        OpenOptionsWindow();
        Type("txtSetSave", "50");
        Type("txtSetDays", "60");
        Click("Check1");
        if (std::string(way) == "close")
            OptionsForm()->Widget()->close();
        else
            Click(way);
        EXPECT_TRUE(Closing());
        EXPECT_EQ(SettingsFile(), SettingsBytes(1, 21, 30, 0)) << way;
    }
}

TEST_F(OptionsWindowTest, CleanDeletesEveryDialogueAndStaysOpen)
{
    SaveDialogue(3);
    SaveDialogue(4);
    SaveDialogue(5);
    int unloads = 0, listedWhenMarksChecked = -1;
    ReaderCoupling.RequestReaderUnload = [&] { ++unloads; };
    ReaderCoupling.ForgetLostDialogueMark = [&] { listedWhenMarksChecked = DialogueLibrary.DialogueCount; };
    OpenOptionsWindow();
    std::string text = Options().AnswerBox("Delete All Dialogues", Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2,
                                           Mb::Yes, [&] { Click("cmdClean"); });
    EXPECT_EQ(text, "This will delete all the Dialogues from the Library, a total of 3 files.\r\n\r\n"
                    "Are you certain you wish to delete all the Dialogues?");
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(listedWhenMarksChecked, 0);  // the Read window's marks checked against the emptied library
    EXPECT_TRUE(fs::is_empty(home.Install(InstallLayout::Isp)));
    EXPECT_TRUE(fs::is_empty(home.Install(InstallLayout::Dlg)));
    EXPECT_EQ(ReaderCoupling.DialogueListMap[1], 3);  // the latest first
    EXPECT_EQ(DialogueLibrary.DialogueCount, 0);
    EXPECT_FALSE(Options().Find("cmdClean").isEnabled());
    EXPECT_EQ(Label4(), "All Dialogues have been deleted.");
    EXPECT_FALSE(Closing());

    // The library is empty now: a lowered age limit has nothing to delete.
    Type("txtSetDays", "3");
    Click("cmdOK");
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Closing());
}

// A run whose start reset the limits ranks only the latest 99 Dialogues;
// OK and Clean still go by all the Library holds.
TEST_F(OptionsWindowTest, ARunThatResetTheLimitsCleansEveryDialogueItHolds)
{
    for (int n = 0; n < 150; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "7412%02d%02d.000", 1 + n / 24, n % 24);
        WriteFile(home.Install(InstallLayout::Isp + "/") + name, "\tAn Inspiration");
        WriteFile(home.Install(InstallLayout::Dlg + "/") + name, "\r\n\r\n\tA Dialogue");
    }
    Settings.MaxDialogueFiles = 99;
    Settings.MaxDialogueDays = 99;
    Settings.LimitsHeld = true;
    OpenOptionsWindow();
    ASSERT_EQ(DialogueLibrary.DialogueCount, 99);
    // The next start deletes the 51 oldest: OK asks first.
    Options().AnswerBox("Delete Dialogues", Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2, Mb::No,
                        [&] { Click("cmdOK"); });
    EXPECT_FALSE(Closing());
    const std::string text = Options().AnswerBox("Delete All Dialogues",
                                                 Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2, Mb::Yes,
                                                 [&] { Click("cmdClean"); });
    EXPECT_EQ(text, "This will delete all the Dialogues from the Library, a total of 150 files.\r\n\r\n"
                    "Are you certain you wish to delete all the Dialogues?");
    EXPECT_TRUE(fs::is_empty(home.Install(InstallLayout::Isp)));
    EXPECT_TRUE(fs::is_empty(home.Install(InstallLayout::Dlg)));
    EXPECT_EQ(Label4(), "All Dialogues have been deleted.");
    // The next start finds none.
    Settings.LimitsHeld = false;
    ListDialogueLibrary();
    EXPECT_EQ(DialogueLibrary.DialogueCount, 0);
}

TEST_F(OptionsWindowTest, CleanThatCannotDeleteReportsTheCorruptedLibrary)
{
    SaveDialogue(3);
    SaveDialogue(4);
    OpenOptionsWindow();
    fs::remove(home.Install(InstallLayout::Dlg + "/74120410.000"));  // the latest's twin vanished meanwhile
    boxes.QueueReply(Mb::Yes);
    Click("cmdClean");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].Title, "Dialogue Library Corrupted");
    EXPECT_EQ(boxes.Boxes()[1].Text.rfind("Error 53 attempting to delete a file from the Dialogue Library.", 0), 0u);
    EXPECT_TRUE(Options().Find("cmdClean").isEnabled());
    EXPECT_EQ(Label4(), "Delete all Dialogues in the Library.");
    EXPECT_TRUE(fs::exists(home.Install(InstallLayout::Isp + "/74120310.000")));
}

// A pair that cannot be deleted whole stops Clean before it deletes any:
// "dlg/" read-only, where no pair can, or a folder at the "dlg/" name of
// the oldest Dialogue only, which Clean reaches last, after the others. The
// report comes before anything is removed, every file stays as it was, and
// the next Clean counts the Dialogues still there.
TEST_F(OptionsWindowTest, CleanThatCannotDeleteAPairWholeDeletesNone)
{
    const std::string dlg = home.Install(InstallLayout::Dlg);
    // The folder at a name stands at the oldest's, which Clean reaches last.
    const std::vector<test::UndeletablePair> cases = test::UndeletablePairs(dlg, "74120310.000");
    auto pairs = [&] {
        return std::make_pair(test::SnapshotTree(home.Install(InstallLayout::Isp)), test::SnapshotTree(dlg));
    };
    for (const test::UndeletablePair& c : cases) {
        SCOPED_TRACE(c.What);
        UnloadSettingsWindows();
        for (int day : {3, 4, 5})
            SaveDialogue(day);
        test::BoundByPermissions user(home.Root());
        OpenOptionsWindow();
        c.Arrange();
        const auto before = pairs();
        boxes.QueueReply(Mb::Yes);
        const std::size_t shown = boxes.Boxes().size();
        Click("cmdClean");
        ASSERT_EQ(boxes.Boxes().size(), shown + 2);
        const test::ShownBox& report = boxes.Boxes().back();
        EXPECT_EQ(report.Title, "Dialogue Library Corrupted");
        EXPECT_EQ(report.Text.rfind("Error " + std::to_string(ErrNumber(c.Error)) +
                                        " attempting to delete a file from the Dialogue Library.",
                                    0),
                  0u)
            << report.Text;
        EXPECT_EQ(pairs(), before);
        EXPECT_TRUE(Options().Find("cmdClean").isEnabled());
        EXPECT_EQ(Label4(), "Delete all Dialogues in the Library.");
        const std::string text = Options().AnswerBox("Delete All Dialogues",
                                                     Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2, Mb::No,
                                                     [&] { Click("cmdClean"); });
        EXPECT_EQ(text, "This will delete all the Dialogues from the Library, a total of 3 files.\r\n\r\n"
                        "Are you certain you wish to delete all the Dialogues?");
        EXPECT_EQ(MeasureDialogueLibrary().Count, 3);
        c.Undo();
    }
}

// A Clean cut by a kill or a power cut at any step (the disk as it stands
// just before that step): the next start removes a file the cut left
// without its twin, and nothing else: each Dialogue is gone or whole, byte
// for byte, and those Clean had not reached stay.
TEST_F(OptionsWindowTest, ACleanCutAtAnyStepLeavesNoHalfAtTheNextStart)
{
    const std::string cutState = home.Root() + "/at-the-cut";
    const std::string isp = home.Install(InstallLayout::Isp), dlg = home.Install(InstallLayout::Dlg);
    for (int day : {3, 4, 5})
        SaveDialogue(day);
    const std::string install = home.Install("");
    const std::string before = home.Root() + "/before";
    fs::copy(install, before, fs::copy_options::recursive);
    const test::TreeSnapshot ispBefore = test::SnapshotTree(isp), dlgBefore = test::SnapshotTree(dlg);
    for (int cut = 1;; ++cut) {
        SCOPED_TRACE("cut before step " + std::to_string(cut));
        UnloadSettingsWindows();
        fs::remove_all(install);
        fs::copy(before, install, fs::copy_options::recursive);
        OpenOptionsWindow();
        fs::remove_all(cutState);
        int steps = 0;
        SetFileStepHook([&](FileStep, const std::string&) {
            if (++steps == cut)
                fs::copy(install, cutState, fs::copy_options::recursive);
        });
        boxes.QueueReply(Mb::Yes);
        Click("cmdClean");
        SetFileStepHook(nullptr);
        if (!fs::exists(cutState))
            break;
        UnloadSettingsWindows();
        fs::remove_all(install);
        fs::rename(cutState, install);
        test::TreeSnapshot ispLeft = test::SnapshotTree(isp), dlgLeft = test::SnapshotTree(dlg);
        test::KeepShared(ispLeft, dlgLeft);
        RecoverKeptFiles();  // the next start
        EXPECT_EQ(test::SnapshotTree(isp), ispLeft);
        EXPECT_EQ(test::SnapshotTree(dlg), dlgLeft);
        for (const auto& [name, file] : ispLeft) {
            EXPECT_EQ(file, ispBefore.at(name));
            EXPECT_EQ(dlgLeft.at(name), dlgBefore.at(name));
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(home.Install(InstallLayout::InExe(InstallLayout::DeleteJournal)))));
    }
}

}  // namespace
}  // namespace kvr
