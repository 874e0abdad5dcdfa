#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Information Library entries 146 to 174: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 146;
constexpr int kLast = 174;

constexpr LibraryEntry kEntries[] = {
    /* 146 */ {"\t\tPast Decisions, Future Choices", ""},
    /* 147 */ {"\t\tRevealing Your Intentions", ""},
    /* 148 */ {"\t\tRealization into Change", ""},
    /* 149 */ {"\tYour Intention to Know", ""},
    /* 150 */ {"\t\tImagination into Sensation", ""},
    /* 151 */ {"\t\tThe Enjoyment of Learning", ""},
    /* 152 */ {"\t\tQuality Environment", ""},
    /* 153 */ {"\t\tResponsibility of Choice", ""},
    /* 154 */ {"\t\tReinforcement of Value", ""},
    /* 155 */ {"\t\tOne Step at a Time", ""},
    /* 156 */ {"\t\tEmpowering Yourself", ""},
    /* 157 */ {"< Information about Corvane Technology >", ""},
    /* 158 */ {"\tAbout the Corvane Ismerel Program", ""},
    /* 159 */ {"\t\tProgram Name and Reference", ""},
    /* 160 */ {"\t\tKnowledge Basis of Corvane Technology", ""},
    /* 161 */ {"\t\tTessivar Technology", ""},
    /* 162 */ {"\t\tTessivar Purpose", ""},
    /* 163 */ {"\tAbout Corvane Technology", ""},
    /* 164 */ {"\t\tCorvane Products", ""},
    /* 165 */ {"\t\tCorvane Services", ""},
    /* 166 */ {"\tAbout Merrick Vanlowe", ""},
    /* 167 */ {"\t\tAuthor’s Intention", ""},
    /* 168 */ {"\t\tAuthor’s Biography", ""},
    /* 169 */ {"\t\tAuthor’s Source of Knowledge", ""},
    /* 170 */ {"\t\tThe Asterlane Transcripts", ""},
    /* 171 */ {"\tLegal Notices", ""},
    /* 172 */ {"\t\tTrademarks and Copyrights", ""},
    /* 173 */ {"\t\tTechnology and Content", ""},
    /* 174 */ {"\t\tEnd User License Agreement", ""},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadHelpLibrary3()
{
    StoreEntries(Libraries.HelpLibrary, HelpTextWidth, kFirst, kEntries);
}

}  // namespace kvr
