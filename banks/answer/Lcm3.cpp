/*
 * Builds bank 3 as one ordered run of texts. A catalogue of directions is stored once in constexpr
 * tables, where a slot may copy an earlier slot, with or without a lowercased lead-in.
 * DirectionTexts turns the catalogue into a vector of finished sentences indexed by slot number,
 * and BareForm derives each slot's bare verb form from that sentence. LoadLcm3 then sends
 * everything to a BankFill in a fixed section order, each section opened by a label text. The
 * combinatorial sections (frames, connectives and focus phrases) are generated through Expand and
 * FocusRun from the smaller phrase tables.
 */
#include "banks/bank_fill.h"
#include "banks/expand.h"
#include "platform/base/cp1252.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvr {
namespace {

// Bank 3: what a response says about its answer and where the user should
// turn next. One catalogue of directions is told three times (as sentences,
// in bare verb form and as qualifying clauses); the rest are concessive
// frames, connectives and lead phrases.

// One direction of the catalogue: either its own text, or a copy of an
// earlier direction; a copy behind a lead-in has its first letter lower-cased.
struct Direction {
    // Not explicit, so each string literal in Directions becomes an entry with its own text; from
    // stays 0 and lead stays empty.
    constexpr Direction(const char* own) : text(own) {}
    // Builds a copy entry whose text stays empty; DirectionTexts fills it in later from slot
    // `copied`. The lead-in is joined to that text with no separator, so it must end in its own
    // space, as "Use this to " does.
    constexpr Direction(int copied, std::string_view leadIn) : from(copied), lead(leadIn) {}
    // Empty for copy entries; only read when from is 0.
    std::string_view text;
    int from = 0;  // the direction copied; 0 for a direction with its own text
    // Empty for a verbatim copy; otherwise it is prefixed to the copied text after that text's
    // first letter is lowercased.
    std::string_view lead;
};

// Verbatim copy of an earlier slot. For example, slot 56 is Again(50), so it resolves to "Evoke a
// positive interpretation" exactly as slot 50 does.
constexpr Direction Again(int direction)
{
    return {direction, {}};
}
// Copy behind "Use this to ". For example, slot 238 is UseThisTo(236): "Strengthen your belief in
// your desire" becomes "Use this to strengthen your belief in your desire". The bare form later
// strips this lead-in again through the "Use this to " rule in BareOpenings.
constexpr Direction UseThisTo(int direction)
{
    return {direction, "Use this to "};
}

// Slot numbers start at 2, so Directions[0] is slot 2 and slot d lives at Directions[d - 2].
constexpr int FirstDirection = 2;
// The inclusive upper slot; together with FirstDirection it fixes the catalogue at 284 entries and
// the resolved vector at 286 strings.
constexpr int LastDirection = 285;

// The directions, numbered by their slots (2 to 285).
constexpr Direction Directions[] = {
    // 2-8: the experience of the moment that matters most
    "Evoke a valuable experience of self-knowledge",
    "Evoke the most important experience of this moment in your life",
    "Realize what is most valuable in your present experience",
    "Accept the most relevant experience of this moment",
    "Learn from the most timely experience in your life",
    "Evoke the experience that matters most to you now",
    "Realize that this moment holds a valuable experience for you",
    // 9-12: value within the experience
    "Discover a new value within your experience",
    "Recognize the value that already exists within your experience",
    "Reveal the hidden value within your present experience",
    "Realize that your experience holds a value you have not yet seen",
    // 13-18: self-knowledge
    "Address the self-knowledge you have been holding back",
    "Stimulate the self-knowledge you have not yet put into words",
    "Evoke the self-knowledge that lies within you",
    "Reveal your self-knowledge to yourself",
    "Become aware of what you already know about yourself",
    "Remind yourself of your own self-knowledge",
    // 19-26: your own thought and feeling; ideas and viewpoints
    "Realize that your own thought is the real response",
    "Accept your own feeling as the real response to your question",
    "Evoke a new idea from within yourself",
    "Evoke an idea that you already hold but seldom express",
    "Uncover a hidden idea that shapes your thinking",
    "Evoke a new viewpoint on your question",
    "Examine the viewpoint that you already hold",
    "Reveal a hidden viewpoint that colors your feelings",
    // 27-35: lessons of intention, choice and trust
    "Learn how your intention becomes your experience",
    "Encourage yourself to learn the knowledge of self-creation",
    "Learn how your hidden desire shapes your future",
    "Learn how your hidden belief shapes your future",
    "Learn that you can always make other choices than the ones you have made",
    "Realize the importance of the challenge before you",
    "Learn to trust yourself more than the doubts you carry",
    "Learn to trust the people around you",
    "Learn to trust the world in which you live",
    // 36-45: self-awareness, self-worth, self-power, decisions
    "Clarify your self-awareness in the midst of this situation",
    "Clarify your sense of self-worth",
    "Clarify your self-power and how you choose to use it",
    "Clarify how you go about decision-making",
    "Encourage a change in your self-awareness",
    "Encourage a change in the way you value yourself",
    "Reveal the ways you deny your own self-worth",
    "Reveal how you deny your self-power",
    "Reverse the denial of your self-worth",
    "Reverse the denial of your power to make decisions",
    // 46-49: the meaning that matters most
    "Focus on the most important meaning of this",
    "Focus on the most relevant meaning for you",
    "Realize that lesser issues can wait while you attend to this",
    "Set aside what matters less and attend to what matters most",
    // 50-61: positive interpretation and no judgment, stored twice
    "Evoke a positive interpretation",
    "Avoid a negative interpretation",
    "Affirm a positive conclusion",
    "Dispel a negative conclusion",
    "Avoid making a judgment",
    "Prevent implying a judgment",
    Again(50),
    Again(51),
    Again(52),
    Again(53),
    Again(54),
    Again(55),
    // 62-65: realization and viewpoint
    "Lead yourself toward a more significant realization",
    "Reinforce a positive viewpoint",
    "Release a negative viewpoint that keeps you from moving forward",
    "Realize when you are misleading yourself",
    // 66-72: personal rather than cultural belief
    "Realize which of your beliefs are personal and which are cultural",
    "Do not focus on your cultural belief",
    "Accept your personal belief as your own",
    "Think for yourself",
    "Feel for yourself instead of feeling what others expect",
    "Realize that your personal belief matters more than the beliefs of the culture around you",
    "Accept your own thoughts and feelings before those of others",
    // 73-93: meaning rather than fact
    "Realize that this answer offers meaning rather than fact",
    "Do not take this answer as fact",
    "Accept this as meaning and not as fact",
    "Do not treat this as a prediction",
    "Do not expect this to tell your future",
    "Do not let this answer replace your own decision",
    "Do not decide anything because of this answer alone",
    "Do not feel that you must accept this",
    "Do not believe this simply because it is given",
    "Realize that you are free to reject this answer",
    "Remind yourself that this is stimulation and not information",
    "Realize that the value of this lies in what it means to you",
    "Do not search this for facts about your situation",
    "Do not use this to predict what will happen",
    "Do not hand your decision over to this answer",
    "Do not mistake this answer for information",
    "Do not accept this unless it has meaning for you",
    "Do not let this make your choices for you",
    "Accept that the decision remains yours",
    "Realize that no answer can make your decision for you",
    "Accept only what has meaning for you",
    // 94-104: staying with the topic; no firm conclusion
    "Do not stray from your topic",
    "Stay with the topic of your question",
    "Do not read more into this than it implies",
    "Accept that this has a limited implication",
    "Do not let this affect you more than it should",
    "Realize that this is meant to touch your feelings only lightly",
    "Do not draw a firm conclusion from this",
    "Do not carry this beyond your present topic",
    "Do not let this answer weigh on your emotions",
    "Hold any conclusion you draw from this loosely",
    "Do not settle on a final conclusion yet",
    // 105-128: a partial answer and a starting point
    "Do not take this as the whole answer",
    "Accept that this is only part of the answer",
    "Realize that this answer is partial and leaves much unsaid",
    "Accept that this is not strictly fact",
    "Do not treat this as the complete truth",
    "Do not hold on to this if it later seems invalid",
    "Realize that this may later seem invalid",
    "Accept that this answer may not hold true over time",
    "Realize that this is one narrow view",
    "Realize that there are other answers to your question",
    "Do not regard this as the only possible answer",
    "Do not let this narrow your view",
    "Accept this as one view among many",
    "Look beyond this to the other answers available to you",
    "Do not take this as a recommendation",
    "Do not act on this as though it were advice",
    "Realize that this recommends nothing and leaves the choice to you",
    "Do not treat this as a course to follow",
    "Use this as a starting point",
    "Accept this as a place to begin",
    "Use this as an opening to further thought",
    "Begin your own reflection from here and see where it leads",
    "Realize that this is a beginning and not an end",
    "Use your own understanding to build on this",
    // 129-133: while the question is present
    "Consider this while your question is still present to you",
    "Reflect on this while the issue is still fresh",
    "Accept this while your question is still alive in you",
    "Think about this while the issue still matters to you",
    "Realize that this matters most while your question is present",
    // 134-157: an answer that can change
    "Realize that this answer can change",
    "Accept that hidden knowledge can change this answer",
    "Realize that a hidden meaning may alter this answer",
    "Make an effort to search for the hidden meaning of this",
    "Allow the possibility that this answer can change",
    "Change this answer once you recognize its hidden meaning",
    "Realize that your reflection can change this answer",
    "Realize that your actions can change this answer",
    "Reflect on this and let it change",
    "Act on what you learn and watch your view of this answer change",
    "Accept that time may change this answer",
    "Return to this after some time has passed",
    "Realize that you may see this differently in time",
    "Allow time to reveal the fuller meaning of this",
    "Accept that the implication of this can reverse",
    "Realize that this may come to imply its opposite",
    "Consider how this would read if its meaning were reversed",
    "Turn this answer around and see what it reveals",
    "Let your new knowledge reshape this answer",
    "Accept that what you discover can change what this means",
    "Allow your viewpoint to change over time",
    "Realize that a changed viewpoint will change what this answer means to you",
    "Realize that learning what is hidden will change this answer",
    "Expect this answer to change as you change",
    // 158-170: beyond the expected
    "Do not look only for the obvious meaning",
    "Do not expect this to say what you expected",
    "Do not dismiss this because it seems unexpected",
    "Break the rigidity of your expectation",
    Again(161),
    "Look past what you expected to find",
    "Do not reject this because it seems wrong",
    "Accept that this may seem factually incorrect",
    "Realize that a seemingly wrong answer can still hold meaning",
    "Search beyond the obvious meaning of this",
    "Accept that this may surprise you",
    "Loosen your hold on what you thought you would hear",
    "Question the expectation you brought to this",
    // 171-183: willingness to change a viewpoint
    "Recognize the viewpoint that you refuse to change",
    "Realize that you are holding tightly to a viewpoint",
    "Ask yourself why you refuse to change your viewpoint",
    "Realize that your viewpoint may no longer serve you",
    "Be willing to change your viewpoint",
    "Be willing to see this differently",
    "Be willing to question what you believe is certain",
    "Change your viewpoint",
    "Break the intransigence of your viewpoint",
    Again(179),
    "Be willing to consider a new meaning",
    "Be willing to let go of an old viewpoint",
    "Consider the new meaning this brings you",
    // 184-200: what matters: desire, belief, life experience
    "Do not avoid what matters to you",
    "Do not turn away from the real issue",
    "Face what is most important in this",
    "Look closely at what you desire",
    "Be willing to examine your belief",
    "Be willing to examine your desire",
    "Do not make your decision apart from your life experience",
    "Base your decisions on your life experience",
    "Evoke the life experience that gives rise to your motivation",
    "Resolve the conflict in your viewpoint",
    Again(193),
    "Do not ignore the conflict in your viewpoint",
    "Do not deny that your viewpoint is divided",
    "Do not dismiss what your life experience has taught you",
    "Explore the conflict within your viewpoint",
    "Learn from your life experience",
    "Realize that your knowledge comes from what you have lived",
    // 201-217: accepting the answer for its effect
    "Accept this for its effect rather than as fact",
    "Accept this even if you do not understand it",
    "Accept this answer for what it stirs within you",
    "Realize that you need not understand this for it to affect you",
    "Let this affect you before you try to understand it",
    "Accept the effect of this without judging it",
    "Feel the effect of this answer before you weigh its truth",
    "Experience this answer rather than analyze it",
    "Examine this answer further before you decide what it means",
    "Explore this answer more deeply",
    "Experience the meaning of this answer",
    Again(211),
    "Do not force yourself to understand this",
    "Realize that it is your choice to see this",
    "Choose to see what this shows you",
    "Accept that only you can choose to see its meaning",
    "Look at this again with an open mind",
    // 218-235: attention and the effort to understand
    "Give this your full attention for a quiet moment",
    "Continue to explore what you do not understand",
    "Make an effort to understand the meaning of this",
    "Make an effort to understand what this asks of you",
    "Care about yourself by making the effort to understand",
    "Listen to what comes up in you",
    "Make an effort to understand your response to this",
    "Imagine what this could mean for you",
    "Follow the impulses that this evokes",
    "Do not dismiss what you do not understand in this",
    "Trust your own interpretation of what this is saying",
    "Listen for the quiet meaning beneath this",
    "Imagine yourself living the meaning of this",
    "Trust the impulse that this awakens in you",
    "Remain receptive to what this offers",
    "Do not turn away from this",
    "Do not close yourself to this",
    "Be receptive to the meaning of this",
    // 236-245: belief and desire
    "Strengthen your belief in your desire",
    "Alter your desire so it is more believable",
    UseThisTo(236),
    UseThisTo(237),
    "Help yourself to desire what is believable",
    "Strengthen your desire in your belief",
    "Alter your belief so it is more desirable",
    UseThisTo(241),
    UseThisTo(242),
    "Help yourself to believe what is desirable",
    // 246-257: affirmations
    "Affirm your empowerment",
    "Affirm your self-power",
    "Affirm the power of your choice",
    UseThisTo(246),
    UseThisTo(247),
    UseThisTo(248),
    "Affirm your worthiness",
    "Affirm your self-worth",
    "Affirm the worth of your uniqueness",
    UseThisTo(252),
    UseThisTo(253),
    UseThisTo(254),
    // 258-261: positive interpretation and fulfillment
    "Evoke a positive interpretation of your circumstance",
    "Do not interpret this negatively",
    "Seek the self-knowledge that leads to fulfillment",
    "Realize that knowing yourself leads to fulfillment",
    // 262-276: matters of your life
    "Understand the challenge that your life has placed before you",
    "Understand the change taking place in your life",
    "Understand how you have developed as a person",
    "Understand your personality more fully",
    "Learn what your future may hold",
    "Understand what your past has given you",
    "Learn what your present circumstance is teaching you",
    "Understand what truly motivates you",
    "Learn what your dreams are telling you",
    "Understand your feelings about this part of your life",
    "Learn where to place your focus",
    "Understand what your priority should be",
    "Learn how to make your decisions with confidence",
    "Understand the decision that is before you",
    "Learn what matters most in your life right now",
    // 277-285: chosen knowledge and guidance
    "Accept the knowledge that you have chosen",
    "Accept the guidance that you have chosen",
    "Accept the knowledge that has been revealed to you",
    "Accept the guidance that you have revealed to yourself",
    "Accept that what this tells you lies within your power",
    "Accept that this tells you nothing beyond your power to change",
    "Accept that this tells you nothing you cannot understand",
    "Accept that this tells you nothing beyond your power to choose",
    "Accept that this tells you nothing beyond your understanding",
};
// Pins the catalogue at 284 entries. It does not check the slot numbers used elsewhere: inserting
// or removing an entry shifts every later slot and silently misaligns the Again and UseThisTo
// arguments, BareDepartures, DirectionWithoutBareForm and the positional pairing with Clauses.
static_assert(std::size(Directions) == LastDirection - FirstDirection + 1);

// The bare verb form of a direction rewrites only its opening; the first
// rule whose opening matches applies, and the result starts with a capital.
struct Rewrite {
    // Matched as an exact, case-sensitive prefix of the resolved sentence with starts_with, so
    // trailing spaces count.
    std::string_view opening;
    // Put in place of the opening; it may be empty, in which case the remainder becomes the start
    // of the bare form and is capitalized by UpperFirst.
    std::string_view replacement;
};
// Tried in this order and only the first match applies. "Make an effort to understand" has no
// trailing space, so "Make an effort to understand the meaning of this" becomes "Understand the
// meaning of this", with the remainder's own space kept. Slot 137, "Make an effort to search for
// the hidden meaning of this", matches no rule and keeps its sentence.
constexpr Rewrite BareOpenings[] = {
    {"Do not ", "Not-"},
    {"Be willing to ", ""},
    {"Use this to ", ""},
    {"Help yourself to ", ""},
    {"Make an effort to understand", "Understand"},
};

// Directions whose bare form is worded apart from the rules.
constexpr std::pair<int, std::string_view> BareDepartures[] = {
    {18, "Become aware of your own knowledge"},
    {28, "Learn the knowledge of self-creation"},
    {83, "Remember that this is stimulation and not information"},
    {138, "Accept the possibility that this answer can change"},
    {139, "Change the answer once you recognize its hidden meaning"},
    {154, "Accept that your viewpoint can change over time"},
    {219, "Continue to explore what you not-understand"},
    {222, "Care about your life by making the effort to understand"},
};

// The one direction without a bare form.
constexpr int DirectionWithoutBareForm = 62;

// The directions as clauses that qualify a statement, in catalogue order:
// one clause for each direction, two for directions 83, 89, 90, 100, 105,
// 178, 190 and 213, and a second clause for each of the last four
// directions after their first ones.
constexpr std::string_view Clauses[] = {
    // directions 2-8: the experience of the moment that matters most
    "To evoke a valuable experience of self-knowledge",
    "Meant to evoke the most important experience of this moment",
    "Meant to help you realize what is most valuable in your present experience",
    "If this helps you accept the most relevant experience of this moment",
    "For learning from the most timely experience in your life",
    "Meant to evoke the experience that matters most to you now",
    "If you realize that this moment holds something valuable for you",
    // directions 9-12: value within the experience
    "For discovering a new value within your experience",
    "If you recognize the value already present in your experience",
    "Meant to reveal the hidden value within your present experience",
    "If you see a value in your experience that you had missed",
    // directions 13-18: self-knowledge
    "Meant to address the self-knowledge you have been holding back",
    "For stimulating the self-knowledge you have not yet put into words",
    "To evoke the self-knowledge that lies within you",
    "If this helps you reveal your self-knowledge to yourself",
    "Meant to make you aware of what you already know about yourself",
    "Meant to remind you of your own self-knowledge",
    // directions 19-26: your own thought and feeling; ideas and viewpoints
    "Meant to show that your own thought is the real response",
    "If you accept your own feeling as the real response",
    "For evoking a new idea from within yourself",
    "If this evokes an idea that you already hold",
    "Meant to uncover a hidden idea that shapes your thinking",
    "To evoke a new viewpoint on your question",
    "Meant to help you examine the viewpoint you already hold",
    "For revealing a hidden viewpoint that colors your feelings",
    // directions 27-35: lessons of intention, choice and trust
    "Meant to show you how your intention becomes your experience",
    "If you encourage yourself to learn the knowledge of self-creation",
    "For learning how your hidden desire shapes your future",
    "If you learn how your hidden belief shapes your future",
    "Meant to remind you that you can always make other choices",
    "Meant to reveal the importance of the challenge before you",
    "For learning to trust yourself more than your doubts",
    "Meant to help you learn to trust the people around you",
    "Meant to help you trust the world in which you live",
    // directions 36-45: self-awareness, self-worth, self-power, decisions
    "To clarify your self-awareness in the midst of this situation",
    "If this helps you clarify your sense of self-worth",
    "For clarifying your self-power and how you choose to use it",
    "If you clarify how you go about decision-making",
    "Meant to encourage a change in your self-awareness",
    "If this encourages a change in the way you value yourself",
    "For revealing the ways you deny your own self-worth",
    "If you reveal how you deny your self-power",
    "Meant to reverse the denial of your self-worth",
    "Only if you reverse the denial of your power to make decisions",
    // directions 46-49: the meaning that matters most
    "Meant to turn you toward the most important meaning of this",
    "Meant to focus you on the most relevant meaning",
    "While lesser issues wait for your attention",
    "Only if you set aside what matters less",
    // directions 50-61: positive interpretation and no judgment, stored twice
    "If you evoke a positive interpretation",
    "If you avoid a negative interpretation",
    "If you affirm a positive conclusion",
    "If you dispel a negative conclusion",
    "If you avoid making a judgment",
    "If you refrain from implying a judgment",
    "Only to evoke a positive interpretation",
    "Only to avoid a negative interpretation",
    "Only to affirm a positive conclusion",
    "Only to dispel a negative conclusion",
    "Only to avoid making a judgment",
    "Only to keep from implying a judgment",
    // directions 62-65: realization and viewpoint
    "Meant to lead you toward a more significant realization",
    "For reinforcing a positive viewpoint of your life",
    "If you release a negative viewpoint that keeps you from moving forward",
    "Meant to show you when you are misleading yourself",
    // directions 66-72: personal rather than cultural belief
    "Meant to show which of your beliefs are personal and which are cultural",
    "Not for focusing on your cultural belief",
    "If you accept your personal belief as your own",
    "Meant to help you think for yourself",
    "For feeling for yourself instead of feeling what others expect",
    "If your personal belief matters more to you than the beliefs of your culture",
    "If you accept your own thoughts and feelings before those of others",
    // directions 73-93: meaning rather than fact
    "Meant to offer meaning rather than fact",
    "Not meant to be taken as fact",
    "Accepted as meaning and not as fact",
    "Not meant as a prediction of what lies ahead",
    "Not meant to tell you what your future holds",
    "Not meant to replace your own decision",
    "Not for deciding anything on the strength of this answer alone",
    "Not meant to be accepted unless you freely choose it",
    "Not meant to be believed simply because it is given",
    "To take or leave as you see fit",
    "If you remind yourself that this is stimulation and not information",
    "For stimulation and not information",
    "If the value of this lies in what it means to you",
    "For meaning rather than facts about your situation",
    "Not for predicting what will happen",
    "Not meant to take your decision from you",
    "Not interpreted as information about the world outside you",
    "Only if it has meaning for you",
    "Although you need not accept this unless it has meaning for you",
    "Not for making your choices for you",
    "Although your choices remain your own",
    "Although the decision remains yours",
    "Although no answer can make your decision for you",
    "If you accept only what has meaning for you",
    // directions 94-104: staying with the topic; no firm conclusion
    "Not meant to lead you away from your topic",
    "If you stay with the topic of your question",
    "Not meant to imply more than it says",
    "While its implication remains limited",
    "Not meant to affect you more than it should",
    "If you let this touch your feelings only lightly",
    "Not for drawing a firm conclusion",
    "Although what you take from it is up to you",
    "Not meant to reach beyond your present topic",
    "For reflection that does not weigh on your emotions",
    "If you hold any conclusion you draw from this loosely",
    "Although you need not settle on a final conclusion yet",
    // directions 105-128: a partial answer and a starting point
    "Not meant as the whole answer to your question",
    "Although this is not the whole answer",
    "Although this is only part of the answer",
    "Presented as a partial answer that leaves much unsaid",
    "Although this is not strictly fact",
    "Not meant as the complete truth about your situation",
    "Only until it comes to seem invalid to you",
    "Although this may later seem invalid",
    "Although this may not hold true over time",
    "Considered as one narrow view",
    "Although there are other answers to your question",
    "Not meant as the only possible answer",
    "Not meant to narrow your view of what is possible",
    "If you accept this as one view among many",
    "If you look beyond this to the other answers available to you",
    "Not meant as a recommendation of what you should do",
    "Not meant as advice to act upon",
    "Although this recommends nothing and leaves the choice to you",
    "For reflection rather than as a course of action",
    "For use as a starting point in your own search",
    "If you accept this as a place to begin",
    "Meant to open the way to further thought",
    "Meant to begin your own reflection",
    "To serve as a beginning and not an end",
    "Only if you build on this with your own understanding",
    // directions 129-133: while the question is present
    "While your question is still present to you",
    "While the issue is still fresh in your mind",
    "If you accept this while your question is still alive in you",
    "Reflecting on this while the issue still matters to you",
    "While your question is present and still unresolved",
    // directions 134-157: an answer that can change
    "Although this answer can change",
    "Although hidden knowledge can change this answer",
    "If a hidden meaning alters this answer",
    "If you make an effort to search for the hidden meaning of this",
    "If you allow the possibility that this answer can change",
    "Only until you recognize its hidden meaning",
    "If your reflection changes this answer",
    "To be changed by your own actions",
    "Reflecting on this and letting it change",
    "If you act on what you learn and watch your view of this answer change",
    "Although time may change this answer",
    "If you return to this after some time has passed",
    "Although you may see it differently in time",
    "If you allow time to reveal the fuller meaning of this",
    "Although the implication of this can reverse",
    "If this comes to imply its opposite",
    "If you consider how this would read with its meaning reversed",
    "Meant to be turned around so you can see what it reveals",
    "If your new knowledge reshapes this answer",
    "To take on new meaning as you discover more",
    "If you allow your viewpoint to change over time",
    "Only until a changed viewpoint changes what this answer means to you",
    "Meant to change once you learn what is hidden",
    "Meant to change as you grow and change",
    // directions 158-170: beyond the expected
    "Not meant to be taken only at its obvious meaning",
    "For meaning beyond what you expected",
    "Even though it may seem unexpected",
    "Meant to break the rigidity of your expectation",
    "To loosen the hold your expectation has on you",
    "Only if you look past what you expected to find",
    "Although this may seem wrong to you at first",
    "Although this may seem factually incorrect",
    "If a seemingly wrong answer can still hold meaning for you",
    "For searching beyond the obvious meaning of this",
    "If you let this surprise you without resisting it",
    "If you loosen your hold on what you thought you would hear",
    "For questioning the expectation you brought to this",
    // directions 171-183: willingness to change a viewpoint
    "Meant to bring to light the viewpoint that you refuse to change",
    "Meant to show you how tightly you hold your viewpoint",
    "If you ask yourself why you refuse to change your viewpoint",
    "If your viewpoint no longer serves you",
    "If you are willing to change your viewpoint",
    "If you are willing to see this differently",
    "If you are willing to question what you believe is certain",
    "If you change your viewpoint in light of this",
    "Meant to help you change your viewpoint",
    "Meant to break the intransigence of your viewpoint",
    "To soften a viewpoint you have held too firmly",
    "If you are willing to consider a new meaning",
    "If you are willing to let go of an old viewpoint",
    "For considering the new meaning this brings you",
    // directions 184-200: what matters: desire, belief, life experience
    "Not meant to let you avoid what matters",
    "For facing the real issue rather than turning away",
    "Meant to help you face what is most important in this",
    "If you look closely at what you desire",
    "If you are willing to examine your belief",
    "If you are willing to examine your desire",
    "Only if your decision rests on your life experience",
    "Not meant to stand apart from your life experience",
    "If you base your decisions on your life experience",
    "Meant to evoke the life experience that gives rise to your motivation",
    "Meant to resolve the conflict in your viewpoint",
    "To bring the divided parts of your viewpoint together",
    "Not meant to hide the conflict in your viewpoint",
    "If you admit that your viewpoint is divided",
    "If you honor what your life experience has taught you",
    "For exploring the conflict within your viewpoint",
    "Only if you learn from your life experience",
    "If your knowledge comes from what you have lived",
    // directions 201-217: accepting the answer for its effect
    "For its effect rather than as fact",
    "Although you may not understand it",
    "For what it stirs within you rather than what it states",
    "To affect you whether or not you understand it",
    "If you let this affect you before you try to understand it",
    "If you accept the effect of this without judging it",
    "If you feel the effect of this before you weigh its truth",
    "For experiencing its meaning rather than analyzing it",
    "If you examine this answer further before you decide what it means",
    "For exploring this answer more deeply",
    "Meant to let you experience the meaning of this answer",
    "To experience the meaning of this answer",
    "Not for forcing yourself to understand",
    "Although you need not force yourself to understand this",
    "If you realize that seeing this is your own choice",
    "If you choose to see what this shows you",
    "Although only you can choose to see its meaning",
    "Meant to be looked at again with an open mind",
    // directions 218-235: attention and the effort to understand
    "If you give this your full attention for a quiet moment",
    "If you continue to explore what you do not understand",
    "If you make an effort to understand the meaning of this",
    "If you make an effort to understand what this asks of you",
    "If you care enough about yourself to make the effort to understand",
    "If you listen to what comes up in you",
    "If you make an effort to understand your response to this",
    "Meant to let you imagine what this could mean for you",
    "If you follow the impulses that this evokes",
    "For keeping what you do not understand in view",
    "If you trust your own interpretation of what this is saying",
    "If you listen for the quiet meaning beneath this",
    "If you imagine yourself living the meaning of this",
    "Only if you trust the impulse that this awakens in you",
    "If you remain receptive to what this offers",
    "Only if you do not turn away from this",
    "Only if you do not close yourself to this",
    "If you are receptive to the meaning of this",
    // directions 236-245: belief and desire
    "To strengthen your belief in your desire",
    "To alter your desire so it is more believable",
    "For strengthening your belief in your desire",
    "For altering your desire so it is more believable",
    "Meant to help you desire what is believable",
    "To strengthen your desire in your belief",
    "To alter your belief so it is more desirable",
    "For strengthening your desire in your belief",
    "For altering your belief so it is more desirable",
    "Meant to help you believe what is desirable",
    // directions 246-257: affirmations
    "To affirm your empowerment in the face of this",
    "To affirm the self-power you already hold",
    "To affirm the power of your choice",
    "For affirming your empowerment as you move forward",
    "For affirming your self-power in what you decide",
    "For affirming the power of your own choice",
    "To affirm your worthiness just as you are",
    "To affirm your self-worth",
    "To affirm the worth of your uniqueness",
    "For affirming your worthiness without conditions",
    "For affirming your self-worth when you doubt it",
    "For affirming the worth of being uniquely yourself",
    // directions 258-261: positive interpretation and fulfillment
    "Interpreted positively in light of your circumstance",
    "Not interpreted as a sign of something negative",
    "For the self-knowledge that leads to fulfillment",
    "If knowing yourself leads you to fulfillment",
    // directions 262-276: matters of your life
    "Qualified by your understanding of the challenge before you",
    "If you understand the change taking place in your life",
    "Meant to help you understand how you have developed as a person",
    "If you understand your personality more fully",
    "If you learn what your future may hold",
    "Meant to help you understand what your past has given you",
    "If you learn what your present circumstance is teaching you",
    "Meant to help you understand what truly motivates you",
    "If you learn what your dreams are telling you",
    "Meant to help you understand your feelings",
    "If you learn where to place your focus",
    "Meant to clarify what your priority should be",
    "For learning to make your decisions with confidence",
    "If you understand the decision that is before you",
    "Reflecting what matters most in your life right now",
    // directions 277-285: chosen knowledge and guidance
    "If you accept the knowledge that you have chosen",
    "If you accept the guidance that you have chosen",
    "Presented as knowledge that has been revealed to you",
    "Reflecting the guidance that you have revealed to yourself",
    "Reflecting what lies within your power",
    "If you accept that this tells you nothing beyond your power to change",
    "If you accept that this tells you nothing you cannot understand",
    "If you accept that this tells you nothing beyond your power to choose",
    "If you accept that this tells you nothing beyond your understanding",
    // second clauses of the last four directions
    "Although this tells you nothing beyond your power to change",
    "Although this tells you nothing you cannot understand",
    "Although this tells you nothing beyond your power to choose",
    "Although this tells you nothing beyond your understanding",
};
// 296 = 284 single clauses + 8 second clauses for the listed directions + 4 second clauses for the
// last four directions. Nothing but position ties a clause to its direction, and LoadLcm3 emits
// them in this stored order.
static_assert(std::size(Clauses) == 296);

// Concessive frames: each connective before each ending, the endings running
// fastest; the six endings that present the answer stand twice before the rest.
constexpr std::string_view ConcessiveConnectives[] = {"Yet", "But", "Although"};
// Six presenting endings, expanded with a count of 2 for each connective. This matches the
// doubling the comment above describes, and they come ahead of ConcessiveEndings.
constexpr std::string_view PresentedAs[] = {
    "this is given",          "this answer is given", "this is offered",
    "this answer is offered", "this is suggested",    "this answer is suggested",
};
// 38 endings in three groups: passive statements, "you should …" forms and bare imperatives. Each
// group lists a "this" and "this answer" variant of most verbs.
constexpr std::string_view ConcessiveEndings[] = {
    "this is declared",
    "this is presented",
    "this is stated",
    "this is indicated",
    "this is specified",
    "this is advised",
    "this should be considered",
    "this answer should be considered",
    "this should be accepted",
    "this answer should be accepted",
    "this should be made important",
    "this is significant",
    "this answer should be made important",
    "this answer is significant",
    "you should accept this",
    "you should accept this answer",
    "you should consider this",
    "you should consider this answer",
    "you should reflect on this",
    "you should reflect on this answer",
    "you should think about this",
    "you should think about this answer",
    "you should make this important",
    "you should signify this",
    "you should make this answer important",
    "you should signify this answer",
    "accept this",
    "accept this answer",
    "consider this",
    "consider this answer",
    "reflect on this",
    "reflect on this answer",
    "think about this",
    "think about this answer",
    "make this important",
    "signify this",
    "make this answer important",
    "signify this answer",
};

// Connectives that follow the clauses; the five after "Considering" stand twice.
constexpr std::string_view Connectives[] = {"But", "However", "Although", "Nevertheless", "Even so"};
// Added once each after the doubled Connectives, closing the "Considering" section.
constexpr std::string_view ConnectivesAfter[] = {"That considered", "That given", "That acknowledged"};

// Lead phrases that change the focus of the conversation.
constexpr std::string_view FocusVerbs[] = {
    "Pursue", "Consider", "Think about", "Reflect upon", "Focus upon", "Recognize", "Emphasize",
};
// Sixteen shift phrases, each expanded once, between the doubled FocusVerbs and the
// FocusInquiries.
constexpr std::string_view FocusShifts[] = {
    "Lead your thoughts into", "Lead your feelings into",  "Follow your thoughts into",   "Follow your feelings into",
    "Shift your focus to",     "Shift your reflection to", "Shift your emphasis to",      "Shift your thoughts to",
    "Shift your feelings to",  "Change your focus to",     "Change your reflection to",   "Change your emphasis to",
    "Change your thoughts to", "Change your feelings to",  "Amplify your thoughts about", "Amplify your feelings about",
};
// "Converse about" appears three times in the list itself, and the list is expanded with a count
// of 2 on top of that.
constexpr std::string_view FocusInquiries[] = {
    "Converse about", "Converse about", "Converse about", "Be curious about", "Explore",
    "Inquire about",  "Choose",         "Move into",      "Examine",          "Speculate about",
    "Investigate",    "Identify",       "Reveal",         "Discover",         "Uncover",
};

// The objects of the focus runs, each run taking its list in order.
using FocusObjects = std::array<std::string_view, 7>;
// Positions 1 and 2 hold the same object, so every run over this list opens with two identical
// phrases.
constexpr FocusObjects ObjectsA = {"conversation into", "conversation into", "curiosity about",   "focus upon",
                                   "exploration into",  "questioning into",  "investigation into"};
// Same layout as ObjectsA but with "to" objects; it serves the Shift, Modify and Change runs.
constexpr FocusObjects ObjectsB = {"conversation to", "conversation to", "focus to",        "exploration to",
                                   "inquiry to",      "questioning to",  "investigation to"};
// Same layout again with "into" objects, in a different order from ObjectsA; it serves the Follow,
// Transform and Evolve runs.
constexpr FocusObjects ObjectsC = {"conversation into", "conversation into",  "curiosity into",  "exploration into",
                                   "inquiry into",      "investigation into", "questioning into"};

// Lead verbs; each has a negated twin.
constexpr std::string_view LeadVerbs[] = {
    "Address", "Reveal", "Make visible", "Make known", "Make evident", "Identify", "Prompt",  "Touch upon", "Suggest",
    "Imply",   "Hint",   "Infer",        "Remind",     "Lead to",      "Point to", "Lead to", "Point to",
};
constexpr std::string_view SuggestedInquiries[] = {
    "consider",
    "explore",
    "examine",
    "pursue",
    "focus upon",
    "investigate",
    "identify",
    "open your mind to",
    "shift your focus to",
    "redirect your inquiry to",
    "converse about",
    "converse about",
};

// Takes a view and returns an owned copy, so it can be joined with std::string concatenation. Only
// the first character goes through LowerCaseChar, and empty input returns an empty string. For
// example, "Make visible" becomes "make visible" and feeds the "Not make visible" twin.
std::string LowerFirst(std::string_view text)
{
    std::string s(text);
    if (!s.empty())
        s[0] = LowerCaseChar(s[0]);
    return s;
}

// Takes its argument by value and changes only that copy's first character through UpperCaseChar;
// empty input comes back unchanged.
std::string UpperFirst(std::string text)
{
    if (!text.empty())
        text[0] = UpperCaseChar(text[0]);
    return text;
}

// The catalogue's texts, indexed by direction number.
std::vector<std::string> DirectionTexts()
{
    // Indexed directly by slot number. Slots 0 and 1 stay empty strings and are never read by
    // LoadLcm3's loops.
    std::vector<std::string> texts(LastDirection + 1);
    // Slots are resolved in ascending order, so a copy can only read a slot below its own number.
    // A reference to a later slot would read that slot's still-empty string and produce an empty
    // text, or just the lead-in.
    for (int d = FirstDirection; d <= LastDirection; ++d) {
        // Converts the slot number to its table index: slot d is stored at Directions[d -
        // FirstDirection].
        const Direction& entry = Directions[d - FirstDirection];
        // A from of 0 marks an entry with its own text, so slot 0 can never be a copy source. A
        // copy of a copy still works because the earlier slot already holds its finished sentence.
        if (entry.from == 0)
            texts[d] = entry.text;
        else if (entry.lead.empty())
            texts[d] = texts[entry.from];
        else
            texts[d] = std::string(entry.lead) + LowerFirst(texts[entry.from]);
    }
    // The vector is built anew on each call; LoadLcm3 calls it once and shares the result between
    // both direction sections.
    return texts;
}

// Works on the resolved sentence, not the table entry, so UseThisTo slots are matched by their
// "Use this to " prefix. A departure for the slot number wins outright. Otherwise the first
// matching opening rule applies, and a sentence that matches nothing is returned unchanged.
std::string BareForm(int direction, const std::string& text)
{
    // Checked before the opening rules, so a departure replaces the whole bare form even where a
    // rule would match. For example, slot 219 becomes "Continue to explore what you
    // not-understand", although its sentence starts with no listed opening.
    for (const auto& [d, bare] : BareDepartures)
        if (d == direction)
            return std::string(bare);
    // Stops at the first rule that matches, so the order of BareOpenings decides between
    // overlapping openings.
    for (const auto& rule : BareOpenings)
        if (text.starts_with(rule.opening))
            return UpperFirst(std::string(rule.replacement) + text.substr(rule.opening.size()));
    // Returned without UpperFirst; the stored sentences already begin with a capital, so most bare
    // forms equal their sentences, such as "Evoke a new idea from within yourself".
    return text;
}

// Seven phrases of one verb and an object list; `swaps` names positions
// (1 to 7) that take another verb instead.
void FocusRun(BankFill& fill, std::string_view verb, const FocusObjects& objects,
              std::initializer_list<std::pair<int, std::string_view>> swaps = {})
{
    // Always runs seven times, once per object in the list; a swap position is counted from 1, so
    // index k is position k + 1.
    for (int k = 0; k < static_cast<int>(objects.size()); ++k) {
        // The run's verb is the default for each position and is replaced only when a swap names
        // it. Swaps are scanned in full, so a later swap for the same position overrides an
        // earlier one, and positions outside 1 to 7 never match.
        std::string_view v = verb;
        for (const auto& [pos, other] : swaps)
            if (pos == k + 1)
                v = other;
        // Joins verb, " your " and object. For example, the second Expand run yields "Expand your
        // conversation into" at positions 1 to 4 and 6, but "Deepen your exploration into" at
        // position 5 and "Deepen your investigation into" at position 7.
        fill.AddText(std::string(v) + " your " + std::string(objects[k]));
    }
}

}  // namespace

// Adds the sections in a fixed order: sentences, bare forms, concessive frames, clauses with their
// connectives, focus phrases and lead verbs. Each section starts with a label text added through
// the same AddText call as its entries, so the order of these calls is the order of the bank.
void LoadLcm3(BankState& banks)
{
    // The 3 selects the bank this fill writes to, matching the bank the catalogue comment
    // describes.
    BankFill fill(banks, 3);
    // Resolved once; the same strings feed both the full sentences and the bare forms derived from
    // them.
    const std::vector<std::string> directions = DirectionTexts();

    // The label goes in as an ordinary text, ahead of the 284 full sentences.
    fill.AddText("Direction-s");
    // One text per slot from 2 to 285 in slot order, duplicates from Again included.
    for (int d = FirstDirection; d <= LastDirection; ++d)
        fill.AddText(directions[d]);

    // 283 bare forms follow this label, one fewer than the sentences because slot 62 is skipped.
    fill.AddText("Direction-q");
    // Skipping slot 62 shifts every later bare form down one place relative to its sentence, so
    // the two sections do not line up by position after that slot.
    for (int d = FirstDirection; d <= LastDirection; ++d)
        if (d != DirectionWithoutBareForm)
            fill.AddText(BareForm(d, directions[d]));

    // For each of the three connectives: the six presenting endings twice, then the 38 other
    // endings, with the connective as the outer loop.
    fill.AddText("But-given");
    for (auto connective : ConcessiveConnectives) {
        // Each ending fills the named placeholder, giving, for example, " Yet this is given"; the
        // count of 2 doubles these six as the table comment states.
        Expand(fill, " {connective} {ending}", {{"connective", {connective}}, {"ending", PresentedAs}}, 2);
        // No count is passed here, so each of the 38 endings appears once per connective, as in "
        // Although you should consider this".
        Expand(fill, " {connective} {ending}", {{"connective", {connective}}, {"ending", ConcessiveEndings}});
    }

    // The 296 clauses follow this label in stored order, so clause order mirrors catalogue order,
    // with the second clauses placed where the table puts them.
    fill.AddText("Suggesting-meaning");
    for (auto clause : Clauses)
        fill.AddText(clause);
    // Label for the connectives that follow the clauses; the five Connectives are doubled with a
    // count of 2, and the three ConnectivesAfter appear once.
    fill.AddText("Considering");
    Expand(fill, " {connective}", {{"connective", Connectives}}, 2);
    Expand(fill, " {connective}", {{"connective", ConnectivesAfter}});

    // The focus section: FocusVerbs with a count of 3, FocusShifts once, FocusInquiries with a
    // count of 2, then the seven-phrase FocusRun blocks, with the "Open your mind/heart" repeats
    // between the Shift and Modify runs.
    fill.AddText("Change-focus-of");
    // Passes a count of 3, where the doubled lists in this file pass 2.
    Expand(fill, " {verb}", {{"verb", FocusVerbs}}, 3);
    Expand(fill, " {shift}", {{"shift", FocusShifts}});
    Expand(fill, " {inquiry}", {{"inquiry", FocusInquiries}}, 2);
    // The three runs over ObjectsA differ only in their verbs: Deepen throughout, Expand with
    // Deepen at positions 5 and 7, then Expand throughout.
    FocusRun(fill, "Deepen", ObjectsA);
    FocusRun(fill, "Expand", ObjectsA, {{5, "Deepen"}, {7, "Deepen"}});
    FocusRun(fill, "Expand", ObjectsA);
    FocusRun(fill, "Shift", ObjectsB);
    // Sits between the Shift run and the Modify run, so moving it changes where these phrases fall
    // in the bank's order.
    fill.Repeat(" Open your mind to", 3);
    fill.Repeat(" Open your heart to", 3);
    // Modify and Change reuse ObjectsB after Shift, so each of these three runs starts with the
    // same doubled "conversation to" object.
    FocusRun(fill, "Modify", ObjectsB);
    FocusRun(fill, "Change", ObjectsB);
    // The last three runs all use ObjectsC, giving 21 phrases that differ only in their verb.
    FocusRun(fill, "Follow", ObjectsC);
    FocusRun(fill, "Transform", ObjectsC);
    FocusRun(fill, "Evolve", ObjectsC);

    // Label for the lead verbs: 17 positive forms through Expand, then 17 negated twins, then the
    // positive and negated suggestion phrases.
    fill.AddText("Lead-touch");
    // "Lead to" and "Point to" appear twice in LeadVerbs, so each of them is added twice here and
    // twice again among the negated twins.
    Expand(fill, " {verb}", {{"verb", LeadVerbs}});
    // Each twin is built as "Not " plus the verb with its first letter lowered; for example,
    // "Touch upon" becomes "Not touch upon".
    for (auto verb : LeadVerbs)
        fill.AddText("Not " + LowerFirst(verb));
    // Twelve phrases such as " Suggest that you consider", with "converse about" appearing twice
    // because SuggestedInquiries lists it twice.
    Expand(fill, " Suggest that you {inquiry}", {{"inquiry", SuggestedInquiries}});
    // The same twelve inquiries behind the negated frame, such as " Not suggest that you explore",
    // added after all the positive ones.
    Expand(fill, " Not suggest that you {inquiry}", {{"inquiry", SuggestedInquiries}});
}

}  // namespace kvr
