/*
 * Turns the sources' entries into stored library text. BeginLibrary sizes both arrays with empty
 * headings and blank slots, then StoreEntries overwrites one run of indexes. Each text gets CR LF
 * line ends, Windows-1252 encoding and a fixed width, in that order. StoreSuggestions joins title
 * and text the same way, and all stores use at(), so an index past the arrays throws
 * std::out_of_range.
 */
#include "libraries/library_fill.h"

#include "platform/base/cp1252.h"

namespace kvr {
namespace {

// The source's line ends become CR LF.
std::string AssembleText(std::string_view utf8)
{
    std::string text;
    text.reserve(utf8.size() + 32);
    for (char c : utf8) {
        // Adds a CR before each LF, so "a\nb" becomes "a\r\nb".
        if (c == '\n')
            text += '\r';
        text += c;
    }
    // Runs after the CRs are added, so they pass through the conversion.
    return Utf8ToCp1252(text);
}

}  // namespace

void BeginLibrary(TextLibrary& library, std::int16_t lastEntry, std::size_t width)
{
    library.LastEntry = lastEntry;
    const std::size_t count = static_cast<std::size_t>(lastEntry) + 1;
    library.EntryHead.assign(count, std::string());
    library.EntryText.assign(count, std::string(width, ' '));
}

void StoreEntries(TextLibrary& library, std::size_t width, int first, std::span<const LibraryEntry> entries)
{
    std::size_t j = static_cast<std::size_t>(first);
    for (const LibraryEntry& entry : entries) {
        library.EntryHead.at(j) = Utf8ToCp1252(entry.Head);
        // The width is applied after conversion, so it counts Windows-1252 bytes, one per
        // character.
        library.EntryText.at(j) = FixedWidth(AssembleText(entry.Text), width);
        ++j;
    }
}

void StoreSuggestions(SuggestionState& suggestions, int first, std::span<const SuggestionEntry> entries)
{
    std::size_t j = static_cast<std::size_t>(first);
    for (const SuggestionEntry& entry : entries) {
        std::string suggestion(entry.Title);
        suggestion += "\r\n\t";
        suggestion += entry.Text;
        suggestions.SuggestionText.at(j++) = Utf8ToCp1252(suggestion);
    }
}

std::string FixedWidth(std::string_view text, std::size_t width)
{
    // substr stops at the text's end, so a 5-character text at width 884 gets 879 blanks, and a
    // 900-character text is cut to 884.
    std::string slot(text.substr(0, width));
    slot.resize(width, ' ');
    return slot;
}

}  // namespace kvr
