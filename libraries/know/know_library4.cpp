/*
 * Supplies Knowledge Library entry 174 as a UTF-8 heading and text and stores it in KnowLibrary,
 * converted to Windows-1252 and padded to KnowTextWidth. It must run after the library's arrays
 * already reach index 174, because StoreEntries writes with at(), which throws std::out_of_range
 * when they do not.
 */
#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Knowledge Library entry 174: each entry's heading and text, in entry order.
constexpr int kFirst = 174;
// With kFirst equal to kLast, this table holds exactly one entry.
constexpr int kLast = 174;

// The heading's two leading Tabs mark this entry as a subtopic.
constexpr LibraryEntry kEntries[] = {
    /* 174 */ {"\t\tKnow Yourself as Part of the One",
               "\tKnow yourself as a unique viewpoint of the One, a window through which All That Is looks upon "
               "its own existence and sees something that nobody else is able to show it.\n"
               "\tRemember, whenever you feel small or alone, that the One is experiencing your life from the "
               "inside, and that nothing you live through is ever wasted on it.\n"
               "\tFollow the impulses of your inner self, trusting most of all those that serve you, the people "
               "around you and the wider world at once, for such impulses come from the One.\n"
               "\tExplore the endless diversity of quality in All That Is with an open curiosity, meeting each "
               "new person, place and idea as another face of the same living whole.\n"
               "\tReturn, whenever you have lost your way among the parts, to the quiet knowledge that you are "
               "part of the One and that the One is present in every part of you.\n"},
};
// Fails the build unless the table has kLast - kFirst + 1 = 1 entry, which keeps kFirst and kLast
// in step with the table.
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadKnowLibrary4(LibraryState& libraries)
{
    StoreEntries(libraries.KnowLibrary, KnowTextWidth, kFirst, kEntries);
}

}  // namespace kvr
