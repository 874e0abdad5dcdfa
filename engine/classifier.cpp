/*
 * Sorts a typed question into a category by finding the one question word or auxiliary that begins
 * a clause. ClassifyQuestion blanks first-person phrases, then records the question words and
 * auxiliaries it finds, each with its position and whether a comma comes before it. A clause
 * begins at the start of the text or after a comma, and a single leader decides the category. The
 * helpers search by 1-based positions and fold case by the Windows-1252 rules.
 */
#include "engine/classifier.h"

#include "engine/exchange.h"
#include "platform/base/cp1252.h"

#include <cctype>
#include <cstdint>
#include <string_view>

namespace kvr {
namespace {

// More than three question-word occurrences or more than four auxiliary occurrences make the text
// TooManyWords; slot 0 of each record array stays unused.
constexpr int MaxQuestionWords = 3;
constexpr int MaxAuxiliaries = 4;
// Question words 9 to 14: where, wherever, when, whenever, how, however.
constexpr int FamilyFirst = 9;
constexpr int FamilyLast = 14;

// Letters compare without case, by the Windows-1252 rules whatever the
// user's locale.
char Fold(char c)
{
    return LowerCaseChar(c);
}

// Compares at a 0-based index and returns false when the pattern would run past the end, so
// callers need no bounds check.
bool MatchesAt(const std::string& text, std::size_t at, std::string_view pattern)
{
    if (at + pattern.size() > text.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (Fold(text[at + i]) != Fold(pattern[i]))
            return false;
    return true;
}

// Case-insensitive search from a 1-based position; the 1-based position of
// the first match, 0 when there is none.
int Find(int start, const std::string& text, std::string_view pattern)
{
    if (start < 1)
        start = 1;
    // A start past the end runs no iterations and returns 0.
    for (std::size_t at = static_cast<std::size_t>(start) - 1; at + pattern.size() <= text.size(); ++at)
        if (MatchesAt(text, at, pattern))
            return static_cast<int>(at) + 1;
    return 0;
}

// Blanks the match at a 1-based position.
void Blank(std::string& text, int at, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        text[at - 1 + i] = ' ';
}

// Position is the 1-based place of the blank before the word; after the blank put in front of the
// text, 1 means the word opens it.
struct Occurrence {
    bool Used = false;
    int Position = 0;
    bool Comma = false;
    int Word = 0;       // question-word table number; 0 for an auxiliary
    int Auxiliary = 0;  // the auxiliary after a question word, or the auxiliary's own number

    bool BeginsClause() const { return Used && (Position == 1 || Comma); }
};

// Whether a word at position p stands right after a comma.
bool AfterComma(const std::string& text, int p, const std::string& word)
{
    // Returns false up to position 4; otherwise both searches begin just before p and count a
    // match anywhere from there on.
    if (p <= 4)
        return false;
    return Find(p - 2, text, ", " + word) > 0 || Find(p - 1, text, "," + word) > 0;
}

}  // namespace

const QuestionWordTables& InitQuestionWords()
{
    // Built on the first call and shared afterwards; each of the 53 auxiliaries and 15 question
    // words gets one trailing blank, so a search for blank, word and blank finds only the whole
    // word.
    static const QuestionWordTables tables = [] {
        QuestionWordTables t;
        // clang-format off
        const char* aux[53] = {
            "will", "won't", "wont", "would", "wouldn't", "wouldnt",
            "might", "mightn't", "mightnt", "may",
            "can", "can't", "cant", "cannot", "could", "couldn't", "couldnt",
            "shall", "should", "shouldn't", "shouldnt", "must",
            "do", "don't", "dont", "does", "doesn't", "doesnt",
            "are", "aren't", "arent", "am", "is", "isn't", "isnt",
            "did", "didn't", "didnt",
            "have", "haven't", "havent", "has", "hasn't", "hasnt", "had", "hadn't", "hadnt",
            "was", "wasn't", "wasnt", "were", "weren't", "werent",
        };
        // clang-format on
        for (int i = 0; i < 53; ++i)
            t.Auxiliaries[i] = std::string(aux[i]) + " ";
        // clang-format off
        const char* words[15] = {
            "who", "whoever", "whose", "whom", "whomever",
            "what", "whatever", "which",
            "where", "wherever",
            "when", "whenever",
            "how", "however",
            "why",
        };
        using enum EntryCategory;
        // Parallel to the question words: the leader's 1-based Word number minus one selects its
        // category, e.g. word 9, where, gives Where.
        const EntryCategory codes[15] = {
            Who, Who, Who, Who, Who,
            What, What, What,
            Where, Where,
            When, When,
            How, How,
            Why,
        };
        // clang-format on
        for (int i = 0; i < 15; ++i) {
            t.QuestionWords[i] = std::string(words[i]) + " ";
            t.QuestionCodes[i] = codes[i];
        }
        t.LinkWord = "else ";
        return t;
    }();
    return tables;
}

EntryCategory ClassifyQuestion(std::string& text)
{
    const QuestionWordTables& w = InitQuestionWords();
    Occurrence words[MaxQuestionWords + 1];
    Occurrence auxiliaries[MaxAuxiliaries + 1];
    text = TrimBlanks(text);

    // First-person phrases ("I will", "I can't,") take no part.
    for (const std::string& a : w.Auxiliaries) {
        const std::string bare = a.substr(0, a.size() - 1);
        for (;;) {
            int p = Find(1, text, " I " + a);
            if (p > 1)
                Blank(text, p, 3 + a.size());
            p = Find(1, text, ",I " + a);
            if (p > 1)
                Blank(text, p, 3 + a.size());
            p = Find(1, text, " I " + bare + ",");
            if (p <= 1)
                break;
            Blank(text, p, 4 + bare.size());
        }
    }
    text = TrimBlanks(text);
    // The leading blank lets a word at the start match blank plus word at position 1.
    text.insert(0, " ");

    bool tooMany = false;
    bool firstWordSeen = false;
    bool leadingFamilyWord = false;
    int wordCount = 0;
    for (int q = 0; q < 15 && !tooMany; ++q) {
        const std::string& word = w.QuestionWords[q];
        // Every occurrence counts toward the limit, including a where, when or how word that is
        // skipped below.
        for (int p = Find(1, text, " " + word); p > 0; p = Find(p + 1, text, " " + word)) {
            if (++wordCount > MaxQuestionWords) {
                tooMany = true;
                break;
            }
            bool comma = AfterComma(text, p, word);
            int following = 0;
            // following is the 1-based number of the auxiliary after the word, directly or after
            // else: in " who else is", who gets 33 for is.
            for (int a = 0; a < 53 && following == 0; ++a)
                if (MatchesAt(text, p - 1, " " + word + w.LinkWord + w.Auxiliaries[a]) ||
                    MatchesAt(text, p - 1, " " + word + w.Auxiliaries[a]))
                    following = a + 1;
            if (p == 1)
                firstWordSeen = true;
            int number = q + 1;
            if (number >= FamilyFirst && number <= FamilyLast && following == 0) {
                // A where/when/how word without an auxiliary only joins clauses.
                if (firstWordSeen)
                    leadingFamilyWord = true;
                continue;
            }
            // Records are stored by running count, so a skipped word leaves its slot empty.
            words[wordCount] = {true, p, comma, number, following};
        }
    }

    int auxCount = 0;
    // An auxiliary that follows a question word is counted here again, as a separate record.
    for (int a = 0; a < 53 && !tooMany; ++a) {
        const std::string& aux = w.Auxiliaries[a];
        for (int p = Find(1, text, " " + aux); p > 0; p = Find(p + 1, text, " " + aux)) {
            if (++auxCount > MaxAuxiliaries) {
                tooMany = true;
                break;
            }
            auxiliaries[auxCount] = {true, p, AfterComma(text, p, aux), 0, a + 1};
        }
    }

    // Only slot 1 is tested, and this comes before the tooMany test, so an empty first slot gives
    // NothingUsable even when a limit was passed.
    if (!words[1].Used && !auxiliaries[1].Used)
        return EntryCategory::NothingUsable;
    if (tooMany)
        return EntryCategory::TooManyWords;
    const Occurrence* leader = nullptr;
    int clauses = 0, wordRecords = 0, auxRecords = 0;
    const Occurrence* wordRecord = nullptr;
    for (const Occurrence& o : words) {
        if (!o.Used)
            continue;
        ++wordRecords;
        wordRecord = &o;
        if (o.BeginsClause()) {
            ++clauses;
            leader = &o;
        }
    }
    for (const Occurrence& o : auxiliaries) {
        if (!o.Used)
            continue;
        ++auxRecords;
        if (o.BeginsClause()) {
            ++clauses;
            leader = &o;
        }
    }
    if (clauses > 1)
        return EntryCategory::SeveralLeaders;
    // With no clause leader, only a single auxiliary can decide. In " it is" there is no word
    // record, so leader stays null and the result is YesNo.
    if (clauses == 0) {
        if (wordRecords > 1 || leadingFamilyWord || auxRecords != 1)
            return EntryCategory::NoLeader;
        leader = wordRecord;
    }
    // An auxiliary leader has Word 0 and gives YesNo, e.g. " is it raining" with is at position 1.
    return leader && leader->Word > 0 ? w.QuestionCodes[leader->Word - 1] : EntryCategory::YesNo;
}

}  // namespace kvr
