/*
 * Holds the text shown once a Dialogue is full, plus three small helpers on Windows-1252 text: a
 * letter-or-digit test by byte value, upper-casing an entry's first typed character, and trimming
 * a composed text after dropping its first two characters.
 */
#include "write/entry_text.h"

namespace kvr {

const std::string DialogueFullCorrection =
    ">> ! Your Dialogue has reached the system limit, and no more text can be added. Click 'Finish' to end the "
    "Dialogue. Then you may print it if you prefer.";

bool IsLetterOrDigit(char c)
{
    // The cast keeps bytes above 0x7F positive, so they reach the switch as 128 to 255 instead of
    // as negative values.
    auto u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    switch (u) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA: return true;
    default: return u >= 0xC0 && u != 0xD7 && u != 0xF7;
    }
}

void CapitaliseEntry(std::string& entry)
{
    // A string of two characters or fewer is left unchanged.
    if (entry.size() > 2)
        entry[2] = UpperCaseChar(entry[2]);
}

std::string ResponseBody(const std::string& composed)
{
    return composed.size() > 2 ? TrimBlanks(composed.substr(2)) : std::string();
}

}  // namespace kvr
