#include "core/dialogue_library/dialogue_library.h"
#include "core/folders/install_layout.h"
#include "core/settings/settings.h"
#include "platform/base/files.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/program_state.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_home.h"
#include "tests/support/unlistable_library.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace kvr {
namespace {

using test::ReadFile;
using test::TempHome;
using test::WriteFile;

const std::string kDefaults1024 =
    " 1 \r\n 1 \r\n 0             0             0             0 \r\n 0             0 \r\n 1 \r\n"
    " 21            30 \r\n 0 \r\n";
// The defaults with the largest Library limits, which replace a settings
// file that cannot be read.
const std::string kLargestLimits1024 =
    " 1 \r\n 1 \r\n 0             0             0             0 \r\n 0             0 \r\n 1 \r\n"
    " 99            99 \r\n 0 \r\n";

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetProgramState();
        Screen(1024);
    }
    // The screen the program measures: pixels wide, 768 high.
    void Screen(int pixels) { screen.emplace(pixels, 768); }
    std::string Path() const { return home.Install(InstallLayout::InExe(InstallLayout::SettingsFile)); }
    static LocalDateTime DaysAfter(LocalDateTime t, int n)
    {
        using namespace std::chrono;
        const year_month_day d{sys_days{year{t.Year} / t.Month / t.Day} + days{n}};
        return {int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())), t.Hour, t.Minute, t.Second};
    }
    // Dialogues aged from first to last whole days at kNow, the clock set
    // to kNow.
    void SaveAged(int first, int last)
    {
        SetNowSource([] { return kNow; });
        for (int age = first; age <= last; ++age) {
            const std::string name = MakeDialogueName(DaysAfter(kNow, -age));
            WriteFile(home.Install(InstallLayout::Isp + "/" + name), "\tAn Inspiration");
            WriteFile(home.Install(InstallLayout::Dlg + "/" + name), "\r\n\r\n\tA Dialogue");
        }
    }
    // The Dialogue texts in the Library.
    long DialoguesHeld() const
    {
        return std::distance(std::filesystem::directory_iterator(home.Install(InstallLayout::Dlg)), {});
    }
    static constexpr LocalDateTime kNow{2026, 6, 15, 12, 0, 0};
    TempHome home;
    test::MsgBoxRecorder boxes;
    std::optional<test::ScreenPixels> screen;
};

TEST_F(SettingsFile, MissingFileGetsDefaultsByScreenWidth)
{
    struct Case {
        int pixels;
        char displaySize;
    };
    for (Case c : {Case{1024, '1'}, Case{1280, '2'}, Case{799, '0'}, Case{800, '1'}, Case{2560, '2'}}) {
        std::remove(Path().c_str());
        Screen(c.pixels);
        ReadSettings();
        std::string expected = kDefaults1024;
        expected[expected.find(" 1 \r\n 21") + 1] = c.displaySize;
        EXPECT_EQ(ReadFile(Path()), expected) << c.pixels << " pixels";
    }
}

TEST_F(SettingsFile, OneLineCommaFileIsRewrittenInZones)
{
    WriteFile(Path(), "2,3,1,0,1,0,7,9,3,14,55,1\r\n");
    ReadSettings();
    EXPECT_EQ(Settings.WriteWindowFontSize, 2);
    EXPECT_EQ(Settings.ReaderFontSize, 3);
    EXPECT_EQ(Settings.LibWindowMode[3], 1);
    EXPECT_EQ(Settings.DisplaySize, 3);
    EXPECT_EQ(Settings.MaxDialogueDays, 14);
    EXPECT_EQ(Settings.MaxDialogueFiles, 55);
    EXPECT_TRUE(Settings.GuestMode);
    WriteSettings();
    EXPECT_EQ(ReadFile(Path()), " 2 \r\n 3 \r\n 1             0             1             0 \r\n"
                                " 7             9 \r\n 3 \r\n 14            55 \r\n 1 \r\n");
}

TEST_F(SettingsFile, ReservedTextFieldIsWrittenBackAsText)
{
    WriteFile(Path(), "1\r\n1\r\n0,0,0,0\r\nkeep,4\r\n0\r\n21,30\r\n0\r\n");
    ReadSettings();
    WriteSettings();
    EXPECT_EQ(ReadFile(Path()), " 1 \r\n 1 \r\n 0             0             0             0 \r\n"
                                "keep           4 \r\n 0 \r\n 21            30 \r\n 0 \r\n");
}

// What the program writes it reads back as the same values: a reserved text
// that holds a delimiter, is empty or reads as a number stays one text field,
// and the values after it keep their fields.
TEST_F(SettingsFile, RoundTripKeepsEveryValueInItsField)
{
    for (const char* reserved : {"\"5,5\"", "\"a b\"", "\"12\"", "\"\"", "ab\"c", "-0.25", "keep", " 7 "}) {
        SCOPED_TRACE(reserved);
        WriteFile(Path(), std::string("2\r\n3\r\n0,1,0,1\r\n") + reserved + ",4\r\n1\r\n14,40\r\n0\r\n");
        ReadSettings();
        const SettingsState first = Settings;
        ASSERT_EQ(first.MaxDialogueFiles, 40);
        for (int run = 0; run < 2; ++run) {
            WriteSettings();
            ReadSettings();
            EXPECT_EQ(Settings.Reserved1.IsText, first.Reserved1.IsText);
            EXPECT_EQ(Settings.Reserved1.Text, first.Reserved1.Text);
            EXPECT_EQ(Settings.Reserved1.Number, first.Reserved1.Number);
            EXPECT_EQ(Settings.Reserved2, 4);
            EXPECT_EQ(Settings.WriteWindowFontSize, 2);
            EXPECT_EQ(Settings.LibWindowMode[4], 1);
            EXPECT_EQ(Settings.DisplaySize, 1);
            EXPECT_EQ(Settings.MaxDialogueDays, 14);
            EXPECT_EQ(Settings.MaxDialogueFiles, 40);
        }
    }
}

TEST_F(SettingsFile, UnreadableOrUnusableFilesFallBackToDefaults)
{
    const char* cases[] = {
        // six lines: the last value is missing
        " 2 \r\n 2 \r\n 0 0 0 0 \r\n 0 0 \r\n 1 \r\n 14 20 \r\n",
        // too large for 16 bits
        " 2 \r\n 2 \r\n 0 0 0 0 \r\n 0 0 \r\n 1 \r\n 99999 20 \r\n 0 \r\n",
        // outside what the program can use: display size, text size, negative limit
        " 1 \r\n 1 \r\n 0 0 0 0 \r\n 0 0 \r\n 4 \r\n 21 30 \r\n 0 \r\n",
        " 3 \r\n 1 \r\n 0 0 0 0 \r\n 0 0 \r\n 1 \r\n 21 30 \r\n 0 \r\n",
        " 1 \r\n 1 \r\n 0 0 0 0 \r\n 0 0 \r\n 1 \r\n -5 30 \r\n 0 \r\n",
        // limits the Library Options window could not show or keep
        " 1 \r\n 1 \r\n 0 0 0 0 \r\n 0 0 \r\n 1 \r\n 365 150 \r\n 0 \r\n",
    };
    for (const char* c : cases) {
        WriteFile(Path(), c);
        ReadSettings();
        EXPECT_EQ(ReadFile(Path()), kLargestLimits1024) << c;
        EXPECT_EQ(Settings.MaxDialogueDays, 99);
    }
}

// A settings file that cannot be read never costs a saved Dialogue: the
// limits that replace it are the largest the Library allows, written at
// once, the file is set aside byte for byte, and one box says so. Neither
// the start that resets, nor a Save after it, nor the starts of the next
// three days delete any of forty Dialogues aged 1 to 40 days.
TEST_F(SettingsFile, ADamagedSettingsFileCostsNoSavedDialogue)
{
    SaveAged(1, 40);
    const std::string valid = " 1 \r\n 1 \r\n 0 0 0 0 \r\n 0 0 \r\n 1 \r\n 21 30 \r\n 0 \r\n";
    struct Case {
        const char* what;
        std::optional<std::string> file;  // none: no file
    } cases[] = {
        {"truncated", valid.substr(0, 20)},
        {"garbage", std::string("\x7f\x45\x4c\x46\x02\x01\x01\x00\xff\xfe", 10)},
        {"empty", ""},
        {"missing", std::nullopt},
        {"days one past the range", " 1 \r\n 1 \r\n 0 0 0 0 \r\n 0 0 \r\n 1 \r\n 100 30 \r\n 0 \r\n"},
        {"days one below it", " 1 \r\n 1 \r\n 0 0 0 0 \r\n 0 0 \r\n 1 \r\n 2 30 \r\n 0 \r\n"},
        {"files one past the range", " 1 \r\n 1 \r\n 0 0 0 0 \r\n 0 0 \r\n 1 \r\n 21 100 \r\n 0 \r\n"},
        {"files one below it", " 1 \r\n 1 \r\n 0 0 0 0 \r\n 0 0 \r\n 1 \r\n 21 0 \r\n 0 \r\n"},
    };
    const std::string setAside = home.Install(InstallLayout::InExe(InstallLayout::SettingsSetAside) +
                                              " 2026-06-15 12.00.00");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(setAside);
        std::filesystem::remove(Path());
        if (c.file)
            WriteFile(Path(), *c.file);
        const std::size_t shown = boxes.Boxes().size();
        const mode_t mask = ::umask(0);
        ReadSettings();
        ::umask(mask);
        ListDialogueLibrary();
        EXPECT_EQ(DialogueLibrary.DialogueCount, 40);
        EXPECT_EQ(DialoguesHeld(), 40);
        EXPECT_EQ(ReadFile(Path()), kLargestLimits1024);
        if (c.file) {
            EXPECT_EQ(ReadFile(setAside + "/Corvex.ini"), *c.file);
            EXPECT_EQ(std::filesystem::status(setAside).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_all);
        } else {
            EXPECT_FALSE(std::filesystem::exists(setAside));
        }
        ASSERT_EQ(boxes.Boxes().size(), shown + 1);
        const test::ShownBox& box = boxes.Boxes().back();
        EXPECT_EQ(box.Title, "Settings Reset");
        EXPECT_EQ(box.Text,
                  "The settings file " + Path() +
                      " could not be read, so the program's settings have been reset to their defaults, and the "
                      "Dialogue Library limits to the largest it allows." +
                      (c.file ? " The file found there has been set aside, unchanged, in the folder:\r\n\r\n" + setAside
                              : "") +
                      "\r\n\r\nThe Dialogue Library is now set to save 99 Dialogues and delete those older than 99 "
                      "days. These limits delete no Dialogue before the program is started again.\r\n\r\nTo change "
                      "these limits, click 'Retrieve' with the right mouse button: it opens the Library Options "
                      "window.");

        Settings = {};
        ReadSettings();
        EXPECT_EQ(boxes.Boxes().size(), shown + 1);
        EXPECT_EQ(Settings.MaxDialogueFiles, 99);
        EXPECT_EQ(Settings.MaxDialogueDays, 99);
    }

    // A Save after the reset, then a start on each of the next three days.
    const std::string saved = SaveDialoguePair(kNow, "\tA new Inspiration", "\r\n\r\n\tA new Dialogue");
    ListDialogueLibrary(saved);
    EXPECT_EQ(DialoguesHeld(), 41);
    for (int later = 1; later <= 3; ++later) {
        SCOPED_TRACE(later);
        SetNowSource([later] { return DaysAfter(kNow, later); });
        Settings = {};
        ReadSettings();
        ListDialogueLibrary();
        EXPECT_EQ(DialogueLibrary.DialogueCount, 41);
        EXPECT_EQ(DialoguesHeld(), 41);
    }
}

// A Library that cannot be listed is never taken for an empty one: with the
// settings file missing as well, the start does not write a new
// installation's limits, and the next start, which lists it again, deletes
// none of its Dialogues.
TEST_F(SettingsFile, AnUnlistableLibraryIsNotTakenForANewInstallation)
{
    SaveAged(1, 40);
    {
        test::UnlistableLibrary unlistable;
        ReadSettings();
    }
    EXPECT_TRUE(Settings.LimitsHeld);
    EXPECT_EQ(ReadFile(Path()), kLargestLimits1024);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Settings Reset");

    for (int later = 0; later <= 1; ++later) {
        SCOPED_TRACE(later);
        SetNowSource([later] { return DaysAfter(kNow, later); });
        Settings = {};
        ReadSettings();
        ListDialogueLibrary();
        EXPECT_EQ(DialogueLibrary.DialogueCount, 40);
        EXPECT_EQ(DialoguesHeld(), 40);
    }
}

// With more Dialogues than the largest limit, the start that resets deletes
// none and its box says what the next start deletes and what to copy first.
TEST_F(SettingsFile, AResetOverALibraryBeyondTheLimitsDeletesNothingAndSaysWhatWillGo)
{
    SaveAged(1, 101);
    WriteFile(Path(), "damaged");
    ReadSettings();
    ListDialogueLibrary();
    EXPECT_EQ(DialoguesHeld(), 101);
    EXPECT_EQ(DialogueLibrary.DialogueCount, 99);  // the latest, as many as the listing has room for
    // What the user is told goes by the whole Library.
    EXPECT_EQ(DialogueLibrary.DialoguesHeld, 101);
    EXPECT_EQ(DialogueLibrary.OldestDialogueAge, 101);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const std::string& text = boxes.Boxes()[0].Text;
    EXPECT_NE(text.find("\r\n\r\nThe Dialogue Library is now set to save 99 Dialogues and delete those older than 99 "
                        "days. These limits delete no Dialogue before the program is started again. The Library "
                        "holds 101 Dialogues, the oldest of them 101 days old: under these limits, the next start "
                        "deletes the oldest one by one while there are more than 99 or the oldest is older than 99 "
                        "days, but never the last one. To keep a copy of them all, copy these two folders to a safe "
                        "place before you close the program:\r\n\r\n" +
                        home.Install(InstallLayout::Isp) + "\r\n" + home.Install(InstallLayout::Dlg) + "\r\n\r\n"),
              std::string::npos)
        << text;

    Settings = {};
    ReadSettings();
    ListDialogueLibrary();
    EXPECT_EQ(DialoguesHeld(), 99);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// A kill while either settings file was being replaced left its new file;
// the next start removes it.
TEST_F(SettingsFile, TheStartRemovesHalfWrittenSettingsFiles)
{
    WriteFile(Path() + ".new", " 1 \r\n 1");
    WriteFile(home.Install(InstallLayout::InExe(InstallLayout::ReaderFile) + ".new"), " 0");
    ReadSettings();
    EXPECT_FALSE(std::filesystem::exists(Path() + ".new"));
    EXPECT_FALSE(std::filesystem::exists(home.Install(InstallLayout::InExe(InstallLayout::ReaderFile) + ".new")));
    EXPECT_EQ(ReadFile(Path()), kDefaults1024);
}

// The user's locale as Qt sets it at start-up, for one test.
class UserLocale {
public:
    explicit UserLocale(const char* name)
    {
        saved_ = std::setlocale(LC_ALL, nullptr);
        set_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~UserLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool Set() const { return set_; }

private:
    std::string saved_;
    bool set_ = false;
};

TEST_F(SettingsFile, NumbersReadAndWrittenAlikeUnderACommaDecimalLocale)
{
    // A missing locale fails the test rather than skipping it: a skipped
    // test would let the fault back in unseen.
    UserLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.Set()) << "the locale de_DE.UTF-8 is not installed (scripts/setup generates it)";
    WriteFile(Path(), " 1 \r\n 1 \r\n 0 0 0 0 \r\n 1.5           0 \r\n 0 \r\n 20.6 2.5 \r\n 0 \r\n");
    ReadSettings();
    EXPECT_EQ(Settings.MaxDialogueDays, 21);
    EXPECT_EQ(Settings.MaxDialogueFiles, 2);  // halves go to even
    WriteSettings();
    EXPECT_EQ(ReadFile(Path()), " 1 \r\n 1 \r\n 0             0             0             0 \r\n"
                                " 1.5           0 \r\n 0 \r\n 21            2 \r\n 0 \r\n");
}

TEST_F(SettingsFile, ReaderStateFileKeepsOpenRequests)
{
    const std::string path = home.Install(InstallLayout::InExe(InstallLayout::ReaderFile));
    // No file: written with zeros, the request in memory survives, marks are lost.
    ReaderMarks.DialogueOpen = OpenRequest::Requested;
    ReaderMarks.KnowMark = 9;
    ReadReaderSettings();
    EXPECT_EQ(ReadFile(path), " 0             0 \r\n 0             0 \r\n 0             0 \r\n"
                              " 0             0 \r\n");
    EXPECT_EQ(ReaderMarks.DialogueOpen, OpenRequest::Requested);
    EXPECT_EQ(ReaderMarks.KnowMark, 0);

    // A flag read as non-zero replaces the one in memory; one read as 0 keeps it.
    WriteFile(path, " 1             5 \r\n 0             3 \r\n 0            -1 \r\n 0             0 \r\n");
    ReaderMarks = {};
    ReaderMarks.HelpOpen = OpenRequest::Requested;
    ReaderMarks.DialogueOpen = OpenRequest::Requested;
    ReadReaderSettings();
    EXPECT_EQ(ReaderMarks.HelpOpen, OpenRequest::AtMark);
    EXPECT_EQ(ReaderMarks.HelpMark, 5);
    EXPECT_EQ(ReaderMarks.DialogueOpen, OpenRequest::Requested);
    EXPECT_EQ(ReaderMarks.DialogueMark, 3);
    EXPECT_EQ(ReaderMarks.KnowMark, -1);

    ReaderMarks.AknowOpen = OpenRequest::AtMark;
    ReaderMarks.AknowMark = 12;
    WriteReaderSettings();
    EXPECT_EQ(ReadFile(path), " 1             5 \r\n 2             3 \r\n 0            -1 \r\n"
                              " 1             12 \r\n");
}

// Both settings files are readable by the user only, like the Dialogues: a
// file that others could read before is replaced by a private one.
TEST_F(SettingsFile, SettingsFilesAreReadableByTheUserOnly)
{
    const std::string reader = home.Install(InstallLayout::InExe(InstallLayout::ReaderFile));
    for (bool before : {false, true}) {
        SCOPED_TRACE(before);
        for (const std::string& path : {Path(), reader}) {
            std::filesystem::remove(path);
            if (before) {
                WriteFile(path, "");
                std::filesystem::permissions(
                    path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                              std::filesystem::perms::group_read | std::filesystem::perms::others_read);
            }
        }
        WriteSettings();
        WriteReaderSettings();
        for (const std::string& path : {Path(), reader})
            EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                << path;
    }
}

}  // namespace
}  // namespace kvr
