#pragma once
// Desktop entries (".desktop" files), the launchers of the desktop's
// applications menu and of the desktop itself. This is their one writer:
// every value is escaped here, and a command is given as an argument vector
// that is quoted here, never pasted into a command line.
#include <string>
#include <vector>

namespace kvr {

struct DesktopEntry {
    std::string Name;               // Windows-1252
    std::string Comment;            // Windows-1252
    std::vector<std::string> Exec;  // the program and its arguments, file-system bytes
    std::string Categories;         // such as "Utility;"
};

// The Exec value that runs exactly this argument vector: each argument
// that holds a reserved character is put in double quotes with '"', '`',
// '$' and '\' escaped by a backslash; '%' is doubled; then the value is
// escaped as every string value is. A program whose path holds '%' is run
// through "env": the desktop refuses an entry whose program it does not find
// by the path as written, "%%" and all.
std::string DesktopExecValue(const std::vector<std::string>& argv);

// The file's text: UTF-8, one key a line, LF line ends.
std::string DesktopEntryText(const DesktopEntry& entry);

}  // namespace kvr
