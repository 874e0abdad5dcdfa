#pragma once
// The fonts check: the regular face named in the font alias file must be
// usable and its italic style selectable, or the program ends.
#include <string>

namespace kvr {

// One instance, Fonts. Owner: ReadFontNames.
struct FontState {
    std::string RegularFace;
    std::string ItalicFace;
};
extern FontState Fonts;

// Reads the font alias file; on failure reports and falls back to the
// usual Times New Roman names. Never raises.
void ReadFontNames();
// Returns false when the check failed and the program was ended.
bool CheckFonts();

}  // namespace kvr
