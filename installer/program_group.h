#pragma once
// The program group: a folder "Corvane Technology" of desktop entries in the
// user's applications folder (ProgramsDir), which a menu file and a
// directory entry of its own make a folder of the desktop's applications
// menu; the program's entry is also copied onto the desktop.
#include "core/folders/install_layout.h"

#include <string>
#include <vector>

namespace kvr {

inline const std::string& ProgramGroupName = InstallLayout::ProgramGroup;
// The program's entry, in the group folder and on the desktop.
inline const std::string& StartLinkFile = InstallLayout::StartLink;

// The group folder: ProgramsDir + "/Corvane Technology/".
std::string ProgramGroupFolder();

// The entry of that file name in the group folder.
std::string ProgramItemPath(const std::string& entry);

// Make the group folder and one entry in it, the file `entry` that shows
// `title` (Windows-1252); no one but the user may write either. A failure of
// the folder shows as its entries' failures; an entry that cannot be written
// is logged and leaves the installation incomplete (false).
void CreateProgmanGroup(const std::string& group);
bool CreateProgmanItem(const std::vector<std::string>& command, const std::string& title, const std::string& entry);
// The text of the entry CreateProgmanItem writes.
std::string ProgramItemText(const std::vector<std::string>& command, const std::string& title);

// The group's menu file and directory entry.
std::string GroupMenuPath();
std::string GroupDirectoryPath();

// Makes the group a folder of the desktop's menu, named as the group and
// holding exactly these entries (file names in the group folder): first the
// directory entry that names it, then the menu file that adds it, each
// replaced whole, in folders made when missing. Every run writes both
// anew. A file that cannot be written, or a symbolic link at its name
// (the user's, never replaced nor written through), is logged and leaves
// the installation incomplete (false).
bool CreateGroupMenu(const std::vector<std::string>& entries);

// Removes an entry an earlier installation made under another name from the
// group folder (it is ours); none there is nothing to do. One that cannot be
// removed is logged and leaves the installation incomplete.
void RemoveEarlierItem(const std::string& entry);

// Looks for the program's entry in the group folder (a name differing only
// in case does not count), sets StartLinkName and logs it, or warns and
// logs the failure; the installation goes on either way, marked incomplete
// when the entry is missing.
void GetStartMenuLink();
// When this run made the program's entry (a new installation, or an update
// that made it again), or the desktop lacks it (nothing there, or something
// other than a file): copies it onto the desktop, or logs why not; a copy
// that fails marks the installation incomplete.
void CreateDesktopLink();

}  // namespace kvr
