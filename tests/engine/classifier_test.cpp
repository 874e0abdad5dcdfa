#include "engine/classifier.h"
#include "engine/exchange.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

struct Case {
    const char* Text;  // as the entry check hands it over
    EntryCategory Code;
};

// Each case is the question as the classifier receives it: trimmed, with
// every punctuation mark but the final "?" turned into a comma.
const Case kCases[] = {
    // Every question word leading its question.
    {"Who is there?", EntryCategory::Who},
    {"Whoever said that?", EntryCategory::Who},
    {"Whose coat is this?", EntryCategory::Who},
    {"Whom should I trust?", EntryCategory::Who},
    {"Whomever will you choose?", EntryCategory::Who},
    {"Who else will come?", EntryCategory::Who},
    {"What is the meaning of my dream?", EntryCategory::What},
    {"Whatever could it mean?", EntryCategory::What},
    {"Which road should we take?", EntryCategory::What},
    {"When will it end?", EntryCategory::When},
    {"Whenever does it rest?", EntryCategory::When},
    {"When else could it be?", EntryCategory::When},
    {"Where should I go, and when will I know?", EntryCategory::Where},
    {"Wherever can we meet?", EntryCategory::Where},
    {"Where else can we go?", EntryCategory::Where},
    {"Why do I feel so tired?", EntryCategory::Why},
    {"Why me?", EntryCategory::Why},
    {"How can I be happy?", EntryCategory::How},
    {"However did it happen?", EntryCategory::How},
    // Yes/no questions.
    {"Will it rain tomorrow?", EntryCategory::YesNo},
    {"Can't you see it?", EntryCategory::YesNo},
    {"Wasnt it enough?", EntryCategory::YesNo},
    {"Please say if you can go?", EntryCategory::YesNo},
    {"IS IT TRUE?", EntryCategory::YesNo},
    // A question word in the middle with its auxiliary after it.
    {"Tell me what will happen?", EntryCategory::What},
    {"So, how should we begin?", EntryCategory::How},
    // First-person phrases do not count.
    {"What will I do if I can't go?", EntryCategory::What},
    {"Tell me what I can do?", EntryCategory::NoLeader},
    // Nothing usable.
    {"I like cats?", EntryCategory::NothingUsable},
    {"When it rains, why not?", EntryCategory::NothingUsable},
    {"", EntryCategory::NothingUsable},
    // Too many question words or auxiliaries.
    {"Who and what and where and why do we live?", EntryCategory::TooManyWords},
    {"Will you, can you, would you, should you, must you?", EntryCategory::TooManyWords},
    // More than one clause beginning.
    {"Is it true, why would it be?", EntryCategory::SeveralLeaders},
    {"What is it, who is it?", EntryCategory::SeveralLeaders},
    // No single leader.
    {"How nice is that?", EntryCategory::NoLeader},
    {"Tell me what you think of it?", EntryCategory::NoLeader},
    {"Tell me who and what then?", EntryCategory::NoLeader},
    {"It is and it was so?", EntryCategory::NoLeader},
};

TEST(ClassifyQuestion, CodeOfEachQuestion)
{
    for (const Case& c : kCases) {
        std::string text = c.Text;
        EXPECT_EQ(ClassifyQuestion(text), c.Code) << c.Text;
    }
}

// The refusals are the classifier's four codes and nothing else: a category
// cleared because no entry is judged is no refusal.
TEST(ClassifyQuestion, RefusalsAreTheClassifiersOwn)
{
    using enum EntryCategory;
    for (EntryCategory refusal : {NothingUsable, TooManyWords, SeveralLeaders, NoLeader})
        EXPECT_TRUE(IsRefusal(refusal)) << static_cast<int>(refusal);
    for (EntryCategory category : {None, YesNo, Who, What, When, Where, Why, How, Statement, Supposition})
        EXPECT_FALSE(IsRefusal(category)) << static_cast<int>(category);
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
    EXPECT_EQ(w.QuestionCodes[10], EntryCategory::When);
    EXPECT_EQ(w.LinkWord, "else ");
}

}  // namespace
}  // namespace kvr
