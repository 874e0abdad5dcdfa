/*
 * Fills phrase bank 8. Each group gets one label entry, followed by the phrases generated for it.
 * The three redirection groups (question, statement, self-query) go through Redirect, and the six
 * request and response groups through Leads. Both helpers write through the same BankFill, so the
 * order of calls in LoadLcm8 is the order of entries in the bank. Redirect first builds its object
 * and verdict lists from the shared adjective lists and each group's own lists, using Prefixed and
 * Joined, and then hands named slot lists to Expand.
 */
#include "banks/bank_fill.h"
#include "banks/expand.h"

#include <string>
#include <string_view>
#include <vector>

// Bank 8: redirections away from a question, statement or self-query, and
// the request and response phrases about beliefs, their experience and the
// motivation to change. Every phrase is one of two patterns expanded here
// from its lists, repeats included.

namespace kvr {
namespace {

using Words = std::vector<std::string>;

// Builds before + item + after for each item, in list order. For example, "timely" with before
// "what is most " gives "what is most timely". An empty list yields an empty result.
Words Prefixed(std::string_view before, const Words& list, std::string_view after = "")
{
    Words out;
    for (const auto& w : list)
        out.push_back(std::string(before) + w + std::string(after));
    return out;
}

// Takes a by value, so the caller's list is left untouched. The result is a's items followed by
// b's, with duplicates kept. Redirect uses this to put a group's eight own objects ahead of the
// eight "what is most ..." objects, for 16 objects in all.
Words Joined(Words a, const Words& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// These eight degree words are used twice in Redirect: once prefixed as "what is most ..."
// objects, and once as the {degree} slot of "another more ...".
const Words DegreeAdjectives = {"relevant",     "valuable",  "important", "meaningful",
                                "enlightening", "practical", "affecting", "timely"};
// Four of the degree words. Each yields two verdicts, such as "can lead you to a more timely
// issue" and "touches upon a more timely issue", so there are eight issue verdicts ahead of a
// group's own.
const Words IssueAdjectives = {"relevant", "affecting", "important", "timely"};

// Sixteen objects shared by the four val and spc groups, requests and responses alike. The second
// eight restate the first eight with "a" or with might, may and can.
const Words BeliefObjects = {"your belief",
                             "your chosen belief",
                             "your choice of belief",
                             "your choice to believe",
                             "what you believe",
                             "what you choose to believe",
                             "what you believe is real",
                             "what you choose to believe is real",
                             "a belief",
                             "a chosen belief",
                             "a choice of belief",
                             "a choice to believe",
                             "what you might believe",
                             "what you may choose to believe",
                             "what you might believe is real",
                             "what you can choose to believe is real"};

// Sixteen objects shared only by the two mot groups, the request and the response.
const Words ChangeObjects = {"a change",
                             "a change in viewpoint",
                             "a change in your life",
                             "a change in your choices",
                             "an acceptance",
                             "an acceptance of circumstance",
                             "an acceptance of a decision",
                             "an acceptance of what-is",
                             "your desire",
                             "a new desire",
                             "a choice of desire",
                             "what you desire",
                             "a change in belief",
                             "a change in what you believe",
                             "a new choice of belief",
                             "a new choice to believe"};

// One redirection group: what it calls the entry, and its own lists.
struct Redirection {
    // Written as a bank entry of its own, with a leading space, before any of the group's phrases.
    const char* label;
    const char* noun;      // in the verdict subjects
    // This differs from noun only in the statement group, whose second run reads "another more
    // relevant subject" while its verdict subjects say "That statement".
    const char* run2Noun;  // what "another more ..." points to
    // Joined ahead of the "what is most ..." objects. Each of the three groups supplies eight.
    Words ownObjects;      // 8
    // Fills {lead}. The ten leads hold "There is" three times, and the repeats are passed on to
    // Expand as separate list items.
    Words leads;           // 10
    // Appended after the eight issue verdicts, so each group has 8 + 18 = 26 verdicts.
    Words ownPredicates;   // 18
};

// Label, then: verb + object; lead + "another more" + degree + noun, the
// degree running slowest; subject + verdict.
void Redirect(BankFill& fill, const Redirection& g)
{
    // Held as std::string so that + can join it to the literal subject prefixes below.
    const std::string noun = g.noun;
    fill.Add(std::string(" ") + g.label);

    // Four verbs over 16 objects, giving phrases such as "Examine what is most timely" or
    // "Recognize your true feelings".
    Expand(fill, " {verb} {object}",
           {{"verb", {"Recognize", "Identify", "Examine", "Uncover"}},
            {"object", Joined(g.ownObjects, Prefixed("what is most ", DegreeAdjectives))}});

    // run2Noun is spliced into the pattern before Expand sees it, so only {lead} and {degree}
    // remain as slots. For the question group this gives, for example, "Explore another more
    // valuable question".
    Expand(fill, std::string(" {lead} another more {degree} ") + g.run2Noun,
           {{"degree", DegreeAdjectives}, {"lead", g.leads}});

    // Issue verdicts come first and the group's own after. With four issue adjectives and 18 own
    // predicates, that is 4 + 4 + 18 = 26 verdicts.
    const Words predicates = Joined(Joined(Prefixed("can lead you to a more ", IssueAdjectives, " issue"),
                                           Prefixed("touches upon a more ", IssueAdjectives, " issue")),
                                    g.ownPredicates);
    // Four subjects, three of them built from noun. Examples: "That particular question is not
    // explicit" and "The subject of that statement is misleading".
    Expand(fill, " {subject} {verdict}",
           {{"subject", Words{"The subject of that " + noun, "That particular subject", "That " + noun,
                              "That particular " + noun}},
            {"verdict", predicates}});
}

// Label, then lead + object for every lead in order, objects fastest.
void Leads(BankFill& fill, const char* label, const Words& leads, const Words& objects)
{
    // The same leading-space label entry that Redirect writes.
    fill.Add(std::string(" ") + label);
    // Every lead is paired with the given object list, for example "To trust what you believe is
    // real".
    Expand(fill, " {lead} {object}", {{"lead", leads}, {"object", objects}});
}

}  // namespace

// SourceBank reaches this loader through BankLoaders whenever bank 8 is not at its full slot
// count.
void LoadLcm8(BankState& banks)
{
    // Points the fill at bank 8 and resets it to LcmLastIndex[8] + 1 empty slots. Every phrase
    // written below must fit in that count, or AddStored throws.
    BankFill fill(banks, 8);

    // Shared by the question and self-query groups. The statement group passes its own ten leads.
    const Words askLeads = {"Ask about",         "Shift your attention to", "Explore",  "Examine",  "Investigate",
                            "Open your mind to", "Open your heart to",      "There is", "There is", "There is"};
    // Appended after the five group-specific objects in both the question and self-query groups,
    // giving each of them eight objects.
    const Words feelings = {"your strongest feelings", "your true feelings", "what you are really feeling"};

    // Question group. Example phrases: "Ask about the real reason for asking that question" and
    // "That question cannot create a satisfying response".
    Redirect(fill, {"No-request-q",
                    "question",
                    "question",
                    Joined({"your motivation behind that question", "your desire implied in that question",
                            "the desire that drives your question", "your personal truth behind that question",
                            "the real reason for asking that question"},
                           feelings),
                    askLeads,
                    {"is not clear", "is not focused", "is not explicit", "is inappropriate", "is irrelevant",
                     "is not your highest priority", "is not what is most important", "is relatively meaningless",
                     "is unnecessary", "is impractical", "diverts you", "distracts you", "is self-deceptive",
                     "is misconceived", "cannot be addressed", "cannot create a meaningful response",
                     "cannot create an enlightening response", "cannot create a satisfying response"}});

    // Statement group, with all of its lists written inline. Its second-run noun is "subject", so
    // a phrase reads "Consider another more important subject".
    Redirect(fill, {"No-request-s",
                    "statement",
                    "subject",
                    {"your motivation behind that statement", "your belief implied in that statement",
                     "the belief that formed your statement", "your personal truth behind that statement",
                     "the real reason for making that statement", "your strongest beliefs", "your true beliefs",
                     "what you really believe"},
                    {"Reflect upon", "Shift your attention to", "Think about", "Consider", "Concern yourself with",
                     "Open your mind to", "Open your heart to", "There is", "There is", "There is"},
                    {"is not clear", "is not focused", "is not explicit", "is inappropriate", "is irrelevant",
                     "is self-deceptive", "is not particularly important", "is relatively meaningless",
                     "is unimportant", "is not significant", "diverts you", "distracts you", "is misleading",
                     "is misconceived", "cannot be addressed", "cannot create a meaningful response",
                     "cannot create an enlightening response", "cannot create a satisfying response"}});

    // Self-query group. It reuses askLeads and feelings like the question group, but its verdicts
    // speak of self-knowledge, for example "That self-query is too outwardly-focused".
    Redirect(fill, {"No-request-p",
                    "self-query",
                    "subject",
                    Joined({"your motivation behind that self-query", "your desire implied in that self-query",
                            "the desire that drives your self-query", "your personal truth behind that self-query",
                            "the real reason for asking that self-query"},
                           feelings),
                    askLeads,
                    {"is too specific", "is too narrowly defined", "is too object-oriented", "is inappropriate",
                     "is irrelevant", "is not your highest priority", "is not what is most important",
                     "is relatively meaningless", "is too outwardly-focused", "is too distant from your emotions",
                     "diverts you", "distracts you", "is self-deceptive", "is misconceived",
                     "cannot evoke fulfilling self-knowledge", "cannot evoke meaningful self-knowledge",
                     "cannot evoke enlightening self-knowledge", "cannot evoke satisfying self-knowledge"}});

    // All request groups are written before the response groups. Example phrase: "To validate a
    // chosen belief".
    Leads(fill, "The-request-val", {"To accept", "To trust", "To validate", "To discover", "To learn", "To recognize"},
          BeliefObjects);
    // Example phrase: "To experience a symbol of what you believe".
    Leads(fill, "The-request-spc",
          {"To experience", "To stimulate an experience of", "To experience a symbol of", "To create an experience of"},
          BeliefObjects);
    // Only three leads, over the change objects. Example: "To motivate a change in viewpoint".
    Leads(fill, "The-request-mot", {"To motivate", "To stimulate", "To create"}, ChangeObjects);
    // Response counterpart of the val request, over the same belief objects. Example: "A reminder
    // of what you choose to believe".
    Leads(fill, "The-response-val",
          {"Your exploration of", "Your own validation of", "A discovery of", "Your desired knowledge about",
           "A revelation of", "A reminder of"},
          BeliefObjects);
    // Example phrase: "An imagined creation from a choice of belief".
    Leads(fill, "The-response-spc",
          {"An experience of", "An imagined experience of", "A representation of", "An imagined creation from"},
          BeliefObjects);
    // Example phrase: "An impetus to create an acceptance of what-is".
    Leads(fill, "The-response-mot", {"A motivation to create", "A stimulus to create", "An impetus to create"},
          ChangeObjects);
}

}  // namespace kvr
