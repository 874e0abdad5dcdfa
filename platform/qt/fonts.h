#pragma once
// Whether a font face can really be drawn. Qt substitutes a missing face
// silently, so fontconfig decides: a face is usable when fontconfig serves
// it by that name or through a metric-compatible alias of it, not when only
// an unrelated fall-back face would be drawn.
#include <string>

namespace kvr {

// The family fontconfig would draw for the face, or "" when none of the
// face's own or alias families is installed.
std::string ServedFamily(const std::string& face);
bool FaceAvailable(const std::string& face);
// The family drawn for the forms' design face "MS Sans Serif": Liberation
// Sans, or whatever fontconfig serves in its place.
std::string DesignSansFamily();
// Whether the family has a real italic (or oblique) style.
bool ItalicAvailable(const std::string& family);

// The file of an installed font of the family (named as fontconfig compares
// names: without case) in its regular or its italic style, not bold; "" when
// there is none.
std::string FaceFile(const std::string& family, bool italic);

// The face name a font file gives itself: its full name ("Liberation Serif
// Italic"; the English one where it has several). Empty when the file holds
// no font fontconfig can read; a missing file raises 53.
std::string FontFaceName(const std::string& path);

// Reads the font database (fontconfig's configuration and the installed
// fonts) that the first text drawn needs, a few milliseconds' work. Safe on
// any thread once the application object exists: the main program runs it on
// a worker while the splash is built.
void WarmFontDatabase();

// Reads fontconfig's configuration and font list anew (a configuration
// file named by FONTCONFIG_FILE, say): for tests that bring their own.
void ReloadFontConfiguration();

}  // namespace kvr
