// Phrase bank 1: answers and hedges to a yes/no question, questions and
// imperatives about the expected answer, modal question leads, reason,
// comparison and time frames, conjunctions, "it is what" leads and their
// question forms, leads and names for the user's beliefs, and conditional
// association leads.
//
// Every entry carries its leading blank. A group opens with a one-token
// header. Where an entry stands more than once, the repetition is deliberate:
// the plainest forms of a group come up more often when the engine draws
// among its indices. Groups that follow a rule from another group (the "no"
// questions from the "yes" questions, the repeated imperative runs, the
// question forms of the "it is what" leads) are derived here from one table
// so that they cannot drift apart.
#include "banks/bank_fill.h"
#include "banks/expand.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kvr {

namespace {

// One text and how many consecutive slots it fills.
struct Entry {
    // The view refers to a string literal in one of the constexpr tables below, so it stays valid
    // for the whole run; the text is handed to the fill unchanged, its leading blank included.
    std::string_view text;
    // Count of consecutive slots this text takes, passed to BankFill::Repeat; the default of 1
    // gives one slot. Weight is set only by this count: {" Maybe", 11} makes " Maybe" eleven of
    // the 27 one- and two-word answers at indices 2-28, so a draw over that range lands on it far
    // more often than on " Unlikely".
    int times = 1;
};

// N is deduced from the array reference, so any constexpr Entry table can be passed without a
// separate length, and the loop walks exactly its entries.
template <std::size_t N>
void AddAll(BankFill& fill, const Entry (&entries)[N])
{
    // Entries go in table order and each one fills e.times slots in a row. The index ranges in the
    // table comments therefore follow from summing the counts: kAnswers sums to 3+2+11+2+9 = 27
    // slots for the short answers, then 4 and 20 more, ending at 52.
    for (const Entry& e : entries)
        fill.Repeat(e.text, e.times);
}

// Rewrites the blank-separated words of `text`: each word equal to `a`
// becomes `toA`, each word equal to `b` becomes `toB` (pass an empty `b` to
// rewrite one word only). Parts of longer words ("know", "not") are kept.
std::string RewriteWords(std::string_view text, std::string_view a, std::string_view toA,
                         std::string_view b = {}, std::string_view toB = {})
{
    // The result is built fresh, so the table text itself is never changed. Blanks are copied one
    // by one, which keeps the leading blank and any run of blanks exactly as they were.
    std::string out;
    // Each pass of the loop starts either on a blank or on the first character of a word, never
    // inside a word.
    std::size_t pos = 0;
    // Empty text gives an empty result, because the loop body never runs.
    while (pos < text.size()) {
        // A blank is copied and skipped on its own, so a word is always at least one character
        // long. An empty `a` can therefore never match, and an empty `b` is also guarded against
        // explicitly below.
        if (text[pos] == ' ') {
            out += ' ';
            ++pos;
            continue;
        }
        // The word runs up to the next blank; find returns npos when the word is the last one in
        // the text.
        std::size_t end = text.find(' ', pos);
        // The last word ends at the end of the text, so a text with no trailing blank still has
        // its final word checked and copied.
        if (end == std::string_view::npos)
            end = text.size();
        // The whole word is compared, not a prefix or substring: with a = "no", the word "now" in
        // " Assume for now that the answer is no" is kept, and only the last word becomes
        // "not-yes".
        std::string_view word = text.substr(pos, end - pos);
        // Both rewrites happen in the same pass, so a swap works. " Would you rather hear yes than
        // no" becomes " Would you rather hear no than yes". Two passes in sequence would turn both
        // words into the same one. Matching is case-sensitive, so "Yes" would not match "yes".
        if (word == a)
            out += toA;
        else if (!b.empty() && word == b)
            out += toB;
        else
            out += word;
        // pos lands on the blank after the word, or at the end of the text, so the next pass
        // copies that blank or the loop ends.
        pos = end;
    }
    // Worked example for the Expect-no group: " Would you say yes if nobody were waiting for your
    // answer" comes back as " Would you say no if nobody were waiting for your answer". "nobody"
    // is kept because it is not the whole word "no".
    return out;
}

// Indices 2-52: answers to a yes/no question.
constexpr Entry kAnswers[] = {
    // One- and two-word answers (2-28).
    {" Yes", 3},
    {" No", 2},
    {" Maybe", 11},
    {" Perhaps", 2},
    {" Perhaps not"},
    {" Possibly"},
    {" Possibly not"},
    {" Probably"},
    {" Probably not"},
    {" Likely"},
    {" Unlikely"},
    {" Not necessarily"},
    {" Not likely"},
    // The answer is uncertain (29-32).
    {" The answer could be both yes and no"},
    {" The answer is not clear at this time"},
    {" The answer may be neither yes nor no"},
    {" The answer is still uncertain"},
    // Why no answer is given (33-52).
    {" A yes answer would create an undesirable bias"},
    {" A no answer would close a door you may need to keep open"},
    {" Any answer now would speak louder than your own voice"},
    {" The answer is yours to find"},
    {" Your own answer matters more than any answer given to you"},
    {" A direct answer would cut short your own reflection"},
    {" An answer from outside would weaken your inner knowing"},
    {" The question deserves your own judgment"},
    {" Answering would take the choice away from you"},
    {" The answer depends on what you choose to believe"},
    {" Either answer could mislead you at this point"},
    {" A simple answer would hide what the question reveals"},
    {" It is better that the answer come from within you"},
    {" A quick answer would rob you of a deeper one"},
    {" The answer would mean little without your own insight"},
    {" A yes answer could become an excuse to stop looking"},
    {" A no answer could become a reason to stop searching"},
    {" The question itself may serve you better than an answer"},
    {" An answer given now would put another view in place of yours"},
    {" You already hold more of the answer than you think"},
};

// Questions toward a yes answer; each names yes, and the "no" group asks the
// same questions with yes and no exchanged.
constexpr Entry kExpectYes[] = {
    // Expectation.
    {" Do you expect a yes answer", 2},
    {" Do you hope for a yes answer", 2},
    {" Are you expecting the answer to be yes"},
    {" How sure are you that the answer is yes"},
    {" Have you already decided that the answer is yes"},
    {" Why do you expect the answer to be yes"},
    {" What makes you think the answer will be yes"},
    {" How long have you expected a yes answer"},
    {" Did you expect a yes answer before you asked"},
    {" Would a yes answer surprise you"},
    {" Are you counting on a yes answer"},
    {" Do you secretly believe the answer is yes"},
    {" Is a yes answer what you are waiting for"},
    {" How would you know if the answer were yes"},
    {" Do others expect you to hear yes"},
    // Preference.
    {" Would you prefer a yes answer", 2},
    {" Do you want the answer to be yes"},
    {" Would you rather hear yes than no"},
    {" Is yes the answer you are hoping to hear"},
    {" Why would you prefer to hear yes"},
    {" Which part of you wants a yes answer"},
    {" Do you want a yes answer for yourself or for someone else"},
    {" Would a yes answer please you"},
    {" Is a yes answer the easier one for you"},
    {" Would you choose yes if the choice were yours"},
    {" What do you gain if the answer is yes"},
    {" What do you lose if the answer is yes"},
    {" Who else would be pleased by a yes answer"},
    // Valuation.
    {" Would a yes answer strengthen or weaken your belief"},
    {" How much would a yes answer mean to you"},
    {" Would a yes answer change what you believe"},
    {" Is a yes answer worth more to you than the truth"},
    {" What would a yes answer prove to you"},
    {" Would a yes answer be good for you"},
    {" Would a yes answer help you grow"},
    {" Would a yes answer serve your deepest desire"},
    {" Does a yes answer fit with your values"},
    {" Would a yes answer make your choice easier"},
    {" What would a yes answer confirm about you"},
    {" Would a yes answer be fair to others"},
    {" Would a yes answer settle the question for you"},
    {" What is a yes answer really worth to you"},
    // Feelings.
    {" How would you feel if the answer is yes"},
    {" Would a yes answer bring you relief"},
    {" Would a yes answer make you happy"},
    {" Does the thought of a yes answer excite you"},
    {" Does a yes answer frighten you in some way"},
    {" Would a yes answer bring you peace"},
    {" Would you feel guilty about a yes answer"},
    {" Would a yes answer leave you uneasy"},
    {" What feeling arises when you imagine a yes answer"},
    {" Would a yes answer give you hope"},
    {" Would a yes answer disappoint anyone you love"},
    {" Do you feel you deserve a yes answer"},
    {" Would a yes answer calm your doubts"},
    {" Would you trust a yes answer that came too easily"},
    // Willingness.
    {" Will you refuse yes for an answer"},
    {" Are you willing to accept yes as the answer"},
    {" Can you live with a yes answer"},
    {" Are you ready for a yes answer"},
    {" Will you act on a yes answer"},
    {" Would you follow through if the answer is yes"},
    {" Would you welcome a yes answer"},
    {" Could you say yes to yourself"},
    {" Are you prepared for what a yes answer asks of you"},
    {" Would you resist a yes answer"},
    {" Would you believe a yes answer"},
    {" Would you question a yes answer"},
    {" Will you take responsibility for a yes answer"},
    {" Can you give yourself a yes answer"},
    {" Are you afraid to hear yes"},
    // What a yes answer would bring.
    {" What future would you imagine if the answer is yes"},
    {" What would change if the answer is yes"},
    {" What would you do first if the answer is yes"},
    {" Where would a yes answer lead you"},
    {" What would your life look like after a yes answer"},
    {" Who would you become if the answer is yes"},
    {" What would you need to let go of if the answer is yes"},
    {" What new question would a yes answer raise"},
    {" How would a yes answer affect the people close to you"},
    {" What would you tell yourself if the answer is yes"},
    {" Would a yes answer open a door or close one"},
    {" What would you risk for a yes answer"},
    {" What would remain the same if the answer is yes"},
    {" How would you remember this moment if the answer is yes"},
    // What the user already knows of it.
    {" What does your heart say about a yes answer"},
    {" How does your body respond to the thought of yes"},
    {" Does your intuition lean toward yes"},
    {" Is it your fear or your hope that says yes"},
    {" What part of you already says yes"},
    {" Would you say yes if nobody were waiting for your answer"},
    {" Have you said yes to this question before"},
    {" What would a yes answer say about your desires"},
    {" Does a yes answer agree with what you know"},
    {" Are you asking because you want to hear yes"},
    {" Would the wisest part of you expect a yes answer"},
    {" What if yes is the answer you already have"},
    {" Is yes the answer your heart needs"},
};

// Imperatives to take the answer as no; the word "no" in each is replaced
// for the "not-yes" and "the opposite of yes" runs.
constexpr std::string_view kConsiderNo[] = {
    " Accept the answer as no",
    " Act as if the answer means no",
    " Interpret the answer to be no",
    " Take the answer to be no",
    " Treat the answer as no",
    " Consider that the answer may be no",
    " Assume for now that the answer is no",
    " Suppose the answer is no",
    " Imagine that the answer is no",
    " Let the answer be no",
    " Regard the answer as no",
    " Understand the answer as no",
    " Receive the answer as no",
    " Hear the answer as no",
    " Read the answer as no",
    " Think of the answer as no",
    " Allow the answer to be no",
    " Trust that the answer is no",
    " Live as though the answer were no",
    " Plan as if the answer will be no",
    " Look at your choices as if the answer were no",
    " Explore the possibilities as if the answer were no",
};

// What follows "Accept" and then "Choose": the negative or less desirable answer.
constexpr std::string_view kLesserAnswer[] = {
    " the less desirable answer",
    " whichever answer is less likely",
    " the answer you would rather not hear",
    " the negative answer",
    " the not-positive answer as your own",
    " the answer that asks more of you",
    " the harder answer",
    " the answer that disappoints you",
    " the answer you have been avoiding",
    " the answer that feels less comfortable",
    " the answer that upsets your plans",
    " whichever answer you fear more",
    " the answer that requires patience",
    " the answer that tests your resolve",
    " the answer that leaves you waiting",
    " the unwelcome answer",
    " the answer that denies your wish",
    " the answer you least expect",
    " whichever answer costs you more",
    " the answer that calls for change",
    " the answer that sets a limit",
    " the answer that closes a door",
    " the answer that asks you to let go",
    " the answer your pride resists",
    " the answer that seems unfair",
    " the answer that delays your plans",
    " whichever answer feels heavier",
    " the answer that challenges your belief",
    " the answer that humbles you",
    " the answer others would pass over",
    " the less popular answer",
    " the answer that brings a slower reward",
    " the answer that leaves your question open",
};

// Question leads that end before a verb.
constexpr Entry kWillYou[] = {
    // Modal openings (479-502).
    {" Could you", 4},
    {" Would you", 4},
    {" Will you", 4},
    {" Can you", 4},
    {" Might you", 3},
    {" Should you", 3},
    {" Must you", 2},
    // Leads of willingness and readiness (503-516).
    {" Are you willing to", 2},
    {" Are you permitting yourself to"},
    {" Are you ready to"},
    {" Are you able to"},
    {" Are you prepared to"},
    {" Do you dare to"},
    {" Do you want to"},
    {" Are you allowing yourself to"},
    {" Do you intend to"},
    {" Are you free to"},
    {" Do you wish to"},
    {" Are you inclined to"},
    {" Are you afraid to"},
    // Modal openings with choice, permission or effort (517-531).
    {" Can you choose to", 2},
    {" Could you choose to"},
    {" Would you choose to"},
    {" Will you choose to"},
    {" Can you allow yourself to"},
    {" Could you permit yourself to"},
    {" Will you let yourself"},
    {" Might you allow yourself to"},
    {" Should you make an effort to"},
    {" Can you make an effort to"},
    {" Could you try to"},
    {" Will you try to"},
    {" Can you find the courage to"},
    {" Might you decide to"},
};

// Imperatives toward what is best, most desirable, most believable or
// strongest for the user (533-720).
constexpr Entry kImagineBest[] = {
    // What is best.
    {" Imagine your best answer", 6},
    {" Imagine the best answer for you", 2},
    {" Picture the best outcome you can conceive"},
    {" Consider what would be best for you", 3},
    {" Look for the answer that serves you best"},
    {" Choose what is best for your growth"},
    {" Seek the answer that brings out your best"},
    {" Think of the best thing that could happen"},
    {" Envision the best version of yourself"},
    {" Hold on to your best intention"},
    {" Remember your best moments"},
    {" Follow the path that suits you best"},
    {" Ask what your best self would do", 3},
    {" Recall the best advice you have received"},
    {" Listen to your best judgment", 2},
    {" Trust the best in yourself", 2},
    {" Give your best effort to what matters"},
    {" Focus on what you do best"},
    {" Honor what is best in you"},
    {" Act from your best understanding"},
    {" Let your best thoughts guide you"},
    {" Picture yourself at your best", 2},
    {" Choose the best of your options"},
    {" Remember what brings out the best in you"},
    {" Expect the best of yourself"},
    {" Reach for your highest good"},
    {" Keep your best hopes in view"},
    {" Imagine the best that could come of this"},
    {" Imagine the answer that would serve you best"},
    {" Consider the wisest answer available to you"},
    {" Imagine the answer a trusted friend would give"},
    {" Imagine the answer you would give a friend"},
    {" Choose the answer that honors who you are"},
    {" Imagine the kindest answer you could give yourself"},
    {" Think of the answer that would make you proud"},
    {" Imagine the most loving answer"},
    {" Imagine the most generous answer"},
    {" Imagine the answer that would bring you peace"},
    // What is most desirable.
    {" Imagine your deepest desire", 6},
    {" Picture what you most desire", 3},
    {" Name the outcome you want most", 2},
    {" Imagine the life you most want", 2},
    {" Consider what you desire above all"},
    {" Picture your most cherished wish"},
    {" Let yourself want what you truly want"},
    {" Imagine having what you long for"},
    {" Dwell on your most heartfelt wish"},
    {" Admit what you most deeply want", 2},
    {" Imagine your dearest hope fulfilled"},
    {" Think of the answer you most desire"},
    {" Picture the most desirable outcome"},
    {" Imagine the answer you long to hear", 2},
    {" Feel what you want most in this moment"},
    {" Imagine your wish already granted"},
    {" Recall what you have always wanted"},
    {" Envision the future you most desire", 2},
    {" Imagine the answer that would delight you"},
    {" Look at what your heart desires most"},
    {" Imagine your most hopeful outcome"},
    {" Consider what would satisfy you most"},
    {" Picture the bond you most wish to have"},
    {" Imagine the freedom you most desire"},
    {" Picture the peace you most desire"},
    {" Imagine the home your heart longs for"},
    {" Picture the work that would fulfill you most"},
    {" Imagine the day you would most love to live"},
    {" Name the change you want most"},
    {" Imagine what would make your heart lighter"},
    {" Picture the gift you would most like to receive"},
    {" Imagine the words you most want to hear"},
    // What is most believable.
    {" Trust your most believable thought", 6},
    {" Imagine the most believable answer", 3},
    {" Consider the most likely answer", 2},
    {" Believe the answer that rings most true", 2},
    {" Trust what seems most true to you", 2},
    {" Choose the explanation you find most credible"},
    {" Rely on what you know most surely", 2},
    {" Follow the most convincing reason", 2},
    {" Trust the answer that feels most honest"},
    {" Consider the most reasonable view"},
    {" Accept what you find most believable"},
    {" Believe your most trustworthy feeling"},
    {" Trust your clearest perception"},
    {" Listen to the most truthful voice within you"},
    {" Rely on your surest memory"},
    {" Consider what you find easiest to believe"},
    {" Believe what your experience shows most clearly"},
    {" Give weight to your most honest thought"},
    {" Imagine the answer you could believe most fully"},
    {" Trust the explanation that makes the most sense"},
    {" Imagine the most honest answer"},
    {" Hold to the view your own experience supports best"},
    {" Believe the simplest explanation"},
    {" Trust the answer you would defend most readily"},
    {" Consider what you would believe if no one were watching"},
    {" Believe what has proven true for you before"},
    {" Trust the thought that returns to you most often"},
    {" Imagine the answer your reason accepts most easily"},
    {" Choose the belief you can hold most calmly"},
    {" Trust the conclusion you reached with a clear mind"},
    {" Rely on the answer your doubts cannot shake"},
    {" Believe the account that fits all you know"},
    {" Consider the answer that rests most easily in your mind"},
    // What is strongest.
    {" Imagine your strongest self", 6},
    {" Trust your strongest feeling", 3},
    {" Follow your strongest conviction", 3},
    {" Rely on your greatest strength"},
    {" Draw on your deepest courage", 2},
    {" Lean on your strongest belief", 2},
    {" Call upon your inner strength", 2},
    {" Act on your firmest intention", 2},
    {" Stand by your strongest value", 2},
    {" Remember your most powerful moment"},
    {" Honor your strongest instinct"},
    {" Follow your most powerful desire"},
    {" Build on your greatest talent"},
    {" Imagine yourself at your strongest"},
    {" Hold to your firmest belief"},
    {" Trust your strongest intuition"},
    {" Choose the strongest reason to act"},
    {" Remember when you were strongest"},
    {" Face this with your full strength"},
    {" Imagine the most courageous answer"},
    {" Embrace your most resilient self"},
    {" Call on the strength that carried you before"},
    {" Listen to your most determined voice"},
    {" Stand on your most solid ground"},
    {" Draw on your most lasting commitment"},
    {" Summon the energy of your strongest hope"},
    {" Rest on the belief that has never failed you"},
    {" Act from the center of your strength"},
    {" Trust the part of you that does not give up"},
    {" Recall the hardest thing you have overcome"},
    {" Imagine the answer that would take the most courage"},
    {" Let your strongest value decide"},
    {" Picture yourself meeting this with full confidence"},
    {" Speak from your firmest conviction"},
};

// Comparison leads (721-757).
constexpr Entry kComparison[] = {
    {" As", 19},
    {" Just as", 18},
};

// Leads of reason, source, meaning and purpose that end in "what" (758-793).
constexpr Entry kWhatLeads[] = {
    {" Because of what", 2},
    {" Due to what"},
    {" On account of what"},
    {" For the sake of what"},
    {" In light of what"},
    {" Given what"},
    {" Considering what"},
    {" Based on what"},
    {" As a result of what"},
    {" From what"},
    {" Arising from what"},
    {" Coming from what"},
    {" Out of what"},
    {" Drawn from what"},
    {" Rooted in what"},
    {" Inspired by what"},
    {" Meaning what"},
    {" Signifying what"},
    {" Pointing to what"},
    {" Revealing what"},
    {" Expressing what"},
    {" Reflecting what"},
    {" So that you recognize what", 2},
    {" So that you understand what"},
    {" So that you see what"},
    {" So that you learn what"},
    {" So that you discover what"},
    {" So that you accept what"},
    {" So that you remember what"},
    {" In order to know what"},
    {" In order to learn what"},
    {" To find out what"},
    {" To understand what", 2},
};

// The short time frames; the eight stand eighteen times in a row (797-940).
constexpr std::string_view kShortFrames[] = {
    " Currently",      " Currently",      " For now",            " Right now",
    " In this moment", " At this moment", " For the time being", " For the present",
};
// Eight frames times 18 runs gives 144 slots, 797-940, after the Temporally header at 796.
// Changing either the run count or the number of frames moves every index from 941 on, through to
// the end of the bank.
constexpr int kShortFrameRuns = 18;

// Frames for the time that this meaning, point, lesson, message or knowledge
// is accepted, valued, felt or the like (941-1050).
constexpr Entry kWhileValued[] = {
    {" While your lesson is valued", 2},
    {" While this meaning is accepted", 2},
    {" As long as this message is felt", 2},
    {" While this point is understood", 2},
    {" For as long as this knowledge is trusted", 2},
    {" While the message is still heard"},
    {" As long as this lesson is remembered", 2},
    {" While this meaning is felt", 2},
    {" So long as this point is accepted"},
    {" While your knowledge is respected"},
    {" For as long as this message is welcomed"},
    {" While this lesson is practiced"},
    {" As long as this meaning is cherished"},
    {" While this point is taken to heart"},
    {" For the time that this knowledge is useful"},
    {" While this message rings true", 2},
    {" As long as your lesson is honored"},
    {" While this meaning is clear to you"},
    {" So long as this knowledge is shared"},
    {" While this point still matters"},
    {" For as long as this lesson is lived"},
    {" While this message is believed"},
    {" As long as this meaning holds true"},
    {" While this knowledge is put to use"},
    {" So long as this point is valued"},
    {" While this lesson is fresh in your mind"},
    {" For as long as this message is trusted"},
    {" While this meaning speaks to you"},
    {" As long as this knowledge serves you", 2},
    {" While this point is kept in mind"},
    {" During the time this lesson is valued"},
    {" While this message is respected"},
    {" As long as this meaning is understood"},
    {" While this knowledge is accepted"},
    {" For as long as this point is felt"},
    {" While your lesson is accepted"},
    {" So long as this message is valued"},
    {" While this meaning is remembered"},
    {" As long as this knowledge is honored"},
    {" While this point is believed"},
    {" For as long as your lesson is felt"},
    {" While this message is understood"},
    {" As long as this meaning guides you"},
    {" While this knowledge is cherished"},
    {" So long as this point rings true"},
    {" Only while this lesson is respected"},
    {" For as long as this message is remembered"},
    {" While this meaning is shared"},
    {" As long as this knowledge is welcomed"},
    {" As long as this point is honored"},
    {" While this lesson is trusted", 2},
    {" As long as this message guides you"},
    {" While this meaning is valued"},
    {" For as long as this knowledge is remembered"},
    {" So long as this lesson is understood"},
    {" While this point is welcomed"},
    {" As long as this message is put into practice"},
    {" Only while this meaning is trusted"},
    {" While this knowledge is felt"},
    {" For as long as this point is remembered"},
    {" As long as this lesson is applied"},
    {" While this message is cherished"},
    {" So long as this meaning is honored"},
    {" While this knowledge is believed"},
    {" As long as this point is respected"},
    {" During the time this lesson is welcomed"},
    {" For as long as this message is shared"},
    {" While this meaning is lived out"},
    {" As long as this knowledge is valued"},
    {" So long as this point is cherished"},
    {" So long as this lesson is believed"},
    {" While this message is accepted", 2},
    {" As long as this meaning is respected"},
    {" For as long as this knowledge is understood"},
    {" While this point is trusted"},
    {" As long as this lesson is cherished"},
    {" While this message is valued"},
    {" While your knowledge is trusted"},
    {" So long as this meaning is welcomed"},
    {" As long as this point serves you"},
    {" While this lesson still speaks to you"},
    {" For as long as this message is honored"},
    {" While this knowledge is kept in mind"},
    {" Whenever this meaning is felt"},
    {" Whenever this lesson is remembered"},
    {" Whenever this message is heard"},
    {" Whenever this point is accepted"},
    {" Whenever this knowledge is needed"},
    {" While this meaning is alive in you"},
    {" As long as this lesson is taken seriously"},
    {" While this message comforts you"},
    {" For as long as this point is relevant"},
    {" So long as this knowledge is clear to you"},
    {" As long as this message makes sense to you"},
    {" While this lesson is appreciated"},
    {" While this knowledge inspires you"},
    {" While this message is embraced"},
    {" For the time that this lesson feels right"},
    {" For the time that this meaning is needed"},
};

// Frames until it becomes unimportant or fades (1051-1090).
constexpr Entry kUntilFaded[] = {
    {" Until this message no longer evokes a fantasy"},
    {" Until this lesson no longer seems important"},
    {" Until this meaning fades", 2},
    {" Until this point loses its hold on you"},
    {" Until this knowledge is no longer needed"},
    {" Until this message fades from memory"},
    {" Until this meaning no longer moves you"},
    {" Until this lesson has served its purpose"},
    {" Until this point no longer matters", 2},
    {" Until this knowledge grows stale"},
    {" Until this message loses its urgency"},
    {" Until this meaning slips away"},
    {" Until this lesson feels ordinary"},
    {" Until this point seems trivial"},
    {" Until this knowledge is outgrown"},
    {" Until this message no longer stirs you"},
    {" Until this meaning is forgotten"},
    {" Until this lesson no longer applies"},
    {" Until this point fades into the background"},
    {" Until this knowledge no longer surprises you"},
    {" Until this message becomes unimportant"},
    {" Until this meaning loses its color"},
    {" Until this lesson is replaced by a deeper one"},
    {" Until this point no longer troubles you"},
    {" Until this knowledge seems obvious"},
    {" Until this message no longer speaks to you"},
    {" Until this meaning wears thin"},
    {" Until this lesson becomes a distant memory"},
    {" Until this point is no longer in question"},
    {" Until this knowledge stops guiding you"},
    {" Until this message grows quiet"},
    {" Until this meaning no longer needs your attention"},
    {" Until this lesson loses its sting"},
    {" Until this point no longer seems true"},
    {" Until this knowledge fades"},
    {" Until this message is no longer heard"},
    {" Until this meaning has done its work"},
    {" Until this lesson is no longer new"},
};

// Frames for the time that the user learns from, accepts, trusts, listens to
// or values it (1091-1140).
constexpr Entry kWhileYouLearn[] = {
    {" While you learn from this lesson", 2},
    {" As long as you accept this message", 2},
    {" While you trust this meaning", 2},
    {" For as long as you listen to this message"},
    {" While you value this knowledge", 2},
    {" As long as you learn from this point"},
    {" While you accept this meaning"},
    {" So long as you trust this knowledge"},
    {" While you listen to this lesson"},
    {" As long as you value this point"},
    {" While you are still learning from this message"},
    {" For as long as you accept this lesson"},
    {" While you trust this point"},
    {" As long as you listen for this meaning"},
    {" While you value this message"},
    {" So long as you learn from this knowledge"},
    {" While you accept this point"},
    {" As long as you trust this lesson"},
    {" While you listen to what this knowledge tells you"},
    {" For as long as you value this meaning"},
    {" While you are learning from this message"},
    {" As long as you are willing to accept this lesson"},
    {" While you continue to trust this knowledge"},
    {" So long as you keep listening to this message"},
    {" While you hold this point dear"},
    {" While you draw on this knowledge"},
    {" For as long as you take this lesson to heart"},
    {" While you give weight to this message"},
    {" As long as you rely on this point"},
    {" While you make room for this meaning"},
    {" So long as you keep this lesson close"},
    {" While you pay attention to this message"},
    {" As long as you believe in this knowledge"},
    {" While you remain open to this point"},
    {" For as long as you return to this meaning"},
    {" While you welcome this message"},
    {" As long as you honor this lesson"},
    {" While you heed this knowledge"},
    {" So long as you treasure this point"},
    {" While you reflect on this meaning"},
    {" As long as you stay with this message"},
    {" While you take this knowledge seriously"},
    {" For as long as you carry this lesson with you"},
    {" Whenever you learn from this message"},
    {" Whenever you trust this meaning"},
    {" Whenever you listen to this lesson"},
};

// These six texts are added once each, in this order, right after the Cond-lead header. "
// Although" and " Because" each stand twice, so they are drawn more often.
constexpr std::string_view kCondLead[] = {
    " Although", " Although", " Even though", " Because", " Because", " Only because",
};
// Same length and the same words as kCondLead at every position except the second and third, where
// " But" and " However" stand in place of " Even though" and " Because".
constexpr std::string_view kCondLag[] = {
    " Although", " But", " However", " Because", " Because", " Only because",
};

// The "it is what" leads are built from a subject and a predicate so that
// the statement and its question form come from the same row.
struct Lead {
    std::string_view subject;  // "It", "The answer", ...
    std::string_view verb;     // "is", or a verb in its third person form
    // Left empty for every "is" lead, because Question reads `base` only when `verb` is not "is".
    std::string_view base;     // the verb's base form, for "Does ... <base>"
    std::string_view rest;     // "as", "just what", ...
};

// The six forms that each subject takes.
constexpr std::string_view kSixForms[] = {"as", "as", "just as", "what", "what", "just what"};
// The six plain "It is ..." forms are added six times over, giving 36 slots. Each of the four
// other "is" subjects gets its six forms once, giving 24 slots. This makes "It" the most frequent
// subject.
constexpr int kPlainRuns = 6;
// Each subject is written with a capital first letter, which Question relies on when it moves the
// subject after the verb.
constexpr std::string_view kIsSubjects[] = {"The answer", "Your answer", "The response", "Your response"};
// Seven verbs, first on "The answer", then on "The response".
constexpr std::string_view kVerbs[][2] = {
    {"reveals", "reveal"},     {"shows", "show"},         {"illuminates", "illuminate"},
    {"reflects", "reflect"},   {"validates", "validate"}, {"confirms", "confirm"},
    {"explains", "explain"},
};
// The order of this array and of kVerbs sets the order of the last 14 leads: all seven verbs on
// "The answer", then all seven on "The response".
constexpr std::string_view kVerbSubjects[] = {"The answer", "The response"};

// Both the It-is-what and the Is-it-what groups are generated by calling this with a different
// `use`, so both visit the same 74 rows in the same order. The k-th statement and the k-th
// question then share a row and stay the same distance from their headers. With headers at 1155
// and 1230, the statements fill 1156-1229 and the questions fill 1231-1304.
template <typename F>
void ForEachLead(F&& use)
{
    // 6 runs times 6 forms gives 36 rows, all with subject "It" and verb "is".
    for (int run = 0; run < kPlainRuns; ++run)
        for (std::string_view form : kSixForms)
            use(Lead{"It", "is", "", form});
    // 4 subjects times 6 forms gives 24 rows. Form order follows kSixForms, so "as" comes twice
    // before "just as".
    for (std::string_view subject : kIsSubjects)
        for (std::string_view form : kSixForms)
            use(Lead{subject, "is", "", form});
    // 2 subjects times 7 verbs gives 14 rows, all ending in "what". kVerbs pairs the third-person
    // verb with its base form for the question.
    for (std::string_view subject : kVerbSubjects)
        for (const auto& verb : kVerbs)
            use(Lead{subject, verb[0], verb[1], "what"});
}

// Builds the statement form by joining a leading blank with the subject, the verb and the rest:
// {"Your answer", "is", "", "just as"} gives " Your answer is just as".
std::string Statement(const Lead& l)
{
    // For "is" rows the empty `base` plays no part. Only Question uses it.
    return " " + std::string(l.subject) + " " + std::string(l.verb) + " " + std::string(l.rest);
}

// "It is as" -> "Is it as"; "The answer reveals what" -> "Does the answer reveal what".
std::string Question(const Lead& l)
{
    // Takes a copy, so the static table is left as it is while the first letter is lowered.
    std::string subject(l.subject);
    // Lowers the first character by shifting it from the capital range to the small range. This
    // holds only for an uppercase ASCII letter, and the subject must not be empty. Each subject in
    // these tables starts with 'I', 'T' or 'Y', so "The response" becomes "the response".
    subject[0] = static_cast<char>(subject[0] - 'A' + 'a');
    // An "is" lead is turned into a question by putting "Is" in front: {"It", "is", "", "just
    // what"} gives " Is it just what".
    if (l.verb == "is")
        return " Is " + subject + " " + std::string(l.rest);
    // Any other verb needs "Does" and the base form: {"The response", "shows", "show", "what"}
    // gives " Does the response show what".
    return " Does " + subject + " " + std::string(l.base) + " " + std::string(l.rest);
}

// Leads that end before a clause (1306-1424).
constexpr Entry kYouBelieve[] = {
    // What the user believes, or chooses or is willing to believe.
    {" You believe", 8},
    {" You truly believe"},
    {" You firmly believe"},
    {" You still believe"},
    {" You have come to believe"},
    {" You secretly believe"},
    {" You want to believe"},
    {" You are tempted to believe"},
    {" You were taught to believe"},
    {" You choose to believe", 4},
    {" You unconsciously choose to believe", 2},
    {" You deliberately choose to believe"},
    {" You are willing to believe", 2},
    {" You are ready to believe"},
    {" You refuse to believe"},
    {" You are learning to believe"},
    // What the user knows, assumes or presumes.
    {" You know", 7},
    {" You already know"},
    {" You know deep down"},
    {" You have always known"},
    {" You suspect"},
    {" You are certain"},
    {" You see clearly"},
    {" You assume", 4},
    {" You quietly assume"},
    {" You have long assumed"},
    {" You presume", 3},
    {" You have always presumed"},
    // What the user has expected or known.
    {" You have expected", 3},
    {" You have always expected"},
    {" You expected all along"},
    {" You have known for some time"},
    {" You knew from the start"},
    {" You once knew"},
    // What the user wants to know or learn.
    {" You want to know", 4},
    {" You want to learn", 3},
    {" You long to know"},
    {" You are eager to learn"},
    {" You need to know"},
    {" You hope to discover"},
    {" You wish to understand"},
    {" You are curious to learn"},
    // What the user's inner self knows.
    {" Your inner self knows", 4},
    {" Your inner self already knows", 2},
    {" Your inner self recognizes"},
    {" Your heart knows"},
    {" Your deeper self understands"},
    {" Your intuition tells you"},
    {" Something within you knows"},
    {" Your inner voice says"},
    // What the user is thinking or feeling.
    {" You think", 5},
    {" You are thinking"},
    {" You feel", 5},
    {" You are feeling"},
    {" You sense", 3},
    {" You wonder whether"},
    {" You are wondering if"},
    {" You have a feeling"},
    {" You cannot help thinking"},
    // What the user's sensations, dreams or choices mean or reveal.
    {" Your dreams reveal", 3},
    {" Your dreams suggest"},
    {" Your sensations tell you"},
    {" Your feelings reveal"},
    {" Your choices show"},
    {" Your choices reveal", 2},
    {" Your body tells you"},
    {" Your dreams mean"},
    {" Your actions reveal"},
    {" Your reactions show"},
    {" Your emotions suggest"},
    {" Your habits reveal"},
    {" Your silence reveals"},
};

// The user's beliefs, attitudes, desires, thoughts, intentions, choices and
// ways of thinking (1426-1481).
constexpr Entry kYourBelief[] = {
    {" Your belief", 5},
    {" Your hidden belief", 2},
    {" Your conviction", 2},
    {" Your philosophy", 2},
    {" Your attitude", 2},
    {" Your desire", 4},
    {" Your deepest desire"},
    {" Your thought", 3},
    {" Your intention", 3},
    {" Your choice", 3},
    {" Your opinion"},
    {" Your assumption"},
    {" Your expectation"},
    {" Your hope"},
    {" Your wish"},
    {" Your point of view"},
    {" Your outlook"},
    {" Your perspective"},
    {" Your mindset"},
    {" Your way of thinking", 2},
    {" Your reasoning"},
    {" Your judgment"},
    {" Your decision"},
    {" Your purpose"},
    {" Your motive"},
    {" Your preference"},
    {" Your longing"},
    {" Your principle"},
    {" Your ideal"},
    {" Your faith"},
    {" Your doubt"},
    {" Your certainty"},
    {" Your leaning"},
    {" Your inner conviction"},
    {" Your unspoken intention"},
    {" Your worldview"},
    {" Your plan"},
    {" Your resolve"},
};

// Conditional leads that end before their object (1483-1602).
constexpr Entry kIfAssociate[] = {
    // What it shows or touches (1483-1518).
    {" If it shows", 3},
    {" If it makes visible", 2},
    {" If it hints at", 2},
    {" If it points to", 2},
    {" If it touches", 2},
    {" If it reveals", 3},
    {" If it brings to light"},
    {" If it touches on"},
    {" If it reflects", 2},
    {" If it uncovers"},
    {" If it suggests", 2},
    {" If it exposes"},
    {" If it reminds you of"},
    {" If it calls to mind"},
    {" If it illuminates"},
    {" If it echoes"},
    {" If it stirs"},
    {" If it awakens"},
    {" If it draws attention to"},
    {" If it sheds light on"},
    {" If it mirrors"},
    {" If it speaks to"},
    {" If it clarifies"},
    {" If it evokes"},
    {" If it highlights"},
    {" If it affects"},
    // What it is tied to (1519-1536).
    {" If it is related to", 3},
    {" If it is connected to", 2},
    {" If it is linked to", 2},
    {" If it is tied to"},
    {" If it is bound up with"},
    {" If it belongs with"},
    {" If it depends on"},
    {" If it grows out of"},
    {" If it is rooted in"},
    {" If it is part of"},
    {" If it springs from"},
    {" If it goes hand in hand with"},
    {" If it is woven into"},
    {" If it is attached to"},
    // The user's linking of it (1537-1554).
    {" If you connect it with", 3},
    {" If you interrelate it with", 2},
    {" If you associate it with", 2},
    {" If you link it to"},
    {" If you relate it to", 2},
    {" If you compare it with"},
    {" If you identify it with"},
    {" If you join it with"},
    {" If you tie it to"},
    {" If you combine it with"},
    {" If you see it alongside"},
    {" If you bring it together with"},
    {" If you place it beside"},
    // Finding or not dismissing its implication, association or connection (1555-1578).
    {" If you learn its implication with", 2},
    {" If you find its connection with", 3},
    {" If you find its association with", 2},
    {" If you discover its link with"},
    {" If you see its implication for"},
    {" If you do not dismiss its connection with", 2},
    {" If you do not dismiss its implication for"},
    {" If you do not ignore its association with"},
    {" If you notice its connection with", 2},
    {" If you recognize its association with"},
    {" If you grasp its implication for"},
    {" If you uncover its connection with"},
    {" If you accept its association with"},
    {" If you realize its implication for"},
    {" If you trace its connection with"},
    {" If you explore its association with"},
    {" If you do not overlook its link with"},
    {" If you understand its connection with"},
    // Discovering or learning how or why it may be tied to something (1579-1602).
    {" If you learn how it may be associated with", 2},
    {" If you learn why it may be connected with", 2},
    {" If you discover how it may be related to", 2},
    {" If you discover why it may be tied to", 2},
    {" If you learn how it may influence your feelings about"},
    {" If you discover how it may shape your view of"},
    {" If you learn why it may color your thoughts about"},
    {" If you see how it may be linked to"},
    {" If you understand why it may matter to"},
    {" If you find out how it may affect your choices about"},
    {" If you learn how it may change your attitude toward"},
    {" If you discover how it may strengthen your bond with"},
    {" If you learn why it may weaken your trust in"},
    {" If you discover why it may draw you toward"},
    {" If you learn how it may keep you from"},
    {" If you realize how it may be bound up with"},
    {" If you discover how it may guide your approach to"},
    {" If you learn why it may stir your feelings about"},
    {" If you see why it may hold you back from"},
    {" If you discover why it may bias your involvement with"},
};

}  // namespace

// Fills phrase bank 1 in one pass. Each group is a header followed by its entries, and slots are
// numbered in call order. So the ranges in the table comments hold only as long as every earlier
// call keeps its length: one entry added to kExpectYes moves every later index by two, once for
// the yes group and once for the derived no group.
void LoadLcm1(BankState& banks)
{
    // Slots 0 and 1 stay empty: the first group has no header.
    BankFill fill(banks, 1, 2);

    // The answers fill 2-52 with no header before them. The first header, " Expect-yes", lands at
    // 53.
    AddAll(fill, kAnswers);

    // Header at 53. kExpectYes adds up to 101 slots (17 for expectation, 14 each for preference,
    // valuation, feelings and what it would bring, 15 for willingness, 13 for what is already
    // known), filling 54-154.
    fill.Add(" Expect-yes");
    AddAll(fill, kExpectYes);

    // Header at 155, so the no questions take 156-256, one for one with the yes questions.
    fill.Add(" Expect-no");
    // Each question keeps its own repeat count, so the no group has the same weighting as the yes
    // group. " Do you expect a no answer" stands twice, just as its yes form does.
    for (const Entry& q : kExpectYes)
        fill.Repeat(RewriteWords(q.text, "yes", "no", "no", "yes"), q.times);

    // Header at 257.
    fill.Add(" Consider-no");
    // The array is added four times over, like the short time frames: 22 imperatives times 4 gives
    // 88 slots, 258-345.
    fill.Repeat(kConsiderNo, 4);
    // Two more runs with "no" rewritten as "not-yes" give 44 slots, 346-389. Only the whole word
    // "no" is changed, so " Assume for now that the answer is not-yes".
    for (int run = 0; run < 2; ++run)
        for (std::string_view t : kConsiderNo)
            fill.Add(RewriteWords(t, "no", "not-yes"));
    // One run with "the opposite of yes" gives 22 slots, 390-411. The replacement holds blanks,
    // but it is inserted as it is and never scanned again.
    for (std::string_view t : kConsiderNo)
        fill.Add(RewriteWords(t, "no", "the opposite of yes"));
    // Two verbs and 33 tails give 66 combinations after the rewritten runs. This leaves the
    // Will-you header at 478, where the kWillYou comment places its first lead at 479.
    Expand(fill, " {verb}{tail}", {{"verb", {"Accept", "Choose"}}, {"tail", kLesserAnswer}});

    fill.Add(" Will-you");
    // The modal leads take 479-531: 24 plain modal openings, 14 of willingness and readiness, and
    // 15 of choice, permission or effort.
    AddAll(fill, kWillYou);

    // Header at 532. No other header follows until " Temporally", so the best-answer imperatives,
    // the comparison leads, the "what" leads and the two " Because" slots all belong to this
    // group, which runs to 795.
    fill.Add(" Imagine-best-answer");
    AddAll(fill, kImagineBest);
    // " As" 19 times and " Just as" 18 times give 37 slots, 721-757.
    AddAll(fill, kComparison);
    // 36 slots, 758-793.
    AddAll(fill, kWhatLeads);
    // Fills 794-795, which puts the Temporally header at 796, just before the short frames' range.
    fill.Repeat(" Because", 2);

    // Header at 796. The group runs through the three longer frame tables to 1140.
    fill.Add(" Temporally");
    // 144 slots, 797-940. This is the array form of Repeat, which stands the whole list of eight
    // once per run.
    fill.Repeat(kShortFrames, kShortFrameRuns);
    // 110 slots, 941-1050. They are followed with no header by the fading frames, 1051-1090, and
    // the frames of what the user does, 1091-1140.
    AddAll(fill, kWhileValued);
    AddAll(fill, kUntilFaded);
    AddAll(fill, kWhileYouLearn);

    // Header at 1141, so the six leads take 1142-1147.
    fill.Add(" Cond-lead");
    fill.Add(kCondLead);
    // Header at 1148, so the six lag words take 1149-1154.
    fill.Add(" Cond-lag");
    fill.Add(kCondLag);

    // Header at 1155, so the 74 statements take 1156-1229.
    fill.Add(" It-is-what");
    ForEachLead([&](const Lead& l) { fill.Add(Statement(l)); });
    // Header at 1230, so the 74 questions take 1231-1304 in the same row order as the statements.
    fill.Add(" Is-it-what");
    ForEachLead([&](const Lead& l) { fill.Add(Question(l)); });

    // Header at 1305, so kYouBelieve starts at 1306 and ends at 1424.
    fill.Add(" You-believe");
    AddAll(fill, kYouBelieve);
    // Header at 1425, so the belief nouns take 1426-1481.
    fill.Add(" Your-belief");
    AddAll(fill, kYourBelief);
    // Header at 1482, so the conditional leads take 1483-1602. This is the last group of the bank.
    fill.Add(" If-you-associate");
    AddAll(fill, kIfAssociate);
}

}  // namespace kvr
