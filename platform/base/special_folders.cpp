/*
 * Maps the folder numbers onto paths under the user's home folder and the XDG data home, with the
 * Windows and System folders placed inside the data home. HOME gives the home folder, or else the
 * user database does.
 */
#include "platform/base/special_folders.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace kvr {
namespace {

std::string Home()
{
    const char* h = std::getenv("HOME");
    if (h && *h)
        return h;
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

// XDG rules: a relative value is ignored.
std::string XdgVariable(const char* name)
{
    const char* v = std::getenv(name);
    return v && v[0] == '/' ? std::string(v) : std::string();
}

std::string StripTrailingSlash(std::string p)
{
    // The root keeps its one '/': "///" becomes "/" and "/a//" becomes "/a".
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

// XDG_DESKTOP_DIR from user-dirs.dirs, "$HOME/..." or absolute; "" when absent.
std::string UserDirsDesktop()
{
    std::string config = XdgVariable("XDG_CONFIG_HOME");
    if (config.empty())
        config = Home() + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DESKTOP_DIR=\"";
    // Only the first line that starts with the key counts, and its value is what lies between its
    // quotes.
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0)
            continue;
        auto end = line.find('"', key.size());
        if (end == std::string::npos)
            return "";
        std::string value = line.substr(key.size(), end - key.size());
        // substr(5) skips "$HOME", so "$HOME/Desktop" becomes the home folder plus "/Desktop".
        if (value.rfind("$HOME", 0) == 0)
            return Home() + value.substr(5);
        return value.size() && value[0] == '/' ? value : "";
    }
    return "";
}

}  // namespace

std::string DataHome()
{
    std::string d = XdgVariable("XDG_DATA_HOME");
    return StripTrailingSlash(d.empty() ? Home() + "/.local/share" : d);
}

std::string SpecialFolderPath(int csidl)
{
    switch (csidl) {
    case Csidl::Desktop: {
        std::string d = UserDirsDesktop();
        return StripTrailingSlash(d.empty() ? Home() + "/Desktop" : d);
    }
    case Csidl::Programs: return DataHome() + "/applications";
    case Csidl::Fonts: return DataHome() + "/fonts";
    // ProgramFilesX86 is the data home itself, with no sub-folder.
    case Csidl::ProgramFilesX86: return DataHome();
    default: return "";  // no all-users programs folder for a per-user install
    }
}

std::string WindowsDirectory()
{
    // The trailing '/' lets SystemDirectory append "runtime/" directly.
    return DataHome() + "/Corvane Technology/";
}

std::string SystemDirectory()
{
    return WindowsDirectory() + "runtime/";
}

}  // namespace kvr
