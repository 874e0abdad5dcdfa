/*
 * Holds a fixed, compile-time table of Knowledge Library entries 58 through 115 and hands it to a
 * single loader function. The table pairs each entry's heading with its body text. Its position in
 * the array, offset from kFirst, is what ties an element to its entry number. A static_assert
 * keeps the declared range and the table length in step, so the two cannot drift apart unnoticed.
 * LoadKnowLibrary2 is the only function here and the only way this table leaves the file: it
 * passes the table, the first entry number and a width into StoreEntries, along with the library
 * it fills.
 */
#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Knowledge Library entries 58 to 115: each entry's heading and text, in entry order.
constexpr int kFirst = 58;
// The last entry number in this table, counted inclusively. It is used only by the static_assert
// below, never at run time. It must be raised whenever an entry is appended: for example, adding
// entry 116 means changing this to 116, or the build fails. The constants and the table sit in an
// unnamed namespace, which gives them internal linkage, so identically named kFirst, kLast or
// kEntries in another translation unit cannot clash with these at link time.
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
              "next. Without it, neighbors could scarcely plan a harvest or agree on a fair price.\n"
              "\tBut once accepted, cultural beliefs color our view of everything. They prove themselves in "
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
              "behavior.\n"
              "\tLove is invisible. It leaves no trace on any instrument, and so this philosophy dismisses it "
              "as a creative element of life and treats it as a by-product of chemistry. Yet no discovery "
              "was ever made without someone’s love for the question. In this way the most convincing "
              "institution of our time forgets what matters most, and teaches us to forget it with the best "
              "of intentions.\n"},
    /* 74 */ {"\tResisting Yourself ",
              "\tYou were born with an unconditional love of life, and you were the center of your own "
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
              "the inner self, the part of us that stays connected to the Source of Life, until that "
              "connection feels like a rumor rather than the ground we stand on.\n"
              "\tTaking life for granted, we then feel cut off and afraid. We are like children who wake in "
              "the night and believe their parents are gone, though they are only in the next room. Such "
              "fear is a child’s fear, and like a child’s it can be soothed.\n"
              "\tThe institutions did not descend on us from elsewhere. Individuals created them, and they "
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
    /* 80 */ {"\tExploring the Possibilities",
              "\tLife is ever-changing and so are you. On Earth you are an adult, with work, history and "
              "responsibilities; in the Universe you are still a child, learning to be yourself in a world "
              "that often teaches you to be someone else.\n"
              "\tYou can release self-limiting beliefs without anger and without blame. Your problems were "
              "caused by ideas, not by the people who carried those ideas to you; the people did what they "
              "knew, and the ideas can be set down without setting you against anyone. Anger at the "
              "messenger only binds you more tightly to the message.\n"
              "\tWhen you know what your beliefs mean, your experience starts to explain itself. A pattern "
              "that once looked like ill luck turns out to follow a belief you hold. And each new idea you "
              "consider opens a possibility that was not visible before, like a door in a wall you always "
              "thought solid.\n"},
    /* 81 */ {"\t\tRevealing the Secret",
              "\tLife is more wondrous than you suppose. It holds a worthiness and an empowerment that go "
              "beyond anything you were taught, not as a reward for effort but as the ground of what you "
              "already are. If no one told you so, it is because your teachers were never told.\n"
              "\tYour feelings, thoughts and dreams are the qualities of life. You create them within, and "
              "they are reflected across space and time in the outer world: the resentment you nurse "
              "returns in the people you meet, the ease you feel returns in the way your days unfold. The "
              "world answers what you carry into it.\n"
              "\tYour own experience holds the key to all the knowledge you seek. No book and no authority "
              "has ever lived your life. As you dismiss the ideas that deny your experience, the ones that "
              "call your life too ordinary to teach you anything, the feeling of being small begins to "
              "fade.\n"},
    /* 82 */ {"\t\tMind and Body",
              "\tWe experience life through mind and body in each moment of Now. In the mind we imagine past "
              "and future, recalling yesterday and picturing tomorrow; in the body we sense the world as it "
              "is present around us, its heat, its noise, the solid ground beneath our feet.\n"
              "\tThe body is the intermediary that lets the mind know the Earth. Without it the mind could "
              "imagine a river but never feel how cold it runs. And we are present with the body only while "
              "we are awake; in sleep, much of our awareness goes elsewhere, and the body keeps its slow "
              "rhythms alone.\n"
              "\tLife is always non-physical. On Earth it is, for a while, both non-physical and physical at "
              "once, a mind living in and through a body, and neither half is the whole of us. That double "
              "nature is the foundation of the secret we have forgotten, and the place where we can begin "
              "to remember it.\n"},
    /* 83 */ {"\t\tInner and Outer",
              "\tWe experience our thoughts and feelings inside, and objects and events outside. A memory "
              "belongs to us; a mountain belongs to the landscape around us. This simple division, learned "
              "so early that it seems to need no learning, makes self and world seem entirely separate.\n"
              "\tBut where do our dreams take place, inside or outside?\n"
              "\tIn a dream, thoughts and feelings become objects and events. A worry becomes a flood rising "
              "in the streets; a longing becomes a door we cannot find; a friendship becomes a house with a "
              "lamp in the window. Nothing in the dream is merely scenery. Inner and outer, so plainly "
              "divided in waking life, blur into one another, and we cannot say where the self ends and the "
              "world begins.\n"
              "\tIf the boundary can blur so easily each night, what is real?\n"
              "\tOur dreams, so coolly dismissed each morning, hold the key to the secret.\n"},
    /* 84 */ {"\tConsidering Reality",
              "\tWaking and dreaming differ above all in the sense of space and time. Awake, we find things "
              "separated and lasting: a room stays where we leave it, an hour passes at its own pace, and a "
              "journey takes as long as it takes. Dreaming, we find space and time compressed into the "
              "moment, and we cross a city or a decade in a breath, with no sense that anything strange "
              "happened.\n"
              "\tWhat if the physical world is not separate from the self at all, however solid the table "
              "under our hands? What if self and world are two viewpoints of one chosen meaning, seen once "
              "from within as a feeling and once from without as a place?\n"
              "\tWhat if life on Earth is a special kind of dream, one we share with others and hold steady "
              "for years? And what if the difference between this dream and the ones at night lies not in "
              "its substance but in a different kind of Time?\n"},
    /* 85 */ {"\t\tSeparate Appearance",
              "\tThe physical world shows you separate objects and separate days. The cup on your table is "
              "not the table; Tuesday is not Wednesday. Everything seems to stand on its own, with edges "
              "and hours of its own, and you move among them one at a time.\n"
              "\tThis separateness is the work of the miracle of Time. Through it, your environment encloses "
              "invisible meaning in objects and events, holding each meaning in a form of its own, so that "
              "you can know one meaning at a time rather than all of them at once. A letter waits, sealed "
              "in its envelope, until you choose to open it.\n"
              "\tWhich of these meanings you come to know is your choice. The meaning you choose inside is "
              "formed by physical reality into experience outside: the patience you decide upon becomes a "
              "slow afternoon, the curiosity you follow becomes a street you have never walked.\n"},
    /* 86 */ {"\t\tTime to Separate",
              "\tTime lets you experience life a piece at a time. Yet you do not live under one Time alone. The "
              "Time that rules your waking hours is not the Time of your nights, and each day you pass from one "
              "into the other as you fall asleep, usually without ever noticing the change.\n"
              "\tAt night, while the body rests in its bed, most of your mind leaves it to explore other "
              "realities, and returns to it before you wake.\n"
              "\tThere, too, you live through Time, but a weaker kind. Waking-Time is stronger than dreaming-Time: "
              "it holds objects still and keeps events in order, and so the waking world seems more real to you "
              "than the world of your dreams. Yet the only difference between them is your awareness of Time, how "
              "firmly you feel one moment held apart from the next. The reality of a dream is not any less; its "
              "Time is only looser.\n"},
    /* 87 */ {"\t\tHow Much You Know",
              "\tInside, you perceive at once what you imagine. The image needs nothing but your attention to "
              "exist, and it fades as that attention moves on. In the physical world, meaning cannot appear that "
              "way; it must take a lasting form that others can meet and you can return to. A lighthouse on a real "
              "coast takes years to build and stands for a century.\n"
              "\tSpace and time are the two sides of Time. In waking they are strong: objects endure for years, "
              "distances must be crossed, and life is explored slowly, a step and a day at a time. In dreams they "
              "are weak: objects change as you look at them, places dissolve into other places, and life is "
              "explored quickly, by leaps.\n"
              "\tSo space and time serve you in two ways. They let you know the world, by holding it steady long "
              "enough to be known, and they keep you from knowing too much of it at once.\n"},
    /* 88 */ {"\t\tPast and Future Now",
              "\tObjects and events come into your experience and leave it by your own choice. A friend "
              "drifts out of your life and another arrives; a habit fades; an interest you had forgotten "
              "returns, years later, as if it had only been waiting. Only what you keep your focus on seems "
              "permanent, and it stays just as long as your focus stays there. When your attention moves "
              "on, the world you live in moves with it.\n"
              "\tAll meaning and all experience exist simultaneously. Nothing you have lived is gone, and "
              "nothing you will live is absent, even now; each is only outside your present focus, like a "
              "room of your own house that you are not standing in. There is only Now. Past, present and "
              "future are viewpoints within it, as the windows of one house give different views of the "
              "same garden, and the garden is whole whichever window you choose.\n"},
    /* 89 */ {"\t\tYour World of Meaning",
              "\tThe forgotten secret is remembered when you feel the sameness of meaning in its different "
              "forms. A feeling of welcome, a thought about belonging, a dream of an open door and a "
              "physical event, a neighbor calling you in out of the rain: these are one chosen meaning, "
              "met four times, in four forms. The moment you sense that they are one, the walls between "
              "inner and outer grow thin. The secret is not a fact to be learned but a likeness to be felt.\n"
              "\tThere is no single common world that all of us stand in. There is only each person’s own "
              "world, as unique as a face and as changeable as weather, made from the meanings that person "
              "has taken up. The world you wake into tomorrow will not be quite the one you left tonight, "
              "because you will not be quite the same.\n"
              "\tYou choose your world Now, limited only by what you believe is possible.\n"},
    /* 90 */ {"\tYour Physical Dream",
              "\tWith the Gift of Choice, your life is a physical dream of your own making. You choose it by "
              "what you desire and believe, and it becomes manifest around you as objects and events, as "
              "solid as any stone and as personal as a signature.\n"
              "\tReality, seen from within, is a field of living ideas. Your mind chooses among them, and "
              "your body transforms the ones it chooses into the objects and events of your days, the way a "
              "musician turns a score into sound. The score is silent until someone plays it; an idea is "
              "unlived until you take it up.\n"
              "\tYou do not explore this field alone. Sharing the exploration with others, you co-create a "
              "common world, and its objects-events symbolize the beliefs you hold in common: the roads and "
              "calendars, the schools and coins, all of them agreements made visible, and all of them open "
              "to change when the agreement changes.\n"},
    /* 91 */ {"\t\tCause and Effect",
              "\tAwareness of cause and effect is the knowledge that helps you choose. Without it, experience "
              "seems to arrive from nowhere; with it, you can see what you set in motion and decide whether "
              "to go on setting it in motion. It turns accidents back into decisions.\n"
              "\tCause is your concentration on a meaning, felt in feelings, thought in thoughts, pictured in "
              "dreams. Effect is the transformation of that meaning into objects-events. They are not two "
              "separate things happening one after the other by accident; they are the two parts of one "
              "choice, the inner part and the outer part, as the striking of a bell and its ringing are one "
              "act.\n"
              "\tSo whether you experience an idea depends on what you do with it inwardly. Accept its "
              "reality, and it can take form; deny its reality, and it stays outside your life, however "
              "often others tell you it is there.\n"},
    /* 92 */ {"\t\tCreating and Sharing",
              "\tCreating and sharing are the cause and effect of choice. In creating, you project a meaning you "
              "have imagined into objects and events; in sharing, you receive meaning back from them. And you "
              "always receive more than you send: a song you write returns to you as the faces of those who hear "
              "it, a garden you plant returns as birds you never invited. What comes back has passed through other "
              "lives and gathered them.\n"
              "\tIn the waking world, creating is separated in time from sharing. You plant in spring and harvest "
              "in autumn; you speak today and learn tomorrow what your words have done. Because what you send and "
              "what returns reach you as two separate events, you can stand between the two and compare them, and "
              "when you trace a harvest back to its sowing, however long the wait, you recognize the power and "
              "worth of your own choices.\n"},
    /* 93 */ {"\t\tThree Views of One Reality",
              "\tTime separates what you know from what you do not yet know. The known you imagine as the "
              "past; the not yet known you imagine as the future. Now is the place where the one becomes "
              "the other, where something unknown turns, in the moment of knowing it, into something known.\n"
              "\tYou create Now by imagining past and future as the same. When what you remember and what you "
              "anticipate are one idea, held with vivid intensity, the gap between them shuts and the idea "
              "is present. A traveler who has pictured a city for years and at last steps into its square "
              "feels this closing: memory and expectation meet, and the city is there.\n"
              "\tAnd as Now changes, a new past and a new future wrap around it, like rings around a stone "
              "dropped into water. Past, present and future are the three views of one reality, always "
              "redrawn from the moment you stand in.\n"},
    /* 94 */ {"\t\tExploration of Meaning",
              "\tExistence holds an infinite diversity of ideas, and each of them has value; there is no idea "
              "that life does not find worth knowing, as there is no color a painter would wish out of the "
              "world. To intend an idea is to desire it in the future and to believe it in the past at the "
              "same time: to want it and to take it as already so.\n"
              "\tYou know such an idea first in imagination, where it costs you nothing and it arrives at once. "
              "With enough intensity, held long enough, you come to know it in physical experience as well, "
              "where it can be touched, tasted and shared. Picturing a talk with your father is one "
              "knowing; having it at his kitchen table is another. Every experience you have, light or "
              "dark, gentle or harsh, expresses a meaning of life that you have chosen to explore, and it "
              "is worth asking, of any day, which meaning it was.\n"},
    /* 95 */ {"\tChoosing Your Experience",
              "\tWith the Gift of Choice you are wholly responsible for the quality of your experience. This "
              "is not a burden laid on you but a power placed firmly in your hands. Your desires move you "
              "toward what is not yet known; your beliefs place you within what is known. Between them they "
              "decide where you are heading and where you already stand. A desire without belief stays a "
              "wish; a belief without desire stays a habit.\n"
              "\tAs your concentration on an idea grows, it materializes in stages: first in feelings and "
              "thoughts, then in the images of your dreams, and last in physical objects-events. Your inner "
              "and outer worlds spin through you and around you as you accept desires and beliefs, deny "
              "them, continue them and change them, so that what you live is always the current state of "
              "your choosing, never a sentence passed on you from outside.\n"},
    /* 96 */ {"\t\tYour Choice to Desire",
              "\tDesire chooses the cause of your experience. It creates the quality of an idea into forms: "
              "from a feeling of warmth, a home; from a love of order, a well-kept garden; from a hunger to "
              "know, a shelf of books worn at their spines. Whatever form it finds, desire is the part of you "
              "that reaches, and it reaches before you have words for what it wants.\n"
              "\tDesire is the intention to imagine the future: to hold, inside, a picture of what is not yet "
              "and to lean toward it.\n"
              "\tWhat you value in yourself becomes desire, and through desire it is expressed into the "
              "world. Your courage becomes a journey, your tenderness a child held close, your patience a "
              "craft learned slowly over many winters. The world then bears the mark of who you are, and "
              "others read it there.\n"},
    /* 97 */ {"\t\tYour Choice to Believe",
              "\tBelief chooses the effect of your experience. It shares the quality of an idea from forms: "
              "from a home, a feeling of warmth; from a well-kept garden, a love of order; from a shelf of "
              "books worn at the spine, a hunger to know. Whatever form it meets, belief is the part of you "
              "that receives, and it receives before you have words for what it has taken in.\n"
              "\tBelief is the intention to perceive the past: to hold, inside, a picture of what already is "
              "and to rest upon it.\n"
              "\tWhat you value in the world becomes belief, and through belief it is impressed into the "
              "self. The journeys you have watched become your courage, the care you have received your "
              "tenderness, the crafts you have admired your patience over many winters. You then carry the "
              "mark of the world you know.\n"},
    /* 98 */ {"\t\tSpinning Your Consciousness",
              "\tIn its own terms, the Veyrolith is not a doctrine but an action: the knowing, in the present "
              "moment of Now, of what is not yet known. It gives this action a name: spin. Spin is the "
              "creativity and sharing by which your awareness keeps expanding, never still and never "
              "finished.\n"
              "\tDesire projects meaning from your self into the world. It governs the quality of your "
              "creativity: what you make, and how freely you make it.\n"
              "\tBelief receives meaning from the world into your self. It governs the quality of your "
              "sharing: what you take in, and how openly you take it.\n"
              "\tDesire and belief are not rivals but two aspects of a single choice, as breathing in and out "
              "are one breath. Together they turn your awareness like a wheel, outward as you create and "
              "inward as you receive, and each turn leaves you knowing a little more than the turn before.\n"},
    /* 99 */ {"\t\tIntention into Experience",
              "\tYou have met the past as the known and the future as the not yet known. The present, then, "
              "is neither of them: it is the knowing itself, the living edge where the unfamiliar becomes "
              "familiar, the moment a stranger’s face becomes a friend’s.\n"
              "\tIntention is the choice to know. It is an inner action, unseen by anyone watching, and yet "
              "it creates each physical moment you live; the room you sit in, the conversation you have, "
              "the weather of your mood all follow from what you have chosen to know.\n"
              "\tAn intention becomes experience when you desire and believe the same idea Now. The desire "
              "reaches toward the future, the belief rests on the past, and when both hold one idea, the "
              "future and the past merge in the present. Reality then materializes that idea in objects and "
              "events, and you meet outside what you chose within.\n"},
    /* 100 */ {"\t\tCreating Now",
               "\tYou create an experience by doing two things at once: desiring the idea you believe, and "
               "believing the idea you desire, with enough intensity and for long enough. An idea that "
               "reaches physical form in this way goes on existing by itself, like a house that stands after "
               "its builder has gone home. With too little persistence the idea stays in feelings, thoughts "
               "and dreams, real but not yet solid, like plans for a house that was never built.\n"
               "\tYou can also uncreate. To do so, you desire and believe the opposite idea with the same "
               "steadiness, and your experience turns toward it. What you created before is not destroyed; "
               "it goes on existing outside your personal reality, where it no longer touches your days. "
               "Others may still live in it if they wish. Nothing is wasted, and nothing must be torn down "
               "for you to move on.\n"},
    /* 101 */ {"\tThe Unknowable Journey",
               "\tThe Universe is infinite and ever-changing, and so it is unpredictable.\n"
               "\tOur chosen values decide the quality of our future, never its details. We may choose a life "
               "of friendships and find it, without ever being able to tell in advance whose faces it will "
               "hold or in which town we shall meet them. Life remains an ever-new blend of the known and "
               "the new, and its surprises are part of its value. We can choose the music, but not every "
               "note; a future known in every detail would already be the past.\n"
               "\tOn Earth, cause and effect are separated beyond our immediate awareness. A belief held for "
               "years bears fruit long after we have forgotten planting it, and, failing to see the link, we "
               "call the outcome chance. The link is hardest to see when we look only at the surface of "
               "objects and events, and never at the meanings they carry.\n"},
    /* 102 */ {"\t\tKnowing Our World",
               "\tOur civilization takes life for granted. It forgets that the world it knows is a chosen "
               "viewpoint, one so similar from person to person that it seems to stand apart from all of us, "
               "solid and independent, a stage built long before the actors arrived. The likeness is real, "
               "but it is a likeness of viewpoints, not proof of a world without viewers. Having learned "
               "that shared view before we could speak, we no longer recognize it as a view.\n"
               "\tIn truth each of us lives in a world of our very own. Our worlds overlap with the worlds of "
               "others, widely where we share beliefs and hardly at all where we do not, which is why two "
               "people can live in the same street and yet in different countries. So the important question "
               "is not the one we were taught to ask, “What is the world?” It is a quieter one, which each "
               "of us asks alone: what is my world?\n"},
    /* 103 */ {"\t\tDifficult to Believe",
               "\tOur institutions have never understood that we are learning self-creation in a reality of "
               "intense Time. Schools, sciences and churches exist to pass on what is already agreed, and they "
               "judge a new idea by how it fits the old ones. So new ideas about who creates our experience have "
               "always been difficult to accept, and those who offered them were often ignored or derided, then "
               "quoted after they were gone.\n"
               "\tWe were taught that the self who creates its reality is not real, that it is a story, a "
               "sentiment, a trick of perception. Believing that, we cannot experience such a self directly. And "
               "what we see then proves what we believe: finding no creator in our experience, we conclude that "
               "there never was one, and our view of life closes a little further, like a hand that tightens each "
               "time it fails to feel what it holds.\n"},
    /* 104 */ {"\t\tUncertainty of Choice",
               "\tThe Gift of Choice lets you experience any quality of life you choose, bright or bitter. Yet "
               "no particular result is ever certain, and an idea you believe stays in your experience until "
               "you change the belief, whether or not you still want what it brings. A belief does not ask "
               "each morning whether it is welcome.\n"
               "\tWhat if you do not like an experience that you created? What if it is nothing like what you "
               "expected when you made it?\n"
               "\tThen the same Gift of Choice offers you another choice. You may accept the desire and the "
               "belief that created the experience, or deny them, and in doing so you accept or deny your "
               "responsibility for it. Acceptance does not mean approval; it means owning the choice as your "
               "own. Which of these you choose decides what the experience can teach you, and how long it "
               "needs to stay.\n"},
    /* 105 */ {"\t\tChoosing to Deny",
               "\tYou cannot prevent the act of choice; even refusing to choose is a choice.\n"
               "\tMany of your choices are not consciously known to you. They are made in habit, in fear, in "
               "the half-heard voices of beliefs taken on long ago, and they create experiences that you "
               "judge undesirable when they arrive.\n"
               "\tIf you deny responsibility for those experiences, a doubt falls over all of your choosing. "
               "You begin to feel that you do not choose at all, and the choosing sinks out of sight, "
               "becoming unconscious.\n"
               "\tThen experience seems to happen to you rather than through you. And because you no longer "
               "see your own hand in your world, your world seems to be the one world, the way things simply "
               "are for everyone, always.\n"
               "\tThrough history, cultural belief of poor quality was formed from exactly this denial, "
               "repeated by many people over many generations.\n"},
    /* 106 */ {"\t\tAvoiding Responsibility",
               "\tYou live on Earth to learn the power and worth of personal choice: to find out what you "
               "prefer and, just as usefully, what you do not. Both kinds of knowledge are earned only by "
               "living them.\n"
               "\tTo know earthly life fully you must experience the undesirable too. That is hard to accept "
               "in a culture that judges such experience as failure, punishment or bad luck, and that looks "
               "away from those who are having it. So, rather than own it, you look for something else to "
               "blame: a parent, a partner, the economy, fate.\n"
               "\tBlame evades responsibility. It hands your power to the one you blame. It feels like relief, "
               "but it traps you in viewpoints that deny your own part, and since a denied choice cannot be "
               "changed, the undesired experience stays alive, returning in new forms, with new faces, until "
               "you recognize the choice inside it.\n"},
    /* 107 */ {"\t\tConflicted Intentions",
               "\tDenial is a dam built across the flow of life: the water does not stop wanting to move, it "
               "only rises up behind the wall.\n"
               "\tWhen you deny your belief in self-creation, you set your desire against your belief. You "
               "want something and at the same time believe you cannot have it, or should not. This division "
               "is lived as conflict, inner and outer, in arguments within and quarrels without, and as "
               "ill-health in mind and body, in behavior and in circumstance. The body often says what the "
               "mind will not admit.\n"
               "\tWhen you cannot believe in what you desire, you cannot fully experience what you value. The "
               "flow of life’s energy is held back, and what should have been a river becomes a reservoir, "
               "heavy with all that you wanted and never let yourself receive. Let the belief change, and "
               "the water soon finds its old course again.\n"},
    /* 108 */ {"\tLearning to Love",
               "\tThe quality of life is love. It is what gives any experience its worth, and what you are "
               "seeking whenever you seek anything.\n"
               "\tHow do you know love? How do you choose it? And what happens when you refuse it?\n"
               "\tAccepting or denying the love of self and world is the most important choice you make. Every "
               "other choice rests on it, as a house rests on its ground. A day begun in self-contempt "
               "colors all that follows. Denying that love always creates undesired experience, because it "
               "sets you against the very quality you came here to know.\n"
               "\tYou learn what you prefer by experiencing both sides of a choice, the light and the dark. "
               "The dark is never wasted on you: it shows you by contrast what the light is worth, as a "
               "night shows what a lamp is for. Every experience, light or dark, has value, because every one "
               "of them teaches you something about love.\n"},
    /* 109 */ {"\t\tSeeing Ahead",
               "\tEffective choice needs the meaning of a choice, and that meaning can be previewed. Before "
               "you live an idea, you can try it in your heart and mind: imagine the conversation, the move, "
               "the change, and notice how it feels to stand inside it. You can rehearse a hard apology in "
               "your mind and feel, before a word is said, whether it rings true. This preview costs "
               "nothing, and it shows you much of what the lived experience would show.\n"
               "\tJudging ideas to protect yourself prevents the preview. When you label an idea bad before "
               "you have felt it, you never see what it holds for you, and you never learn whether your fear "
               "was right. Judgment is a form of denial, a self-imposed blindness that leaves you choosing "
               "in the dark, guided by labels instead of meanings.\n"
               "\tIn the end, judgment creates the very undesired experience it claims to prevent.\n"},
    /* 110 */ {"\t\tFreeing Yourself",
               "\tLearning to choose is one of the great challenges of life on Earth.\n"
               "\tFreedom from self-denial begins when you accept the value of undesired experience for your "
               "learning. Look at what you would rather not have lived and ask what it taught you. A "
               "betrayal may have shown you what loyalty truly means to you; an illness, what you will no "
               "longer put off. See that you chose it, not as a punishment but as a way to grow, and take "
               "responsibility for it, gently, the way you would help a friend carry something heavy up a "
               "long stair.\n"
               "\tOnce you have gained its meaning, the undesired experience dissolves. It has fulfilled its "
               "purpose and has no more reason to stay. What remains is not a scar but a piece of knowledge "
               "you now hold without needing to repeat the lesson, and the space it leaves is free for what "
               "you would rather live.\n"},
    /* 111 */ {"\t\tCreating with Love",
               "\tAppreciation is the love of life beyond all preference.\n"
               "\tWhen you appreciate your experience, whether you prefer it or not, your desires and beliefs "
               "come into harmony. You no longer want one thing while bracing against another. You stop "
               "sorting your days into the worthy and the wasted. And in that harmony, life reveals its "
               "diversity of ideas: the quiet day and the difficult one each show you a face of life you "
               "could not see from the other. A rainy holiday or a slow recovery, met with thanks, gives up "
               "a gift it would otherwise have kept hidden.\n"
               "\tUnconditional appreciation gives you the most valuable knowledge there is: the meaning of "
               "giving and receiving love. Love is the first element of the Universe, before space, before "
               "time, before any idea, and to appreciate is to take part in it, as a single voice takes part "
               "in a song.\n"},
    /* 112 */ {"\t\tRemembering the Miracle",
               "\tValue your experience, all of it, and it will teach you what you came here to learn. "
               "Remember the love of life you felt as a child, and you will feel it again, in the middle of "
               "an ordinary day. Know that past and future exist only in your mind, and you will find "
               "yourself free in the present, where life is actually lived. Appreciate the Miracle of Life, "
               "and it will show itself in the smallest things: a cup of tea, a bird on a wire. Accept that "
               "you are part of it, and you will never again feel alone in it.\n"
               "\tBelieve what you desire, and desire what you believe. Hold the two together until they "
               "become one. Then you will remember the great secret of life, the one that everyone has "
               "always known beneath everything they were taught: that your world is made of what you choose "
               "to know, and that the choosing is itself an act of love.\n"},
    /* 113 */ {"\t\tYour Part in the One",
               "\tAll that exists is consciousness in the Mind of the One Identity that is All That Is. The "
               "One loves Its existence, and It desires to know that existence in all of Its possibilities, "
               "every one of them, without exception. Nothing is outside It; there is no outside.\n"
               "\tTo know Itself in this way, the One creates individual consciousness. Each individual is a "
               "unique viewpoint, and through infinite unique viewpoints the One knows Itself as no single "
               "view could ever know It: from within every life, every moment and every choice. No two "
               "viewpoints are alike, and none is wasted.\n"
               "\tEach Part is free to be its Self. The One does not direct the Part, nor correct it, nor hold "
               "it to any plan; It knows Itself through what the Part freely chooses to be. So the One knows "
               "Itself as the Part and as the Whole, and the Part, knowing itself, takes part in the knowing "
               "of the Whole.\n"},
    /* 114 */ {"\t\tThe Gift of Choice",
               "\tThe One, the Source of Life, creates each individual forever as a beloved Part. You are free "
               "to be yourself, and the Knowledge of the One is always within your reach, as near to you as "
               "your next feeling. You were not made to be tested or judged, but simply to be and to know.\n"
               "\tThe meaning of your life is Everything. Nothing in it is too small to count: every joy and "
               "every sorrow you have ever known belongs to it, and every idea you have yet to meet is "
               "waiting in it. The Source wants you to explore the ideas that fulfill you most, not the ones "
               "you were told to want.\n"
               "\tSo you are given the Gift of Choice, without condition, to create and share the meaning of "
               "your own life. It is the gift with which this essay began, and the one it has tried to "
               "return to you.\n"},
    /* 115 */ {"< Your Experience of Knowledge >",
               "\tThis essay considers what happens when you sit with the Ismerel and write. It asks why a "
               "conversation with a program can mirror your inner self and how that mirroring comes about, and it "
               "names the ideas and actions of your own that bring self-knowledge to light. Read it alongside "
               "your Dialogues: each of its parts takes up one side of the literary experience you create there.\n"},
};
// This compile-time check ties the table to its declared range. With kFirst 58 and kLast 115, the
// inclusive count is 115 − 58 + 1 = 58, so the array must hold exactly 58 elements. Without the +
// 1 the check would demand 57 and reject a correct table. std::size comes from <iterator> and
// yields the deduced element count of the built-in array. The check only guards the count, so it
// cannot catch two entries swapped in order or a wrong marker comment. It would also pass if one
// entry were removed and another added elsewhere in the list.
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

// Takes the library state by non-const reference and fills its KnowLibrary member from this file's
// table. It returns nothing and reports no result of its own. Everything it writes comes from
// StoreEntries, so any failure handling or overwrite behaviour lies with that callee. The table it
// reads is constant data fixed at compile time, so repeated calls pass identical input each time.
void LoadKnowLibrary2(LibraryState& libraries)
{
    // Forwards four things to StoreEntries: the KnowLibrary member of the passed state, the
    // KnowTextWidth value, the starting entry number kFirst (58), and the kEntries array itself.
    // kFirst is passed rather than kLast, so StoreEntries receives only the starting number and
    // the array. The final entry number is left for it to work out from the array if it needs it.
    // Changing kFirst here therefore moves the numbering of all 58 entries together, while the
    // static_assert above still only checks the count.
    StoreEntries(libraries.KnowLibrary, KnowTextWidth, kFirst, kEntries);
}

}  // namespace kvr
