#pragma once
// What the library loaders share: creating a library's arrays and storing its
// entries in ascending order. Headings and texts are written in UTF-8 in the
// sources and stored as Windows-1252.
#include "libraries/libraries.h"
#include "libraries/suggestions.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kvr {

// One entry as the sources write it. Head carries its level in leading Tabs.
// Text is a run of lines, each beginning with one to three Tabs and ending
// with "\n" (stored as CR LF); an empty Text is stored as a slot of blanks.
struct LibraryEntry {
    std::string_view Head;
    std::string_view Text;
};

// Sets the library's last entry and creates both arrays with the bounds
// 0..lastEntry: every heading empty, every text a slot of `width` blanks.
void BeginLibrary(TextLibrary& library, std::int16_t lastEntry, std::size_t width);

// Stores entries first, first + 1, ... in order, each heading as it stands
// and each text assembled whole and left-aligned in its fixed-width slot.
void StoreEntries(TextLibrary& library, std::size_t width, int first, std::span<const LibraryEntry> entries);

// One Suggestion as the sources write it: its title and its one paragraph.
struct SuggestionEntry {
    std::string_view Title;
    std::string_view Text;
};

// Stores Suggestions first, first + 1, ... of `suggestions` in order, each
// as the title, CR LF, a Tab and the text.
void StoreSuggestions(SuggestionState& suggestions, int first, std::span<const SuggestionEntry> entries);

// The text left-aligned in a slot of `width` characters: blanks fill the
// rest, and a longer text is cut at the width.
std::string FixedWidth(std::string_view text, std::size_t width);

}  // namespace kvr
