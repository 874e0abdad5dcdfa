#pragma once
// The install sequence: what the installer does once the user has accepted
// the agreements and clicked Install, for a new installation or an update.
namespace kvr {

// Runs every step, reporting each into the install log (shown by the
// wizard while it runs), and writes the log file. A fatal failure of a step
// ends the installer inside the step.
void InstallSystem();

// Before anything is written: a symbolic link in the place of a folder the
// installer makes or writes into (the install folder and its subfolders, the
// Windows folder and its Temp, the program group folder) ends the
// installation with the directory assignment's box and the abort ending.
// The link is never followed.
void CheckOwnFolders();

// Takes away what replacements and copies of the installation's files that
// a kill ended before their rename left beside them: each file's new file,
// its name and ".new", when it is an ordinary file
// (RemovePartialReplacement); nothing else.
void RemoveLeftoverPartialFiles();

// Update: a subfolder of the install folder that is missing (lib, or a
// Dialogue folder, isp or dlg) is made again, and logged; the others keep
// what they hold.
void RestoreMissingFolders();
// After the Dialogue folders are made (new) or made again (update): a file
// where one belongs is the user's and stays, and the installation is not
// complete.
void CheckDialogueFolders();

// New installation: the install folder (private) and its exe, lib, isp and
// dlg folders, each made when nothing stands at its path (a link there
// fails the step).
void CreateInstallDirs();

// Copies the program and content files from the setup folder, each
// replacing its target whole and keeping its date. When the setup folder
// lacks the agreement or the repair instructions, nothing is copied, the
// log says so and the installation goes on as incomplete: false then.
bool CopyKvrFiles();

}  // namespace kvr
