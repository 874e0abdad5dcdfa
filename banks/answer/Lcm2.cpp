/*
 * Builds bank 2 of answer phrases from compile-time tables. Each group opens with a hyphenated
 * label and is then filled from one or more tables through a single BankFill bound to the given
 * BankState. Weighted Phrase tables go in through AddPhrases, which hands each text and its count
 * to Repeat. Plain string tables are either repeated as a whole or joined to a table of endings
 * through an Expand template. Slots and the static_asserts fix each weighted table's size at
 * compile time, and LoadLcm2 is the only function visible outside the file, issuing every call in
 * a fixed order with each label before its contents.
 */
#include "banks/bank_fill.h"
#include "banks/expand.h"

#include <iterator>
#include <span>
#include <string_view>

// Bank 2: qualifiers of a yes or a no, names of the user's inner life,
// predicates of conflict between them, contrasting conjunctions, purpose
// leads toward learning and change and their negated forms, participles of
// giving or stating, and names of the user's question.
//
// Every text carries its leading blank. Runs that repeat a set of leads, or
// put a set of leads on a set of endings, are expanded from their tables
// here, so the repeated entries cannot drift apart.

namespace kvr {
namespace {

// A written phrase and the number of consecutive slots it fills. The
// plainest phrases of a group stand twice, as the doubled leads and
// conjunctions of this bank do, so that they come up more often.
struct Phrase {
    // Every text here is a view into a string literal, which has static storage. The views
    // therefore stay valid for the whole run, and the tables can be constexpr.
    std::string_view text;
    // Defaults to 1, so an entry written as a bare {text} counts once. Slots sums these counts and
    // AddPhrases passes each one to Repeat unchanged; an entry with 0 would add nothing to the
    // total.
    int times = 1;
};

// Weighted size of a table, computed at compile time for the static_asserts. For YesDegree it is
// 2+2+2+2+2+1+1 = 12, and an empty span gives 0.
constexpr int Slots(std::span<const Phrase> phrases)
{
    // Sums the counts, not the number of entries, so a doubled phrase adds 2 while occupying one
    // array element.
    int n = 0;
    for (const auto& p : phrases)
        n += p.times;
    return n;
}

// Feeds a whole table into the bank with one Repeat call per Phrase, walking the span in
// declaration order. Reordering a table therefore reorders the calls made for it.
void AddPhrases(BankFill& fill, std::span<const Phrase> phrases)
{
    for (const auto& p : phrases)
        fill.Repeat(p.text, p.times);
}

// ---- Qualifiers that soften a yes --------------------------------------

// Degree and extent.
constexpr Phrase YesDegree[] = {
    {" To a certain extent", 2}, {" To some degree", 2}, {" In part", 2}, {" For the most part", 2},
    {" Largely", 2},             {" More or less"},      {" Up to a point"},
};
// Breaks the build if an entry or count in YesDegree changes without this total being updated;
// each assert below guards its own table the same way.
static_assert(Slots(YesDegree) == 12);

// Limited scope, validity, relevance, significance or point of view.
constexpr Phrase YesScope[] = {
    {" From a limited standpoint", 2},
    {" In a limited sense", 2},
    {" Within certain limits", 2},
    {" In some respects", 2},
    {" In certain ways", 2},
    {" Under the present circumstances"},
    {" For as long as it holds true"},
    {" Insofar as it applies to you"},
    {" For the present", 2},
    {" Where it bears on your situation"},
    {" In the context of your question"},
    {" Though it may matter less than you think"},
    {" From one point of view", 2},
    {" From your present vantage point"},
    {" As you see things now"},
};
// Seven doubled phrases and eight single ones give 7×2 + 8 = 22.
static_assert(Slots(YesScope) == 22);

// Reservation.
constexpr Phrase YesReservation[] = {
    {" With some reservation"},
    {" Though not without reservation"},
};
// Both entries count once, so the total equals the entry count.
static_assert(Slots(YesReservation) == 2);

// What the answer is meant as, and why it is not a no.
constexpr Phrase YesMeaning[] = {
    {" As an encouragement to go on"},
    {" Meant as a cautious affirmation"},
    {" In the sense of a qualified agreement"},
    {" As an invitation to look deeper"},
    {" Because yes is more appropriate than no"},
    {" Because a no would say less than is true"},
    {" Since a no would end a search still worth pursuing"},
    {" Rather than a flat no"},
};
// All eight entries are single, so Slots here equals std::size.
static_assert(Slots(YesMeaning) == 8);

// Disclaimers of firmness.
constexpr Phrase YesFirmness[] = {
    {" But not definitely"},
    {" Though not with certainty"},
    {" Though not as the final word"},
};
// Three single entries, the smallest yes table.
static_assert(Slots(YesFirmness) == 3);

// ---- Qualifiers that soften a no ---------------------------------------

// From the mildest not to disclaimers of a negative reading.
constexpr Phrase NoSoftening[] = {
    {" Not quite", 2},
    {" Not entirely", 2},
    {" Not completely", 2},
    {" Not exactly", 2},
    {" Not altogether", 2},
    {" Not fully", 2},
    {" Not necessarily", 2},
    {" Not in every respect", 2},
    {" Not on every count"},
    {" Not as such"},
    {" Not in so many words"},
    {" Not in the usual sense", 2},
    {" Not in the way you might expect", 2},
    {" Not in the form you have in mind"},
    {" Not as you have framed it", 2},
    {" Not to the degree you imagine"},
    {" Not as much as you might think"},
    {" Not in any absolute sense", 2},
    {" Not always", 2},
    {" Not in every situation"},
    {" Not for everyone"},
    {" Not as a rule"},
    {" Not yet", 2},
    {" Not for the moment", 2},
    {" Not at present"},
    {" Not as things stand", 2},
    {" Not under the present conditions"},
    {" Not without exceptions"},
    {" Only in part"},
    {" Only up to a point"},
    {" Mostly not"},
    {" Probably not", 2},
    {" Perhaps not", 2},
    {" Not from where you stand now"},
    {" Not in the simple way the question suggests"},
    {" Not as clearly as you might hope"},
    {" But not for good", 2},
    {" But not forever"},
    {" Which is not to say never", 2},
    {" But the door remains open", 2},
    {" Though not in a negative sense", 2},
    {" Not in the sense you fear"},
    {" Though this is no rejection of you"},
    {" Without meaning anything against you"},
    {" Not as a verdict on you"},
    {" Not in a discouraging sense"},
    {" Not as a refusal of your hopes"},
    {" Not meant as a closed door"},
};
// Largest of the no softeners: the doubled and single entries together must come to 70, so
// changing one 2 to a 1 makes this fail.
static_assert(Slots(NoSoftening) == 70);

// Opens with the symbolic reading; conditions on the user's need of an
// answer, and disclaimers of its firmness and of a literal reading.
constexpr Phrase NoConditions[] = {
    {" Symbolically", 2},
    {" If you need an answer", 2},
    {" If you must have an answer now"},
    {" If an answer is truly needed"},
    {" If a single word must do"},
    {" If you want a direct answer", 2},
    {" Insofar as you need an answer at all"},
    {" If you need something to hold on to"},
    {" If the question must be settled today"},
    {" But not as a firm answer", 2},
    {" Though this is not final"},
    {" Subject to what you learn next"},
    {" As a provisional answer"},
    {" Not as a fixed rule"},
    {" For the time being", 2},
    {" If you do not interpret this too literally", 2},
    {" Not literally", 2},
    {" But not in a literal sense"},
    {" If taken loosely", 2},
    {" Not to be taken word for word"},
    {" In spirit rather than to the letter"},
    {" If you hear it as an image rather than a fact"},
};
// Totals the symbolic opener, the conditions and the literal-reading disclaimers as one table of
// 30 slots.
static_assert(Slots(NoConditions) == 30);

// Manner: symbolic, indirect, general or careful meaning.
constexpr Phrase NoManner[] = {
    // symbolic
    {" In a symbolic sense", 2},
    {" Symbolically speaking", 2},
    {" In symbolic terms"},
    {" Metaphorically", 2},
    {" Metaphorically speaking"},
    {" As a metaphor", 2},
    {" Figuratively", 2},
    {" Figuratively speaking"},
    {" In a figurative sense", 2},
    {" As an image", 2},
    {" In the language of images"},
    {" As a symbol of something deeper"},
    {" In a poetic sense", 2},
    {" As a poet might say it"},
    {" As a parable might put it"},
    {" In the manner of a dream", 2},
    {" As an emblem rather than a fact"},
    {" Allegorically"},
    {" As a story would tell it"},
    {" By way of a symbol"},
    {" As an image of your inner life"},
    {" By analogy"},
    // indirect
    {" Indirectly", 2},
    {" In an indirect way", 2},
    {" By implication", 2},
    {" By inference", 2},
    {" Obliquely", 2},
    {" In an oblique way"},
    {" In a roundabout way", 2},
    {" Between the lines", 2},
    {" By suggestion"},
    {" Through suggestion rather than statement"},
    {" By way of a hint", 2},
    {" Implicitly", 2},
    {" At one remove"},
    {" By allusion"},
    {" In an understated way"},
    {" Without saying it outright", 2},
    {" Less directly than you might like"},
    {" By way of a question"},
    {" By indirection"},
    {" As a quiet aside"},
    {" Through what is left unsaid"},
    {" Without pointing directly"},
    // general
    {" Generally", 2},
    {" Generally speaking", 2},
    {" In general", 2},
    {" In general terms", 2},
    {" Broadly", 2},
    {" Broadly speaking", 2},
    {" In broad terms", 2},
    {" In the broadest sense"},
    {" In a general way"},
    {" As a rule of thumb"},
    {" By and large", 2},
    {" On the whole", 2},
    {" In the main"},
    {" As a general matter"},
    {" Overall", 2},
    {" Taken as a whole", 2},
    {" In the larger picture"},
    {" Seen from a distance"},
    {" In most respects"},
    {" Roughly speaking", 2},
    {" In outline"},
    {" Speaking in generalities"},
    {" As a broad observation"},
    // careful
    {" Carefully", 2},
    {" Cautiously", 2},
    {" With caution", 2},
    {" Speaking cautiously"},
    {" To put it carefully", 2},
    {" With care", 2},
    {" Gently", 2},
    {" To put it gently"},
    {" Tentatively", 2},
    {" Guardedly"},
    {" With due caution"},
    {" With prudence"},
    {" Modestly put"},
    {" With restraint"},
    {" To put it delicately"},
    {" Circumspectly"},
    {" With some hesitation"},
    {" Thoughtfully", 2},
    {" With tact"},
    {" In measured terms"},
    {" With a light touch"},
};
// The inline subsection notes are only comments inside one array. The bank receives all four
// subsections as a single run with no marker between them, 127 slots in all.
static_assert(Slots(NoManner) == 127);

// Uncertainty, and disclaimers of negativity, exaggeration, expectation,
// judgment and bias.
constexpr Phrase NoDisclaimers[] = {
    {" As far as can be seen", 2},
    {" With some uncertainty", 2},
    {" Though it is hard to be sure", 2},
    {" Though much remains unclear", 2},
    {" As best can be judged for now"},
    {" Though the future may prove otherwise"},
    {" Insofar as anything is certain"},
    {" Not meant negatively", 2},
    {" Without any negative intent"},
    {" Not meant to discourage you", 2},
    {" Without overstating the matter"},
    {" Not to exaggerate the point"},
    {" Not meant to lower your expectations"},
    {" Though you may have expected otherwise"},
    {" Without raising false hopes"},
    {" Without passing judgment", 2},
    {" Not as a judgment of you"},
    {" Not meant as criticism"},
    {" Not meant to narrow your viewpoint", 2},
    {" Without favoring one side"},
    {" Not meant to settle the matter for you"},
    {" Without any bias toward an answer"},
};
// Closes the no qualifiers: 30 slots of uncertainty and disclaimers, added last under the
// To-a-degree-n label.
static_assert(Slots(NoDisclaimers) == 30);

// ---- The user's inner life ---------------------------------------------

// Beliefs, attitudes, viewpoints, ideas, truths, interpretations and
// conclusions.
constexpr Phrase Beliefs[] = {
    {" Your beliefs", 2},
    {" Your beliefs about freedom and responsibility", 2},
    {" Your beliefs about yourself", 2},
    {" Your beliefs about other people", 2},
    {" Your beliefs about love and loyalty"},
    {" Your beliefs about work and worth"},
    {" Your beliefs about right and wrong", 2},
    {" Your beliefs about success and failure", 2},
    {" Your religious and moral beliefs"},
    {" Your old and new beliefs", 2},
    {" Your inherited beliefs and your own convictions"},
    {" Your convictions", 2},
    {" Your attitudes", 2},
    {" Your attitudes toward work and rest", 2},
    {" Your attitudes toward money and security"},
    {" Your attitudes toward yourself and others", 2},
    {" Your attitudes toward change"},
    {" Your viewpoints", 2},
    {" Your viewpoints on family and friendship"},
    {" Your public and private viewpoints"},
    {" Your points of view", 2},
    {" Your ideas", 2},
    {" Your ideas about happiness", 2},
    {" Your ideas about who you should be"},
    {" Your ideas of success and of contentment"},
    {" Your ideals and principles", 2},
    {" Your truths"},
    {" Your personal truths", 2},
    {" The truths you live by", 2},
    {" The truths you tell yourself"},
    {" Your interpretations", 2},
    {" Your interpretations of past events"},
    {" Your interpretations of what others intend"},
    {" Your readings of your own experience"},
    {" Your conclusions", 2},
    {" Your conclusions about life"},
    {" Your conclusions about your relationships"},
    {" Your hasty and considered conclusions"},
    {" Your opinions", 2},
    {" Your opinions and judgments"},
    {" Your values and beliefs", 2},
    {" Your guiding principles"},
    {" Your views on duty and desire"},
    {" Your judgments of yourself and others"},
    {" Your notions of what is possible"},
};
// The six inner-life tables together come to 67+23+22+24+33+16 = 185 counted slots. Beliefs is the
// largest of them.
static_assert(Slots(Beliefs) == 67);

// Beliefs against desires, hopes against expectations, facts against
// fantasies, and assumptions.
constexpr Phrase BeliefsAgainst[] = {
    {" Your beliefs and your desires", 2},
    {" What you believe and what you want", 2},
    {" Your principles and your wishes"},
    {" Your convictions and your longings"},
    {" Your ideals and your appetites"},
    {" Your hopes and your expectations", 2},
    {" What you hope for and what you expect"},
    {" Your expectations and your wishes"},
    {" Your dreams and your plans"},
    {" The facts and your fantasies", 2},
    {" Your facts and your fictions"},
    {" What is real and what you imagine"},
    {" Your observations and your fantasies"},
    {" Your assumptions", 2},
    {" Your assumptions about yourself"},
    {" Your assumptions about others"},
    {" Your unexamined assumptions"},
    {" Your assumptions and your experience"},
};
// Mixes pairs of opposed parts with plain assumptions, yet all are weighted into one total of 23.
static_assert(Slots(BeliefsAgainst) == 23);

// Desires alone: six doubled entries and ten single ones, 6×2 + 10 = 22.
constexpr Phrase Desires[] = {
    {" Your desires", 2},
    {" Your surface and secret desires", 2},
    {" Your deepest desires", 2},
    {" Your desires for closeness and for freedom"},
    {" Your desires for comfort and adventure"},
    {" Your wants and needs", 2},
    {" Your longings", 2},
    {" Your cravings and aspirations"},
    {" Your wishes for the future"},
    {" Your ambitions and appetites"},
    {" Your dreams and yearnings", 2},
    {" Your desires of the moment and of a lifetime"},
    {" Your unspoken wishes"},
    {" Your physical and emotional desires"},
    {" Your desires for security and for change"},
    {" Your hungers and your hopes"},
};
static_assert(Slots(Desires) == 22);

// Intentions, motivations and impulses.
constexpr Phrase Intentions[] = {
    {" Your intentions", 2},
    {" Your stated and unstated intentions"},
    {" Your good intentions"},
    {" Your intentions toward others"},
    {" Your plans and purposes", 2},
    {" Your motives", 2},
    {" Your motivations", 2},
    {" Your hidden motives"},
    {" Your conscious and unconscious motives"},
    {" Your reasons and your real motives"},
    {" Your drives and ambitions"},
    {" Your impulses", 2},
    {" Your sudden impulses"},
    {" Your impulses and your resolutions"},
    {" Your urges and your better judgment"},
    {" Your intentions and your impulses", 2},
    {" Your motives for pleasing others"},
    {" Your aims and the forces behind them"},
};
// Eighteen entries, six of them doubled, for 24 slots.
static_assert(Slots(Intentions) == 24);

// Priorities, preferences, decisions, choices, actions and pursuits.
constexpr Phrase Priorities[] = {
    {" Your priorities", 2},
    {" Your priorities between play and purpose", 2},
    {" Your priorities between work and family", 2},
    {" Your priorities between giving and receiving"},
    {" Your priorities for this stage of life"},
    {" Your preferences", 2},
    {" Your preferences and obligations"},
    {" Your likes and dislikes", 2},
    {" Your decisions", 2},
    {" Your past and present decisions"},
    {" Your decisions about relationships"},
    {" Your choices", 2},
    {" Your daily choices"},
    {" Your choices between safety and risk"},
    {" Your commitments and choices"},
    {" Your actions", 2},
    {" Your words and your actions"},
    {" Your habits and routines", 2},
    {" Your habits at home and at work"},
    {" Your pursuits", 2},
    {" Your pursuits of pleasure and of meaning"},
    {" Your career and personal pursuits"},
    {" Your goals and pastimes"},
};
// Ten doubled entries and thirteen single ones make 33.
static_assert(Slots(Priorities) == 33);

// Thoughts, feelings, fantasies, perceptions and imaginings.
constexpr Phrase Thoughts[] = {
    {" Your thoughts and feelings", 2},
    {" Your thoughts", 2},
    {" Your feelings", 2},
    {" Your private thoughts"},
    {" Your mixed feelings"},
    {" Your fantasies", 2},
    {" Your fantasies and fears"},
    {" Your perceptions"},
    {" Your perceptions of yourself and others"},
    {" Your imaginings"},
    {" Your daydreams and imaginings"},
    {" Your first impressions and second thoughts"},
};
// Smallest inner-life table: four doubled entries and eight single ones, 16 slots.
static_assert(Slots(Thoughts) == 16);

// ---- Predicates of conflict --------------------------------------------

constexpr std::string_view ConflictForms[] = {
    " Conflict",
    " Clash",
    " Clash with one another",
    " Conflict with each other",
    " Are in conflict",
    " Are at odds",
    " Are at odds with each other",
    " Are at cross purposes",
    " Contradict each other",
    " Contradict one another",
    " Interfere with each other",
    " Work against each other",
    " Pull in opposite directions",
    " Pull against one another",
    " Compete with each other",
    " Compete for your attention",
    " Oppose each other",
    " Are opposite to one another",
    " Are incompatible",
    " Are not compatible with each other",
    " Do not agree",
    " Do not fit together",
    " Cancel each other out",
    " Undermine each other",
    " Collide",
    " Are in tension",
    " Are in tension with one another",
    " Are at variance",
    " Are out of harmony",
    " Are out of step with each other",
    " Struggle against each other",
    " Diverge",
    " Point in different directions",
    " Work at cross purposes",
    " Contend with each other",
    " Are divided against themselves",
    " Stand in the way of each other",
    " Are inconsistent with each other",
    " Are opposed to one another",
};
// Counts entries with std::size rather than Slots, because ConflictForms holds plain views with no
// weights. Its weighting comes from the count passed to Repeat at load time.
static_assert(std::size(ConflictForms) == 39);

// Four of the forms above, reused as the first half of the combined predicates. Each is a plural
// verb phrase that reads on into one of the in-their endings.
constexpr std::string_view ConflictPredicates[] = {
    " Conflict",
    " Interfere with each other",
    " Are opposite to one another",
    " Are incompatible",
};

// What the conflicting parts conflict in, for the predicates above.
constexpr std::string_view ConflictComplements[] = {
    " in their impression on your life",
    " in their influence on your choices",
    " in their hold on your attention",
    " in their demands on your time",
    " in their pull on your feelings",
    " in their claims on your energy",
    " in their bearing on your decisions",
    " in their meaning for your future",
    " in their influence on change in your life",
    " in their effect on your relationships",
    " in their weight in your daily experience",
    " in their role in your sense of self",
    " in their place among your priorities",
    " in their promise of fulfillment",
    " in their direction for your growth",
    " in their expression in your conduct",
    " in their consequences for your peace of mind",
    " in their call on your loyalty",
    " in their vision of who you might become",
    " in their implication of change in your experience",
};
// All twenty endings start in lowercase with "in their", since they continue a predicate rather
// than open a phrase. Pairing each of the four predicates with each ending would give 4×20 = 80
// phrases.
static_assert(std::size(ConflictComplements) == 20);

// ---- Contrasting conjunctions ------------------------------------------

constexpr std::string_view Conjunctions[] = {
    " But", " However", " Nevertheless", " Nevertheless", " Although", " But", " However",
};

// ---- Endings the purpose leads are put on ------------------------------

// The four kinds of inner conflict.
constexpr std::string_view InnerConflicts[] = {
    " the conflicts within",
    " the inconsistencies within",
    " the contradictions within",
    " the incompatibilities between",
};

// The four kinds of balance and emphasis.
constexpr std::string_view Balances[] = {
    " the balance between",
    " the relationship between",
    " the emphasis among",
    " your concentration among",
};

// ---- Purpose leads toward learning and change --------------------------

constexpr std::string_view LearnLeads[] = {
    " To help you learn",
    " To help you discover",
    " To help you recognize",
    " To help you clarify",
    " Because you want to learn",
    " Because you want to discover",
    " Because you want to understand",
    " Because you want to examine",
    " So that you learn",
    " So that you explore",
    " So that you question",
    " So that you understand",
    " To learn",
    " To discover",
    " To examine",
    " To clarify",
};
// Four frames carry four verbs each, 4×4 = 16: "To help you", "Because you want to", "So that you"
// and a bare "To". The same table is used twice, once bare and once joined to the inner conflicts.
static_assert(std::size(LearnLeads) == 16);

// Two frames of four verbs, with the plain "change" written twice in each. Because the table is
// passed whole both to Repeat and to Expand, the doubled entries reach both uses.
constexpr std::string_view ChangeLeads[] = {
    " Because you want to change",
    " Because you want to change",
    " Because you want to alter",
    " Because you want to modify",
    " So that you change",
    " So that you change",
    " So that you alter",
    " So that you modify",
};

// Uses the same two frames as ChangeLeads with four verbs of settling. This table is only ever
// joined to InnerConflicts and never goes in bare.
constexpr std::string_view ResolveLeads[] = {
    " Because you want to rectify",
    " Because you want to resolve",
    " Because you want to reconcile",
    " Because you want to work out",
    " So that you rectify",
    " So that you resolve",
    " So that you reconcile",
    " So that you work out",
};
// Eight entries, two frames times four verbs.
static_assert(std::size(ResolveLeads) == 8);

// ---- Negated purpose leads ---------------------------------------------

// Against hiding from, distraction from, ignoring, denying or neglecting.
constexpr std::string_view NotHideLeads[] = {
    " To prevent your hiding from",
    " To prevent your distraction from",
    " To prevent your ignoring",
    " To prevent your denying",
    " Because you do not want to hide from",
    " Because you do not want to be distracted from",
    " Because you do not want to ignore",
    " Because you do not want to neglect",
    " So that you do not hide from",
    " So that you are not distracted from",
    " So that you do not ignore",
    " So that you do not deny",
    " To prevent hiding from",
    " To prevent distraction from",
    " To prevent neglect of",
    " To prevent denial of",
};
// Four frames of four verbs make 16. Some verbs end on "from" or "of" and others on a bare verb,
// so each entry reads on into an object. This table goes in bare and repeated, not combined.
static_assert(std::size(NotHideLeads) == 16);

// Against ignoring, denying, trivializing or dismissing.
constexpr std::string_view NotDismissLeads[] = {
    " To keep you from ignoring",
    " To keep you from denying",
    " To keep you from trivializing",
    " To keep you from dismissing",
    " Because you do not want to ignore",
    " Because you do not want to deny",
    " Because you do not want to trivialize",
    " Because you do not want to dismiss",
    " So that you do not ignore",
    " So that you do not deny",
    " So that you do not trivialize",
    " So that you do not dismiss",
};
// Three frames of four verbs, 12 entries, each ending in a verb that takes the joined
// inner-conflict phrase as its object.
static_assert(std::size(NotDismissLeads) == 12);

// Against neglect, ignorance, distraction or denial.
constexpr std::string_view NotNeglectLeads[] = {
    " To prevent your neglect of",
    " To prevent your ignorance of",
    " To prevent your distraction from",
    " To prevent your denial of",
};

// Against avoiding or inhibiting change.
constexpr std::string_view NotAvoidChangeLeads[] = {
    " Because you do not want to avoid changing",
    " Because you do not want to resist change in",
    " Because you do not want to delay change in",
    " Because you do not want to inhibit change in",
    " So that you do not avoid changing",
    " So that you do not resist change in",
    " So that you do not delay change in",
    " So that you do not inhibit change in",
};
// Two frames of four verbs, each ending in "changing" or "change in", so a following object
// completes the phrase. Added bare with a count of 8.
static_assert(std::size(NotAvoidChangeLeads) == 8);

// Against changing or upsetting.
constexpr std::string_view NotUpsetLeads[] = {
    " Because you do not want to change",
    " Because you do not want to disturb",
    " Because you do not want to alter",
    " Because you do not want to upset",
    " So that you do not change",
    " So that you do not disturb",
    " So that you do not alter",
    " So that you do not upset",
};
// Two frames of four verbs of disturbing. This table is joined only to Balances.
static_assert(std::size(NotUpsetLeads) == 8);

// Against magnifying or leaving unresolved.
constexpr std::string_view NotMagnifyLeads[] = {
    " Because you do not want to magnify",
    " Because you do not want to deepen",
    " Because you do not want to leave unresolved",
    " Because you do not want to avoid working out",
    " So that you do not magnify",
    " So that you do not deepen",
    " So that you do not leave unresolved",
    " So that you do not avoid working out",
};
// Two frames of four verbs about worsening or leaving a conflict open. This table is joined only
// to InnerConflicts.
static_assert(std::size(NotMagnifyLeads) == 8);

// Past participles of giving or stating.
constexpr Phrase Participles[] = {
    {" Given", 2},   {" Stated", 2},    {" Offered", 2},    {" Expressed", 2}, {" Said", 2},
    {" Shared", 2},  {" Told", 2},      {" Divulged"},      {" Revealed"},     {" Disclosed"},
    {" Related"},    {" Conveyed"},     {" Imparted"},      {" Presented"},    {" Voiced"},
    {" Declared"},   {" Put forward"},  {" Confided"},      {" Proposed"},     {" Suggested"},
    {" Communicated"},      {" Indicated"},       {" Spoken"},
};
// Seven doubled participles and sixteen single ones: 7×2 + 16 = 30.
static_assert(Slots(Participles) == 30);

// ---- Names of the user's question --------------------------------------

constexpr Phrase QuestionNames[] = {
    {" That question", 2},
    {" Your question", 2},
    {" This question"},
    {" That manner of inquiry"},
    {" Your line of questioning", 2},
    {" Your inquiry"},
    {" The question you ask"},
    {" The question you have posed"},
    {" What you are asking"},
    {" What you want to know"},
    {" That line of inquiry"},
    {" The matter you raise"},
    {" Your way of asking"},
    {" The issue behind your question"},
};
// Three doubled names and eleven single ones: 3×2 + 11 = 17.
static_assert(Slots(QuestionNames) == 17);

}  // namespace

// Fills bank 2 in one pass under eight labels and returns nothing. Each label goes in through the
// same Add call as plain entries and is followed by its group's tables, so the sequence of calls
// here fixes where each group lies relative to its label.
void LoadLcm2(BankState& banks)
{
    // Bound to banks and to bank number 2, the bank named in the heading. Every Add, Repeat and
    // Expand below writes through this one object.
    BankFill fill(banks, 2);

    // Opens the yes qualifiers. The five tables that follow supply 12+22+2+8+3 = 47 counted slots.
    fill.Add(" To-a-degree-y");
    AddPhrases(fill, YesDegree);
    AddPhrases(fill, YesScope);
    AddPhrases(fill, YesReservation);
    AddPhrases(fill, YesMeaning);
    AddPhrases(fill, YesFirmness);

    // Opens the no qualifiers. Its four tables supply 70+30+127+30 = 257 counted slots, far more
    // than the yes side.
    fill.Add(" To-a-degree-n");
    AddPhrases(fill, NoSoftening);
    AddPhrases(fill, NoConditions);
    AddPhrases(fill, NoManner);
    AddPhrases(fill, NoDisclaimers);

    // Opens the names of the inner life. The six tables below add 185 counted slots under this one
    // label.
    fill.Add(" Your-beliefs");
    AddPhrases(fill, Beliefs);
    AddPhrases(fill, BeliefsAgainst);
    AddPhrases(fill, Desires);
    AddPhrases(fill, Intentions);
    AddPhrases(fill, Priorities);
    AddPhrases(fill, Thoughts);

    // Opens the conflict predicates. The 39 plain forms go in with a count of 2, followed by the
    // combined predicate-and-complement phrases.
    fill.Add(" Are-conflicted");
    fill.Repeat(ConflictForms, 2);
    // Nothing stands between the two placeholders, so each text keeps its own blank. For example,
    // " Conflict" and " in their impression on your life" join as " Conflict in their impression
    // on your life".
    Expand(fill, "{predicate}{complement}", {{"predicate", ConflictPredicates}, {"complement", ConflictComplements}});

    fill.Add(" But-however");
    // A plain Add of the whole table with no count. The weighting is written into Conjunctions
    // itself: But, However and Nevertheless each appear twice among its seven entries, and
    // Although once.
    fill.Add(Conjunctions);

    // Opens the purpose leads toward learning and change. Bare leads and combined leads alternate
    // below in a fixed order.
    fill.Add(" P-to-change-know");
    // The sixteen learn leads go in bare with a count of 4, each able to stand alone before being
    // reused as leads below.
    fill.Repeat(LearnLeads, 4);
    // The bindings list conflict before lead, but the named placeholders take their places from
    // the template, which puts {lead} first. For example, " To help you learn" and " the conflicts
    // within" give " To help you learn the conflicts within".
    Expand(fill, "{lead}{conflict}", {{"conflict", InnerConflicts}, {"lead", LearnLeads}});
    // Bare change leads with a count of 8; the hand-doubled "change" entries within the table add
    // further weight.
    fill.Repeat(ChangeLeads, 8);
    // Joins change leads to the four balance endings. For example, " So that you change" and " the
    // balance between" give " So that you change the balance between", which ends on a
    // preposition.
    Expand(fill, "{lead}{balance}", {{"balance", Balances}, {"lead", ChangeLeads}});
    // The resolve leads appear only in this combined form, joined to the same four inner-conflict
    // endings as the learn leads.
    Expand(fill, "{lead}{conflict}", {{"conflict", InnerConflicts}, {"lead", ResolveLeads}});

    // Opens the negated purpose leads. The participles added at the end fall under this label as
    // well, since no other label comes before them.
    fill.Add(" N-to-change-know");
    // Bare hide leads with a count of 4, matching the count given to the learn leads on the
    // positive side.
    fill.Repeat(NotHideLeads, 4);
    // Dismiss leads joined to the inner conflicts. For example, " So that you do not dismiss"
    // becomes " So that you do not dismiss the contradictions within".
    Expand(fill, "{lead}{conflict}", {{"conflict", InnerConflicts}, {"lead", NotDismissLeads}});
    // Uses only the single "To prevent your" frame, so this run draws on four leads where the
    // others draw on eight or more.
    Expand(fill, "{lead}{conflict}", {{"conflict", InnerConflicts}, {"lead", NotNeglectLeads}});
    // Bare avoid-change leads with a count of 8, the same count given to the change leads.
    fill.Repeat(NotAvoidChangeLeads, 8);
    // Upset leads joined to the balance endings. For example, " Because you do not want to upset"
    // becomes " Because you do not want to upset the relationship between".
    Expand(fill, "{lead}{balance}", {{"balance", Balances}, {"lead", NotUpsetLeads}});
    // Magnify leads joined to the inner conflicts, closing the combined runs of this group.
    Expand(fill, "{lead}{conflict}", {{"conflict", InnerConflicts}, {"lead", NotMagnifyLeads}});
    // The participles carry no label of their own, so their 30 slots follow the negated leads
    // inside the same group.
    AddPhrases(fill, Participles);

    // The last label, opening the names of the user's question.
    fill.Add(" The-question");
    // Ends the bank with 17 counted slots of question names.
    AddPhrases(fill, QuestionNames);
}

}  // namespace kvr
