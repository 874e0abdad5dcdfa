/*
 * Sets up and tears down a temporary HOME. The constructor makes a unique folder, points HOME and
 * the XDG variables into it, counts itself in tempHomes and initialises the folders. The
 * destructor removes the folder and puts the variables back. WriteFile and ReadFile copy bytes
 * whole for the tests.
 */
#include "tests/support/temp_home.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kvr::test {
namespace {

// Counts the live TempHomes; InTempHome is true while any is alive.
int tempHomes = 0;

}  // namespace

bool InTempHome()
{
    return tempHomes > 0;
}

TempHome::TempHome(bool layOutInstallFolder)
{
    std::string tmpl = (fs::temp_directory_path() / "kvrtest-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
    fs::create_directories(Home());
    if (const char* h = std::getenv("HOME"))
        savedHome_ = h;
    setenv("HOME", Home().c_str(), 1);
    setenv("XDG_DATA_HOME", (Home() + "/.local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Home() + "/.config").c_str(), 1);
    fs::create_directory(RuntimeDir());
    // Owner-only access, as the XDG rules require of the runtime folder.
    fs::permissions(RuntimeDir(), fs::perms::owner_all);
    if (const char* r = std::getenv("XDG_RUNTIME_DIR"))
        savedRuntimeDir_ = r;
    setenv("XDG_RUNTIME_DIR", RuntimeDir().c_str(), 1);
    ++tempHomes;
    // Cleared first, then initialised from the environment just set.
    Folders = {};
    InitFolders();
    if (layOutInstallFolder)
        for (const std::string& sub : {InstallLayout::Exe, InstallLayout::Isp, InstallLayout::Dlg})
            fs::create_directories(Folders.InstallDir + sub);
}

TempHome::~TempHome()
{
    --tempHomes;
    std::error_code ec;
    fs::remove_all(root_, ec);
    // HOME goes back only when one was saved; XDG_RUNTIME_DIR goes back to its saved value or is
    // unset.
    if (!savedHome_.empty())
        setenv("HOME", savedHome_.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    if (savedRuntimeDir_.empty())
        unsetenv("XDG_RUNTIME_DIR");
    else
        setenv("XDG_RUNTIME_DIR", savedRuntimeDir_.c_str(), 1);
}

std::string TempHome::Install(const std::string& relative) const
{
    return Folders.InstallDir + relative;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Truncates, so shorter content leaves no tail of the old file.
    out << bytes;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A missing file gives an empty string.
    s << in.rdbuf();
    return s.str();
}

}  // namespace kvr::test
