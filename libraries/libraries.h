#pragma once
// The three built-in text libraries (Information, Knowledge, Advanced
// Knowledge), their twelve-step loading with the Suggestions, the heading
// indexes the Read window browses by, and the load check. Everything is filled
// once while the Write window loads and only read afterwards.
#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

struct LibraryPreload;

// What an entry is in the heading index: a topic (or subtopic) within a
// section, or the heading that opens a section.
enum class HeadingKind : std::int16_t {
    Topic = 0,
    Section = 2,
};

// One built-in library. A heading with no Tab opens a section; one Tab marks a
// topic, two Tabs a subtopic. Each text is padded with blanks to the library's
// fixed width (Windows-1252, one byte a character).
struct TextLibrary {
    std::vector<std::string> EntryHead;  // 0..LastEntry
    std::vector<std::string> EntryText;  // 0..LastEntry, each exactly the library's width
    std::int16_t LastEntry = 0;
    // Heading index, built after all loaders have run.
    std::int16_t LastSection = 0;
    std::vector<std::int16_t> SectionStart;  // 0..LastSection: entry of each section heading
    std::vector<HeadingKind> EntryKind;      // 0..LastEntry
    std::vector<std::int16_t> SectionEnd;    // 0..LastEntry: last entry of the entry's section
};

// One instance, Libraries. Owner: LoadLibraries, which assigns it the
// libraries the loaders filled and the heading indexes indexed; read-only
// afterwards. The loaders and indexes fill the LibraryState they are given.
struct LibraryState {
    TextLibrary HelpLibrary;   // Information Library
    TextLibrary KnowLibrary;   // Knowledge Library
    TextLibrary AknowLibrary;  // Advanced Knowledge Library
};
extern LibraryState Libraries;

// Fixed text widths: 10 characters more than each library's longest text.
constexpr int HelpTextWidth = 870;
constexpr int KnowTextWidth = 884;
constexpr int AknowTextWidth = 2842;

// The most characters of a section's texts and headings that the Read
// window merges into one view.
constexpr long MergeLimit = 62000;

void LoadHelpLibrary1(LibraryState& libraries);   // sets HelpLibrary.LastEntry to 174, fills entries 0..68
void LoadHelpLibrary2(LibraryState& libraries);   // entries 69..145
void LoadHelpLibrary3(LibraryState& libraries);   // entries 146..174
void LoadKnowLibrary1(LibraryState& libraries);   // sets KnowLibrary.LastEntry to 174, fills entries 0..57
void LoadKnowLibrary2(LibraryState& libraries);   // entries 58..115
void LoadKnowLibrary3(LibraryState& libraries);   // entries 116..173
void LoadKnowLibrary4(LibraryState& libraries);   // entry 174
void LoadAknowLibrary1(LibraryState& libraries);  // sets AknowLibrary.LastEntry to 60, fills entries 0..25
void LoadAknowLibrary2(LibraryState& libraries);  // entries 26..51
void LoadAknowLibrary3(LibraryState& libraries);  // entries 52..60

void IndexHelpLibrary(LibraryState& libraries);
void IndexKnowLibrary(LibraryState& libraries);
void IndexAknowLibrary(LibraryState& libraries);

// Raises Err::LibraryIncomplete (1001) when the last heading of the
// Information or Knowledge Library in Libraries, or the last Suggestion, is
// empty.
void CheckLibraries();

// The whole step of the Write window's load: the twelve loaders in their
// order, the three heading indexes, then CheckLibraries. Takes what
// `preload` built beside the start (libraries/library_preload.h) when the
// main program hands one, otherwise builds it here, and assigns it to
// Libraries and Suggestions before the check.
void LoadLibraries(LibraryPreload* preload = nullptr);

}  // namespace kvr
