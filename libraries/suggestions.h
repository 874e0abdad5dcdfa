#pragma once
// The Suggestions: slots 1..289 each hold a title, CR LF, a Tab and the text
// (Windows-1252); slot 0 is empty. Filled once at start by the two loaders.
#include <array>
#include <cstdint>
#include <string>

namespace kvr {

// One instance, Suggestions. Owner: the two Suggestion loaders.
struct SuggestionState {
    std::int16_t SuggestionCount = 0;
    std::array<std::string, 290> SuggestionText;
};
extern SuggestionState Suggestions;

void LoadSuggestions1();  // sets SuggestionCount to 289, fills slots 1..229
void LoadSuggestions2();  // fills slots 230..289

}  // namespace kvr
