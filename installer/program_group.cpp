#include "installer/program_group.h"

#include "core/folders/folders.h"
#include "installer/desktop_entry.h"
#include "installer/install_log.h"
#include "installer/installer_state.h"
#include "platform/base/cp1252.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/xdg_folders.h"

#include <algorithm>
#include <filesystem>

namespace kvr {
namespace {

constexpr int kStartLinkMissing = 1002;

bool IsFolder(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerCaseChar(x) == LowerCaseChar(y); });
}

// The name the group folder stores the program's entry under: the exact
// name when it is there, else one that differs only in case, else "".
std::string StoredStartLinkName()
{
    std::vector<std::string> names = ListFiles(ProgramGroupFolder(), "*");
    if (std::find(names.begin(), names.end(), StartLinkFile) != names.end())
        return StartLinkFile;
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        if (SameIgnoringCase(name, StartLinkFile))
            return name;
    return "";
}

// Makes the folder and each missing folder above it: the XDG base folder
// it lies in (home) and those above private, as the XDG rules ask, the
// folders below never writable by others.
void MakeMenuFolder(const std::string& home, const std::string& folder)
{
    for (const std::string& p : MissingFolders(folder)) {
        const bool atOrAboveHome = home == p || home.rfind(p + "/", 0) == 0;
        MakeFolder(p, atOrAboveHome ? FileAccess::Private : FileAccess::Executable);
    }
}

// Writes one of the group's menu files; false, logged, when it cannot. A
// symbolic link at its name is the user's: never replaced, never written
// through.
bool WriteGroupMenuFile(const std::string& home, const std::string& folder, const std::string& path,
                        const std::string& text)
{
    if (IsSymbolicLink(path)) {
        LogInstallError("Error " + std::to_string(ErrNumber(Err::PathFileAccess)) + " creating the Start menu group " +
                        path + ": a symbolic link already stands at that path.");
        return false;
    }
    try {
        MakeMenuFolder(home, folder);
        ReplaceFile(path, text, FileAccess::Private);
        return true;
    } catch (const std::exception& e) {
        LogInstallError("Error " + std::to_string(ErrorNumber(e)) + " creating the Start menu group " + path + ".");
        return false;
    }
}

}  // namespace

std::string ProgramGroupFolder()
{
    return Folders.ProgramsDir + "/" + ProgramGroupName + "/";
}

std::string ProgramItemPath(const std::string& entry)
{
    return ProgramGroupFolder() + entry;
}

void CreateProgmanGroup(const std::string& group)
{
    try {
        if (!EntryExists(Folders.ProgramsDir))
            MakeFolder(Folders.ProgramsDir, FileAccess::Executable);
        MakeOwnFolder(Folders.ProgramsDir + "/" + group, FileAccess::Executable);
    } catch (const KvrError&) {
        // Shows later as a missing program entry.
    }
}

std::string ProgramItemText(const std::vector<std::string>& command, const std::string& title)
{
    // No category: the group's folder is the entries' one place in the
    // menu, and a desktop that shows no such folder lists them among its
    // programs of no category.
    return DesktopEntryText(DesktopEntry{title, "", command, ""});
}

bool CreateProgmanItem(const std::vector<std::string>& command, const std::string& title, const std::string& entry)
{
    const std::string path = ProgramItemPath(entry);
    try {
        // Never written through a link in the group folder's place.
        if (IsSymbolicLink(ProgramGroupFolder()))
            Raise(Err::PathFileAccess);
        ReplaceFile(path, ProgramItemText(command, title), FileAccess::Executable);
        return true;
    } catch (const KvrError& e) {
        LogInstallError("Error " + std::to_string(ErrorNumber(e)) + " creating the Start menu entry " + path + ".");
        return false;
    }
}

std::string GroupMenuPath()
{
    return Folders.MenuMergeDir + "/" + InstallLayout::GroupMenu;
}

std::string GroupDirectoryPath()
{
    return Folders.DirectoryEntriesDir + "/" + InstallLayout::GroupDirectory;
}

bool CreateGroupMenu(const std::vector<std::string>& entries)
{
    MergedMenu menu{ProgramGroupName, InstallLayout::GroupDirectory, {}};
    for (const std::string& entry : entries)
        menu.EntryIds.push_back(DesktopFileId(ProgramGroupName + "/" + entry));
    // The directory entry first: the menu that names it never stands without it.
    return WriteGroupMenuFile(DataHome(), Folders.DirectoryEntriesDir, GroupDirectoryPath(),
                              DirectoryEntryText(Utf8ToCp1252(ProgramGroupName))) &&
           WriteGroupMenuFile(ConfigHome(), Folders.MenuMergeDir, GroupMenuPath(), MergedMenuText(menu));
}

void RemoveEarlierItem(const std::string& entry)
{
    try {
        KillEntry(Folders.ProgramsDir + "/" + ProgramGroupName, entry);
    } catch (const KvrError& e) {
        if (e.Code() == Err::FileNotFound || e.Code() == Err::PathNotFound)
            return;
        LogInstallError("Error " + std::to_string(ErrorNumber(e)) + " removing the earlier Start menu entry " +
                        ProgramItemPath(entry) + ".");
    }
}

void GetStartMenuLink()
{
    Installer.StartLinkName = StoredStartLinkName();
    if (Installer.StartLinkName == StartLinkFile) {
        AppendLogLine("Start link " + ProgramGroupFolder() + Installer.StartLinkName + ".");
        return;
    }
    if (Installer.StartLinkName.empty())
        Installer.StartLinkName = "<none>";
    const std::string n = std::to_string(kStartLinkMissing);
    const std::string text = "Error " + n + " checking Program Start Link " + StartLinkFile + ". Path " +
                             ProgramGroupFolder() + " returned linkname = " + Installer.StartLinkName + ".";
    MsgBox(text + CrLf2 +
               "This error may be a temporary timing problem and not affect the setup. Installation will "
               "continue.",
           Mb::OkOnly | Mb::Exclamation, "Error " + n + " GetStartMenuLink");
    // The program cannot be started from the menu: the installation is not
    // complete.
    LogInstallError(text);
    AppendLogLine("Error reading start link paths.");
}

void CreateDesktopLink()
{
    const std::string desktopLink = Folders.DesktopDir + "/" + StartLinkFile;
    // An update leaves a launcher that is there (a file, or a link to one)
    // as the user has it; anything else in its place is dealt with as a new
    // installation does.
    if (Installer.PriorInstall && !Installer.StartLinkMade && FileExists(desktopLink)) {
        AppendLogLine("Desktop shortcut was not created or overwritten.");
        return;
    }
    // A desktop without its folder has no place for the shortcut: the
    // installation is whole without it.
    if (!IsFolder(Folders.DesktopDir)) {
        AppendLogLine("Unable to create desktop shortcut. Path to desktop is unavailable.");
        return;
    }
    if (Installer.StartLinkName != StartLinkFile) {
        AppendLogLine("Unable to create desktop shortcut. Desktop link is unavailable.");
        return;
    }
    try {
        ReplaceFile(desktopLink, ReadAllBytes(ProgramGroupFolder() + Installer.StartLinkName), FileAccess::Executable);
    } catch (const std::exception& e) {
        LogInstallError("Error " + std::to_string(ErrorNumber(e)) + " attempting to create desktop shortcut.");
    }
}

}  // namespace kvr
