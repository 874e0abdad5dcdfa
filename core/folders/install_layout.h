#pragma once
// What an installation holds inside its install folder, as paths relative to
// InstallDir the way InstallPath takes them ("/exe/savem.tmp"): the folders
// an installation makes and the files the main program keeps there of an
// unfinished Dialogue and of a Save under way. The program and its tests take
// these names from here.
#include <array>
#include <string>

namespace kvr::InstallLayout {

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

}  // namespace kvr::InstallLayout
