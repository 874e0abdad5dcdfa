/*
 * Builds vocabulary bank 14 by pushing labelled groups of phrases through one BankFill, in the
 * order LoadLcm14 calls the group builders. Each group opens with a label from AddLabel, followed
 * by its texts. Some texts are written out. Some come from adding the same list more than once.
 * Some are derived: the quality tables give the creativity, communion and communication groups by
 * flag and preposition, and the accepting groups reuse the head and closing entries of the belief
 * lists. Only the spirit group reads bank 13, taking entries by index.
 */
#include "banks/bank_fill.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Bank 14: what nourishes the spirit, unfavourable ways of dealing with
// another person, belief and believing, frames of power and support, names
// of the inner self, qualities with which a person creates, communes and
// communicates, states and circumstances, verbs that alter something, and
// ways of accepting it. Runs that repeat, the copies between mirror groups
// and the texts the spirit group shares with the body and mind groups of
// bank 13 are generated here from their sources.

namespace kvr {
namespace {

using List = std::vector<std::string_view>;
using Bank = std::vector<std::string>;

// Marks the start of a group by handing the fill the group name with one space in front, so
// "My-spirit" goes in as " My-spirit". Group texts go through AddTexts or AddStored as given,
// without that space. Every group builder below calls this once, before any of its texts, so a
// group's texts follow its label in the fill.
void AddLabel(BankFill& fill, std::string_view label)
{
    // std::string(label) builds an owning string from the view before the space is prepended; the
    // combined temporary is what Add receives.
    fill.Add(" " + std::string(label));
}

// Places in bank 13 of the texts that the spirit group shares with it: a run
// of pleasure and sexuality from the body group, a run of listening,
// meditation, intellect and intuition from the mind group, and single texts
// on daily life, rest, breath, dreams, well-being and health (the body index
// is used where a text stands in both groups).
constexpr int BodyPleasureRun = 1409;  // 25 texts in a row
// The counts noted beside these two constants are not part of them. AddMySpirit passes 25 and 12
// itself, so a change to either run's length must also be made at its TakeRunFromBank13 call.
constexpr int MindInnerRun = 1606;     // 12 texts in a row

// Stores the bank 13 entries at the listed indices in the order listed, not sorted: {1443, 1444,
// 1750, 1445, 1449} stores 1750 third. A repeated index would store the same text twice. Every
// index must be below lcm13.size(), because vector::operator[] does no bounds check.
void TakeFromBank13(BankFill& fill, const Bank& lcm13, std::initializer_list<int> at)
{
    // Iterating the initializer_list keeps the caller's order; that order is the position of each
    // stored text within the group.
    for (int i : at)
        fill.AddStored(lcm13[i]);
}

// Stores count consecutive entries beginning at first. For example, first 1606 with count 12
// stores indices 1606 through 1617. A count of zero or less stores nothing, because the loop test
// fails at once. first + count - 1 must still be a valid index into lcm13.
void TakeRunFromBank13(BankFill& fill, const Bank& lcm13, int first, int count)
{
    // With the values used in this file (at most 1409 + 25 = 1434 and 1606 + 12 = 1618), first +
    // count stays far inside int.
    for (int i = first; i < first + count; ++i)
        fill.AddStored(lcm13[i]);
}

// What nourishes the spirit and well-being, theme by theme.
void AddMySpirit(BankFill& fill, const Bank& lcm13)
{
    // The spirit group's texts follow in call order, alternating between entries stored from bank
    // 13 and written texts. The highest index read anywhere in this function is 1750, so lcm13
    // must hold at least 1751 entries. Stored entries total 58: 21 single indices and runs of 12
    // and 25.
    AddLabel(fill, "My-spirit");
    // The vividness, balance, rest and spirituality of daily life.
    TakeFromBank13(fill, lcm13, {1443, 1444, 1750, 1445, 1449});
    // These four written texts come right after the five stored daily-life entries. Swapping this
    // call with the TakeFromBank13 call above would change the positions of these nine texts
    // within the group.
    fill.AddTexts({"Bringing wonder into my daily routine", "My depth of relaxation",
                    "The spirituality of everyday moments", "Finding the sacred in ordinary things"});
    // Meaning in culture, art, films, music, ideas and philosophy, and the
    // refusal of what degrades.
    fill.AddTexts({"Exploring the meaning of life",
                    "Exploring the wisdom of other cultures",
                    "Celebrating the traditions of my culture",
                    "Cultural events that nourish my spirit",
                    "Not-taking part in degrading traditions",
                    "Spiritually-nourishing art",
                    "Creating art for my own joy",
                    "Not-listening to spiritual hypocrisy",
                    "Not-viewing art that glorifies cruelty",
                    "Spiritually-nourishing films",
                    "Watching films that move my heart",
                    "Not-watching films that glorify violence",
                    "Not-watching films that make a joke of suffering",
                    "Spiritually-nourishing music",
                    "Singing for the pleasure of it",
                    "Music that lifts my spirit",
                    "Not-listening to life-degrading music",
                    "Not-listening to music that breeds anger",
                    "Spiritually-nourishing books",
                    "Reading poetry that stirs my soul",
                    "Not-reading life-degrading literature",
                    "Spiritually-nourishing ideas",
                    "Discussing ideas that expand my awareness",
                    "Not-entertaining cynical ideas",
                    "Not-absorbing the fears of the crowd",
                    "Spiritually-nourishing conversation",
                    "Not-engaging in malicious gossip",
                    "Spiritually-nourishing philosophy",
                    "Studying the great philosophies of life",
                    "Questioning the beliefs handed down to me",
                    "Forming my own philosophy of life",
                    "Not-adopting philosophies that deny joy",
                    "Spiritually-nourishing teachers",
                    "Learning from wise elders",
                    "Not-following teachers who demand obedience",
                    "Not-accepting ideas that degrade life"});
    // Therapies and healing powers.
    fill.AddTexts({"Healing through massage", "The soothing power of warm water", "Soothing scents and aromas",
                    "Healing through laughter", "The healing power of touch", "Healing through energy work",
                    "Restorative yoga", "The healing power of prayer", "Visualizing my own healing",
                    "Gentle remedies from nature", "Therapy that helps me understand myself",
                    "Trusting my body to heal itself"});
    // Breath, nature, peaceful surroundings and the goodness of life.
    fill.AddTexts({"The rhythm of my breathing"});
    // Index 1391 is stored on its own between the breathing text and the nature texts. It lies
    // below the pleasure run, which starts at 1409, so it is not part of either run.
    TakeFromBank13(fill, lcm13, {1391});
    // Fourteen written texts on nature, surroundings and gratitude. After them come the stored
    // mind run and the dream entries, so these texts end this stretch of written texts.
    fill.AddTexts({"Fresh mountain air", "Walking in the woods", "Sitting beside moving water",
                    "Watching the sun rise", "Gazing at the night sky", "Working with my hands in the garden",
                    "Caring for animals", "The changing of the seasons", "A peaceful place in my home",
                    "A quiet corner for reflection", "The calm of an early morning", "Time spent near the sea",
                    "Appreciating the goodness of life", "Gratitude for simple gifts"});
    // Listening to feelings and thoughts, meditation, intellect and intuition.
    TakeRunFromBank13(fill, lcm13, MindInnerRun, 12);
    // Dreams.
    TakeFromBank13(fill, lcm13, {1721, 1722, 1723, 1724});
    // The eight written dream texts follow the four stored ones. Indices 1721 to 1724 are
    // contiguous but are passed as single indices; TakeRunFromBank13(fill, lcm13, 1721, 4) would
    // store the same four in the same order.
    fill.AddTexts({"Writing down my dreams", "Exploring the symbols in my dreams", "Learning from recurring dreams",
                    "Lucid dreaming", "Daydreaming without guilt", "Imprinting my dreams before I awaken",
                    "Listening to the wisdom of my dreams", "Following the dreams of my heart"});
    // Pleasure and sexuality.
    TakeRunFromBank13(fill, lcm13, BodyPleasureRun, 25);
    // The ten balancing texts follow directly after the 25 stored pleasure entries (indices 1409
    // to 1433), with no label between them, so they stay inside the spirit group.
    fill.AddTexts({"Balancing work and play", "Balancing giving and receiving", "Balancing solitude and companionship",
                    "Balancing activity and rest", "Balancing thought and feeling",
                    "Balancing my needs with the needs of others", "Balancing discipline and spontaneity",
                    "Balancing planning with living in the moment", "Balancing my inner and outer life",
                    "Balancing seriousness with humor"});
    // Facing undesirable emotions, thoughts and experience, inner conflict,
    // challenges, difficulties and fears.
    fill.AddTexts({"Facing my undesirable emotions",
                    "Feeling my anger without acting on it",
                    "Allowing myself to grieve",
                    "Accepting my sadness",
                    "Not-suppressing my tears",
                    "Facing my undesirable thoughts",
                    "Questioning my anxious thoughts",
                    "Not-dwelling on painful memories",
                    "Learning from undesirable experience",
                    "Making peace with my past",
                    "Resolving my inner conflict",
                    "Listening to both sides of myself",
                    "Welcoming challenges as teachers",
                    "Meeting difficulties with patience",
                    "Not-running from difficulties",
                    "Finding the gift in hardship",
                    "Facing my fears",
                    "Naming what frightens me",
                    "Not-letting fear make my choices",
                    "Courage in the face of the unknown",
                    "Taking small steps toward what scares me"});
    // The flow of life, expressing oneself and letting go.
    fill.AddTexts({"Going with the flow of life",
                    "Trusting the timing of my life",
                    "Not-forcing outcomes",
                    "Expressing myself",
                    "Expressing my feelings honestly",
                    "Speaking my truth with kindness",
                    "Dancing to my own rhythm",
                    "Expressing myself through creative work",
                    "Showing my true self",
                    "Letting go of control",
                    "Letting go of the need to be right",
                    "Letting go of perfectionism",
                    "Not-needing to control others",
                    "Releasing the pressure to achieve",
                    "Not-needing proof",
                    "Not-needing the approval of others",
                    "Letting go of old resentments",
                    "Letting go of what no longer serves me",
                    "Allowing life to surprise me"});
    // Trust in life and the universe.
    fill.AddTexts({"Trust in the miracle of life", "Trust in the support of the universe",
                    "Feeling held by something greater than myself"});
    // Strength and self-affirmation.
    fill.AddTexts({"My inner strength",
                    "Standing firm against outside pressure",
                    "Not-bowing to outside pressure",
                    "Affirming my own worth",
                    "Not-accepting dogma without question",
                    "Reaching my own conclusions",
                    "Releasing unearned guilt",
                    "Not-carrying the guilt of others",
                    "Not-punishing myself for mistakes",
                    "Forgiving myself",
                    "Replacing negative thinking with hope",
                    "Not-dwelling on negative thoughts",
                    "Not-feeling like a victim",
                    "Taking responsibility for my own life",
                    "Not-giving power to those who degrade me",
                    "Distancing myself from those who belittle me",
                    "Keeping company with people who uplift me",
                    "Setting the news aside before sleep",
                    "Limiting my exposure to the news",
                    "Not-absorbing the misfortune of others",
                    "Seeing the news as only the tiniest fraction of world activity",
                    "Compassion without taking on the pain of others",
                    "Not-comparing myself with others",
                    "Celebrating my own progress",
                    "Honoring my own values",
                    "Saying no without apology",
                    "Not-apologizing for being myself",
                    "Respecting beliefs different from my own",
                    "Not-judging the beliefs of others",
                    "Tolerance of the beliefs of others"});
    // The afterlife.
    fill.AddTexts({"Contemplating the afterlife", "Peace with the mystery of death"});
    // Freedom, choice, nourishment, well-being, attitude and health.
    fill.AddTexts({"My freedom from inner conflict"});
    // Index 1456 lands between "My freedom from inner conflict" and "My freedom from the
    // expectations of others". In this closing stretch, only call order places stored and written
    // texts relative to each other.
    TakeFromBank13(fill, lcm13, {1456});
    fill.AddTexts({"My freedom from the expectations of others", "My choice to nourish my spirit"});
    // Index 1486 lands between "My choice to nourish my spirit" and "My choice to live in
    // balance".
    TakeFromBank13(fill, lcm13, {1486});
    fill.AddTexts({"My choice to live in balance"});
    // Eight stored entries in the order given, not ascending: 1698 first and 1734 last. No other
    // TakeFromBank13 call in this function passes as many indices.
    TakeFromBank13(fill, lcm13, {1698, 1745, 1460, 1470, 1487, 1720, 1461, 1734});
    fill.AddTexts({"My contentment in every season of life"});
    // Index 1718 is the last entry stored from bank 13. The two written texts after it end the
    // spirit group; the next thing added is the N-communicating-with label.
    TakeFromBank13(fill, lcm13, {1718});
    fill.AddTexts({"My commitment to my own health", "My choice to express myself"});
}

// Unfavourable ways of dealing with another: single gerunds first, then
// frames arranged by quality from love to healing.
void AddNCommunicatingWith(BankFill& fill)
{
    // After three lists of unframed phrases, ten quality blocks follow (Love through Healing).
    // Each block runs largely through the same frames in turn: Blaming, Acting, Mistrusting,
    // Submitting to, Behaving, Misbehaving, then free phrases. Love, Creativity and Support open
    // with withholding or refusing phrases, and Healing ends on one more Mistrusting phrase.
    AddLabel(fill, "N-communicating-with");
    // The first list has 19 bare gerunds and fear phrases. Several texts are passed again later in
    // this group: "Needing to justify" in the next list, and "Ignoring", "Dismissing",
    // "Contradicting" and "Fearing" in the long list after that. This function does not filter
    // them out.
    fill.AddTexts({"Denying",
                    "Ignoring",
                    "Dismissing",
                    "Belittling",
                    "Doubting",
                    "Rejecting",
                    "Contradicting",
                    "Disregarding",
                    "Discounting",
                    "Needing to justify",
                    "Fearing",
                    "Dreading",
                    "Fearing the anger of",
                    "Fearing the judgment of",
                    "Fearing rejection by",
                    "Being intimidated by",
                    "Feeling threatened by",
                    "Worrying about",
                    "Being suspicious of"});
    // Seventeen "Needing" phrases. "Needing to justify" appears both here and near the end of the
    // previous list, so it is passed twice within the group.
    fill.AddTexts({"Needing to deny",
                    "Needing to justify",
                    "Needing to defend myself against",
                    "Needing to please",
                    "Needing to control",
                    "Needing to impress",
                    "Needing to change",
                    "Needing to rescue",
                    "Needing to compete with",
                    "Needing to be right about",
                    "Needing to win against",
                    "Needing reassurance from",
                    "Needing the attention of",
                    "Needing the approval of",
                    "Needing the praise of",
                    "Needing the permission of",
                    "Needing the acceptance of"});
    // This long list has "Criticizing", "Avoiding", "Ignoring", "Contradicting", "Fearing",
    // "Rejecting" and "Dismissing" more than once across the group, some of them twice within this
    // one call. Entries end where an object would follow, often in a preposition such as "from" or
    // "with".
    fill.AddTexts({"Avoiding",
                    "Evading",
                    "Hiding from",
                    "Withdrawing from",
                    "Running away from",
                    "Avoiding the company of",
                    "Keeping my distance from",
                    "Shutting out",
                    "Neglecting",
                    "Forgetting",
                    "Overlooking",
                    "Repressing my feelings toward",
                    "Suppressing my anger at",
                    "Holding back my affection from",
                    "Hiding my true feelings from",
                    "Concealing my needs from",
                    "Pretending to agree with",
                    "Keeping secrets from",
                    "Deceiving",
                    "Manipulating",
                    "Exploiting",
                    "Using",
                    "Controlling",
                    "Dominating",
                    "Pressuring",
                    "Criticizing",
                    "Judging",
                    "Condemning",
                    "Ridiculing",
                    "Mocking",
                    "Humiliating",
                    "Insulting",
                    "Shaming",
                    "Blaming",
                    "Accusing",
                    "Resenting",
                    "Rejecting",
                    "Opposing",
                    "Resisting",
                    "Fighting with",
                    "Arguing with",
                    "Competing against",
                    "Undermining",
                    "Sabotaging",
                    "Obstructing",
                    "Provoking",
                    "Antagonizing",
                    "Retaliating against",
                    "Punishing",
                    "Criticizing",
                    "Avoiding",
                    "Bullying",
                    "Patronizing",
                    "Interrupting",
                    "Contradicting",
                    "Ignoring",
                    "Distrusting",
                    "Fearing",
                    "Gossiping about",
                    "Dismissing",
                    "Lying to",
                    "Breaking my promises to",
                    "Shutting myself off from",
                    "Refusing to listen to",
                    "Talking down to",
                    "Miscommunicating with"});
    // Love.
    fill.AddTexts({"Refusing my love of",
                    "Withholding my affection from",
                    "Blaming the coldness of",
                    "Blaming the indifference of",
                    "Blaming my loneliness on",
                    "Blaming the neediness of",
                    "Blaming the jealousy of",
                    "Blaming the possessiveness of",
                    "Acting unloving toward",
                    "Acting indifferent to",
                    "Acting jealous of",
                    "Acting possessive of",
                    "Acting needy with",
                    "Mistrusting the love of",
                    "Mistrusting the affection of",
                    "Mistrusting the tenderness of",
                    "Submitting to the jealousy of",
                    "Submitting to the possessiveness of",
                    "Submitting to the emotional demands of",
                    "Behaving coldly toward",
                    "Behaving possessively toward",
                    "Misbehaving to win the affection of",
                    "Misbehaving to test the love of",
                    "Rejecting the affection of",
                    "Doubting the devotion of",
                    "Taking for granted the love of"});
    // Creativity.
    fill.AddTexts({"Withholding my creativity from",
                    "Blaming the lack of imagination of",
                    "Blaming the rigidity of",
                    "Blaming the narrow vision of",
                    "Blaming the conformity of",
                    "Blaming my creative blocks on",
                    "Blaming the unoriginality of",
                    "Acting uninspired with",
                    "Acting unimaginative with",
                    "Acting rigid with",
                    "Acting bored with",
                    "Acting dismissive of the ideas of",
                    "Mistrusting the creativity of",
                    "Mistrusting the imagination of",
                    "Mistrusting the ideas of",
                    "Submitting to the tastes of",
                    "Submitting to the opinions of",
                    "Behaving predictably with",
                    "Behaving rigidly with",
                    "Misbehaving to upstage",
                    "Misbehaving to disrupt the work of",
                    "Stifling the creativity of",
                    "Discouraging the ideas of",
                    "Copying the work of",
                    "Envying the talent of",
                    "Taking credit for the ideas of"});
    // Support.
    fill.AddTexts({"Withholding my help to",
                    "Withholding my cooperation with",
                    "Refusing to support",
                    "Blaming the unhelpfulness of",
                    "Blaming the uncooperativeness of",
                    "Blaming the unreliability of",
                    "Blaming the selfishness of",
                    "Blaming the absence of",
                    "Blaming my burdens on",
                    "Blaming the neglect of",
                    "Acting unhelpful toward",
                    "Acting uncooperative with",
                    "Acting helpless with",
                    "Acting dependent on",
                    "Acting burdened by",
                    "Acting selfish with",
                    "Mistrusting the support of",
                    "Mistrusting the help of",
                    "Mistrusting the generosity of",
                    "Mistrusting the kindness of",
                    "Submitting to the demands of",
                    "Submitting to the needs of",
                    "Submitting to the expectations of",
                    "Behaving selfishly toward",
                    "Behaving ungratefully toward",
                    "Misbehaving to get the attention of",
                    "Misbehaving to punish",
                    "Taking advantage of",
                    "Leaning too heavily on",
                    "Turning my back on",
                    "Deserting"});
    // Conduct.
    fill.AddTexts({"Blaming the rudeness of",
                    "Blaming the arrogance of",
                    "Blaming the disrespect of",
                    "Blaming the thoughtlessness of",
                    "Blaming the bad manners of",
                    "Blaming the behavior of",
                    "Blaming the hostility of",
                    "Acting superior to",
                    "Acting rude to",
                    "Acting disrespectful toward",
                    "Acting arrogant with",
                    "Acting hostile toward",
                    "Acting condescending toward",
                    "Mistrusting the intentions of",
                    "Mistrusting the motives of",
                    "Mistrusting the goodwill of",
                    "Submitting to the bad behavior of",
                    "Submitting to the rudeness of",
                    "Submitting to the hostility of",
                    "Behaving rudely toward",
                    "Behaving arrogantly with",
                    "Behaving aggressively toward",
                    "Misbehaving in front of",
                    "Misbehaving to embarrass",
                    "Misbehaving to provoke",
                    "Misbehaving in defiance of",
                    "Disrespecting",
                    "Offending",
                    "Snubbing",
                    "Speaking harshly to"});
    // Discipline.
    fill.AddTexts({"Blaming the laziness of",
                    "Blaming the disorganization of",
                    "Blaming the inconsistency of",
                    "Blaming the lack of discipline of",
                    "Blaming the procrastination of",
                    "Blaming the sloppiness of",
                    "Acting lazy with",
                    "Acting disorganized with",
                    "Acting inconsistent with",
                    "Acting careless with",
                    "Acting undisciplined with",
                    "Mistrusting the discipline of",
                    "Mistrusting the consistency of",
                    "Mistrusting the commitment of",
                    "Submitting to the rules of",
                    "Submitting to the schedule of",
                    "Submitting to the routines of",
                    "Behaving carelessly with",
                    "Behaving inconsistently toward",
                    "Misbehaving to defy the rules of",
                    "Misbehaving to escape the demands of",
                    "Procrastinating with",
                    "Shirking my duties to",
                    "Letting down",
                    "Making excuses to"});
    // Competence.
    fill.AddTexts({"Blaming the incompetence of",
                    "Blaming the ignorance of",
                    "Blaming the inexperience of",
                    "Blaming the mistakes of",
                    "Blaming the clumsiness of",
                    "Blaming the inefficiency of",
                    "Blaming my failures on",
                    "Acting incompetent with",
                    "Acting ignorant with",
                    "Acting clumsy with",
                    "Acting inept with",
                    "Acting unsure of myself with",
                    "Mistrusting the competence of",
                    "Mistrusting the skill of",
                    "Mistrusting the judgment of",
                    "Mistrusting the expertise of",
                    "Submitting to the authority of",
                    "Submitting to the expertise of",
                    "Submitting to the judgment of",
                    "Behaving incompetently with",
                    "Behaving foolishly with",
                    "Misbehaving to sabotage the efforts of",
                    "Misbehaving to expose the weakness of",
                    "Underestimating",
                    "Second-guessing the choices of",
                    "Doubting the ability of",
                    "Undervaluing the work of",
                    "Hiding my knowledge from",
                    "Refusing to learn from"});
    // Feeling.
    fill.AddTexts({"Blaming the moodiness of",
                    "Blaming the anger of",
                    "Blaming the sadness of",
                    "Blaming the insensitivity of",
                    "Blaming the emotional outbursts of",
                    "Blaming my unhappiness on",
                    "Blaming my anger on",
                    "Blaming my fears on",
                    "Acting insensitive toward",
                    "Acting unfeeling toward",
                    "Acting moody with",
                    "Acting angry at",
                    "Acting hurt by",
                    "Mistrusting the feelings of",
                    "Mistrusting the warmth of",
                    "Mistrusting the sympathy of",
                    "Submitting to the moods of",
                    "Submitting to the anger of",
                    "Submitting to the emotions of",
                    "Behaving insensitively toward",
                    "Behaving sullenly with",
                    "Behaving irritably toward",
                    "Misbehaving to hurt the feelings of",
                    "Sulking with",
                    "Brooding over the words of",
                    "Ignoring the feelings of",
                    "Being unmoved by the pain of",
                    "Losing my temper with",
                    "Venting my frustration on"});
    // Honesty.
    fill.AddTexts({"Blaming the dishonesty of",
                    "Blaming the deceitfulness of",
                    "Blaming the lies of",
                    "Blaming the hypocrisy of",
                    "Blaming the secrecy of",
                    "Blaming the insincerity of",
                    "Blaming the half-truths of",
                    "Acting dishonest with",
                    "Acting deceitful toward",
                    "Acting insincere with",
                    "Acting evasive with",
                    "Acting innocent with",
                    "Acting secretive with",
                    "Mistrusting the honesty of",
                    "Mistrusting the word of",
                    "Mistrusting the sincerity of",
                    "Mistrusting the promises of",
                    "Submitting to the lies of",
                    "Submitting to the pretenses of",
                    "Behaving dishonestly with",
                    "Behaving deceptively toward",
                    "Misbehaving behind the back of",
                    "Hiding the truth from",
                    "Lying about",
                    "Exaggerating to",
                    "Misleading",
                    "Pretending to be someone else with"});
    // Trust.
    fill.AddTexts({"Blaming the disloyalty of",
                    "Blaming the betrayal of",
                    "Blaming the unfaithfulness of",
                    "Blaming the suspicion of",
                    "Blaming the treachery of",
                    "Blaming the broken promises of",
                    "Acting distrustful of",
                    "Acting suspicious of",
                    "Acting disloyal to",
                    "Acting guarded with",
                    "Acting wary of",
                    "Mistrusting the loyalty of",
                    "Mistrusting the faithfulness of",
                    "Mistrusting the friendship of",
                    "Mistrusting the reliability of",
                    "Submitting to the suspicions of",
                    "Submitting to the control of",
                    "Submitting to the manipulation of",
                    "Behaving disloyally toward",
                    "Behaving suspiciously toward",
                    "Misbehaving to spite",
                    "Misbehaving to break the trust of",
                    "Betraying",
                    "Spying on",
                    "Doubting the loyalty of",
                    "Testing the loyalty of"});
    // Healing.
    fill.AddTexts({"Blaming the illness of",
                    "Blaming the weakness of",
                    "Blaming the frailty of",
                    "Blaming the suffering of",
                    "Blaming my pain on",
                    "Blaming my wounds on",
                    "Acting wounded by",
                    "Acting weak with",
                    "Acting sick with",
                    "Acting unforgiving toward",
                    "Acting bitter toward",
                    "Mistrusting the compassion of",
                    "Mistrusting the care of",
                    "Mistrusting the forgiveness of",
                    "Submitting to the cruelty of",
                    "Submitting to the harm done by",
                    "Behaving bitterly toward",
                    "Behaving unforgivingly toward",
                    "Misbehaving to wound",
                    "Refusing the comfort of",
                    "Refusing to forgive",
                    "Holding a grudge against",
                    "Reopening old wounds with",
                    "Mistrusting the healing of"});
}

// The favourable and unfavourable belief (nouns) and believing (gerunds and
// adjectives) groups answer each other position by position. The accepting
// and acceptance groups close with the last eight of these, less the
// confidence phrase.
const List PBeliefIn = {"Appreciation of", "Acceptance of",   "Belief in",     "Faith in",
                        "Open-mindedness toward", "Respect for", "Trust in",   "Confidence with",
                        "Commitment to",   "Devotion to",     "Dedication with", "Enthusiasm for",
                        "Determination with"};
// Index 7 of all four belief lists holds the phrase ClosingAttitudes drops: "Confidence with",
// "Insecurity with", "Confident with" and "Insecure with". Any insertion, removal or move must be
// made at the same index in all four lists. ClosingAttitudes removes position size - 6, which is 7
// only while each list keeps 13 entries.
const List NBeliefIn = {"Trivialization of", "Denial of",      "Disbelief in",     "Doubt about",
                        "Narrow-mindedness toward", "Disrespect for", "Distrust of", "Insecurity with",
                        "Indifference to",   "Detachment from", "Half-heartedness with", "Reluctance about",
                        "Ambivalence with"};
// Index 1 of each list heads an accepting or acceptance group. "Accepting" heads P-accepting-of,
// "Acceptance of" heads P-acceptance-of, "Denial of" heads N-acceptance-of and "Denying" heads
// N-accepting-of. Moving index 1 changes which phrase opens those groups.
const List PBelievingIn = {"Appreciating",       "Accepting",    "Believing in",   "Having faith in",
                           "Open-minded about",  "Respectful of", "Trusting in",   "Confident with",
                           "Committed to",       "Devoted to",   "Dedicated to",   "Enthusiastic about",
                           "Determined about"};
// All four lists are also added whole as the belief and believing groups in LoadLcm14, 13 texts
// each. Their last eight entries minus one therefore reach the bank both there and at the end of
// an accepting group.
const List NBelievingIn = {"Trivializing",        "Denying",         "Disbelieving in", "Doubtful about",
                           "Narrow-minded about", "Disrespectful of", "Distrustful of",    "Insecure with",
                           "Indifferent to",      "Detached from",   "Half-hearted with", "Reluctant about",
                           "Ambivalent with"};
// The attitude phrases that close an accepting or acceptance group.
List ClosingAttitudes(const List& group)
{
    // Copies the last eight views; for a 13-entry list, those are indices 5 through 12. The group
    // must hold at least eight entries, otherwise group.end() - 8 would point before begin, which
    // is undefined.
    List out(group.end() - 8, group.end());
    // Removing out.begin() + 2 drops the third of the eight, which is index 7 of the source. For
    // PBeliefIn that is "Confidence with", leaving "Respect for", "Trust in", "Commitment to",
    // "Devotion to", "Dedication with", "Enthusiasm for" and "Determination with".
    out.erase(out.begin() + 2);  // the confidence or insecurity phrase
    // Returns seven views that point at the same literals as the source list, not into the local
    // vector's storage of strings.
    return out;
}

// Frames of power, worth and abilities, of the support and awareness that
// something gives, and of its masculine and feminine aspects; the first and
// the last run each stand twice.
void AddThePowerOf(BankFill& fill)
{
    // The label is followed by 73 texts: the ability frames twice, the support and awareness
    // frames once, and the aspect frames twice.
    AddLabel(fill, "The-power-of");
    // Seventeen frames of power, worth and abilities, each ending in "of" so that a subject can
    // follow.
    const List abilities = {"The power of",
                            "The worth of",
                            "The uniqueness of",
                            "The individuality of",
                            "The healing power of",
                            "The healing creativity of",
                            "The mastery of",
                            "The life-giving power of",
                            "The intuition of",
                            "The intuitive wisdom of",
                            "The insight of",
                            "The inspiration of",
                            "The artistry of",
                            "The special senses of",
                            "The perceptive abilities of",
                            "The clear-sighted judgment of",
                            "The decision-making abilities of"};
    // Six masculine and feminine aspect frames; the first names both aspects at once.
    const List aspects = {"The dual masculine-feminine aspects of", "The masculine aspect of",
                          "The feminine aspect of",                 "The masculine energy of",
                          "The masculine dual of",                  "The feminine dual of"};
    // The same 17-entry list is added twice in a row, giving 34 texts. Editing one entry of
    // abilities changes both copies.
    fill.AddTexts(abilities);
    // The second copy follows the first immediately, with no other text between them.
    fill.AddTexts(abilities);
    // Twenty-seven support, guidance and awareness frames, added once between the two doubled
    // runs. They end in "from", "by" or "of".
    fill.AddTexts({"The always-available support from",
                    "The ever-present guidance offered by",
                    "The help given by",
                    "The reassurance provided by",
                    "The comfort offered by",
                    "The spiritual nourishment given by",
                    "The knowledge revealed by",
                    "The insight gained from",
                    "The wisdom shared by",
                    "The healing offered by",
                    "The directions given by",
                    "The encouragement of",
                    "The protection of",
                    "The awareness of",
                    "The heightened awareness brought by",
                    "The impulses of",
                    "The creative impulses sparked by",
                    "The purpose of",
                    "The higher purpose served by",
                    "The motivation of",
                    "The inner strength of",
                    "The emotional support of",
                    "The presence of",
                    "The love expressed by",
                    "The lessons of",
                    "The teachings of",
                    "The motivation impelled by"});
    // The aspect frames close the group, twice in a row for 12 texts; the next text added is the
    // Inner-self label.
    fill.AddTexts(aspects);
    // Second copy of the six aspect frames.
    fill.AddTexts(aspects);
}

// Names of the inner self: a label, then 21 texts.
void AddInnerSelf(BankFill& fill)
{
    // The group label, passed through AddLabel like every other group.
    AddLabel(fill, "Inner-self");
    // Ten adjective-plus-self names, each given once.
    fill.AddTexts({"Loving self", "Wise self", "Gentle self", "Joyful self", "Peaceful self", "Creative self",
                    "Authentic self", "Timeless self", "Radiant self", "Immortal self"});
    // Eleven more names. "Inner self" appears three times and "Innermost self" twice, written out
    // rather than produced by adding a list more than once. The hyphenation is kept as given:
    // "Dreaming-self" but "Deeper self".
    fill.AddTexts({"Inner self", "Inner self", "Inner self", "Innermost self", "Innermost self", "Higher self",
                    "Dreaming-self", "Spirit-self", "Deeper self", "Source-self", "Inner identity"});
}

// Bare nouns of states, perceptions, experiences and circumstances; the
// common ones stand twice in a row.
void AddHbeingE(BankFill& fill)
{
    // A label followed by 37 bare nouns.
    AddLabel(fill, "Hbeing-e");
    // Repeated nouns are written next to each other, such as "Feeling", "Feeling"; a repeat always
    // directly follows its first copy here.
    fill.AddTexts({"State of being", "State of being", "State of growth", "State of mind", "Feeling", "Feeling",
                    "Emotion",        "Disposition",    "Sensation",       "Thought",       "Thought", "Awareness",
                    "Awareness",      "Perception",     "Insight",         "Intuition",     "Fantasy", "Dream",
                    "Foresight",      "Hindsight",      "Memory",          "Recollection",  "Expectation",
                    "Experience",     "Experience",     "Event",           "Event",         "Occurrence",
                    "Eventuality",    "Circumstance",   "Circumstance",    "Situation",     "Situation",
                    "Condition",      "Environment",    "Outcome",         "Reality"});
}

// The qualities with which a person creates, communes and communicates, in
// one fixed order for each sign. Each group takes its own selection: the
// creativity groups with " with", the communion groups with " in", the
// communication groups with the preposition that suits the quality (none:
// not in that group).
struct Quality {
    // The noun phrase that starts every text derived from this row, for example "Creativity" or
    // "Lack of creativity".
    std::string_view Noun;
    // When true, Noun + " with" joins the creativity group of the table's sign. The Communication
    // preposition is not consulted for that group.
    bool Creativity;
    // When true, Noun + " in" joins the communion group of the table's sign.
    bool Communion;
    // The preposition for the communication group. An empty view leaves the quality out of that
    // group entirely, so Joined never receives an empty preposition.
    std::string_view Communication;
};

// Holds one row per quality, in output order. A noun can have more than one row, and each row
// contributes on its own. The two "Trust" rows give "Trust in" twice in P-communion-with, but
// "Trust with" once in P-creativity-with and once in P-communication-with. "Accommodation" behaves
// the same way, while the two identical "Eagerness" rows appear twice in all three groups.
const std::vector<Quality> FavourableQualities = {
    {"Creativity",        true,  true,  "with"},
    {"Productivity",      true,  true,  "with"},
    {"Imagination",       true,  true,  "with"},
    {"Talent",            true,  true,  "with"},
    {"Versatility",       true,  true,  "with"},
    {"Skill",             true,  true,  "with"},
    {"Proficiency",       true,  true,  "with"},
    {"Insightfulness",    true,  true,  "with"},
    {"Artistry",          true,  true,  "with"},
    {"Aptitude",          true,  true,  "with"},
    {"Supportiveness",    true,  true,  "toward"},
    {"Helpfulness",       true,  true,  "toward"},
    {"Encouragement",     true,  true,  "toward"},
    {"Thoughtfulness",    true,  true,  "toward"},
    {"Attentiveness",     false, true,  "to"},
    {"Generosity",        true,  true,  "toward"},
    {"Cooperation",       true,  true,  "with"},
    {"Diplomacy",         true,  true,  "with"},
    {"Tact",              true,  true,  "with"},
    {"Friendliness",      false, true,  "toward"},
    {"Sociability",       true,  true,  "with"},
    {"Accommodation",     true,  true,  "toward"},
    {"Flexibility",       true,  true,  "with"},
    {"Openness",          false, true,  "to"},
    {"Warmth",            false, true,  "toward"},
    {"Kindness",          true,  true,  "with"},
    {"Considerateness",   false, false, "toward"},
    {"Courtesy",          false, false, "toward"},
    {"Politeness",        true,  false, "with"},
    {"Hospitality",       false, true,  "toward"},
    {"Responsiveness",    true,  false, "to"},
    {"Receptiveness",     true,  true,  "to"},
    {"Approachability",   false, false, "toward"},
    {"Cheerfulness",      true,  true,  "with"},
    {"Humor",             true,  true,  "with"},
    {"Charm",             true,  true,  "with"},
    {"Grace",             true,  true,  "with"},
    {"Sensitivity",       false, true,  "toward"},
    {"Self-expression",    true,  true,  "with"},
    {"Spontaneity",       true,  false, "with"},
    {"Goodwill",          false, false, "toward"},
    {"Eagerness",         true,  true,  "with"},
    {"Enthusiasm",        true,  true,  "with"},
    {"Eloquence",         true,  false, "with"},
    {"Articulateness",    true,  false, "with"},
    {"Communicativeness", true,  true,  "with"},
    {"Playfulness",       true,  false, "with"},
    {"Discipline",        true,  true,  "with"},
    {"Diligence",         true,  true,  "with"},
    {"Perseverance",      true,  false, "with"},
    {"Dedication",        false, true,  "to"},
    {"Reliability",       false, true,  ""},
    {"Punctuality",       true,  false, "with"},
    {"Organization",      true,  false, "with"},
    {"Thoroughness",      true,  false, "with"},
    {"Practicality",      true,  false, "with"},
    {"Resourcefulness",   true,  true,  "with"},
    {"Efficiency",        true,  false, "with"},
    {"Self-discipline",   true,  false, ""},
    {"Mastery",           true,  true,  "of"},
    {"Competence",        true,  true,  "with"},
    {"Expertise",         true,  false, "with"},
    {"Knowledge",         true,  true,  "of"},
    {"Wisdom",            true,  true,  "of"},
    {"Intelligence",      true,  false, "with"},
    {"Comprehension",     false, false, "of"},
    {"Understanding",     true,  true,  "of"},
    {"Awareness",         false, false, "of"},
    {"Perceptiveness",    true,  false, "with"},
    {"Intuition",         true,  true,  "with"},
    {"Clarity",           true,  false, "with"},
    {"Passion",           true,  true,  "with"},
    {"Spirituality",      true,  true,  "with"},
    {"Inspiration",       true,  false, "with"},
    {"Purposefulness",    true,  true,  "with"},
    {"Vision",            true,  false, ""},
    {"Devotion",          true,  true,  "to"},
    {"Idealism",          true,  false, ""},
    {"Affection",         true,  true,  "toward"},
    {"Tenderness",        false, false, "toward"},
    {"Compassion",        true,  true,  "toward"},
    {"Empathy",           false, true,  "toward"},
    {"Caring",            false, true,  ""},
    {"Gentleness",        true,  true,  "with"},
    {"Love",              false, true,  ""},
    {"Forgiveness",       true,  true,  "toward"},
    {"Acceptance",        false, true,  "of"},
    {"Accommodation",     false, true,  ""},
    {"Appreciation",      false, true,  "toward"},
    {"Gratitude",         false, true,  ""},
    {"Respect",           true,  true,  "toward"},
    {"Honesty",           true,  true,  "with"},
    {"Sincerity",         true,  true,  "with"},
    {"Truthfulness",      true,  true,  "with"},
    {"Integrity",         true,  true,  "with"},
    {"Candor",            true,  true,  "with"},
    {"Authenticity",      true,  true,  "with"},
    {"Fairness",          false, true,  ""},
    {"Loyalty",           false, true,  "to"},
    {"Trustworthiness",   true,  true,  "with"},
    {"Responsibility",    false, true,  "toward"},
    {"Accountability",    false, true,  ""},
    {"Prudence",          true,  true,  "with"},
    {"Self-restraint",           true,  true,  "with"},
    {"Moderation",        true,  true,  "with"},
    {"Self-control",      true,  true,  "with"},
    {"Self-esteem",       true,  true,  "with"},
    {"Self-confidence",   true,  true,  "with"},
    {"Self-respect",      false, true,  ""},
    {"Self-assurance",        true,  true,  "with"},
    {"Trust",             true,  true,  "with"},
    {"Trust",             false, true,  ""},
    {"Patience",          true,  true,  "with"},
    {"Tolerance",         true,  true,  "toward"},
    {"Maturity",          true,  true,  "with"},
    {"Self-possession",         true,  false, "with"},
    {"Optimism",          true,  true,  "with"},
    {"Hopefulness",       true,  true,  "with"},
    {"Adventurousness",   true,  true,  "with"},
    {"Courage",           true,  false, "with"},
    {"Innocence",         true,  true,  "with"},
    {"Eagerness",         true,  true,  "with"},
    {"Curiosity",         true,  true,  "with"},
    {"Discernment",       true,  true,  "with"},
    {"Magnetism",         false, true,  "toward"},
};

// The order of this table is its own and does not follow the favourable table row by row: it opens
// with "Lack of creativity", "Mindlessness" and "Superficiality". Its prepositions vary more. For
// example, {"Jealousy", true, true, "over"} yields "Jealousy with", "Jealousy in" and "Jealousy
// over".
const std::vector<Quality> UnfavourableQualities = {
    {"Lack of creativity",    true,  true,  "with"},
    {"Mindlessness",          true,  true,  "with"},
    {"Superficiality",        true,  true,  "with"},
    {"Lack of productivity",  true,  true,  "with"},
    {"Lack of imagination",   true,  true,  "with"},
    {"Lack of talent",        true,  true,  "with"},
    {"Lack of versatility",   true,  false, "with"},
    {"Lack of skill",         true,  true,  "with"},
    {"Lack of insight",       true,  true,  "with"},
    {"Lack of artistry",      false, true,  ""},
    {"Dullness",              true,  false, "with"},
    {"Clumsiness",            true,  true,  "with"},
    {"Unhelpfulness",         true,  true,  "toward"},
    {"Discouragement",        false, true,  ""},
    {"Selfishness",           true,  true,  "with"},
    {"Stinginess",            true,  false, "with"},
    {"Uncooperativeness",     true,  true,  "with"},
    {"Tactlessness",          true,  true,  "with"},
    {"Thoughtlessness",       true,  true,  "toward"},
    {"Unfriendliness",        false, true,  "toward"},
    {"Aloofness",             true,  true,  "with"},
    {"Rigidity",              true,  true,  "with"},
    {"Stubbornness",          true,  true,  "with"},
    {"Closed-mindedness",     true,  false, "toward"},
    {"Coldness",              false, true,  ""},
    {"Unkindness",            false, true,  "toward"},
    {"Inconsiderateness",     true,  false, "toward"},
    {"Rudeness",              false, true,  ""},
    {"Unresponsiveness",      true,  true,  "to"},
    {"Refusal to respond",    false, false, "to"},
    {"Reluctance",            true,  true,  "with"},
    {"Apathy",                true,  true,  "with"},
    {"Lack of enthusiasm",    true,  true,  "with"},
    {"Lethargy",              true,  false, "with"},
    {"Gloominess",            true,  true,  "with"},
    {"Sarcasm",               true,  true,  "with"},
    {"Awkwardness",           true,  false, "with"},
    {"Inarticulateness",      true,  false, "with"},
    {"Secretiveness",         true,  true,  "with"},
    {"Lack of spontaneity",   true,  true,  "with"},
    {"Lack of humor",         false, true,  ""},
    {"Laziness",              true,  true,  "with"},
    {"Negligence",            true,  true,  "toward"},
    {"Procrastination",       true,  false, "with"},
    {"Inconsistency",         true,  true,  "with"},
    {"Unreliability",         true,  true,  "toward"},
    {"Disorganization",       true,  false, "with"},
    {"Carelessness",          true,  true,  "with"},
    {"Sloppiness",            true,  false, "with"},
    {"Impracticality",        true,  true,  "with"},
    {"Wastefulness",          true,  false, "with"},
    {"Inefficiency",          true,  false, "with"},
    {"Lack of discipline",    true,  true,  "with"},
    {"Lack of perseverance",  true,  false, "with"},
    {"Lack of commitment",    false, true,  "to"},
    {"Incompetence",          true,  true,  "with"},
    {"Ineptitude",            true,  false, "with"},
    {"Ignorance",             true,  true,  "of"},
    {"Lack of knowledge",     false, false, "of"},
    {"Lack of understanding", true,  true,  "of"},
    {"Misunderstanding",      false, true,  ""},
    {"Misjudgment",           false, false, "of"},
    {"Obliviousness",         false, true,  "to"},
    {"Shortsightedness",      true,  true,  "with"},
    {"Confusion",             true,  true,  "about"},
    {"Lack of clarity",       true,  true,  "with"},
    {"Lack of awareness",     false, true,  "of"},
    {"Indifference",          true,  true,  "toward"},
    {"Lack of passion",       true,  true,  "with"},
    {"Aimlessness",           true,  true,  "with"},
    {"Lack of vision",        true,  true,  "with"},
    {"Lack of inspiration",   false, true,  ""},
    {"Lack of purpose",       true,  true,  "with"},
    {"Self-satisfaction",           true,  false, "with"},
    {"Callousness",           true,  true,  "toward"},
    {"Heartlessness",         false, true,  ""},
    {"Lack of compassion",    true,  true,  "toward"},
    {"Lack of empathy",       true,  true,  "with"},
    {"Unforgiveness",         true,  true,  "toward"},
    {"Intolerance",           true,  true,  "of"},
    {"Bias",                  false, false, "against"},
    {"Contempt",              false, true,  ""},
    {"Disrespect",            true,  true,  "toward"},
    {"Ingratitude",           false, true,  ""},
    {"Jealousy",              true,  true,  "over"},
    {"Possessiveness",        false, true,  "over"},
    {"Hostility",             true,  true,  "against"},
    {"Resentment",            false, true,  "toward"},
    {"Self-importance",         true,  false, "toward"},
    {"Arrogance",             true,  true,  "with"},
    {"Dishonesty",            true,  true,  "with"},
    {"Insincerity",           true,  true,  "with"},
    {"Deceitfulness",         true,  true,  "with"},
    {"Hypocrisy",             true,  true,  "with"},
    {"Unfairness",            true,  true,  "toward"},
    {"Disloyalty",            false, true,  "to"},
    {"Manipulation",          false, false, "of"},
    {"Evasiveness",           true,  true,  "with"},
    {"Lack of integrity",     true,  true,  "with"},
    {"Irresponsibility",      true,  true,  "with"},
    {"Recklessness",          true,  true,  "with"},
    {"Impulsiveness",         true,  true,  "with"},
    {"Self-absorption",                true,  false, "with"},
    {"Self-indulgence",       true,  true,  "with"},
    {"Self-doubt",            true,  true,  "with"},
    {"Self-pity",             true,  true,  "with"},
    {"Self-righteousness",    true,  true,  "toward"},
    {"Self-consciousness",            true,  true,  "with"},
    {"Distrust",              true,  true,  "of"},
    {"Impatience",            true,  true,  "with"},
    {"Immaturity",            true,  true,  "with"},
    {"Pessimism",             true,  true,  "with"},
    {"Timidity",              true,  false, "with"},
    {"Fearfulness",           true,  true,  "with"},
    {"Naivety",               true,  false, "with"},
    {"Boredom",               true,  false, "with"},
    {"Cynicism",              true,  true,  "with"},
    {"Suspicion",             true,  true,  "of"},
    {"Lack of discernment",   true,  true,  "with"},
    {"Lack of magnetism",     false, true,  "toward"},
};

// Joins with one space: ("Openness", "to") gives "Openness to". Every call in this code passes a
// non-empty preposition, so no text ends in a bare space.
std::string Joined(std::string_view noun, std::string_view preposition)
{
    return std::string(noun) + " " + std::string(preposition);
}

// Adds the label, then Noun + " with" for each row whose Creativity flag is set, in table order,
// then last. For the favourable table, the first row gives "Creativity with", "Attentiveness" is
// skipped, and "Self-appreciation with" closes the group.
void AddCreativityGroup(BankFill& fill, std::string_view label, const std::vector<Quality>& qualities,
                        std::string_view last)
{
    AddLabel(fill, label);
    // Walks the whole table; rows with Creativity false add nothing.
    for (const auto& q : qualities)
        if (q.Creativity)
            fill.AddTexts({Joined(q.Noun, "with")});
    // last comes after every derived text, so it closes the group whatever the flags hold.
    fill.AddTexts({last});
}

// Adds the label, then Noun + " in" for each row with Communion set, in table order. For example,
// "Creativity" gives "Creativity in", while "Considerateness" is skipped. No closing text follows.
void AddCommunionGroup(BankFill& fill, std::string_view label, const std::vector<Quality>& qualities)
{
    AddLabel(fill, label);
    // Rows with Communion false contribute nothing; the preposition field is ignored here.
    for (const auto& q : qualities)
        if (q.Communion)
            fill.AddTexts({Joined(q.Noun, "in")});
}

// Adds the label, then Noun plus that row's own preposition for each row with a non-empty
// Communication field. The row flags play no part here. For example, "Attentiveness" gives
// "Attentiveness to" even though its Creativity flag is false, while "Reliability" is skipped.
void AddCommunicationGroup(BankFill& fill, std::string_view label, const std::vector<Quality>& qualities)
{
    AddLabel(fill, label);
    // The emptiness test is the only filter, and it is what keeps an empty preposition from
    // reaching Joined.
    for (const auto& q : qualities)
        if (!q.Communication.empty())
            fill.AddTexts({Joined(q.Noun, q.Communication)});
}

// Runs of verbs that alter something. Each alter group stands its own pair of
// directions twice and the other pair once.
const List Strengthening = {"Magnify",   "Strengthen", "Lead to", "Enhance", "Encourage", "Intensify", "Amplify",
                            "Nurture",   "Support",    "Expand",  "Deepen",  "Reinforce", "Sustain",   "Maintain"};
// Fourteen entries, as in Strengthening. "Inhibit" and "Weaken" each appear twice within the list.
const List Weakening = {"Inhibit", "Weaken", "Diminish", "Reduce",    "Inhibit",    "Lessen",     "Restrain",
                        "Weaken",  "Suppress", "Limit",  "Dampen",    "Undermine",  "Discourage", "Demagnify"};
// Ten entries. "Reveal" appears twice, and "Magnify" twice at the end. Since "Magnify" also opens
// Strengthening, P-alter holds "Magnify" six times: twice from the two Strengthening runs and four
// times from the two Revealing runs.
const List Revealing = {"Reveal",         "Make evident", "Expose",  "Reveal",  "Uncover",
                        "Disclose",       "Bring to light", "Clarify", "Magnify", "Magnify"};
// Ten entries, as many as Revealing, with "Obscure" given twice.
const List Hiding = {"Obscure", "Cloud",    "Hide",   "Obscure",    "Cloak",
                     "Cover",   "Disguise", "Shroud", "Camouflage", "Conceal"};
// Thirteen entries, with "Overcome" given twice. The trimmed Strengthening run in N-alter also has
// 13 entries.
const List Overcoming = {"Overcome",     "Predominate over", "Conquer",    "Overcome", "Defeat",
                         "Prevail over", "Triumph over",     "Master",     "Rise above", "Surmount",
                         "Outgrow",      "Transcend",        "Prevent"};
// Ten entries, as many as Revealing. "Overshadow", "Neutralize" and "Reverse" each appear twice.
const List Neutralizing = {"Overshadow", "Neutralize", "Counteract", "Overshadow", "Offset",
                           "Neutralize", "Cancel out", "Redeem",     "Reverse",    "Reverse"};

// Writes P-alter and then N-alter back to back. P-alter gets 14·2 + 14 + 10·2 + 10 = 72 texts, and
// N-alter gets 13·2 + 13 + 10·2 + 10 = 69.
void AddAlterGroups(BankFill& fill)
{
    // Opens the favourable alter group; the texts up to the N-alter label belong to it.
    AddLabel(fill, "P-alter");
    // Strengthening is added twice in a row, giving 28 texts.
    fill.AddTexts(Strengthening);
    fill.AddTexts(Strengthening);
    // Weakening is added once, 14 texts, after both Strengthening copies.
    fill.AddTexts(Weakening);
    // Revealing is added twice, giving 20 texts.
    fill.AddTexts(Revealing);
    fill.AddTexts(Revealing);
    // Hiding is added once and ends P-alter.
    fill.AddTexts(Hiding);

    // Opens the unfavourable alter group directly after the last Hiding text.
    AddLabel(fill, "N-alter");
    // Overcoming is added twice, giving 26 texts.
    fill.AddTexts(Overcoming);
    fill.AddTexts(Overcoming);
    // std::span(Strengthening).first(size - 1) views the first 13 of 14 entries, dropping
    // "Maintain" and matching Overcoming's 13. size() - 1 relies on Strengthening being non-empty;
    // for an empty vector the unsigned value would wrap around.
    fill.AddTexts(std::span(Strengthening).first(Strengthening.size() - 1));
    // Neutralizing is added twice, giving 20 texts.
    fill.AddTexts(Neutralizing);
    fill.AddTexts(Neutralizing);
    // Revealing is added once and ends N-alter; "Magnify" appears three times in this group.
    fill.AddTexts(Revealing);
}

// A label and then 32 adjective-plus-preposition frames, each given once.
void AddPActiveWith(BankFill& fill)
{
    // The group label, with the same leading space as every other label.
    AddLabel(fill, "P-active-with");
    // Eight rows of four frames each. The phrases "Committed to" and "Enthusiastic about" also
    // occur in PBelievingIn.
    fill.AddTexts({"Active with",      "Open-minded to",   "Earnest with",       "Experimental with",
                    "Focused upon",     "Patient with",     "Attentive to",       "Receptive to",
                    "Curious about",    "Enthusiastic about", "Committed to",     "Generous with",
                    "Honest with",      "Steady with",      "Flexible with",      "Persistent with",
                    "Thoughtful about", "Careful with",     "Gentle with",        "Hopeful about",
                    "Trusting of",      "Respectful of",    "Caring toward",      "Playful with",
                    "Decisive about",   "Consistent with",  "Sincere with",       "Responsive to",
                    "Engaged with",     "Optimistic about", "Appreciative of",    "Courageous with"});
}

// An accepting or acceptance group: its head phrase twice (the phrase of the
// belief or believing group of its sign and form), its own acts, and the
// closing attitudes of that group.
void AddAcceptingGroup(BankFill& fill, std::string_view label, const List& beliefs, const List& acts)
{
    // Each accepting group holds 2 + acts.size() + 7 texts after its label.
    AddLabel(fill, label);
    // Index 1 is added twice; for NBeliefIn that gives "Denial of", "Denial of". beliefs needs at
    // least two entries here, and at least eight for ClosingAttitudes.
    fill.AddTexts({beliefs[1], beliefs[1]});
    // The group's own acts follow in the order given by the caller.
    fill.AddTexts(acts);
    // The seven closing attitudes end the group. For NBeliefIn they run from "Disrespect for" to
    // "Ambivalence with", without "Insecurity with".
    fill.AddTexts(ClosingAttitudes(beliefs));
}

// Writes six groups in a fixed order. Four are built by AddAcceptingGroup; P-accepting-pn and
// N-accepting-pn are written out inline.
void AddAcceptingGroups(BankFill& fill)
{
    // N-acceptance-of gets 2 + 6 + 7 = 15 texts, headed by "Denial of".
    AddAcceptingGroup(fill, "N-acceptance-of", NBeliefIn,
                      {"Refusal of", "Withdrawal from", "Abandonment of", "Rejection of", "Resistance to",
                       "Obstruction of"});
    // P-accepting-of gets "Accepting" twice, seven acts, and the closing attitudes of PBelievingIn
    // ("Respectful of" through "Determined about", without "Confident with"): 16 texts.
    AddAcceptingGroup(fill, "P-accepting-of", PBelievingIn,
                      {"Approving", "Welcoming", "Embracing", "Maintaining", "Supporting", "Furthering",
                       "Pursuing"});

    // Nine furthering gerunds, reused three times for P-accepting-pn.
    const List furthering = {"Prioritizing", "Approving",   "Embracing",   "Upholding",   "Encouraging",
                             "Furthering",   "Reinforcing", "Maintaining", "Perpetuating"};
    // This group is built without AddAcceptingGroup, so it has no head phrase and no closing
    // attitudes.
    AddLabel(fill, "P-accepting-pn");
    // Adds the nine furthering gerunds three times, giving 27 texts, before the 13 negated
    // phrases; the group totals 40.
    for (int i = 0; i < 3; ++i)
        fill.AddTexts(furthering);
    // Thirteen "Not" phrases end P-accepting-pn.
    fill.AddTexts({"Not denying", "Not rejecting", "Not resisting", "Not turning away from", "Not avoiding",
                    "Not ignoring", "Not dismissing", "Not neglecting", "Not opposing", "Not obstructing",
                    "Not undermining", "Not blocking", "Not preventing"});

    // Thirteen "Not" phrases, reused twice for N-accepting-pn.
    const List countering = {"Not overcoming", "Not resisting", "Not opposing",  "Not challenging",
                             "Not confronting", "Not questioning", "Not correcting", "Not changing",
                             "Not disputing", "Not refusing",  "Not stopping",  "Not limiting",
                             "Not preventing"};
    // Like P-accepting-pn, this group is written inline, without a head phrase or closing
    // attitudes.
    AddLabel(fill, "N-accepting-pn");
    // countering is added twice in a row, giving 26 texts.
    fill.AddTexts(countering);
    fill.AddTexts(countering);
    // Thirteen more texts, in which "Prioritizing", "Obsessed with" and "Reinforcing" each stand
    // twice in a row; the group totals 39.
    fill.AddTexts({"Prioritizing", "Prioritizing", "Tolerating", "Succumbing to", "Acquiescing to",
                    "Submitting to", "Obsessed with", "Obsessed with", "Reinforcing", "Reinforcing", "Indulging",
                    "Enabling", "Perpetuating"});

    // N-accepting-of gets "Denying" twice, seven acts, and the closing attitudes of NBelievingIn
    // ("Disrespectful of" through "Ambivalent with", without "Insecure with"): 16 texts.
    AddAcceptingGroup(fill, "N-accepting-of", NBelievingIn,
                      {"Refusing", "Withdrawing from", "Neglecting", "Abandoning", "Resisting", "Obstructing",
                       "Avoiding"});
    // P-acceptance-of gets "Acceptance of" twice, six acts, and the closing attitudes of
    // PBeliefIn: 15 texts. It is the last group written to bank 14.
    AddAcceptingGroup(fill, "P-acceptance-of", PBeliefIn,
                      {"Approval of", "Embrace of", "Maintenance of", "Receptivity to", "Support of",
                       "Furtherance of"});
}

}  // namespace

// The entry point for bank 14. Every group is written through one BankFill, and the call sequence
// below fixes the order of the groups.
void LoadLcm14(BankState& banks)
{
    // Bank 13 first: the spirit group stores some of its texts.
    const Bank& lcm13 = SourceBank(banks, 13);
    // Every builder below writes through this single fill, so reordering the calls reorders the
    // groups in bank 14.
    BankFill fill(banks, 14);

    // The only builder that takes lcm13; all later builders use literal lists or the tables in
    // this file.
    AddMySpirit(fill, lcm13);
    // Starts directly after the spirit group's last written text.
    AddNCommunicatingWith(fill);
    // The four belief and believing groups are written inline: a label, then the full 13-entry
    // list. These are the same lists that ClosingAttitudes and AddAcceptingGroup read later.
    AddLabel(fill, "P-belief-in");
    fill.AddTexts(PBeliefIn);
    AddLabel(fill, "N-belief-in");
    fill.AddTexts(NBeliefIn);
    AddLabel(fill, "P-believing-in");
    fill.AddTexts(PBelievingIn);
    AddLabel(fill, "N-believing-in");
    fill.AddTexts(NBelievingIn);
    // The power-of group follows the N-believing-in texts.
    AddThePowerOf(fill);
    AddInnerSelf(fill);
    // Both creativity groups close on a fixed phrase that differs by sign: "Self-appreciation
    // with" and "Self-denial with".
    AddCreativityGroup(fill, "P-creativity-with", FavourableQualities, "Self-appreciation with");
    AddCreativityGroup(fill, "N-creativity-with", UnfavourableQualities, "Self-denial with");
    // The communion groups use the same two tables, filtered by the Communion flag instead of the
    // Creativity flag.
    AddCommunionGroup(fill, "P-communion-with", FavourableQualities);
    AddCommunionGroup(fill, "N-communion-with", UnfavourableQualities);
    // The communication groups use each row's own preposition and skip rows whose preposition is
    // empty.
    AddCommunicationGroup(fill, "P-communication-with", FavourableQualities);
    AddCommunicationGroup(fill, "N-communication-with", UnfavourableQualities);
    // The bare nouns of states and circumstances come after all six quality groups.
    AddHbeingE(fill);
    // Adds two groups in one call, P-alter and then N-alter.
    AddAlterGroups(fill);
    AddPActiveWith(fill);
    // Adds six groups and finishes the bank with P-acceptance-of.
    AddAcceptingGroups(fill);
}

}  // namespace kvr
