/*
 * Fills bank 7 of a BankState with phrase texts in one fixed sequence. LoadLcm7 opens a BankFill
 * for bank 7 and, group by group, stores a label text followed by that group's entries. The
 * entries come from constant lists of fixed phrases. Some are stored one by one through PutAll or
 * AddText, and others are combined with patterns by Expand. Items and literal duplicates let a
 * phrase stand more than once. Suggest-dir entries are Suggestion records that either carry text
 * or name an earlier slot, and PutSuggestions resolves those through a slot-to-text map shared by
 * its two calls. Because slots follow call order, every list's length fixes the slot numbers that
 * the range comments and Again refer to.
 */
#include "banks/bank_fill.h"
#include "banks/expand.h"
#include "platform/base/cp1252.h"

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {
namespace {

// Bank 7: predicates, subjects and frames about the user's list of supposed
// answers and the selection made from it, suggestions, verdicts on an idea as
// the answer, and statements about the user's readiness to ask and to accept.
// Most groups are patterns: the fixed pieces and the lists of their slots
// stand below, and the loader expands them.

// A list value that stands `times` times in a row.
struct Item {
    // Implicit, so a bare string literal in an Items list becomes an Item with times 1, while a
    // braced pair such as {"particular", 2} sets the count. The text is held as a view, so
    // whatever it points at must outlive the List built from it; every caller here passes a string
    // literal.
    constexpr Item(const char* value, int n = 1) : text(value), times(n) {}
    std::string_view text;
    // A count of zero or less makes Items emit nothing for that entry, because its inner loop
    // never runs.
    int times;
};
using List = std::vector<std::string_view>;

// Flattens weighted entries into a List, writing each text as many times as its count, in place,
// so list order is kept. Example: Reasons yields 4 + 7 + 3 = 14 views. "so that you" fills indices
// 0 to 3, the seven "because" phrases fill 4 to 10, and "to help you" fills 11 to 13.
List Items(std::initializer_list<Item> items)
{
    List out;
    for (const auto& item : items)
        for (int k = 0; k < item.times; ++k)
            out.push_back(item.text);
    return out;
}

// Stores the texts in order, each with its leading blank, the whole run
// `times` times in a row.
void PutAll(BankFill& fill, const List& texts, int times = 1)
{
    // Uses Expand with a single slot, so the number of entries stored is the list length times
    // `times`. For example, PutAll(fill, Beliefs, 2) stores Beliefs' 8 entries and then the same 8
    // again, 16 in all.
    Expand(fill, " {text}", {{"text", texts}}, times);
}

// Copies the view into an owned string and raises only its first character through UpperCaseChar,
// leaving the rest unchanged. Under "Is-not-best" this turns "the answer you wanted" into "The
// answer you wanted".
std::string UpperFirst(std::string_view text)
{
    std::string s(text);
    // An empty text comes back empty; without this check the string's terminator would be
    // overwritten.
    if (!s.empty())
        s[0] = UpperCaseChar(s[0]);
    return s;
}

// "Not-experience": lead phrases on misreadings, negative ideas and experience.
const List Learners = {"Know", "Recognize", "Become aware of", "Discover", "Learn", "Learn from"};
// Misreadings fills the second slot of the first Not-experience pattern, after a Learners verb and
// before "that cause", giving e.g. " Learn from the negative beliefs that cause".
const List Misreadings = {"misreadings of life", "misinterpretations of life", "misunderstandings of life",
                          "negative ideas",      "negative beliefs",           "negative influences"};
// Knowers and Influences fill " {knower} the {influence} of", e.g. " Realize the personal
// relevance of". The lists have five and three entries.
const List Knowers = {"Know", "Recognize", "Realize", "Imagine", "Remember"};
const List Influences = {"meaning", "negative influence", "personal relevance"};
// Recallers and Experiences fill the third Not-experience pattern, e.g. " Remember the qualities
// of". That pattern's whole run is stored four times.
const List Recallers = {"Imagine", "Remember", "Learn from"};
const List Experiences = {"experience", "qualities"};

// "Is-selected-a" and "Is-selected-b".
const List Selections = {"Is selected", "Is selected", "Is given", "Is chosen"};
// Reasons follows each Selections lead in " {selection} {reason}". Its counts here, together with
// the doubled "Is selected" in Selections, make those wordings stand more often than the rest.
const List Reasons = Items({{"so that you", 4},
                            "because you want to",
                            "because you intend to",
                            "because you need to",
                            "because you are willing to",
                            "because you are making an effort to",
                            "because you have decided to",
                            "because you have needed to",
                            {"to help you", 3}});
// Modals fill " {modal} help you". The five-entry run is stored three times, giving 15 entries.
const List Modals = {"Can", "Could", "May", "Might", "Should"};
// Stored one by one after the Is-selected-b label: "Is selected" twice, then three other leads,
// five entries in all.
const List SelectedAs = Items({{"Is selected", 2}, "Is given", "Is offered", "Is chosen"});

// "Is-valid".
const List Validities = Items({{"valid", 2},
                               "relevant",
                               "pertinent",
                               "influential",
                               "affecting",
                               "beneficial",
                               "important",
                               "significant",
                               "meaningful",
                               "necessary",
                               "believable",
                               "timely"});
// Usefulness fills " Is {use}" and, like Validities, its run is stored twice: 15 × 2 = 30 entries.
const List Usefulness = {"useful",     "creative", "productive",  "practical",  "insightful",
                         "supportive", "helpful",  "informative", "persuasive", "sensible",
                         "dependable", "decisive", "truthful",    "realistic",  "trustworthy"};
// Affects and Manners fill " May {affect} you {manner}", e.g. " May influence you at a later
// time".
const List Affects = {"affect", "influence"};
const List Manners = {"for only a short while",
                      "at a later time",
                      "in an unpredictable manner",
                      "in a unexpected manner",
                      "in a way that you do not immediately understand",
                      "in a way that you do not understand",
                      "more than you would expect",
                      "less than you would expect"};
// Aims holds 11 single phrases plus "finalize a decision" three times, 14 entries in all. Each
// fills " Is not intended to {aim}".
const List Aims = Items({"misdirect you",
                         "mislead you",
                         "distract you",
                         "misinform you",
                         "bias your viewpoint",
                         "distort your viewpoint",
                         "create a misrepresentation of what is important",
                         "create a distortion in your viewpoint",
                         "create a misdirection",
                         "create an expectation",
                         "create a judgment",
                         {"finalize a decision", 3}});
// Each entry carries its own article, "a" or "an", so the pattern " Is not intended to support
// {kind} {stance}" needs none. This gives e.g. " Is not intended to support an irrelevant belief".
const List Unsupported = {"an undesirable", "an irrelevant",  "a judgmental",
                          "a meaningless",  "an unimportant", "an unnecessary"};
const List Stances = {"viewpoint", "belief"};
// Overly fills " Is not intended to be overly {quality}"; the two-entry run is stored twice.
const List Overly = {"influential", "affecting"};
// Uplifting fills " Is meant to be {quality}" and Downcasting fills " Is not meant to be
// {quality}". Each list has twelve entries.
const List Uplifting = {"encouraging", "optimistic", "gratifying", "fulfilling", "reassuring", "enlightening",
                        "inspiring",   "intriguing", "liberating", "satisfying", "revealing",  "empowering"};
const List Downcasting = {"discouraging", "pessimistic", "frustrating",  "disappointing", "problematic", "aggravating",
                          "depressing",   "bewildering", "intimidating", "unsatisfying",  "confusing",   "inhibiting"};
// Stored whole by PutAll, 33 entries. Its repeats, such as "Represents" three times, are written
// out rather than counted with Items, and each copy takes its own slot in the order shown.
const List Shows = {"Represents",
                    "Shows",
                    "Represents",
                    "Symbolizes",
                    "Shows",
                    "Represents",
                    "Symbolizes",
                    "Portrays",
                    "Illustrates",
                    "Depicts",
                    "Characterizes",
                    "Displays",
                    "Reveals",
                    "Identifies",
                    "Clarifies",
                    "Reveals",
                    "Identifies",
                    "Clarifies",
                    "Suggests",
                    "Uncovers",
                    "Discloses",
                    "Implies",
                    "Reminds",
                    "Hints at",
                    "Touches upon",
                    "Points to",
                    "Proves",
                    "Verifies",
                    "Validates",
                    "Emphasizes",
                    "Indirectly proves",
                    "Indirectly validates",
                    "Indirectly identifies"};
// Knowing fills " Helps you to {verb}", 14 verbs, e.g. " Helps you to intuit".
const List Knowing = {"know",       "learn",      "reveal", "uncover", "discover", "become aware of", "interpret",
                      "understand", "comprehend", "grasp",  "intuit",  "perceive", "validate",        "verify"};

// "Your-list": subjects naming the list, then frames ending in "that".
const List YourList = {"None of your suppositions",
                       "None of your listed entries",
                       "None of your ideas",
                       "None of your supposed ideas",
                       "No idea on your list",
                       "No supposition on your list",
                       "No listed supposition",
                       "No listed idea",
                       "You did not list an idea that",
                       "You did not suppose an idea that",
                       "There is another idea that",
                       "There is another idea not on your list that",
                       "There is another supposition that",
                       "There is another supposition not on your list that",
                       "Continue to search for the idea that",
                       "Continue to suppose the idea that",
                       "An idea cannot be selected from the list that",
                       "A supposition cannot be selected from the list that"};
// The first six subjects also lead the list verdicts of "You-do-not-know".
constexpr int ListSubjects = 6;

// "Your-belief-sup": the user's beliefs, thoughts, feelings, knowledge and wisdom.
const List Beliefs = Items({{"Your belief", 4},
                            "Your unconscious belief",
                            "Your hidden belief",
                            "Your secret belief",
                            "Your unrecognized belief"});
// InnerLife is stored once. Besides its counted repeats, some entries recur literally ("Your
// choice", "Your decision", "Your priority", "Your personal truth"), and every copy takes a slot.
const List InnerLife = Items({"Your attitude",
                              "Your expectation",
                              {"Your viewpoint", 2},
                              "Your conviction",
                              "Your speculation",
                              {"Your desire", 2},
                              "Your hope",
                              "Your need",
                              "Your longing",
                              "Your thought",
                              "Your feeling",
                              "Your memory",
                              "Your imagination",
                              "Your purpose",
                              {"Your intention", 2},
                              "Your motivation",
                              "Your impulse",
                              "Your commitment",
                              "Your challenge",
                              "Your choice",
                              "Your decision",
                              "Your priority",
                              "Your choice",
                              "Your decision",
                              "Your priority",
                              "Your preference",
                              "Your personal truth",
                              "Your philosophy",
                              "Your reasoning",
                              "Your personal truth",
                              "Your thoughts",
                              "Your own thought",
                              "Your feelings",
                              "What you are thinking",
                              "What you are feeling",
                              "What impels you",
                              "What influences you",
                              "Your natural wisdom",
                              "Your own natural wisdom",
                              "Your own knowledge",
                              "Your inner knowledge",
                              "Your hidden knowledge",
                              "Your hidden request for knowledge",
                              "Your hidden request for a solution",
                              "Your hidden request for direction"});
const List BeliefAndChange = Items({{"Your belief", 2},
                                    "Your beliefs",
                                    "What you believe",
                                    "Your choice to believe",
                                    "Your belief in what-is-real",
                                    "Your choice to believe what-is-real",
                                    "What your belief will create in the future",
                                    "What your belief has created in the past",
                                    "What you believe about the future",
                                    "What you believe about the past",
                                    "The cause of your thoughts",
                                    "The cause of your feelings",
                                    "The cause of your impulses",
                                    "The cause of your influences",
                                    "Your declaration of what you believe",
                                    "Your admission of what you believe",
                                    "Why you feel as you do",
                                    "What makes you feel as you do",
                                    "How you can change your feelings",
                                    {"Your need to change", 2},
                                    "Your need to change your intentions",
                                    "Your need to change your thoughts",
                                    "Your need to change your feelings",
                                    "Your need to change your viewpoint",
                                    "Your need to change your belief",
                                    "Your need to make a decision",
                                    "Your need to consider new choices",
                                    "Your need to make a change",
                                    "Your hope to make a change",
                                    "Your desire to make a change",
                                    "Your hidden desire to make a change",
                                    "Your impulsion to make a change"});
// Sources and Places fill " The {source} {place}", e.g. " The hidden knowledge within your heart",
// from four and seven entries.
const List Sources = {"knowledge", "hidden knowledge", "wisdom", "natural wisdom"};
const List Places = {"within your self",          "within your heart",      "within your mind",
                     "of your inner self",        "of your innermost self", "from your inner world",
                     "from your inner experience"};
// Faculties and Wisdoms fill " Your {faculty} of {wisdom}", e.g. " Your dream of natural wisdom",
// four entries each.
const List Faculties = {"memory", "imagination", "dream", "fantasy"};
const List Wisdoms = {"self-knowledge", "hidden self-knowledge", "wisdom", "natural wisdom"};
// The heaviest weighting in this bank is here: "What you choose to believe" stands ten times and
// "What you believe" five. The list is stored once by PutAll.
const List WhatYouBelieve = Items({{"What you believe", 5},
                                   "What you consciously believe",
                                   "What you unconsciously believe",
                                   "What you knowingly believe",
                                   "What you secretly believe",
                                   "What you already believe",
                                   {"What you choose to believe", 10},
                                   "What you consciously choose to believe",
                                   "What you choose to consciously believe",
                                   "What you unconsciously choose to believe",
                                   "What you choose to unconsciously believe",
                                   {"What you knowingly choose to believe", 2},
                                   "What you secretly choose to believe",
                                   "What you choose to secretly believe",
                                   {"What you already choose to believe", 2},
                                   {"What you are willing to believe", 4},
                                   "What you are consciously willing to believe",
                                   "What you are unconsciously willing to believe",
                                   "What you are secretly willing to believe",
                                   "What you are already willing to believe"});
const List WhatYouKnow = Items({{"What you know", 2},
                                "What you consciously know",
                                "What you unconsciously know",
                                {"What you choose to know", 2},
                                "What you consciously choose to know",
                                "What you unconsciously choose to know",
                                {"What you assume", 2},
                                "What you secretly assume",
                                "What you already assume",
                                {"What you presume", 2},
                                "What you secretly presume",
                                "What you already presume",
                                {"What you have expected", 2},
                                "What you have unconsciously expected",
                                "What you have secretly expected",
                                {"What you have known", 2},
                                "What you have known unconsciously",
                                "What you have secretly known",
                                "What you want to know",
                                "What you want to learn",
                                "What you want to know",
                                "What you want to learn",
                                "What you unconsciously want to know",
                                "What you secretly want to know",
                                "What you unconsciously want to learn",
                                "What you secretly want to learn",
                                {"What your inner self knows", 3},
                                "What your inner self already knows",
                                "What your inner self always knows",
                                "What your inner self certainly knows"});
// WhatItMeans is stored once as the last run of Your-belief-sup, 19 entries.
const List WhatItMeans = {
    "What you are thinking",     "What you are imagining",         "What you are remembering",
    "What you are feeling",      "What you are sensing",           "What you are assuming",
    "What you are expecting",    "What you are secretly assuming", "What you are secretly expecting",
    "What your sensations mean", "What your memories mean",        "What your imaginings mean",
    "What your fantasies mean",  "What your dreams mean",          "What your feelings mean",
    "What your curiosity means", "What your motivation means",     "What your intention means",
    "What your impulses mean"};

// "Suggest-dir": suggestions to the user. A suggestion either has its own
// text or repeats the suggestion at an earlier slot.
struct Suggestion {
    // Implicit, so each string literal in SuggestionsBefore and SuggestionsAfter becomes an
    // own-text entry, with again left at 0.
    constexpr Suggestion(const char* own) : text(own) {}
    // Explicit, so a bare number in the arrays does not compile and a repeat must be written as
    // Again(n). Here n is an absolute slot number and must not be 0, because again == 0 is read as
    // "use own text".
    explicit constexpr Suggestion(int slot) : again(slot) {}
    // Left empty for a repeat. PutSuggestions then ignores it and copies the text recorded for
    // slot `again`.
    std::string_view text;
    int again = 0;
};
// Named wrapper around the explicit constructor, usable inside the constexpr arrays.
constexpr Suggestion Again(int slot)
{
    return Suggestion(slot);
}

// Slots 603 to 764.
constexpr Suggestion SuggestionsBefore[] = {
    // 603-617: the present experience, valued without being too literal
    "Break the rigidity of your expectation",
    "Understand your present experience",
    "Value what you are living through right now",
    "Care about yourself by making the effort to understand your experience",
    "Realize that your present experience holds meaning for you",
    "Focus on the experience you are having now",
    "Look beneath the surface of your experience",
    "Understand your experience without taking it too literally",
    "Pay attention to what is happening in your life now",
    "Trust that your present experience has something to teach you",
    "Discover the value hidden in your present circumstance",
    "Appreciate the moment you are in",
    "Evoke the meaning of this moment",
    "Remember that your experience speaks in images as well as facts",
    "Accept that words can only point toward your experience",
    // 618-631: self-knowledge and the ideas and viewpoints drawn from it
    "Evoke your self-knowledge",
    "Reveal what you already know about yourself",
    "Clarify your self-knowledge",
    "Evoke the ideas that come from knowing yourself",
    "Reveal a viewpoint drawn from your self-knowledge",
    "Clarify the ideas that your self-knowledge brings forward",
    "Honor what you know about yourself",
    "Focus on the knowledge you hold about yourself",
    "Recognize your own self-knowledge when it speaks",
    "Realize that you know more about yourself than you admit",
    "Evoke a viewpoint that is truly your own",
    "Reveal the hidden self-knowledge behind your question",
    "Understand the viewpoint that your self-knowledge gives you",
    "Draw new ideas from your self-knowledge",
    // 632-648: intention, choice and challenge; trust, awareness, worth and power of the self
    "Learn how your intention shapes what happens to you",
    "Study what your choices reveal about you",
    "Learn from the challenge in front of you",
    "Trust yourself",
    "Rely on your own judgment",
    "Deepen your self-awareness in this situation",
    "Recognize your self-worth even when others do not",
    "Claim your self-power in the choices you make",
    "Realize when you deny your self-worth",
    "Notice how you give away your self-power",
    "Let yourself know what you already know about yourself",
    "Learn that a challenge can be a choice",
    "Claim your power to choose",
    "Realize that your intention is already at work",
    "Reveal the ways you deny your self-power",
    "Focus on the choice that is yours to make",
    "Consider the intention behind your question",
    // 649-671: what matters now; positive interpretations; no judgment, no self-deception
    "Focus on what matters most right now",
    "Focus on the present rather than the past",
    "Interpret your circumstance in a positive light",
    "Find a positive interpretation of your behavior",
    "Release a negative interpretation of your circumstance",
    "Draw a positive conclusion about your situation",
    "Let go of negative conclusions about yourself",
    "Avoid judging yourself for how you feel",
    "Avoid judging the people involved",
    "Refrain from judgment",
    "Be honest with yourself",
    "Realize when you are deceiving yourself",
    "Focus on what you can do now",
    "See your behavior with compassion",
    "Look for a kinder light in which to see your circumstance",
    "Remember that a negative conclusion is only one interpretation",
    "See your mistakes without condemning yourself",
    "Focus on the positive in your present situation",
    "Release the need to judge",
    "Admit the truth you may be hiding from yourself",
    "Look honestly at what you are doing",
    "Realize that judging yourself keeps you from seeing clearly",
    "Set aside lesser concerns and focus on what matters",
    // 672-689: personal rather than cultural belief; inner meaning and feeling
    "Trust your personal belief over cultural belief",
    "Question the beliefs you have inherited",
    "Realize which beliefs are truly your own",
    "Focus on your inner meaning rather than outer fact",
    "Listen to what your feelings are telling you",
    "Treat your feelings as a source of meaning",
    "Learn what you believe apart from what you were taught",
    "Understand the inner meaning of your question",
    "Let your feelings speak before the facts",
    "Distinguish your own belief from the belief of your culture",
    "Realize that meaning matters more than fact here",
    "Reveal the personal belief beneath your cultural habits",
    "Honor your own sense of what is true",
    "Evoke the feeling behind your question",
    "Think for yourself",
    "Feel what this means to you",
    "Value your own feelings above popular opinion",
    "Trust the meaning you find within",
    // 690-716: letting a viewpoint or hidden belief change
    "Allow your viewpoint to change",
    "Reveal the hidden knowledge that can change you",
    Again(691),
    "Expect your viewpoint to change as you learn more",
    "Let go of a viewpoint that no longer serves you",
    "Learn the meaning of your hidden belief",
    "Allow your hidden belief to change once you know its meaning",
    "Reveal the hidden belief behind your viewpoint",
    "Understand why you hold your viewpoint",
    "Evoke a new viewpoint and let it stand beside the old one",
    "Realize that knowing a belief can change it",
    "Realize that your hidden belief may become its opposite once you act upon the impulse it evokes",
    "Learn how your viewpoint was formed",
    "Give your viewpoint room to grow",
    "Allow yourself to see differently",
    "Question the viewpoint you have held the longest",
    "Reconsider what you thought you knew",
    "Realize that a hidden belief loses its hold once it is seen",
    Again(603),
    "Loosen your grip on your viewpoint",
    "Let your viewpoint evolve as your understanding grows",
    "Accept that your viewpoint may change",
    "Change your viewpoint",
    "Know the meaning of your viewpoint before you defend it",
    Again(712),
    "Break the intransigence of your viewpoint",
    Again(715),
    // 717-730: new meaning; desire and belief; life-experience; conflict
    "Consider a new meaning",
    "Consider what this might mean to you",
    "Base your decisions on your life-experience",
    "Learn from your life-experience",
    "Examine your desire",
    "Examine your belief",
    Again(722),
    Again(721),
    "Explore the conflict in your viewpoint",
    "Resolve the conflict in your viewpoint",
    Again(726),
    "Trust your life-experience when you decide",
    "Reveal what your desire and belief are telling you",
    "Understand the conflict between what you want and what you believe",
    // 731-755: accepting and trusting self-knowledge
    "Accept what you know about yourself",
    "Trust what your self-knowledge tells you",
    "Accept your self-knowledge without needing to understand it",
    "Accept self-knowledge",
    Again(734),
    "Trust self-knowledge",
    Again(736),
    "Let your self-knowledge affect you",
    "Know that self-knowledge can help you without being understood",
    "Let what you learn about yourself move you first",
    "Value your self-knowledge for its effect on you",
    "Receive your self-knowledge openly",
    "Experience the meaning of self-knowledge",
    Again(743),
    "Notice what shifts in you when you admit a truth about yourself",
    "Allow self-knowledge to work within you",
    "Focus on how self-knowledge changes you",
    "Make peace with what you cannot yet explain",
    "Understand that knowing yourself can change you before you can explain it",
    "Embrace what you learn about yourself",
    "Trust what you sense even before you understand it",
    "Welcome self-knowledge as a gift",
    "Realize that self-knowledge changes you as you accept it",
    "Accept the influence of self-knowledge on your life",
    "Rely on your own self-knowledge",
    // 756-764: impulses, interpretation and what has been revealed
    "Follow your impulses",
    Again(756),
    "Trust your impulses",
    Again(758),
    "Trust your own interpretation",
    "Follow your own interpretation",
    "Learn what has been revealed to you",
    "Learn from what your impulses reveal",
    "Focus on what has been revealed",
};

// Slots 765 to 788: belief and desire, then affirmations, each pair or
// triple standing twice in a row.
const List BeliefInDesire[] = {
    {"Strengthen your belief in your desire", "Alter your desire so it is more believable"},
    {"Strengthen your desire in your belief", "Alter your belief so it is more desirable"},
    {"Believe what is desirable", "Desire what is believable"},
};
// Each triple fills " Affirm {object}", e.g. " Affirm your self-worth", and its run stands twice.
// With BeliefInDesire's three pairs also stored twice, this stretch fills 3×2×2 + 2×3×2 = 24
// slots, 765 to 788.
const List Affirmed[] = {
    {"your empowerment", "your self-power", "the power of your choice"},
    {"your worthiness", "your self-worth", "the worth of your uniqueness"},
};

// Slots 789 to 818.
constexpr Suggestion SuggestionsAfter[] = {
    // 789-794: a positive point of view; fulfillment
    "Keep a positive point of view",
    "Choose a positive point of view",
    "Realize that self-knowledge leads to fulfillment",
    "Seek fulfillment through knowing yourself",
    "Evoke the self-knowledge that brings fulfillment",
    "Learn which discoveries about yourself make your life feel fuller",
    // 795-809: what matters in your life now
    "Understand what matters in your life now",
    "Learn what is most important to you now",
    "Clarify your present priorities",
    "Learn what your life is asking of you",
    "Focus on the decisions before you now",
    "Understand the changes taking place in your life",
    "Learn what truly motivates you at this point in your life",
    "Reveal what you truly want now",
    "Explore your feelings about your present circumstance",
    "Learn what your dreams are telling you",
    "Realize what is most meaningful to you at this time",
    "Notice how you are developing as a person",
    "Evoke the memory that matters most to you now",
    "Name the priority you have been avoiding",
    "Realize what your present circumstance is teaching you",
    // 810-818: chosen knowledge and guidance; the power to change
    "Trust the knowledge you have chosen",
    "Trust the guidance you have chosen",
    "Trust your power to change",
    "Realize that you have the power to change",
    "Listen to the guidance that comes from within",
    "Rely on the knowledge you have revealed to yourself",
    "Trust that you can change what needs changing",
    "Remember that the guidance you need is already yours",
    "Trust that there is nothing important beyond your understanding",
};

// "The-answer".
const List AnswerQualities =
    Items({"certain",      "singular",        "unique",         {"particular", 2}, "precise",        "definitive",
           "natural",      "distinct",        "accurate",       "obvious",         "hidden",         "obvious",
           "hidden",       "most important",  "most relevant",  "most meaningful", "most affecting", "most influential",
           "most helpful", "most insightful", "most effective", "correct",         "essential",      "required",
           "needed",       "necessary",       "decisive",       "truthful",        "realistic",      "sensible",
           "productive",   "practical",       "believable",     "timely"});

// "Direction-sup": how to compose the list of supposed answers.
constexpr std::string_view ListDirections[] = {
    // 879-885: which ideas to list
    "List only ideas from your self, not those based on cultural beliefs",
    "List ideas that come from your own experience, not from what others have told you",
    "Include every important possibility, even the ones you would rather not consider",
    "Keep each idea different from the others, so that no two say the same thing",
    "List only the ideas that you believe could truly answer your question",
    "Include both positive and negative ideas when either could be the answer",
    "List the ideas that arise from your feelings as well as from your thoughts",
    // 886-889: balance of importance and detail
    "Your list of supposed answers must be balanced in importance from one idea to the next",
    "Keep every idea on your list at about the same level of detail",
    "Give no single idea more weight in its wording than you give the others",
    "Each of your supposed answers must be as specific as the others on your list",
    // 890-905: ways of finding supposed answers
    "Use your imagination to picture the different ways your question might be answered",
    "Search your memory for times when you faced a question much like this one",
    "Ask yourself the question, then listen quietly for the answers that come to you",
    "Ask yourself the question again, then write down each answer you hear within",
    "Your best answer is always your own, so think your own thoughts when composing your list",
    "Close your eyes for a moment, then look inside yourself to see what answers appear",
    "Sense the answers that stir within your body, then give each one a few simple words",
    "Treat your question as a desire, and list the ways that desire might be fulfilled",
    "Imagine your question as the start of a story, then list the endings it could have",
    "When an answer feels right to you, add it to your list before you judge it",
    "List the outcomes that you secretly hope for in this situation",
    "List the outcomes that you quietly expect whether you welcome them or fear them",
    "Notice what you feel as you weigh each possibility, and list what those feelings suggest",
    "If a hope or a fear rises within you, let it become an idea on your list",
    "Recall what you already know about yourself and list the answers it points to",
    "Let your imagination and your memory work together to suggest new supposed answers",
    // 906-914: what the list and each supposed answer must be
    "Your list must contain at least two supposed answers before a selection can be made",
    "Each of your supposed answers must be a possible answer to the question you asked",
    "Each of your supposed answers must be stated simply and clearly in a few words",
    "Your list of supposed answers must include all and only the important possibilities",
    "Each supposed answer must name one possibility and not several at once",
    "Your list must reflect what you truly believe rather than what you wish to believe",
    "Each of your supposed answers must come from your own thinking and feeling",
    "Your list of supposed answers must be complete enough to hold the real answer",
    "Each supposed answer must be one that you could accept if it were selected",
    // 915-917: what you must do
    "You must be honest with yourself about every idea you place on your list",
    "You must give each supposed answer the same care and attention as the others",
    "You must be willing to accept the selection, even if it surprises you",
    // 918-920: when the list is rejected
    "Your list will be rejected if it rests on cultural beliefs, not on your own beliefs",
    "Your list will be rejected if its ideas are not balanced in importance and detail",
    "Your list will be rejected if you do not list ideas from emotional realizations",
};

// "Is-invalid": an idea as the answer.
const List AnswersTheQuestion = {
    "Answers the question",
    "Really answers the question",
    "Effectively answers the question",
    "Answers the question effectively",
    "Answers the question with a sufficiently strong affect",
    "Answers the question with sufficient clarity",
    "Can effectively answer the question",
    "Is sufficiently relevant to the question",
    "Is believable as the answer to the question",
    "Is the decisive answer to the question",
    "Is the most effective answer to the question",
    "Is the answer that creates the affect you want",
    "Is a direct answer to the question",
    "Is the only answer to the question",
    "Is the sole answer to the question",
    "Is more important than another",
    "Is the best answer",
    "Is the obvious answer",
    "Is the most satisfying answer",
    "Is the most revealing answer",
    "Is the most meaningful answer",
    "Is the most fitting answer",
    "Is particularly revealing",
    "Fulfills the question",
    "Completes the question",
    "Fulfills the self-knowledge you want",
    "Is relatively important in its revelation of self-knowledge",
    "Is sufficiently detailed as a complete answer to the question",
    "Is sufficiently meaningful as a complete answer to the question",
    "Is the particular one you need to discover",
    "Represents what you actually believe is likely",
    "Represents what you unconsciously believe is likely",
    "Represents what you unconsciously expect is the answer",
    "Is based on your innermost feelings",
    "Comes from a thorough investigation of all the possibilities",
};

// "Is-not-best": the tails shared by "Is not" and "May not be".
const List Tails = Items({{"the best selection", 2},
                          "the clearest selection",
                          "the obvious selection",
                          "the most likely selection",
                          "the most satisfying selection",
                          "the only selection",
                          "the only possible selection",
                          "your best answer",
                          "your most revealing answer",
                          "your most meaningful answer",
                          "your most fitting answer",
                          "your only answer",
                          "your only possible answer",
                          "what you wanted",
                          "what you hoped for",
                          "what you expected",
                          "what you presumed",
                          "the answer you wanted",
                          "the answer you hoped for",
                          "the answer you expected",
                          "the answer you presumed",
                          "the selection you wanted",
                          "the selection you hoped for",
                          "the selection you expected",
                          "the selection you presumed"});
// Under "Is not", this tail stands alone with a capital.
constexpr int BareTail = 18;
// Seemings and Letdowns fill " May {seem} {letdown}", e.g. " May at first seem surprising", from
// four and eight entries.
const List Seemings = {"seem", "seem to be", "outwardly seem", "at first seem"};
const List Letdowns = {"unsatisfying", "undesirable", "disappointing", "discouraging",
                       "unexpected",   "unlikely",    "predictable",   "surprising"};

// "You-do-not-know": what the user has not found, listed or faced.
struct Lead {
    // One lead phrase shared by all of its completions. The loader wraps it in a one-entry List,
    // so Expand treats it as a slot with a single value.
    std::string_view lead;
    List completions;
};
// Five runs stored in array order, each lead joined to its own completions, e.g. " You have yet to
// find" or " You are refusing to admit".
const Lead NotFound[] = {
    {"You did not", {"list", "enter", "find", "suppose", "discover"}},
    {"You should continue to", {"explore", "search for", "seek", "suppose"}},
    {"You have not yet",
     {"discovered", "found", "determined", "supposed", "opened yourself to", "awakened yourself to"}},
    {"You have yet to", {"discover", "find", "suppose"}},
    {"You are",
     {"not focused upon", "not trying to imagine", "focused away from", "distracted from", "not investigating",
      "not questioning yourself about", "avoiding", "ignoring", "neglecting", "blocking", "hiding from", "suppressing",
      "refusing to admit"}},
};
// ListNames and ListOffers fill " {list} does not {offer}", e.g. " Your collection of ideas does
// not suggest".
const List ListNames = {"Your list", "Your list of suppositions", "Your collection of ideas"};
const List ListOffers = {"contain", "offer", "give", "suggest"};
// Joined after the first six YourList subjects, e.g. " None of your ideas matches".
const List ListMatches = {"is", "matches"};
// Marks that close up to the word before them, and two lead words.
const List Marks = {".", ".", "?", "?", ",", ","};
// Stored with a leading blank right after the Marks, each word twice.
const List LeadWords = {"Your", "Your", "What", "What"};

// The four focus-request groups: whether the user is asking, willing,
// prepared or motivated, in progressive, perfect and plain forms.
struct FocusRequest {
    // The label is stored as its own text before the group's entries. The three form lists are
    // expanded separately, so they need not match in length or order; Focus-req-mot has seven
    // progressive forms but six perfect ones.
    std::string_view label;
    List progressive, perfect, plain;
};
// ProgressiveLeads take the -ing forms, e.g. " You should be asking yourself". PerfectLeads take
// the participles, e.g. " You have not yet been prepared".
const List ProgressiveLeads = {"You are not", "You should be", "You might not be"};
const List PerfectLeads = {"You have not", "You have not yet"};
// The four groups are stored in array order, each as its label followed by progressive, perfect
// and plain entries.
const FocusRequest FocusRequests[] = {
    {"Focus-req-val",
     {"asking yourself", "asking your question", "willing", "prepared"},
     {"asked yourself", "asked your question", "been willing", "been prepared"},
     {"ask yourself", "ask your question", "prepare yourself"}},
    {"Focus-req-spc",
     {"asking", "asking yourself", "asking your question", "willing", "prepared", "motivated"},
     {"asked", "asked yourself", "asked your question", "been willing", "been prepared", "been motivated"},
     {"ask", "ask yourself", "ask your question", "prepare yourself", "motivate yourself"}},
    {"Focus-req-mot",
     {"stating your intention", "detailing your effort", "declaring your willingness", "revealing your intention",
      "intending", "trying", "attempting"},
     {"stated your intention", "detailed your effort", "declared your willingness", "revealed your intention", "tried",
      "attempted"},
     {"state your intention", "detail your effort", "declare your willingness", "reveal your intention", "try",
      "attempt"}},
    {"Focus-req-sup",
     {"allowing yourself", "preparing yourself", "willing", "prepared", "motivated"},
     {"allowed yourself", "prepared yourself", "been willing", "been prepared", "been motivated"},
     {"allow yourself", "prepare yourself", "motivate yourself"}},
};

// The three focus-response groups: whether the user will take in the response.
struct FocusResponse {
    std::string_view label;
    List verbs;
};
// Both leads precede every verb of a response group, e.g. " You might not interpret the response
// as".
const List ResponseLeads = {"You will not", "You might not"};
// The three groups are stored in array order after the focus-request groups, each label first.
const FocusResponse FocusResponses[] = {
    {"Focus-rsp-val", {"open yourself to", "interpret", "listen to", "accept"}},
    {"Focus-rsp-spc", {"open yourself to", "interpret", "see", "accept", "appreciate", "use"}},
    {"Focus-rsp-mot", {"open yourself to", "accept", "interpret", "use", "listen to", "feel", "appreciate"}},
};

// Stores suggestions, keeping each text by its slot so that a repeat can
// copy an earlier one.
void PutSuggestions(BankFill& fill, std::map<int, std::string>& bySlot, std::span<const Suggestion> list)
{
    // Walks the span in order, so a repeat can name only a slot stored earlier, either in this
    // call or in an earlier call with the same map.
    for (const auto& s : list) {
        // For a repeat, copies the text recorded for that slot. The map holds only slots stored
        // through this function, so a number naming a slot from Expand or PutAll, a later slot, or
        // one shifted by edits above makes std::map::at throw std::out_of_range. Example:
        // Again(691) at slot 692 copies "Reveal the hidden knowledge that can change you".
        std::string text = s.again ? bySlot.at(s.again) : std::string(s.text);
        // fill.Next() is read before AddText stores the text, so the key is the slot this text
        // takes, matching the numbers that Again entries use.
        bySlot[fill.Next()] = text;
        fill.AddText(text);
    }
}

}  // namespace

// Each group stores its label and then its entries, and the order of the calls below is the slot
// order. Adding, removing or reweighting any entry shifts every later slot, including those named
// in the range comments and by Again.
void LoadLcm7(BankState& banks)
{
    // Every AddText, Add, Repeat and Expand below goes through this fill, so all of them land in
    // bank 7.
    BankFill fill(banks, 7);

    fill.AddText("Not-experience");
    // The slot lists are passed in a different order from their order in the pattern; Expand
    // receives them exactly as given, so keep that order when editing.
    Expand(fill, " {learner} the {misreading} that cause", {{"misreading", Misreadings}, {"learner", Learners}});
    Expand(fill, " {knower} the {influence} of", {{"influence", Influences}, {"knower", Knowers}});
    // Three recallers and two experiences, with the whole run stored four times.
    Expand(fill, " {recaller} the {experience} of", {{"experience", Experiences}, {"recaller", Recallers}}, 4);
    // Closes the group by passing its own label, with a leading blank, to Repeat with a count of
    // 16.
    fill.Repeat(" Not-experience", 16);

    fill.AddText("Is-selected-a");
    // Pairs the four Selections leads, "Is selected" doubled, with Reasons' 14 weighted entries.
    Expand(fill, " {selection} {reason}", {{"selection", Selections}, {"reason", Reasons}});
    Expand(fill, " {modal} help you", {{"modal", Modals}}, 3);
    fill.AddText("Is-selected-b");
    PutAll(fill, SelectedAs);

    fill.AddText("Is-valid");
    // Validities has 13 entries ("valid" twice), and the run is stored twice.
    Expand(fill, " Is {validity}", {{"validity", Validities}}, 2);
    Expand(fill, " Is {use}", {{"use", Usefulness}}, 2);
    Expand(fill, " May {affect} you {manner}", {{"affect", Affects}, {"manner", Manners}});
    Expand(fill, " Is not intended to {aim}", {{"aim", Aims}});
    // The map names "stance" before "kind", the reverse of the pattern; as with the other pairs,
    // the pattern's slot names decide where each value goes in the text.
    Expand(fill, " Is not intended to support {kind} {stance}", {{"stance", Stances}, {"kind", Unsupported}});
    Expand(fill, " Is not intended to be overly {quality}", {{"quality", Overly}}, 2);
    Expand(fill, " Is meant to be {quality}", {{"quality", Uplifting}});
    Expand(fill, " Is not meant to be {quality}", {{"quality", Downcasting}});
    // Stored with PutAll rather than a pattern because each Shows entry is a complete lead.
    PutAll(fill, Shows);
    Expand(fill, " Helps you to {verb}", {{"verb", Knowing}});

    fill.AddText("Your-list");
    // All 18 entries are stored here; the first six are reused as subjects under You-do-not-know.
    PutAll(fill, YourList);

    fill.AddText("Your-belief-sup");
    // Beliefs has 8 entries after Items expands it, and the run is stored twice, 16 slots.
    PutAll(fill, Beliefs, 2);
    PutAll(fill, InnerLife);
    PutAll(fill, BeliefAndChange);
    Expand(fill, " The {source} {place}", {{"source", Sources}, {"place", Places}});
    Expand(fill, " Your {faculty} of {wisdom}", {{"faculty", Faculties}, {"wisdom", Wisdoms}});
    PutAll(fill, WhatYouBelieve);
    PutAll(fill, WhatYouKnow);
    PutAll(fill, WhatItMeans);

    fill.AddText("Suggest-dir");
    // Declared once and passed to both PutSuggestions calls, so SuggestionsAfter may repeat a
    // SuggestionsBefore slot. The 24 slots stored between the calls never enter it.
    std::map<int, std::string> suggestions;
    PutSuggestions(fill, suggestions, SuggestionsBefore);
    // Each of the three pairs is stored as a run of two, twice, giving four slots per pair.
    for (const auto& pair : BeliefInDesire)
        PutAll(fill, pair, 2);
    // Each triple becomes a run of three affirmations, stored twice.
    for (const auto& objects : Affirmed)
        Expand(fill, " Affirm {object}", {{"object", objects}}, 2);
    PutSuggestions(fill, suggestions, SuggestionsAfter);

    // By the range comments, SuggestionsAfter ends at 818. This label takes 819, then come 20 + 35
    // entries (819 to 874), But-yet-it takes 875 to 877, and the Direction-sup label lands on 878,
    // so the first direction falls on 879.
    fill.AddText("The-answer");
    // The braced list becomes a temporary List; two texts stored as a run ten times gives 20
    // entries.
    PutAll(fill, {"The answer", "The answer to your question"}, 10);
    // AnswerQualities has 35 entries after expansion ("particular" twice, "obvious" and "hidden"
    // written twice), giving e.g. " The most helpful answer".
    Expand(fill, " The {quality} answer", {{"quality", AnswerQualities}});

    fill.AddText("But-yet-it");
    PutAll(fill, {"But it", "Yet it"});

    fill.AddText("Direction-sup");
    // Each direction is stored as written, through AddText rather than PutAll.
    for (auto direction : ListDirections)
        fill.AddText(direction);

    fill.AddText("Is-invalid");
    // 35 verdicts, each stored with a leading blank.
    PutAll(fill, AnswersTheQuestion);

    fill.AddText("Is-not-best");
    // The int index lets the loop compare against BareTail. Every tail but one is stored as "Is
    // not " plus the tail. Index 18 is "the answer you wanted", so it is stored bare as "The
    // answer you wanted". BareTail counts positions after Items expands the list, so changing an
    // earlier count moves which tail stands bare.
    for (int k = 0; k < static_cast<int>(Tails.size()); ++k)
        fill.AddText(k == BareTail ? UpperFirst(Tails[k]) : "Is not " + std::string(Tails[k]));
    // All 26 tails are used again, this time behind " May not be", including the bare one.
    Expand(fill, " May not be {tail}", {{"tail", Tails}});
    Expand(fill, " May {seem} {letdown}", {{"seem", Seemings}, {"letdown", Letdowns}});

    fill.AddText("You-do-not-know");
    for (const auto& run : NotFound)
        Expand(fill, " {lead} {completion}", {{"lead", {run.lead}}, {"completion", run.completions}});
    Expand(fill, " {list} does not {offer}", {{"list", ListNames}, {"offer", ListOffers}});
    // Takes the first ListSubjects (six) entries of YourList, the "None of..." and "No ... on your
    // list" subjects. ListSubjects must not exceed YourList's 18 entries, since begin() plus more
    // than size() leaves the vector's range.
    Expand(fill, " {subject} {match}",
           {{"match", ListMatches}, {"subject", List(YourList.begin(), YourList.begin() + ListSubjects)}});
    // Each mark is stored through Add, not AddText: two periods, two question marks and two
    // commas, in that order.
    for (auto mark : Marks)
        fill.Add(mark);
    PutAll(fill, LeadWords);

    // Each request group stores its label and then its three runs, in the array's order.
    for (const auto& group : FocusRequests) {
        fill.AddText(group.label);
        // Three leads across the group's progressive forms, e.g. " You might not be motivated".
        Expand(fill, " {lead} {state}", {{"lead", ProgressiveLeads}, {"state", group.progressive}});
        // Two leads across the perfect forms, e.g. " You have not yet stated your intention".
        Expand(fill, " {lead} {state}", {{"lead", PerfectLeads}, {"state", group.perfect}});
        // The plain forms take a single fixed lead, e.g. " You did not motivate yourself".
        Expand(fill, " You did not {verb}", {{"verb", group.plain}});
    }
    for (const auto& group : FocusResponses) {
        fill.AddText(group.label);
        // Each verb follows both leads and precedes the fixed tail, e.g. " You will not appreciate
        // the response as".
        Expand(fill, " {lead} {verb} the response as", {{"lead", ResponseLeads}, {"verb", group.verbs}});
    }
}

}  // namespace kvr
