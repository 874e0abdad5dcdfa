#pragma once
// Classifies a question by the word that begins it.
#include "engine/exchange.h"

#include <array>
#include <string>

namespace kvr {

struct QuestionWordTables {
    // Each word with its one trailing blank.
    std::array<std::string, 53> Auxiliaries;
    std::array<std::string, 15> QuestionWords;
    std::array<EntryCategory, 15> QuestionCodes;
    std::string LinkWord;
};

// The constant word tables.
const QuestionWordTables& InitQuestionWords();

// The question's category: one from YesNo and Who to How, or one of the
// refusals (IsRefusal). The text is changed in place: trimmed, first-person
// phrases blanked and one blank put in front.
EntryCategory ClassifyQuestion(std::string& text);

}  // namespace kvr
