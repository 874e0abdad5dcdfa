#include "engine/classifier.h"
#include "engine/exchange.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

struct Case {
    const char* Text;  // as the entry check hands it over
    int Code;
};

// Each case is the question as the classifier receives it: trimmed, with
// every punctuation mark but the final "?" turned into a comma.
const Case kCases[] = {
    // Every question word leading its question.
    {"Who is there?", 10},
    {"Whoever said that?", 10},
    {"Whose coat is this?", 10},
    {"Whom should I trust?", 10},
    {"Whomever will you choose?", 10},
    {"Who else will come?", 10},
    {"What is the meaning of my dream?", 20},
    {"Whatever could it mean?", 20},
    {"Which road should we take?", 20},
    {"When will it end?", 30},
    {"Whenever does it rest?", 30},
    {"When else could it be?", 30},
    {"Where should I go, and when will I know?", 40},
    {"Wherever can we meet?", 40},
    {"Where else can we go?", 40},
    {"Why do I feel so tired?", 50},
    {"Why me?", 50},
    {"How can I be happy?", 60},
    {"However did it happen?", 60},
    // Yes/no questions.
    {"Will it rain tomorrow?", 1},
    {"Can't you see it?", 1},
    {"Wasnt it enough?", 1},
    {"Please say if you can go?", 1},
    {"IS IT TRUE?", 1},
    // A question word in the middle with its auxiliary after it.
    {"Tell me what will happen?", 20},
    {"So, how should we begin?", 60},
    // First-person phrases do not count.
    {"What will I do if I can't go?", 20},
    {"Tell me what I can do?", -3},
    // Nothing usable.
    {"I like cats?", 0},
    {"When it rains, why not?", 0},
    {"", 0},
    // Too many question words or auxiliaries.
    {"Who and what and where and why do we live?", -1},
    {"Will you, can you, would you, should you, must you?", -1},
    // More than one clause beginning.
    {"Is it true, why would it be?", -2},
    {"What is it, who is it?", -2},
    // No single leader.
    {"How nice is that?", -3},
    {"Tell me what you think of it?", -3},
    {"Tell me who and what then?", -3},
    {"It is and it was so?", -3},
};

TEST(ClassifyQuestion, CodeOfEachQuestion)
{
    for (const Case& c : kCases) {
        std::string text = c.Text;
        Exchange.EntryType = 77;
        ClassifyQuestion(text);
        EXPECT_EQ(Exchange.EntryType, c.Code) << c.Text;
    }
}

TEST(ClassifyQuestion, PreparesTheTextInPlace)
{
    struct Prepared {
        const char* Text;
        std::string After;
    };
    const Prepared cases[] = {
        {"  What will I do if I can't go?  ", " What will" + std::string(6, ' ') + "if" + std::string(9, ' ') + "go?"},
        // The first-person phrase before a comma is blanked with its comma.
        {"If I can, what should I do?", " If" + std::string(7, ' ') + " what should I do?"},
        // Repeated while one stands before a comma.
        {"Say if I will, or if I will, go?", " Say if" + std::string(8, ' ') + " or if" + std::string(8, ' ') + " go?"},
        // A sentence that opens with "I" keeps it.
        {"I will go,I will go?", " I will go" + std::string(8, ' ') + "go?"},
    };
    for (const Prepared& c : cases) {
        std::string text = c.Text;
        ClassifyQuestion(text);
        EXPECT_EQ(text, c.After) << c.Text;
    }
}

TEST(ClassifyQuestion, WordTables)
{
    const QuestionWordTables& w = InitQuestionWords();
    EXPECT_EQ(w.Auxiliaries[0], "will ");
    EXPECT_EQ(w.Auxiliaries[13], "cannot ");
    EXPECT_EQ(w.Auxiliaries[52], "werent ");
    EXPECT_EQ(w.QuestionWords[8], "where ");
    EXPECT_EQ(w.QuestionWords[14], "why ");
    EXPECT_EQ(w.QuestionCodes[10], 30);
    EXPECT_EQ(w.LinkWord, "else ");
}

}  // namespace
}  // namespace kvr
