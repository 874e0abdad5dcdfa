#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Advanced Knowledge Library entries 0 to 25: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 0;
constexpr int kLast = 25;

constexpr LibraryEntry kEntries[] = {
    /* 0 */ {"< Awakening into Wonder >",
             "\tI share with you in this essay my personal journey into a new awareness of life. Come to it, "
             "if you will, as an explorer: look beyond the borders of traditional thinking, and let my story "
             "serve only as a map, so that you arrive at an understanding of life’s miracle that is entirely "
             "your own.\n"},
    /* 1 */ {"\tYearning to Remember",
             "\tFor millennia, poets, sages and prophets have proclaimed that life is a miracle and that love "
             "is its highest meaning. Their words fill our books, our songs and our places of worship, and we "
             "have heard them so often that they barely reach us.\n"
             "\tWhen we are reminded, we smirk. We call such sayings starry-eyed, fit for greeting cards and "
             "not for the serious business of living. The harsher side of experience seems to justify our "
             "doubt: illness, loss, injustice and the daily struggle to get by appear to prove that the "
             "miracle, if it exists at all, has passed us by.\n"
             "\tSo we protect ourselves from disappointment by expecting little, and we mistake our caution "
             "for maturity. In doing so we blind ourselves to what we truly want, though a quiet longing stays "
             "alive beneath the doubt, a sense of having once known something we have since forgotten.\n"
             "\tWhat we truly want, more than anything the world can give us, is to Remember.\n"},
    /* 2 */ {"\tLost in Traditional Thinking",
             "\tAs a child I believed, playfully and without question, that life was magic. The woods behind "
             "our house were full of secret presences, my dreams were places I truly visited, and I was sure "
             "the world would answer any wish I made with my whole heart.\n"
             "\tThen came the years of scientific higher learning. Its methods gave me a clear and useful way "
             "of seeing, and I took them up gladly, for they promised a certainty my childhood had never "
             "known; yet little by little the magic was forgotten. What could not be measured, I was taught, "
             "was not real, and I came to believe it.\n"
             "\tAll the while, beneath my success, an unconscious desire to Know was growing, a restlessness "
             "that no experiment could satisfy. It was answered in a way I could never have planned, by the "
             "Gift of Remembrance from a true friend —\n"
             "\ta gift that cost me every certainty I had. The walls of the institutions that had shaped my "
             "thinking crumbled, and through the breach I saw the Light I had known as a child.\n"},
    /* 3 */ {"\tInto the Unknown",
             "\tBefore I tell you my story, I invite you to recall an extraordinary experience of your own. "
             "Perhaps you once knew who was calling before the telephone rang, dreamed of a place you later "
             "visited, or felt the presence of someone you loved at the moment of their passing, far away. "
             "Most of us have had such an experience and have learned to keep quiet about it, because our "
             "culture has no place to put it. Hold yours in mind as you read, for it is the best witness you "
             "have.\n"
             "\tDuring my graduate studies I shared an apartment with my best friend. We had grown up "
             "together, argued philosophy late into the night and planned our careers side by side. One autumn "
             "morning he went out for a run and did not come back: his heart, which every doctor had called "
             "perfectly healthy, had simply stopped. In the numb days after, I remembered something I had "
             "pushed aside. Weeks before, I had dreamed that I stood at his funeral, and I had woken shaken; "
             "then, being a good scientist, I had dismissed the dream as the nonsense of a tired mind —\n"
             "\tand a few nights after the funeral, as I lay awake in the dark, he came to bid me farewell. I "
             "was not asleep; I could hear the traffic in the street below, yet he stood at the foot of my bed "
             "as real as he had ever been, smiling, at peace and more alive than I had ever seen him. He told "
             "me without words that he was well, that nothing had been lost, and that I should not be afraid. "
             "Then he was gone, and I lay there until morning, knowing that I had not imagined him.\n"
             "\tThat waking dream broke the hold of my scientific beliefs. I did not abandon science, but I "
             "could no longer pretend that it described everything there is. If my friend lived on, and if my "
             "dream had known his death before it came, then consciousness was not a by-product of the brain, "
             "and the world I had been taught to take as the whole of reality was only a part of it.\n"
             "\tI went on to a career in research, and beside it I began a second, private life of exploration "
             "into the nature of consciousness. My teacher in those years was a body of material on the "
             "subject, “The Asterlane Transcripts”, which gave me a language for what I was discovering. My "
             "means were psychical techniques of deep relaxation, focused imagination and lucid dreaming, "
             "practiced night after night and recorded as carefully as any experiment. In time they took me "
             "beyond the edges of my ordinary awareness into alternate realities of consciousness, worlds as "
             "vivid and as coherent as this one.\n"
             "\tIn the greatest of these journeys, I was shown the Source world. I cannot describe it "
             "adequately in words, for it was not a place but a state of being in which every distinction I "
             "knew dissolved into light, meaning and love. There I knew, beyond any doubt, the One Identity "
             "that is All That Is, and I knew myself as a part of it that had never been separate.\n"},
    /* 4 */ {"\tSolving the Paradox",
             "\tIn every world I visited, I found that my experience was self-made. What I imagined took form "
             "around me, and what I believed determined how it behaved; when my belief wavered, the world "
             "wavered with it. In one world, a landscape changed its colors with my moods; in another, a city "
             "I had pictured in every detail stood waiting for me, complete with streets and gardens I had "
             "never thought of. What I met always surpassed what I had expected, as if each world took my "
             "imagination as a seed and grew from it something richer than I could have designed.\n"
             "\tFrom this I learned that self-creation is not a special law of other realities. It works on "
             "Earth exactly as it works anywhere, though here it is limited in two ways: by the reach of our "
             "imagination, which few of us have ever been encouraged to stretch, and by the world’s atmosphere "
             "of belief, the vast and mostly silent agreement about what billions of people take to be "
             "possible —\n"
             "\ta knowledge I held clearly while I journeyed, but which faded each time I returned to my body, "
             "my work and my daily routine. Here on Earth I met the same delays, disappointments and suffering "
             "as everyone else, and I saw around me a world that no one in their right mind would choose. The "
             "contrast between what I knew and what I lived became a paradox that I could not set aside —\n"
             "\t“If existence is ideal, why are things on Earth the way they are?”\n"
             "\tThat question drove me for more than twenty years. I studied my journals, compared what I had "
             "learned in other worlds with what I saw in this one, and tested every answer against the life I "
             "was living, my work, my relationships and my moments of doubt. I rejected many answers because "
             "they explained away either the ideal or the suffering, and I needed one that honored both. "
             "Slowly, out of that effort, I developed a system of thought that could hold both sides of the "
             "paradox at once.\n"
             "\tIn its simple form, I call it the “Veyrolith”. It treats feelings, thoughts, images, dreams "
             "and physical objects-events not as separate things, some real and some imaginary, but as "
             "dimensions of one consciousness, each a form in which the same meaning can be experienced. In "
             "this view the inner and the outer worlds are not opposed; they are phases of a single movement, "
             "in which meaning is given form and form returns to meaning.\n"
             "\tThe paradox, I came to see, lay not in existence but in our understanding of it. We create "
             "here as we create everywhere, only more slowly and in the company of others, and what returns to "
             "us is never arbitrary, even when it is painful or unwelcome, for it is the faithful reflection "
             "of what we have signified as real —\n"
             "\tThe Universe mirrors the quality we choose to believe.\n"},
    /* 5 */ {"\tOnly the Self Knows",
             "\tIf we truly create our own experience, an objection arises at once. You can close your eyes "
             "and imagine a different life as vividly as you like, a new home, a healed body, a kinder "
             "companion, and when you open them the room around you is just as it was, with the same bills on "
             "the table.\n"
             "\tWhy not, then?\n"
             "\tThe answer is that imagination does change the waking world, but not at once. In the worlds I "
             "visited, an inner image took outer form almost instantly. On Earth the inner imagination must "
             "take time to show itself outside: what we believe and picture today becomes the circumstances we "
             "meet tomorrow, next year or years from now. Because of this delay, the link is hidden, and we "
             "conclude that our circumstances simply happen to us. Yet this same delay makes a remarkable "
             "discovery possible: by comparing what we have long believed with the circumstances we live in, "
             "we can see our own hand at work, and we can see our individual and our collective responsibility "
             "for the world we share.\n"
             "\tWhat have I believed, feared and expected for years, and how does my life now reflect it? What "
             "have we believed together, and what does the world we share now show us?\n"
             "\tOur culture cannot teach us to ask such questions, because it does not understand "
             "consciousness. It treats the mind as a spectator of a world that exists without it, and so it "
             "looks for the causes of our experience everywhere except in ourselves. Its experts can describe "
             "how a belief affects our behavior, but not how it shapes the events we meet. No school, church "
             "or laboratory will show you the connection between your beliefs and your circumstances; you must "
             "find it for yourself, in your own experience.\n"
             "\tThis is a powerful challenge, and only individuals can teach it, first to themselves and then "
             "to one another.\n"},
    /* 6 */ {"\tBelief into Reality",
             "\tWe live on Earth to experience a self-made dream within strong time-action, a reality in which "
             "every idea takes time to become form, and in which that time lets us see plainly what we have "
             "made. Each of us chose the time, the place and the circumstances of our birth, as a traveler "
             "chooses a landscape to explore, with its beauties and its hardships alike; and if we chose them, "
             "then we existed before we were born, and we will go on existing after we die. Birth and death "
             "are thresholds, not boundaries.\n"
             "\tOur belief in what is real shows itself in three ways: at once, as our thoughts and feelings; "
             "after a delay, as the physical objects-events of our lives, the bodies, homes, work and "
             "relationships we share with others; and in passing, as the dreams of our nights, where that same "
             "belief plays itself out more freely. Through all three, each showing us in its own way what we "
             "have chosen to hold as real, we learn the power of choice and the worth of awareness, and as we "
             "learn them we begin to discover why we came here at all —\n"
             "\tWe came to enjoy what we learn. And we came to learn what we enjoy.\n"},
    /* 7 */ {"\tFor Wisdom Eternal",
             "\tOur culture is hypnotized by the physical world. It accepts as real only what can be seen, "
             "touched and measured, and it denies the reality of feelings, thoughts and dreams, treating them "
             "as private noise to be managed rather than as the living source of experience. Its sciences "
             "study the brain and overlook the mind; its medicine treats the body as a machine that breaks "
             "down by chance. From childhood we are taught to distrust our inner life and to look outside "
             "ourselves for every answer, trusting experts over experience.\n"
             "\tIn the same spirit, the culture represses individual creativity and tries to control life’s "
             "unpredictability. It rewards conformity, fears the unknown and surrounds us with rules, "
             "predictions and guarantees, as if life could be made safe by being made smaller. We learn to "
             "plan, to insure and to defend ourselves against every possible misfortune, and since no control "
             "is ever complete, the effort only deepens the anxiety it was meant to ease.\n"
             "\tUnder this hypnosis we lose our sense of empowerment, of worthiness and even of health. We "
             "come to believe that we are victims of an uncaring world, small and alone among forces we cannot "
             "influence. We seek protection in institutions and possessions, we measure our worth by the "
             "approval of others, and, believing ourselves powerless, we create experiences that seem to "
             "confirm it, until we forget that there was ever another way to see —\n"
             "\tyet the way to see anew was never lost, only forgotten, and every one of us can find it again, "
             "in our own time and by our own path. What my journeys showed me, and what the Veyrolith seeks to "
             "explain, is that Earth-life is neither an accident nor a punishment, and that it has a purpose "
             "far deeper than survival, comfort or success —\n"
             "\tto appreciate all life, our own and every other, as creations of unconditional love. Every "
             "experience, however painful, is offered so that we may learn to choose quality and to recognize "
             "the love within every form. When we grasp that purpose, fear gives way to wonder, the struggle "
             "to control gives way to trust, and the world becomes once more a place of magic, as it was when "
             "we were children, now seen with the eyes of understanding —\n"
             "\tEarth-life empowers us as Creators within the Source, the One Identity that is All That Is.\n"},
    /* 8 */ {"< Introduction to the Veyrolith >",
             "\tThis section is a preface to the essay of the next section, “The Veyrolith”, with suggestions "
             "on reading it. The Veyrolith is a dense metaphysical-philosophic work, and it rewards a careful, "
             "patient approach.\n"
             "\tThe essay is meant for readers with a strong interest in advanced ideas. It asks for your full "
             "concentration and the full use of your imagination, and it requires that you first become "
             "familiar with the essay “The Gift of Choice” in the Knowledge Library, whose ideas it takes for "
             "granted.\n"
             "\tFor more on the author and his work, see the last section of the Information Library.\n"},
    /* 9 */ {"\tTo Venture Beyond",
             "\tThe infinite Universe is the source and support of all existence —\n"
             "\tand the Miracle of Life is our continuously spinning communication with that Source. What we "
             "choose to find meaningful goes out to it, and the Source returns that meaning to us in the forms "
             "of our experience, as faithfully as an echo returns a call.\n"
             "\tLife is far more than physical objects. Feelings, thoughts, images and dreams give it its "
             "depth, and they are as much a part of our reality as the ground beneath our feet. A life without "
             "them would be a mechanism; a life that honors them becomes a story worth living.\n"
             "\tConventional science ignores these non-physical qualities because it cannot weigh or measure "
             "them. To understand them, we must venture beyond the known and learn to see life not as a "
             "collection of meaningless objects but as a community of meaningful subjects, ourselves first "
             "among them.\n"},
    /* 10 */ {"\tFor Show, Not Tell",
              "\tThe Veyrolith of Self-Created Reality, the author’s full system of thought, grew from twenty "
              "years of exploring alternate realities of consciousness. It is derived from no cultural idea of "
              "the past or present: neither science nor religion, neither philosophy nor any esoteric "
              "tradition supplied its concepts, although the reader may find echoes of all of them in it. Its "
              "source is the author’s experience, analyzed with the care of a researcher and tested in the "
              "ordinary life of every day.\n"
              "\tThe essay that follows presents an abbreviated set of its ideas. Its aim is not to tell you "
              "what your reality is, which no one but you can know, but to help you form your own concept of a "
              "single idea: that the self creates the physical dream it lives in. The essay shows; it does not "
              "tell. To help you form that concept, in your own terms and at your own pace, is the ultimate "
              "purpose of the Corvane Orvessine.\n"
              "\tYou need not accept any of it, and you need not understand all of it at once. You need only "
              "make the attempt to understand it. The effort itself activates your Natural Wisdom, and that "
              "wisdom, not the essay, will form a view of reality that is truly and wholly your own.\n"},
    /* 11 */ {"\tIn a Single View",
              "\tThe Veyrolith states a multidimensional concept in linear language. Words must follow one "
              "another on the page, but the ideas they express exist together, each one defining and defined "
              "by the others; so they cannot be fully grasped one at a time and must finally be held in a "
              "single view.\n"
              "\tFor this reason the essay is written densely. To limit the distortion that linear language "
              "brings, it makes full use of two constructions of English: hyphenated constructions, which "
              "stack related ideas vertically into one compound term, such as part-within-whole or "
              "identity-form-awareness, and prepositional constructions, which link ideas horizontally into a "
              "sequence of relations, such as meaning into form or world into self.\n"
              "\tThe essay therefore packs many ideas into very little space, and it returns to them again and "
              "again, each time in variation and from a different perspective. Like a rising helix, it circles "
              "its subject while moving forward, so that every turn brings you back to a familiar idea at a "
              "higher level of understanding, where it connects with ideas that it could not reach before.\n"},
    /* 12 */ {"\tYour Own Understanding",
              "\tThe essay is divided into sections and paragraphs so that you can study it a part at a time, "
              "and you may return to any part whenever you wish. Yet it is best read whole, in one sitting, "
              "with full concentration and without distraction, because its ideas are interconnected and each "
              "one depends on all the others. A single paragraph read alone may seem strange; read in its "
              "place, it becomes clear.\n"
              "\tDo not be discouraged if much of it seems obscure at first. Read it again, on another day and "
              "in another mood, and notice what has changed in you since the last reading. With each reading, "
              "ideas that seemed separate begin slowly to coalesce into an expanded awareness that lies beyond "
              "the reach of words.\n"
              "\tIn time that awareness opens your viewpoint as a flower opens in spring, gently, in its own "
              "season and of its own accord, to an understanding that goes beyond both logic and superstition: "
              "your own.\n"},
    /* 13 */ {"< The Veyrolith >", ""},
    /* 14 */ {"\tConsciousness of the One Identity", ""},
    /* 15 */ {"\tPart-Identity within All That Is", ""},
    /* 16 */ {"\tLove as Time to Know Existence", ""},
    /* 17 */ {"\tWave and Particle in Space and Time", ""},
    /* 18 */ {"\tUnity of the Wave-Particle Duality", ""},
    /* 19 */ {"\tSpin of Time and Space Consciousness", ""},
    /* 20 */ {"\tChanging Time, Different Space", ""},
    /* 21 */ {"\tKnowing the Limitless Unknown", ""},
    /* 22 */ {"\tTrinity of Identity, Form, and Awareness", ""},
    /* 23 */ {"\tDual Identity of Self and World ", ""},
    /* 24 */ {"\tDual Form of Mind and Body", ""},
    /* 25 */ {"\tDual Awareness of Past and Future", ""},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadAknowLibrary1()
{
    BeginLibrary(Libraries.AknowLibrary, 60, AknowTextWidth);
    StoreEntries(Libraries.AknowLibrary, AknowTextWidth, kFirst, kEntries);
}

}  // namespace kvr
