#pragma once
// The Suggestions: slots 1..289 each hold a title, CR LF, a Tab and the text
// (Windows-1252); slot 0 is empty. Filled once at start by the two loaders,
// in the SuggestionState they are given.
#include <array>
#include <cstdint>
#include <string>

namespace kvr {

// How many Suggestions there are: slots 1 to this number.
constexpr int SuggestionsTotal = 289;

// One instance, Suggestions. Owner: LoadLibraries (libraries/libraries.h),
// which assigns it the Suggestions the two loaders filled.
struct SuggestionState {
    std::int16_t SuggestionCount = 0;
    std::array<std::string, SuggestionsTotal + 1> SuggestionText;
};
extern SuggestionState Suggestions;

void LoadSuggestions1(SuggestionState& suggestions);  // sets SuggestionCount to SuggestionsTotal, fills slots 1..229
void LoadSuggestions2(SuggestionState& suggestions);  // fills slots 230..SuggestionsTotal

}  // namespace kvr
