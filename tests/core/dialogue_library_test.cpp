#include "core/dialogue_library/dialogue_library.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "platform/base/clock.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"
#include "tests/support/bound_by_permissions.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/program_state.h"
#include "tests/support/temp_home.h"
#include "tests/support/tree_snapshot.h"
#include "tests/support/undeletable_pair.h"
#include "tests/support/unlistable_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace kvr {
namespace {

namespace fs = std::filesystem;

LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return {y, mo, d, h, mi, s};
}

bool SameDate(const LocalDateTime& a, const LocalDateTime& b)
{
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day && a.Hour == b.Hour && a.Minute == b.Minute &&
           a.Second == b.Second;
}

// The date a name encodes, shifted back by whole hours from a given moment.
LocalDateTime HoursBefore(LocalDateTime t, long hours)
{
    std::tm tm{};
    tm.tm_year = t.Year - 1900;
    tm.tm_mon = t.Month - 1;
    tm.tm_mday = t.Day;
    tm.tm_hour = t.Hour - static_cast<int>(hours);
    tm.tm_min = t.Minute;
    timegm(&tm);  // normalises the calendar fields without any time zone
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, 0};
}

class DialogueLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetProgramState();
        SetNowSource([this] { return now_; });
    }
    void TearDown() override { SetNowSource(nullptr); }

    void SavePair(const std::string& name)
    {
        test::WriteFile(home_.Install(InstallLayout::Isp + "/" + name), "\tInspiration of " + name);
        test::WriteFile(home_.Install(InstallLayout::Dlg + "/" + name), "\r\n\r\n\tDialogue of " + name);
    }
    void ClearLibrary()
    {
        for (const std::string& sub : {InstallLayout::Isp, InstallLayout::Dlg})
            for (const auto& e : fs::directory_iterator(home_.Install(sub)))
                fs::remove(e.path());
    }
    bool PairExists(const std::string& name)
    {
        return fs::exists(home_.Install(InstallLayout::Isp + "/" + name)) &&
               fs::exists(home_.Install(InstallLayout::Dlg + "/" + name));
    }
    std::vector<std::string> Published()
    {
        std::vector<std::string> names;
        for (int r = 1; r <= DialogueLibrary.DialogueCount; ++r)
            names.push_back(DialogueLibrary.DialogueName[r]);
        return names;
    }

    test::TempHome home_;
    test::MsgBoxRecorder boxes_;
    LocalDateTime now_ = At(2004, 2, 1, 12, 0);
};

TEST(DialogueName, MadeFromTheDateAndReadBack)
{
    test::TempHome home;
    struct Case {
        LocalDateTime date;
        const char* name;
    } cases[] = {
        {At(2004, 1, 5, 15, 5, 42), "54010515.050"}, {At(2050, 1, 1, 0, 0), "100010100.000"},
        {At(2049, 12, 31, 23, 59), "99123123.590"},  {At(1960, 2, 29, 9, 30), "10022909.300"},
        {At(2000, 10, 10, 10, 10), "50101010.100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogueLibrary.DialogueDate = {};
        EXPECT_EQ(MakeDialogueName(c.date), c.name);
        EXPECT_TRUE(SameDate(DialogueLibrary.DialogueDate, {}));  // the shown Dialogue's date stays
        LocalDateTime back = c.date;
        back.Second = 0;
        // Into a date of the caller's own, DialogueDate untouched.
        LocalDateTime own{};
        ParseDialogueName(c.name, own);
        EXPECT_TRUE(SameDate(own, back));
        EXPECT_TRUE(SameDate(DialogueLibrary.DialogueDate, {}));
        ParseDialogueName(c.name);
        EXPECT_TRUE(SameDate(DialogueLibrary.DialogueDate, back));
    }
}

TEST(DialogueName, MalformedNamesAndImpossibleDatesAreTypeMismatches)
{
    // clang-format off
    const char* bad[] = {
        "",             "notes.txt",     ".050",          "540105.050",    // too few digits before the point
        "54010515.05",  "54010515.0500", "54010515050",   "5401a515.050",  "54010515.5x0",
        "54131015.050", "54000515.050",  "54023015.050",  "53022915.050",  // month 13, month 0, Feb 30, Feb 29 2003
        "54010524.050", "54010515.600",  "54010015.050",  "99999999999.000", "76121500.07x",
    };
    // clang-format on
    for (const char* name : bad) {
        SCOPED_TRACE(name);
        DialogueLibrary.DialogueDate = At(2001, 2, 3, 4, 5);
        try {
            ParseDialogueName(name);
            ADD_FAILURE() << "no error";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), Err::TypeMismatch);
        }
        EXPECT_TRUE(SameDate(DialogueLibrary.DialogueDate, At(2001, 2, 3, 4, 5)));
    }
    // The year part takes as many digits as it needs; the final digit is ignored.
    ParseDialogueName("4010515.057");
    EXPECT_TRUE(SameDate(DialogueLibrary.DialogueDate, At(1954, 1, 5, 15, 5)));
    ParseDialogueName("54022915.059");
    EXPECT_TRUE(SameDate(DialogueLibrary.DialogueDate, At(2004, 2, 29, 15, 5)));
}

TEST_F(DialogueLibraryTest, SecondSaveInTheSameMinuteKeepsTheFirstPair)
{
    const LocalDateTime minute = At(2004, 1, 5, 15, 5, 10);
    EXPECT_EQ(MakeDialogueName(minute), "54010515.050");
    SavePair("54010515.050");
    EXPECT_EQ(MakeDialogueName(At(2004, 1, 5, 15, 5, 50)), "54010515.051");
    // A lone twin in either folder also holds its name.
    test::WriteFile(home_.Install(InstallLayout::Dlg + "/54010515.051"), "x");
    test::WriteFile(home_.Install(InstallLayout::Isp + "/54010515.052"), "x");
    EXPECT_EQ(MakeDialogueName(minute), "54010515.053");

    for (char d = '3'; d <= '9'; ++d)
        SavePair(std::string("54010515.05") + d);
    try {
        MakeDialogueName(minute);
        ADD_FAILURE() << "no error";
    } catch (const KvrError& e) {
        EXPECT_EQ(e.Number(), 58);
    }
    // The library orders the saves of one minute by their final digit, the
    // earlier Dialogue of another minute before them.
    Settings.MaxDialogueDays = 100;
    SavePair("54010515.040");
    fs::remove(home_.Install(InstallLayout::Dlg + "/54010515.051"));
    fs::remove(home_.Install(InstallLayout::Isp + "/54010515.052"));
    ListDialogueLibrary();
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"54010515.040", "54010515.050", "54010515.053", "54010515.054", "54010515.055",
                                        "54010515.056", "54010515.057", "54010515.058", "54010515.059"}));
}

TEST_F(DialogueLibraryTest, ListingRanksByDateAndCaptionsEachRank)
{
    Settings.MaxDialogueDays = 100;
    // Created latest first, so creation order does not decide the ranks.
    for (const char* name : {"100010100.000", "99123123.590", "54010515.050", "54010309.300"})
        SavePair(name);
    ListDialogueLibrary();
    ASSERT_TRUE(boxes_.Boxes().empty());
    ASSERT_EQ(DialogueLibrary.DialogueCount, 4);
    struct Row {
        const char *name, *longDate, *label, *shortDate;
    } rows[] = {
        {"54010309.300", "Saturday, 9:30 am, January 3, 2004", "Earliest, Jan 3", "04-01-03"},
        {"54010515.050", "Monday, 3:05 pm, January 5, 2004", "Prior, Jan 5", "04-01-05"},
        {"99123123.590", "Friday, 11:59 pm, December 31, 2049", "Prior, Dec 31", "49-12-31"},
        {"100010100.000", "Saturday, 12:00 am, January 1, 2050", "Latest, Jan 1", "50-01-01"},
    };
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(DialogueLibrary.DialogueName[r], rows[r - 1].name);
        EXPECT_EQ(DialogueLibrary.DialogueLongDate[r], rows[r - 1].longDate);
        EXPECT_EQ(DialogueLibrary.DialogueLabel[r], rows[r - 1].label);
        EXPECT_EQ(DialogueLibrary.DialogueShortDate[r], rows[r - 1].shortDate);
    }
    EXPECT_EQ(DialogueLibrary.OldestDialogueAge, 29);
}

TEST_F(DialogueLibraryTest, OneDialogueHasABareLabel)
{
    SavePair("54010515.050");
    ListDialogueLibrary();
    ASSERT_EQ(DialogueLibrary.DialogueCount, 1);
    EXPECT_EQ(DialogueLibrary.DialogueLabel[1], "Jan 5");
}

TEST_F(DialogueLibraryTest, EmptyLibraryCountsZeroAndKeepsTheRest)
{
    DialogueLibrary.DialogueCount = 3;
    DialogueLibrary.OldestDialogueAge = 7;
    DialogueLibrary.DialogueName[1] = "54010515.050";
    ListDialogueLibrary();
    EXPECT_EQ(DialogueLibrary.DialogueCount, 0);
    EXPECT_EQ(DialogueLibrary.OldestDialogueAge, 7);
    EXPECT_EQ(DialogueLibrary.DialogueName[1], "54010515.050");
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(DialogueLibraryTest, AgeLimitDeletesOldestPairsButNeverTheLast)
{
    struct Case {
        const char* what;
        std::vector<long> ageHours;  // one Dialogue per entry
        int maxDays, maxFiles;
        std::vector<int> kept;  // indexes into ageHours, oldest first
        int publishedAge;
    } cases[] = {
        {"25, 23 and 2 days, limit 21", {25 * 24, 23 * 24, 2 * 24}, 21, 30, {2}, 2},
        {"one Dialogue 40 days old", {40 * 24}, 21, 30, {0}, 40},
        {"two 40 days old: the later one stays", {40 * 24, 40 * 24 - 1}, 21, 30, {1}, 40},
        {"21.5 days rounds to 22", {21 * 24 + 12, 3 * 24}, 21, 30, {1}, 3},
        {"20.5 days rounds to 20", {20 * 24 + 12, 3 * 24}, 21, 30, {0, 1}, 20},
        {"file limit 0 keeps the latest", {5 * 24, 4 * 24, 3 * 24}, 21, 0, {2}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLibrary();
        DialogueLibrary = {};
        Settings.MaxDialogueDays = static_cast<std::int16_t>(c.maxDays);
        Settings.MaxDialogueFiles = static_cast<std::int16_t>(c.maxFiles);
        std::vector<std::string> names;
        for (long h : c.ageHours) {
            names.push_back(MakeDialogueName(HoursBefore(now_, h)));
            SavePair(names.back());
        }
        ListDialogueLibrary();
        EXPECT_TRUE(boxes_.Boxes().empty());
        std::vector<std::string> expected;
        for (int k : c.kept)
            expected.push_back(names[k]);
        EXPECT_EQ(Published(), expected);
        EXPECT_EQ(DialogueLibrary.OldestDialogueAge, c.publishedAge);
        for (const auto& n : names) {
            bool kept = std::find(expected.begin(), expected.end(), n) != expected.end();
            EXPECT_EQ(fs::exists(home_.Install(InstallLayout::Isp + "/" + n)), kept) << n;
            EXPECT_EQ(fs::exists(home_.Install(InstallLayout::Dlg + "/" + n)), kept) << n;
        }
    }
}

// The listing after a Save spares the Dialogue just saved, though it is the
// oldest (a resumed Dialogue keeps its first date) and past both limits;
// the limits take the next oldest instead.
TEST_F(DialogueLibraryTest, TheListingAfterASaveSparesTheDialogueJustSaved)
{
    Settings.MaxDialogueDays = 21;
    Settings.MaxDialogueFiles = 2;
    const std::string saved = MakeDialogueName(HoursBefore(now_, 40 * 24));
    const std::string older = MakeDialogueName(HoursBefore(now_, 30 * 24));
    const std::string recent = MakeDialogueName(HoursBefore(now_, 2 * 24));
    for (const std::string& n : {saved, older, recent})
        SavePair(n);
    ListDialogueLibrary(saved);
    EXPECT_EQ(Published(), (std::vector<std::string>{saved, recent}));
    EXPECT_TRUE(fs::exists(home_.Install(InstallLayout::Dlg + "/" + saved)));
    EXPECT_FALSE(fs::exists(home_.Install(InstallLayout::Dlg + "/" + older)));
    // Any other listing applies the limits to it as to any pair.
    ListDialogueLibrary();
    EXPECT_EQ(Published(), std::vector<std::string>{recent});
}

TEST_F(DialogueLibraryTest, FileLimitDeletesTheOldestPairOnly)
{
    Settings.MaxDialogueFiles = 30;
    std::vector<std::string> names;
    for (int k = 0; k < 31; ++k)
        names.push_back(MakeDialogueName(At(2004, 1, 20, 8, k)));
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        SavePair(*it);
    ListDialogueLibrary();
    EXPECT_EQ(Published(), std::vector<std::string>(names.begin() + 1, names.end()));
    EXPECT_FALSE(fs::exists(home_.Install(InstallLayout::Isp + "/" + names[0])));
    EXPECT_FALSE(fs::exists(home_.Install(InstallLayout::Dlg + "/" + names[0])));
    // The survivors are untouched.
    EXPECT_EQ(test::ReadFile(home_.Install(InstallLayout::Dlg + "/" + names[1])), "\r\n\r\n\tDialogue of " + names[1]);
}

TEST_F(DialogueLibraryTest, FileLimitAboveTheRoomOfTheListingIsHeldAt99)
{
    Settings.MaxDialogueFiles = 500;
    Settings.MaxDialogueDays = 500;
    std::vector<std::string> names;
    for (int k = 0; k < 101; ++k)
        names.push_back(MakeDialogueName(At(2004, 1, 20 + k / 60, 8, k % 60)));
    for (const auto& n : names)
        SavePair(n);
    ListDialogueLibrary();
    EXPECT_EQ(Published(), std::vector<std::string>(names.begin() + 2, names.end()));
}

TEST_F(DialogueLibraryTest, StrayFilesAreNeitherListedNorDeleted)
{
    const char* strays[] = {"notes.txt", ".hidden", "54010515.050~", "54131015.050", "README"};
    for (const char* s : strays) {
        test::WriteFile(home_.Install(InstallLayout::Isp + "/") + s, "stray");
        test::WriteFile(home_.Install(InstallLayout::Dlg + "/") + s, "stray");
    }
    fs::create_directories(home_.Install(InstallLayout::Isp + "/54010101.000"));  // a folder, not a file
    Settings.MaxDialogueFiles = 1;
    SavePair("54010515.050");
    SavePair("54012010.000");
    ListDialogueLibrary();
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_EQ(Published(), std::vector<std::string>{"54012010.000"});
    EXPECT_FALSE(PairExists("54010515.050"));
    for (const char* s : strays) {
        EXPECT_TRUE(fs::exists(home_.Install(InstallLayout::Isp + "/") + s)) << s;
        EXPECT_TRUE(fs::exists(home_.Install(InstallLayout::Dlg + "/") + s)) << s;
    }
}

// A missing twin stops the limits with the box; the Library is then listed
// again as it is, deleting nothing more, so that what is left is published.
TEST_F(DialogueLibraryTest, MissingTwinStopsTheLimitsWithItsBox)
{
    Settings.MaxDialogueDays = 100;
    SavePair("54010309.300");
    SavePair("54010515.050");
    ListDialogueLibrary();
    ASSERT_EQ(DialogueLibrary.DialogueCount, 2);

    SavePair("54011107.000");
    fs::remove(home_.Install(InstallLayout::Dlg + "/54010309.300"));
    Settings.MaxDialogueFiles = 2;
    ListDialogueLibrary();
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    const auto& box = boxes_.Boxes()[0];
    EXPECT_EQ(box.Title, "Error 53 Dialogue Library File Names");
    EXPECT_EQ(box.Style, Mb::OkOnly | Mb::Exclamation);
    // The advice to uninstall never comes alone: the box names the two
    // folders to copy first, and a cause that passes needs nothing done.
    EXPECT_EQ(box.Text,
              "The Dialogue Library retrieval system has failed. The cause is unknown, but a file may be missing. If "
              "there has been no tampering, your disk may be corrupted or damaged. Be certain to check it fully with "
              "all available diagnostics.\r\n\r\nIf this box does not come back at the next start, nothing needs "
              "to be done. If it comes back at every start, restoring the Dialogue Library function needs the "
              "Corvane Ismerel to be uninstalled and installed again. Uninstalling removes the Dialogues saved in "
              "the Library: before it, copy these two folders to a safe place, and once the program is installed "
              "again, copy the files in them back into the same folders:\r\n\r\n" +
                  home_.Install(InstallLayout::Isp) + "\r\n" + home_.Install(InstallLayout::Dlg));
    // The delete already made stays made; the two pairs left are published.
    EXPECT_FALSE(fs::exists(home_.Install(InstallLayout::Isp + "/54010309.300")));
    EXPECT_EQ(Published(), (std::vector<std::string>{"54010515.050", "54011107.000"}));
    EXPECT_EQ(DialogueLibrary.DialoguesHeld, 2);
    EXPECT_FALSE(DialogueLibrary.ListingFailed);
    EXPECT_TRUE(PairExists("54010515.050") && PairExists("54011107.000"));

    ListDialogueLibrary();
    EXPECT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(Published(), (std::vector<std::string>{"54010515.050", "54011107.000"}));
}

// A listing of "isp/" that fails, at its first pass or part-way at its
// second, is no empty Library: the box is shown once and no pair is deleted,
// though the limits would delete one. The Library listed again is published
// whole; when that fails too, nothing is published and the Library is
// marked as not listed, until a listing completes.
TEST_F(DialogueLibraryTest, AListingThatFailsDeletesNothing)
{
    const std::vector<std::string> names = {"54010309.300", "54010515.050", "54011107.000"};
    for (const std::string& name : names)
        SavePair(name);
    Settings.MaxDialogueDays = 100;
    Settings.MaxDialogueFiles = 2;
    struct Case {
        const char* what;
        std::function<bool(int)> fails;  // by the number of the listing of "isp/"
        std::vector<std::string> published;
        bool unlisted;
    };
    const Case cases[] = {
        {"the first pass", [](int n) { return n == 1; }, names, false},
        {"the second pass", [](int n) { return n == 2; }, names, false},
        {"every pass", [](int) { return true; }, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::MsgBoxRecorder boxes;
        DialogueLibrary = {};
        {
            test::UnlistableLibrary unlistable(c.fails);
            ListDialogueLibrary();
        }
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].Title, "Error 70 Dialogue Library File Names");
        EXPECT_EQ(Published(), c.published);
        EXPECT_EQ(DialogueLibrary.DialoguesHeld, static_cast<int>(c.published.size()));
        EXPECT_EQ(DialogueLibrary.ListingFailed, c.unlisted);
        for (const std::string& name : names)
            EXPECT_TRUE(PairExists(name)) << name;
    }
    // The next listing that completes applies the limits again.
    ListDialogueLibrary();
    EXPECT_EQ(Published(), std::vector<std::string>(names.begin() + 1, names.end()));
    EXPECT_FALSE(DialogueLibrary.ListingFailed);
}

// A Library marked as not listed is listed by the next listing that
// completes, also when that finds it empty.
TEST_F(DialogueLibraryTest, AnEmptyLibraryListedAfterAFailureIsListed)
{
    SavePair("54010309.300");
    {
        test::UnlistableLibrary unlistable;
        ListDialogueLibrary();
    }
    ASSERT_TRUE(DialogueLibrary.ListingFailed);
    ClearLibrary();
    ListDialogueLibrary();
    EXPECT_FALSE(DialogueLibrary.ListingFailed);
    EXPECT_EQ(DialogueLibrary.DialogueCount, 0);
    EXPECT_EQ(boxes_.Boxes().size(), 1u);
}

TEST_F(DialogueLibraryTest, WholeFilesAreWrittenAndReadByteForByte)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    all += "\r\n\r\n\t\x93Why?\x94";

    test::WriteFile(home_.Install(InstallLayout::Dlg + "/54010515.050"), std::string(1000, 'x'));
    WriteTextFile(InstallLayout::Dlg + "/54010515.050", all);
    EXPECT_EQ(test::ReadFile(home_.Install(InstallLayout::Dlg + "/54010515.050")), all);
    WriteTextFile(InstallLayout::Isp + "/54010515.050", "");
    EXPECT_EQ(fs::file_size(home_.Install(InstallLayout::Isp + "/54010515.050")), 0u);

    // The file's last-modified local time becomes the Dialogue's date.
    std::tm tm{};
    tm.tm_year = 2004 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 5;
    tm.tm_hour = 15;
    tm.tm_min = 5;
    tm.tm_sec = 9;
    tm.tm_isdst = -1;
    struct timespec times[2] = {{mktime(&tm), 0}, {mktime(&tm), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, home_.Install(InstallLayout::Dlg + "/54010515.050").c_str(), times, 0), 0);
    std::string text;
    LocalDateTime own{};
    ReadTextFile(InstallLayout::Dlg + "/54010515.050", text, own);
    EXPECT_EQ(text, all);
    EXPECT_TRUE(SameDate(own, At(2004, 1, 5, 15, 5, 9)));
    EXPECT_TRUE(SameDate(DialogueLibrary.DialogueDate, {}));  // a date of the caller's own
    text.clear();
    ReadTextFile(InstallLayout::Dlg + "/54010515.050", text);
    EXPECT_EQ(text, all);
    EXPECT_TRUE(SameDate(DialogueLibrary.DialogueDate, At(2004, 1, 5, 15, 5, 9)));
}

// A read that fails, also of something that is not an ordinary file, leaves
// the text and the date as they were.
TEST_F(DialogueLibraryTest, FailedReadLeavesTextAndDateAlone)
{
    struct Case {
        std::string path;
        Err error;
    } cases[] = {{InstallLayout::Dlg + "/54010515.050", Err::FileNotFound},
                 {"/gone/54010515.050", Err::PathNotFound},
                 // Only ordinary files are opened: a FIFO would hold the reader.
                 {InstallLayout::Dlg + "/54010309.300", Err::PathFileAccess},
                 {InstallLayout::Isp + "/54010309.300", Err::PathFileAccess}};
    ASSERT_EQ(::mkfifo(home_.Install(InstallLayout::Dlg + "/54010309.300").c_str(), 0600), 0);
    fs::create_directory(home_.Install(InstallLayout::Isp + "/54010309.300"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string text = "kept";
        DialogueLibrary.DialogueDate = At(2001, 2, 3, 4, 5);
        try {
            ReadTextFile(c.path, text);
            ADD_FAILURE() << "no error";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), c.error);
        }
        EXPECT_EQ(text, "kept");
        EXPECT_TRUE(SameDate(DialogueLibrary.DialogueDate, At(2001, 2, 3, 4, 5)));
    }
}

// A saved pair holds exactly the two texts, under the next free name of its
// minute; a name that anything else stands at is not the program's to take.
TEST_F(DialogueLibraryTest, SavedPairHoldsBothTextsUnderTheNextFreeName)
{
    const LocalDateTime date = At(2004, 1, 5, 15, 5, 40);
    EXPECT_EQ(SaveDialoguePair(date, "\tFirst", "\r\n\r\n\tOne"), "54010515.050");
    EXPECT_EQ(SaveDialoguePair(date, "\t\x93Second\x94", "\r\n\r\n\tTwo"), "54010515.051");
    ASSERT_EQ(::mkfifo(home_.Install(InstallLayout::Dlg + "/54010515.052").c_str(), 0600), 0);
    EXPECT_EQ(SaveDialoguePair(date, "\tThird", "\r\n\r\n\tThree"), "54010515.053");
    EXPECT_EQ(fs::status(home_.Install(InstallLayout::Dlg + "/54010515.052")).type(), fs::file_type::fifo);
    EXPECT_EQ(test::ReadFile(home_.Install(InstallLayout::Isp + "/54010515.050")), "\tFirst");
    EXPECT_EQ(test::ReadFile(home_.Install(InstallLayout::Dlg + "/54010515.050")), "\r\n\r\n\tOne");
    EXPECT_EQ(test::ReadFile(home_.Install(InstallLayout::Isp + "/54010515.051")), "\t\x93Second\x94");
    EXPECT_EQ(test::ReadFile(home_.Install(InstallLayout::Dlg + "/54010515.051")), "\r\n\r\n\tTwo");
}

// A save whose first or second write fails raises the failure and leaves no
// half of the pair in the library.
TEST_F(DialogueLibraryTest, FailedSaveLeavesNoHalfOfThePair)
{
    struct Case {
        std::string blocked, other;
    } cases[] = {{InstallLayout::Dlg, InstallLayout::Isp}, {InstallLayout::Isp, InstallLayout::Dlg}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked);
        for (const std::string& sub : {InstallLayout::Isp, InstallLayout::Dlg}) {
            fs::remove_all(home_.Install(sub));
            fs::create_directories(home_.Install(sub));
        }
        fs::remove(home_.Install(c.blocked));
        test::WriteFile(home_.Install(c.blocked), "not a folder");
        try {
            SaveDialoguePair(At(2004, 1, 5, 15, 5), "\tAn Inspiration", "\r\n\r\n\tA Dialogue");
            ADD_FAILURE() << "no error";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), Err::PathNotFound);
        }
        EXPECT_TRUE(fs::is_empty(home_.Install(c.other)));
        EXPECT_EQ(test::ReadFile(home_.Install(c.blocked)), "not a folder");
    }
}

TEST_F(DialogueLibraryTest, DeletingAPairRemovesBothFilesAndNoOther)
{
    SavePair("54010309.300");
    SavePair("54010515.050");
    DeleteDialoguePair("54010309.300");
    EXPECT_FALSE(fs::exists(home_.Install(InstallLayout::Isp + "/54010309.300")));
    EXPECT_FALSE(fs::exists(home_.Install(InstallLayout::Dlg + "/54010309.300")));
    EXPECT_TRUE(PairExists("54010515.050"));

    // A missing half fails as a missing file; a missing "isp/" file leaves
    // its twin untried.
    struct Case {
        std::string missing, twin;
        bool twinStays;
    } cases[] = {{InstallLayout::Isp + "/", InstallLayout::Dlg + "/", true},
                 {InstallLayout::Dlg + "/", InstallLayout::Isp + "/", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        SavePair("54011107.000");
        fs::remove(home_.Install(std::string(c.missing) + "54011107.000"));
        try {
            DeleteDialoguePair("54011107.000");
            ADD_FAILURE() << "no error";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), Err::FileNotFound);
        }
        EXPECT_EQ(fs::exists(home_.Install(std::string(c.twin) + "54011107.000")), c.twinStays);
    }
    EXPECT_TRUE(PairExists("54010515.050"));
}

// Deleting a pair touches nothing outside "isp/" and "dlg/": a name that is
// not a Dialogue name deletes nothing, a folder that is a symbolic link is
// not followed, and a file that is one is removed itself.
TEST_F(DialogueLibraryTest, DeletingAPairNeverLeavesItsTwoFolders)
{
    const std::string outside = home_.Root() + "/outside";
    struct Case {
        const char* what;
        std::string name;
        std::function<void()> arrange;
        std::optional<Err> error;  // none: the pair is deleted
        std::vector<std::string> kept;
    };
    auto linkFolder = [&] {
        fs::create_directories(outside);
        test::WriteFile(outside + "/54010309.300", "not the library's");
        fs::remove_all(home_.Install(InstallLayout::Isp));
        fs::create_directory_symlink(outside, home_.Install(InstallLayout::Isp));
    };
    auto linkFile = [&] {
        fs::create_directories(outside);
        test::WriteFile(outside + "/target", "not the library's");
        fs::remove(home_.Install(InstallLayout::Isp + "/54010309.300"));
        fs::create_symlink(outside + "/target", home_.Install(InstallLayout::Isp + "/54010309.300"));
    };
    // clang-format off
    const Case cases[] = {
        {"a path for a name", "../stray", [&] { test::WriteFile(home_.Install("/stray"), "x"); }, Err::TypeMismatch,
         {home_.Install("/stray"), home_.Install(InstallLayout::Dlg + "/54010309.300")}},
        {"the folder a link", "54010309.300", linkFolder, Err::PathNotFound,
         {outside + "/54010309.300", home_.Install(InstallLayout::Dlg + "/54010309.300")}},
        {"the file a link", "54010309.300", linkFile, std::nullopt, {outside + "/target"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(outside);
        fs::remove_all(home_.Install(InstallLayout::Isp));
        fs::create_directories(home_.Install(InstallLayout::Isp));
        SavePair("54010309.300");
        c.arrange();
        try {
            DeleteDialoguePair(c.name);
            EXPECT_EQ(c.error, std::nullopt);
            EXPECT_FALSE(fs::exists(fs::symlink_status(home_.Install(InstallLayout::Isp + "/54010309.300"))));
            EXPECT_FALSE(fs::exists(home_.Install(InstallLayout::Dlg + "/54010309.300")));
        } catch (const KvrError& e) {
            EXPECT_EQ(std::optional<Err>(e.Code()), c.error);
        }
        for (const std::string& path : c.kept)
            EXPECT_TRUE(fs::exists(path)) << path;
    }
}

// A pair goes whole or not at all: whatever would stop the removal of its
// "dlg/" file is found before its "isp/" file goes, and both stay byte for
// byte: a "dlg/" folder the user may not change, a folder at the name, a
// "dlg/" folder that is a link. The limits meet the same: the listing's box
// comes and the Library keeps every pair.
TEST_F(DialogueLibraryTest, APairThatCannotBeDeletedWholeIsLeftWhole)
{
    const std::string dlg = home_.Install(InstallLayout::Dlg);
    const std::string outside = home_.Root() + "/outside";
    std::vector<test::UndeletablePair> cases = test::UndeletablePairs(dlg, "54010309.300");
    cases.push_back({"dlg a link",
                     [&] {
                         fs::rename(dlg, outside);
                         fs::create_directory_symlink(outside, dlg);
                     },
                     [&] {
                         fs::remove(dlg);
                         fs::rename(outside, dlg);
                     },
                     Err::PathNotFound});
    for (const test::UndeletablePair& c : cases) {
        SCOPED_TRACE(c.What);
        ClearLibrary();
        SavePair("54010309.300");
        SavePair("54010515.050");
        test::BoundByPermissions user(home_.Root());
        c.Arrange();
        const auto isp = test::SnapshotTree(home_.Install(InstallLayout::Isp));
        const auto dlgTree = test::SnapshotTree(fs::canonical(dlg).string());
        try {
            DeleteDialoguePair("54010309.300");
            ADD_FAILURE() << "no error";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), c.Error);
        }
        EXPECT_EQ(test::SnapshotTree(home_.Install(InstallLayout::Isp)), isp);
        EXPECT_EQ(test::SnapshotTree(fs::canonical(dlg).string()), dlgTree);

        // The oldest pair is due to go under the file limit.
        test::MsgBoxRecorder boxes;
        Settings.MaxDialogueDays = 100;
        Settings.MaxDialogueFiles = 1;
        ListDialogueLibrary();
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        if (!boxes.Boxes().empty()) {
            EXPECT_EQ(boxes.Boxes()[0].Title,
                      "Error " + std::to_string(ErrNumber(c.Error)) + " Dialogue Library File Names");
        }
        EXPECT_EQ(Published(), (std::vector<std::string>{"54010309.300", "54010515.050"}));
        EXPECT_EQ(test::SnapshotTree(home_.Install(InstallLayout::Isp)), isp);
        EXPECT_EQ(test::SnapshotTree(fs::canonical(dlg).string()), dlgTree);
        c.Undo();
    }
}

// A delete that fails at one of its removals keeps its journal only while a
// file of the pair may stand alone. A journal that stands touches no whole
// pair, and while it stands a Save of the same minute takes another name:
// the next start leaves the Dialogue it could not delete whole, the one
// saved after the failure whole, and no half.
TEST_F(DialogueLibraryTest, AJournalLeftByAFailureNeverDeletesALaterSave)
{
    const std::string isp = home_.Install(InstallLayout::Isp + "/54010515.050");
    const std::string dlg = home_.Install(InstallLayout::Dlg + "/54010515.050");
    const std::string journal = home_.Install(InstallLayout::InExe(InstallLayout::DeleteJournal));
    struct Case {
        const char* what;
        std::vector<std::string> failing;  // the removals that fail
        bool pairStays;                    // the pair is whole after the failure
    };
    const Case cases[] = {
        {"the isp file", {isp}, true},
        {"the isp file and the journal", {isp, journal}, true},
        {"the dlg file", {dlg}, false},
        {"the journal", {journal}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLibrary();
        SavePair("54010515.050");
        SavePair("54011107.000");
        const auto ispBefore = test::SnapshotTree(home_.Install(InstallLayout::Isp));
        const auto dlgBefore = test::SnapshotTree(home_.Install(InstallLayout::Dlg));
        SetFileStepHook([&](FileStep step, const std::string& path) {
            if (step == FileStep::Remove && std::find(c.failing.begin(), c.failing.end(), path) != c.failing.end())
                Raise(Err::DeviceIO);
        });
        try {
            DeleteDialoguePair("54010515.050");
            ADD_FAILURE() << "no error";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), Err::DeviceIO);
        }
        SetFileStepHook(nullptr);
        // Saved in the same minute as the pair that was to go.
        const std::string later = SaveDialoguePair(At(2004, 1, 5, 15, 5), "\tLater", "\r\n\r\n\tSaved later");
        EXPECT_EQ(later, "54010515.051");

        RecoverKeptFiles();  // the next start
        EXPECT_FALSE(fs::exists(fs::symlink_status(journal)));
        auto ispAfter = test::SnapshotTree(home_.Install(InstallLayout::Isp));
        auto dlgAfter = test::SnapshotTree(home_.Install(InstallLayout::Dlg));
        EXPECT_EQ(test::ReadFile(home_.Install(InstallLayout::Isp + "/" + later)), "\tLater");
        EXPECT_EQ(test::ReadFile(home_.Install(InstallLayout::Dlg + "/" + later)), "\r\n\r\n\tSaved later");
        ispAfter = test::Without(ispAfter, later);
        dlgAfter = test::Without(dlgAfter, later);
        EXPECT_EQ(ispAfter, c.pairStays ? ispBefore : test::Without(ispBefore, "54010515.050"));
        EXPECT_EQ(dlgAfter, c.pairStays ? dlgBefore : test::Without(dlgBefore, "54010515.050"));
    }
}

// The Read window's Index box lists the latest Dialogue first: position k
// shows rank DialogueCount + 1 - k.
TEST_F(DialogueLibraryTest, ListMapShowsTheLatestFirst)
{
    Settings.MaxDialogueDays = 100;
    for (const char* name : {"54010515.050", "54011107.000", "54010309.300"})
        SavePair(name);
    ListDialogueLibrary();
    ASSERT_EQ(DialogueLibrary.DialogueCount, 3);
    auto& map = ReaderCoupling.DialogueListMap;
    map[4] = 77;
    FillDialogueListMap();
    std::vector<std::string> shown;
    for (int k = 1; k <= 3; ++k)
        shown.push_back(DialogueLibrary.DialogueName[map[k]]);
    EXPECT_EQ(shown, (std::vector<std::string>{"54011107.000", "54010515.050", "54010309.300"}));
    EXPECT_EQ(map[4], 77);  // slots past the listing are left alone
}

TEST(DialogueDates, CaptionsUseEnglishNamesAndTwelveHourClock)
{
    struct Case {
        LocalDateTime date;
        const char* caption;
        const char* upper;
    } cases[] = {
        {At(2004, 1, 5, 15, 5), "Monday, 3:05 pm, January 5, 2004", "Monday, 3:05 PM"},
        {At(2004, 1, 6, 0, 0), "Tuesday, 12:00 am, January 6, 2004", "Tuesday, 12:00 AM"},
        {At(2004, 1, 7, 12, 30), "Wednesday, 12:30 pm, January 7, 2004", "Wednesday, 12:30 PM"},
        {At(2023, 9, 14, 11, 59), "Thursday, 11:59 am, September 14, 2023", "Thursday, 11:59 AM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DialogueDateText(c.date), c.caption);
        EXPECT_EQ(WeekdayTimeText(c.date, true), c.upper);
    }
}

TEST(DialogueDates, AgesRoundToTheNearestDayHalvesToEven)
{
    struct Case {
        LocalDateTime then, now;
        long days;
    } cases[] = {
        {At(2004, 1, 5, 0, 0), At(2004, 1, 5, 13, 0), 1},     // 0.54
        {At(2004, 1, 5, 0, 0), At(2004, 1, 5, 12, 0), 0},     // 0.5 to the even 0
        {At(2004, 1, 5, 0, 0), At(2004, 1, 6, 12, 0), 2},     // 1.5 to the even 2
        {At(2004, 1, 5, 10, 0), At(2004, 1, 27, 22, 0), 22},  // 22.5 to the even 22
        {At(2004, 1, 5, 10, 0), At(2004, 1, 26, 22, 0), 22},  // 21.5 to the even 22
        {At(2004, 2, 28, 12, 0), At(2004, 3, 1, 12, 0), 2},   // across a leap day
        {At(2021, 3, 27, 12, 0), At(2021, 3, 29, 12, 0), 2},  // across a clock change: calendar days
        {At(2004, 1, 10, 0, 0), At(2004, 1, 5, 0, 0), -5},    // a date ahead of the clock
        {At(2004, 1, 5, 12, 0), At(2004, 1, 5, 0, 0), 0},     // -0.5 to the even 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(AgeInDays(c.then, c.now), c.days);
}

}  // namespace
}  // namespace kvr
