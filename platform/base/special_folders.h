#pragma once
// The platform's special folders, mapped onto the XDG base directories.
// Paths keep their case: file names are case-sensitive here.
#include <string>

namespace kvr {

namespace Csidl {
constexpr int Desktop = 0x00;
constexpr int Programs = 0x02;
constexpr int Fonts = 0x14;
constexpr int CommonPrograms = 0x17;
constexpr int ProgramFilesX86 = 0x2A;
}  // namespace Csidl

// The folder's path without a trailing separator, or "" when there is none.
std::string SpecialFolderPath(int csidl);
// The "Windows folder": $XDG_DATA_HOME/Corvane Technology, with a trailing '/'.
std::string WindowsDirectory();
// The "System folder": the Windows folder plus "runtime", with a trailing '/'.
std::string SystemDirectory();
// $XDG_DATA_HOME, or ~/.local/share when unset or relative.
std::string DataHome();

}  // namespace kvr
