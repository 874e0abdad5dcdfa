#include "core/display/display.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/program.h"
#include "core/settings/settings.h"
#include "core/ui/back_window.h"
#include "core/ui/banner.h"
#include "core/ui/design_table.h"
#include "core/ui/fonts_check.h"
#include "core/ui/startup.h"
#include "platform/base/busy_pointer.h"
#include "platform/base/clock.h"
#include "platform/qt/app.h"
#include "platform/qt/forms.h"
#include "tests/support/bound_by_permissions.h"
#include "tests/support/end_recorder.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/other_lock_holder.h"
#include "tests/support/program_state.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_home.h"

#include <QTest>
#include <QWidget>

#include <array>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace kvr {
namespace {

using test::ReadFile;
using test::WriteFile;

const std::string kAlias = "\"Times New Roman\"\r\n\"Times New Roman Italic\"\r\n";

// Dates the file at local noon of the day.
void SetFileDate(const std::string& path, int y, int m, int d)
{
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    timeval times[2] = {{std::mktime(&tm), 0}, {std::mktime(&tm), 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

// The files a start needs in the install folder: the main program and the
// font alias file.
void LayOutProgram(const test::TempHome& home)
{
    WriteFile(home.Install(InstallLayout::InExe(InstallLayout::MainProgram)), "program");
    WriteFile(home.Install(InstallLayout::InExe(InstallLayout::FontAlias)), kAlias);
}

// Start-ups in a HOME of their own, the program laid out there, the boxes
// shown and the ends recorded; the windows a start leaves go before the
// HOME does.
struct StartInAHomeOfItsOwn {
    StartInAHomeOfItsOwn()
    {
        test::ResetProgramState();
        LayOutProgram(home);
    }
    ~StartInAHomeOfItsOwn()
    {
        UnloadBanner();
        UnloadBack();
    }
    test::TempHome home;
    test::MsgBoxRecorder boxes;
    test::EndRecorder ends;
};

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::QtApp();
        test::ResetProgramState();
        LayOutProgram(home);
    }
    void TearDown() override
    {
        UnloadBanner();
        UnloadBack();
    }
    // Runs start-up; true when it reached the Write window's load.
    bool RunMain()
    {
        bool loaded = false;
        Main([&] { loaded = true; });
        return loaded;
    }
    test::TempHome home;
    test::MsgBoxRecorder boxes;
    test::EndRecorder ends;
};

TEST_F(Startup, MissingMainProgramReportsError53BeforeAnyWindow)
{
    std::filesystem::remove(home.Install(InstallLayout::InExe(InstallLayout::MainProgram)));
    test::ScreenPixels screen(1024, 768);
    EXPECT_FALSE(RunMain());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Unknown System Error 53 -- Please Notify Corvane Technology");
    EXPECT_EQ(boxes.Boxes()[0].Text,
              "A system error has occurred in the Corvane Ismerel program.\r\n\r\nPlease notify Corvane Technology "
              "at support@corvane.example.com that you encountered System Error 53, and please specify which feature "
              "you are using and any other details you may remember leading up to the error.\r\n\r\nIf this is a "
              "program bug, we will have it repaired quickly. Just download and install the next program version. "
              "Thank you for your cooperation.");
    EXPECT_EQ(ends.Count(), 1);
    EXPECT_EQ(BannerForm(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(home.Install(InstallLayout::InExe(InstallLayout::SettingsFile))));
}

// Another Kvrmain holds the install folder's lock but answers no request
// (it is busy, say): the box says the program runs, and start-up ends before
// the splash, having written nothing.
TEST_F(Startup, ASecondStartThatCannotReachTheRunningOneSaysItRuns)
{
    test::ScreenPixels screen(1024, 768);
    test::OtherLockHolder running(MainProgramLockPath());
    ASSERT_TRUE(running.Held());
    EXPECT_FALSE(RunMain());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Corvane Ismerel");
    EXPECT_EQ(boxes.Boxes()[0].Text, "Corvane Ismerel is already running.");
    EXPECT_EQ(boxes.Boxes()[0].Style, Mb::OkOnly | Mb::Information);
    EXPECT_EQ(ends.Count(), 1);
    EXPECT_EQ(BannerForm(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(home.Install(InstallLayout::InExe(InstallLayout::SettingsFile))));
}

// A program folder the user may not write in is named in a plain box at
// start, also when nothing the start writes would go there, and the program
// ends as after any start-up error, having written nothing.
TEST_F(Startup, AnUnwritableProgramFolderIsNamedPlainly)
{
    test::ScreenPixels screen(1024, 768);
    const std::string settings = " 1 \r\n 1 \r\n 0 0 0 0 \r\n 0 0 \r\n 1 \r\n 21 30 \r\n 0 \r\n";
    const std::string keeps = "The program keeps your settings and your Dialogues in this folder, so it cannot run.";
    const std::string saves = "The program keeps the Dialogues saved in the Dialogue Library in this folder; it "
                              "does not start while it cannot save or delete them there.";
    struct Case {
        std::string folder;
        const std::string& why;
    };
    for (const Case& c :
         {Case{InstallLayout::Exe, keeps}, Case{InstallLayout::Isp, saves}, Case{InstallLayout::Dlg, saves}}) {
        SCOPED_TRACE(c.folder);
        test::MsgBoxRecorder local;
        WriteFile(home.Install(InstallLayout::InExe(InstallLayout::SettingsFile)), settings);
        {
            test::BoundByPermissions user(home.Root());
            std::filesystem::permissions(home.Install(c.folder),
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            EXPECT_FALSE(RunMain());
            std::filesystem::permissions(home.Install(c.folder), std::filesystem::perms::owner_all);
        }
        ASSERT_EQ(local.Boxes().size(), 1u);
        EXPECT_EQ(local.Boxes()[0].Title, "Cannot Write in the Program's Folder");
        EXPECT_EQ(local.Boxes()[0].Text, "Corvane Ismerel cannot write in its folder:\r\n\r\n" +
                                             home.Install(c.folder) + "\r\n\r\nPermission to write there is refused. " +
                                             c.why +
                                             " Give your user account write permission on the folder, then start "
                                             "the program again.");
        EXPECT_EQ(ReadFile(home.Install(InstallLayout::InExe(InstallLayout::SettingsFile))), settings);
    }
    EXPECT_EQ(ends.Count(), 3);
}

// A Library folder the program may write in but not read (mode 0300) is
// named at start, before anything is written: with the settings file
// missing too, no new installation's settings are written, and the Library
// it could not see is not taken for an empty one.
TEST_F(Startup, AnUnreadableLibraryFolderIsNamedPlainly)
{
    test::ScreenPixels screen(1024, 768);
    const std::string settings = home.Install(InstallLayout::InExe(InstallLayout::SettingsFile));
    for (const std::string& folder : {InstallLayout::Isp, InstallLayout::Dlg}) {
        SCOPED_TRACE(folder);
        test::MsgBoxRecorder local;
        {
            test::BoundByPermissions user(home.Root());
            std::filesystem::permissions(home.Install(folder),
                                         std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
            EXPECT_FALSE(RunMain());
            std::filesystem::permissions(home.Install(folder), std::filesystem::perms::owner_all);
        }
        ASSERT_EQ(local.Boxes().size(), 1u);
        EXPECT_EQ(local.Boxes()[0].Title, "Cannot Read the Program's Folder");
        EXPECT_EQ(local.Boxes()[0].Style, Mb::OkOnly | Mb::Exclamation);
        EXPECT_EQ(local.Boxes()[0].Text,
                  "Corvane Ismerel cannot read its folder:\r\n\r\n" + home.Install(folder) +
                      "\r\n\r\nListing the folder fails (error 70: Permission denied). The program keeps the "
                      "Dialogues saved in the Dialogue Library in this folder; it does not start while it cannot list "
                      "them, so that it never takes the Library for an empty one. Give your user account read "
                      "permission on the folder, then start the program again.");
        EXPECT_FALSE(std::filesystem::exists(settings));
    }
    EXPECT_EQ(ends.Count(), 2);
}

// A folder where the settings file should be is an unreadable settings
// file: it is set aside, whole, and the program starts; one that cannot be
// moved is named plainly and left where it is, and the program starts.
TEST_F(Startup, AFolderInPlaceOfTheSettingsFileDoesNotStopTheStart)
{
    test::ScreenPixels screen(1024, 768);
    SetNowSource([] { return LocalDateTime{2026, 6, 15, 12, 0, 0}; });
    const std::string path = home.Install(InstallLayout::InExe(InstallLayout::SettingsFile));
    const std::string setAside = home.Install(InstallLayout::InExe(InstallLayout::SettingsSetAside) +
                                              " 2026-06-15 12.00.00");
    for (bool movable : {true, false}) {
        SCOPED_TRACE(movable);
        test::MsgBoxRecorder local;
        std::filesystem::remove_all(setAside);
        WriteFile(path + "/notes", "the user's own");
        bool started = false;
        {
            test::BoundByPermissions user(home.Root());
            if (!movable)
                std::filesystem::permissions(path,
                                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            started = RunMain();
            std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        }
        EXPECT_TRUE(started);
        EXPECT_EQ(Settings.MaxDialogueFiles, 99);
        ASSERT_EQ(local.Boxes().size(), 1u);
        EXPECT_EQ(local.Boxes()[0].Title, "Settings Reset");
        const std::string& text = local.Boxes()[0].Text;
        if (movable) {
            EXPECT_EQ(ReadFile(setAside + "/Corvex.ini/notes"), "the user's own");
            EXPECT_EQ(ReadFile(path), " 1 \r\n 1 \r\n 0             0             0             0 \r\n 0             0 "
                                      "\r\n 1 \r\n 99            99 \r\n 0 \r\n");
            EXPECT_NE(text.find(" The folder found there has been set aside, unchanged, in the folder:\r\n\r\n" +
                                setAside + "\r\n\r\n"),
                      std::string::npos)
                << text;
        } else {
            EXPECT_EQ(ReadFile(path + "/notes"), "the user's own");
            EXPECT_FALSE(std::filesystem::exists(setAside));
            EXPECT_NE(text.find(" The folder found there could not be set aside (error 70: Permission denied), so "
                                "it has been left where it is, unchanged. Move it out of the folder " +
                                home.Install(InstallLayout::Exe) +
                                " or remove it yourself; the program then writes a new settings file.\r\n\r\n"),
                      std::string::npos)
                << text;
        }
        UnloadBanner();
        std::filesystem::remove_all(path);
    }
    SetNowSource(nullptr);
    EXPECT_EQ(ends.Count(), 0);
}

// A folder at a name the program writes and renames in exe/ (a settings
// file's new file, the kept set's, a journal) never stops the start, also
// with a damaged settings file that must be written anew: it is set aside
// whole beside its name, or, where it cannot be moved, named.
TEST_F(Startup, AFolderAtAScratchNameDoesNotStopTheStart)
{
    test::ScreenPixels screen(1024, 768);
    SetNowSource([] { return LocalDateTime{2026, 6, 15, 12, 0, 0}; });
    using namespace InstallLayout;
    const std::string names[] = {SettingsFile + ".new",
                                 ReaderFile + ".new",
                                 KeptInspiration + ".new",
                                 KeptDialogue + ".new",
                                 KeptSuggestion + ".new",
                                 KeptCycles + ".new",
                                 KeptJournal,
                                 SaveJournal,
                                 DeleteJournal};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        test::MsgBoxRecorder local;
        const std::string path = home.Install(InExe(name));
        WriteFile(path + "/notes", "the user's own");
        WriteFile(home.Install(InExe(SettingsFile)), "damaged");
        EXPECT_TRUE(RunMain());
        ASSERT_EQ(local.Boxes().size(), 1u);
        EXPECT_EQ(local.Boxes()[0].Title, "Settings Reset");
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(ReadFile(path + " set aside 2026-06-15 12.00.00/" + name + "/notes"), "the user's own");
        UnloadBanner();
    }

    // One the program may not move (no write permission on it) is named
    // plainly and left where it is; the program starts on the settings it
    // could not write.
    test::MsgBoxRecorder local;
    const std::string fresh = home.Install(InExe(SettingsFile + ".new"));
    WriteFile(fresh + "/notes", "the user's own");
    WriteFile(home.Install(InExe(SettingsFile)), "damaged");
    bool started = false;
    {
        test::BoundByPermissions user(home.Root());
        std::filesystem::permissions(fresh, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        started = RunMain();
        std::filesystem::permissions(fresh, std::filesystem::perms::owner_all);
    }
    EXPECT_TRUE(started);
    EXPECT_EQ(Settings.MaxDialogueFiles, 99);
    ASSERT_EQ(local.Boxes().size(), 1u);
    EXPECT_EQ(local.Boxes()[0].Title, "Settings Reset");
    EXPECT_NE(local.Boxes()[0].Text.find(" The new settings file could not be written (error 70: Permission denied; "
                                         "a folder the program cannot move stands at " +
                                         fresh + ", where it writes the new file: move it out of the folder " +
                                         home.Install(Exe) +
                                         " or remove it yourself). This run uses the settings below, and the "
                                         "program writes them again when it closes.\r\n\r\n"),
              std::string::npos)
        << local.Boxes()[0].Text;
    EXPECT_EQ(ReadFile(fresh + "/notes"), "the user's own");
    SetNowSource(nullptr);
    EXPECT_EQ(ends.Count(), 0);
}

// Whatever stands at the lock's name never ends a start in the report that
// blames the program; each case runs in a HOME of its own (a process keeps
// the locks it takes) as a user whom file modes bind. A file the user may
// only read is locked as it is, also by a second start, which finds the
// running one by it; a folder is set aside, a link removed, and the file it
// points to is never written. What cannot be locked is named in a box that
// says what to do, and the program ends having written nothing.
TEST(StartupWithAnOddLockFile, TheStartGoesOnOrSaysWhatToDo)
{
    test::QtApp();
    test::ScreenPixels screen(1024, 768);
    namespace fs = std::filesystem;
    const auto readOnly = [](const std::string& lock, const std::string&) {
        WriteFile(lock, "");
        fs::permissions(lock, fs::perms::owner_read);
    };
    const auto stillReadOnly = [](const std::string& lock, const std::string&) {
        EXPECT_EQ(ReadFile(lock), "");
        EXPECT_EQ(fs::status(lock).permissions(), fs::perms::owner_read);
    };
    const std::string head = "Corvane Ismerel uses a lock file so that only one copy of it runs at a time:";
    const std::string without = " Without the lock the program does not start, so that two copies never change the "
                                "same settings and Dialogues at once. ";
    struct Case {
        const char* what;
        std::function<void(const std::string& lock, const std::string& yours)> layOut;
        std::function<void(const std::string& lock, const std::string& yours)> check;
        bool running;       // another program holds the lock
        std::string title;  // of the one box shown, none when empty
        std::function<std::string(const std::string& lock, const std::string& exe)> text;
    };
    const Case cases[] = {
        {"a file the user may only read", readOnly, stillReadOnly, false, "", nullptr},
        {"a folder", [](const std::string& lock, const std::string&) { WriteFile(lock + "/notes", "the user's own"); },
         [](const std::string& lock, const std::string&) {
             EXPECT_EQ(ReadFile(lock + " set aside 2026-06-15 12.00.00/Kvrmain.lock/notes"), "the user's own");
         },
         false, "", nullptr},
        {"a link to a file of the user's",
         [](const std::string& lock, const std::string& yours) { fs::create_symlink(yours, lock); },
         [](const std::string&, const std::string& yours) { EXPECT_EQ(ReadFile(yours), "the user's own"); }, false, "",
         nullptr},
        {"a file the user may only read, held by the running program", readOnly, stillReadOnly, true, "Corvane Ismerel",
         [](const std::string&, const std::string&) { return std::string("Corvane Ismerel is already running."); }},
        {"a file the user may not read",
         [](const std::string& lock, const std::string&) {
             WriteFile(lock, "");
             fs::permissions(lock, fs::perms::none);
         },
         [](const std::string& lock, const std::string&) { EXPECT_TRUE(fs::is_regular_file(lock)); }, false,
         "Cannot Use the Program's Lock File",
         [&](const std::string& lock, const std::string&) {
             return head + "\r\n\r\n" + lock + "\r\n\r\n" +
                    "This file cannot be opened (error 70: Permission denied)." + without +
                    "Give yourself read permission on the file, or delete the file while Corvane Ismerel is not "
                    "running. Then start the program again.";
         }},
        {"a folder, in a program folder the user may not write in",
         [](const std::string& lock, const std::string&) {
             WriteFile(lock + "/notes", "the user's own");
             fs::permissions(fs::path(lock).parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         [](const std::string& lock, const std::string&) { EXPECT_EQ(ReadFile(lock + "/notes"), "the user's own"); },
         false, "Cannot Use the Program's Lock File",
         [&](const std::string& lock, const std::string& exe) {
             return head + "\r\n\r\n" + lock + "\r\n\r\n" +
                    "A folder stands at this name instead of the file, and the program could not move it aside, "
                    "because it may not write in the folder " +
                    exe + " (error 70: Permission denied)." + without +
                    "Give yourself write permission on that folder, so that the program can move the folder aside. "
                    "Then start the program again.";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartInAHomeOfItsOwn own;
        SetNowSource([] { return LocalDateTime{2026, 6, 15, 12, 0, 0}; });
        const std::string lock = own.home.Install(InstallLayout::InExe(InstallLayout::MainProgramLock));
        const std::string exe = own.home.Install(InstallLayout::Exe);
        const std::string yours = own.home.Home() + "/notes.txt";
        WriteFile(yours, "the user's own");
        std::optional<test::OtherLockHolder> running;
        if (c.running) {
            ASSERT_TRUE(running.emplace(lock).Held());
        }
        c.layOut(lock, yours);
        const auto titles = [&] {
            std::string all;
            for (const test::ShownBox& box : own.boxes.Boxes())
                all += box.Title + "; ";
            return all;
        };
        bool started = false;
        {
            test::BoundByPermissions user(own.home.Root());
            Main([&] { started = true; });
            fs::permissions(exe, fs::perms::owner_all);
        }
        EXPECT_EQ(started, c.title.empty());
        EXPECT_EQ(own.ends.Count(), c.title.empty() ? 0 : 1);
        if (c.title.empty()) {
            EXPECT_EQ(titles(), "");
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
        } else {
            ASSERT_EQ(own.boxes.Boxes().size(), 1u) << titles();
            EXPECT_EQ(own.boxes.Boxes()[0].Title, c.title);
            EXPECT_EQ(own.boxes.Boxes()[0].Text, c.text(lock, exe));
            EXPECT_FALSE(fs::exists(own.home.Install(InstallLayout::InExe(InstallLayout::SettingsFile))));
        }
        c.check(lock, yours);
    }
    SetNowSource(nullptr);
}

TEST_F(Startup, VersionStringFromTheProgramFileDate)
{
    test::ScreenPixels screen(1024, 768);
    struct Case {
        int y, m, d;
        const char* version;
    };
    for (Case c : {Case{2004, 3, 2, "4.1.04.03.02"}, Case{1999, 12, 31, "4.1.99.12.31"}}) {
        SetFileDate(home.Install(InstallLayout::InExe(InstallLayout::MainProgram)), c.y, c.m, c.d);
        EXPECT_TRUE(RunMain());
        EXPECT_EQ(Program.VersionString, c.version);
    }
}

// Start-ups on screens of several widths, each case in a HOME of its own. A
// screen narrower than 12000 twips refuses a display size above 0 once: the
// settings file is written back with size 0, every other value as read, and
// the program ends; the next start on it runs at 90 %. A screen 12000 twips
// wide takes the largest size; a narrow one without a settings file starts
// at size 0.
TEST(StartupOnScreens, TheScreenWidthDecidesWhetherTheDisplaySizeStands)
{
    test::QtApp();
    const std::string lines2to7 = " 2 \r\n 0             1             0             0 \r\n 7             9 \r\n";
    struct Start {
        bool reachesWriteWindow;
        std::size_t boxes;  // shown since the case began
        int ends;           // since the case began
        int displaySize;
        std::optional<float> scale;  // when the start sets the display parameters
        std::optional<std::string> settingsAfter;
    };
    struct Case {
        const char* what;
        double widthTwips, heightTwips;
        std::optional<std::string> settings;  // none: no settings file
        std::vector<Start> starts;
    };
    const Case cases[] = {
        {"narrow, display size 1",
         11999,
         9000,
         " 2 \r\n" + lines2to7 + " 1 \r\n 14            20 \r\n 1 \r\n",
         {{false, 1, 1, 0, std::nullopt, " 2 \r\n" + lines2to7 + " 0 \r\n 14            20 \r\n 1 \r\n"},
          {true, 1, 1, 0, 0.9f, std::nullopt}}},
        {"12000 twips wide, display size 3",
         12000,
         9000,
         "1,1,0,0,0,0,0,0,3,21,30,0",
         {{true, 0, 0, 3, 1.45f, std::nullopt}}},
        {"640 by 480 pixels, no settings file",
         640 * 15.0,
         480 * 15.0,
         std::nullopt,
         {{true, 0, 0, 0, 0.9f, std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartInAHomeOfItsOwn own;
        const test::TempHome& home = own.home;
        const test::MsgBoxRecorder& boxes = own.boxes;
        const test::EndRecorder& ends = own.ends;
        const std::string settingsFile = home.Install(InstallLayout::InExe(InstallLayout::SettingsFile));
        if (c.settings)
            WriteFile(settingsFile, *c.settings);
        test::ScreenPixels screen(c.widthTwips, c.heightTwips);
        for (std::size_t n = 0; n < c.starts.size(); ++n) {
            SCOPED_TRACE("start " + std::to_string(n + 1));
            const Start& start = c.starts[n];
            bool loaded = false;
            Main([&] { loaded = true; });
            EXPECT_EQ(loaded, start.reachesWriteWindow);
            EXPECT_EQ(boxes.Boxes().size(), start.boxes);
            if (start.boxes > 0 && !boxes.Boxes().empty()) {
                EXPECT_EQ(boxes.Boxes()[0].Title, "Corvane Ismerel Window Size Adjustment");
                EXPECT_EQ(boxes.Boxes()[0].Style, Mb::OkOnly | Mb::Exclamation);
            }
            EXPECT_EQ(ends.Count(), start.ends);
            EXPECT_EQ(Settings.DisplaySize, start.displaySize);
            if (start.scale) {
                EXPECT_FLOAT_EQ(Display.DisplayScale, *start.scale);
            }
            if (start.settingsAfter) {
                EXPECT_EQ(ReadFile(settingsFile), *start.settingsAfter);
            }
        }
    }
}

// Every value by display size class; the Index box heights are the same in
// every class.
TEST_F(Startup, DisplayParametersByClass)
{
    struct Case {
        int size;
        float scale, panel1, panel2;
        std::array<float, 3> text;
        std::array<bool, 3> bold;
    };
    const Case cases[] = {
        {0, 0.9f, 8.25f, 9.75f, {11, 12, 13.5f}, {true, false, false}},
        {1, 1.0f, 8.25f, 9.75f, {12, 13.5f, 15}, {true, false, false}},
        {2, 1.21f, 9.75f, 12, {14, 16, 18}, {false, false, false}},
        {3, 1.45f, 12, 13.5f, {16.5f, 19, 22}, {false, false, false}},
    };
    const std::array<float, 3> splitListHeight = {2595, 2430, 2340};
    const std::array<float, 3> fullListHeight = {5445, 5430, 5310};
    for (const Case& c : cases) {
        SCOPED_TRACE("display size " + std::to_string(c.size));
        Settings.DisplaySize = static_cast<std::int16_t>(c.size);
        SetDisplayParameters();
        EXPECT_FLOAT_EQ(Display.DisplayScale, c.scale);
        EXPECT_FLOAT_EQ(Display.PanelFontSize1, c.panel1);
        EXPECT_FLOAT_EQ(Display.PanelFontSize2, c.panel2);
        for (std::size_t k = 1; k <= 3; ++k) {
            SCOPED_TRACE("text size " + std::to_string(k));
            EXPECT_FLOAT_EQ(Display.TextFontSize[k], c.text[k - 1]);
            EXPECT_EQ(Display.TextFontBold[k], c.bold[k - 1]);
            EXPECT_FLOAT_EQ(Display.SplitListHeight[k], splitListHeight[k - 1]);
            EXPECT_FLOAT_EQ(Display.FullListHeight[k], fullListHeight[k - 1]);
        }
    }
}

// A control the design table puts at 480 twips stands at 580.8 at 120 %.
TEST_F(Startup, DesignPositionsScaleByTheDisplayScale)
{
    Settings.DisplaySize = 2;
    SetDisplayParameters();
    Form form{"frmTest"};
    Label label{form, "lblTest"};
    PlaceControls({{&label, 480, 240, 960, 120}}, Display.DisplayScale);
    EXPECT_NEAR(label.Left(), 580.8, 1e-3);
    EXPECT_NEAR(label.Top(), 290.4, 1e-3);
    EXPECT_NEAR(label.Width(), 1161.6, 1e-3);
    EXPECT_NEAR(label.Height(), 145.2, 1e-3);
}

class FontsCheck : public Startup {};

TEST_F(FontsCheck, InstalledFacePasses)
{
    EXPECT_TRUE(CheckFonts());
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Fonts.RegularFace, "Times New Roman");
    EXPECT_EQ(Fonts.ItalicFace, "Times New Roman Italic");
    EXPECT_EQ(ends.Count(), 0);
}

TEST_F(FontsCheck, UnreadableAliasFileFallsBackToTheUsualNames)
{
    const std::string path = home.Install(InstallLayout::InExe(InstallLayout::FontAlias));
    struct Case {
        const char* content;  // nullptr: no file
        const char* title;
    };
    for (Case c : {Case{nullptr, "Error 53 Loading Font Names"},
                   Case{"\"Liberation Sans\"\r\n", "Error 62 Loading Font Names"}}) {
        std::filesystem::remove(path);
        if (c.content)
            WriteFile(path, c.content);
        test::MsgBoxRecorder local;
        EXPECT_TRUE(CheckFonts());
        ASSERT_EQ(local.Boxes().size(), 1u);
        EXPECT_EQ(local.Boxes()[0].Title, c.title);
        std::string n = std::string(c.title).substr(6, 2);
        EXPECT_EQ(local.Boxes()[0].Text,
                  "Error " + n + " loading file " + path +
                      ". This file is either missing or corrupted.\r\n\r\nTo correct this problem, you must "
                      "re-install the Corvane Ismerel. For now, a workaround will be attempted by the program. If it "
                      "does not work, then you must repair the font installation to open the Corvane Ismerel.");
        EXPECT_EQ(Fonts.RegularFace, "Times New Roman");
        EXPECT_EQ(Fonts.ItalicFace, "Times New Roman Italic");
    }
}

TEST_F(FontsCheck, MissingFaceEndsTheProgramWithOneBox)
{
    WriteFile(home.Install(InstallLayout::InExe(InstallLayout::FontAlias)),
              "\"Qwzx Missing Face\"\r\n\"Qwzx Missing Face Italic\"\r\n");
    EXPECT_FALSE(CheckFonts());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Fonts Not Functioning");
    // The italic step still runs, on the probe's own face, and passes.
    EXPECT_EQ(boxes.Boxes()[0].Text,
              "The Corvane Ismerel font system is not functioning, probably because one or more fonts have been "
              "changed since installation.\r\n\r\nThese required font(s) cannot be accessed:\r\n\r\n"
              "Error 380 accessing your font named {Qwzx Missing Face} associated with the file <times.ttf> "
              "usually named {Times New Roman}.\r\n\r\n Details on how to resolve font problems are given in the "
              "User's Manual.");
    EXPECT_EQ(ends.Count(), 1);
}

TEST_F(Startup, SplashIsCentredAboveTheMiddle)
{
    test::ScreenPixels screen(1024, 768);
    ShowBanner();
    Form* f = BannerForm();
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->Width(), 7935);
    EXPECT_DOUBLE_EQ(f->Height(), 3375);
    EXPECT_DOUBLE_EQ(f->Left(), 3712.5);
    EXPECT_NEAR(f->Top(), 3541.3, 0.05);
    auto* frame2 = f->Widget()->findChild<QWidget*>("Frame2");
    ASSERT_NE(frame2, nullptr);
    EXPECT_EQ(frame2->accessibleName(), "Corvane       Ismerel");
    EXPECT_TRUE(f->Visible());
}

// What the engine asks for while it answers shows as the wait cursor from
// the Write window's load on.
TEST_F(Startup, TheWriteWindowLoadsWithTheHourglassWired)
{
    test::ScreenPixels screen(1024, 768);
    ShowBusyPointer(true);
    EXPECT_FALSE(Hourglass());  // nothing wired before start-up
    // The splash puts the hourglass up; the engine's requests then set it.
    std::vector<bool> seen;
    Main([&] {
        ShowBusyPointer(true);
        seen.push_back(Hourglass());
        ShowBusyPointer(false);
        seen.push_back(Hourglass());
    });
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(Startup, ClosingWritesSettingsOnceAndEndsThroughTheSplash)
{
    test::ScreenPixels screen(1024, 768);
    ASSERT_TRUE(RunMain());
    ShowBack();
    ASSERT_TRUE(BackVisible());
    std::filesystem::remove(home.Install(InstallLayout::InExe(InstallLayout::SettingsFile)));
    FormTimer::SetSpeedUp(10);
    CloseProgram();
    EXPECT_EQ(Program.RunState, Run::Closing);
    EXPECT_FALSE(BackVisible());  // unloaded as the splash shows
    EXPECT_TRUE(std::filesystem::exists(home.Install(InstallLayout::InExe(InstallLayout::SettingsFile))));
    EXPECT_EQ(ends.Count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends.Count() == 1; }, 5000));
    FormTimer::SetSpeedUp(1);
}

}  // namespace
}  // namespace kvr
