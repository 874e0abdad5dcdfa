/*
 * Computes the XDG folders and the special folders in one normal form, so equal folders compare
 * equal as strings. NormalFolder resolves each ".." after a symbolic link, then normalizes
 * lexically and drops any trailing '/'. DataHome, ConfigHome and the Desktop folder pass through
 * it, and InFolder joins a relative name onto them. HomeFolder and XdgVariable supply the raw
 * values, and only absolute XDG variables are taken.
 */
#include "platform/base/xdg_folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace kvr {

namespace {

// The path with each ".." that follows a symbolic link taken where the
// system takes it: to the folder above the link's target, not the one
// above the link. Other components are kept as they are written.
std::filesystem::path ResolveDotDotAfterLinks(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    fs::path resolved;
    // With /a/l a link to /x/y, "/a/l/.." gives "/x", while "/a/b/.." with b no link gives "/a".
    for (const fs::path& part : path) {
        if (part != "..") {
            resolved /= part;
            continue;
        }
        std::error_code ec;
        // A missing path or a failed check counts as no link, and a target that cannot be resolved
        // keeps the link's own path, so its ".." drops the link's name.
        if (fs::is_symlink(resolved, ec)) {
            const fs::path target = fs::canonical(resolved, ec);
            if (!ec)
                resolved = target;
        }
        resolved = resolved.lexically_normal();
        // An empty result or one that ends in ".." has no name to drop, so the ".." is kept:
        // "../.." stays as written.
        if (resolved.has_filename() && resolved.filename() != "..")
            resolved = resolved.parent_path();
        else
            resolved /= part;
    }
    return resolved;
}

}  // namespace

std::string NormalFolder(const std::string& path)
{
    std::string p = ResolveDotDotAfterLinks(path).lexically_normal().string();
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    // A path that normalizes to the current folder, such as ".", gives "", as does one that
    // cancels out, such as "a/..".
    return p == "." ? "" : p;
}

std::string HomeFolder()
{
    const char* h = std::getenv("HOME");
    if (h && *h)
        return h;
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

std::string XdgVariable(const std::string& name)
{
    const char* v = std::getenv(name.c_str());
    return v && v[0] == '/' ? std::string(v) : std::string();
}

namespace {

// XDG_DESKTOP_DIR from user-dirs.dirs, "$HOME/..." or absolute; "" when absent.
std::string UserDirsDesktop()
{
    // ConfigHome is already normal; when the file cannot be opened no line is read and "" results.
    std::ifstream in(ConfigHome() + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DESKTOP_DIR=\"";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0)
            continue;
        auto end = line.find('"', key.size());
        if (end == std::string::npos)
            return "";
        std::string value = line.substr(key.size(), end - key.size());
        if (value.rfind("$HOME", 0) == 0)
            return HomeFolder() + value.substr(5);
        return value.size() && value[0] == '/' ? value : "";
    }
    return "";
}

}  // namespace

std::string DataHome()
{
    std::string d = XdgVariable("XDG_DATA_HOME");
    return NormalFolder(d.empty() ? HomeFolder() + "/.local/share" : d);
}

std::string ConfigHome()
{
    std::string c = XdgVariable("XDG_CONFIG_HOME");
    return NormalFolder(c.empty() ? HomeFolder() + "/.config" : c);
}

std::string InFolder(const std::string& folder, const std::string& relative)
{
    return (folder == "/" ? "" : folder) + "/" + relative;
}

std::string MenuMergeFolder()
{
    return InFolder(ConfigHome(), "menus/applications-merged");
}

std::string DirectoryEntriesFolder()
{
    return InFolder(DataHome(), "desktop-directories");
}

std::string SpecialFolderPath(Csidl csidl)
{
    switch (csidl) {
    case Csidl::Desktop: {
        std::string d = UserDirsDesktop();
        return NormalFolder(d.empty() ? HomeFolder() + "/Desktop" : d);
    }
    case Csidl::Programs: return InFolder(DataHome(), "applications");
    case Csidl::Fonts: return InFolder(DataHome(), "fonts");
    case Csidl::ProgramFilesX86: return DataHome();
    case Csidl::CommonPrograms: return "";  // no all-users programs folder for a per-user install
    }
    // A Csidl value cast from a number outside the enumerators gives "".
    return "";
}

std::vector<std::string> XdgBaseFolders()
{
    const std::string home = NormalFolder(HomeFolder());
    // The defaults are listed whether or not a variable overrides them, so a variable that names
    // its default folder adds that folder twice.
    std::vector<std::string> folders = {home + "/.local/share", home + "/.config", home + "/.cache",
                                        home + "/.local/state", home + "/.local/bin"};
    for (const char* name :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const std::string value = XdgVariable(name);
        if (!value.empty())
            folders.push_back(NormalFolder(value));
    }
    return folders;
}

}  // namespace kvr
