#pragma once
// Desktop entries (".desktop" files), the launchers of the desktop's
// applications menu and of the desktop itself, the directory entries that
// name a folder of that menu, and the menu file that makes the folder. This
// is their one writer: every value is escaped here, and a command is given
// as an argument vector that is quoted here, never pasted into a command
// line.
#include <string>
#include <vector>

namespace kvr {

struct DesktopEntry {
    std::string Name;               // Windows-1252
    std::string Comment;            // Windows-1252
    std::vector<std::string> Exec;  // the program and its arguments, file-system bytes
    std::string Categories;         // such as "Utility;"; "" writes none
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

// The text of a directory entry (a ".directory" file) that names a folder
// of the menu: name in Windows-1252; as DesktopEntryText writes it.
std::string DirectoryEntryText(const std::string& name);

// The id the desktop's menu knows an entry by: its path below the
// applications folder, each '/' turned into '-' ("Group/Entry.desktop" is
// "Group-Entry.desktop").
std::string DesktopFileId(const std::string& pathInApplications);

// A menu file for the merge folder of the applications menu: it adds to
// that menu the sub-menu Name, named by the directory entry Directory and
// holding exactly the entries of these ids. All in UTF-8, escaped for XML.
struct MergedMenu {
    std::string Name;
    std::string Directory;  // the directory entry's file name
    std::vector<std::string> EntryIds;
};
std::string MergedMenuText(const MergedMenu& menu);

}  // namespace kvr
