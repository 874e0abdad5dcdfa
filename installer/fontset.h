#pragma once
// The installer's fonts check and the font alias file. The main program
// asks for Times New Roman, regular and italic; fontconfig serves it by that
// name or through a metric-compatible stand-in. The installer finds the two
// faces through fontconfig, reads the names their font files give
// themselves, checks that a window can use them, and writes those names
// into the font alias file that the main program reads at every start. It
// never installs, copies or changes a font: when a check fails it explains,
// logs, and ends the installation.
#include "core/folders/install_layout.h"

#include <string>

namespace kvr {

// One instance, InstallFonts. Owner: CheckFontFiles (the files found) and
// CheckFontNames (the face names read from them).
struct InstallFontState {
    std::string RegularFile;
    std::string ItalicFile;
    std::string RegularFace;
    std::string ItalicFace;
};
extern InstallFontState InstallFonts;

// The faces that serve for Times New Roman: the face itself, then its
// metric-compatible stand-ins, in the order they are looked for.
inline constexpr const char* ServingFaces[] = {"Times New Roman", "Liberation Serif", "Tinos"};

// The checks of the start-up, in this order; each returns when the fonts are
// in order and otherwise cancels the installation itself.
void CheckFontFiles();
void CheckFontNames();
void ProbeFonts();

// The face name a font file gives itself; "" when it gives none.
std::string GetFontName(const std::string& path);
// Whether the name reads back from the font alias file as written: it holds
// no quotation mark, line end or other control character. The fonts check
// takes a name that does not for one it cannot read.
bool KeepsInFontAlias(const std::string& name);

// The font alias file, in the install folder.
inline const std::string FontAliasFile = InstallLayout::InExe(InstallLayout::FontAlias);
// Writes exe/Kvrfonts.ini: the regular and the italic face name, each in
// double quotes and followed by CR LF. A failure ends the installation
// through the abort ending.
void WriteFontAlias();

}  // namespace kvr
