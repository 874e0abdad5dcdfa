/*
 * Fills vocabulary bank 10 with phrases in one fixed sequence. LoadLcm10 binds a BankFill to the
 * bank and calls the Add helpers in order, and each helper appends through Add, Repeat, Expand or
 * AddStored. An entry's place in the bank follows only from the order of these calls and the sizes
 * of the tables before it; the static_asserts pin those sizes and the range comments record the
 * places that result. CopyRun reads entries already written, by absolute index, through the bank
 * reference taken once at the start. Its hard-coded ranges therefore hold only while everything
 * ahead of them keeps its length.
 */
#include "banks/bank_fill.h"
#include "banks/expand.h"

#include <iterator>
#include <span>
#include <string_view>
#include <vector>

// Bank 10: advice, clause openers, connecting predicates, life domains,
// frames that take a symbol or an allegory, participles of choosing, domain
// prefixes and article-led adjectives. Runs that repeat earlier entries are
// copied from the bank as filled so far, so they cannot drift apart.

namespace kvr {
namespace {

using Texts = std::span<const std::string_view>;

// Stores entries first..last again, as they stand in the bank.
void CopyRun(BankFill& fill, const std::vector<std::string>& bank, int first, int last)
{
    // Reads bank[i] by plain index with no bounds check, so every place up to last must already be
    // filled when this runs. If first is greater than last, nothing is stored. For example,
    // CopyRun(fill, bank, 115, 126) stores the twelve affirmations again at the next twelve free
    // places.
    for (int i = first; i <= last; ++i)
        fill.AddStored(bank[i]);
}

// A phrase and how many times it stands in a row.
struct Run {
    // The phrase handed to Repeat as it stands, leading space included.
    std::string_view Text;
    // Defaults to 1, so a braced entry holding only text stands once. For example, {" A sex-", 2}
    // adds two identical entries and {" A youth-"} adds one.
    int Times = 1;
};

// Feeds each Run to Repeat in table order, so a table adds as many entries as its Times sum to.
// DomainPrefixes sums to 98 and DomainAdjectives to 94.
void AddRuns(BankFill& fill, std::span<const Run> runs)
{
    for (const auto& r : runs)
        fill.Repeat(r.Text, r.Times);
}

// ---------------------------------------------------------------- advice

// The objects of " Believe in" and " Trust".
constexpr std::string_view BeliefObjects[] = {
    "love", "loving others", "loving yourself", "loving your world", "the love of others", "the love of yourself",
    "the love of your world", "the power of love", "the worth of love", "the worth of your self",
    "the worth of your world", "your uniqueness", "the value of diversity", "your individuality",
    "the power of your mind", "the power of your body", "the power of your spirit", "the worth of your mind",
    "the worth of your body", "the worth of your spirit", "being physical", "being mental", "being spiritual",
    "your desire", "your desires", "the fulfillment of your needs", "your motivation", "your impulses", "your energy",
    "your spontaneity", "your capability", "your past", "your future", "your imagination", "your memory", "change",
    "change", "the stability of life", "your growth", "the evolution of your spirit",
    "the continuation of your spirit", "the reliability of life", "the surprises of life",
    "communication with others", "communication from others", "cooperation of others", "participation with others"};
// The count includes both "change" entries. Each object yields one phrase under " Believe in" and
// one under " Trust", so a change of one here moves every later place in the bank by two,
// including the ranges CopyRun copies by number.
static_assert(std::size(BeliefObjects) == 47);

// Learning, understanding, clarifying and affirming what one intends, faces,
// puts first, is worth and believes. The affirmations stand at 115-126,
// which the group then repeats.
constexpr std::string_view KnowingYourself[] = {
    " Learn what your intentions are",
    " Learn to recognize your true intentions",
    " Learn the relationship between your feelings and what is now important",
    " Learn from the challenges you have met",
    " Learn which of your priorities come first",
    " Learn to value your own judgment",
    " Understand your intentions",
    " Understand the challenge before you",
    " Understand what you want most",
    " Understand the source of your self-worth",
    " Understand your own power to choose",
    " Understand why you desire what you desire",
    " Understand the beliefs that guide you",
    " Clarify your intentions",
    " Clarify what you expect of yourself",
    " Clarify your priorities",
    " Clarify the challenge you face",
    " Clarify what you truly desire",
    " Clarify the beliefs you live by",
    " Affirm your intentions",
    " Affirm your self-worth",
    " Affirm the power of your choice",
    " Affirm your right to want what you want",
    " Affirm your ability to meet a challenge",
    " Affirm what matters most to you",
    " Affirm your self-power",
    " Affirm the beliefs you have chosen",
    " Affirm your desire to grow",
    " Affirm the value of your own experience",
    " Affirm your capacity to change",
    " Affirm your trust in yourself",
    " Acknowledge your own strength",
};
// Pinning 32 keeps the affirmations at places 115-126, from " Affirm your intentions" at offset 19
// to " Affirm your trust in yourself" at offset 30. AddAdvice copies that range by number. "
// Acknowledge your own strength", at 127, falls just outside it.
static_assert(std::size(KnowingYourself) == 32);  // 96-127

// Follows the " Not-maintain negative point of view" entry at 128, so these fifteen fill 129-143
// and the copied affirmations land at 144-155.
constexpr std::string_view KnowingYourselfAfter[] = {
    " Recognize the intention behind your choices",
    " Recognize a challenge as an opportunity",
    " Recognize what you need most right now",
    " Recognize your worth without comparison",
    " Recognize the power you already hold",
    " Recognize the desire beneath your doubt",
    " Recognize which beliefs still serve you",
    " Know what your priorities are",
    " Know that your worth does not have to be earned",
    " Know your own mind",
    " Set your priorities in order",
    " Honor your deepest desire",
    " Examine the beliefs you inherited",
    " Question a belief that holds you back",
    " Renew your sense of self-worth",
};
static_assert(std::size(KnowingYourselfAfter) == 15);  // 129-143

// Acting on one's life (158-180). Six of these return in the second advice
// group: the last phrase of each pair below.
constexpr std::string_view ActingOnLife[] = {
    " Fulfill a desire you have set aside",
    " Act on what you most desire",
    " Pursue what fulfills you",
    " Change what no longer serves you",
    " Make a change you have postponed",
    " Welcome a change in yourself",
    " Decide what you want",
    " Decide with your whole self",
    " Make a decision and keep it",
    " Care for your body",
    " Rest when you need to",
    " Nourish yourself well",
    " Choose what keeps you healthy",
    " Love your life",
    " Love others as they are",
    " Be kind to yourself",
    " Forgive yourself",
    " Accept love from others",
    " Love yourself",
    " Trust yourself",
    " Trust your choices",
    " Trust others",
    " Trust life",
};
// The six returning phrases are " Love your life", " Love yourself", " Trust yourself", " Accept
// love from others", " Forgive yourself" and " Trust others". ShortCounsel spells them out again
// instead of copying them by index, so a change of wording here has to be made there by hand.
static_assert(std::size(ActingOnLife) == 23);

// Second advice group, by theme.
constexpr std::string_view ChoosingAndActing[] = {
    " Choose one thing to do today",
    " Decide a course of action",
    " Choose what you will stand for",
    " Decide what comes first",
    " Act on your best judgment",
    " Take the first small step",
    " Choose with care and then act",
    " Decide without waiting for certainty",
    " Act before doubt grows stronger",
    " Make your own choice",
    " Weigh your options and then commit",
    " Decide for yourself",
    " Choose the path that asks the most of you",
    " Act in line with your values",
    " Follow through on your decision",
    " Begin what you have been putting off",
    " Choose your response instead of reacting",
    " Decide what you are willing to give",
    " Act with quiet confidence",
    " Choose a path and walk it",
    " Let your choice be your own",
    " Take responsibility for your choices",
};
// Begins after " Be-yourself" at 181, which opens the second group, and ends before the first "
// Remember your dreams" at 204.
static_assert(std::size(ChoosingAndActing) == 22);  // 182-203

constexpr std::string_view ChoosingAndActingAfter[] = {
    " Act on your dreams one step at a time",
    " Decide what success means to you",
    " Choose what you can live with",
    " Commit to what you have chosen",
    " Put your decision into practice",
    " Do what you said you would do",
    " Finish what you have started",
};
static_assert(std::size(ChoosingAndActingAfter) == 7);  // 205-211

// PresentAndPast, TheFuture and Change follow one another directly, so their ranges (212-233,
// 234-254, 255-276) abut. A size change in any one of them moves every table after it.
constexpr std::string_view PresentAndPast[] = {
    " Live in the present moment",
    " Notice what is happening now",
    " Give your full attention to today",
    " Be present with what you feel",
    " Appreciate what you have now",
    " Reflect on the value of your past",
    " Make peace with your past",
    " Learn from your past mistakes",
    " Let the past be past",
    " Honor what your past has taught you",
    " Release an old regret",
    " Remember how far you have come",
    " Forgive what happened long ago",
    " See your past with gentler eyes",
    " Take what is useful from your past",
    " Notice how your past shapes your present",
    " Stop reliving old disappointments",
    " Value the memories that sustain you",
    " Let today be a new beginning",
    " Keep the lesson and let go of the pain",
    " Accept the present as it is",
    " Savor this moment",
};
static_assert(std::size(PresentAndPast) == 22);  // 212-233

constexpr std::string_view TheFuture[] = {
    " Picture the future you want",
    " Plan for the future you desire",
    " Prepare for what may come",
    " Look forward with hope",
    " Set a goal for the coming year",
    " Imagine yourself a year from now",
    " Trust that the future is open",
    " Build your future one day at a time",
    " Let your hopes guide your plans",
    " Consider where your choices lead",
    " Welcome the unknown",
    " Face the future with courage",
    " Shape your future through the choices you make today",
    " Think about the person you are becoming",
    " Give your future self a reason to thank you",
    " Hold your plans lightly",
    " Expect good things to come",
    " Make room for new possibilities",
    " Keep the long view in mind",
    " Invest in your own tomorrow",
    " Dream about what could be",
};
static_assert(std::size(TheFuture) == 21);  // 234-254

constexpr std::string_view Change[] = {
    " Take a chance and make a change",
    " Embrace change as part of life",
    " Change one habit at a time",
    " Allow yourself to change your mind",
    " See change as a chance to grow",
    " Start a change from where you are",
    " Let go of what you have outgrown",
    " Make a change that matters to you",
    " Be patient with slow change",
    " Change your routine and see what happens",
    " Accept that people change",
    " Adapt to what is changing around you",
    " Notice what is ready to change in you",
    " Risk a small change",
    " Change your point of view",
    " Try a new approach",
    " Welcome the changes you did not choose",
    " Learn to move with change",
    " Ask yourself what needs to change",
    " Break an old pattern",
    " Give a new idea a fair chance",
    " Let change renew you",
};
static_assert(std::size(Change) == 22);  // 255-276

// The desire tables are split where AddAdvice inserts fixed entries: " Learn what is most
// important to you" at 287, " Remember your dreams" at 293 and the " Learn" phrase again at 299.
// That puts ChoosingWell at 300.
constexpr std::string_view KnowingDesiresFirst[] = {
    " Know what you really want",
    " Name your deepest desire",
    " Discover what you truly believe",
    " Examine your values",
    " Ask yourself what you value most",
    " Find out what moves you",
    " Listen to your own desires",
    " Know what you stand for",
    " Write down what you believe",
    " Identify the values behind your choices",
};
static_assert(std::size(KnowingDesiresFirst) == 10);  // 277-286

constexpr std::string_view KnowingDesiresMiddle[] = {
    " Notice what brings you joy",
    " Admit what you truly desire",
    " Look at your beliefs honestly",
    " Know the difference between a want and a need",
    " Find the belief behind your fear",
};
static_assert(std::size(KnowingDesiresMiddle) == 5);  // 288-292

constexpr std::string_view KnowingDesiresLast[] = {
    " Explore what gives your life meaning",
    " Clarify your values",
    " Hold on to the values you cherish",
    " Get to know your own heart",
    " Discover what you care about deeply",
};
static_assert(std::size(KnowingDesiresLast) == 5);  // 294-298

constexpr std::string_view ChoosingWell[] = {
    " Choose wisely",
    " Take time to decide",
    " Gather what you need to know before deciding",
    " Consider every side before you choose",
    " Listen to your intuition when you decide",
    " Choose what is right for you",
    " Decide with both heart and mind",
    " Think through the consequences",
    " Make choices you can respect",
    " Choose for the long term",
    " Decide calmly",
    " Ask for advice and then decide for yourself",
    " Sleep on an important decision",
    " Choose freely",
    " Weigh what you gain against what you lose",
    " Trust your ability to decide",
    " Choose what feels honest",
    " Decide what you will not compromise",
    " Make a decision you will not regret",
    " Choose from strength rather than fear",
    " Decide according to your values",
};
// Its last entry, at 320, sits just before ShortCounsel's first at 321, the place from which the
// counsel comments number.
static_assert(std::size(ChoosingWell) == 21);  // 300-320

// Short counsel (321-392), with the fixed and shared entries in place.
constexpr std::string_view ShortCounsel[] = {
    " Embrace life",                               // 321
    " Embrace your feelings",
    " Embrace the unknown",
    " Embrace your strengths",
    " Embrace your imperfections",
    " Embrace new experiences",
    " Embrace who you are",
    " Greet each day with interest",
    " Use your freedom well",
    " Keep things simple",
    " Follow your curiosity",
    " Notice the beauty around you",
    " Love your life",                             // 333, shared
    " Love what you do",
    " Love without conditions",
    " Love the people near you",
    " Love freely",
    " Embrace love",                               // 338
    " Embrace love",                               // 339
    " Love generously",
    " Be loving",
    " Love yourself",                              // 342, shared
    " Open your heart",
    " Give love",
    " Remember to not-take your life for granted", // 345
    " Trust yourself",                             // 346, shared
    " Trust what you are learning along the way",
    " Trust your heart",
    " Trust your instincts",
    " Let this moment be enough",
    " Trust your path",
    " Have faith in tomorrow",
    " Face your challenges",                       // 353
    " Accept yourself",
    " Accept what is outside your control",
    " Accept love from others",                    // 356, shared
    " Accept your feelings",
    " Accept help",
    " Accept your limits with grace",
    " Forgive yourself",                           // 360, shared
    " Trust others",                               // 361, shared
    " Forgive others",
    " Accept the unexpected",
    " Be accepting",
    " Be patient",
    " Be gentle with yourself",
    " Be open",
    " Remember to be-yourself",                    // 368
    " Overcome your fears",
    " Go beyond your limits",
    " Let-go your limitations",                    // 371
    " Face your challenges",                       // 372
    " Rise above your doubts",
    " Try something that makes you a little nervous",
    " Challenge your limits",
    " Learn a skill you thought was beyond you",
    " Overcome old obstacles",
    " Outgrow your fears",
    " Stretch yourself",
    " Free yourself from doubt",
    " Change your experience",
    " See your life from a new angle",
    " Renew your experience of life",
    " Change your surroundings",
    " Refresh your outlook",
    " Experience life anew",
    " Seek new experiences",
    " Create new experiences",
    " Find joy in small things",
    " Make every day matter",
    " Live fully",
    " Be grateful",                                // 392
};
// Seventy-two entries carry the advice block to 392. LoadLcm10 then adds two " Only" entries at
// 393-394, so the purpose openers start at 395.
static_assert(std::size(ShortCounsel) == 72);

// Writes the whole advice block, header through ShortCounsel, in one pass, and the order of the
// calls is the order in the bank. The CopyRun inside reads entries this same function wrote
// earlier, so it must stay after fill.Add(KnowingYourself).
void AddAdvice(BankFill& fill, const std::vector<std::string>& bank)
{
    // Together with the two expansions of 47 objects each, this header makes the 95 entries ahead
    // of KnowingYourself, whose comment starts it at 96.
    fill.Add(" Fulfill-yourself");
    // Yields one phrase per object, 47 in all. " Trust" below uses the same objects, so the two
    // frames always change size together.
    Expand(fill, " Believe in {object}", {{"object", BeliefObjects}});
    Expand(fill, " Trust {object}", {{"object", BeliefObjects}});
    fill.Add(KnowingYourself);
    fill.Add(" Not-maintain negative point of view");
    fill.Add(KnowingYourselfAfter);
    // Copies 115-126, the twelve affirmations, to 144-155. The numbers are absolute places in the
    // bank, so adding or removing anything before 115 makes this copy pick up other phrases
    // without raising any error.
    CopyRun(fill, bank, 115, 126);
    // Two identical entries at 156-157, which is why ActingOnLife begins at 158.
    fill.Repeat(" Fulfill your desire", 2);
    fill.Add(ActingOnLife);

    // This entry, at 181, opens the second advice group.
    fill.Add(" Be-yourself");
    fill.Add(ChoosingAndActing);
    // The first of two " Remember your dreams" entries, at 204. The second, at 293, is added among
    // the desire tables below.
    fill.Add(" Remember your dreams");
    fill.Add(ChoosingAndActingAfter);
    fill.Add(PresentAndPast);
    fill.Add(TheFuture);
    fill.Add(Change);
    fill.Add(KnowingDesiresFirst);
    // At 287. The same phrase is added again at 299, just before ChoosingWell.
    fill.Add(" Learn what is most important to you");
    fill.Add(KnowingDesiresMiddle);
    fill.Add(" Remember your dreams");
    fill.Add(KnowingDesiresLast);
    fill.Add(" Learn what is most important to you");
    fill.Add(ChoosingWell);
    // ShortCounsel comes last, so its numbered comments, 321 to 392, rely on every call above
    // keeping its length.
    fill.Add(ShortCounsel);
}

// ------------------------------------------------------------ predicates

// Purpose, reason and condition openers (395-411).
void AddPurposeOpeners(BankFill& fill)
{
    // The header sits at 395 and opens the seventeen entries the range comment counts: itself,
    // eight from Repeat and eight from Expand.
    fill.Add(" So-that-you");
    // Four phrases at a count of 2 add eight entries, 396-403.
    fill.Repeat({" So that you will", " So that you can", " Because you will", " Because you can"}, 2);
    // Two leads across four hopes give eight combinations at 404-411, for example " If you really
    // hope to" and " Because you want to".
    Expand(fill, " {lead} {hope}",
           {{"lead", {"If you", "Because you"}}, {"hope", {"want to", "really want to", "hope to", "really hope to"}}});
}

// What a thing reveals, points to or is related to (412-456), and the same
// vocabulary denied, weakened and turned into advice (457-508).
constexpr std::string_view PlainPredicates[] = {
    " Leads",        " Addresses",   " Reveals",   " Makes visible", " Makes known",
    " Touches upon", " Uncovers",    " Illuminates", " Signifies",   " Evokes",
    " Reflects",     " Suggests",    " Infers",    " Reminds",
};
// Pins the fourteen one-word and plain forms at 412-425. The two-word " Leads to" and " Points to"
// come from the Repeat that follows.
static_assert(std::size(PlainPredicates) == 14);

// These five sit at 430-434, after the four entries the Repeat of " Leads to" and " Points to"
// adds.
constexpr std::string_view RelationPredicates[] = {
    " Is related to", " Is indirectly related to", " Is associated with", " Is linked with", " Is connected with",
};

// Matches PlainPredicates in count only. The lists do not pair word for word: " Does not point to"
// and " Is not related to" answer entries that come from the Repeat and from RelationPredicates.
constexpr std::string_view DeniedPredicates[] = {
    " Does not reveal",    " Does not make visible", " Does not make known", " Does not address",
    " Does not touch upon", " Does not lead to",     " Does not point to",   " Does not illuminate",
    " Does not evoke",     " Does not uncover",      " Does not open your mind to",
    " Is not related to",  " Is not associated with", " Is not connected with",
};
// The denials fill 458-471, directly after the " Only-touches" header at 457.
static_assert(std::size(DeniedPredicates) == 14);

constexpr std::string_view WeakenedPredicates[] = {
    " Only partially identifies",       " Only touches upon",
    " Only slightly examines",          " Only partly reveals",
    " Only hints at",                   " Only vaguely suggests",
    " Only briefly addresses",          " Only faintly evokes",
    " Only loosely points to",          " Only partially uncovers",
    " Is only indirectly related to",   " Is only loosely associated with",
    " Is only indirectly connected with",
};
// The weakened forms take 472-484, leaving 485-508 to the " should" expansion.
static_assert(std::size(WeakenedPredicates) == 13);

// Writes 412-456, which states links and abilities, and then, after the header at 457, 458-508,
// which denies, weakens or turns the same vocabulary into advice.
void AddPredicates(BankFill& fill)
{
    fill.Add(PlainPredicates);
    fill.Repeat({" Leads to", " Points to"}, 2);
    fill.Add(RelationPredicates);
    // Two modals across eleven verbs make 22 entries, 435-456, such as " Could help you discover".
    Expand(fill, " {modal} {verb}",
           {{"modal", {"Can", "Could"}},
            {"verb", {"reveal", "make visible", "make known", "lead to", "point to", "evolve into", "open your mind to",
                      "help you discover", "help you become aware of", "help you shift your thoughts to",
                      "help you shift your feelings to"}}});

    // The header sits at 457, dividing the affirming predicates from the denied and weakened ones.
    fill.Add(" Only-touches");
    fill.Add(DeniedPredicates);
    fill.Add(WeakenedPredicates);
    // Two leads across twelve verbs give 24 entries, 485-508. Because " converse about" is listed
    // twice, " Suggests that you should converse about" and its " Implies" twin each stand twice.
    Expand(fill, " {lead} that you should {verb}",
           {{"lead", {"Suggests", "Implies"}},
            {"verb", {"consider", "explore", "examine", "pursue", "focus upon", "investigate", "identify",
                      "open your mind to", "shift your focus to", "redirect your inquiry to", "converse about",
                      "converse about"}}});
}

// ---------------------------------------------------- domains and symbols

void AddLifeDomains(BankFill& fill)
{
    // Follows the last predicate at 508, so this header sits at 509.
    fill.Add(" Life");
    // Eleven adjectives across 28 nouns make 308 entries, 510-817, such as " Financial support"
    // and " Spiritual growth".
    Expand(fill, " {adjective} {noun}",
           {{"adjective", {"Mental", "Physical", "Spiritual", "Sexual", "Personal", "Cultural", "Recreational",
                           "Professional", "Financial", "Social", "Educational"}},
            {"noun", {"intention", "motivation", "preference", "choice", "decision", "viewpoint", "lifestyle",
                      "activity", "behavior", "expression", "involvement", "creativity", "sharing", "condition",
                      "situation", "environment", "support", "opportunity", "health", "well-being", "pleasure",
                      "satisfaction", "experience", "happening", "knowledge", "quality", "growth", "fulfillment"}}});
}

// One group of clause openers about a symbol: its header, then the question
// word before each tail.
void AddSymbolOpeners(BankFill& fill, std::string_view header, std::string_view word, Texts tails)
{
    // Each group adds 1 + tails.size() entries. With the six help tails, " Symbol-what-s" and its
    // phrases take seven places.
    fill.Add(header);
    // "word" has a single value, so each tail gives exactly one phrase, for example " When you
    // can" or " Why should you". Repeated tails give repeated phrases.
    Expand(fill, " {word} {tail}", {{"word", {word}}, {"tail", tails}});
}

// Builds twelve groups: six statements, then six questions, separated by two " It" entries. The
// statement groups add 38 entries and the question groups 32, so with " It" the function adds 72,
// filling 818-889.
void AddSymbolClauses(BankFill& fill)
{
    // Duplicates are kept on purpose as entries: " helps you" stands twice, so " What helps you"
    // and " Who helps you" each appear twice in their groups.
    constexpr std::string_view helpStatement[] = {"helps you",    "helps you",    "does help you",
                                                  "helps you to", "can help you", "may help you"};
    constexpr std::string_view helpQuestion[] = {"helps you", "helps you", "helps you to", "can help you",
                                                 "may help you"};
    // Statement tails keep "you" before the auxiliary (" When you do"). The question tails below
    // invert it (" When do you"), which is the only difference between the -s and -q groups.
    constexpr std::string_view placeStatement[] = {"you", "you", "you do", "you can", "you could"};
    constexpr std::string_view placeQuestion[] = {"do you", "do you", "can you", "could you"};
    // Differs from the place tails only in the last entry, "should" against "could", and the
    // question list below differs from its place twin the same way.
    constexpr std::string_view reasonStatement[] = {"you", "you", "you do", "you can", "you should"};
    constexpr std::string_view reasonQuestion[] = {"do you", "do you", "can you", "should you"};

    AddSymbolOpeners(fill, " Symbol-what-s", "What", helpStatement);
    AddSymbolOpeners(fill, " Symbol-who-s", "Who", helpStatement);
    AddSymbolOpeners(fill, " Symbol-when-s", "When", placeStatement);
    AddSymbolOpeners(fill, " Symbol-where-s", "Where", placeStatement);
    AddSymbolOpeners(fill, " Symbol-why-s", "Why", reasonStatement);
    AddSymbolOpeners(fill, " Symbol-how-s", "How", reasonStatement);
    // The two " It" entries stand between the last statement group and the first question group.
    fill.Repeat(" It", 2);
    AddSymbolOpeners(fill, " Symbol-what-q", "What", helpQuestion);
    AddSymbolOpeners(fill, " Symbol-who-q", "Who", helpQuestion);
    AddSymbolOpeners(fill, " Symbol-when-q", "When", placeQuestion);
    AddSymbolOpeners(fill, " Symbol-where-q", "Where", placeQuestion);
    AddSymbolOpeners(fill, " Symbol-why-q", "Why", reasonQuestion);
    AddSymbolOpeners(fill, " Symbol-how-q", "How", reasonQuestion);
}

// ---------------------------------------------------------------- frames

// Verbs of attention, imagination and feeling after the twelve fixed ones
// (915-946); each takes its object directly.
constexpr std::string_view AttentionFrames[] = {
    " Examine",
    " Investigate",
    " Explore",
    " Study",
    " Observe",
    " Contemplate",
    " Meditate upon",
    " Ponder",
    " Dwell upon",
    " Hold in your mind",
    " Visualize",
    " Picture",
    " Fantasize about",
    " Envision",
    " Dream about",
    " Daydream about",
    " Correlate your feelings with",
    " Feel your way into",
    " Sense the emotion in",
    " Connect your memories with",
    " Let yourself feel",
    " Notice your response to",
    " Open your heart to",
    " Listen inwardly to",
    " Become absorbed in",
    " Get in touch with",
    " Associate freely with",
    " Linger over",
    " Wonder about",
    " Appreciate",
    " Mentally create",
    " Mentally conceive",
};
// Thirty-two frames at 915-946 close the symbol focus block, ahead of the " Focus-allegory" header
// at 947.
static_assert(std::size(AttentionFrames) == 32);

// Writes the header at 890, then twelve fixed frames at 891-902, a copy of those same twelve at
// 903-914, and then AttentionFrames.
void AddFocusSymbol(BankFill& fill, const std::vector<std::string>& bank)
{
    fill.Add(" Focus-symbol");
    // Three " Imagine", two " Remember" and the seven in the list below make the twelve fixed
    // frames at 891-902.
    fill.Repeat(" Imagine", 3);
    fill.Repeat(" Remember", 2);
    fill.Add({" Consider", " Reflect upon", " Recognize", " Think about", " Focus upon", " Learn about",
              " Understand"});
    // Copies the twelve entries written just above to 903-914. This call must stay after them,
    // because places 891-902 are read by index and would not yet hold these phrases otherwise.
    CopyRun(fill, bank, 891, 902);
    fill.Add(AttentionFrames);
}

// Image frames by verb (960-1009); the second " Picture" run takes four of
// the first run's five frames again.
constexpr std::string_view ImageFramesFirst[] = {
    " Visualize an image from",
    " Visualize the image suggested by",
    " Visualize a scene evoked by",
    " Visualize a circumstance reminded by",
    " Visualize a place suggested by",
    " Picture an image from",
    " Picture the image suggested by",
    " Picture a circumstance reminded by",
    " Picture a situation called to mind by",
    " Picture a moment evoked by",
    " Fantasize about an image from",
    " Fantasize about a scene inspired by",
    " Fantasize about the world suggested by",
    " Fantasize about a journey inspired by",
    " Fantasize about a life imagined through",
    " Create an image from",
    " Create a picture inspired by",
    " Create a story from",
    " Create a scene suggested by",
    " Create a vision drawn from",
    " Form an image from",
    " Form a picture of",
    " Form an impression of",
    " Form a mental image of",
    " Form a vision inspired by",
    " View the image suggested by",
    " View a scene called to mind by",
    " View your life through",
    " View the world as seen through",
    " See an image in",
    " See the image suggested by",
    " See yourself reflected in",
    " See a circumstance reminded by",
};
// Thirty-three frames at 960-992. Offsets 5-8 are the four " Picture" frames at 965-968 that
// AddFocusAllegory copies; " Picture a moment evoked by", at offset 9, is left out of that copy.
static_assert(std::size(ImageFramesFirst) == 33);  // 960-992

constexpr std::string_view ImageFramesLast[] = {
    " Perceive the image hidden in",
    " Perceive a pattern suggested by",
    " Perceive the shape implied by",
    " Perceive a likeness in",
    " Observe the image formed by",
    " Observe the details of",
    " Observe what is shown by",
    " Examine the image presented by",
    " Examine the scene portrayed by",
    " Examine the story told by",
    " Interpret the image presented by",
    " Interpret the scene suggested by",
    " Interpret the picture formed by",
};
// Placed after the four copied frames at 993-996, so it fills 997-1009.
static_assert(std::size(ImageFramesLast) == 13);  // 997-1009

// Feeling frames (1018-1037) and the frames of experience and openness
// (1058-1094).
constexpr std::string_view FeelingFrames[] = {
    " Sense the affect of",
    " Sense the feeling of",
    " Sense the emotion evoked by",
    " Sense the energy represented by",
    " Sense the spirit represented by",
    " Sense the mood of",
    " Sense the vitality represented by",
    " Sense the tension within",
    " Sense the influence of",
    " Feel the affect of",
    " Feel the emotion evoked by",
    " Feel a sensation from",
    " Feel the energy represented by",
    " Feel the spontaneity personified by",
    " Feel the intensity of",
    " Feel the warmth conveyed by",
    " Feel the longing expressed by",
    " Feel the calm embodied in",
    " Feel the motivation behind",
    " Feel the influence of",
};
// The twenty feeling frames sit at 1018-1037 and are copied twice by index later, so their count
// fixes where OpennessFrames and MeaningFrames land.
static_assert(std::size(FeelingFrames) == 20);

constexpr std::string_view OpennessFrames[] = {
    " Experience the affect of",
    " Experience the feeling of",
    " Experience the emotion evoked by",
    " Experience a sensation from",
    " Experience the energy stimulated by",
    " Experience the spirit represented by",
    " Experience the intensity stimulated by",
    " Experience the vitality represented by",
    " Experience the mood created by",
    " Be sensitive to the affect of",
    " Be sensitive to the feeling of",
    " Be sensitive to the emotion evoked by",
    " Be sensitive to the energy stimulated by",
    " Be sensitive to the intensity of",
    " Be sensitive to the influence of",
    " Be receptive to the feeling of",
    " Be receptive to the message of",
    " Be receptive to the energy of",
    " Be receptive to the wisdom in",
    " Be receptive to the mood of",
    " Be receptive to the beauty of",
    " Be influenced by the feeling of",
    " Be influenced by the emotion evoked by",
    " Be influenced by the energy of",
    " Be influenced by the spirit of",
    " Be influenced by the mood of",
    " Be influenced by the message conveyed by",
    " Be influenced by the hope expressed by",
    " Be influenced by the courage shown by",
    " Be responsive to the affect of",
    " Be responsive to the feeling of",
    " Be responsive to the emotion in",
    " Be responsive to the sensation evoked by",
    " Be responsive to the energy stimulated by",
    " Be responsive to the intensity conveyed by",
    " Be responsive to the impulse evoked by",
    " Be responsive to the motivation stimulated by",
};
// Thirty-seven frames at 1058-1094. This range's end is the upper bound of the second feeling
// copy.
static_assert(std::size(OpennessFrames) == 37);

// Meaning frames (1172-1205).
constexpr std::string_view MeaningFrames[] = {
    " Learn the meaning of",
    " Learn the lesson taught by",
    " Learn the significance of",
    " Learn the purpose of",
    " Recognize the meaning of",
    " Recognize the personal meaning implied by",
    " Recognize the value of",
    " Recognize the relevance of",
    " Recognize the importance of",
    " Recognize the belief embodied in",
    " Recognize the challenge implied by",
    " Identify with the character portrayed by",
    " Identify with the feeling expressed in",
    " Identify with the struggle depicted in",
    " Think about the meaning of",
    " Think about the implication of",
    " Think about the viewpoint embodied in",
    " Realize the meaning of",
    " Realize the significance of",
    " Realize the truth revealed by",
    " Realize the lesson hidden in",
    " Realize the importance of",
    " Realize the purpose behind",
    " Determine the meaning of",
    " Determine the value of",
    " Determine the relevance of",
    " Determine the purpose of",
    " Determine the message of",
    " Intuit the meaning of",
    " Intuit the hidden meaning in",
    " Intuit the personal truth implied by",
    " Intuit the purpose behind",
    " Intuit the significance of",
    " Intuit the message within",
};
// Thirty-four frames at 1172-1205 end the allegory block, just before the " P-choosing-pn" header
// at 1206.
static_assert(std::size(MeaningFrames) == 34);

// Writes 947-1205. All three CopyRun calls read entries this function wrote a few calls earlier,
// so the order of the calls here cannot change without moving every index they use.
void AddFocusAllegory(BankFill& fill, const std::vector<std::string>& bank)
{
    fill.Add(" Focus-allegory");
    // Two verbs across three objects give six phrases, and the last argument, 2, doubles them. The
    // twelve entries fill 948-959, which puts ImageFramesFirst at 960.
    Expand(fill, " {verb} {object} associated with",
           {{"verb", {"Imagine", "Remember"}}, {"object", {"an experience", "a circumstance", "a situation"}}}, 2);
    fill.Add(ImageFramesFirst);
    // Copies four of the five " Picture" frames to 993-996.
    CopyRun(fill, bank, 965, 968);
    fill.Add(ImageFramesLast);
    // Four phrases at a count of 2 give eight entries, 1010-1017, so FeelingFrames starts at 1018.
    fill.Repeat({" Experience a fantasy stimulated by", " Experience a memory reminded by",
                 " Experience the circumstance suggested by", " Experience the situation suggested by"},
                2);
    fill.Add(FeelingFrames);
    // Copies the twenty feeling frames just added to 1038-1057.
    CopyRun(fill, bank, 1018, 1037);
    fill.Add(OpennessFrames);
    // Copies 1018-1094, which covers the feeling frames, their first copy and OpennessFrames: 77
    // entries at 1095-1171. Each feeling frame thus stands three times in the bank. Resizing
    // FeelingFrames or OpennessFrames moves the end of this range and the start of MeaningFrames.
    CopyRun(fill, bank, 1018, 1094);
    fill.Add(MeaningFrames);
}

// Participles of choosing and keeping, then of refusal (1206-1251), and
// verbs of hiding (1252-1264).
void AddChoosingAndHiding(BankFill& fill)
{
    // The header sits at 1206.
    fill.Add(" P-choosing-pn");
    // Fifteen participles at a count of 2 give 30 entries, 1207-1236.
    Expand(fill, " {participle}",
           {{"participle", {"Impelled toward", "Preferring", "Prioritizing", "Approving", "Adopting", "Restoring",
                            "Renewing", "Embracing", "Magnifying", "Rejuvenating", "Intensifying", "Reinforcing",
                            "Persisting with", "Maintaining", "Perpetuating"}}},
           2);
    // Fifteen refusals, each after "Not", take 1237-1251 and close the participle range.
    Expand(fill, " Not {participle}",
           {{"participle", {"denying", "refusing", "rejecting", "disapproving", "disregarding", "negating",
                            "neglecting", "turning away from", "demagnifying", "abandoning", "dismissing",
                            "terminating", "ending", "giving up", "preventing"}}});

    // Three " Obscure" and the ten verbs below make the thirteen hiding entries, 1252-1264.
    fill.Repeat(" Obscure", 3);
    fill.Add({" Muffle", " Conceal", " Hide", " Mask", " Veil", " Disguise", " Cloak", " Shroud", " Bury",
              " Cover up"});
}

// ------------------------------------------------ prefixes and adjectives

// The first halves of compound adjectives through the life domains
// (1266-1363), some standing twice.
constexpr Run DomainPrefixes[] = {
    // personal and emotional life
    {" A personally-", 2}, {" An emotionally-"}, {" An intimately-"},
    // sexuality
    {" A sexually-", 2}, {" A sex-", 2},
    // the body, age and physical life
    {" A physically-"}, {" A body-"}, {" A physical-body-", 2}, {" A body-image-"}, {" An age-"}, {" A youth-"},
    // friendship, companionship and romance
    {" A friendship-", 2}, {" A companionship-"}, {" A romantically-"}, {" A romance-"}, {" A love-"},
    // medicine, therapy and health
    {" A medically-", 2}, {" A medical-"}, {" A therapeutically-"}, {" A therapy-"}, {" A health-"},
    // finance, economy and money
    {" A financially-", 2}, {" An economically-"}, {" A monetarily-"}, {" A wealth-"}, {" A cost-"}, {" A money-"},
    // domestic life, home, family and marriage
    {" A domestically-"}, {" A home-", 2}, {" A family-", 2}, {" A marriage-"},
    // social life, fame, people, politics, community, law and ethnicity
    {" A socially-", 2}, {" A fame-"}, {" A people-"}, {" A publicly-"}, {" A politically-"}, {" A community-"},
    {" A legally-"}, {" An ethnically-"},
    // work, business, commerce, profession and job
    {" A work-", 2}, {" A business-"}, {" A commercially-"}, {" A professionally-", 2}, {" A job-"},
    // recreation, sports and vacation
    {" A recreationally-"}, {" A sports-"}, {" A vacation-"},
    // art and entertainment
    {" An artistically-", 2}, {" An art-"}, {" An entertainment-"},
    // culture, morals and ethics
    {" A culturally-", 2}, {" A morally-"}, {" An ethically-", 2},
    // science and religion
    {" A scientifically-"}, {" A religiously-", 2}, {" A faith-"},
    // education, academic life and school
    {" An educationally-"}, {" An academically-"}, {" A school-"},
    // spirituality, the supernatural, magic, mystery and miracle
    {" A spiritually-", 2}, {" A spirit-"}, {" A supernaturally-"}, {" A magically-"}, {" A mystery-"},
    {" A miracle-"},
    // mind, intellect and intuition
    {" A mentally-", 2}, {" A mind-"}, {" An intellectually-", 2}, {" An intuitively-"},
    // life and mortality
    {" A life-", 2}, {" A mortality-"},
    // metaphysics, psychology, the psychic and philosophy
    {" A metaphysically-"}, {" A psychologically-", 2}, {" A psychically-"}, {" A philosophically-"},
    // experiment and hypothesis
    {" An experimentally-"}, {" A hypothetically-"},
};

// Noun phrases of circumstance (1364-1428).
void AddCircumstances(BankFill& fill)
{
    // The header sits at 1364, after the 98 domain prefixes at 1266-1363.
    fill.Add(" Circumstance");
    // Eight kinds give 1365-1372, and the five eventualities below give 1373-1377.
    Expand(fill, " {kind} reality",
           {{"kind", {"Inner", "Outer", "Probable", "Possible", "Shared", "Hidden", "Imagined", "Alternate"}}});
    Expand(fill, " {kind} eventuality", {{"kind", {"Foreseeable", "Likely", "Possible", "Unlikely", "Unknown"}}});
    // Two times across three kinds of dream give six entries, for example " Recurring daydreams".
    Expand(fill, " {when} {dream}", {{"when", {"Recent", "Recurring"}}, {"dream", {"dreams", "daydreams", "fantasies"}}});
    // Nine phrases, three of them " Immediate present", at a count of 2 give eighteen entries.
    fill.Repeat({" Enduring past", " Recent past", " Altered past", " Immediate present", " Immediate present",
                 " Immediate present", " Probable future", " Near future", " Changeable future"},
                2);
    Expand(fill, " {kind} circumstance",
           {{"kind", {"Important", "Difficult", "Changing", "Present", "Unexpected", "Favorable", "Unfavorable",
                      "Fortunate", "Untimely"}}});
    Expand(fill, " {kind} situation",
           {{"kind", {"Important", "Difficult", "Current", "Changing", "Unexpected", "Delicate", "Complicated", "Shared",
                      "Promising", "Uncertain", "Untimely"}}});
    Expand(fill, " {kind} living-environment",
           {{"kind", {"Permanent", "Temporary", "Shared", "Former", "Current"}}});
    // These two close the circumstance range at 1427-1428, just before the " An-conceptual" header
    // at 1429.
    fill.Add({" Inner environment", " Unknown inner environment"});
}

// Complete adjectives through the same life domains (1430-1523), then
// general qualities (1524-1549).
constexpr Run DomainAdjectives[] = {
    // personal and emotional life
    {" A personal"}, {" A personally-involving"}, {" An emotional"}, {" An emotionally-charged"}, {" An intimate"},
    // sexuality
    {" A sexual", 2}, {" A sex-related"}, {" A sensual"},
    // the body, age and physical life
    {" A physical"}, {" A bodily"}, {" A physically-demanding"}, {" A body-related"}, {" An age-related"},
    {" A youthful"},
    // friendship, companionship and romance
    {" A friendly"}, {" A companionable"}, {" A romantic"}, {" A loving"}, {" A friendship-building"},
    {" An affectionate"},
    // medicine, therapy and health
    {" A medical"}, {" A medically-meaningful"}, {" A therapeutic"}, {" A health-related"}, {" A healing"},
    {" A clinical"},
    // finance, economy and money
    {" A financial"}, {" A financially-rewarding"}, {" An economic"}, {" A monetary"}, {" A money-related"},
    // domestic life, home, family and marriage
    {" A domestic"}, {" A household"}, {" A home-centered"}, {" A familial"}, {" A marital"},
    // social life, fame, public life and politics, community, law and ethnicity
    {" A social"}, {" A socially-engaging"}, {" A fame-altering"}, {" A civic"}, {" A political"}, {" A communal"},
    {" A legal"}, {" An ethnic"},
    // work, business, commerce, profession and job
    {" A work-related"}, {" A businesslike"}, {" A commercial"}, {" A professional"}, {" A professionally-rewarding"},
    {" A job-related"}, {" A career-changing"},
    // recreation, sports and vacation
    {" A recreational"}, {" A sporting"}, {" An athletic"}, {" A vacation-related"}, {" A leisure-time"},
    // art and entertainment
    {" An artistic"}, {" An aesthetic"}, {" A theatrical"}, {" An entertainment-related"},
    // culture, morals and ethics
    {" A cultural"}, {" A culturally-significant"}, {" A moral"}, {" A morally-challenging"}, {" An ethical"},
    // science and religion
    {" A scientific"}, {" A scientifically-grounded"}, {" A religious"}, {" A faith-based"}, {" A sacred"},
    // education, academic life and school
    {" An educational"}, {" An academic"}, {" A scholarly"}, {" A school-related"},
    // spirituality, the supernatural, magic, mystery and miracle
    {" A spiritual"}, {" A spiritually-uplifting"}, {" A supernatural"}, {" A magical"}, {" A mysterious"},
    {" A miraculous"},
    // mind, intellect and intuition
    {" A mental"}, {" An intellectual"}, {" An intuitive"}, {" A mind-expanding"},
    // life and mortality
    {" A life-changing"}, {" A mortal"},
    // metaphysics, psychology, the psychic and philosophy
    {" A metaphysical"}, {" A psychological"}, {" A psychic"}, {" A philosophical"},
    // experiment and hypothesis
    {" An experimental", 2}, {" A hypothetical"},
};

constexpr std::string_view GeneralQualities[] = {
    // gender
    " A masculine", " A feminine", " A manly", " A womanly",
    // then eleven pairs of opposites: commonness, age, duration, timing,
    // expectation, exposure, risk and familiarity
    " A common", " An uncommon", " A new", " An old", " A temporary", " A permanent", " A brief", " A lasting",
    " A timely", " An untimely", " An expected", " An unexpected", " A private", " A public", " A hidden",
    " An exposed", " A risky", " A safe", " A seemingly-risky", " A seemingly-safe", " A known", " An unknown",
};
// Twenty-six entries at 1524-1549 end the conceptual block.
static_assert(std::size(GeneralQualities) == 26);

// Writes the " An-conceptually" header at 1265, the prefixes and the circumstances, then the "
// An-conceptual" header at 1429, the full adjectives and the general qualities.
void AddConceptual(BankFill& fill)
{
    fill.Add(" An-conceptually");
    // Unlike the string tables, DomainPrefixes has no static_assert. Its Times sum to 98, and that
    // sum is what ends its range at 1363.
    AddRuns(fill, DomainPrefixes);
    AddCircumstances(fill);
    fill.Add(" An-conceptual");
    // DomainAdjectives' Times sum to 94, which fills 1430-1523 and places GeneralQualities at
    // 1524.
    AddRuns(fill, DomainAdjectives);
    fill.Add(GeneralQualities);
}

// ------------------------------------------------------ qualified groups

// The sixteen neutral adjectives that open each of the four groups.
constexpr std::string_view NeutralAdjectives[] = {
    " A traditional", " An unusual",     " A conventional", " A unique",     " An unsurprising", " A surprising",
    " A distinctive", " An ambiguous",   " An exaggerated", " An understated", " A maximized",   " A minimized",
    " A dramatic",    " A melodramatic", " An ordinary",    " An extraordinary",
};
// Each of the four qualified groups opens with all sixteen, so these words stand four times in the
// bank.
static_assert(std::size(NeutralAdjectives) == 16);

// Positive words that suit a person and an experience alike: of influence,
// of mood and manner, and of condition.
constexpr std::string_view PositiveInfluence[] = {
    " A beneficial", " A helpful",     " An inspiring", " An uplifting",  " An empowering", " An encouraging",
    " A supportive", " A constructive", " A positive",  " A healthy",     " A nurturing",   " A motivating",
    " A stabilizing", " A calming",    " A reassuring", " A valuable",    " A meaningful",  " A worthwhile",
    " A wholesome",
};
// Both positive groups use this table: the character group at 1567-1585 and the experience group
// after its felt words.
static_assert(std::size(PositiveInfluence) == 19);

constexpr std::string_view PositiveManner[] = {
    " A gentle",  " A cheerful",  " A hopeful",   " A graceful",    " A steady",       " A balanced",
    " A peaceful", " A serene",   " A warm",      " A joyful",      " An energetic",   " A lively",
    " A creative", " An imaginative", " A vigorous", " A thriving", " A flourishing",
};
// Only the positive experience group adds this table. The character group carries these words
// inside PositiveCharacter instead.
static_assert(std::size(PositiveManner) == 17);

constexpr std::string_view PositiveCondition[] = {
    " An enhanced", " A renewed",  " A recharged",    " A refreshed", " A restored", " A revitalized",
    " A rejuvenated", " A strengthened", " An improved", " A healed",  " A replenished", " An invigorated",
};
// Shared by both positive groups. In the character group it fills 1673-1684, just before
// PositiveConditionOwn.
static_assert(std::size(PositiveCondition) == 12);

// Positive words of character and conduct, in the order they follow the
// influence words; each repeats where the group weighs it twice.
constexpr std::string_view PositiveCharacter[] = {
    " A trustworthy",  " A responsible", " A prudent",     " A wise",        " A thoughtful",   " A considerate",
    " A patient",      " An optimistic", " An honest",     " A genuine",     " An earnest",     " A caring",
    " A compassionate", " A generous",   " A kind",        " A gentle",      " A loyal",        " A useful",
    " A courageous",   " A humble",      " A sincere",     " An unassuming", " An open-minded", " A tolerant",
    " A fair-minded",  " A forgiving",   " A respectful",  " A cooperative", " A diligent",     " A disciplined",
    " A principled",   " A conscientious", " A reliable",  " A responsible", " A resourceful",  " A perceptive",
    " An insightful",  " A cheerful",    " An optimistic", " A hopeful",     " A confident",    " A self-assured",
    " A good-natured", " A sincere",     " An unassuming", " A modest",      " A tactful",      " A graceful",
    " A dignified",    " An attentive",  " A sensible",    " A level-headed", " A composed",    " A steady",
    " A balanced",     " A peaceful",    " A serene",      " A warm",        " A warmhearted",  " A tender",
    " An harmonious",  " A joyful",      " An enthusiastic", " An energetic", " A lively",      " A spirited",
    " An earnest",     " A purposeful",  " A productive",  " A creative",    " An imaginative", " A healthy",
    " A wholehearted", " A committed",   " A devoted",     " A trusting",    " A self-reliant", " An independent",
    " A decisive",     " A persistent",  " A resilient",   " An adaptable",  " A flexible",     " A strong",
    " A vigorous",     " A thriving",    " A flourishing",
};
// The count of 87 includes the words that stand twice, such as " A responsible", " An optimistic"
// and " A sincere". Any change to it moves everything after 1672.
static_assert(std::size(PositiveCharacter) == 87);  // 1586-1672

constexpr std::string_view PositiveConditionOwn[] = {
    " A rested", " A nourished", " A matured", " An awakened", " A centered", " A grounded", " A liberated",
    " An empowered", " A fulfilled",
};
// These nine follow PositiveCondition's twelve, so they fill 1685-1693 and close the positive
// character group.
static_assert(std::size(PositiveConditionOwn) == 9);  // 1685-1693

// How an experience or event is felt, its qualities and its condition, in
// words of its own beside the shared ones.
constexpr std::string_view PositiveFeltFirst[] = {
    " A heartwarming", " An enlightening", " A soothing", " A delightful", " A comforting", " A moving",
    " An exhilarating", " A pleasant",
};
// Follows " A surprising" and " A timely", which AddQualified adds between the two felt tables.
constexpr std::string_view PositiveFeltAfter[] = {
    " A touching",  " A relaxing",   " A satisfying", " A rewarding",   " A memorable",
    " An enjoyable", " An exciting", " A liberating", " A gratifying", " A stimulating",
};
// Placed between PositiveInfluence and PositiveManner in the positive experience group.
constexpr std::string_view PositiveQualities[] = {
    " A flowing", " A vivid", " A radiant", " A luminous", " A spacious",
};
// Closes the positive experience group after the shared PositiveCondition.
constexpr std::string_view PositiveConditionFelt[] = {
    " An enriched", " A deepened", " An expanded", " A brightened", " A transformed", " A lightened",
    " An elevated", " A settled",
};

// Negative counterparts, shared by the character and the experience groups.
constexpr std::string_view NegativeInfluence[] = {
    " A harmful",     " A damaging",  " A discouraging", " A draining",  " A disruptive",  " A destructive",
    " A demoralizing", " An unsettling", " A disturbing", " A stifling",  " A confining",   " A burdensome",
    " A distressing", " A troubling", " A corrosive",    " A toxic",     " An unhealthy",  " A negative",
    " A misleading",  " A confusing", " A destabilizing",
};
// Shared by both negative groups, in the same position: directly after the sixteen neutral words,
// or after the felt words.
static_assert(std::size(NegativeInfluence) == 21);

constexpr std::string_view NegativeMood[] = {
    " A gloomy", " A cold", " A harsh", " A bitter", " A restless", " A chaotic", " An erratic", " A tense",
    " A strained", " A troubled", " A conflicted",
};
// Only the negative experience group adds this table. The character group gets these eleven moods
// from inside NegativeCharacter.
static_assert(std::size(NegativeMood) == 11);

// Negative words of character and conduct (1732-1822), moods interleaved
// where the group places them; each repeats where the group weighs it twice.
constexpr std::string_view NegativeCharacter[] = {
    " A careless",    " A reckless",     " An impulsive",   " An irresponsible", " A selfish",     " A self-centered",
    " An arrogant",   " A vain",         " A boastful",     " A narrow-minded",  " A prejudiced",  " An intolerant",
    " A judgmental",  " A critical",     " A proof-demanding", " A suspicious",  " A distrustful", " A cynical",
    " A jealous",     " An envious",     " A resentful",    " A dishonest",      " A deceitful",   " A manipulative",
    " A calculating", " A scheming",     " A pessimistic",  " A stubborn",       " An inflexible", " A rigid",
    " A controlling", " A domineering",  " An aggressive",  " A hostile",        " A spiteful",    " A vindictive",
    " A hypocritical", " A gloomy",      " A somber",       " A moody",          " An irritable",  " A quarrelsome",
    " A petty",       " An insincere",   " A two-faced",    " An untrustworthy", " A dishonest",   " A greedy",
    " A pessimistic", " A lazy",         " A negligent",    " An inconsiderate", " A thoughtless", " A hypocritical",
    " A callous",     " A cold",         " A harsh",        " An unkind",        " A rude",        " A cruel",
    " A demanding",   " An overbearing", " A possessive",   " A needy",          " A dependent",   " An indecisive",
    " A timid",       " A fearful",      " An anxious",     " A nervous",        " An insecure",   " A somber",
    " A bitter",      " A sullen",       " A withdrawn",    " A defensive",      " An evasive",    " A secretive",
    " A complacent",  " An apathetic",   " An indifferent", " A lethargic",      " A restless",    " A chaotic",
    " A disorganized", " An erratic",    " An unpredictable", " A tense",        " A strained",    " A troubled",
    " A conflicted",
};
// Begins at 1732, after the " An-n-qualified-i" header at 1694, sixteen neutral words and
// twenty-one influence words. Duplicates such as " A dishonest" count toward 91.
static_assert(std::size(NegativeCharacter) == 91);  // 1732-1822

constexpr std::string_view NegativeCondition[] = {
    " A weakened", " A diminished", " A drained",   " An exhausted", " A burned-out", " A worn-out",
    " A damaged",  " A degraded",   " A deteriorated", " A degenerated", " A neglected", " An impoverished",
    " A depleted",
};
// Only the negative character group uses this table, at 1823-1835. The experience group writes its
// own longer list out in full.
static_assert(std::size(NegativeCondition) == 13);

constexpr std::string_view NegativeConditionOwn[] = {
    " A broken", " A wounded", " A stagnant", " A scattered", " A dulled", " A hardened", " An embittered",
    " A jaded",  " A stunted", " A faded",
};
// These ten close the negative character group at 1836-1845.
static_assert(std::size(NegativeConditionOwn) == 10);

constexpr std::string_view NegativeFelt[] = {
    " A heartbreaking", " A nerve-wracking", " An exhausting", " A painful",     " A frightening", " A saddening",
    " A disappointing", " A frustrating",    " A stressful",   " An upsetting",  " A dreary",      " A tedious",
    " A lonely",        " An awkward",       " An embarrassing", " An humiliating", " A bewildering", " An overwhelming",
    " A tiresome",      " A grueling",
};
// Begins at 1961, after the " An-n-qualified-e" header at 1944 and the neutral words at 1945-1960.
static_assert(std::size(NegativeFelt) == 20);  // 1961-1980

// Follows " An untimely" at 1981.
constexpr std::string_view NegativeFeltAfter[] = {
    " A jarring", " An unpleasant", " A bleak", " A chilling", " A depressing",
};
constexpr std::string_view NegativeQualities[] = {
    " A harrowing", " A grim", " A murky", " A turbulent", " A suffocating", " A hollow", " A joyless",
};

// Writes four groups, each a header followed by NeutralAdjectives. The groups headed "-i" take the
// character and condition tables, and the "-e" groups take the felt, quality and condition tables.
// The influence table of each sign is shared by that sign's two groups.
void AddQualified(BankFill& fill)
{
    // The header sits at 1550, and this group runs to 1693.
    fill.Add(" An-p-qualified-i");
    fill.Add(NeutralAdjectives);
    fill.Add(PositiveInfluence);
    fill.Add(PositiveCharacter);
    fill.Add(PositiveCondition);
    fill.Add(PositiveConditionOwn);

    // The header sits at 1694, and this group runs to 1845.
    fill.Add(" An-n-qualified-i");
    fill.Add(NeutralAdjectives);
    fill.Add(NegativeInfluence);
    fill.Add(NegativeCharacter);
    fill.Add(NegativeCondition);
    fill.Add(NegativeConditionOwn);

    // The header sits at 1846, and this group runs to 1943.
    fill.Add(" An-p-qualified-e");
    fill.Add(NeutralAdjectives);
    fill.Add(PositiveFeltFirst);
    // Added again, although NeutralAdjectives just above holds it too. With " A timely" it takes
    // 1871-1872, between the two felt tables.
    fill.Add(" A surprising");
    fill.Add(" A timely");
    fill.Add(PositiveFeltAfter);
    fill.Add(PositiveInfluence);
    fill.Add(PositiveQualities);
    fill.Add(PositiveManner);
    fill.Add(PositiveCondition);
    fill.Add(PositiveConditionFelt);

    // The header sits at 1944. This group holds the last places of bank 10.
    fill.Add(" An-n-qualified-e");
    fill.Add(NeutralAdjectives);
    fill.Add(NegativeFelt);
    // Stands alone between the two negative felt tables, at 1981.
    fill.Add(" An untimely");
    fill.Add(NegativeFeltAfter);
    fill.Add(NegativeInfluence);
    fill.Add(NegativeMood);
    fill.Add(NegativeQualities);
    // Does not reuse NegativeCondition. It holds those thirteen words in the same order with six
    // more entries among them, 19 in all, so a change to NegativeCondition does not reach this
    // list.
    fill.Add({" A weakened", " A diminished", " A drained", " An exhausted", " A burned-out", " A worn-out",
              " A damaged", " A shattered", " A fractured", " A degraded", " A deteriorated", " An eroded",
              " A degenerated", " A deteriorated", " A ruined", " A spoiled", " A neglected", " An impoverished",
              " A depleted"});
}

}  // namespace

// The calls must keep this order, because every range comment and every CopyRun index counts from
// the entries the earlier calls wrote.
void LoadLcm10(BankState& banks)
{
    // The fill is bound to bank 10 of banks for the whole function, and every helper appends
    // through it.
    BankFill fill(banks, 10);
    // Taken once and passed to the helpers that copy. It refers to the bank the fill writes into,
    // which is how CopyRun sees entries added after this line.
    const std::vector<std::string>& bank = fill.Bank();
    AddAdvice(fill, bank);
    // Two " Only" entries at 393-394 sit between the advice block, which ends at 392, and the
    // purpose openers, which start at 395.
    fill.Repeat(" Only", 2);
    AddPurposeOpeners(fill);
    AddPredicates(fill);
    AddLifeDomains(fill);
    AddSymbolClauses(fill);
    // Must follow AddSymbolClauses: its copy reads places 891-902, which exist only once the 890
    // places before them are written.
    AddFocusSymbol(fill, bank);
    // Runs after the symbol frames end at 946, so its header lands at 947 and its copied ranges,
    // 965-968 and 1018-1094, hold the frames they name.
    AddFocusAllegory(fill, bank);
    AddChoosingAndHiding(fill);
    AddConceptual(fill);
    AddQualified(fill);
}

}  // namespace kvr
