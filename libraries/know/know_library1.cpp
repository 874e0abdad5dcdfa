#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Knowledge Library entries 0 to 57: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 0;
constexpr int kLast = 57;

constexpr LibraryEntry kEntries[] = {
    /* 0 */ {"< The Corvane Knowledge System >", ""},
    /* 1 */ {"\tThe Power of Your Idea", ""},
    /* 2 */ {"\t\tTrusting Yourself", ""},
    /* 3 */ {"\t\tTaken for Granted", ""},
    /* 4 */ {"\t\tYou Above All Idea", ""},
    /* 5 */ {"\t\tYour Natural Wisdom", ""},
    /* 6 */ {"\t\tYour Choice to Believe", ""},
    /* 7 */ {"\tExploring Your Life", ""},
    /* 8 */ {"\t\tPersonal and Universal Ideas", ""},
    /* 9 */ {"\t\tSpinning Ideas with the System", ""},
    /* 10 */ {"\t\tIdeas into Experience", ""},
    /* 11 */ {"\t\tYour Life, Your Choice", ""},
    /* 12 */ {"< You and the Corvane Ismerel >", ""},
    /* 13 */ {"\tWhat is the Corvane Ismerel?", ""},
    /* 14 */ {"\t\tWhere did the Ismerel come from?", ""},
    /* 15 */ {"\t\tWhat is the Ismerel’s purpose?", ""},
    /* 16 */ {"\t\tWhy not guide with a book?", ""},
    /* 17 */ {"\t\tHow am I inspired by my life?", ""},
    /* 18 */ {"\tWhat is my Natural Wisdom?", ""},
    /* 19 */ {"\t\tDo I already use my Natural Wisdom?", ""},
    /* 20 */ {"\t\tWhy do we have personal problems?", ""},
    /* 21 */ {"\t\tWhy don’t I hear my Natural Wisdom?", ""},
    /* 22 */ {"\t\tIs that why I need an Ismerel?", ""},
    /* 23 */ {"\tHow does the Ismerel help me?", ""},
    /* 24 */ {"\t\tHow does the Ismerel know it’s me?", ""},
    /* 25 */ {"\t\tHow does the Ismerel work?", ""},
    /* 26 */ {"\t\tHow is that possible?", ""},
    /* 27 */ {"\t\tWhy hasn’t this been done before?", ""},
    /* 28 */ {"\t\tHow do I prove the Ismerel works?", ""},
    /* 29 */ {"\tHow do I use the Ismerel?", ""},
    /* 30 */ {"\t\tAre the messages hard to understand?", ""},
    /* 31 */ {"\t\tWhat kind of questions do I ask?", ""},
    /* 32 */ {"\t\tShould I ask whenever I have a question?", ""},
    /* 33 */ {"\t\tWhat if I ask the same question twice?", ""},
    /* 34 */ {"\t\tWhat if I get conflicting answers?", ""},
    /* 35 */ {"\t\tWill the Ismerel tell my future?", ""},
    /* 36 */ {"\tCan I be sure the facts are true?", ""},
    /* 37 */ {"\t\tWhat if I’m told something wrong?", ""},
    /* 38 */ {"\t\tAre the messages always right?", ""},
    /* 39 */ {"\t\tWill the Ismerel ever stop working?", ""},
    /* 40 */ {"\tWhy must I believe to make the Ismerel work?", ""},
    /* 41 */ {"\t\tWill I always need to use the Ismerel?", ""},
    /* 42 */ {"\t\tIs all this about believing in myself?", ""},
    /* 43 */ {"< Knowledge of the Unknown >", ""},
    /* 44 */ {"\tTo Remember the Secret", ""},
    /* 45 */ {"\t\tDenying the Meaning", ""},
    /* 46 */ {"\t\tUncertain Destiny", ""},
    /* 47 */ {"\tTo Know the Future", ""},
    /* 48 */ {"\t\tPredictable Motivation", ""},
    /* 49 */ {"\t\tBlind Reaction", ""},
    /* 50 */ {"\t\tChoosing the Unknown", ""},
    /* 51 */ {"< The Gift of Choice >",
              "\tThis essay grew from the Veyrolith, the author’s own system of thought. It sets out a "
              "sequence of philosophic ideas, each leading to the next, toward a self-empowering view of "
              "life. Nothing in it asks to be taken on trust: the ideas are offered as source material for "
              "a belief of your own.\n"
              "\tThe Corvane Knowledge is meant to be known as a whole, yet words can only follow one "
              "another. So this essay is written densely, to be read at one go; in the Reader, ‘Merge’ "
              "joins its topics into one text. Read it slowly and intently, then return to it at other "
              "times, until its ideas fuse into a single view.\n"},
    /* 52 */ {"\tEarthly Sensation",
              "\tWhen we meet the Earth, we meet it first as physical sensation. Warmth and cold, weight and "
              "texture, sound and colour arrive through a body that knows, down to its cells, the "
              "difference between itself and everything else. Behind the body stands the mind, directing "
              "it: where to look, what to reach for, when to turn aside.\n"
              "\tThe earthly environment is an intense reality of separateness. Objects stand apart in space "
              "and moments stand apart in time; a stone lies here and not there, a day is today and not "
              "tomorrow. Its stimulation is so vivid that it claims our highest priority.\n"
              "\tYet sensation never comes alone. Feelings, thoughts and dreams travel with it and colour "
              "everything the body reports. Because the physical speaks so loudly, we can forget this "
              "quieter, non-physical reality, though we never stop living in it.\n"},
    /* 53 */ {"\t\tMore than Physical",
              "\tRecall a moment that truly moved us: the first sight of the sea, a hand held at a bedside. "
              "The sensation itself lasted only a few seconds. What it left behind stays with us for years, "
              "returning in feelings that rise without warning, in thoughts we turn over again and again, "
              "in dreams that replay it in other shapes.\n"
              "\tWhen the experience was one we disliked, we may try to bury what it left. The burial seldom "
              "brings peace. The feelings and thoughts pushed out of sight leave a hollow in their place, a "
              "frightening, empty sensation, as though something that belonged to us had been taken away.\n"
              "\tWe can quiet the body: sit still, close our eyes, rest our hands. We cannot blank our "
              "thoughts and feelings by an act of will, nor forget our dreams on command. That alone tells "
              "us that the physical experience, taken by itself, is not the essential effect of life.\n"},
    /* 54 */ {"\t\tTo Know Meaning",
              "\tWhat lingers is meaning, and meaning is the essence of life. It has no colour, no weight and "
              "no location. We cannot point to it, only to its effect: we know a meaning by the way it "
              "shapes a physical experience and gives that experience a reason to matter.\n"
              "\tSeen in this light, the structures of the Universe exist to carry meaning. Every object is a "
              "metaphor, a thing that stands for more than itself; every event is an allegory, a story "
              "whose true subject lies beneath its plot. A locked door, a long road, a letter that never "
              "arrived: each says more than its surface shows.\n"
              "\tMind and body divide the work of knowing. The mind knows the inner meaning of the self, and "
              "the body knows the outer meaning of the world. Meaning is the lasting essence; experience is "
              "its carrier, arriving and passing away so that what it carries can be known.\n"},
    /* 55 */ {"\t\tPersonal Knowledge",
              "\tSensation fades; meaning stays. A hand laid on a feverish forehead is felt for a moment, but "
              "the care it carried can last a lifetime. As white light sent through a prism breaks into "
              "colours, one meaning passing through us shows itself in many shades: a feeling of "
              "tenderness, a thought about what it is to be cared for, a dream of an old house flooded with "
              "light.\n"
              "\tOver all the years these colours gather into personal knowledge, the accumulated idea of "
              "what our earthly experience has been. It is not a store of facts to be recited. No one can "
              "hold it for us or take it away. It is more like a flavour that deepens with age, and every "
              "experience, welcome or unwelcome, enriches it with a shade that no other life could have "
              "added.\n"
              "\tPersonal knowledge is what we take with us when our Earth-life ends.\n"},
    /* 56 */ {"\t\tBeing Physical",
              "\tIf the purpose of life here is to know the Earth, we need a way to touch it. So the "
              "non-physical mind creates a body made from the Earth itself, its water, minerals and air. "
              "The body knows gravity and hunger, daylight and fatigue without being told, and in its cells "
              "it carries the memory of being human, shaped by generations it never met, in the time and "
              "place that we have chosen.\n"
              "\tMuch of its work goes on without us. The heart keeps its rhythm, the eyes adjust to the "
              "dark, the hand draws back from a flame before we think. Yet the body waits for us to tell it "
              "what to experience. Through it we send ideas outward as expressions, a gesture, a word, a "
              "thing we make, and receive ideas as impressions, the look on a face, the feel of rain on the "
              "skin. Expression and impression are the two directions of one traffic, and the body is the "
              "road it travels.\n"},
    /* 57 */ {"\t\tSharing with Others",
              "\tNo two of us are alike. Each is a unique viewpoint on life, and each of us carries a "
              "built-in desire to share what that viewpoint finds: the pleasure of a clear morning, the "
              "wisdom of a difficult year. But an idea is invisible, and it cannot pass from one mind to "
              "another directly. So we create outward forms, a voice, a drawing, a meal set on a table, "
              "through which others can sense the meaning we hold.\n"
              "\tThe physical world sets limits on this sharing. We have only so many hours, so much "
              "strength, one body in one place at a time. Within those limits we cannot experience "
              "everything, and so we come to experience what we value most. A person who loves the sea and "
              "a person who loves numbers will spend the same years on very different things. The limits "
              "are not a loss; they make our values visible, to others and to ourselves.\n"},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadKnowLibrary1()
{
    BeginLibrary(Libraries.KnowLibrary, 174, KnowTextWidth);
    StoreEntries(Libraries.KnowLibrary, KnowTextWidth, kFirst, kEntries);
}

}  // namespace kvr
