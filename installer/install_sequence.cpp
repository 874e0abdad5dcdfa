/*
 * Runs the install itself. InstallSystem checks the installer's own folders, clears partial files,
 * makes or restores folders, writes the font alias file, copies the files, and makes the program
 * group, its menu and the shortcuts, moving the progress bar from 20 to 180. Fatal failures end
 * through FailInstallStep; other failures are logged with LogInstallError, which sets
 * Installer.InstallErrors. FinishInstallSystem reads that flag to choose the complete or the
 * incomplete ending, writes the log, and on an unattended run with errors reports to standard
 * error. Menu entries are made only when the main program's file is in place.
 */
#include "installer/install_sequence.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "installer/fontset.h"
#include "installer/install_log.h"
#include "installer/installer_state.h"
#include "installer/program_group.h"
#include "installer/system_components.h"
#include "platform/base/cp1252.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"

#include <filesystem>
#include <vector>

namespace kvr {
namespace {

namespace fs = std::filesystem;

// The entries of the program group, in the order they are made: each
// starts its file.
struct MenuItem {
    std::string Title;  // Windows-1252
    std::string Entry;  // the entry's file name in the group folder
    std::string File;
    std::vector<std::string> Command;
};

// The manual opens through xdg-open with its path as a separate argument, while the program and
// the uninstaller start directly. The order matters: item 0's result sets Installer.StartLinkMade.
std::vector<MenuItem> MenuItems()
{
    using namespace InstallLayout;
    const std::string program = InstallPath(InExe(MainProgram));
    const std::string manual = InstallPath(InTop(UsersManual));
    const std::string uninstaller = Folders.WinDir + Uninstaller;
    return {{Utf8ToCp1252(StartTitle), StartLink, program, {program}},
            {Utf8ToCp1252(ManualTitle), ManualLink, manual, {"xdg-open", manual}},
            {Utf8ToCp1252(UninstallTitle), UninstallLink, uninstaller, {uninstaller}}};
}

// The install folder and its subfolders, in the order they are made.
std::vector<std::string> InstallFolders()
{
    using namespace InstallLayout;
    // The install folder comes first so that each subfolder's parent exists when the subfolder is
    // made.
    return {Folders.InstallDir, InstallPath(Exe), InstallPath(Lib), InstallPath(Isp), InstallPath(Dlg)};
}

[[noreturn]] void FailDirectoryAssignment(const std::string& folder, Err error)
{
    // The box text and its title share the error code's number.
    const std::string n = std::to_string(ErrNumber(error));
    FailInstallStep("Error " + n + " creating Corvex directory assignment " + folder + ". Installation is aborted.",
                    "Error " + n + " Directory Assignment");
}

bool ProgramInPlace()
{
    return FileExists(InstallPath(InstallLayout::InExe(InstallLayout::MainProgram)));
}

// Whether the file holds exactly the text.
bool HoldsText(const std::string& path, const std::string& text)
{
    try {
        // A file that cannot be read counts as different, so the entry is written again.
        return ReadAllBytes(path) == text;
    } catch (const std::exception&) {
        return false;
    }
}

// One entry of the program group, made only when the file it starts is in
// place. A new installation makes it; an update makes it again when it is
// missing (an earlier run ended before it), and writes again one an earlier
// version wrote otherwise (with a category that listed it outside the
// group's folder as well). True when it was made where there was none.
bool MakeProgramItem(bool update, const MenuItem& item)
{
    // When the file to start is missing, no entry is made and the result is false.
    if (!FileExists(item.File))
        return false;
    const std::string path = ProgramItemPath(item.Entry);
    const bool there = FileExists(path);
    // An update leaves an entry alone only when its text is exactly what would be written now.
    if (update && there && HoldsText(path, ProgramItemText(item.Command, item.Title)))
        return false;
    // InstallSystem makes the group up front only for a new installation, so an update calls
    // CreateProgmanGroup here for each item it writes.
    if (update)
        CreateProgmanGroup(ProgramGroupName);
    // Example: an update that rewrites an entry holding other text returns false, while a new
    // entry made where none existed returns true.
    return CreateProgmanItem(item.Command, item.Title, item.Entry) && !there;
}

// Used both as the log's final line and as the state line of the unattended report.
const std::string IncompleteLine = "Installation has finished but is incomplete with errors and needs repair.";

// The lines of a run that ends incomplete; returns where an unattended run
// put the repair instructions, which its log names (nothing opens them).
std::string LogIncompleteEnding()
{
    AppendLogLine(IncompleteLine);
    // An attended run opens the instructions together with the log, so the line only points to
    // them.
    if (!Installer.Unattended) {
        AppendLogLine("Read 'Instructions to Repair Installation' that opens with the Install Log.");
        return "";
    }
    // Placed before the log is written, so the log can name where they went, along with any copy
    // error.
    const std::string repairInstructions = PlaceRepairInstructions();
    if (!repairInstructions.empty())
        AppendLogLine("Read 'Instructions to Repair Installation' in " + repairInstructions + ".");
    return repairInstructions;
}

void FinishInstallSystem()
{
    // Read before WriteInstallLog, which sets InstallErrors if the write fails.
    const bool complete = !Installer.InstallErrors;
    std::string repairInstructions;
    if (complete)
        AppendLogLine("Installation is complete.");
    else
        repairInstructions = LogIncompleteEnding();
    RefreshLogView();
    WriteInstallLog();
    // Attended runs end here, and so do unattended runs without errors; an unattended success
    // prints nothing.
    if (!Installer.Unattended || !Installer.InstallErrors)
        return;
    // A log lost at the end leaves the run incomplete too.
    if (complete)
        repairInstructions = PlaceRepairInstructions();
    // The state line is always IncompleteLine, even when the log itself ended with the complete
    // line because only the log write failed.
    ReportUnattendedEnd(IncompleteLine, repairInstructions);
}

}  // namespace

void CreateInstallDirs()
{
    for (const std::string& folder : InstallFolders()) {
        try {
            // The first folder that cannot be made ends the installation; folders made before it
            // stay.
            MakeOwnFolder(folder, FileAccess::Private);
        } catch (const std::exception& e) {
            FailDirectoryAssignment(folder, ErrorCode(e));
        }
    }
}

void RemoveLeftoverPartialFiles()
{
    // Runs before any file is written, so leftovers of an interrupted earlier run are removed
    // before this run replaces the files.
    for (const ReplacedFile& file : ReplacedFiles())
        RemovePartialReplacement(file.Path());
}

void RestoreMissingFolders()
{
    using namespace InstallLayout;
    // Covers only these subfolders; a missing install folder or exe folder is not restored here.
    const std::pair<std::string, std::string> subfolders[] = {{InstallPath(Lib), "Corvex folder"},
                                                              {InstallPath(Isp), "Dialogue folder"},
                                                              {InstallPath(Dlg), "Dialogue folder"}};
    for (const auto& [folder, kind] : subfolders) {
        // Any entry of that name counts, including a file; CheckDialogueFolders then reports a
        // file standing where a Dialogue folder should be.
        if (EntryExists(folder))
            continue;
        try {
            MakeOwnFolder(folder, FileAccess::Private);
        } catch (const std::exception& e) {
            FailDirectoryAssignment(folder, ErrorCode(e));
        }
        // Logged as a plain line, not an error, so a restored folder leaves the run complete.
        AppendLogLine("The " + kind + " " + folder + " was missing and has been made again.");
    }
}

void CheckDialogueFolders()
{
    for (const std::string& folder : {InstallPath(InstallLayout::Isp), InstallPath(InstallLayout::Dlg)}) {
        std::error_code ec;
        // symlink_status does not follow a link, so a link to a directory is not accepted. A
        // missing path, or an error reported through ec, also counts as not a directory.
        if (fs::is_directory(fs::symlink_status(folder, ec)))
            continue;
        // Not fatal: the run goes on and ends incomplete.
        LogInstallError("Error " + std::to_string(ErrNumber(Err::PathFileAccess)) + " creating the Dialogue folder " +
                        folder + ": a file of that name stands in its place.");
    }
}

void CheckOwnFolders()
{
    std::vector<std::string> folders = InstallFolders();
    // Adds the Windows folder, its vendor Temp and the program group folder, all of which the run
    // writes into.
    for (const std::string& folder : {Folders.WinDir, Folders.WinDir + InstallLayout::VendorTemp, ProgramGroupFolder()})
        folders.push_back(folder);
    for (const std::string& folder : folders)
        if (IsSymbolicLink(folder))
            FailDirectoryAssignment(folder, Err::PathFileAccess);
}

bool CopyKvrFiles()
{
    // Both documents are checked before any copy, so a missing one leaves every file uncopied
    // instead of only part of the set.
    for (const std::string& name : {InstallLayout::Agreement, InstallLayout::RepairInstructions}) {
        const std::string path = Installer.SetupDir + name;
        if (FileExists(path))
            continue;
        const std::string n = std::to_string(ErrNumber(Err::FileNotFound));
        const std::string text = "DESIGN ERROR " + n + " checking existence of non-copied KVR install file " + path +
                                 ". Installation will continue but file must be checked.";
        MsgBox(text, Mb::OkOnly | Mb::Exclamation, "Error " + n + " Copy KVR Files");
        LogInstallError(text);
        std::string notCopied;
        for (const CopiedFile& file : CopiedFiles())
            notCopied += (notCopied.empty() ? "" : ", ") + file.Name;
        LogInstallError("The Corvex program and content files were not installed: " + notCopied + ".");
        // False lets InstallSystem go on without the success line, and the run ends incomplete.
        return false;
    }
    for (const CopiedFile& file : CopiedFiles()) {
        try {
            // The uninstaller goes into the Windows folder, so that folder is made first.
            if (file.Name == InstallLayout::Uninstaller)
                MakeWindowsFolder();
            // Each file gets the access level its entry sets; a failure aborts the installation.
            FileCopy(Installer.SetupDir + file.Name, file.Path(), file.Access);
        } catch (const std::exception& e) {
            const std::string n = std::to_string(ErrorNumber(e));
            FailInstallStep("Error " + n + " copying program file " + Installer.SetupDir + file.Name +
                                ". Installation aborted.",
                            "Error " + n + " Copy KVR Files");
        }
    }
    return true;
}

void InstallSystem()
{
    // PriorInstall chooses the update path here, while the log's file name is chosen from
    // UpdateInstall.
    const bool update = Installer.PriorInstall;
    RefreshLogView();
    // Comes before everything else, so no later step writes through a linked folder.
    CheckOwnFolders();
    RemoveLeftoverPartialFiles();
    if (update) {
        VerifyUpdateSystem();
        AppendLogLine("Verified current Corvex system for update.");
        AppendLogLine("Temporary setup folder " + Installer.SetupDir + ".");
        RestoreMissingFolders();
        CheckDialogueFolders();
        RefreshLogView();
    }
    // The values are counts of '|' characters in the progress bar, rising in steps of 20 up to
    // 180.
    ShowProgress(20);
    // No registration files: the programs here register no components.
    ShowProgress(40);
    CopyWinSysFiles();
    AppendLogLine("Checked installed/registered WinSystem files.");
    RefreshLogView();
    ShowProgress(60);
    if (!update) {
        // An update skips this: its folders exist already, and RestoreMissingFolders has filled
        // any gaps.
        CreateInstallDirs();
        AppendLogLine("Created the Corvex folders.");
        CheckDialogueFolders();
        RefreshLogView();
    }
    // Uses the face names stored by the start-up font checks; a failure aborts.
    WriteFontAlias();
    AppendLogLine("Created the font alias file.");
    RefreshLogView();
    ShowProgress(80);
    if (CopyKvrFiles())
        AppendLogLine("Installed the Corvex program and content files.");
    RefreshLogView();
    ShowProgress(100);
    RefreshLogView();
    ShowProgress(120);
    // Tests the file at its path, so an update whose copy was skipped still finds the earlier
    // program and makes its entries.
    if (!ProgramInPlace()) {
        // Nothing to start: no menu entry and no desktop shortcut.
        LogInstallError("The Start menu entries and the desktop shortcut were not made: the Corvex program is not "
                        "installed.");
        ShowProgress(180);
        // Skips the entries but still writes the log through the incomplete ending.
        return FinishInstallSystem();
    }
    if (!update)
        CreateProgmanGroup(ProgramGroupName);
    YieldToWindows();
    const std::vector<MenuItem> items = MenuItems();
    // Records whether the start entry was newly made where none existed.
    Installer.StartLinkMade = MakeProgramItem(update, items[0]);
    YieldToWindows();
    ShowProgress(140);
    MakeProgramItem(update, items[1]);
    // Removes an entry that an earlier version made for the manual, after the current manual entry
    // has been made.
    RemoveEarlierItem(InstallLayout::EarlierManualLink);
    YieldToWindows();
    ShowProgress(160);
    MakeProgramItem(update, items[2]);
    YieldToWindows();
    // All three entry names go into the menu, including any entry not made because its file was
    // missing.
    std::vector<std::string> entries;
    for (const MenuItem& item : items)
        entries.push_back(item.Entry);
    CreateGroupMenu(entries);
    YieldToWindows();
    ShowProgress(180);
    GetStartMenuLink();
    RefreshLogView();
    CreateDesktopLink();
    RefreshLogView();
    // Writes the log and chooses the ending from Installer.InstallErrors.
    FinishInstallSystem();
}

}  // namespace kvr
