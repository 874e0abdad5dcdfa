#pragma once
// The platform's special folders, mapped onto the XDG base directories.
// Paths keep their case: file names are case-sensitive here.
#include <string>
#include <vector>

namespace kvr {

namespace Csidl {
constexpr int Desktop = 0x00;
constexpr int Programs = 0x02;
constexpr int Fonts = 0x14;
constexpr int CommonPrograms = 0x17;
constexpr int ProgramFilesX86 = 0x2A;
}  // namespace Csidl

// The folders are given in their normal form, computed once here: no
// doubled or trailing '/', no "." or ".." (taken away with the name before
// it), so that every program that computes a folder names it alike.
std::string NormalFolder(const std::string& path);

// The folder's path without a trailing separator, or "" when there is none.
std::string SpecialFolderPath(int csidl);
// $XDG_DATA_HOME, or ~/.local/share when unset or relative; relative itself
// only when HOME is.
std::string DataHome();
// The user's home folder: $HOME, else the one the user database gives.
std::string HomeFolder();
// The XDG base folders (data, config, cache, state, runtime) and the
// user's executables folder: those set and those by default, each without a
// trailing separator, in their normal form; a relative value is ignored.
std::vector<std::string> XdgBaseFolders();

}  // namespace kvr
