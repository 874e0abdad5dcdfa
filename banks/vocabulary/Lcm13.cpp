/*
 * Fills bank 13 with vocabulary texts by handing string literals, in a fixed order, to one
 * BankFill built for that bank. LoadLcm13 is the only entry point: it constructs the BankFill and
 * calls each Add helper in turn, so the order of those calls is the order in which every run
 * reaches fill. Most helpers pass literal lists straight to AddTexts. A few derive their texts
 * instead: they filter the Qualities table by group, join a quality phrase to a fixed bearing,
 * pass braced patterns to Expand, or pick the body or mind column of the Closing table. The only
 * shared state is a set of const tables at namespace scope, which the helpers read and never
 * change.
 */
#include "banks/bank_fill.h"
#include "banks/expand.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Bank 13: frames that name an aspect or symbol of something; qualities of a
// person toward others and in creating; a person's own qualities; the
// imperatives that turn the user's attention; ways of creating, of taking
// something in and of dealing with another person; what a person believes,
// wants, chooses and does; and the care of body and mind.

namespace kvr {
namespace {

using List = std::vector<std::string_view>;

// Frames that name an aspect of something, then frames in runs by head noun.
void AddSymbolOf(BankFill& fill)
{
    // "Symbol-of" labels the run and goes through the same AddTexts call as the frames after it;
    // only its place, first in the run, sets it apart from them.
    fill.AddTexts({"Symbol-of"});
    // This nine-frame block is passed here and again by the next call, and "Aspect of" and
    // "Condition of" each stand twice inside it. So "Aspect of" reaches fill four times while
    // "Attribute of" reaches it twice. Nothing in this file removes such repeats.
    fill.AddTexts({"Aspect of", "Aspect of", "Attribute of", "Feature of", "Characteristic of", "Condition of",
               "Condition of", "Detail of", "Quality of"});
    // This is the same literal list as the call above. Dropping either call halves how often each
    // frame in the block appears but leaves every frame in the run.
    fill.AddTexts({"Aspect of", "Aspect of", "Attribute of", "Feature of", "Characteristic of", "Condition of",
               "Condition of", "Detail of", "Quality of"});
    // Frames sit in runs by head noun. The plain form often stands twice, as "Symbol of", "Model
    // of", "Belief in", "Story of" and "Plan for" do, while its variants stand once. A new frame
    // belongs beside the others with its head noun, so each run stays in one piece.
    fill.AddTexts({
            "Symbol of", "Symbol of", "Symbol representing", "Symbol standing for",
            "Sign of", "Sign pointing to",
            "Emblem of",
            "Metaphor for", "Metaphor drawn from",
            "Image of", "Image evoking", "Image suggested by",
            "Model of", "Model of", "Model based on", "Model for",
            "Idea about", "Idea of", "Idea behind", "Idea inspired by", "Idea arising from", "Idea shaped by",
            "Idea changed by",
            "Concept of", "Concept underlying",
            "Notion of",
            "Theory about", "Theory explaining",
            "Principle of", "Principle behind", "Principle guiding",
            "Belief in", "Belief in", "Belief about", "Belief adopted because of", "Belief held about",
            "Conviction about",
            "Assumption about", "Assumption underlying",
            "Fact of", "Fact about", "Fact concerning",
            "Truth of", "Truth about",
            "Opinion about",
            "View of", "View held about",
            "Perspective on",
            "Interpretation of", "Interpretation of", "Interpretation given to", "Interpretation offered by",
            "Story of", "Story of", "Story about", "Story told about", "Story inspired by",
            "Myth about", "Myth surrounding",
            "Legend of", "Legend about",
            "Allegory of", "Allegory representing",
            "Parable about", "Parable teaching",
            "Narrative of", "Narrative built around",
            "Choice of", "Choice about", "Choice made because of", "Choice based on", "Choice leading to",
            "Option of", "Option offered by", "Option chosen for",
            "Decision about", "Decision to accept", "Decision made for", "Decision based on",
            "Decision leading to",
            "Plan for", "Plan for", "Plan to achieve", "Plan involving", "Plan based on",
            "Strategy for", "Strategy behind", "Strategy for coping with",
            "Goal of", "Goal set for", "Goal inspired by",
            "Purpose of", "Purpose served by", "Purpose behind",
            "Intention behind", "Intention to change",
            "Project on", "Project devoted to", "Project inspired by", "Project designed for",
            "Task of", "Task set by",
            "Undertaking involving",
            "Knowledge of", "Knowledge gained from", "Knowledge about", "Knowledge drawn from",
            "Knowledge shared about",
            "Insight into", "Insight gained from", "Insight inspired by",
            "Lesson learned from", "Lesson taught by", "Lesson of",
            "Wisdom of", "Wisdom gained from",
            "Object of", "Object representing", "Object associated with", "Object made from",
            "Tool for", "Tool used in",
            "Instrument of",
            "Structure of", "Structure supporting", "Structure built on",
            "Framework for",
            "System of", "System governing", "System based on",
            "Pattern of", "Pattern repeated in", "Pattern formed by",
            "Form of", "Form taken by", "Form given to",
            "Design of", "Design inspired by",
            "Product of", "Product made from", "Product created for",
            "Creation inspired by", "Creation of",
            "Result of",
            "Outcome of",
            "Consequence of",
            "Event of", "Event related to", "Event leading to", "Event caused by",
            "Occasion for",
            "Incident involving",
            "Experience of", "Experience with", "Experience shaped by", "Experience gained from",
            "Memory of", "Memory awakened by", "Memory associated with",
            "Encounter with",
            "Situation involving",
            "Circumstance surrounding",
            "Medium for", "Medium carrying the meaning of", "Medium expressing",
            "Message of", "Message conveyed by", "Message hidden in",
            "Expression of", "Expression given to",
            "Representation of",
            "Dream about",
            "Vision of", "Vision inspired by",
            "Fantasy about",
            "Analogy for",
            "Example of", "Example set by",
            "Illustration of",
            "Picture of", "Picture painted by",
            "Portrait of",
            "Reflection of", "Reflection cast by",
            "Echo of",
            "Shadow of",
            "Trace of",
            "Source of",
            "Origin of",
            "Cause of", "Cause behind",
            "Reason for",
            "Motive behind",
            "Effect of", "Effect produced by",
            "Influence of", "Influence exerted by",
            "Element of",
            "Component of",
            "Dimension of",
        });
}

// A favourable quality and its unfavourable counterpart, with the groups
// that hold the pair: the communive groups, the creative groups or both.
enum Holder { Both, Communive, Creative };
// One row of the table below. The favourable group takes Good, the unfavourable group takes Bad,
// and AddQualities uses In to decide which groups see the row at all.
struct Quality {
    // Both fields view string literals, so they stay valid for the whole program. Bad is not
    // always Good with a negating prefix: "Resourceful" is paired with "Helpless" and "Respectful"
    // with "Patronizing".
    std::string_view Good, Bad;
    // Both lets the row through for either kind passed to AddQualities, while Communive or
    // Creative lets it through only for that kind. Both is never passed as the kind in this file,
    // so it only ever acts as the match-all value.
    Holder In;
};

// The table order is the output order. Every group walks the array from top to bottom, so moving a
// row moves its text in each group that holds it. The row {"Wise", "Foolish", Both} is listed
// twice, so each of the four groups gets that word twice.
const Quality Qualities[] = {
    {"Creative", "Uncreative", Both},
    {"Productive", "Unproductive", Both},
    {"Imaginative", "Unimaginative", Creative},
    {"Original", "Unoriginal", Creative},
    {"Talented", "Untalented", Both},
    {"Versatile", "Inflexible", Both},
    {"Skillful", "Unskilled", Both},
    {"Insightful", "Obtuse", Creative},
    {"Mindful", "Mindless", Creative},
    {"Proficient", "Inept", Both},
    {"Inventive", "Uninventive", Both},
    {"Artistic", "Inartistic", Both},
    {"Capable", "Incapable", Both},
    {"Competent", "Incompetent", Both},
    {"Resourceful", "Helpless", Both},
    {"Supportive", "Unsupportive", Communive},
    {"Helpful", "Unhelpful", Both},
    {"Nurturing", "Neglectful", Communive},
    {"Encouraging", "Discouraging", Communive},
    {"Generous", "Stingy", Both},
    {"Considerate", "Inconsiderate", Communive},
    {"Cooperative", "Uncooperative", Communive},
    {"Neighborly", "Unneighborly", Communive},
    {"Friendly", "Unfriendly", Communive},
    {"Courteous", "Discourteous", Communive},
    {"Expressive", "Inexpressive", Both},
    {"Articulate", "Inarticulate", Both},
    {"Sociable", "Unsociable", Communive},
    {"Communicative", "Uncommunicative", Both},
    {"Diplomatic", "Undiplomatic", Communive},
    {"Loyal", "Disloyal", Communive},
    {"Respectful", "Patronizing", Communive},
    {"Tactful", "Tactless", Communive},
    {"Enthusiastic", "Apathetic", Both},
    {"Motivated", "Unmotivated", Both},
    {"Inspired", "Uninspired", Both},
    {"Energetic", "Lethargic", Both},
    {"Disciplined", "Undisciplined", Both},
    {"Organized", "Disorganized", Both},
    {"Orderly", "Chaotic", Both},
    {"Punctual", "Tardy", Both},
    {"Diligent", "Lazy", Both},
    {"Thorough", "Sloppy", Both},
    {"Practical", "Impractical", Both},
    {"Frugal", "Wasteful", Creative},
    {"Efficient", "Inefficient", Both},
    {"Sensible", "Senseless", Both},
    {"Masterful", "Amateurish", Both},
    {"Knowledgeable", "Ignorant", Both},
    {"Informed", "Uninformed", Both},
    {"Experienced", "Inexperienced", Both},
    {"Educated", "Uneducated", Both},
    {"Qualified", "Unqualified", Both},
    {"Passionate", "Indifferent", Both},
    {"Spirited", "Listless", Both},
    {"Committed", "Uncommitted", Both},
    {"Dedicated", "Halfhearted", Both},
    {"Spiritual", "Materialistic", Both},
    {"Purposeful", "Aimless", Both},
    {"Devoted", "Negligent", Both},
    {"Ambitious", "Unambitious", Both},
    {"Decisive", "Indecisive", Both},
    {"Determined", "Irresolute", Both},
    {"Earnest", "Over-zealous", Both},
    {"Affectionate", "Cold", Both},
    {"Caring", "Uncaring", Both},
    {"Compassionate", "Heartless", Both},
    {"Kind", "Unkind", Both},
    {"Wise", "Foolish", Both},
    {"Gentle", "Harsh", Both},
    {"Outgoing", "Shy", Communive},
    {"Warm", "Aloof", Communive},
    {"Forgiving", "Unforgiving", Communive},
    {"Honest", "Dishonest", Both},
    {"Sincere", "Insincere", Both},
    {"Truthful", "Deceitful", Both},
    {"Candid", "Evasive", Both},
    {"Genuine", "Phony", Both},
    {"Responsible", "Irresponsible", Both},
    {"Accountable", "Unaccountable", Both},
    {"Reliable", "Unreliable", Both},
    {"Dependable", "Undependable", Both},
    {"Realistic", "Unrealistic", Creative},
    {"Prudent", "Imprudent", Both},
    {"Cautious", "Reckless", Both},
    {"Fair", "Unfair", Communive},
    {"Trustworthy", "Untrustworthy", Both},
    {"Confiding", "Distrustful", Both},
    {"Patient", "Impatient", Both},
    {"Open-minded", "Narrow-minded", Both},
    {"Tolerant", "Intolerant", Communive},
    {"Humble", "Arrogant", Both},
    {"Mature", "Immature", Both},
    {"Grounded", "Flighty", Both},
    {"Receptive", "Judgmental", Communive},
    {"Optimistic", "Pessimistic", Both},
    {"Hopeful", "Despairing", Both},
    {"Cheerful", "Gloomy", Both},
    {"Adventurous", "Timid", Both},
    {"Courageous", "Cowardly", Both},
    {"Deliberate", "Hasty", Creative},
    {"Bold", "Fearful", Both},
    {"Gracious", "Ungracious", Communive},
    {"Innocent", "Jaded", Both},
    {"Openhearted", "Guarded", Both},
    {"Curious", "Incurious", Both},
    {"Inquisitive", "Uninterested", Both},
    {"Calm", "Agitated", Both},
    {"Careful", "Rash", Both},
    {"Steady", "Erratic", Both},
    {"Wise", "Foolish", Both},
    {"Discerning", "Undiscerning", Both},
    {"Perceptive", "Unperceptive", Both},
    {"Attentive", "Inattentive", Both},
    {"Methodical", "Haphazard", Creative},
    {"Observant", "Unobservant", Both},
    {"Alert", "Oblivious", Both},
    {"Thoughtful", "Thoughtless", Both},
    {"Prepared", "Unprepared", Both},
    {"Moderate", "Excessive", Creative},
};

// One group of qualities: every pair that the group's kind holds, in order,
// its favourable or its unfavourable side.
void AddQualities(BankFill& fill, Holder kind, bool good)
{
    // Each row that passes the filter makes one AddTexts call with a single text, Good or Bad as
    // the flag picks. For kind Communive, {"Supportive", "Unsupportive", Communive} passes and
    // {"Imaginative", "Unimaginative", Creative} is skipped. A Both row such as {"Creative",
    // "Uncreative", Both} passes for either kind.
    for (const auto& q : Qualities)
        if (q.In == Both || q.In == kind)
            fill.AddTexts({good ? q.Good : q.Bad});
}

// Emits four labelled groups in a fixed order: unfavourable communive, favourable communive,
// unfavourable creative, favourable creative. Each group is a label text followed by one pass of
// AddQualities over the whole table.
void AddCommuniveAndCreative(BankFill& fill)
{
    // A second "Uncreative" leads the unfavourable group.
    fill.AddTexts({"N-communive", "Uncreative"});
    // The table's first row is {"Creative", "Uncreative", Both}, which passes the Communive
    // filter. With the extra text just above, the group therefore opens with "Uncreative" twice in
    // a row.
    AddQualities(fill, Communive, false);
    // This group starts with "Creative", because the first row is a Both row. Its Communive-only
    // entries, such as "Supportive" and "Neighborly", follow in table order among the Both
    // entries.
    fill.AddTexts({"P-communive"});
    AddQualities(fill, Communive, true);
    // The creative groups take the same Both rows plus the Creative-only rows, such as
    // "Imaginative", "Frugal" and "Moderate". Communive-only rows, such as "Neighborly" or
    // "Tactful", never reach these two groups.
    fill.AddTexts({"N-creative"});
    AddQualities(fill, Creative, false);
    fill.AddTexts({"P-creative"});
    // The last group. After it, the favourable creative side ends the run and AddSelf's "Self"
    // label comes next in LoadLcm13's sequence.
    AddQualities(fill, Creative, true);
}

// A quality named before a fixed bearing: " Love of" + " nature".
void AddBearing(BankFill& fill, std::string_view on, std::initializer_list<std::string_view> qualities)
{
    // Each quality makes one text: a space, the quality, a space, then the bearing. With on =
    // "nature" and q = "Kinship with" the built string is " Kinship with nature". Qualities keep
    // the order of the list, and a repeated phrase gives two identical texts. The string is built
    // at run time and passed through Add, not AddTexts.
    for (auto q : qualities)
        fill.Add(" " + std::string(q) + " " + std::string(on));
}

// After the "Self" label, the run mixes Expand patterns with AddBearing lists. The order of the
// calls below sets the order of the parts within the run. Every pattern passed to Expand here
// begins with a space, as do the strings that AddBearing builds.
void AddSelf(BankFill& fill)
{
    fill.AddTexts({"Self"});
    // The pattern holds one braced name, quality, which matches the one key given. "Love" is
    // listed twice, as in most lists of this function.
    Expand(fill, " {quality} in life",
           {{"quality", {"Uniqueness", "Purpose", "Meaning", "Joy", "Worthiness", "Fulfillment", "Balance", "Growth",
                         "Freedom", "Peace", "Harmony", "Love", "Love", "Trust", "Confidence", "Courage", "Wisdom",
                         "Creativity", "Passion", "Gratitude", "Hope", "Security", "Abundance", "Faith"}}});
    // The values are lower case because the pattern itself supplies the capitalised "Self-" before
    // them. "love" is listed twice here too.
    Expand(fill, " Self-{quality}",
           {{"quality", {"awareness", "knowledge", "acceptance", "love", "love", "esteem", "respect", "worth", "trust",
                         "confidence", "reliance", "expression", "discipline", "care", "healing", "empowerment",
                         "forgiveness", "compassion", "understanding", "responsibility", "support"}}});
    // This is the only pattern here with two braced names. Realm has four values and quality has
    // seven, each under its own key.
    Expand(fill, " {realm} {quality}",
           {{"realm", {"Mental", "Physical", "Spiritual", "Sexual"}},
            {"quality", {"awareness", "knowledge", "health", "healing", "empowerment", "worthiness", "responsibility"}}});
    // Same shape as the "Self-" pattern, with "Body-" before the lower-case values. "love" again
    // stands twice.
    Expand(fill, " Body-{quality}",
           {{"quality", {"awareness", "knowledge", "acceptance", "love", "love", "image", "esteem", "confidence",
                         "respect", "trust", "care", "healing", "wisdom", "empowerment", "responsibility"}}});
    // Each AddBearing call fixes one bearing and lists the phrases that take it. "Love of" stands
    // twice in every list below, so each bearing gets two copies of its " Love of ..." text, for
    // example " Love of reality".
    AddBearing(fill, "reality",
               {"Awareness of", "Acceptance of", "Knowledge of", "Understanding of", "Love of", "Love of", "Trust in",
                "Respect for", "Harmony with", "Engagement with", "Responsibility toward", "Healing from",
                "Support from", "Grounding in"});
    // With on = "the world", the phrase "Service to" yields " Service to the world". "Belonging
    // in" closes this list as it closes the nature list.
    AddBearing(fill, "the world",
               {"Awareness of", "Knowledge of", "Curiosity about", "Acceptance of", "Love of", "Love of", "Trust in",
                "Respect for", "Harmony with", "Participation in", "Responsibility toward", "Service to",
                "Support from", "Belonging in"});
    // Some phrases here, such as "Stillness of", "Power of" and "Clarity of", name a quality of
    // the mind rather than a stance toward it. The builder treats them alike, joining each to "the
    // mind" with one space.
    AddBearing(fill, "the mind",
               {"Awareness of", "Knowledge of", "Mastery of", "Acceptance of", "Love of", "Love of", "Trust in",
                "Respect for", "Care of", "Stillness of", "Power of", "Healing through", "Freedom of", "Clarity of"});
    // Same pattern as the mind list: stances such as "Comfort in" and "Pleasure in" are mixed with
    // qualities of the body such as "Strength of" and "Vitality of".
    AddBearing(fill, "the body",
               {"Awareness of", "Knowledge of", "Acceptance of", "Comfort in", "Love of", "Love of", "Trust in",
                "Respect for", "Care of", "Strength of", "Wisdom of", "Healing through", "Pleasure in", "Vitality of"});
    // This list has thirteen phrases, one fewer than the lists for reality, the world, the mind
    // and the body. Its doubled "Love of" still gives two copies.
    AddBearing(fill, "nature",
               {"Awareness of", "Knowledge of", "Respect for", "Love of", "Love of", "Harmony with", "Trust in",
                "Healing from", "Support from", "Kinship with", "Wonder at", "Care for", "Belonging in"});
    // The bearing keeps its hyphens as written, so "Joy in" becomes " Joy in this time-of-life".
    AddBearing(fill, "this time-of-life",
               {"Awareness of", "Acceptance of", "Love of", "Love of", "Wisdom of", "Purpose in", "Joy in", "Growth in",
                "Health in", "Fulfillment in"});
    // This and the next two patterns end in a fixed noun, so each value has to read as an
    // adjective placed before it.
    Expand(fill, " {quality} personality",
           {{"quality", {"Unique", "Cheerful", "Gentle", "Balanced", "Generous", "Curious", "Resilient"}}});
    Expand(fill, " {quality} nature",
           {{"quality", {"Caring", "Creative", "Playful", "Calm", "Honest", "Spiritual", "Adventurous"}}});
    // The shortest list, four values. This call ends the Self run, and AddFocus's "Focus-person"
    // label follows.
    Expand(fill, " {quality} lifestyle", {{"quality", {"Healthy", "Active", "Simple", "Balanced"}}});
}

// The lead imperatives that both focus groups open with, twice over.
const List FocusLead = {"Imagine", "Imagine", "Imagine", "Remember", "Remember", "Consider",
                        "Reflect upon", "Recognize", "Think about", "Learn about", "Understand"};

// Builds two runs, Focus-person and Focus-relation. Both start from FocusLead, but each reshapes
// it in a different way before its own verbs follow.
void AddFocus(BankFill& fill)
{
    // Label of the first run; the lead imperatives come directly after it.
    fill.AddTexts({"Focus-person"});
    // The first pass adds all eleven lead entries unchanged: "Imagine" three times, "Remember"
    // twice and every other entry once.
    fill.AddTexts(FocusLead);
    // The second pass skips "Consider" and "Reflect upon". The test compares by content, since
    // comparing a string_view with a literal compares characters. After both passes the run holds
    // twenty lead texts: "Imagine" six times, "Remember" four, "Consider" and "Reflect upon" once,
    // and the other four twice.
    for (auto lead : FocusLead)
        if (lead != "Consider" && lead != "Reflect upon")
            fill.AddTexts({lead});
    // Verbs that ask the user to picture a person or take their place. "Associate with" stands
    // twice. These texts follow the twenty lead texts directly.
    fill.AddTexts({"Identify", "Identify with", "Relate to", "Connect with", "Associate with", "Associate with",
               "Picture", "Visualize", "Envision", "Mentally conceive", "Follow your thoughts about",
               "Compare yourself with", "Empathize with", "Put yourself in the place of", "See yourself in",
               "Form an image of", "Daydream about", "Feel your way into", "Sense your connection with",
               "Notice your reaction to", "Name what you feel about", "Describe", "Draw a mental picture of",
               "Recall", "Find yourself in"});

    // Label of the second run; its lead texts are built in a local list, not taken straight from
    // FocusLead.
    fill.AddTexts({"Focus-relation"});
    // lead is a local list built from FocusLead, so the shared table is never changed. Every view
    // it holds points at a string literal.
    List lead;
    // Copies FocusLead in order, one entry at a time, so one extra text can be placed right after
    // a chosen entry.
    for (auto l : FocusLead) {
        lead.push_back(l);
        // Places "Focus upon" directly after "Think about". The twelve entries end "Recognize",
        // "Think about", "Focus upon", "Learn about", "Understand".
        if (l == "Think about")
            lead.push_back("Focus upon");
    }
    // The list is added twice back to back, with no filter, unlike the person run. The run gets
    // twenty-four lead texts: "Imagine" six times, "Remember" four, and "Consider", "Reflect upon"
    // and "Focus upon" twice each.
    fill.AddTexts(lead);
    fill.AddTexts(lead);
    // Verbs of inquiry close the relation run, where the person run closed with verbs of empathy
    // and imagining.
    fill.AddTexts({"Examine", "Investigate", "Explore", "Reveal", "Uncover", "Contemplate", "Discover", "Probe",
               "Look into", "Bring to light", "Search out"});
}

// One call: the label, then unfavourable stances, each ending in the preposition that a following
// word attaches to, as in "Inattentive to" or "Suspicious of".
void AddNActiveWith(BankFill& fill)
{
    // These entries are not drawn from the Qualities table. "Over-zealous" and "Erratic" appear in
    // both places, so a change to one does not carry over to the other.
    fill.AddTexts({"N-active-with",
               "Inactive with", "Close-minded to", "Cynical with", "Conventional with", "Distracted from",
               "Impatient with", "Inattentive to", "Resistant to", "Uninterested in", "Over-zealous with",
               "Uncommitted to", "Tight-fisted with", "Dishonest with", "Erratic with", "Rigid with",
               "Half-hearted with", "Absent-minded about", "Careless with", "Heavy-handed with", "Hopeless about",
               "Suspicious of", "Dismissive of", "Callous toward", "Humorless with", "Indecisive about",
               "Inconsistent with", "Insincere with", "Unresponsive to", "Detached from", "Pessimistic about",
               "Unappreciative of", "Timid with"});
}

// A single call holds the label and all entries. The two sections are marked only by the inline
// comments and run straight on.
void AddPCreating(BankFill& fill)
{
    // In the first section "Sensing" and "Understanding" each stand twice. The second section
    // builds phrases on "my", such as "Trusting my talent with", and ends with three "Accepting
    // the ..." phrases.
    fill.AddTexts({"P-creating",
               // valuing, thinking, feeling, creating and sharing
               "Placing value on", "Prizing", "Treasuring", "Revering", "Paying tribute to", "Admiring", "Extolling",
               "Rejoicing in", "Thinking about", "Pondering", "Considering", "Studying", "Gaining wisdom from",
               "Reasoning about", "Planning", "Organizing", "Designing", "Envisioning", "Imagining", "Dreaming of",
               "Feeling", "Feeling deeply about", "Caring about", "Adoring", "Taking up", "Being open to",
               "Understanding", "Knowing", "Sensing", "Perceiving", "Noticing", "Discovering", "Exploring",
               "Sensing", "Intuiting", "Recognizing", "Realizing", "Grasping", "Comprehending", "Clarifying",
               "Questioning", "Examining", "Understanding", "Acknowledging", "Affirming", "Believing in", "Having faith in",
               "Dedicating myself to", "Committing myself to", "Devoting time to", "Working on", "Practicing",
               "Creating", "Building", "Crafting", "Shaping", "Composing", "Inventing", "Improving", "Fine-tuning the details of",
               "Tending", "Developing", "Cultivating", "Expressing", "Giving form to", "Sharing", "Giving",
               "Offering", "Contributing to", "Passing on", "Collaborating on", "Having fun with", "Communicating",
               // trusting and using my own qualities
               "Accepting my love of", "Trusting my love of", "Expressing my love of", "Trusting my creativity with",
               "Using my creativity with", "Sharing my creativity with", "Trusting my talent with",
               "Using my talent with", "Developing my talent for", "Trusting my imagination with",
               "Using my imagination with", "Trusting my intuition about", "Using my intuition with",
               "Trusting my judgment about", "Using my judgment with", "Trusting my skill with", "Using my skill with",
               "Trusting my knowledge of", "Using my knowledge of", "Trusting my insight into",
               "Using my insight into", "Trusting my strength with", "Using my strength for",
               "Trusting my wisdom about", "Using my wisdom with", "Trusting my feelings about", "Using my energy for",
               "Trusting my ability to handle", "Using my ability to create", "Offering my help with",
               "Giving my best to", "Investing my time in", "Putting my heart into", "Lending my support to",
               "Bringing my curiosity to", "Bringing my patience to", "Following my passion for",
               "Honoring my commitment to", "Affirming my worth in", "Believing in my power to change",
               "Relying on my experience with", "Drawing on my resources for", "Building on my success with",
               "Sharing my enthusiasm for", "Opening my heart to", "Accepting my power to heal",
               "Accepting the lessons of", "Accepting the inspiration of", "Accepting the healing power of"});
}

// Same layout as AddPCreating: the label, then a general section and a section on the person's own
// qualities, all in one call.
void AddNCreating(BankFill& fill)
{
    // Several verbs stand twice: "Needing to justify", "Avoiding", "Suppressing", "Doubting" and
    // "Rejecting". Many entries in the second section match an entry of AddPCreating with the
    // opposite sense, such as "Mistrusting my talent with" against "Trusting my talent with".
    fill.AddTexts({"N-creating",
               // denying, needing, avoiding and repressing
               "Denying", "Dismissing", "Disregarding", "Ignoring", "Rejecting", "Resisting", "Needing",
               "Needing to control", "Needing to justify", "Needing to prove", "Needing to hide from",
               "Needing to justify", "Needing approval for", "Needing to defend", "Avoiding", "Avoiding", "Evading",
               "Escaping from", "Fleeing from", "Postponing", "Neglecting", "Forgetting", "Repressing", "Suppressing",
               "Suppressing", "Hiding", "Concealing", "Disguising", "Doubting", "Doubting",
               "Questioning the worth of", "Belittling", "Criticizing", "Condemning", "Judging", "Devaluing",
               "Undermining", "Sabotaging", "Obstructing", "Blocking", "Stifling", "Restricting", "Limiting",
               "Being afraid of", "Dreading", "Worrying about", "Obsessing over", "Clinging to", "Resenting", "Envying",
               "Competing over", "Abandoning", "Rejecting", "Giving up on", "Wasting", "Squandering", "Exploiting",
               "Misusing", "Misjudging", "Misinterpreting", "Distorting", "Exaggerating", "Underestimating",
               "Overlooking", "Repressing my imagination of", "Refusing to share", "Withholding", "Hoarding",
               "Isolating myself from", "Keeping silent about", "Miscommunicating",
               // withholding, misusing and mistrusting my own qualities
               "Withholding my creativity with", "Mistrusting my creativity with", "Misusing my creativity with",
               "Withholding my talent from", "Misusing my talent with", "Mistrusting my talent with",
               "Mistrusting my imagination with", "Misusing my imagination with", "Mistrusting my intuition about",
               "Mistrusting my judgment about", "Misusing my knowledge of", "Mistrusting my skill with",
               "Misusing my skill with", "Withholding my help from", "Mistrusting my feelings about",
               "Misusing my energy on", "Mistrusting my strength with", "Misusing my power over",
               "Withholding my support from", "Ignoring my wisdom about", "Hiding my talent from",
               "Doubting my ability to handle", "Denying my love of", "Neglecting my gift for",
               "Holding back my enthusiasm for", "Wasting my energy on", "Second-guessing my skill with",
               "Burying my passion for", "Squandering my time on", "Procrastinating over"});
}

// What a person believes, wants, chooses, intends and does; the commonest
// nouns stand twice.
void AddHbeingI(BankFill& fill)
{
    // Repeated nouns sit side by side, so deleting one copy changes only how often a noun stands,
    // not which nouns the run holds. The list runs from belief through desire, choice and
    // intention to action.
    fill.AddTexts({"Hbeing-i",
               "Belief", "Belief", "Conviction", "Presumption", "Assumption", "Expectation", "Opinion",
               "Desire", "Desire", "Need", "Need", "Longing", "Wish", "Hope", "Preference",
               "Choice", "Choice", "Priority", "Priority", "Decision", "Decision", "Commitment",
               "Intention", "Intention", "Motivation", "Motivation", "Purpose", "Goal", "Plan", "Resolve",
               "Responsibility", "Responsibility", "Activity", "Activity", "Behavior", "Behavior", "Conduct",
               "Action", "Habit", "Effort", "Pursuit", "Practice"});
}

// One call: the label, then ways of taking something in, then feelings framed as "Feeling ...
// by/in/with".
void AddPCommuningWith(BankFill& fill)
{
    // "Understanding" stands twice in the first section. Every feeling phrase ends in the
    // preposition that the following word needs.
    fill.AddTexts({"P-communing-with",
               "Approving of", "Taking pleasure in", "Savoring", "Appreciating the beauty of", "Being grateful for",
               "Thinking well of", "Reflecting on", "Musing about", "Contemplating", "Marveling at",
               "Wondering about", "Listening closely to", "Paying attention to", "Taking in", "Understanding", "Absorbing",
               "Sensing the goodness of", "Feeling the warmth of", "Being moved by", "Responding to",
               "Reacting calmly to", "Opening up to", "Being receptive to", "Warming to", "Taking heart from",
               "Understanding", "Learning gladly from", "Concurring with", "Basking in", "Taking comfort in",
               "Delighting in", "Relishing", "Enjoying",
               // pleasant feelings
               "Feeling relieved by", "Feeling tranquil in", "Feeling comforted by", "Feeling uplifted by",
               "Feeling inspired by", "Feeling encouraged by", "Feeling reassured by", "Feeling refreshed by",
               "Feeling grateful for", "Feeling delighted by", "Feeling content with", "Feeling serene in",
               "Feeling safe with", "Feeling hopeful about", "Feeling light-hearted about", "Feeling charmed by",
               "Feeling nourished by", "Feeling energized by", "Feeling fascinated by", "Feeling soothed by",
               "Feeling touched by", "Feeling proud of", "Feeling secure in", "Feeling captivated by",
               "Feeling enticed by"});
}

// The unfavourable match to AddPCommuningWith, with the same two-part layout, in one call.
void AddNCommuningWith(BankFill& fill)
{
    // Repeats kept as written: "Rejecting", "Misunderstanding" and "Inhibiting my sense of" stand
    // twice in the first section, and "Fearing" appears in both sections. "Pitying myself over"
    // sits among the "Feeling ..." phrases.
    fill.AddTexts({"N-communing-with",
               "Disapproving of", "Distrusting", "Fearing", "Scorning", "Rejecting", "Disproving the value of",
               "Doubting the worth of", "Avoiding the question of", "Shutting out", "Turning away from",
               "Ignoring the message of", "Refusing to hear", "Tuning out", "Closing my mind to",
               "Closing my heart to", "Dismissing the meaning of", "Brooding over", "Dwelling on",
               "Ruminating about", "Fretting over", "Overthinking", "Second-guessing the motives of", "Misreading",
               "Misjudging the intent of", "Jumping to conclusions about", "Overreacting to", "Reacting angrily to",
               "Misunderstanding", "Recoiling from", "Inhibiting my sense of", "Numbing myself to",
               "Hardening myself against", "Bristling at", "Inhibiting my sense of", "Resenting the presence of",
               "Begrudging", "Taking offense at", "Sulking about", "Complaining about", "Misunderstanding",
               "Mocking", "Rejecting", "Belittling the importance of", "Suspecting", "Withdrawing from",
               "Inhibiting my response to",
               // unpleasant feelings
               "Feeling saddened by", "Feeling bewildered by", "Feeling troubled by", "Feeling hurt by",
               "Feeling angered by", "Feeling anxious about", "Feeling threatened by", "Feeling discouraged by",
               "Feeling ashamed of", "Feeling guilty about", "Feeling resentful of", "Feeling bitter about",
               "Pitying myself over", "Feeling lonely in", "Feeling trapped by", "Feeling overwhelmed by",
               "Feeling confused by", "Feeling disgusted by", "Feeling jealous of", "Fearing", "Feeling insulted by",
               "Feeling self-conscious about", "Feeling rejected by", "Feeling humiliated by", "Feeling frightened by",
               "Feeling disappointed in", "Feeling helpless against", "Feeling irritated by"});
}


// The closing sequence that the body and mind groups share: each row gives
// the body's frame and the mind's; a row with one text stands the same in
// both groups, a row without a body text belongs to the mind group alone.
struct ClosingFrame {
    // Both fields view literals. An empty Body marks a row for the mind group only; an empty Mind
    // makes the mind group reuse Body.
    std::string_view Body, Mind;
};
// A name for the empty view, used in the Mind column so a reader sees that a row is shared.
// AddClosing tests it with empty(), exactly as it tests the "" literals in the Body column.
constexpr std::string_view Same = "";

// Both groups read the rows from top to bottom, so shared rows keep the same order in the body and
// mind runs. {"My physical appearance", "My mental outlook"} gives each group its own text, {"My
// zest for life", Same} gives both groups the same text, and {"", "My peace of mind"} appears only
// in the mind run. "My choice to remain healthy" fills two rows.
const ClosingFrame Closing[] = {
    {"The health of my body", "The health of my mind"},
    {"The effectiveness of physical exercise", "The effectiveness of mental exercise"},
    {"The stimulation of my body", "The stimulation of my mind"},
    {"My physical stamina", "My mental stamina"},
    {"My physical flexibility", "My mental flexibility"},
    {"My physical strength", "My strength of mind"},
    {"The energy of my body", "The energy of my thoughts"},
    {"My sense of physical balance", "My sense of mental balance"},
    {"The quality of my physical rest", "The quality of my mental rest"},
    {"The vividness of my daily life", Same},
    {"The balance of my daily life", Same},
    {"The restfulness of my sleep", "The restfulness of my thoughts"},
    {"The quality of my physical activity", "The quality of my mental activity"},
    {"My physical endurance", "My mental endurance"},
    {"My physical alertness", "My mental alertness"},
    {"", "The clarity of my intuition"},
    {"", "My trust in my inner knowing"},
    {"", "The accuracy of my hunches"},
    {"", "My openness to inner guidance"},
    {"", "My intuitive sense of timing"},
    {"The relaxation of my body", "The relaxation of my mind"},
    {"My enjoyment of simple pleasures", Same},
    {"My physical capabilities", "My mental capabilities"},
    {"The limits of my physical abilities", "The limits of my mental abilities"},
    {"", "The sharpness of my intellect"},
    {"", "My capacity for clear reasoning"},
    {"", "My curiosity about ideas"},
    {"", "My openness to new ideas"},
    {"", "My love of learning"},
    {"My acceptance of my body", "My acceptance of my mind"},
    {"My care for my body", "My care for my mind"},
    {"My respect for my body", "My respect for my mind"},
    {"My freedom to enjoy life", Same},
    {"The level of my physical activity", "The quality of my mental activity"},
    {"My physical comfort", "My mental comfort"},
    {"The nourishment of my body", "The nourishment of my mind"},
    {"My overall sense of well-being", Same},
    {"My physical well-being", "My mental well-being"},
    {"My physical vitality", "My mental vitality"},
    {"", "My ability to listen closely"},
    {"", "My patience as a listener"},
    {"", "My attention to what others say"},
    {"", "My ear for the feelings of others"},
    {"", "My willingness to hear other views"},
    {"The resilience of my body", "The resilience of my mind"},
    {"My recovery from physical strain", "My recovery from mental strain"},
    {"My tolerance of physical stress", "My tolerance of mental stress"},
    {"", "My clarity of speech"},
    {"", "My freedom to speak my mind"},
    {"", "My ability to say what matters"},
    {"", "The honesty of my words"},
    {"", "My ease in conversation"},
    {"My physical discipline", "My mental discipline"},
    {"My zest for life", Same},
    {"My gratitude for good health", Same},
    {"My freedom from physical pain", "My freedom from worry"},
    {"My attitude toward life", Same},
    {"My choice to care for my body", "My choice to think positively"},
    {"", "The vividness of my dreams"},
    {"", "My memory of my dreams"},
    {"", "My understanding of my dreams"},
    {"", "My curiosity about my dreams"},
    {"", "The wisdom of my dreams"},
    {"My balance of work and play", Same},
    {"My daily habits", Same},
    {"My nourishment from wholesome food", "My nourishment from good ideas"},
    {"My choice to slow down", Same},
    {"My patience with myself", Same},
    {"My confidence in my body", "My confidence in my mind"},
    {"My outlook on growing older", Same},
    {"", "My release from inner conflict"},
    {"", "My peace of mind"},
    {"", "My way of resolving inner conflict"},
    {"My readiness for new challenges", Same},
    {"My routine of physical care", "My routine of mental care"},
    {"My willingness to ask for help", Same},
    {"My hope for a long life", Same},
    {"My physical appearance", "My mental outlook"},
    {"My pride in my body", "My pride in my thinking"},
    {"The strength of my immune system", "The strength of my concentration"},
    {"My choice to remain healthy", Same},
    {"My general state of health", Same},
    {"My gratitude for my body", "My not-taking life for granted"},
    {"My awareness of bodily signals", "My awareness of my thoughts"},
    {"My physical independence", "My mental independence"},
    {"The healing power of my body", "The healing power of my mind"},
    {"My trust in my body", "My trust in my mind"},
    {"", "My sense of inner calm"},
    {"My physical youthfulness", "My mental youthfulness"},
    {"My appreciation of my body", "My appreciation of my mind"},
    {"My choice to remain healthy", Same},
    {"My physical potential", "My mental potential"},
    {"The longevity of my body", "The lasting clarity of my mind"},
    {"My choice to stay active", Same},
    {"My joy in physical movement", "My joy in thinking"},
    {"", "My restful state of mind"},
};

// One pass over Closing per call. The flag picks the column; the body helper calls it with false
// and the mind helper with true.
void AddClosing(BankFill& fill, bool mind)
{
    // No row has both columns empty, so every row gives a text in at least one of the two groups.
    for (const auto& f : Closing) {
        // For mind, each row yields exactly one text, so the mind run gets as many closing texts
        // as the table has rows. The body run is shorter by the number of rows whose Body is
        // empty.
        if (mind)
            fill.AddTexts({f.Mind.empty() ? f.Body : f.Mind});
        else if (!f.Body.empty())
            fill.AddTexts({f.Body});
    }
}


// Pleasure and sexuality, free of dogma, noise and clutter.
const std::string_view PleasureRun[] = {
    "Accepting pleasure as natural", "Welcoming joy into my body", "Embracing my sensual nature",
    "Honoring my sexual feelings", "Celebrating the pleasures of life", "Allowing myself to feel pleasure",
    "Not-accepting pleasure-denying dogma", "Not-feeling guilty about pleasure", "Freeing myself from sexual shame",
    "Enjoying my sexuality without fear", "Sharing pleasure with a partner", "Trusting the wisdom of my body",
    "Delighting in the beauty of the body", "Seeking quiet surroundings", "Not-tolerating needless noise",
    "Enjoying peaceful silence", "Simplifying my surroundings", "Not-living amid clutter", "Exploring my sexuality",
    "Creating a pleasing home", "Surrounding myself with beauty", "Making room for joy",
    "Finding pleasure in small things", "Resting in comfort", "Enjoying the pleasure of being alive"};

// Listening to feelings and thoughts, meditation, intellect and intuition.
const std::string_view InnerListeningRun[] = {
    "Listening to my feelings", "Listening to my thoughts", "Hearing my inner voice",
    "Paying attention to my emotions", "Meditating regularly", "Quieting my mind", "Sitting in silent meditation",
    "Focusing on my breath", "Nourishing my intellect", "Thinking deeply", "Trusting my intuition",
    "Following my inner guidance"};

// The care, use and enjoyment of the body.
void AddMyBody(BankFill& fill)
{
    // The body run: the label and one topic-ordered list, then PleasureRun, then the body side of
    // Closing. "My sexual stimulation" stands twice in this list. "Exploring my sexuality" ends
    // the list and appears again in PleasureRun, so it reaches the run twice.
    fill.AddTexts({"My-body",
               // nutrition, sleep and rest
               "Eating nutritious food", "Maintaining sufficient sleep", "Not-over-sleeping",
               "Going to bed at a regular hour", "Not-staying up too late", "Napping when tired",
               "Resting after exertion", "Relaxing my muscles before sleep", "Waking up refreshed",
               "Keeping a calm evening routine", "Taking quiet breaks during the day", "Letting my body recover",
               // fitness, exercise and physical skills
               "My physical fitness", "Exercising regularly", "Walking every day", "Stretching each morning",
               "Building my strength", "Improving my endurance", "Keeping my joints flexible",
               "Swimming for pleasure", "Dancing freely", "Practicing a sport", "Learning a new physical skill",
               "Refining my coordination", "Improving my posture", "Training with patience",
               "Not-over-exerting myself", "Warming up before exercise", "Cycling outdoors", "Hiking in nature",
               "Playing active games", "Moving my body with joy",
               // hygiene
               "Bathing regularly", "Caring for my skin", "Brushing my teeth", "Not-neglecting my teeth",
               "Keeping my hands clean", "Grooming myself with care", "Washing my hair", "Caring for my feet",
               "Wearing clean clothes", "Keeping my living space clean",
               // eating and drinking
               "Drinking enough water", "Eating fresh vegetables", "Enjoying fruit every day", "Eating slowly",
               "Chewing my food well", "Not-over-eating", "Not-skipping meals", "Choosing wholesome food",
               "Eating home-cooked meals", "Limiting sugar", "Eating at regular times", "Savoring each meal",
               // moderation with drugs, medicine and alcohol
               "Drinking alcohol in moderation", "Not-drinking to excess", "Not-smoking",
               "Not-abusing medication", "Not-relying on stimulants", "Taking medicine only as needed",
               "Limiting caffeine", "Avoiding harmful drugs", "Reading the labels of my medicines",
               // sexuality and touch
               "My sexual health", "My sexual satisfaction", "My sexual desire", "My sexual expression",
               "My sexual stimulation", "My sexual fulfillment", "My sexual stimulation", "Practicing safe sex",
               "Communicating my sexual needs", "Respecting my sexual boundaries", "Enjoying physical intimacy",
               "The tenderness of touch", "Receiving a massage", "Giving a massage", "Embracing a loved one",
               "Holding hands", "The comfort I feel when holding hands with my partner",
               "Being touched with affection", "Sharing affection freely", "The warmth of an embrace",
               "Cuddling with a loved one", "The regularity that I enjoy cuddling with a loved one",
               "My comfort with nakedness", "Kissing with tenderness", "My need for physical closeness",
               "Feeling at ease in my body",
               // the senses
               "Clarifying my sense of taste", "Sharpening my sense of smell", "Refining my sense of touch",
               "Caring for my eyesight", "Protecting my hearing", "Resting my eyes",
               "Noticing the colors around me", "Listening to the sounds of nature", "Smelling fresh flowers",
               "Tasting new foods", "Feeling the texture of things", "Feeling the sun on my skin",
               "Feeling the wind on my face", "Walking barefoot on grass", "Enjoying the scent of rain",
               "Watching the sky", "Hearing music with full attention", "Tasting each flavor fully",
               "Awakening my senses", "Heightening my awareness of sensation", "My sensitivity to light",
               "My sensitivity to sound", "The acuity of my senses", "Sensing my heartbeat", "Breathing deeply",
               "Noticing my breath", "Sensing tension in my body", "Releasing tension from my shoulders",
               "Feeling my feet on the ground", "Savoring a warm bath",
               // pleasure
               "Enjoying physical pleasure", "Taking time for pleasure", "Indulging my body wisely",
               "Relishing good food", "Enjoying a long walk", "Lounging in the sun",
               "Enjoying the feel of fine fabric", "Soaking in warm water", "Delighting in my senses",
               "Giving myself small pleasures", "Enjoying my sensuality", "Exploring my sexuality"});
    // Pleasure and sexuality, free of dogma, noise and clutter (bank 14 keeps this run as it stands).
    fill.AddTexts(PleasureRun);
    // With false, only rows that have Body text are added. Mind-only rows such as "The clarity of
    // my intuition" are left out, and "The health of my body" is the first closing text here.
    AddClosing(fill, false);
}

// The skills, exercise, rest and health of the mind.
void AddMyMind(BankFill& fill)
{
    // The mind run: the label with reading, writing and speaking, then InnerListeningRun, then a
    // second list on intellect, imagination, play and meditation, then the mind side of Closing.
    // "Exercising my mind" stands in both literal lists.
    fill.AddTexts({"My-mind",
               // reading
               "Reading every day", "Reading books that challenge me", "Reading for pleasure",
               "Reading poetry aloud", "Visiting the library", "Learning from good books",
               "Reading slowly and attentively", "Discussing books with friends",
               // writing
               "Writing down my thoughts", "Keeping a journal", "Writing letters to friends",
               "Writing about my dreams", "Putting my feelings into words", "Exercising my mind",
               "Writing a story", "Editing my own writing", "Recording my ideas", "Writing without judging myself",
               // listening and speaking
               "Listening attentively", "Listening without interrupting", "Hearing the meaning behind words",
               "Speaking clearly", "Speaking from the heart", "Choosing my words with care",
               "Asking thoughtful questions", "Telling my own story", "Learning a new language",
               "Enriching my vocabulary", "Speaking with confidence", "Conversing with curious people"});
    // Feelings and thoughts, meditation, intellect and intuition (kept by bank 14 as it stands).
    fill.AddTexts(InnerListeningRun);
    // The second literal list picks up after InnerListeningRun, which is why the run's texts are
    // split over two calls. "The stimulation of my mind" here appears again among the closing
    // texts.
    fill.AddTexts({// the intellect
               "My clarity of thought", "Solving puzzles", "Studying a subject in depth", "Reasoning with care",
               "Weighing ideas fairly", "Questioning my assumptions", "Learning something new each day",
               "Sharpening my memory", "Thinking for myself", "Playing strategy games", "Exercising my mind",
               // intuition, imagination and perception
               "Heeding my hunches", "Noticing my first impressions", "Imagining new possibilities",
               "The stimulation of my mind", "Daydreaming freely", "Visualizing my goals",
               "Picturing a peaceful place", "Seeing things from new angles", "Noticing small details",
               "Perceiving patterns", "Observing without judging", "Sharpening my perception",
               // exercise, play and relaxation of the mind
               "Playing word games", "Doing crossword puzzles", "Learning a musical instrument", "Drawing for fun",
               "Laughing often", "Playing with ideas", "Relaxing my mind", "Taking mental breaks",
               "Letting my thoughts wander", "Listening to calming music", "Resting my mind in nature",
               "Unwinding after work",
               // meditation
               "Practicing mindfulness", "Repeating a calming mantra", "Watching my thoughts pass",
               "Meditating in a group", "Practicing guided relaxation",
               // mental capabilities and health
               "My powers of concentration", "My ability to focus", "My mental health", "Seeking help when troubled",
               "Managing stress wisely"});
    // With true, every row adds a text. Rows with no mind wording of their own, such as "My daily
    // habits", appear here in the body wording.
    AddClosing(fill, true);
}


// Two calls follow the label. The first holds general verbs of dealing with another person; the
// second holds phrases in runs by quality, from love to healing.
void AddPCommunicatingWith(BankFill& fill)
{
    // "Understanding" stands twice here, and "Accommodating" appears here and again in the second
    // list. In the second list "Acting eager with" and "Trusting the confidence of" each stand
    // twice.
    fill.AddTexts({"P-communicating-with",
               // dealing with another person
               "Forgiving", "Accepting", "Appreciating", "Respecting", "Heartening", "Supporting", "Helping",
               "Comforting", "Consoling", "Reassuring", "Praising", "Thanking", "Complimenting", "Welcoming",
               "Befriending", "Greeting", "Listening to", "Hearing out", "Confiding in", "Relying on", "Trusting",
               "Believing", "Caring for", "Looking after", "Protecting", "Defending", "Standing by",
               "Standing up for", "Cooperating with", "Collaborating with", "Working with", "Agreeing with",
               "Understanding", "Empathizing with", "Sympathizing with", "Consulting", "Advising", "Guiding",
               "Mentoring", "Teaching", "Learning from", "Inspiring", "Motivating", "Uplifting", "Understanding",
               "Sharing with", "Giving to", "Serving", "Assisting", "Visiting", "Inviting", "Including",
               "Embracing", "Hugging", "Loving", "Cherishing", "Honoring", "Valuing", "Celebrating", "Playing with",
               "Laughing with", "Joking with", "Talking with", "Reasoning with", "Negotiating with",
               "Compromising with", "Reconciling with", "Apologizing to", "Making peace with", "Being honest with",
               "Being patient with", "Being kind to", "Being generous with", "Accommodating", "Tending to",
               "Reaching out to", "Communicating with"});
    // By quality, from love to healing.
    fill.AddTexts({
        "Offering my love to", "Sharing my love with", "Trusting the love of", "Accepting the love of",
        "Acting lovingly toward", "Behaving with love toward", "Showing my love to", "Offering my affection to",
        "Sharing my affection with", "Accepting the affection of", "Acting affectionate with",
        "Behaving with tenderness toward", "Offering my warmth to", "Sharing my warmth with",
        "Acting warm-hearted toward", "Accepting the warmth of", "Offering my kindness to", "Acting kindly toward",
        "Behaving with kindness toward", "Trusting the kindness of", "Accepting the kindness of",
        "Sharing my creative spirit with", "Offering my ideas to", "Trusting the creativity of",
        "Accepting the ideas of", "Acting inventively with", "Sharing my imagination with",
        "Trusting the imagination of", "Inviting the ideas of", "Sharing my talents with", "Offering my skills to",
        "Trusting the talent of", "Accepting the gifts of", "Acting skillfully with",
        "Sharing my inspiration with", "Offering my vision to", "Accepting the vision of",
        "Trusting the inspiration of", "Offering my support to", "Trusting the support of",
        "Accepting the support of", "Acting supportive toward", "Standing behind", "Offering my help to",
        "Accepting the help of", "Trusting the help of", "Acting helpful toward", "Sharing the burdens of",
        "Offering my encouragement to", "Accepting the encouragement of", "Acting encouraging toward",
        "Cheering on", "Sharing my time with", "Sharing my resources with", "Offering my generosity to",
        "Acting generous with", "Behaving with generosity toward", "Accepting the generosity of",
        "Offering my loyalty to", "Trusting the loyalty of", "Acting loyal toward", "Behaving with loyalty toward",
        "Accepting the loyalty of", "Offering my friendship to", "Accepting the friendship of",
        "Acting friendly toward", "Trusting the friendship of", "Behaving with courtesy toward",
        "Acting courteous with", "Offering my courtesy to", "Accepting the courtesy of", "Offering my respect to",
        "Behaving with respect toward", "Acting respectful toward", "Trusting the respect of",
        "Accepting the respect of", "Behaving with tact toward", "Acting diplomatic with",
        "Offering my diplomacy to", "Acting fair with", "Behaving with fairness toward",
        "Trusting the fairness of", "Dealing fairly with", "Offering my cooperation to", "Acting cooperative with",
        "Sharing the work of", "Accepting the cooperation of", "Trusting the cooperation of",
        "Acting with discipline toward", "Offering my diligence to", "Sharing the tasks of", "Trusting the diligence of",
        "Behaving conscientiously toward", "Acting reliably toward", "Behaving dependably toward",
        "Trusting the reliability of", "Offering my reliability to", "Acting promptly with",
        "Behaving with consistency toward", "Trusting the competence of", "Offering my competence to",
        "Acting competently with", "Accepting the expertise of", "Sharing my expertise with",
        "Sharing my enthusiasm with", "Acting eager with", "Offering my enthusiasm to",
        "Accepting the enthusiasm of", "Behaving with enthusiasm toward", "Acting honestly with",
        "Behaving with honesty toward", "Sharing my truth with", "Trusting the honesty of",
        "Accepting the honesty of", "Offering my honesty to", "Acting sincerely with",
        "Behaving with sincerity toward", "Trusting the sincerity of", "Sharing my thoughts with",
        "Sharing my feelings with", "Sharing my doubts with", "Acting openly with", "Accepting the openness of",
        "Trusting the intentions of", "Trusting the judgment of", "Trusting the confidence of",
        "Trusting the word of", "Offering my trust to", "Accepting the trust of", "Acting in good faith with",
        "Behaving with trust toward", "Sharing my confidences with", "Keeping the secrets of",
        "Relying on the promises of", "Trusting the good faith of", "Offering my confidence to",
        "Accepting the assurances of", "Sharing my hopes with", "Believing the word of", "Leaning on",
        "Trusting the confidence of", "Acting candidly with", "Offering my candor to", "Accepting the candor of",
        "Sharing my knowledge with", "Offering my knowledge to", "Trusting the knowledge of",
        "Accepting the knowledge of", "Acting as a knowledgeable guide to", "Sharing my wisdom with",
        "Trusting the wisdom of", "Accepting the wisdom of", "Offering my counsel to", "Acting wisely with",
        "Behaving with wisdom toward", "Sharing my experience with", "Trusting the experience of",
        "Accepting the advice of", "Offering my advice to", "Behaving with patience toward", "Acting patient with",
        "Offering my patience to", "Accepting the pace of", "Trusting the patience of", "Acting tolerant toward",
        "Behaving with tolerance toward", "Accepting the differences of", "Accepting the beliefs of",
        "Trusting the tolerance of", "Learning the ways of", "Giving the benefit of the doubt to",
        "Making allowances for", "Accommodating", "Acting flexible with", "Accepting the needs of",
        "Sharing the concerns of", "Behaving with flexibility toward", "Offering my forgiveness to",
        "Accepting the forgiveness of", "Acting forgiving toward", "Behaving with mercy toward",
        "Accepting the apology of", "Offering my empathy to", "Sharing the feelings of",
        "Accepting the feelings of", "Trusting the feelings of", "Acting empathetic toward",
        "Behaving with empathy toward", "Acting sensitive toward", "Behaving with sensitivity toward",
        "Trusting the sensitivity of", "Accepting the moods of", "Acting gently with",
        "Behaving with gentleness toward", "Offering my gentleness to", "Offering my compassion to",
        "Sharing the sorrows of", "Acting compassionately toward", "Behaving with compassion toward",
        "Accepting the compassion of", "Acting responsibly toward", "Behaving with responsibility toward",
        "Accepting the responsibility of", "Sharing responsibility with", "Trusting the conscience of",
        "Offering my commitment to", "Acting committed to", "Trusting the commitment of",
        "Accepting the commitment of", "Keeping my promises to", "Acting humble with",
        "Behaving with humility toward", "Accepting the guidance of", "Offering my humility to",
        "Acting level-headed with", "Behaving with maturity toward", "Trusting the maturity of",
        "Accepting the growth of", "Sharing my joy with", "Offering my joy to", "Accepting the joy of",
        "Acting good-humored with", "Behaving with joy toward", "Sharing laughter with", "Sharing my passion with",
        "Acting passionate with", "Trusting the passion of", "Accepting the word of", "Extending my sympathy to",
        "Standing in the shoes of", "Keeping faith with", "Answering for my actions to", "Giving my word to",
        "Deferring to", "Growing together with", "Celebrating the successes of", "Sharing my optimism with",
        "Acting hopeful with", "Offering my hope to", "Accepting the optimism of", "Trusting the optimism of",
        "Acting adventurous with", "Sharing adventures with", "Trusting the courage of", "Offering my courage to",
        "Accepting the challenges of", "Acting eager with", "Acting curious about", "Laughing together with",
        "Exploring ideas with", "Wondering aloud with", "Sharing my curiosity with", "Accepting the questions of",
        "Trusting the curiosity of", "Acting playful with", "Sharing my playfulness with",
        "Accepting the innocence of", "Behaving with openness toward", "Seeing the best in", "Easing the pain of",
        "Trusting the instincts of", "Accepting the perceptions of", "Acting with discernment toward",
        "Trusting the discernment of", "Accepting the insight of", "Offering my insight to",
        "Sharing my insight with", "Offering my healing to", "Sharing my healing with", "Accepting the healing of",
        "Acting as a healer for", "Behaving with care toward", "Trusting the healing of",
        "Trusting my healing with",
    });
}

}  // namespace

// The only function outside the unnamed namespace, and so the only name here that other files can
// call. It runs each helper once, in a fixed order, so reordering the calls moves whole runs
// within the bank.
void LoadLcm13(BankState& banks)
{
    // Built from banks and the number 13. Every helper below gets this same object by reference,
    // so all the runs go through one BankFill.
    BankFill fill(banks, 13);
    // Runs before the quality groups, so "Symbol-of" is the first label this load passes to fill.
    AddSymbolOf(fill);
    AddCommuniveAndCreative(fill);
    AddSelf(fill);
    AddFocus(fill);
    AddNActiveWith(fill);
    AddPCreating(fill);
    // Two copies of "Does" go right after the P-creating run and before the "N-creating" label.
    // They are passed here directly, not inside a helper.
    fill.AddTexts({"Does", "Does"});
    // The unfavourable match of AddPCreating follows the two "Does" texts, not AddPCreating
    // itself.
    AddNCreating(fill);
    AddHbeingI(fill);
    AddPCommuningWith(fill);
    // The body run sits between the favourable and unfavourable communing runs, not beside the
    // mind run. Moving this call moves the whole body run, its Closing texts included.
    AddMyBody(fill);
    AddNCommuningWith(fill);
    // The mind run comes after N-communing-with. Its closing texts come from the same Closing
    // table as the body run's, in the same row order.
    AddMyMind(fill);
    // The last call, so the long quality-ordered list of AddPCommunicatingWith closes the bank.
    AddPCommunicatingWith(fill);
}

}  // namespace kvr
