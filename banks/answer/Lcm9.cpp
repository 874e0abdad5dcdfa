/*
 * Fills phrase bank 9 with a sequence of labelled groups: a supposition request, literal reasons
 * the conversation cannot continue, withheld-response runs for questions and for statements,
 * consider-yes frames and can-change predicates. Most groups pass a pattern and named slot lists
 * to Expand. AddWithheld writes the same five patterns twice, and the two passes differ only in
 * the Wording that fills the noun, lead, article, subject and participle slots. Every entry goes
 * through one BankFill, so the call order in LoadLcm9 is the bank's layout.
 */
#include "banks/bank_fill.h"
#include "banks/expand.h"

#include <string_view>
#include <vector>

namespace kvr {

namespace {

using List = std::vector<std::string_view>;

// The words that tell the question group from the statement group.
struct Wording {
    // Noun and Lead name the withheld thing ("answer", "An answer"). Art is its article, Subject
    // is what it would answer, and Done is the participle that follows "cannot be" and "best
    // not-".
    std::string_view Noun, Lead, Art, Subject, Done;
};

// The five runs that withhold a response, in the wording of one group.
void AddWithheld(BankFill& fill, const Wording& w)
{
    // Five single-value slots, built once and added to every run. Placeholders nested inside run
    // values, such as {subject} inside a scope or {noun} inside a frame, therefore always have a
    // slot of that name.
    const std::vector<Slot> words = {
        {"noun", {w.Noun}}, {"lead", {w.Lead}}, {"art", {w.Art}}, {"subject", {w.Subject}}, {"done", {w.Done}},
    };
    // Takes the run's own slots by value and appends the shared word slots after them. Each run's
    // list thus holds its own slots first and the five word slots last.
    auto with = [&](std::vector<Slot> slots) {
        slots.insert(slots.end(), words.begin(), words.end());
        return slots;
    };
    // The scope values carry {subject}, so for a statement the third one becomes "to that
    // particular statement".
    const List scope = {"", "to that {subject}", "to that particular {subject}"};

    // Example: "The answer to that question must be withheld". "must be withheld" is listed twice
    // among the four endings.
    Expand(fill, " The {noun} {scope} {end}",
           with({{"scope", scope},
                 {"end", {"cannot be given", "cannot be made explicit", "must be withheld", "must be withheld"}}}),
           2);
    // {lead} is the Wording's capitalised phrase, giving for example "A response to that statement
    // cannot evoke your personal truth". "what you must learn" is listed twice among the eight
    // objects.
    Expand(fill, " {lead} {scope} cannot {verb} {object}",
           with({{"scope", scope},
                 {"verb", {"reveal", "evoke"}},
                 {"object",
                  {"what you must discover", "what you must learn", "what you must learn",
                   "what you are really seeking", "what you really want", "your hidden knowledge",
                   "your desired knowledge", "your personal truth"}}}));
    // Every state reuses {done}. Examples: "That particular question is best not-answered" and
    // "That statement cannot be directly addressed".
    Expand(fill, " That {which} {subject} {state}",
           with({{"which", {"", "particular"}},
                 {"state", {"cannot be {done}", "cannot be directly {done}", "is best not-{done}"}}}),
           4);
    // Values nest two levels deep: {frame} holds {art}, {noun} and {target}, and {target} in turn
    // holds {subject}. With the question wording one phrase is "You already sense the answer to
    // that particular question within yourself".
    Expand(fill, " You {act} {frame}",
           with({{"target", {"that {subject}", "that particular {subject}"}},
                 {"frame",
                  {"{art} {noun} to {target} yourself", "your own {noun} to {target}",
                   "{art} {noun} to {target} within yourself"}},
                 {"act",
                  {"must create", "must intuit", "must discover", "already know", "already sense",
                   "already recognize", "have already created"}}}));
    // {opener} is either the Wording's lead or "An explicit" plus its noun. A phrase therefore
    // reads, for example, "An explicit response to that particular statement might reinforce a
    // judgment".
    Expand(fill, " {opener} to that particular {subject} might {effect}",
           with({{"opener", {"{lead}", "An explicit {noun}"}},
                 {"effect",
                  {"create an undesirable influence", "create a distorted conclusion",
                   "create an irrelevant viewpoint", "create a judgmental viewpoint",
                   "create a meaningless conclusion", "create an unimportant conclusion",
                   "create a misinterpretation", "create a distortion", "create an exaggeration",
                   "create a misdirection", "create an expectation", "create a judgment", "misdirect you",
                   "mislead you", "distract you", "misinform you", "bias your viewpoint",
                   "distort your viewpoint", "reinforce a judgment", "reinforce an expectation",
                   "be misinterpreted", "be distorted", "become a judgment"}}}));
}

}  // namespace

// Bank 9: supposition requests, reasons the conversation cannot continue,
// withheld answers, consider-yes frames and change predicates.
void LoadLcm9(BankState& banks)
{
    // Resets bank 9 to its full count of empty slots and records 9 as the block being filled. All
    // the groups below must fit in those slots, or AddStored throws.
    BankFill fill(banks, 9);

    // Labels are plain entries with a leading space, written immediately before the phrases of
    // their group.
    fill.Add(" The-request-sup");
    // Six verbs, two objects and four sources. Example: "To imagine possible answers from your
    // inner self".
    Expand(fill, " To {verb} {object} from your {source}",
           {{"source", {"own self-knowledge", "natural wisdom", "own beliefs", "inner self"}},
            {"object", {"ideas", "possible answers"}},
            {"verb", {"suppose", "imagine", "create", "sense", "trust", "accept"}}});

    // Why the conversation cannot continue, theme by theme.
    fill.Add(" No-conversation");
    // Each literal becomes one entry, converted and stored in list order. The comments inside only
    // group the sentences by theme and add no entries.
    fill.Add({
        // Not taken as a stimulus of self-knowledge; its meaning out of focus.
        " You are not focusing upon your conversation as an experience of self-knowledge",
        " The conversation cannot continue when you see it as a self-separate source of information",
        " You are collecting responses as facts instead of letting them stimulate your self-knowledge",
        " Conversation cannot continue when its meaning for you has slipped out of focus",
        " You have lost sight of what this conversation means as a reflection of yourself",
        // Clutter; outer form instead of inner meaning.
        " The conversation cannot continue when it is cluttered with unimportant matters",
        " You are attending to the outer form of your words instead of their inner meaning",
        " You must clear away the small matters that crowd out what truly concerns you",
        // The world and borrowed ideas instead of the user's own.
        " You are speaking about the world around you instead of about yourself",
        " Conversation cannot continue when you focus upon what is not you rather than upon yourself",
        " You are repeating the ideas of your culture instead of discovering your own",
        " The conversation has turned to other people rather than to your own experience",
        " The conversation cannot continue when borrowed opinions take the place of your own ideas",
        // The hidden desire for self-knowledge; an irrelevant subject.
        " You are not addressing the hidden desire for self-knowledge that brought you here",
        " Your deeper wish to know yourself remains unspoken beneath the subject you have chosen",
        " Conversation cannot continue when the subject you raise has no bearing upon your inner life",
        " You are circling around what you really want to know without ever naming it",
        " The subject you have chosen is irrelevant to the self-knowledge you are seeking",
        " You must let your hidden desire for self-knowledge become the subject of your conversation",
        // Not the most important issue.
        " You are not conversing about the issue that matters most to you right now",
        " The conversation cannot continue when the most important issue in your life is left unspoken",
        " Something more important than your present topic is waiting for your attention",
        // The point misinterpreted.
        " You are misinterpreting the point of this conversation",
        " Conversation cannot continue when you mistake its purpose for something other than knowing yourself",
        " You are misinterpreting the conversation as a contest of questions and answers",
        // Several ideas at once; conflicted intentions.
        " You are pursuing several ideas at once and none receives your full attention",
        " The conversation cannot continue when your ideas pull against one another",
        " Your intentions are in conflict and each entry undoes the one before it",
        " You must choose one idea to explore before you turn toward the next",
        // The most important issue of the moment.
        " You are overlooking the issue that is most important to you at this moment",
        " Conversation cannot continue when the most important issue of the moment is pushed aside",
        // Topics changing too rapidly; compulsion.
        " You are changing topics too rapidly for any of them to reveal their meaning",
        " The conversation cannot continue when each new subject arrives before the last is explored",
        " Your entries are driven by a compulsion to keep moving rather than by curiosity",
        " You are writing out of compulsion rather than out of a wish to understand",
        " You must slow down and give each subject the time it needs to unfold",
        // Avoiding the point; a topic not allowed to evolve.
        " You are avoiding the very point that your conversation keeps returning to",
        " Conversation cannot continue when you step around the point that matters most",
        " You are holding your topic in place instead of letting it evolve",
        " The conversation cannot continue when you refuse to let your subject change",
        " Your unwillingness to follow the topic where it leads keeps the conversation still",
        " Conversation cannot continue when you guard your subject instead of letting it grow",
        // Not listening to one's own thoughts and feelings.
        " You are not listening to your own thoughts as they arise",
        " Conversation cannot continue when you ignore the feelings your own words awaken in you",
        " You are hurrying past your feelings without pausing to notice what they tell you",
        " You must listen to what you think and feel before you write again",
        // The language of the responses; responses as outside information.
        " You are studying the wording of the responses instead of what they awaken in you",
        " The conversation cannot continue when you read the responses for grammar instead of meaning",
        " You are treating the responses as outside information instead of as stimulation",
        " Conversation cannot continue when you take the responses as self-separate information",
        " The answers that matter most to you take shape in your own thinking",
        " You are weighing every word of the responses and missing the ideas they stir",
        // An expected response; too narrow an interpretation.
        " You are holding on to the response you expected and overlooking the one you received",
        " The conversation cannot continue when you wait for a particular response to appear",
        " Your expectation of a certain answer is narrowing what you are able to hear",
        " You are interpreting the responses too narrowly to find their relevance to you",
        " Conversation cannot continue when you accept only one possible meaning of each response",
        " You must release your expectation of what the response should be",
        " A response can hold many meanings but you are allowing it only one",
        // Outside influences; a distraction; an irrelevant drift.
        " You are allowing outside influences to shape the direction of your conversation",
        " The conversation cannot continue when the opinions of others steer what you write",
        " Something outside yourself is deciding your questions for you",
        " You are letting the pressures of your day decide what you talk about",
        " You are using the conversation as a distraction from what matters most to you",
        " Conversation cannot continue when it becomes an escape from what you most need to face",
        " The conversation has become a way to pass time rather than to learn about yourself",
        " You are filling the conversation with talk to avoid facing what matters",
        " You have drifted into a topic unrelated to your present concerns",
        " The conversation cannot continue when it wanders into subjects that do not touch your life",
        " Your topic has slipped away from the question you actually came here to explore",
        " You must return to the subject that first drew you into this conversation",
        // The language and ideas of a response against one's own.
        " You are valuing the ideas in a response above your own ideas",
        " Conversation cannot continue when the language of a response outweighs your own choices",
        " You are measuring your own ideas against the responses instead of trusting them",
        " Your own ideas and choices deserve at least as much trust as any outside voice",
        // Conflicting responses; a subject closed too soon.
        " The responses appear to conflict because your own intentions are in conflict",
        " The conversation cannot continue when you close a subject that should remain open",
        " You are reading contradiction in the responses when the contradiction lies within your intentions",
        " You are closing the subject before it has shown you what it holds",
        // Thinking for oneself; misinterpretation; beliefs and disbelief.
        " You are expecting the conversation to do your thinking for you",
        " You must think for yourself and let the responses only stimulate your thinking",
        " Conversation cannot continue when your entries leave too much room for misinterpretation",
        " Your entries are too vague to show you what you are really asking",
        " You are misinterpreting the responses through beliefs you have not yet examined",
        " The conversation cannot continue when your beliefs decide in advance what every response must mean",
        " Your disbelief in the conversation is closing you to what it offers",
        " Conversation cannot continue when you doubt that you have anything of your own to discover",
        // The user's own choice, responsibility, experience and feelings.
        " You are not accepting responsibility for the choices your conversation asks you to consider",
        " You must always remember that every choice in this conversation remains your own",
        " The conversation cannot continue when you expect it to choose your direction for you",
        " You are looking for permission instead of trusting your own personal experience",
        " You must base your conclusions upon your own experience and not upon the responses",
        " Conversation cannot continue when you set aside what you already know from your own life",
        " You are overlooking the self-knowledge you already hold",
        " You must treat your own feelings as a source of knowledge in this conversation",
        " The conversation cannot continue when you hand your responsibility over to the responses",
        " You are waiting for the conversation to tell you what to feel",
        " You must take responsibility for whatever meaning you find in each response",
        " Conversation cannot continue when you ask it to make a choice only you can make",
        " You are giving the conversation an authority that belongs to you alone",
        " You must decide for yourself what is true for you",
        " The conversation cannot continue when you want it to decide what you should do",
        " You must never let a response stand in for your own judgment",
        " You must never use the conversation to make a decision for you",
    });

    // The question and statement groups share AddWithheld and differ only in the Wording passed to
    // it.
    fill.Add(" No-response-q");
    // Values in Wording order: noun, lead, article, subject, participle. They yield phrases such
    // as "That question cannot be answered" and "You must create the answer to that question
    // yourself".
    AddWithheld(fill, {"answer", "An answer", "the", "question", "answered"});
    fill.Add(" No-response-s");
    // The statement wording uses the article "a" and the participle "addressed". Examples: "You
    // must intuit a response to that statement yourself" and "That particular statement is best
    // not-addressed".
    AddWithheld(fill, {"response", "A response", "a", "statement", "addressed"});

    // The consider-yes label, written ahead of both its frame run and its choice run.
    fill.Add(" Consider-yes");
    // {x} is nested in every frame. Among its seven values, "yes" appears four times, "not-no"
    // twice and "the opposite of no" once, across 22 frames. Example: "Act as if the answer means
    // not-no".
    Expand(fill, " {frame}",
           {{"x", {"yes", "yes", "yes", "yes", "not-no", "not-no", "the opposite of no"}},
            {"frame",
             {"Accept the answer as {x}", "Acknowledge the answer as {x}", "Accept the answer to be {x}",
              "Acknowledge the answer to be {x}", "Accept the answer to mean {x}",
              "Acknowledge the answer to mean {x}", "Consider the answer as {x}", "Interpret the answer as {x}",
              "Consider the answer to be {x}", "Interpret the answer to be {x}",
              "Consider the answer to mean {x}", "Interpret the answer to mean {x}", "Imagine the answer is {x}",
              "Act as if the answer is {x}", "Imagine the answer means {x}", "Act as if the answer means {x}",
              "Reflect upon the answer as if it were {x}", "Concern yourself with the answer as if it were {x}",
              "Reflect upon the answer as if it meant {x}", "Concern yourself with the answer as if it meant {x}",
              "Explore the implications as if the answer were {x}",
              "Explore the possibilities as if the answer were {x}"}}});
    // The four positive phrasings that open the choice list.
    const List positive = {"whichever answer you would qualify as being positive",
                           "the answer you would qualify as being positive",
                           "whichever answer you would interpret as being positive",
                           "the answer you would interpret as being positive"};
    // The list starts as a copy of positive and then has positive appended, so its first eight
    // entries are the four positive phrasings in order, twice over. The views refer to string
    // literals, which live for the whole program, so copying them is sound.
    List choice = positive;
    choice.insert(choice.end(), positive.begin(), positive.end());
    // Twenty-five more choices follow the eight positive ones, making 33 in all.
    choice.insert(choice.end(),
                  {"whichever answer you would qualify as not being negative",
                   "the answer you would qualify as not being negative",
                   "whichever answer you would interpret as not being negative",
                   "the answer you would interpret as not being negative",
                   "whichever answer you would qualify as being not-negative",
                   "the answer you would qualify as being not-negative",
                   "whichever answer you would interpret as being not-negative",
                   "the answer you would interpret as being not-negative", "whichever answer is more motivating",
                   "whichever answer is more hopeful", "whichever answer is more desirable",
                   "the answer you feel is more motivating", "the answer you feel is more hopeful",
                   "the answer you feel is more desirable", "whichever answer is more likely",
                   "whichever answer is expected", "whichever answer is more believable",
                   "the answer you feel is more likely", "the answer you expect",
                   "the answer you feel is more believable", "whichever answer implies more change in your future",
                   "whichever answer implies that change is more likely",
                   "whichever answer implies that your life will be changed more",
                   "whichever answer implies more quality in your future",
                   "whichever answer implies that more quality will come into your life"});
    // Two verbs over the 33 choices. Example: "Choose whichever answer is more hopeful".
    Expand(fill, " {verb} {choice}", {{"verb", {"Accept", "Choose"}}, {"choice", choice}});

    // The can-change label. Every change and evolve run below comes after it.
    fill.Add(" Can-change");
    // Three modals shared by the change and evolve runs.
    const List modal = {"Could", "May", "Might"};
    // Eight manners, used only by the change run.
    const List manner = {"to some degree", "substantially", "significantly", "noticeably", "predictably",
                         "unpredictably", "suddenly", "again"};
    // The bare and qualified change runs are written as a pair, twice over. The order is change,
    // change with manner, change, change with manner, so every change phrase is written two times.
    for (int twice = 0; twice < 2; ++twice) {
        Expand(fill, " {modal} change", {{"modal", modal}}, 7);
        // Three modals over eight manners. Example: "Might change unpredictably".
        Expand(fill, " {modal} change {manner}", {{"modal", modal}, {"manner", manner}});
    }
    // The evolve runs are written once, after both change pairs.
    Expand(fill, " {modal} evolve", {{"modal", modal}}, 7);
    // Eight paces. Example: "May evolve quite rapidly".
    Expand(fill, " {modal} evolve {pace}",
           {{"modal", modal},
            {"pace",
             {"noticeably", "suddenly", "quickly", "relatively quickly", "very quickly", "rapidly", "quite rapidly",
              "very rapidly"}}});
}

}  // namespace kvr
