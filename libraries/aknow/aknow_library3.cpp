/*
 * Stores the last part of the Advanced Knowledge Library, entries 52 to 60, each with a heading
 * and a full text of several paragraphs. Unlike the two other Aknow loaders, LoadAknowLibrary3
 * takes a LibraryState reference and writes to that object's AknowLibrary instead of to the global
 * Libraries. It does not call BeginLibrary; among the three parts, only the first loader does. It
 * uses the same AknowTextWidth as the others. As in the other parts, a compile-time check ties the
 * table's length to kFirst and kLast.
 */
#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Advanced Knowledge Library entries 52 to 60: each entry's heading and text, in entry order.
constexpr int kFirst = 52;
// kLast = 60 is the highest index across all three parts and equals the value the first part
// passes to BeginLibrary. With kFirst = 52 the table must hold 60 - 52 + 1 = 9 entries. Raising
// this bound to add entries would take it past that value.
constexpr int kLast = 60;

constexpr LibraryEntry kEntries[] = {
    /* 52 */ {"\tNeed to Control Unpredictability",
              "\tWhen the world seems not to be of the self, the self may deny its responsibility for the world, "
              "dissociate its perception from its imagination so that what it senses seems unconnected with what "
              "it imagines, and misread the physical inertia of the world, which is only the continuation of "
              "shared belief, as a power that is separate from the self and acts upon it from outside.\n"
              "\tThis misreading grows into the belief that physical objects-events cause one another by "
              "themselves, without the participation of consciousness, one thing pushing another in an endless "
              "chain of causes that no one ever chose, and that the individual is therefore subject to a world "
              "that it did not create and cannot change except by force, a delusion defined as ‘physical "
              "cause-effect’.\n"
              "\tOnce the delusion is held as cellular belief, it creates a compulsive need to control the "
              "unpredictability of life, since a self that believes the world acts upon it by causes it cannot see "
              "must try to anticipate and manage every cause, guarding against every danger it can imagine and "
              "many more that it cannot.\n"
              "\tThe compulsion to control turns the shared world into an adversary, for what must be controlled "
              "must first be opposed, and an individual who guards against life comes to meet every other "
              "individual as a rival cause, a force to be managed rather than a partner in the creation of a "
              "common world, and at last it treats even its own body as something to be watched and overruled, a "
              "stranger in its own skin.\n"
              "\tThus the conflict between the acceptance of self-creation held in the Earth-encoded cells and the "
              "denial of it held in the delusion, the acceptance-denial conflict that divides the individual "
              "against itself, is the source of all undesirable experience, however varied and however distant the "
              "forms that such experience may take.\n"},
    /* 53 */ {"\tDelusion into Physical Hypnosis",
              "\tDenial, delusion and compulsion together shift the awareness of the individual from the inner "
              "self to the outer world, narrowing its attention to the physical forms of experience and away from "
              "the inner meanings that create them, as a traveler who watches only the road forgets where the road "
              "was meant to lead it.\n"
              "\tThis narrow state of awareness, in which the physical world seems to be the whole of reality and "
              "the inner self seems to be its product, a by-product of matter rather than the source of matter, is "
              "defined as ‘Physical Hypnosis’, for it holds the individual as firmly as any trance holds a "
              "sleeper.\n"
              "\tUnder physical hypnosis intention turns into a compulsion to control, for the individual who no "
              "longer knows that it creates its world through desire and belief can only try to force the world "
              "into the forms that it wants, by effort and by vigilance, by persuasion and by the management of "
              "others.\n"
              "\tThe effort to control brings conflict, and the conflict reinforces the denial that brought it, "
              "for the individual reads its struggle as evidence that the world is separate from the self, never "
              "as the sign of a choice that it has forgotten, while its successes only bind it ever more tightly "
              "to effort.\n"
              "\tThus denial is a trap that closes upon itself.\n"
              "\tSeeing its life through conflict, the individual comes to believe in a lack of self-power, since "
              "it cannot change what it wants to change, and in a lack of self-worth, since it seems to receive "
              "what it does not deserve and to be denied what it does deserve.\n"
              "\tThe desire to create, which is the natural expression of self-power, then turns into a need for "
              "protection, a search for shelter from a world that seems to threaten what the individual is, "
              "through possessions, through positions and through walls of every kind.\n"
              "\tThe desire to share, which is the natural expression of self-worth, then turns into a need for "
              "approval, a search for the love of others to replace the love that the individual no longer feels "
              "for itself, a search that no amount of approval can ever complete.\n"},
    /* 54 */ {"\tBlind to the Choice of Quality",
              "\tPhysical hypnosis is a bias of material form over psychical meaning, of the outer world over the "
              "inner self and of perception over imagination, a habitual leaning of its attention toward what is "
              "solid, visible and already finished, through which the individual values what it senses above what "
              "it means and attends to the forms of its life rather than to their quality, measuring its worth by "
              "what it has rather than by what it chooses to be.\n"
              "\tThe bias over-focuses the individual upon the past, since perception can only receive what has "
              "already taken form, and so it perpetuates the past into the future, each new moment shaped by what "
              "was sensed before instead of by what is desired now, and in this way it limits the quality of life "
              "to the quality of what has already been lived, so that the future can offer nothing that the past "
              "did not contain.\n"
              "\tWhen the individual sets the vividness of its inner life against the little effect that its "
              "desires seem to have on the outer world, the contrast reinforces the delusion that it cannot choose "
              "the quality of its life, for the inner seems powerless over an outer world that seems all-powerful "
              "and deaf to all its wishes.\n"
              "\tThe delusion, once reinforced, blinds the individual to choice itself, so that it no longer sees "
              "the choices it makes at every moment, in each feeling it entertains and in every belief it renews, "
              "and it experiences their consequences as a fate to be endured, not understood, asking of each event "
              "what caused it and never what it was chosen to mean.\n"},
    /* 55 */ {"\tFearing the Loss of Love",
              "\tGiven unlimited choice, the Part-identity may choose to be born into a civilization that is "
              "strongly influenced by physical hypnosis, and many Part-identities choose this challenge for the "
              "depth of learning that it offers, knowing that what is hardest to see is most valuable once it is "
              "seen.\n"
              "\tThe Part-identity chooses the initial probability of the challenge together with the "
              "circumstances of its birth, selecting the family, the people and the time that offer the degree of "
              "hypnosis it wishes to meet, neither more than it can learn from nor less than will challenge it.\n"
              "\tThe challenge is met from the first days of life, for the individual absorbs the hypnosis of its "
              "people before it can weigh it, and it learns to deny long before it learns that it can choose.\n"
              "\tThe denial of quality-responsibility leads to conflict, and the conflict leads to a loss of "
              "quality, as the days of the individual grow crowded with struggle and thin in the sense of their "
              "worth, until it cannot tell what it values from what it fears.\n"
              "\tJoy is the anticipation-remembrance of gaining love, the feeling of love about to come and of "
              "love already received, and it accompanies every experience that is accepted as chosen, however hard "
              "that experience may prove.\n"
              "\tFear is the anticipation-remembrance of losing love, the feeling of love about to be withdrawn "
              "and of love already lost, and it accompanies every experience that is denied, however pleasant its "
              "form may seem.\n"
              "\tDenial therefore ends in the belief that the individual is unloved, and in a mistrust of life "
              "itself, which seems to withhold the love that the individual has in fact withheld from its own "
              "choices, and so from itself.\n"},
    /* 56 */ {"\tLearning the Choice of Denial",
              "\tThe Gift of Choice allows any choice at all, so that the Part-identity may learn for itself what "
              "is and what is not valuable to it, and no choice is forbidden, not even the choice to deny choice, "
              "since a lesson that is imposed is not learned but only obeyed.\n"
              "\tThe loss of love that the individual experiences comes from not accepting the unpredictability of "
              "time-space, from wanting its life to arrive only in the forms that it has foreseen and reading "
              "every other arrival as a loss, as though love could come only by the paths it had mapped.\n"
              "\tThe conflict that follows from denial teaches the individual its own preference of joy, for in "
              "the pain of conflict it discovers how much it values the love that its denial has hidden, and it "
              "begins to seek that love where it was lost, in its own choosing.\n"
              "\tFundamentally the individual learns, through love, to trust the unpredictability of its life, "
              "accepting each unforeseen form as the answer of the shared world to its own choice of quality, and "
              "finding in the unforeseen the very freedom that makes its own choosing real.\n"
              "\tEvery denial therefore carries within it the lesson that will end it, and the individual who "
              "accepts the lesson finds that nothing was lost that cannot be found again, since the love it feared "
              "to lose was never withdrawn, only unperceived.\n"
              "\tThus the denial of love is turned into the enjoyment of learning, and the individual comes to "
              "value even its denials as the way by which it learned what love is and how freely it is given.\n"},
    /* 57 */ {"\tTrust in Life’s Unpredictability",
              "\tWhen trust in the unpredictability of life becomes a conscious choice, made again in each moment "
              "that unpredictability appears, physical hypnosis dissolves, since the individual no longer needs to "
              "control the forms of its experience, and it perceives quality in all experience, the unexpected as "
              "well as the expected, the difficult as well as the easy.\n"
              "\tExperience is limited only by the belief of the individual that the quality it desires will take a "
              "shared form, for a quality that it does not believe the world can carry remains within the mind, "
              "however strongly it is desired, while a quality that it trusts the world to carry finds its form "
              "among the many forms that the world already holds.\n"
              "\tThe quality of experience is maximized by trusting the desired quality to come in whatever form is "
              "most probable, without specifying the form it must take, since a specified form limits the ways in "
              "which the shared world can answer it, and the most probable form is the one that the shared world "
              "can give most readily, most fully and most quickly.\n"
              "\tSuch trust is the acceptance of the predictable unpredictability of life, the certainty that the "
              "quality chosen will surely come and the openness to each and every form in which it may arrive, "
              "which together free the individual to desire wholeheartedly and to receive with gratitude whatever "
              "form comes.\n"},
    /* 58 */ {"\tInfinite Qualities in Reality",
              "\tExistence ever changes as the individual spins meaning-into/from-form, never knowing all that is "
              "still to be known, and always finding in each new form a meaning it did not expect, for the unknown "
              "is inexhaustible and every answer opens a new question.\n"
              "\tNever separate from the One Identity, however separate it may feel within the illusion of "
              "time-space, the individual may remember the Miracle of Life at any moment, and in remembering it may "
              "let go of the fear that the belief in separation had taught it.\n"
              "\tThe individual remembers that life comes to it without its knowing how, each breath and each "
              "heartbeat given before it is asked for, and each morning offered before it has been earned.\n"
              "\tThe individual remembers that an invisible Presence supports its life, holding it within the Love "
              "from which it came, attending to it in every moment whether or not it attends to that Presence in "
              "return.\n"
              "\tThe individual remembers that every form communicates quality, speaking to it of the meanings it has "
              "chosen, so that the whole world becomes a language that it can learn to read.\n"
              "\tThe individual remembers that all experience is unique and valuable, never to be repeated and never "
              "to be lost, each moment an offering of the One to itself through the eyes of one of its Parts.\n"},
    /* 59 */ {"\tLove of All That Is",
              "\tLove is the Knowing Existence of the One Identity, its knowing of itself in all that it is, the "
              "motive and the substance of every creation, excluding nothing.\n"
              "\tThe Parts of the One love to know, for they are given the Gift of Choice by which to know "
              "anything at all, and in choosing what they will know they express the Love of the One in their own "
              "ways.\n"
              "\tThe One spins All That Is into all possibility, so that every meaning may be known, every "
              "viewpoint taken and every quality experienced in every form it can take.\n"
              "\tThe choice to accept or to deny Love is the most significant choice that a Part can make, for it "
              "colors every other choice and decides whether the Part experiences its life as a gift or as a "
              "burden.\n"
              "\tEven the denial of Love is a form of Love, for nothing can exist outside it, and the Part that "
              "denies Love is still held within the Love that it denies.\n"
              "\tDenial is the choice to know what Love is by what it is not, a way of learning through absence "
              "what cannot be learned through presence alone.\n"
              "\tThus Love is the unconditional appreciation and acceptance of Life, of every Part and every "
              "choice, the denials included, as the One knowing itself.\n"},
    /* 60 */ {"\tFulfillment of Self-World as One",
              "\tThe individual is a Part-identity ever coming to know itself as the One Identity, its spin of "
              "self-into/from-world widening with each experience until it includes all that it meets, so that "
              "what it once saw as the other it comes to know as another face of itself, and what it once feared "
              "as the unknown it comes to welcome as the rest of its own being, and at last it finds no edge "
              "between self and world.\n"
              "\tAll existence is created from the Love of the One, and every choice a Part-identity makes, even "
              "the choice of denial, accepts that Love by using the freedom that the Love has given.\n"
              "\tEvery Part-identity is therefore empowered to create and worthy to share, the creator of its own "
              "experience and a welcome participant in the experience of all others, its every creation a gift to "
              "the whole and its every sharing a gift returned, for the Part is the Whole and the Whole is the "
              "Part.\n"},
};
// Nine initializers against 60 - 52 + 1 = 9. Adding or dropping an entry without moving kLast
// breaks the build. The check covers the count only, not the markers or whether a text is empty.
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

// The caller chooses which LibraryState is filled. The first two parts always fill the global
// Libraries, so all three parts write to the same library only when the caller passes that same
// object here.
void LoadAknowLibrary3(LibraryState& libraries)
{
    // kFirst = 52 follows the second part's last index, 51, so kEntries[0] lands at 52 and
    // kEntries[8] at 60. The width matches the one the other two parts pass.
    StoreEntries(libraries.AknowLibrary, AknowTextWidth, kFirst, kEntries);
}

}  // namespace kvr
