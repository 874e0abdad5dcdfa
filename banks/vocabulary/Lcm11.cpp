/*
 * Loads bank 11 by passing one BankFill through a fixed sequence of helper calls. Each text's slot
 * is set by the order of the calls in LoadLcm11 and by the order inside each list. Most groups
 * start with a header text and then give literal lists to Add, Repeat or Expand. The two
 * article-less runs are instead built at load time from bank 10's stored strings, so bank 10 must
 * be loaded before this runs. One Conduct table feeds both the negative and the positive conduct
 * groups, which keeps their positions aligned. Inserting, removing or reordering any entry shifts
 * every later slot of the bank.
 */
#include "banks/bank_fill.h"
#include "banks/expand.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Bank 11: adjectives of the life domains and the halves of compound
// adjectives, adjectives of conduct toward others in negative and positive
// pairs, verbs, nouns of relation, intention and experience, negative
// attitudes, and the first six groups of Inspiration sayings.
//
// The adjectives and first halves are bank 10's article-led entries without
// their article, taken from bank 10 as loaded so that the two cannot drift.

namespace kvr {
namespace {

// Bank 10's runs that this bank repeats without their article.
constexpr int ConceptualSourceFirst = 1430;  // " A personal" .. the last quality
// Inclusive bounds into bank 10's slot vector, since AddTwins reads every index from First through
// Last. This run gives 1549 - 1430 + 1 = 120 texts after the " Conceptual" header. Moving either
// bound changes how many slots bank 11 gets and shifts everything after it.
constexpr int ConceptualSourceLast = 1549;
// Also inclusive: 1363 - 1266 + 1 = 98 first halves of compound adjectives, placed after the "
// Conceptually" header. This range lies below the Conceptual run in bank 10 but is loaded second
// here, so the runs follow this bank's order, not bank 10's.
constexpr int ConceptuallySourceFirst = 1266;  // " A personally-" .. " A hypothetically-"
// Both bounds must stay inside bank 10's stored vector, because AddTwins indexes it without a
// check.
constexpr int ConceptuallySourceLast = 1363;

// " A personal" -> " Personal", " An honest" -> " Honest". A slot of the
// source that is still empty gives an empty text.
std::string WithoutArticle(const std::string& stored)
{
    // rest gets the text after the article. On the path where neither prefix matches it is never
    // used, since that path returns stored unchanged.
    std::string rest;
    // rfind with position 0 only matches at index 0, so these are starts-with tests. The trailing
    // space in each prefix keeps words that merely start with A from matching. For example, "
    // Apathy" fails " A " at its third character and is returned unchanged. " An honest" fails " A
    // " for the same reason, so the two checks do not overlap.
    if (stored.rfind(" An ", 0) == 0)
        rest = stored.substr(4);
    else if (stored.rfind(" A ", 0) == 0)
        rest = stored.substr(3);
    else
        return stored;
    // Only an ASCII lowercase first letter is raised, by moving it the distance from 'a' to 'A'. A
    // digit, punctuation mark or non-ASCII byte passes through unchanged. The empty check covers a
    // stored " A " or " An " with nothing after it; that input comes back as a lone space.
    if (!rest.empty() && rest[0] >= 'a' && rest[0] <= 'z')
        rest[0] = static_cast<char>(rest[0] - 'a' + 'A');
    // Puts back the leading space that the article prefix began with. So " An honest" gives rest
    // "Honest" and then " Honest", the same leading-space form every other text in this file uses.
    return " " + rest;
}

// Adds one article-less text for each slot of source from first through last, in source order.
// source must hold at least last + 1 entries. If first is greater than last, the loop adds
// nothing.
void AddTwins(BankFill& fill, const std::vector<std::string>& source, int first, int last)
{
    // This is the one place in the file where a std::string built at run time is handed over,
    // through AddStored. Every other group passes literals to Add, Repeat or Expand.
    for (int k = first; k <= last; ++k)
        fill.AddStored(WithoutArticle(source[k]));
}

// A way of treating others and its opposite; both groups list them in the
// same order, so each negative has its positive at the same position.
struct Conduct {
    // Views over string literals, which have static storage, so the table can be constexpr and the
    // views stay valid for the whole run. AddConduct picks one side by member pointer.
    std::string_view negative, positive;
};

// Keeping both sides in one row is what holds the pairing together. An inserted or removed row
// moves the later slots of both groups by the same amount. It also means the static_assert below
// must be updated.
constexpr Conduct Conducts[] = {
    {" Superficial", " Genuine"},
    {" Unsupportive", " Supportive"},
    {" Repellent", " Magnetic"},
    {" Dishonest", " Honest"},
    {" Inconsiderate", " Considerate"},
    {" Uncaring", " Caring"},
    {" Impatient", " Patient"},
    {" Rude", " Courteous"},
    {" Selfish", " Generous"},
    {" Arrogant", " Humble"},
    {" Cold", " Warm"},
    {" Hostile", " Amiable"},
    {" Critical", " Appreciative"},
    {" Judgmental", " Accepting"},
    {" Distrustful", " Trusting"},
    {" Unreliable", " Reliable"},
    {" Deceitful", " Truthful"},
    {" Manipulative", " Forthright"},
    {" Controlling", " Empowering"},
    {" Domineering", " Cooperative"},
    {" Aggressive", " Peaceable"},
    {" Abrasive", " Gracious"},
    {" Condescending", " Unpretentious"},
    {" Dismissive", " Attentive"},
    {" Indifferent", " Concerned"},
    {" Insensitive", " Sensitive"},
    {" Patronizing", " Respectful"},
    {" Sarcastic", " Sincere"},
    {" Boastful", " Modest"},
    {" Tactless", " Diplomatic"},
    {" Demanding", " Easygoing"},
    {" Possessive", " Nonpossessive"},
    {" Jealous", " Secure"},
    {" Envious", " Admiring"},
    {" Spiteful", " Forgiving"},
    {" Vindictive", " Merciful"},
    {" Resentful", " Understanding"},
    {" Bitter", " Sweet-natured"},
    {" Quarrelsome", " Agreeable"},
    {" Argumentative", " Conciliatory"},
    {" Stubborn", " Flexible"},
    {" Rigid", " Adaptable"},
    {" Intolerant", " Tolerant"},
    {" Prejudiced", " Fair-minded"},
    {" Biased", " Impartial"},
    {" Unfair", " Just"},
    {" Over-zealous", " Level-headed"},
    {" Overbearing", " Unassuming"},
    {" Pushy", " Tactful"},
    {" Foolish", " Wise"},
    {" Thoughtless", " Thoughtful"},
    {" Careless", " Careful"},
    {" Irresponsible", " Responsible"},
    {" Untrustworthy", " Trustworthy"},
    {" Disloyal", " Loyal"},
    {" Unfaithful", " Faithful"},
    {" Two-faced", " Straightforward"},
    {" Evasive", " Open"},
    // The positive group repeats its first word here; its negative is a word of
    // its own.
    {" Insincere", " Genuine"},
    {" Secretive", " Candid"},
    {" Withdrawn", " Outgoing"},
    {" Aloof", " Approachable"},
    {" Distant", " Engaging"},
    {" Unfriendly", " Welcoming"},
    {" Unsociable", " Sociable"},
    {" Uncommunicative", " Communicative"},
    {" Unresponsive", " Responsive"},
    {" Inattentive", " Mindful"},
    {" Self-centered", " Selfless"},
    {" Self-righteous", " Open-hearted"},
    {" Cynical", " Hopeful"},
    {" Narrow-minded", " Open-minded"},
    {" Pessimistic", " Optimistic"},
    {" Negative", " Positive"},
    {" Gloomy", " Cheerful"},
    {" Moody", " Even-tempered"},
    {" Irritable", " Good-natured"},
    {" Hot-tempered", " Calm"},
    {" Volatile", " Steady"},
    {" Impulsive", " Deliberate"},
    {" Reckless", " Prudent"},
    {" Intrusive", " Discreet"},
    {" Ungrateful", " Grateful"},
    {" Greedy", " Giving"},
    {" Stingy", " Charitable"},
    {" Exploitive", " Helpful"},
    {" Callous", " Compassionate"},
    {" Cruel", " Kind"},
    {" Harsh", " Gentle"},
    {" Belittling", " Uplifting"},
    {" Humiliating", " Affirming"},
    {" Blaming", " Accountable"},
    {" Complaining", " Contented"},
    {" Shallow", " Profound"},
    {" Foolish", " Wise"},
    {" Vain", " Self-effacing"},
    {" Pretentious", " Authentic"},
    {" Phony", " Natural"},
    {" Stuffy", " Relaxed"},
    {" Petty", " Big-hearted"},
    {" Grudging", " Willing"},
    {" Uncooperative", " Collaborative"},
    {" Obstructive", " Accommodating"},
    {" Neglectful", " Nurturing"},
    {" Hurtful", " Comforting"},
    {" Cowardly", " Courageous"},
    {" Indiscreet", " Trustful"},
};
// Fixes the table at 107 rows, so each conduct group is its header plus 107 texts, 108 slots in
// all. Adding or removing a row stops the build until this count is changed to match.
static_assert(std::size(Conducts) == 107);

// Adds the header, then one side of every Conducts row in table order. side is a pointer to data
// member, either &Conduct::negative or &Conduct::positive, and c.*side reads that member from row
// c.
void AddConduct(BankFill& fill, std::string_view header, std::string_view Conduct::*side)
{
    // The header comes first, so a conduct text lands at the header's slot + 1 + its row index.
    // For example, row 3 (Dishonest/Honest) sits at header + 4 in either group.
    fill.Add(header);
    for (const auto& c : Conducts)
        fill.Add(c.*side);
}

// Fills the verbs straight after the negative conduct group, with no header of their own. Each
// theme starts with Repeat of one or two head verbs and then an Add of its other verbs, in written
// order.
void AddVerbs(BankFill& fill)
{
    // Counteracting and relieving.
    fill.Repeat(" Overshadow", 3);
    // Twelve relieving verbs follow the Overshadow repeats. Adding or removing one shifts every
    // later verb and every group loaded after the verbs.
    fill.Add({" Counteract", " Neutralize", " Mitigate", " Relieve", " Ease", " Soothe", " Alleviate", " Soften",
              " Pacify", " Balance", " Dissolve", " Induce"});
    // Revealing.
    fill.Repeat(" Reveal", 2).Repeat(" Show", 2);
    // Seven revealing verbs. The two-word " Make evident" and " Bring out" are single texts and
    // take one slot each.
    fill.Add({" Expose", " Uncover", " Disclose", " Make evident", " Illuminate", " Clarify", " Bring out"});
    // Influencing and proving.
    fill.Repeat(" Influence", 2).Repeat(" Affect", 2);
    // The shortest theme: two repeated heads, Influence and Affect, then four listed verbs.
    fill.Add({" Prove", " Demonstrate", " Confirm", " Magnify"});
    // Inhibiting and weakening.
    fill.Repeat(" Inhibit", 3);
    // Eight weakening verbs follow the Inhibit repeats. Like every theme here, its list order is
    // its slot order.
    fill.Add({" Restrain", " Hinder", " Suppress", " Diminish", " Weaken", " Undermine", " Reduce", " Lessen"});
    // Overcoming.
    fill.Repeat(" Overcome", 3);
    // Phrasal verbs such as " Rise above" and " Prevail over" each fill one slot. This list ends
    // the verbs, and the second halves begin right after it.
    fill.Add({" Surmount", " Conquer", " Master", " Transcend", " Rise above", " Get past", " Move beyond",
              " Break through", " Prevail over"});
}

// Second halves of compound adjectives: " Money-" and " Related" under the
// join rule make "Money-related".
void AddSecondHalves(BankFill& fill)
{
    // Relation, importance and orientation.
    fill.Add({" Related", " Related", " Relevant", " Related", " Connected", " Linked", " Centered", " Important",
              " Significant", " Meaningful", " Focused", " Oriented", " Directed", " Based"});
    // Influence and impression.
    fill.Add({" Affecting", " Influencing", " Affecting", " Influencing", " Altering", " Shaping", " Affecting",
              " Influencing", " Impacting", " Inspired", " Altering", " Shaping", " Driven", " Induced", " Impressed",
              " Inspiring", " Enhancing"});
    // Orientation, involvement and motivation.
    fill.Add({" Oriented", " Centered", " Focused", " Directed", " Involved", " Involving", " Engaged", " Motivated",
              " Driven", " Motivating", " Involved"});
    // Importance.
    fill.Add({" Important", " Significant", " Meaningful", " Essential", " Valued", " Relevant"});
    // Change.
    fill.Add({" Changing", " Altered", " Transforming", " Changing", " Unchanging", " Evolving", " Transformed",
              " Renewing"});
}

// Adds the header and then 27 relation phrases. Most end in "with"; three end in "by": Influence
// exerted by, Purpose inspired by and Situation created by.
void AddRelations(BankFill& fill)
{
    // The header is hyphenated while the phrases use spaces, so its text differs from the first
    // phrase, " Relationship with".
    fill.Add(" Relationship-with");
    // Repeats are separate slots. Counting from the first text after the header, Relationship,
    // Association and Affiliation sit at positions 0 to 2 and again at 4 to 6, and Communication
    // at 3 and 8. Removing a repeat shifts every later slot.
    fill.Add({" Relationship with",      " Association with",
              " Affiliation with",       " Communication with",
              " Relationship with",      " Association with",
              " Affiliation with",       " Partnership with",
              " Communication with",     " Friendship with",
              " Alliance with",          " Collaboration with",
              " Connection with",        " Bond with",
              " Pursuit shared with",    " Agreement with",
              " Commitment shared with", " Involvement with",
              " Cooperation with",       " Influence exerted by",
              " Experience shared with", " Interaction with",
              " Purpose inspired by",    " Engagement with",
              " Situation created by",   " Venture undertaken with",
              " Companionship with"});
}

// Writes two headed groups back to back, positive intentions and then negative intentions. Every
// text keeps its article, unlike the Conceptual runs, with " An " before words that start with a
// vowel, as in " An ambition" and " An anxious-need".
void AddIntentions(BankFill& fill)
{
    fill.Add(" An-p-intention");
    // Nine positive intentions, each one word after its article.
    fill.Add({" An intention", " An aspiration", " A purpose", " A desire", " A hope", " An ambition", " A commitment",
              " A resolve", " A willingness"});
    // The negative group follows with no gap. It holds the Compulsion repeats and then sixteen
    // texts in two lists.
    fill.Add(" An-n-intention");
    fill.Repeat(" A compulsion", 2);
    // Eight spaced forms, one pair per motive. Fear-driven, denial-driven and protective list
    // intent before need; proof-demanding lists need before intent.
    fill.Add({" A fear-driven intent", " A fear-driven need", " A denial-driven intent", " A denial-driven need",
              " A protective intent", " A protective need", " A proof-demanding need", " A proof-demanding intent"});
    // Eight hyphenated forms such as " A defensive-intent", where a hyphen joins the two words
    // instead of a space. Each is its own slot after the spaced list.
    fill.Add({" A defensive-intent", " A fearful-need", " A resistant-intent", " A controlling-need",
              " An anxious-need", " A guarded-intent", " An evasive-intent", " A demanding-need"});
}

// The six time frames, always in this order; each tense is two of them.
const std::vector<std::string_view> TimeFrames = {"the recent past",     "the one-time past",
                                                  "the present",         "the immediate present",
                                                  "the probable future", "the possible future"};
// Past subset for the tense-bound phrases of both Being groups. The subsets hold their own copies
// of the views rather than pointing into TimeFrames. A frame's wording must therefore be changed
// in TimeFrames and in the matching subset together.
const std::vector<std::string_view> PastFrames = {"the recent past", "the one-time past"};
// Present subset, used only by the Choice and Priority phrases in AddBeingIntentional.
const std::vector<std::string_view> PresentFrames = {"the present", "the immediate present"};
// Future subset. It serves four intentional phrases and the Imagining phrase, five templates in
// all, compared with three for the past and two for the present.
const std::vector<std::string_view> FutureFrames = {"the probable future", "the possible future"};

// Builds the Being-i group in this order: the header, 50 single nouns, ten Health- compounds, then
// tense-bound phrases grouped past, present, future. Many nouns appear twice in the list, such as
// Intention, Activity, Choice and Action. Each occurrence is its own slot.
void AddBeingIntentional(BankFill& fill)
{
    // The header is the slot just before the first noun, " Intention".
    fill.Add(" Being-i");
    // Fifty nouns, six per row with two in the last. The row layout carries no meaning; only the
    // flat order counts.
    fill.Add({" Intention",     " Activity",    " Inclination", " Purpose",     " Choice",    " Decision",
              " Belief",        " Behavior",    " Motivation",  " Desire",      " Priority",  " Preference",
              " Attitude",      " Expectation", " Activity",    " Commitment",  " Goal",      " Behavior",
              " Plan",          " Resolve",     " Purpose",     " Aim",         " Wish",      " Choice",
              " Hope",          " Viewpoint",   " Decision",    " Opinion",     " Value",     " Belief",
              " Judgment",      " Assumption",  " Intention",   " Conviction",  " Habit",     " Motivation",
              " Impulse",       " Tendency",    " Desire",      " Willingness", " Readiness", " Priority",
              " Determination", " Perspective", " Attitude",    " Approach",    " Stance",    " Action",
              " Response",      " Action"});
    // One placeholder, N, with ten values. The template keeps the hyphen, so each value sits right
    // after " Health-" with no space.
    Expand(fill, " Health-{N}",
           {{"N",
             {"intention", "choice", "decision", "activity", "behavior", "priority", "goal", "habit", "motivation",
              "commitment"}}});
    // The eight tense-bound calls run past, present, future. Beliefs and judgments take the past
    // frames, choices and priorities the present, and intentions, hopes, motivation and plans the
    // future. Each tense's texts therefore stay contiguous.
    Expand(fill, " Belief about {T}", {{"T", PastFrames}});
    Expand(fill, " Judgment of {T}", {{"T", PastFrames}});
    Expand(fill, " Choice in {T}", {{"T", PresentFrames}});
    Expand(fill, " Priority in {T}", {{"T", PresentFrames}});
    // Each future-bound template gets both future frames. Adding a third frame to FutureFrames
    // would enlarge all four of these phrases and the Imagining phrase together.
    Expand(fill, " Intention for {T}", {{"T", FutureFrames}});
    Expand(fill, " Hope for {T}", {{"T", FutureFrames}});
    Expand(fill, " Motivation toward {T}", {{"T", FutureFrames}});
    Expand(fill, " Plan for {T}", {{"T", FutureFrames}});
}

// Builds the Being-e group: the header, a repeated list of seven state nouns, and time-framed
// phrases over all six frames and over the past and future subsets. After those come plain lists
// for states, inner life and the senses.
void AddBeingExperiential(BankFill& fill)
{
    // The header is the slot just before the repeated state nouns.
    fill.Add(" Being-e");
    // Repeat gets the seven-text list and a count of 2. Several of these texts, such as State of
    // being and Feeling, appear again in the plain lists below, each time as new slots.
    fill.Repeat({" State of being", " State of health", " Health", " Feeling", " Thought", " Awareness", " Experience"},
                2);
    // The only template here with two placeholders: N has three nouns and T has all six frames
    // from TimeFrames, 3 × 6 = 18 combinations. The order they come out in is set by Expand.
    Expand(fill, " {N} of {T}", {{"N", {"Experience", "Feeling", "Thought"}}, {"T", TimeFrames}});
    // Memory takes only the past frames and Imagining only the future ones, so neither has a
    // present form.
    Expand(fill, " Memory of {T}", {{"T", PastFrames}});
    // Imagining uses the same future subset as the four future-bound phrases of
    // AddBeingIntentional.
    Expand(fill, " Imagining of {T}", {{"T", FutureFrames}});
    // States and qualities.
    fill.Add({" State of being", " State of health", " State of mind", " State of heart", " Quality of life",
              " Quality of feeling", " Quality of dreaming", " Quality of awareness", " Sense of well-being"});
    // Perception and inner life.
    fill.Add({" Feeling",       " Thought",       " Awareness",     " Experience", " Perception",    " Sensation",
              " Emotion",       " Mood",          " Intuition",     " Insight",    " Imagination",   " Memory",
              " Dream",         " Daydream",      " Fantasy",       " Reflection", " Contemplation", " Attention",
              " Consciousness", " Inner voice",   " Inner knowing", " Foresight",  " Hindsight",     " Recollection",
              " Impression",    " Comprehension", " Realization"});
    // The senses.
    Expand(fill, " State of the {S}-sense", {{"S", {"seeing", "hearing", "touching", "smelling", "tasting"}}});
    // Seven fixed texts close the experiential group. They follow the five sense forms from the
    // Expand just above.
    fill.Add({" State of the senses", " Sharpness of sight", " Acuity of hearing", " Sensitivity of touch",
              " Keenness of smell", " Delicacy of taste", " Balance of the senses"});
}

// Adds the header and then 33 negative attitude phrases. Each ends in the word that links it to
// what follows: toward, against, with, of, in, to, about or from.
void AddNegativeAttitudes(BankFill& fill)
{
    // The header takes the slot before the first phrase, so the phrase at list position i sits at
    // header + 1 + i. For example, " Hatred of" at position 4 is header + 5. Any reorder here
    // needs the same change in bank 12 to keep the pairs aligned.
    fill.Add(" N-activity-with");
    // Bank 12's positive attitudes answer these at like positions.
    fill.Add({" Apathy toward",       " Prejudice against", " Dissatisfaction with",
              " Disappointment with", " Hatred of",         " Mistrust of",
              " Disbelief in",        " Resistance to",     " Impatience with",
              " Conflict with",       " Resentment toward", " Rejection of",
              " Disagreement with",   " Discontent with",   " Rivalry with",
              " Hostility toward",    " Doubt about",       " Struggle with",
              " Indifference to",     " Discomfort with",   " Criticism of",
              " Boredom with",        " Frustration with",  " Rebellion against",
              " Cynicism about",      " Distraction from",  " Competition with",
              " Intolerance of",      " Lack of faith in",  " Refusal to learn about",
              " Inattention to",      " Annoyance with",    " Obsession with"});
}

// The Inspiration sayings: one sentence each, addressed to the reader. Each
// group holds 91; the third group is the second one again.

// Life as choice rather than destiny, the Universe, love, the meaning of physical things, time,
// dreams and sexuality, the Miracle of Life and new beginnings, humor against fear, trust of the
// unknown and curiosity.
const std::vector<std::string_view> Inspiration1 = {
    " Your life is not written for you, but by you",
    " Every morning offers you the freedom to choose who you will be",
    " Life is your choice, not your destiny",
    " Destiny is only the name you give to the choices you have not yet made",
    " You are the author of your days, and each choice adds a new line to the story",
    " What you call fate is often a long-held habit you never questioned",
    " Choose with an open heart, and the path will make room for you",
    " No star decides for you what your life will mean",
    " Each step you take lays down a little more of the road ahead",
    " Where you stand today is the sum of choices you are free to remake",
    " Let go of the idea of a fixed fate and feel how much lighter you become",
    " You are not only the result of your past but also its answer",
    " A choice you keep postponing is still shaping your days, so give it your attention",
    " A self-chosen life is worth more than a perfectly planned one",
    " Each decision you make is a small act of creating yourself",
    " You share the Universe with every living thing, and none of them has to earn its place",
    " Somewhere in the turning of the Universe there is a place only you can fill",
    " Look up at the star-filled sky and remember that you belong to it",
    " The Universe is vast enough to hold every question you will ever ask",
    " Nothing in the Universe is wasted, not even your mistakes",
    " Every atom in your body has traveled a long way through the Universe to reach you, so treat it kindly",
    " When you feel small, remember that the Universe made room for you on purpose",
    " The Universal order needs no control from you, only your attention",
    " Every living thing on Earth takes part in one great conversation",
    " Look up on a clear night, and one’s place in the Universe feels less like a question",
    " The Universe speaks in patterns, and you are free to read them your own way",
    " You need not understand the ever-changing Universe to feel at home in it",
    " Love finds its way in as soon as you stop defending yourself against it",
    " When you love without conditions, you discover how much you already have",
    " Love grows wherever you stop keeping score",
    " To be loved, first let yourself be seen",
    " Love asks for your presence far more than your perfection",
    " The love you give away is never lost, for it returns in forms you do not expect",
    " You cannot force love, but you can make a home where it wants to stay",
    " Love begins the moment you accept someone as they are, yourself included",
    " A single moment of love-filled attention can change the tone of a whole day",
    " An honest disagreement survived together can make love sturdier than before",
    " Love listens before it asks, and it asks before it assumes",
    " Loving yourself is not self-indulgence but the ground every other love stands on",
    " The things you keep around you tell the story of what you value",
    " A simple stone from a beach can carry a memory more faithfully than words",
    " Every object you cherish is a small mirror of your inner life",
    " Look at your hands and see how much of your life they have already shaped",
    " An old, well-worn coat can hold a whole season of your life in its pockets",
    " A gift carries the meaning you give it, not the price it cost",
    " Touch the world with care, for everything you handle holds some meaning",
    " Your surroundings grow calmer when you choose what truly belongs in them",
    " Time is not something you have so much as something you live",
    " Only in this moment can anything actually change",
    " Your dreams at night speak a language that your days are still learning",
    " A half-remembered dream is still a message worth receiving",
    " Give your dreams a little daylight, and they will begin to grow",
    " Time moves gently for those who stop arguing with it",
    " An hour you give wholly to one thing holds more life than a scattered day, so choose your hours",
    " Treat your sexuality with the same respect and care you give your heart",
    " Desire shared with honesty and tenderness becomes a way of understanding",
    " There is no hurry in the Now, only the fullness of what is here",
    " Your daydreams are sketches of a future you are allowed to draw",
    " Every time you stop rushing, time gives you back a little of yourself",
    " The Miracle of Life is happening in you with every breath you take",
    " Every ending carries the seed of an ever-new beginning",
    " Death reminds you to love the days you are given",
    " Beginning again is open to you at any age and after any loss",
    " Each of life’s endings opens a door you could not have seen before",
    " Honor life’s seasons, for each one prepares you for the next",
    " The Spirit of Life renews itself in you each time you start over",
    " A light-hearted laugh can shrink a large fear to its true size",
    " Fear loosens its grip the moment you can smile at it",
    " Laugh at your worries once a day, and watch them lose their authority",
    " All that is now known was once unknown",
    " The unknown holds every friend and idea you have not met yet",
    " Curiosity is the courage to let the world surprise you",
    " Step into the unknown gently, and it will meet you halfway",
    " Every question you ask opens a window in the wall of the familiar",
    " You do not need a map to begin, only a willingness to look",
    " Trust the unknown to hold gifts you cannot yet imagine",
    " Stay curious, and no day will ever be quite ordinary",
    " What you do not know is the birthplace of everything you will learn",
    " Uncertainty is simply the wide-open space where new things can arrive",
    " Let your questions stay open a little longer than is comfortable",
    " The most interesting parts of your life are still waiting to be discovered",
    " A sense of wonder is a way of seeing that never grows old",
    " Much of life’s richness waits in places you have not thought to look",
    " A curious mind finds a teacher in every stranger and every setback",
    " If you knew everything already, there would be nothing left to discover",
    " Follow the small pull of your interest, for it often knows the way",
    " Not-knowing is where every discovery begins",
    " Trust the unfolding, even when you cannot see where it leads",
    " Approach each new day as an explorer rather than a judge",
    " Your curiosity is a gift to the world as well as to yourself",
    " The edge of what you know is the most exciting place to stand",
};

// Opportunities and coincidences, humor, Natural Wisdom, kindness and sincerity, friendship, love
// as appreciation without conditions, trust and fear, the choice to love or not-love.
const std::vector<std::string_view> Inspiration2 = {
    " Opportunities rarely knock loudly, so listen for the quiet ones",
    " A coincidence is a well-timed invitation to pay closer attention",
    " Many opportunities arrive looking like a small detour from a well-laid plan",
    " The chance you almost missed may be the one meant for you",
    " Humor is the natural antidote to fear",
    " A joke at your own expense costs you nothing and buys you ease",
    " A laugh you share can settle what an argument never could",
    " The Universe has a gentle sense of humor, and It is always inviting you to join in",
    " Natural Wisdom lives in you, waiting only for your quiet attention",
    " Your Natural Wisdom knows the way before your thinking does",
    " Listen to the still voice within, for it is your Natural Wisdom speaking",
    " You need not chase Natural Wisdom, since it waits patiently until you are ready to hear",
    " Natural Wisdom speaks most clearly in life’s quiet moments",
    " Trust the knowing in your body, which often understands before your mind",
    " When you are unsure, breathe slowly and let your Natural Wisdom answer",
    " Patience and honest self-reflection are the ground in which Natural Wisdom grows",
    " Every kindness you offer plants a seed you may never see bloom",
    " Kindness is a two-way gift, enriching the giver as much as the receiver",
    " Greet a stranger warmly, and for a moment neither of you is alone",
    " Sincerity makes your words lighter to carry and easier to trust",
    " A sincere word, spoken simply, outlasts a thousand clever ones",
    " Kindness toward yourself is where all other kindness begins",
    " Praise only what you truly admire, and your praise will be believed",
    " The smallest kindness may turn around a whole day for someone you will never meet again",
    " Be sincere rather than impressive, and people will remember you for it",
    " Kindness is strength that has chosen to be gentle",
    " When you are honest with kindness, truth becomes a gift instead of a wound",
    " A kind-hearted act done in secret is its own quiet reward",
    " Gentleness and honesty together make a voice that others can trust",
    " Treat each person you meet as someone who is doing their best",
    " Sincerity needs no decoration, only the courage to be plain",
    " A friend who has seen your worst days still looks forward to your next one",
    " Friendship grows in the small moments you choose to share",
    " Offer a friend the patience you hope for, and you will find it offered back",
    " True friends do not need to agree on everything to stand by each other",
    " A friendship needs the patient and regular care that a garden needs",
    " Your oldest friends carry pieces of your story you may have forgotten",
    " Listening is the quietest and most generous gift of friendship",
    " A good friend tells you the truth and then helps you carry it",
    " Friendship asks for your time more than for your advice",
    " Make room for new friends without letting go of the long-standing ones",
    " True friendship is the solid foundation of all relationships",
    " To love unconditionally is to appreciate someone without first asking them to change",
    " Love sees the whole person and appreciates what it finds",
    " Appreciation is love that has learned to notice the little things",
    " When you stop judging, you make room for love to enter",
    " Judgment builds walls, while appreciation opens windows",
    " Love without conditions sees every fault and still chooses to dwell on the good",
    " Every judgment you let go of leaves more room for understanding",
    " You cannot judge someone and fully appreciate them in the same moment",
    " Appreciate the people in your life today rather than once they are gone",
    " Unconditional love begins with the conditions you place on yourself",
    " A heart that appreciates freely is rarely short of joy",
    " Judge less, appreciate more, and watch your relationships soften",
    " The judgments you hold about others often echo the ones you hold about yourself",
    " Love is appreciation that asks for nothing in return",
    " Look for what is lovable in each person, and you will find it",
    " Trust is built slowly, one kept promise at a time",
    " Fear shrinks when you face it with a steady breath",
    " To trust is to let go of needing every answer in advance",
    " Fear is often only a made-up story about a future that has not happened",
    " Trust yourself first, and trusting others becomes far easier",
    " Courage is trust that keeps walking while fear is still talking",
    " What you fear loses much of its power once you name it",
    " Let trust lead and fear follow, not the other way around",
    " Fear wants you to stay small, while trust invites you to grow",
    " When you trust the process, you stop fighting every turn of the road",
    " A fear-based choice rarely leads where your heart wants to go",
    " Trust grows each time you let someone see the real you",
    " Fear is a messenger, so hear it out and then decide for yourself",
    " Trusting life means expecting growth rather than ease",
    " You will never be free of fear, but you can stop obeying it",
    " Where trust is present, fear has little room to settle",
    " Each moment offers you the choice to love or to not-love",
    " Choosing to love is a decision you make again every day",
    " You are free to withhold love, yet love is the choice that sets you free",
    " Love that waits for the right mood may wait a very long time",
    " To not-love is to close a door that only you can open again",
    " When you choose love, even difficult moments become bearable",
    " Every time you choose to love, you become a little more yourself",
    " The choice to love is always within reach, even on the hardest days",
    " Love chosen freely is stronger than love that is merely felt",
    " Choose love when it is easy and again when it is hard",
    " Holding back love protects nothing and costs you a great deal",
    " In every meeting you decide whether to open your heart or to hold back",
    " The decision to love changes the one who decides most of all",
    " Your will has as much to do with loving as your heart does",
    " Choosing not-love may feel safe, but it slowly narrows your world",
    " The right to love is never earned but simply chosen",
    " Love is the choice that turns strangers into next-door neighbors",
    " Whatever happens today, you still hold the power to choose love",
};

// Knowing and being true to yourself, uniqueness and integrity, choosing your own beliefs,
// responsibility, challenge and blame.
const std::vector<std::string_view> Inspiration4 = {
    " To know yourself, spend a little time each day in honest silence",
    " Being true to yourself turns out to be simpler than pretending",
    " The person you are becoming is worth getting to know",
    " Ask yourself what you really want and listen closely to the first answer",
    " Self-knowledge asks you to look at what you would rather not see",
    " Your inner voice grows clearer each time you act on what it says",
    " When you are true to yourself, you need not remember what you pretended",
    " Trust yourself to know what you truly desire",
    " You are the one-and-only expert on what it feels like to be you",
    " Knowing yourself is a conversation that continues for as long as you live",
    " Be honest about what you feel, even when no one else is watching",
    " Your values become real only when you live by them",
    " If something feels wrong to you, that feeling deserves your attention",
    " Every time you honor your own truth, your self-respect grows a little stronger",
    " Some part of you always knows when you betray yourself",
    " Learning your own rhythms lets your days flow more easily",
    " Your uniqueness is not a flaw to correct but a gift to offer",
    " No one else can live your life, so live it in your own way",
    " Integrity means that the person you are alone is the person others meet",
    " You were not made to be a copy of anyone",
    " The qualities that set you apart are often the ones the world needs most",
    " Integrity is keeping faith with yourself when it would be easier not to",
    " Your way of noticing the world is yours alone, and it is worth trusting",
    " Measuring yourself against others leaves no room to enjoy being yourself",
    " Stand by your word, and your word will stand by you",
    " What makes you different is also what makes you valuable",
    " A life of integrity is built from many small, clear-eyed choices",
    " Your worth is never measured by another’s approval",
    " Be original, and you will know your self",
    " Let your actions and your words tell the same story",
    " You do not have to fit in to belong to yourself",
    " Honor your own way of seeing, even when it stands alone",
    " Your uniqueness shines brightest when you stop hiding it",
    " Integrity is quiet and self-assured and never needs to announce itself",
    " You are free to choose your beliefs rather than inherit them",
    " An idea does not become true because many people repeat it",
    " Question the beliefs you were handed, and keep only those that ring true",
    " What others believe is their truth, not necessarily yours",
    " Your beliefs shape the world you see, so look at them now and then",
    " Examine every belief you hold as if you were choosing it today",
    " The opinions of others are information, not instructions",
    " A belief you have chosen for yourself is stronger than one you were given",
    " Listen to every opinion, then decide for yourself what is true",
    " You may outgrow a belief without betraying the person who once held it",
    " Hand-me-down truths rarely fit as well as the ones you find yourself",
    " Let your beliefs be living things that grow as you do",
    " Look closely, for some of your firmest beliefs may belong to someone else",
    " When you choose what to believe, you choose how your world will look",
    " The truth you find for yourself needs no outside approval to be real",
    " Respect the beliefs of others without mistaking them for your own",
    " Think for yourself, and let your beliefs be home-grown",
    " Changing your mind is allowed and is often a sign of growth",
    " Believe what you have tested in your own experience, not what you have merely heard",
    " Ideas are offered to you, but only you can make them your truth",
    " Doubt is a healthy guest that keeps your beliefs honest",
    " A belief that cannot be questioned has stopped being yours",
    " Choose beliefs that help you grow rather than those that keep you small",
    " What the crowd calls truth may be only a well-worn habit",
    " Thinking for yourself requires no one else to agree",
    " Every belief you adopt is a lens, so choose one that lets in light",
    " Your truth deserves the same respect you give to the truths of others",
    " You are responsible for your responses, even when you are not responsible for events",
    " Taking responsibility is not taking blame but taking back your power",
    " Every challenge you meet is a question that only you can answer",
    " Blame keeps you tied to the past, while responsibility frees you to move on",
    " When you stop blaming, you start choosing",
    " A challenge often calls on a skill you had not yet needed",
    " What others say can stir your feelings without deciding your response",
    " Own your choices, and you will find you own your life",
    " Accepting responsibility gives you choices that blaming others never will",
    " A challenge shows you which of your strengths you have been leaving unused",
    " Finger-pointing hands others the keys to your happiness",
    " You grow most in the places where life asks the most of you",
    " Responsibility starts small, with the next thing you say or do",
    " When you meet a challenge with curiosity, it becomes an adventure",
    " Self-blame is as unhelpful as blaming others, so set both aside",
    " Blame settles nothing, but a plain question about what to do next settles a great deal",
    " Meet each difficulty as a teacher rather than as an enemy",
    " Only you can carry your own happiness",
    " A problem you own is a problem you can begin to solve",
    " The hard-won lessons are the ones you remember longest",
    " Stop waiting for someone else to fix what only you can change",
    " An obstacle you study closely often turns out smaller than it first looked",
    " Blame looks backward, but the way out always lies ahead",
    " You become stronger each time you choose to face what you would rather avoid",
    " A self-responsible life is a free life",
    " Accept the challenge in front of you, since avoiding it only lets it grow",
    " The blame you carry for others weighs more on you than on them",
    " Mistakes admitted openly lose their hold on you",
    " Every time you choose responsibility over excuses, your world grows larger",
    " The next step you choose says more about you than the last thing that went wrong",
};

// Independence, imagination and the future, memory and the past, proof and belief, desire and
// belief, decisions and priorities, impulses and compulsions, intentions.
const std::vector<std::string_view> Inspiration5 = {
    " Being self-sufficient does not mean you must stand alone",
    " Independence begins with the decision to think for yourself",
    " Rely on others gladly, but never hand them your sense of direction",
    " You are free the moment you stop waiting for permission to live",
    " Your happiness is too precious to place entirely in other hands",
    " Learning to be your own good company keeps loneliness at a distance",
    " A free-spirited person can ask for help without giving up independence",
    " The more you take charge of your own life, the less you need to control others",
    " Self-reliance means trusting your ability to learn what you do not yet know",
    " No one can walk your path for you, though many can walk beside you",
    " Make your own decisions, even the small ones, and your confidence will grow",
    " Imagination is the rehearsal room of the future",
    " Long-range dreams become real through short-range steps",
    " Picture the life you want in detail and notice what it asks of you now",
    " Your imagination sketches the plans your hands later carry out",
    " Your imagination is a window, not an escape, when you use it with intention",
    " The future you fear and the future you hope for are both made of imagination",
    " To know your true desires, know what you imagine",
    " Let your imagination run ahead so your steps can learn to follow",
    " Tomorrow is an open page, so write on it with hope",
    " What you dare to imagine may one day become what you do",
    " Dreaming of the future is useful only when it changes what you do today",
    " New ideas are born where your imagination is allowed to play",
    " Picturing the future with hope makes you readier for whatever comes",
    " A better world has to be imagined by someone before anyone can build it",
    " A vivid picture of your goal makes every effort feel worthwhile",
    " Fantasy helps you to see new possibilities",
    " The far-off future is built from what you choose to do this afternoon",
    " Where imagination leads, courage can follow",
    " Your memories are a library you may visit, not a prison you must live in",
    " The past has shaped you, but it does not have to steer you",
    " Look back gently, for you did the best you knew at the time",
    " Memory is a storyteller, and you may choose which story it tells",
    " Let old regrets become lessons, and lessons become wisdom",
    " The past is finished, yet its meaning is still yours to decide",
    " Looking back with gratitude makes it easier to look ahead with hope",
    " A painful memory softens when you stop fighting it",
    " Every well-healed scar is proof that you can heal again",
    " You are not the same person who made your old mistakes",
    " Honor your history without letting it write your future",
    " Your good memories are a well-stocked store of comfort for harder days",
    " What you remember says as much about your present as about your past",
    " Forgive your younger self for not knowing what you know now",
    " Not everything worth believing can be proven",
    " Waiting for proof before you believe in yourself can take a lifetime",
    " Evidence often follows belief rather than leading it",
    " Demanding proof of love can push away the very love you seek",
    " Some truths are felt long before they can be shown",
    " Believe in your ability first, and you will find the proof along the way",
    " Proof can convince the mind, but only experience can convince the heart",
    " Faith is the willingness to act before every doubt is answered",
    " Proof-seeking is often a search for safety in disguise",
    " If you insist on proof before you let yourself believe, you may miss the quiet evidence that your own experience "
    "provides each day",
    " A belief you live by becomes its own kind of proof",
    " Deep desire has a way of making a distant goal look possible",
    " Your desires point the way, and your beliefs decide whether you walk it",
    " Believing your desires are worth fulfilling gives you the will to pursue them",
    " Without belief a desire stays a wish, but with belief it becomes a plan",
    " Desire lights the spark, while belief keeps it burning",
    " Examine what you believe about your desires, for that is where change begins",
    " Doubt about your desires is often a belief that you are not worthy of them",
    " Let yourself want what you want without apology",
    " Your deepest desires are clues to your truest self",
    " Believing you deserve good things makes it easier to accept them when they come",
    " When belief and desire agree, your whole self moves in one direction",
    " A clear-cut priority makes most decisions for you",
    " Decide what matters most, and let the rest wait its turn",
    " Each commitment you take on uses time that something else wanted, so choose with care",
    " Indecision is also a decision, and often the least satisfying one",
    " Give the morning to what matters most and let the rest of the day follow",
    " The hardest decisions often become clear once you know your priorities",
    " You need not decide everything today, only the next step",
    " Your calendar reveals your true priorities more honestly than your words",
    " A whole-hearted decision rarely needs to be made twice",
    " When you are torn between two paths, ask which one leads toward who you want to be",
    " An impulse is a message, not a command",
    " An urge that you watch closely tells you more than an urge you obey",
    " A compulsion weakens when you meet it with open-eyed curiosity",
    " Follow the impulses that lead toward joy and question those that lead away from it",
    " A sudden impulse is worth hearing out before you decide whether to follow it",
    " You can honor a spontaneous impulse without becoming its servant",
    " Compulsions often hide an unmet need, so ask gently what is missing",
    " The space of one deep breath can turn a compulsion back into a choice",
    " Your intentions set the direction even before your steps begin",
    " Begin each day with a clear intention and notice how it guides you",
    " A well-meant intention needs a first step to become real",
    " Intend kindly, act simply, and let the outcome take care of itself",
    " What you intend shapes what you notice",
    " Set your intention like a compass, not like a cage",
    " Small intentions, kept faithfully, can change the course of a life",
    " When your intentions are clear, the right choices become easier to see",
};

// Making things important, intention and experience, openness to change, appreciation and
// acceptance against judgment, the worth of unwanted experience, power without control or
// competition, sex and money as expressions of power, frustration.
const std::vector<std::string_view> Inspiration6 = {
    " Things become important when you give them your attention",
    " You decide what matters, and what matters shapes your day-to-day life",
    " Nothing is all-important until you decide to make it so",
    " Give importance to what nourishes you and let the rest fade away",
    " What you treat as important slowly becomes the center of your life",
    " Be careful what you make important, for you will end up serving it",
    " A small thing made important with love can outweigh a great thing done out of habit",
    " The importance you give to a worry is the power it has over you",
    " Let your priorities reflect your heart rather than your fears",
    " When everything seems important, choose the one thing that matters to you most",
    " You can make a moment important simply by being fully present in it",
    " Some things feel urgent only because you have not yet asked whether they matter",
    " What you value is revealed by where your attention keeps returning",
    " Your intentions shape your experiences long before events unfold",
    " The experience you have is colored by the intention you bring to it",
    " Intend to learn, and every experience becomes a lesson",
    " Bring a good-natured intention into a room, and the room changes with you",
    " Set out to find beauty, and the day will show you plenty of it",
    " Every experience is half the event and half the meaning you were looking for",
    " Change your intention, and the same day becomes a different day",
    " Your experiences follow your intentions the way a river follows its bed",
    " If you intend to be open, life will find ways to surprise you",
    " Behind every experience you create lies an intention worth examining",
    " A well-chosen intention turns an ordinary hour into a meaningful one",
    " What you set out to do colors what you see along the way, often without your noticing",
    " You meet in the world what you first set out to meet",
    " When your experience disappoints you, look gently at what you intended",
    " Change is easier to welcome when you stop holding on so tightly",
    " Every change you resist is a teacher you have not yet listened to",
    " An open-minded attitude toward change keeps your life fresh",
    " Let change surprise you instead of frightening you",
    " To change your life, you must make new choices",
    " Nothing in nature stays the same, and neither must you",
    " When you open your hands, change has something to place in them",
    " The willingness to change is a quiet form of courage",
    " Bend with a change, and you will find a way around what once blocked you",
    " You do not need to know where a change will lead to welcome it",
    " Change often arrives disguised as an inconvenience",
    " Open the window of your mind and let fresh air find its way in",
    " Acceptance means looking at things as they are before deciding what to do",
    " Appreciate what is, and you will find far less to judge",
    " Judgment closes your eyes, while acceptance opens them",
    " Every time you accept someone as they are, you set both of you free",
    " Gratitude lets you see how much of what you need is already here",
    " Accept this moment fully, even the parts you would not have chosen",
    " When you stop judging yourself, others stop seeming so harsh",
    " Appreciation notices the good that judgment overlooks",
    " You can disagree with someone and still accept them completely",
    " The habit of judging fades when you practice the habit of appreciating",
    " Acceptance saves the strength you would spend on what will not move",
    " Look at the world with appreciation, and it will show you its better side",
    " An unwelcome experience can teach what a pleasant one never could",
    " Difficult days often hold the long-term lessons you needed most",
    " Hard times often show you a need you had been overlooking",
    " What you did not want can still lead you somewhere you will be glad to be",
    " Disappointment clears the way for a truer kind of hope",
    " A painful experience often makes sense only when you look back on it later",
    " Failure is information, not a verdict on your self-worth",
    " The experiences you would never choose often shape you the most",
    " Loss teaches you to treasure what remains",
    " Hardship can deepen your compassion in far-reaching ways that comfort never will",
    " Let an unpleasant experience run its course and then ask what it gave you",
    " Every life has its stormy weeks, and you have come through them before",
    " Avoidance denies your power to change",
    " True power needs no one to lose in order for you to win",
    " You are most powerful when you no longer need to control others",
    " Your strength grows when you stop measuring it against the strength of others",
    " Competition can motivate you, but cooperation can carry you further",
    " Control is fear pretending to be strength",
    " Release your grip on every outcome, and your energy returns to you",
    " Sharing your power with others leaves you no weaker",
    " You do not have to be better than anyone, only truer to yourself",
    " Self-power is the freedom to act from your own center",
    " The need to win every argument reveals a fear of being wrong",
    " Real strength can afford to be gentle because it has nothing to prove",
    " Money is a way to express your values, not a measure of your worth",
    " Your sexuality is a form of self-expression, not a ranking among others",
    " Wealth can express your generosity, but it can never measure your power",
    " Sex shared with respect is an expression of closeness, never a contest",
    " How you use money tells more about you than how much of it you have",
    " Neither desire nor money can measure the strength of your spirit",
    " Spend money as an expression of what you love rather than as proof of who you are",
    " Your power lies in how you love and give, not in what you own or whom you attract",
    " Frustration is often a sign that some deep-rooted wish in you is ready for change",
    " Pause when frustration rises, and ask what it is you really want",
    " Frustration tends to grow where hard-and-fast expectations meet real life",
    " Let frustration point you toward what needs your attention, not toward blame",
    " A frustrated moment can become a turning point if you let it",
    " The impatience you feel toward others often began as impatience with yourself",
    " Moving your attention from what is wrong to what is possible lets frustration fade",
    " When you are frustrated, you often end up blaming yourself for what was never yours to control",
};

// Adds a saying group's header and then every saying of the given vector in order. The std::span
// views the vector's elements without copying, and those elements are views of literals. The
// vector only has to last through the Add call, and each namespace-scope vector passed here does.
void AddSayings(BankFill& fill, std::string_view header, const std::vector<std::string_view>& sayings)
{
    // Some sayings use the typographic apostrophe ’, which is not the ASCII ' character. A text
    // comparison written with one will not match the other.
    fill.Add(header);
    // Adjacent string literals in one vector entry join into a single saying at compile time. So
    // the long Inspiration5 entry that wraps over two lines is one slot, and a comma between its
    // two pieces would split it into two.
    fill.Add(std::span<const std::string_view>(sayings));
}

}  // namespace

// Fills bank 11 from start to end in one pass. The order of the calls below is the bank's layout,
// so moving a call moves that group's slots and those of every group in between. Bank 10 must
// already be loaded, because its stored strings are the source of the first two runs.
void LoadLcm11(BankState& banks)
{
    // Read only by the two AddTwins calls below; nothing later in the load uses bank 10.
    const std::vector<std::string>& bank10 = SourceBank(banks, 10);
    // All groups go through this single fill, in the order of the calls below.
    BankFill fill(banks, 11);

    // The header, then 120 article-less adjectives from bank 10 slots 1430 to 1549. For example, "
    // A personal" stored there comes back as " Personal".
    fill.Add(" Conceptual");
    AddTwins(fill, bank10, ConceptualSourceFirst, ConceptualSourceLast);
    // The header for the 98 first halves. " A personally-" becomes " Personally-", keeping the
    // trailing hyphen that links it with a second half from AddSecondHalves.
    fill.Add(" Conceptually");
    AddTwins(fill, bank10, ConceptuallySourceFirst, ConceptuallySourceLast);
    // The negatives come before the verbs and second halves, and their positives follow only after
    // AddRelations. The two paired groups are far apart in slot order and match by offset from
    // their headers.
    AddConduct(fill, " N-communicative", &Conduct::negative);
    AddVerbs(fill);
    // The second halves follow the verbs directly, with no header between them.
    AddSecondHalves(fill);
    AddRelations(fill);
    // The same table's positive side, under its own header. Row i here lines up with row i of the
    // " N-communicative" group.
    AddConduct(fill, " P-communicative", &Conduct::positive);
    AddIntentions(fill);
    // Being-i comes before Being-e. Both draw on the frame vectors declared above.
    AddBeingIntentional(fill);
    AddBeingExperiential(fill);
    // The negative attitudes are the last group before the sayings. Bank 12 relies on their
    // positions.
    AddNegativeAttitudes(fill);
    // Six saying groups follow, each header directly followed by its sayings, numbered 1 to 6 in
    // slot order.
    AddSayings(fill, " Inspiration1", Inspiration1);
    // Inspiration2 is given to two groups, so an edit to one of its sayings lands in both "
    // Inspiration2" and " Inspiration3".
    AddSayings(fill, " Inspiration2", Inspiration2);
    // The third group repeats the second word for word.
    AddSayings(fill, " Inspiration3", Inspiration2);
    AddSayings(fill, " Inspiration4", Inspiration4);
    AddSayings(fill, " Inspiration5", Inspiration5);
    // The last group of the bank; nothing is added after Inspiration6.
    AddSayings(fill, " Inspiration6", Inspiration6);
}

}  // namespace kvr
