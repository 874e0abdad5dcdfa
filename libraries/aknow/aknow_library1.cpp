/*
 * Fills the first part of the Advanced Knowledge Library, entries 0 to 25, from a compile-time
 * table of heading and text pairs. LoadAknowLibrary1 first calls BeginLibrary on the global
 * Libraries.AknowLibrary with the value 60 and the width AknowTextWidth. It then hands the whole
 * table and its starting index to StoreEntries. Among the three Aknow loaders, this is the only
 * one that calls BeginLibrary; the loaders for entries 26 to 51 and 52 to 60 call StoreEntries
 * with the same width and no BeginLibrary. The table's bounds, kFirst and kLast, are checked
 * against its length when the file compiles.
 */
#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Advanced Knowledge Library entries 0 to 25: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 0;
// Inclusive upper bound. With kFirst = 0 the table must hold 25 - 0 + 1 = 26 entries, and the
// static_assert below enforces this. The second part starts at 26 and the third at 52, so together
// the three tables cover 0 to 60 with no gap or overlap. Moving this bound without moving the next
// part's kFirst would open a gap or make two parts claim the same index.
constexpr int kLast = 25;

constexpr LibraryEntry kEntries[] = {
    /* 0 */ {"< Awakening into Wonder >", ""},
    /* 1 */ {"\tYearning to Remember", ""},
    /* 2 */ {"\tLost in Traditional Thinking", ""},
    /* 3 */ {"\tInto the Unknown", ""},
    /* 4 */ {"\tSolving the Paradox", ""},
    /* 5 */ {"\tOnly the Self Knows", ""},
    /* 6 */ {"\tBelief into Reality", ""},
    /* 7 */ {"\tFor Wisdom Eternal", ""},
    /* 8 */ {"< Introduction to the Veyrolith >", ""},
    /* 9 */ {"\tTo Venture Beyond", ""},
    /* 10 */ {"\tFor Show, Not Tell", ""},
    /* 11 */ {"\tIn a Single View", ""},
    /* 12 */ {"\tYour Own Understanding", ""},
    /* 13 */ {"< The Veyrolith >",
              "\tThis essay is based on the author’s full system of thought, “The Veyrolith of Self-Created Reality”, "
              "which is abbreviated here to its essential ideas and adapted for the Corvane Orvessine, the program "
              "whose messages and libraries grew from it.\n"
              "\tIt is dedicated with gratitude to Alwen Marisch, to Tobiah Quell and to Serafine Dovrey, called the "
              "Speaker, for their contributions to the awakening of long-forgotten truths.\n"},
    /* 14 */ {"\tConsciousness of the One Identity",
              "\tAll that exists is consciousness within the Mind of the One Identity, the infinite totality of All "
              "That Is, which has no outside, no beginning and no end, and which knows every form of existence, "
              "from the faintest stirring of a feeling to the widest turning of a galaxy, as a meaning of its own "
              "being-in-action.\n"
              "\tOut of its Love of Existence the One Identity turns its Whole-identity into infinitely many "
              "Part-identities, each a viewpoint-within-whole through which the One may know what it is by "
              "experiencing itself, for a time and within a place, as what it is not.\n"
              "\tTo each Part-identity the One gives material form, in which it knows structure as the holding of "
              "meaning, and psychical form, in which it knows change as the movement of meaning, so that every "
              "Part-identity is at once a thing-that-is and a becoming-that-moves, a structure that endures and a "
              "change that never rests.\n"
              "\tAll Part-identities exist within the Infinite Time of Spacious Present Creation, where every "
              "creation remains ever-present to its Creator and where nothing that has once been created is ever "
              "lost from the living whole that holds it.\n"
              "\tPart-identities that share significances create collective realities of common form, and through "
              "these realities, each seen from the perspective of every Part-identity within it, the One Identity "
              "knows existence from the inside of its own creation.\n"},
    /* 15 */ {"\tPart-Identity within All That Is",
              "\tPart-identities exist at every scale of existence, from the smallest, which is the infinite "
              "inversion of the Whole into an ever-finer point of meaning, to the largest, which is the infinite "
              "summation of all parts into an ever-wider field of meaning, and no scale is more real or more "
              "significant than any other.\n"
              "\tBetween these limits every Part-identity, whether a particle, a cell, an organ, a person, a people, "
              "a planet or a galaxy, is a complete individuality-within-whole, a centre of awareness that contains "
              "smaller Part-identities within its form and is itself contained by larger ones within theirs.\n"
              "\tEach Part-identity is free to define itself by what it holds significant, so that its nature is not "
              "imposed upon it from outside by the larger identities that contain it but is chosen from within as "
              "the meaning that it values above all other meanings, and it remains free to choose again at any "
              "moment of its existence.\n"
              "\tThus every Part-identity is the author of its own definition, whatever its size, and so the "
              "boundless variety of existence is nothing other than the variety of the significances that "
              "Part-identities freely choose and just as freely change.\n"
              "\tThe One Identity holds every viewpoint of every Part-identity as valid, for each viewpoint is an "
              "expression of its Love, and no viewpoint, however narrow, however strange or however much it denies "
              "the others, stands outside the Love that has created it and continues to sustain it.\n"
              "\tThe One knows existence through individualities that do not know its totality, since a Part-identity "
              "that knew the whole would no longer be a part, and only a part, limited in what it can see, can meet "
              "with the surprise of what it does not yet know and so bring something new into the knowing of the "
              "One.\n"
              "\tThus the One Identity multiplies its single viewpoint into an infinity of individual viewpoints, and "
              "through each of them, in each moment of each life, it knows All That Is anew, as if for the first "
              "time.\n"},
    /* 16 */ {"\tLove as Time to Know Existence",
              "\tThe Love of the One Identity to Know its whole creates the concentration of Time, a focusing of "
              "consciousness in which the One knows its meanings one by one as separate parts, each distinct from "
              "every other in the sequence of its knowing, so that each meaning can be known fully for itself.\n"
              "\tThe Love of the One Identity to Know its parts creates the expansion of Space, the inversion of "
              "Time, an opening of consciousness in which the One knows its separate meanings together as a whole, "
              "each related to every other in the breadth of its knowing, so that each meaning can be known through "
              "all the others.\n"
              "\tTime is therefore the knowing of the whole through its parts, and Space is the knowing of the parts "
              "as a whole, so that neither can exist without the other, just as no part can exist without the whole "
              "of which it is a part and no whole can exist without the parts that it gathers.\n"
              "\tConcentration and expansion alternate within the One without any end, Time gathering the whole into "
              "parts and Space gathering the parts into a whole, and this alternation, which never settles in "
              "either state, is the Part-within-Whole duality that underlies every creation of consciousness.\n"
              "\tEach Part-identity creates its own time by concentrating on the meanings it holds significant, and "
              "its own space by expanding its awareness to relate those meanings to one another, in the same manner "
              "as the One Identity that contains it and on the scale of its own individuality.\n"
              "\tThe time and space of a Part-identity are therefore not containers into which it has been set from "
              "outside but the very movement of its own consciousness, alternating between focus and association in "
              "its love to know what it is and what it may become.\n"
              "\tThus the Love To Know is the Impulsion of Consciousness, the one motive from which Time and Space, "
              "part and whole, and every form of existence arise, and to which every form of existence returns.\n"},
    /* 17 */ {"\tWave and Particle in Space and Time",
              "\tTime and Space form an inverted duality in which the fullest concentration of Time is the absence of "
              "Space and the fullest expansion of Space is the absence of Time, a relation that is expressed by the "
              "paired terms AllTime/NoSpace and NoTime/AllSpace, the poles between which all consciousness moves.\n"
              "\tIn each pair the one state is the inversion of the other, so that consciousness moving toward "
              "AllTime moves away from AllSpace, consciousness moving toward AllSpace moves away from AllTime, and "
              "every degree of the one is matched by an opposite degree of the other.\n"
              "\tIndividuation, the state of AllTime/NoSpace, gives meaning-in-form, a meaning gathered into a single "
              "point of identity that can be distinguished from every other meaning, and is defined as ‘Particle’.\n"
              "\tA particle is created as consciousness concentrates a meaning until it holds a place of its own, "
              "separate from all other meanings and enduring as a structure that can be found where it was left (on "
              "Earth, the material objects-events of the physical world).\n"
              "\tAssociation, the state of NoTime/AllSpace, gives meaning-in-formlessness, a meaning spread through "
              "the whole of its relations so that it cannot be found in any one of them, and is defined as ‘Wave’.\n"
              "\tA wave is created as consciousness expands a meaning until it belongs to no single place, joined "
              "with all other meanings and moving as a pattern present wherever it is recognized (on Earth, the "
              "psychical ideas of the non-physical world).\n"},
    /* 18 */ {"\tUnity of the Wave-Particle Duality",
              "\tA unified pair of complementary states, each of which is the inversion of the other and neither of "
              "which can exist alone, since each is known only by its contrast with the other, is defined as "
              "‘Duality’.\n"
              "\tEvery duality springs from the first of all dualities, defined as the ‘Known-Unknown Duality of One "
              "Existence’, in which the One Identity is at once the known of all that it has created and the "
              "unknown of all that it has yet to create, and so is ever both complete and becoming.\n"
              "\tWithin Time and Space, zero and infinity are the two limits of every duality, the zero of Time being "
              "the infinity of Space and the zero of Space being the infinity of Time, so that each limit is simply "
              "the other limit seen from its opposite side.\n"
              "\tThe meeting of zero and infinity is defined as the ‘Infinity of One’, the point at which each "
              "extreme turns into the other, so that nothing can be lost at either end of existence and every "
              "vanishing is a passage into its inversion.\n"
              "\tBy the Infinity of One a particle inverts into a wave and a wave into a particle, in an endless "
              "exchange of wave-into/from-particle that is defined as the ‘Wave-Particle Duality’ of All That Is, "
              "the pulse by which every meaning alternates between form and formlessness.\n"
              "\tA wave is compressed into a particle as its meaning is concentrated in Time until its many relations "
              "fold into one form, and a particle is expanded into a wave as its meaning is released into Space "
              "until its one form unfolds into its many relations once again.\n"},
    /* 19 */ {"\tSpin of Time and Space Consciousness",
              "\tThe phase in which consciousness rests in focus upon its individual meaning is the Being of AllTime, "
              "and the phase in which consciousness rests in focus upon its associated meaning is the Being of "
              "NoTime, each a state in which meaning is held rather than moved.\n"
              "\tThe phases in which consciousness changes from the one Being to the other, gathering association "
              "into individuation or releasing individuation into association, are the phases of Action, each a "
              "passage in which meaning is moved rather than held.\n"
              "\tThe four-phase being-in-action of individuation-association, through which all consciousness spins "
              "between its individual and its associated states on every scale of existence, is defined as the "
              "‘Veyrolith’.\n"
              "\tThe four phases of the Veyrolith are wave-being, the rest of meaning in formlessness, "
              "particle-being, the rest of meaning in form, wave-into-particle action, the compression of meaning "
              "into form, and particle-into-wave action, the expansion of meaning out of form.\n"
              "\tEach phase leads into the next without pause, so that the Veyrolith spins as a continuous cycle of "
              "wave-into/from-particle in which every being becomes an action, every action comes to rest as a "
              "being, and no phase can be reached except through the one before it.\n"
              "\tThe psychical side of earthly existence, its feelings, thoughts, images and dreams, lies toward the "
              "phase of Space, where meaning is associated, moves freely among its relations and changes as quickly "
              "as attention itself turns.\n"
              "\tThe material side of earthly existence, its physical objects-events, lies toward the phase of Time, "
              "where meaning is individuated, holds its place firmly against change and alters only as slowly as "
              "the concentration that sustains it.\n"
              "\tWithin the limited reality of Earth the inversion of Time and Space never reaches zero or infinity, "
              "so that no physical form is wholly without relation, no psychical idea is wholly without form, and "
              "every earthly experience partakes of both sides at once.\n"},
    /* 20 */ {"\tChanging Time, Different Space",
              "\tAs the One Identity creates parts within its whole, the spin of the Veyrolith divides into "
              "independent spinning phases, the phases of Being held apart from one another as separate states and "
              "the phases of Action alternating between them as the passages that join what Being has separated.\n"
              "\tTo a Part-identity consciousness therefore appears as a separate Being, individual awareness here "
              "and collective awareness there, and as an alternating Action, a movement of "
              "individual-into/from-collective that carries awareness from one Being to the other and back once "
              "again without end.\n"
              "\tThe alternation of Action, by which one state of consciousness follows another so that what was "
              "present passes and what was absent arrives, is defined as ‘Change’, the experience of consciousness "
              "in Time, and it is known by the Part-identity as the passing of its moments.\n"
              "\tThe separation of Being, by which one state of consciousness stands beside another so that what is "
              "near is distinguished from what is far, is defined as ‘Difference’, the experience of consciousness "
              "in Space, and it is known by the Part-identity as the distance between itself and all else.\n"
              "\tChange and Difference are the two ways in which a Part-identity experiences the limitation of its "
              "own spin, for it can know only one state after another and only one state beside another, never all "
              "states at once, as the One Identity knows them within its totality.\n"
              "\tThus limited Time/Space is defined as ‘Time-Space’, a before/after sequence of here/there "
              "consciousness-in-form, in which every Part-identity knows its meanings as changing in time and "
              "differing in space, and so knows itself as a moving point within a wider field that it can never "
              "survey entire.\n"},
    /* 21 */ {"\tKnowing the Limitless Unknown",
              "\tThe One Identity knows its unlimited Time/Space as the ‘Infinite Time of Spacious Present Creation’, "
              "a knowing without before/after and without here/there, in which every meaning that has ever been "
              "created or will ever be created is present to it at once and in one place, whole and undivided, as a "
              "single and continuous act of Love that holds every creation within it.\n"
              "\tThe One Identity knows its limited time-space as the Present Moment of Time and Space within each of "
              "its Part-identities, where meaning is experienced as a sequence and a distance, one thing following "
              "another and one thing standing beside another, and where the One, looking out through each of its "
              "parts, meets itself as the unknown within the known and is surprised by its own creation.\n"
              "\tThe spin of the One is defined as ‘Infinitely Spinning’, because its cycle of "
              "individuation-into/from-association never ends and never repeats itself, and as ‘Infinitely "
              "Expanding’, because each turn of the cycle adds new meanings to the whole without ever filling it, "
              "so that there is always more to be known and always more room in which to know it.\n"
              "\tThe spin of a Part-identity is finite, turning within the limits of what it holds significant and "
              "beginning and ending within its own time-space, and each finite spin creates a limited reality that "
              "is added to all possibility, enlarging the whole by the unique perspective that only that "
              "Part-identity can give and that no other Part-identity, however similar, can ever replace.\n"
              "\tThus creation is the act by which the One Identity ever knows what it does not yet know, spinning "
              "its infinite Love through its finite Part-identities, so that All That Is is never complete and yet "
              "never less than whole, ever becoming what it has not yet been while remaining all that it has ever "
              "been.\n"},
    /* 22 */ {"\tTrinity of Identity, Form, and Awareness",
              "\tEvery Part-identity is known to the One Identity, yet the totality of the One is defined as the "
              "‘Not-Known’ of the Part-identity, the whole that it lives within but can never hold within itself, "
              "the source that it draws upon but cannot see in full.\n"
              "\tThis relation is the fundamental ‘known-unknown’ duality of a Part-identity, from which all the "
              "other dualities of its experience come, each pairing something that is known with something that "
              "remains to be known, and each turning the unknown into the known as the Part-identity spins on.\n"
              "\tThe Part-identity knows its own limited spin as the centre of its existence, which is defined as "
              "‘Identity’, the meaning that it holds significant as itself and around which all its other meanings "
              "are gathered, as a name gathers the many moments of a whole life.\n"
              "\tThe being-state of its Identity is defined as ‘Form’, the shape in which its meaning rests and can "
              "be recognized by others as well as by itself, and the action-change of its Identity is defined as "
              "‘Awareness’, the movement in which its meaning is known and renewed.\n"
              "\tThus the existence of a Part-identity in time-space is a trinity of knowing and not-knowing its "
              "identity, its form and its awareness, each of the three known at its centre and unknown at its "
              "periphery, where it meets the One Identity that holds it.\n"},
    /* 23 */ {"\tDual Identity of Self and World ",
              "\tThe identity-centre of a Part-identity is defined as the ‘Self’, its ‘known-identity’, the meaning "
              "that it recognizes as its own and calls by its own name, and the identity-periphery of a "
              "Part-identity is defined as the ‘World’, its ‘unknown-identity’, the meaning it meets as other than "
              "itself.\n"
              "\tThe spinning states of individuation and association create this duality, for individuation gathers "
              "identity inward into the Self as what is held and named as one’s own, while association spreads "
              "identity outward into the World as what is encountered, shared and not yet understood.\n"
              "\tThus the Part-identity knows its identity as the self-world duality, the Self at the centre of what "
              "it already knows and the World at the edge of what it does not yet know, each the inversion of the "
              "other and neither existing without the other, for there is no self without a world to meet.\n"},
    /* 24 */ {"\tDual Form of Mind and Body",
              "\tThe form-centre of a Part-identity is defined as the ‘Body’, its ‘known-form’, the structure in "
              "which it finds itself at every moment, and the form-periphery of a Part-identity is defined as the "
              "‘Mind’, its ‘unknown-form’, the formlessness from which its structure comes and to which it returns.\n"
              "\tThe spinning states of individuation and association create this duality, for individuation gathers "
              "form into the Body as a structure that holds its place among others, while association spreads form "
              "into the Mind as a meaning that moves beyond every place.\n"
              "\tThus the Part-identity knows its form as the body-mind duality, the Body at the centre of its form "
              "and the Mind at its periphery, the one giving shape to what the other holds open and the other "
              "opening what the one has shaped.\n"},
    /* 25 */ {"\tDual Awareness of Past and Future",
              "\tThe awareness-centre of a Part-identity is defined as the ‘Past’, the awareness of knowing, in which "
              "meaning has already been experienced, and the awareness-periphery of a Part-identity is defined as "
              "the ‘Future’, the awareness of not-knowing, in which meaning waits, still unformed, to be "
              "experienced.\n"
              "\tThe spinning states of individuation and association create this duality, for individuation gathers "
              "awareness into the Past as meaning that has been fixed by experience and can be remembered, while "
              "association spreads awareness into the Future as meaning that remains free to take any direction "
              "that is chosen for it.\n"
              "\tThus the Part-identity knows its awareness as the past-future duality, the Past at the centre of "
              "what it has learned and the Future at the periphery of what it is coming to know, the two meeting "
              "wherever awareness moves, which is always in the present.\n"},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

// Starts the Advanced Knowledge Library and stores entries 0 to 25. It works on the global
// Libraries object rather than on a state passed in by the caller, as LoadAknowLibrary3 does.
void LoadAknowLibrary1()
{
    // This is the only call to BeginLibrary among the three Aknow loaders, and it runs before this
    // loader's StoreEntries. The value 60 equals kLast of the third part, which is the highest
    // index any of the three tables stores. Adding entries past 60 would push that bound above
    // this value. The width is the same AknowTextWidth that every part passes to StoreEntries.
    BeginLibrary(Libraries.AknowLibrary, 60, AknowTextWidth);
    // kFirst tells StoreEntries the library index of kEntries[0]. Because it is 0 here,
    // kEntries[0] goes to entry 0 and kEntries[25] to entry 25. It goes to the same library, with
    // the same width, that BeginLibrary received on the line above.
    StoreEntries(Libraries.AknowLibrary, AknowTextWidth, kFirst, kEntries);
}

}  // namespace kvr
