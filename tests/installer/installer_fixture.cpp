/*
 * Builds the installer tests' machine. SetUp resets the installer's globals, fixes the clock at
 * InstallTime, writes the setup folder and moves into it, puts a recording xdg-open first on PATH
 * and points fontconfig at chosen font files. TearDown unloads both windows, clears every injected
 * source and restores the working folder, PATH and FONTCONFIG_FILE. The free helpers split CR LF
 * text and read file modes and times, and the query methods give the folders and start-up log
 * lines the tests compare against.
 */
#include "tests/installer/installer_fixture.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "installer/background_window.h"
#include "installer/eula.h"
#include "installer/fontset.h"
#include "installer/install_log.h"
#include "installer/install_window.h"
#include "installer/installer_startup.h"
#include "platform/base/cp1252.h"
#include "platform/base/files.h"
#include "platform/base/shared_libraries.h"
#include "platform/qt/app.h"
#include "platform/qt/fonts.h"
#include "tests/support/qt_app.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <sys/time.h>

namespace kvr::test {

namespace fs = std::filesystem;

namespace {

// Sets both access and modification time of path to noon, local time, on the given day of January
// 2023. tm_isdst = -1 lets mktime decide daylight saving itself.
void SetDate(const std::string& path, int day)
{
    std::tm tm{};
    tm.tm_year = 2023 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    const timeval times[2] = {{std::mktime(&tm), 0}, {std::mktime(&tm), 0}};
    ::utimes(path.c_str(), times);
}

}  // namespace

// Splits on each CR LF and drops the separators. Text after the last CR LF is kept with "<no line
// end>" appended, so a comparison fails visibly when a last line lacks its ending. Examples:
// "a\r\nb" gives {"a", "b<no line end>"}, "a\r\n\r\n" gives {"a", ""}, and empty text gives no
// lines.
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    if (start < text.size())
        lines.push_back(text.substr(start) + "<no line end>");
    return lines;
}

// The added CR LF keeps the marker off the last line. Lines are then joined with one LF each, so
// "x\r\ny" becomes "x\ny" and "x\r\n" becomes "x\n" before conversion to UTF-8.
std::string AsShown(const std::string& cp1252)
{
    std::string shown;
    for (const std::string& line : SplitCrLf(cp1252 + "\r\n"))
        shown += (shown.empty() ? "" : "\n") + line;
    return Cp1252ToUtf8(shown);
}

unsigned Mode(const std::string& path)
{
    struct stat st = {};
    ::stat(path.c_str(), &st);
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    return st.st_mode & 07777;
}

long long ModifiedSeconds(const std::string& path)
{
    struct stat st = {};
    ::stat(path.c_str(), &st);
    // Only whole seconds are returned, so a time set by SetDate compares exactly.
    return st.st_mtim.tv_sec;
}

std::vector<InstallerTest::SetupFileSpec> InstallerTest::SetupFiles()
{
    using namespace InstallLayout;
    // Each file gets its own day, 12 to 19, so a test can tell which file a date came from. The
    // main program copies /bin/true so that it is a real executable.
    return {{MainProgram, ReadFile("/bin/true"), 12},
            {Uninstaller, "uninstaller\n", 13},
            {SystemFile, "system file\r\n", 14},
            {MatrixFile, "matrix file\r\n", 15},
            {UsersManual, "The User's Manual.\n", 16},
            {Description, "Corvane Ismerel 4.1\n", 17},
            {RepairInstructions, "Repair instructions.\n", 18},
            {Agreement, EncodeAgreement("LICENSE AGREEMENT\r\n\r\n1. You may use it."), 19}};
}

void InstallerTest::MakeSetupFolder(const std::string& folder)
{
    for (const SetupFileSpec& f : SetupFiles()) {
        WriteFile(folder + "/" + f.Name, f.Bytes);
        // Only the main program is made executable, owner rwx (0700).
        if (f.Name == InstallLayout::MainProgram)
            fs::permissions(folder + "/" + f.Name, fs::perms::owner_all);
        // The date is set last because writing the file would move its modification time.
        SetDate(folder + "/" + f.Name, f.Day);
    }
}

void InstallerTest::SetUp()
{
    // The Qt application must exist before any window or font reload below.
    QtApp();
    Installer = {};
    InstallFonts = {};
    kvr::Wizard = {};
    SetHourglass(false);
    // Every read of the clock returns InstallTime, so the log's time line is fixed.
    SetNowSource([] { return InstallTime; });
    setupDir_ = home.Root() + "/setup";
    MakeSetupFolder(setupDir_);
    fs::create_directories(Desktop());
    // The current folder is saved before it changes, so TearDown can return to it.
    savedCwd_ = fs::current_path().string();
    fs::current_path(setupDir_);
    // The desktop's opener stand-in records each file it is given.
    const std::string bin = home.Root() + "/bin";
    // The script appends its first argument and a newline to the file "opened" under the root;
    // Opened reads that file back. Prepending bin to PATH makes this script the one found.
    WriteFile(bin + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + home.Root() + "/opened'\n");
    fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
    // An unset PATH is saved as empty, so TearDown then sets PATH to an empty value.
    savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + savedPath_).c_str(), 1);
    // Saved before UseFonts overwrites the variable. If it is unset or empty, TearDown unsets it.
    if (const char* f = std::getenv("FONTCONFIG_FILE"))
        savedFontConfig_ = f;
    UseFonts({"Regular", "Italic"});
}

void InstallerTest::TearDown()
{
    // Windows are unloaded before the sources they might read are cleared.
    UnloadInstallWindow();
    UnloadBackground();
    SetNowSource(nullptr);
    SetDiskFreeSpaceSource(nullptr);
    SetSharedLibraryLookup(nullptr);
    SetHourglass(false);
    fs::current_path(savedCwd_);
    setenv("PATH", savedPath_.c_str(), 1);
    if (savedFontConfig_.empty())
        unsetenv("FONTCONFIG_FILE");
    else
        setenv("FONTCONFIG_FILE", savedFontConfig_.c_str(), 1);
    // Makes fontconfig read the restored configuration rather than the test's own.
    ReloadFontConfiguration();
}

void InstallerTest::UseFonts(const std::vector<std::string>& styles)
{
    // Each set of styles gets its own folder, .conf file and cache. For example, {"Regular",
    // "Italic"} gives fonts-Regular-Italic, and {} gives plain "fonts" with no files. A test that
    // switches sets therefore never reads the previous set's cache.
    std::string fonts = home.Root() + "/fonts";
    for (const std::string& style : styles)
        fonts += "-" + style;
    fs::create_directories(fonts);
    for (const std::string& style : styles)
        fs::create_symlink("/usr/share/fonts/truetype/liberation/LiberationSerif-" + style + ".ttf",
                           fonts + "/LiberationSerif-" + style + ".ttf");
    const std::string config = fonts + ".conf";
    WriteFile(config, "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n<dir>" +
                          fonts + "</dir>\n<cachedir>" + fonts + "-cache</cachedir>\n</fontconfig>\n");
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    ReloadFontConfiguration();
}

void InstallerTest::RunMain()
{
    InstallerMain();
}

WindowDriver InstallerTest::Wizard()
{
    // Passing boxes makes every message box raised by a click get recorded.
    return WindowDriver(InstallForm(), &boxes);
}

void InstallerTest::AcceptAgreements()
{
    WindowDriver w = Wizard();
    // Continue, then I Agree: both steps use the same button.
    w.Click("cmdInstall");
    w.Click("cmdInstall");
    // An update skips the four message pages, so their clicks are made only for a new
    // installation.
    if (!Installer.UpdateInstall)
        for (int page = 1; page <= 4; ++page)
            w.Click("txtInstall");
}

void InstallerTest::ClickInstall()
{
    Wizard().Click("cmdInstall");
}

std::vector<std::string> InstallerTest::Opened() const
{
    std::vector<std::string> files;
    std::string text = ReadFile(home.Root() + "/opened");
    std::size_t start = 0;
    // Each recorded open is one LF-ended line, and text after the last LF is ignored.
    for (std::size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
        files.push_back(text.substr(start, at - start));
    return files;
}

std::vector<std::string> InstallerTest::LogLines(const std::string& name) const
{
    // WinDir ends with a slash, so the name is appended directly.
    return SplitCrLf(ReadFile(WinDir() + name));
}

std::vector<std::string> InstallerTest::StartupLines() const
{
    const std::string data = home.Home() + "/.local/share";
    // Paths are built from home.Home(), so they follow the test's temporary home. Tests take
    // prefixes of this list; the font test uses the first eight lines, up to "Program files in".
    return {"Corvex version 4.1.23.01.12.",
            "Installer version 4.1.05.01.12 U=0.",
            "Windows files in " + data + "/Corvane Technology/",
            "Windows system files in " + data + "/Corvane Technology/runtime/",
            "Windows font files in " + data + "/fonts",
            "Windows start menu groups in " + data + "/applications",
            "Windows desktop shortcuts in " + Desktop(),
            "Program files in " + data,
            "Font type Times New Roman alias Liberation Serif.",
            "Font type Times New Roman Italic alias Liberation Serif Italic.",
            "System font path, files, and function checked."};
}

std::string InstallerTest::WinDir() const
{
    // The trailing slash lets callers append file names directly.
    return home.Home() + "/.local/share/Corvane Technology/";
}

std::string InstallerTest::ProgramsDir() const
{
    return home.Home() + "/.local/share/applications";
}

std::string InstallerTest::Desktop() const
{
    return home.Home() + "/Desktop";
}

}  // namespace kvr::test
