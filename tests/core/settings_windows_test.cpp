#include "core/dialogue_library/dialogue_library.h"
#include "core/display/display.h"
#include "core/program.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "core/ui/back_window.h"
#include "core/ui/banner.h"
#include "core/ui/settings_windows.h"
#include "platform/qt/forms.h"
#include "tests/support/end_recorder.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_home.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <filesystem>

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
    return " 1 \r\n 1 \r\n 0             0             0             0 \r\n 0             0 \r\n" +
           n(displaySize) + "\r\n" + pair(days, files) + n(guest) + "\r\n";
}

class SettingsWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::QtApp();
        Program = {};
        Settings = {};
        Settings.DisplaySize = 1;
        SetDisplayParameters();
        DialogueLibrary = {};
        ReaderCoupling = {};
        SetDialogueLibraryClock([] { return LocalDateTime{2024, 12, 10, 12, 0, 0}; });
    }
    void TearDown() override
    {
        UnloadSettingsWindows();
        UnloadBanner();
        UnloadBack();
        SetDialogueLibraryClock(nullptr);
    }
    template <class W>
    W* Find(Form* form, const char* name)
    {
        EXPECT_NE(form, nullptr);
        auto* w = form->Widget()->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Click(Form* form, const char* name)
    {
        QTest::mouseClick(Find<QWidget>(form, name), Qt::LeftButton);
    }
    std::string SettingsFile() { return ReadFile(home.Install("/exe/Corvex.ini")); }
    // A saved Dialogue dated on the given day of December 2024.
    void SaveDialogue(int day)
    {
        char name[16];
        std::snprintf(name, sizeof name, "7412%02d10.000", day);
        WriteFile(home.Install("/isp/") + name, "\tAn Inspiration");
        WriteFile(home.Install("/dlg/") + name, "\r\n\r\n\tA Dialogue");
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
        auto* current = Find<QAbstractButton>(DisplaySizeForm(), "Option1");
        EXPECT_TRUE(current->isChecked());
        if (c.option)
            Click(DisplaySizeForm(), c.option);
        if (std::string(c.way) == "close")
            DisplaySizeForm()->Widget()->close();
        else
            Click(DisplaySizeForm(), c.way);
        EXPECT_TRUE(Closing()) << c.way;
        EXPECT_FALSE(DisplaySizeForm()->Visible());
        EXPECT_EQ(SettingsFile(), SettingsBytes(c.written, 21, 30, 0)) << c.option << " " << c.way;
    }
    EXPECT_EQ(Find<QAbstractButton>(DisplaySizeForm(), "Option1")->text(),
              "100% for 15\" display, 800x600 resolution");
}

TEST_F(SettingsWindows, EscInUtilitiesShowsTheAboutBoxThenCloses)
{
    Program.VersionString = "4.1.04.03.02";
    OpenUtilityWindow();
    EXPECT_EQ(UtilityForm()->Caption(), "Corvane Ismerel Utilities");
    QTest::keyClick(UtilityForm()->Widget(), Qt::Key_Escape);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "About the Corvane Ismerel Program");
    EXPECT_EQ(boxes.Boxes()[0].Style, Mb::OkOnly | Mb::Information);
    EXPECT_EQ(boxes.Boxes()[0].Text.rfind("Corvane Ismerel 4 for Windows\r\nCorvane Orvessine\r\nVersion 4.1.04.03.02"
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
    Click(UtilityForm(), "cmdResize");
    EXPECT_FALSE(UtilityForm()->Visible());
    ASSERT_NE(DisplaySizeForm(), nullptr);
    EXPECT_TRUE(DisplaySizeForm()->Visible());
    QTest::keyClick(DisplaySizeForm()->Widget(), Qt::Key_Escape);
    EXPECT_TRUE(Closing());
    EXPECT_FALSE(UtilityForm()->Visible());
    EXPECT_TRUE(boxes.Boxes().empty());
}

class OptionsWindowTest : public SettingsWindows {
protected:
    QLineEdit* Files() { return Find<QLineEdit>(OptionsForm(), "txtSetSave"); }
    QLineEdit* Days() { return Find<QLineEdit>(OptionsForm(), "txtSetDays"); }
    void Type(QLineEdit* box, const char* text)
    {
        box->clear();
        QTest::keyClicks(box, text);
    }
    std::string Label4() { return Find<QLabel>(OptionsForm(), "Label4")->text().toStdString(); }
};

TEST_F(OptionsWindowTest, LoadShowsTheLimitsAndAnEmptyLibrary)
{
    Settings.MaxDialogueFiles = 12;
    Settings.MaxDialogueDays = 40;
    OpenOptionsWindow();
    EXPECT_EQ(OptionsForm()->Caption(), "Dialogue Library Options");
    EXPECT_EQ(Files()->text(), "12");
    EXPECT_EQ(Days()->text(), "40");
    EXPECT_EQ(Find<QLabel>(OptionsForm(), "lblSetSave")->text(), "Set maximum saved files between 1 and 99 files");
    EXPECT_EQ(Find<QLabel>(OptionsForm(), "lblSetDays")->text(), "Set maximum saved days between 3 and 99 days");
    EXPECT_FALSE(Find<QWidget>(OptionsForm(), "cmdClean")->isEnabled());
    EXPECT_EQ(Label4(), "There are no files to clean.");
}

TEST_F(OptionsWindowTest, OkClampsTheLimits)
{
    OpenOptionsWindow();
    Type(Files(), "0");
    Type(Days(), "2");
    Click(OptionsForm(), "cmdOK");
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(Closing());
    EXPECT_EQ(SettingsFile(), SettingsBytes(1, 3, 1, 0));
}

TEST_F(OptionsWindowTest, LoweredLimitsAskBeforeDialoguesWouldGo)
{
    SaveDialogue(1);
    SaveDialogue(2);
    OpenOptionsWindow();
    Click(OptionsForm(), "Check1");  // Guest Mode on
    Type(Files(), "1");
    boxes.QueueReply(Mb::No);
    Click(OptionsForm(), "cmdOK");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Delete Dialogues");
    EXPECT_EQ(boxes.Boxes()[0].Style, Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2);
    EXPECT_EQ(Files()->text(), "30");
    EXPECT_FALSE(Closing());
    EXPECT_EQ(Settings.GuestMode, 1);  // stays switched

    Type(Files(), "1");
    boxes.QueueReply(Mb::Yes);
    Click(OptionsForm(), "cmdOK");
    EXPECT_TRUE(Closing());
    EXPECT_EQ(SettingsFile(), SettingsBytes(1, 21, 1, 1));
    // OK itself deletes nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Install("/dlg")), fs::directory_iterator()), 2);
}

TEST_F(OptionsWindowTest, CancelAndCloseBoxKeepTheSettingsAsOpened)
{
    for (const char* way : {"cmdCancel", "close"}) {
        UnloadSettingsWindows();
        Program.RunState = Run::Running;
        OpenOptionsWindow();
        Type(Files(), "50");
        Type(Days(), "60");
        Click(OptionsForm(), "Check1");
        if (std::string(way) == "close")
            OptionsForm()->Widget()->close();
        else
            Click(OptionsForm(), way);
        EXPECT_TRUE(Closing());
        EXPECT_EQ(SettingsFile(), SettingsBytes(1, 21, 30, 0)) << way;
    }
}

TEST_F(OptionsWindowTest, CleanDeletesEveryDialogueAndStaysOpen)
{
    SaveDialogue(3);
    SaveDialogue(4);
    SaveDialogue(5);
    int unloads = 0;
    ReaderCoupling.RequestReaderUnload = [&] { ++unloads; };
    OpenOptionsWindow();
    boxes.QueueReply(Mb::Yes);
    Click(OptionsForm(), "cmdClean");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Delete All Dialogues");
    EXPECT_EQ(boxes.Boxes()[0].Text, "This will delete all the Dialogues from the Library, a total of 3 files.\r\n\r\n"
                                     "Are you certain you wish to delete all the Dialogues?");
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(fs::is_empty(home.Install("/isp")));
    EXPECT_TRUE(fs::is_empty(home.Install("/dlg")));
    EXPECT_EQ(ReaderCoupling.DialogueListMap[1], 3);  // the latest first
    EXPECT_EQ(DialogueLibrary.DialogueCount, 0);
    EXPECT_FALSE(Find<QWidget>(OptionsForm(), "cmdClean")->isEnabled());
    EXPECT_EQ(Label4(), "All Dialogues have been deleted.");
    EXPECT_FALSE(Closing());

    // The library is empty now: a lowered age limit has nothing to delete.
    Type(Days(), "3");
    Click(OptionsForm(), "cmdOK");
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Closing());
}

TEST_F(OptionsWindowTest, CleanThatCannotDeleteReportsTheCorruptedLibrary)
{
    SaveDialogue(3);
    SaveDialogue(4);
    OpenOptionsWindow();
    fs::remove(home.Install("/dlg/74120410.000"));  // the latest's twin vanished meanwhile
    boxes.QueueReply(Mb::Yes);
    Click(OptionsForm(), "cmdClean");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].Title, "Dialogue Library Corrupted");
    EXPECT_EQ(boxes.Boxes()[1].Text.rfind("Error 53 attempting to delete a file from the Dialogue Library.", 0), 0u);
    EXPECT_TRUE(Find<QWidget>(OptionsForm(), "cmdClean")->isEnabled());
    EXPECT_EQ(Label4(), "Delete all Dialogues in the Library.");
    EXPECT_TRUE(fs::exists(home.Install("/isp/74120310.000")));
}

}  // namespace
}  // namespace kvr
