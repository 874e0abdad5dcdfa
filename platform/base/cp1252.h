#pragma once
// Windows-1252 text: its conversion to and from UTF-8, letter case and
// blanks. Text inside the program is one byte a character in
// Windows-1252; sources and Qt speak UTF-8. The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 code points of the
// same value, so every byte round-trips.
#include <string>
#include <string_view>

namespace kvr {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters with no Windows-1252 byte become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
// The same, appended to out.
void AppendCp1252(std::string& out, std::string_view utf8);

// Whether the bytes are well-formed UTF-8: each character in its shortest
// form, no surrogate (U+D800..U+DFFF), nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);
// A text of the program that names paths with their bytes as the file
// system has them (as the installer's messages and log lines do), in UTF-8
// for standard error: each well-formed UTF-8 sequence of two to four bytes
// is kept as it is, a path's letters as they are written; every other byte
// is a character of the program's text and converted. A Windows-1252 text
// reads as such a sequence only where a letter between 0xC2 and 0xF4 stands
// before one to three of the characters 0x80 to 0xBF, which the program's
// messages never hold.
std::string TextNamingPathsToUtf8(std::string_view text);

// Letter case of one Windows-1252 character, the same in every locale.
char LowerCaseChar(char c);
char UpperCaseChar(char c);

// Blanks (spaces only) removed at both ends.
std::string TrimBlanks(std::string_view text);

}  // namespace kvr
