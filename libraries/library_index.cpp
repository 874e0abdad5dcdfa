/*
 * Builds the help, know and aknow libraries and the Suggestions, indexes each library's headings,
 * and installs the result in the globals with a completeness check. BuildLibraries runs the twelve
 * loaders in a fixed order, then IndexLibrary on each library. IndexLibrary marks every entry
 * whose heading holds no Tab as a section head and records, for each entry, the last entry of its
 * section. LoadLibraries gets a built set from TakeOrBuild, moves it into Libraries and
 * Suggestions, then checks that the last headings and the last Suggestion were filled.
 */
#include "libraries/libraries.h"
#include "libraries/library_preload.h"
#include "libraries/suggestions.h"
#include "platform/base/errors.h"

#include <cstddef>
#include <utility>

namespace kvr {

namespace {

// A heading the loaders never reached reads as the empty string.
const std::string& HeadAt(const TextLibrary& library, int j)
{
    // The static keeps the returned reference valid after the call returns.
    static const std::string empty;
    if (j < 0 || static_cast<std::size_t>(j) >= library.EntryHead.size())
        return empty;
    return library.EntryHead[static_cast<std::size_t>(j)];
}

bool IsSectionHead(const TextLibrary& library, int j)
{
    // An unreached heading reads as empty and holds no Tab, so it also counts as a section head.
    return HeadAt(library, j).find('\t') == std::string::npos;
}

// Records which entries open sections and where each entry's section ends.
void IndexLibrary(TextLibrary& library)
{
    const int last = library.LastEntry;
    const std::size_t entries = last >= 0 ? static_cast<std::size_t>(last) + 1 : 0;

    int sections = 0;
    for (int j = 0; j <= last; ++j)
        if (IsSectionHead(library, j))
            ++sections;
    // Count minus one, so LastSection is -1 when the library has no section heads.
    library.LastSection = static_cast<std::int16_t>(sections - 1);

    // With a negative LastEntry every vector is sized zero and none of the loops run.
    library.EntryKind.assign(entries, HeadingKind::Topic);
    library.SectionStart.assign(static_cast<std::size_t>(sections), 0);
    int k = -1;
    for (int j = 0; j <= last; ++j) {
        if (IsSectionHead(library, j)) {
            library.EntryKind[static_cast<std::size_t>(j)] = HeadingKind::Section;
            // k rises with each head met, so SectionStart holds the heads' entry indexes in
            // ascending order.
            library.SectionStart[static_cast<std::size_t>(++k)] = static_cast<std::int16_t>(j);
        } else {
            library.EntryKind[static_cast<std::size_t>(j)] = HeadingKind::Topic;
        }
    }

    library.SectionEnd.assign(entries, 0);
    // Each section but the last ends one entry before the next head: with heads at 0 and 3 and
    // LastEntry 5, entries 0..2 get end 2. Entries before the first head keep the 0 from the
    // assign.
    for (int s = 0; s + 1 < sections; ++s) {
        const std::int16_t end = static_cast<std::int16_t>(library.SectionStart[static_cast<std::size_t>(s + 1)] - 1);
        for (int j = library.SectionStart[static_cast<std::size_t>(s)]; j <= end; ++j)
            library.SectionEnd[static_cast<std::size_t>(j)] = end;
    }
    // The last section has no following head to end it, so it runs to LastEntry (3..5 get end 5 in
    // the example).
    if (sections > 0)
        for (int j = library.SectionStart[static_cast<std::size_t>(sections - 1)]; j <= last; ++j)
            library.SectionEnd[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(last);
}

}  // namespace

void IndexHelpLibrary(LibraryState& libraries)
{
    IndexLibrary(libraries.HelpLibrary);
}

void IndexKnowLibrary(LibraryState& libraries)
{
    IndexLibrary(libraries.KnowLibrary);
}

void IndexAknowLibrary(LibraryState& libraries)
{
    IndexLibrary(libraries.AknowLibrary);
}

void CheckLibraries()
{
    // An empty heading at LastEntry means the loaders did not fill the library up to its last
    // entry.
    if (HeadAt(Libraries.HelpLibrary, Libraries.HelpLibrary.LastEntry).empty())
        Raise(Err::LibraryIncomplete);
    if (HeadAt(Libraries.KnowLibrary, Libraries.KnowLibrary.LastEntry).empty())
        Raise(Err::LibraryIncomplete);
    // Slot 0 is always empty, so a count of 0 fails too, as does a count past the array's end.
    const int count = Suggestions.SuggestionCount;
    if (count < 0 || static_cast<std::size_t>(count) >= Suggestions.SuggestionText.size() ||
        Suggestions.SuggestionText[static_cast<std::size_t>(count)].empty())
        Raise(Err::LibraryIncomplete);
}

BuiltLibraries BuildLibraries()
{
    BuiltLibraries built;
    LibraryState& libraries = built.Libraries;
    LoadHelpLibrary1(libraries);
    LoadHelpLibrary2(libraries);
    LoadHelpLibrary3(libraries);
    LoadKnowLibrary1(libraries);
    LoadKnowLibrary2(libraries);
    LoadKnowLibrary3(libraries);
    LoadKnowLibrary4(libraries);
    LoadAknowLibrary1(libraries);
    LoadAknowLibrary2(libraries);
    LoadAknowLibrary3(libraries);
    LoadSuggestions1(built.Suggestions);
    LoadSuggestions2(built.Suggestions);
    IndexHelpLibrary(libraries);
    IndexKnowLibrary(libraries);
    IndexAknowLibrary(libraries);
    return built;
}

void LoadLibraries(LibraryPreload* preload)
{
    // The globals are replaced only once a whole built set is in hand.
    BuiltLibraries built = LibraryPreload::TakeOrBuild(preload);
    Libraries = std::move(built.Libraries);
    Suggestions = std::move(built.Suggestions);
    // CheckLibraries reads the globals, so it has to follow both moves.
    CheckLibraries();
}

}  // namespace kvr
