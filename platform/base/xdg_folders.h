#pragma once
// The platform's special folders, mapped onto the XDG base directories.
// Paths keep their case: file names are case-sensitive here.
#include <string>
#include <vector>

namespace kvr {

// The special folders the programs ask for, numbered as Windows numbers them.
enum class Csidl {
    Desktop = 0x00,
    Programs = 0x02,
    Fonts = 0x14,
    CommonPrograms = 0x17,
    ProgramFilesX86 = 0x2A,
};

// The folders are given in their normal form, computed once here: no
// doubled or trailing '/', no "." or ".." (taken away with the name before
// it; after a symbolic link that exists, with the folder the link names, as
// the system takes it), so that every program that computes a folder names
// it alike.
std::string NormalFolder(const std::string& path);

// The path of relative in the folder, one '/' between them: the root "/"
// and "x" give "/x".
std::string InFolder(const std::string& folder, const std::string& relative);

// The folder's path without a trailing separator, or "" when there is none.
std::string SpecialFolderPath(Csidl csidl);
// $XDG_DATA_HOME, or ~/.local/share when unset or relative; relative itself
// only when HOME is.
std::string DataHome();
// $XDG_CONFIG_HOME, or ~/.config when unset or relative, the same way.
std::string ConfigHome();
// The folders of the desktop's menu a program adds a sub-menu with: the
// merge folder of the applications menu in the config home, where a menu
// file of its own adds the sub-menu, and the directory entries folder in
// the data home, where the entry that names it stands.
std::string MenuMergeFolder();
std::string DirectoryEntriesFolder();
// The user's home folder: $HOME, else the one the user database gives.
std::string HomeFolder();
// The value of the XDG variable name ("XDG_DATA_HOME") when it is set to a
// full path; "" when it is unset or relative (then ignored, as the XDG
// rules say).
std::string XdgVariable(const std::string& name);
// The XDG base folders (data, config, cache, state, runtime) and the
// user's executables folder: those set and those by default, each without a
// trailing separator, in their normal form; a relative value is ignored.
std::vector<std::string> XdgBaseFolders();

}  // namespace kvr
