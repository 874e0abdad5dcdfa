#pragma once
// Small text steps of the dialogue cycle, on Windows-1252 text.
// TrimBlanks and the letter case come with the Windows-1252 helpers.
#include "platform/base/cp1252.h"

#include <string>

namespace kvr {

// The typographic quotation marks that frame an entry.
inline constexpr char OpeningMark = '\x93';
inline constexpr char ClosingMark = '\x94';
// What the Entry box holds before the user types: a Tab and the opening mark.
inline const std::string EntryFrame = std::string("\t") + OpeningMark;

// What the Response box shows while the engine composes.
inline constexpr const char* ProcessingText = "Processing . . .";

// The Correction of an entry or Comment once the Dialogue is full.
extern const std::string DialogueFullCorrection;

// What the Text Status says while an entry or an idea is typed: below the
// minimum, ready, the end of the words-left count near the maximum, and over
// the maximum.
struct LengthInstructions {
    std::string BelowMinimum;
    std::string Ready;
    std::string NearLimitEnd;
    std::string OverLimit;
};

// A letter or digit of Windows-1252 (accented letters included).
bool IsLetterOrDigit(char c);
// The third character (the first after the Tab and the opening mark) in
// upper case.
void CapitaliseEntry(std::string& entry);
// A composed text as the Write window shows it: from its third character
// on (without the Tab and the blank that lead it), blanks trimmed.
std::string ResponseBody(const std::string& composed);

}  // namespace kvr
