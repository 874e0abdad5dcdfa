#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Knowledge Library entries 58 to 115: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 58;
constexpr int kLast = 115;

constexpr LibraryEntry kEntries[] = {
    /* 58 */ {"\t\tLanguage for Communication",
              "\tTo share a meaning, we give it a physical form that others agree to read in the same way. "
              "Such an agreed form is a language, and every culture builds many of them, most of them "
              "without words.\n"
              "\tLanguage translates meaning through the five senses. A hand on the shoulder, spoken words "
              "and written ones, a gesture, a glance, music and dance, painting and sculpture, the symbols "
              "of mathematics, the construction of a house, the cooking of a meal: each turns something "
              "invisible into something that can be seen, heard, touched, smelled or tasted.\n"
              "\tNo such form holds meaning in itself. Ink on a page is only ink until a reader finds the "
              "thought in it. Language exists only to carry invisible meaning from one person to the next, "
              "and it serves us best when we remember that what it carries matters more than the carrier.\n"},
    /* 59 */ {"\t\tChoice of Meaning",
              "\tTo know anything, we must first choose to experience it. Nothing enters our lives that we "
              "have not, in some way, agreed to learn. The choice is moved by the meaning we value, and "
              "that meaning need not be pleasant: we may choose the dark quality of grief as surely as the "
              "light quality of joy, because each shows us something we want to know.\n"
              "\tWe view life through a window of meaning. Its glass is made of what we value, and it decides "
              "the qualities that our experiences will have: one person looks at a crowded street and sees "
              "danger, another sees good company. Whatever we see through that window, we express outward "
              "and impress inward through our many languages, in the words we choose, the work of our "
              "hands, the way we keep a house, and so the window is kept clear, or clouded, or slowly "
              "changed.\n"},
    /* 60 */ {"\tLearning to Choose",
              "\tBefore birth and after death we exist in the forever-moment of Now. There, awareness moves "
              "as freely as attention: we choose where we are and what we see, and the choice is the "
              "experience, with nothing between them to slow it down. To think of the sea is to stand "
              "beside it.\n"
              "\tWe enter physical reality for its magic with brakes. On Earth a choice does not become "
              "experience at once; it passes through the limitations of body, distance, effort and time. "
              "These brakes let us see our choices clearly, one at a time, and they keep us from meeting "
              "more of our creations than we can handle. That slowness is a kindness, not a punishment.\n"
              "\tSo the Earth is not a paradise, and was never meant to be one. It is a framework for growth, "
              "a place with firm walls and slow clocks, where we learn our personal magic: how what we "
              "desire and believe becomes what we live.\n"},
    /* 61 */ {"\t\tStarting Life",
              "\tBefore birth, each individual chooses the personalities of self and world: a temperament, "
              "gifts, a family, a language, a culture and a century. This is the starting point, a blend of "
              "abilities of our own and limitations shared with everyone born into the same time and place.\n"
              "\tThe newborn arrives knowing one thing well: effective choice is communication and "
              "cooperation. A cry brings an arm; a smile brings a smile. It has the knowledge of the body, "
              "how to breathe, feed and grasp, but no cultural experience at all, no notion of what its "
              "world considers proper or possible.\n"
              "\tSo children rely on agreements made before life, with parents, family, friends and others, "
              "to learn how to live where they have arrived. Each person who raises or teaches a child "
              "keeps some part of that agreement, often without knowing that they ever made it.\n"},
    /* 62 */ {"\t\tLoss of Innocence",
              "\tWhat are we teaching our children?\n"
              "\tEach of us was once a child. We met the world with unbounded trust and a love of life that "
              "needed no reason. Every day held something new. A puddle was an ocean, a beetle a marvel, a "
              "stranger simply someone we had not met yet; we never took the Miracle of Life for granted, "
              "because we had not yet learned that anyone could.\n"
              "\tThen, somewhere in the years of growing up, quietly and without anyone intending it, that "
              "view of life changed.\n"
              "\tFor some of us the change was gentle and gradual, a slow trade of wonder for competence. "
              "Others forgot the miracle almost entirely: they learned to expect the worst, to measure "
              "their worth against others and to build their days around avoiding harm and blame, trapping "
              "themselves in fears that no child is born with.\n"
              "\tWhy must the child’s innocence be lost?\n"},
    /* 63 */ {"\t\tChanging Our Children",
              "\tYoung children reveal the genuine qualities of humanity: curiosity without shame, affection "
              "without calculation, an honesty that has not yet learned to hide. A three-year-old who sings "
              "aloud in a shop has no idea that anyone might mind. These qualities are lost, one by one, as "
              "families and cultures condition children to win acceptance, rewarding what fits in and "
              "discouraging what does not.\n"
              "\tOur world holds intellectual knowledge to be all-important, and presumes that children know "
              "nothing until they are taught. So they are taught beliefs other than their own, sometimes "
              "gently, at times by force. The knowledge of the heart that they brought with them is not "
              "even counted. Worst of all, a child who does not conform is often told that something is "
              "wrong with them, and a child has no way yet to doubt such a verdict.\n"},
    /* 64 */ {"\t\tAcceptance from Love",
              "\tChildren love life, and they feel the good will of those who teach them. Sensing that good "
              "will, they accept the teacher’s beliefs along with it, as if belief and kindness came as a "
              "pair. A child learning to read learns, with the letters, how its teacher sees the world.\n"
              "\tLove is the strongest impulse a child knows. For the sake of it children will accept even "
              "beliefs that degrade the self or evoke fear: that they are clumsy, that the world is cruel, "
              "that wanting things is selfish. They accept such ideas not because the ideas convince them, "
              "but out of love and trust for the person who offers them.\n"
              "\tTo a child, love matters more than any belief. That order is the heart of innocence. It is "
              "lost when, grown up, we reverse it, and ideas become more important to us than love: when "
              "being right counts for more than being close.\n"},
    /* 65 */ {"\t\tSurrogate Parents",
              "\tTo the institutions of our culture, adults are the children who know nothing. Schools, "
              "authorities and experts teach them cultural beliefs with little regard for the wisdom they "
              "already hold, much as the child was once taught without regard for its own.\n"
              "\tHaving lost their innocence, adults put ideas above love. And a person who ranks ideas above "
              "love needs what love once gave freely: protection from a world that now seems uncertain, and "
              "approval to prove that they still belong. The two needs grow together: the less we trust "
              "what we feel, the more we need to hear that we are safe and good.\n"
              "\tSo adults accept the culture as surrogate parents. They take on its viewpoints without "
              "question, trust its pronouncements as a child trusts a mother’s voice, and look to it for "
              "the reassurance they no longer find within.\n"},
    /* 66 */ {"\t\tWhat Is Lost?",
              "\tParents pass on to their children the cultural beliefs they were taught. Few do it "
              "deliberately. It happens at the table and in the car, in warnings and jokes, in what is "
              "praised and what is passed over in silence. A mother who was told that money is always "
              "scarce tells her son the same, and believes she is protecting him.\n"
              "\tBecause children trust so fully, these ideas take firm root. A misinterpretation of life "
              "that began with some great-grandparent’s harsh winter can travel, unquestioned, across "
              "generations, each one treating it as plain common sense because it was never anything else "
              "to them. It becomes the furniture of a family’s thinking, too familiar to be seen at all.\n"
              "\tWhy do we make our children lose the innocence that we ourselves most want to keep? And what "
              "do they know, in their first years, that we adults have lost?\n"},
    /* 67 */ {"\tOnly the Surface",
              "\tOur civilization has been hypnotized by the vividness of the outer world. It attends to "
              "sensations rather than meanings, measuring what can be weighed and counted and treating the "
              "rest as mere decoration. A sunset is explained as the scattering of light, and the "
              "explanation is taken for the whole of it. Its institutions look hard at the surface and "
              "remain blind to the deeper reality beneath it.\n"
              "\tThe Source of Life cannot be seen, so it is denied, or described in forms so distorted that "
              "few can trust them. And when we do not know what life is, we become afraid of it. Fear puts "
              "two needs before everything else: the need to be protected from a world we do not "
              "understand, and the need to be approved of by others who seem to understand it better. Our "
              "laws, our schedules and even our ambitions are then shaped around these two needs.\n"},
    /* 68 */ {"\t\tFrom Personal Experience",
              "\tSome institutions claim that their philosophy comes from a higher place than ordinary human "
              "experience: a revelation, a law of nature, an authority beyond question. In doing so they "
              "trivialize the individual and devalue life on Earth, as though what each of us lives were "
              "too small to teach anything.\n"
              "\tThose who make such claims often mean well. Yet the claim aggrandizes them, and people "
              "aggrandize themselves only when they believe themselves small; the borrowed height hides a "
              "private doubt. A person at ease with their own size has no need to stand upon a mountain to "
              "be heard.\n"
              "\tEvery idea in the world, however exalted its reputation, was created from some individual’s "
              "personal experience. Someone felt it, thought it, dreamed it and lived it before anyone "
              "wrote it down or built a great hall around it.\n"},
    /* 69 */ {"\t\tBelief into Truth",
              "\tAn idea that we believe to be real is experienced as real, and the experience seems to prove "
              "it. When many people believe alike, they create a common experience, and the common "
              "experience becomes the truth: something that stands high above the individual and beyond the "
              "individual’s right to choose otherwise. If a whole town is sure that a certain bridge is "
              "unlucky, every mishap there is noticed and retold, and the bridge becomes unlucky in fact.\n"
              "\tThen a quiet arithmetic takes over. The experience of many is weighed against the experience "
              "of one, and the one always loses, however clearly it saw. Whoever sees differently is called "
              "mistaken, and soon learns to doubt their own eyes. In that way uniqueness and diversity are "
              "lost, and personal choice, which created the common truth in the first place, is simply "
              "forgotten.\n"},
    /* 70 */ {"\t\tAccepting the Truth",
              "\tScience is about creativity, the bold reaching outward to discover what is new; religion is "
              "about sharing, the humble receiving of what is given. They are two inseparable facets of one "
              "life. Our world keeps them apart, and each culture proclaims its own mix of the two as "
              "irrefutable truth.\n"
              "\tA culture’s framework of belief means well. It supports the shared experience of its people, "
              "giving them a common calendar, common words and a common sense of what is likely to happen "
              "next. Without it, neighbours could hardly plan a harvest or agree on a fair price.\n"
              "\tBut once accepted, cultural beliefs colour our view of everything. They prove themselves in "
              "our experience, because we look through them, and by degrees they narrow our existence to "
              "what they already hold possible. In time we stop seeing the glass and see only its tint.\n"},
    /* 71 */ {"\t\tHypnotized by the Present",
              "\tCultural knowledge is collectively chosen belief. When the beliefs change, the civilization "
              "changes with them: its buildings, its medicines, its manners, its fears. A single new belief "
              "about illness, or about the worth of one person, can remake a whole society within a "
              "lifetime.\n"
              "\tThe beliefs of past ages are easy to recognize. We smile at a century that bled its sick or "
              "feared the edge of the map, and we can name its assumptions at a glance. The beliefs of our "
              "own age are hard to see, because the present is the most vivid of all moments, and what "
              "fills the whole field of view is not seen as a view at all.\n"
              "\tEvery age before ours was sure that it finally saw things as they are. We are no different: "
              "like other times, we are hypnotized by our own present, and we take its system of belief for "
              "the truth of the world.\n"},
    /* 72 */ {"\t\tPhilosophy of Protection",
              "\tOur world believes, above all, in protection from the proven dangers of physical life: "
              "illness, hunger, accident, loss. We lock our doors, insure our houses and test our food, and "
              "each precaution quietly confirms that danger is the first fact of life. So science reigns, "
              "because its technology protects us, and religion serves the other great need, the need for "
              "approval, by telling us how to be acceptable.\n"
              "\tThe art of science is an open, searching curiosity that begins in wonder and stays ready for "
              "surprise. Modern scientific philosophy is something separate, and often contrary to it: a "
              "philosophy that speaks in science’s name, begins in certainty and closes a question before "
              "it is asked. It misleads us with a single proclamation, repeated in many forms: that it "
              "knows, and that the individual does not.\n"},
    /* 73 */ {"\t\tForgetting Love",
              "\tModern scientific philosophy is not science. It is a counter-reaction to religious excess, "
              "and it disguises itself in a circular logic: only what can be measured is real, so whatever "
              "cannot be measured was never there to measure. It teaches us to see objects rather than "
              "subjects, things rather than those who live among them, and to guard against feeling and "
              "spontaneity as sources of error. A tear becomes a fluid, a friendship a pattern of "
              "behaviour.\n"
              "\tLove is invisible. It leaves no trace on an instrument, and so this philosophy dismisses it "
              "as a creative element of life and treats it as a by-product of chemistry. Yet no discovery "
              "was ever made without someone’s love for the question. In this way the most convincing "
              "institution of our time forgets what matters most, and teaches us to forget it with the best "
              "of intentions.\n"},
    /* 74 */ {"\tResisting Yourself ",
              "\tYou were born with an unconditional love of life, and you were the centre of your own "
              "existence. As a little child you did not wonder whether you deserved to be here; you simply "
              "lived. Since then you may have accepted beliefs that deny your power or your worth. Such "
              "beliefs create undesired experience, and in its midst you may find yourself asking where "
              "your power has gone, or why you are not worthy of the life you want.\n"
              "\tWhen a truth makes you feel powerless, you come to depend on it. It seems to explain your "
              "limits, and so it seems to keep you safe; giving it up can even feel like a betrayal. A "
              "saying such as “Be realistic” becomes a wall, and you stand guard on it yourself. Then you "
              "defend it, against others and, strangest of all, against yourself: against the impulse that "
              "whispers you could live another way.\n"},
    /* 75 */ {"\t\tBlinded by Truth",
              "\tA truth declares what is real and what is not. It does not ask you to weigh opposing ideas; "
              "it rejects them in advance, and in doing so blinds you to new beliefs before you have had a "
              "chance to look at them. Once something is declared true, even questioning it can feel like "
              "disloyalty.\n"
              "\tSo-called higher truth goes further. Placing itself above ordinary experience, it makes you "
              "small by comparison: your feelings become suspect, your judgment naive, your life a test of "
              "obedience. It asks you to distrust the one instrument you were given for knowing anything.\n"
              "\tTruth excludes life, because life keeps changing and truth does not. When you accept someone "
              "else’s truth for too long, you live against the flow of your own living energy. The conflict "
              "you feel then is not a flaw in you; it is life pressing to move where the truth forbids.\n"},
    /* 76 */ {"\t\tSeeing the Difference",
              "\tWhen you believe an idea that denies life, its meaning comes into your experience. You have "
              "chosen it, though without knowing what the choice means, much as you might sign a contract "
              "without reading it. The belief that you are always overlooked brings a life of being "
              "overlooked, and that life then seems to confirm the belief.\n"
              "\tHow an idea feels reveals its meaning. Hold it for a moment and notice: does it open you or "
              "close you, lift you or press you down? An idea that denies the validity of your personal "
              "experience has no value for you, however respected its source may be.\n"
              "\tGrowth depends on seeing the difference between a conscious choice to believe and a blind "
              "acceptance of truth. The first is yours: you can examine it, keep it, change it or let it "
              "go. The second holds you, and you may not even know that it is there.\n"},
    /* 77 */ {"\t\tLearning about Life",
              "\tThe intense illusion of physical separateness pulls our awareness outward. Street, screen "
              "and schedule speak louder than the quiet voice within. Day after day they draw us away from "
              "the inner self, the part of us that remains connected to the Source of Life, until that "
              "connection feels like a rumour rather than the ground we stand on.\n"
              "\tTaking life for granted, we then feel cut off and afraid. We are like children who wake in "
              "the night and believe their parents are gone, though they are only in the next room. Such "
              "fear is a child’s fear, and like a child’s it can be soothed.\n"
              "\tThe institutions did not descend on us from elsewhere. Individuals made them, and they "
              "reflect what all of us feel: the same fear, the same longing for protection, the same "
              "forgetting. No one stands above this. We are all learning about life together.\n"},
    /* 78 */ {"\t\tClosed Circle",
              "\tOur institutions promote a fallacy: that the world is dangerous and uncaring, and that no "
              "one is safe without help. From it they teach the need for protection and approval as if it "
              "were a fact of nature. Each headline seems to confirm it.\n"
              "\tThose who believe it create experiences that prove it. Expecting harm, they meet it; "
              "expecting rejection, they find it. Each proof sends them back to the institutions, and the "
              "support they receive there deepens their dependence.\n"
              "\tThe circle closes with each new generation. A newborn takes in the need for protection and "
              "approval from the people it loves, along with the warmth of the arms that hold it, at an age "
              "when it cannot yet question anything. Later it never thinks to question what has always been "
              "there, and passes the need on in its own turn.\n"
              "\tAnd so we wonder: what is happening in this world?\n"},
    /* 79 */ {"\t\tHelping Each Other",
              "\tMany of our cultural philosophies run against the Miracle of Life. It is easy to blame the "
              "institutions that teach them, or to blame ourselves for believing them. Either kind of blame "
              "keeps us where we were: in the victim viewpoint, waiting for someone else to change first.\n"
              "\tA culture is not a thing apart from us. It is the collection of individual selves, each "
              "doing what seems best with what it was given. When we pass on our misinterpretations of "
              "life, we are really trying to help each other, to warn, to shield, to spare one another "
              "pain. Even a mistaken warning is an act of care.\n"
              "\tSeen this way, the situation is far from hopeless, and no one needs to be defeated for it to "
              "change. The same care that passed on fear can pass on trust, one conversation and one "
              "household at a time, for love is more powerful than any idea.\n"},
    /* 80 */ {"\tExploring the Possibilities", ""},
    /* 81 */ {"\t\tRevealing the Secret", ""},
    /* 82 */ {"\t\tMind and Body", ""},
    /* 83 */ {"\t\tInner and Outer", ""},
    /* 84 */ {"\tConsidering Reality", ""},
    /* 85 */ {"\t\tSeparate Appearance", ""},
    /* 86 */ {"\t\tTime to Separate", ""},
    /* 87 */ {"\t\tHow Much You Know", ""},
    /* 88 */ {"\t\tPast and Future Now", ""},
    /* 89 */ {"\t\tYour World of Meaning", ""},
    /* 90 */ {"\tYour Physical Dream", ""},
    /* 91 */ {"\t\tCause and Effect", ""},
    /* 92 */ {"\t\tCreating and Sharing", ""},
    /* 93 */ {"\t\tThree Views of One Reality", ""},
    /* 94 */ {"\t\tExploration of Meaning", ""},
    /* 95 */ {"\tChoosing Your Experience", ""},
    /* 96 */ {"\t\tYour Choice to Desire", ""},
    /* 97 */ {"\t\tYour Choice to Believe", ""},
    /* 98 */ {"\t\tSpinning Your Consciousness", ""},
    /* 99 */ {"\t\tIntention into Experience", ""},
    /* 100 */ {"\t\tCreating Now", ""},
    /* 101 */ {"\tThe Unknowable Journey", ""},
    /* 102 */ {"\t\tKnowing Our World", ""},
    /* 103 */ {"\t\tDifficult to Believe", ""},
    /* 104 */ {"\t\tUncertainty of Choice", ""},
    /* 105 */ {"\t\tChoosing to Deny", ""},
    /* 106 */ {"\t\tAvoiding Responsibility", ""},
    /* 107 */ {"\t\tConflicted Intentions", ""},
    /* 108 */ {"\tLearning to Love", ""},
    /* 109 */ {"\t\tSeeing Ahead", ""},
    /* 110 */ {"\t\tFreeing Yourself", ""},
    /* 111 */ {"\t\tCreating with Love", ""},
    /* 112 */ {"\t\tRemembering the Miracle", ""},
    /* 113 */ {"\t\tYour Part in the One", ""},
    /* 114 */ {"\t\tThe Gift of Choice", ""},
    /* 115 */ {"< Your Experience of Knowledge >", ""},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadKnowLibrary2()
{
    StoreEntries(Libraries.KnowLibrary, KnowTextWidth, kFirst, kEntries);
}

}  // namespace kvr
