#include "core/settings/settings.h"
#include "platform/base/screen.h"
#include "tests/support/program_state.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>

namespace kvr {
namespace {

using test::ReadFile;
using test::TempHome;
using test::WriteFile;

const std::string kDefaults1024 =
    " 1 \r\n 1 \r\n 0             0             0             0 \r\n 0             0 \r\n 1 \r\n"
    " 21            30 \r\n 0 \r\n";

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetProgramState();
        Screen(1024);
    }
    void TearDown() override { SetScreenProvider(nullptr); }
    static void Screen(int pixels)
    {
        SetScreenProvider([pixels] { return ScreenSize{pixels * 15.0, 768 * 15.0}; });
    }
    std::string Path() const { return home.Install("/exe/Corvex.ini"); }
    TempHome home;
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
        EXPECT_EQ(ReadFile(Path()), kDefaults1024) << c;
        EXPECT_EQ(Settings.MaxDialogueDays, 21);
    }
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
    const std::string path = home.Install("/exe/Read.ini");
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
    const std::string reader = home.Install("/exe/Read.ini");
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
