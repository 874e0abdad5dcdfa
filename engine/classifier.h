#pragma once
// Classifies a question by the word that begins it.
#include <array>
#include <string>

namespace kvr {

struct QuestionWordTables {
    // Each word with its one trailing blank.
    std::array<std::string, 53> Auxiliaries;
    std::array<std::string, 15> QuestionWords;
    std::array<int, 15> QuestionCodes;
    std::string LinkWord;
};

// The constant word tables.
const QuestionWordTables& InitQuestionWords();

// Leaves the question's code in Exchange.EntryType: 1 yes/no, 10 who,
// 20 what or which, 30 when, 40 where, 50 why, 60 how; 0 nothing usable,
// -1 too many question words or auxiliaries, -2 more than one clause
// beginning, -3 no single word leads. The text is changed in place: trimmed,
// first-person phrases blanked and one blank put in front.
void ClassifyQuestion(std::string& text);

}  // namespace kvr
