#include "libraries/suggestions.h"

namespace kvr {
SuggestionState Suggestions;
}  // namespace kvr
