#pragma once
// Every file and folder an installation makes, and every file of the setup
// folder, by name. Paths inside the install folder are relative to InstallDir
// the way InstallPath takes them ("/exe/savem.tmp"); the other names are file
// or folder names, each in the folder its comment gives. The three programs
// and their tests take these names from here, and so does the build: CMake
// reads each line of the form
//   inline const std::string Name = "value";
// (core/folders/install_layout.cmake) to name the programs and lay out the
// setup folder, and scripts/run reads the names it needs the same way. Keep
// every name on one such line of its own.
#include <array>
#include <string>

namespace kvr::InstallLayout {

// What an installation makes outside the install folder.
inline const std::string InstallFolder = "Corvane Ismerel";       // in ProgramFilesDir: InstallDir
inline const std::string VendorFolder = "Corvane Technology";     // in the data home: the "Windows folder"
inline const std::string VendorTemp = "Temp";                     // in the vendor folder: the repair instructions
inline const std::string VendorRuntime = "runtime";               // in the vendor folder: the "System folder"
inline const std::string ProgramGroup = "Corvane Technology";     // in ProgramsDir
inline const std::string NewInstallLog = "CorvexInstallNew.log";  // in the vendor folder
inline const std::string UpdateInstallLog = "CorvexInstallUpd.log";

// The entries of the program group, in the group folder, each by its title
// (UTF-8, as the sources write text; the installer turns it into
// Windows-1252) and by its file, the title and ".desktop". The program's
// entry is also copied onto the desktop.
inline const std::string StartTitle = "Corvane Ismerel";
inline const std::string StartLink = "Corvane Ismerel.desktop";
inline const std::string ManualTitle = "Ismerel User's Manual";
inline const std::string ManualLink = "Ismerel User's Manual.desktop";
inline const std::string UninstallTitle = "Uninstall Ismerel";
inline const std::string UninstallLink = "Uninstall Ismerel.desktop";
// The group's entries, in the order the installer makes them.
inline const std::array<std::string, 3> GroupEntries = {StartLink, ManualLink, UninstallLink};
// The manual's entry as earlier installations named it (a typographic
// apostrophe): ours, so the installer removes it from the group folder.
inline const std::string EarlierManualLink = "Ismerel User’s Manual.desktop";

// What makes the group folder a folder of the desktop's menu, as the
// freedesktop menu rules have a program add one for its user: a menu file in
// the merge folder of the config home (Folders.MenuMergeDir) that adds the
// sub-menu holding the three entries, and the directory entry in the data
// home's directory entries folder (Folders.DirectoryEntriesDir) that gives
// it its name. Both folders are shared by every program that adds a menu,
// so the names begin with our vendor's, lower case and joined by '-', as
// the desktop's own tools (xdg-desktop-menu) name such files.
inline const std::string GroupMenu = "corvane-technology.menu";
inline const std::string GroupDirectory = "corvane-technology.directory";

// The install folder's subfolders.
inline const std::string Exe = "/exe";  // the programs, their data, the settings and the kept set
inline const std::string Lib = "/lib";  // the shared libraries the programs bring with them
inline const std::string Isp = "/isp";  // the Dialogue Library: each saved Dialogue's Inspiration
inline const std::string Dlg = "/dlg";  // the Dialogue Library: each saved Dialogue's text

// A file or folder of Exe: InExe("Corvex.ini") is "/exe/Corvex.ini".
inline std::string InExe(const std::string& name)
{
    return Exe + "/" + name;
}

// A file of the install folder itself: InTop("Dialogue.txt") is "/Dialogue.txt".
inline std::string InTop(const std::string& name)
{
    return "/" + name;
}

// The programs, by the names the build gives them and they keep in the
// setup folder and installed: the main program in Exe, the uninstaller in
// the vendor folder; the installer runs from the setup folder only.
inline const std::string MainProgram = "Kvrmain";
inline const std::string InstallerProgram = "Kvrinst";
inline const std::string Uninstaller = "Kvrdrop";

// The files of Exe the installer copies (the engine's data files) or writes
// (the font alias file), and those the main program keeps there.
inline const std::string SystemFile = "Kvr41.sys";
inline const std::string MatrixFile = "Kvr41.mtx";
inline const std::string FontAlias = "Kvrfonts.ini";
inline const std::string SettingsFile = "Corvex.ini";
inline const std::string ReaderFile = "Read.ini";           // the Read window's marks and open requests
inline const std::string MainProgramLock = "Kvrmain.lock";  // one Kvrmain per install folder
inline const std::string SeqScratch = "z_seq.tmp";          // the engine's scratch file

// The kept set, the unfinished Dialogue in Exe, by file name. It is replaced
// as one set, in this order, while the journal stands.
inline const std::string KeptInspiration = "savei.tmp";
inline const std::string KeptDialogue = "savem.tmp";
inline const std::string KeptSuggestion = "saves.tmp";
inline const std::string KeptCycles = "savep.tmp";
inline const std::array<std::string, 4> KeptSet = {KeptInspiration, KeptDialogue, KeptSuggestion, KeptCycles};
inline const std::string KeptJournal = "savej.tmp";
// Where a kept set that cannot be read again is moved, a date added to the
// name ("Dialogue set aside 2026-12-14 20.15.07").
inline const std::string KeptSetAside = "Dialogue set aside";
// Where a settings file that cannot be read is moved, the same way.
inline const std::string SettingsSetAside = "Settings set aside";

// The journal of a Save in Exe: it names the pair being saved until both
// halves are in place.
inline const std::string SaveJournal = "savel.tmp";
// The journal of a Delete, a Clean or the limits in Exe: it names the pairs
// being deleted from before the first file goes until the last removal is
// on the disk, so that the next start removes a half a cut left.
inline const std::string DeleteJournal = "delete.tmp";

// The files of the install folder itself: the two the installer copies, and
// the export file the main program hands the text editor.
inline const std::string UsersManual = "Corvex.txt";
inline const std::string Description = "file_id.diz";
inline const std::string ExportFile = "Dialogue.txt";

// The files only the setup folder holds, beside the programs and the files
// above: the encoded user agreement and the repair instructions (copied into
// VendorTemp when shown).
inline const std::string Agreement = "Eula.txe";
inline const std::string RepairInstructions = "KvRepair.txt";

// Everything the setup folder holds: the three programs, the files the
// installer copies and the two it only reads.
inline const std::array<std::string, 9> SetupFolderFiles = {MainProgram, InstallerProgram, Uninstaller,
                                                            SystemFile,  MatrixFile,       UsersManual,
                                                            Description, Agreement,        RepairInstructions};

}  // namespace kvr::InstallLayout
