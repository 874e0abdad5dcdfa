#include "core/export/export.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "platform/base/msgbox.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/program_state.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvr {
namespace {

namespace fs = std::filesystem;

// Every expected file ends with this: three CRLFs, two fixed lines, then PublisherLine, each line
// ending in CRLF.
const std::string Footer = "\r\n\r\n\r\nPsychological Self-Reflection with the Corvane Ismerel Tessivar\r\n"
                           "\"The Power of Your Inspiration is in the Worth that You Give It\"\r\n" +
                           PublisherLine + "\r\n";

// A stand-in for the desktop's opener, first on PATH: it reports its
// arguments and the file it was given, as it finds it, through a FIFO.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears state left by earlier tests so each test starts alike.
        test::ResetProgramState();
        bin_ = home_.Root() + "/bin";
        fifo_ = home_.Root() + "/opened";
        fs::create_directories(bin_);
        // The default opener redirects into this FIFO, so the fixture cannot go on without it.
        ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
        // Quoting "$@" keeps each argument whole, so argc shows how many arguments the opener
        // really got. cat -- "$1" shows the file exactly as the opener found it.
        InstallOpener("#!/bin/sh\n"
                      "{ echo \"argc=$#\"; for a in \"$@\"; do echo \"arg=$a\"; done; cat -- \"$1\"; } > '" +
                      fifo_ + "'\n");
        // getenv returns null when PATH is unset; that case is saved as empty.
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // Prepending bin_ makes this script win over any real xdg-open further along PATH.
        setenv("PATH", (bin_ + ":" + savedPath_).c_str(), 1);
        exportFile_ = home_.Install(InstallLayout::InTop(InstallLayout::ExportFile));
    }
    // Undoes both the fixture's prefix and the no-opener case's PATH of bin_ alone.
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    void InstallOpener(const std::string& script)
    {
        test::WriteFile(bin_ + "/xdg-open", script);
        // Gives the owner read, write and execute, so the script can run.
        fs::permissions(bin_ + "/xdg-open", fs::perms::owner_all);
    }

    // Opens the FIFO's reading end before the export, so the opener never
    // blocks; Report() then reads what it wrote until it closes.
    int Listen() { return open(fifo_.c_str(), O_RDONLY | O_NONBLOCK); }
    std::string Report(int fd)
    {
        std::string out;
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            int ready = poll(&p, 1, 60000);  // a guard against a hang, not a measure
            // A timeout (0) or a poll error (negative) records a failure without aborting and
            // returns what was read so far.
            if (ready <= 0) {
                ADD_FAILURE() << "the opener never reported";
                break;
            }
            char buf[4096];
            ssize_t n = read(fd, buf, sizeof buf);
            if (n > 0)
                out.append(buf, static_cast<std::size_t>(n));
            else if (n == 0 || (n < 0 && errno != EAGAIN))
                break;
        }
        close(fd);
        return out;
    }

    test::TempHome home_;
    test::MsgBoxRecorder boxes_;
    std::string bin_, fifo_, savedPath_, exportFile_;
};

TEST_F(ExportTest, FileFramesTheTextInTenOrMoreCrLfLines)
{
    // Without a listener, the default opener would block opening the FIFO for writing, so this
    // opener just succeeds.
    InstallOpener("#!/bin/sh\nexit 0\n");
    struct Case {
        LocalDateTime date;
        std::string text;  // as the program holds it, Windows-1252
        std::string dateLine;
        std::string fileText;  // as the file holds it, UTF-8
    } cases[] = {
        {{2004, 1, 5, 15, 5, 0}, "\tA one-line text", "Monday, 3:05 PM, January 5, 2004", "\tA one-line text"},
        {{2004, 1, 6, 0, 7, 0}, "", "Tuesday, 12:07 AM, January 6, 2004", ""},
        {{2004, 1, 7, 12, 0, 0},
         "Inspiration\r\n\r\n\tSee \x93what\x94 is \x96 and isn\x92t.\r\n",
         "Wednesday, 12:00 PM, January 7, 2004",
         "Inspiration\r\n\r\n\tSee \u201Cwhat\u201D is \u2013 and isn\u2019t.\r\n"},
    };
    // Every case overwrites the same export file, and the whole file is compared each time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dateLine);
        ExportToNotepad(c.date, c.text);
        EXPECT_TRUE(boxes_.Boxes().empty());
        // For the first case: name line, date line, two empty lines, the tab-led text, then
        // Footer.
        EXPECT_EQ(test::ReadFile(exportFile_),
                  "Corvane Ismerel\r\n" + c.dateLine + "\r\n\r\n\r\n" + c.fileText + Footer);
    }
}

TEST_F(ExportTest, EditorGetsThePathAsOneArgumentAndTheFileOutlivesIt)
{
    const std::string text = "Inspiration\r\n\r\n\tWho am I?";
    // The FIFO must be open for reading before the export starts the opener.
    int fd = Listen();
    ASSERT_GE(fd, 0);
    ExportToNotepad({2004, 1, 5, 15, 5, 0}, text);
    ASSERT_TRUE(boxes_.Boxes().empty());
    const std::string file = "Corvane Ismerel\r\nMonday, 3:05 PM, January 5, 2004\r\n\r\n\r\n" + text + Footer;
    // The install folder's name holds a blank: one argument all the same.
    EXPECT_EQ(Report(fd), "argc=1\narg=" + exportFile_ + "\n" + file);
    // The file is still there after the opener has read it and exited.
    EXPECT_EQ(test::ReadFile(exportFile_), file);

    // The next export replaces the file; the program's exit removes it.
    fd = Listen();
    ExportToNotepad({2004, 1, 5, 15, 5, 0}, "second");
    // "second" sits after the header's blank lines and before Footer's CRLFs.
    EXPECT_NE(Report(fd).find("\r\n\r\n\r\nsecond\r\n"), std::string::npos);
    DeleteExportFile();
    EXPECT_FALSE(fs::exists(exportFile_));
    DeleteExportFile();  // nothing left to delete: no failure
}

TEST_F(ExportTest, FailuresShowTheSaveFileErrorBox)
{
    struct Case {
        const char* what;
        const char* opener;  // the opener's script; nullptr: none on PATH
        bool removeInstallDir;
        const char* text;
        bool fileLeft;
    } cases[] = {
        {"no opener on PATH", nullptr, false, "Error 53 encountered attempting to open Notepad.", true},
        {"no program set up for the file", "#!/bin/sh\nexit 3\n", false,
         "Error 53 encountered attempting to open Notepad.", true},
        {"the opener cannot find the file", "#!/bin/sh\nexit 2\n", false,
         "Error 53 encountered attempting to open Notepad.", true},
        {"the editor's start fails", "#!/bin/sh\nexit 4\n", false, "Error 5 encountered attempting to open Notepad.",
         true},
        {"the opener is killed", "#!/bin/sh\nkill -9 $$\n", false, "Error 5 encountered attempting to open Notepad.",
         true},
        {"install folder gone", "#!/bin/sh\nexit 0\n", true, "Error 76 encountered attempting to open Notepad.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh recorder per case, so the size check sees only this case's box.
        test::MsgBoxRecorder boxes;
        if (c.opener) {
            InstallOpener(c.opener);
        } else {
            // With PATH holding only bin_ and the script removed, no xdg-open can be found. The
            // later scripts use only shell builtins, so they still run.
            setenv("PATH", bin_.c_str(), 1);
            fs::remove(bin_ + "/xdg-open");
        }
        if (c.removeInstallDir)
            fs::remove_all(home_.Install());
        ExportToNotepad({2004, 1, 5, 15, 5, 0}, "text");
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].Title, "Save File Error");
        EXPECT_EQ(boxes.Boxes()[0].Text, c.text);
        EXPECT_EQ(boxes.Boxes()[0].Style, Mb::OkOnly | Mb::Exclamation);
        // The file stays behind in every case except the one where its folder was deleted.
        EXPECT_EQ(fs::exists(exportFile_), c.fileLeft);
    }
}

}  // namespace
}  // namespace kvr
