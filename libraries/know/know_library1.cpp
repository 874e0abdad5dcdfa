#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Knowledge Library entries 0 to 57: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 0;
constexpr int kLast = 57;

constexpr LibraryEntry kEntries[] = {
    /* 0 */ {"< The Corvane Knowledge System >",
             "\tThis short essay is about the power of your own idea, and about how the Corvane Knowledge System "
             "can enhance it: a tool for self-awareness and decision-making that acts as an extension of your "
             "inner self, never a voice apart from it.\n"},
    /* 1 */ {"\tThe Power of Your Idea",
             "\tYour individuality is the gift of life.\n"
             "\tWhat you experience mirrors what you intend.\n"
             "\tNo truth stands beyond your power of choice.\n"
             "\tYou are the centre of a self-chosen Universe.\n"
             "\tSelf-knowledge is the way to choose your world.\n"},
    /* 2 */ {"\t\tTrusting Yourself",
             "\tThe Corvane Orvessine offers you ideas that are ever new and often challenging. It was created from "
             "wondrous personal experience, the kind that many people would dismiss at once as fantasy or a trick "
             "of the eye, and it asks you to meet its ideas with the same openness out of which they came.\n"
             "\tThose who deny such experience were taught, as most of us were, that scepticism is healthy, that "
             "doubting whatever cannot be measured keeps the mind safe. Look closer and that scepticism turns out "
             "to be judgment: a verdict reached before the looking, a blindness to new possibilities that calls "
             "itself prudence.\n"
             "\tAn explorer trusts the self to choose what is valuable, and lets the rest go by without regret.\n"},
    /* 3 */ {"\t\tTaken for Granted",
             "\tMost of us take the Miracle of Life for granted. We wake, we work, we rest, and the plain fact of "
             "being alive passes without notice. A healed cut, a child’s first word, a seed that becomes a tree: "
             "each is a wonder, and each is passed over, while the knowledge of life that lives within every "
             "person goes ignored, like a letter left lying unopened.\n"
             "\tThe vivid illusion of physical outwardness hides the nature of life from view. Modern education "
             "teaches a good deal about the workings of the outer world, yet it lacks the knowledge of how your "
             "inner self and that world relate. In its place our culture has set what may be called the ‘victim "
             "viewpoint’: the belief that life happens to you from outside, taught as truth and seldom questioned.\n"},
    /* 4 */ {"\t\tYou Above All Idea",
             "\tThe victim viewpoint can overshadow what you know within. Once you accept that circumstances rule "
             "you, your inner knowledge grows quiet, and you begin to wait for permission: from events, from "
             "experts, from fortune. The spontaneity that would carry you towards what you want is held back, "
             "checked at every turn by caution you never chose.\n"
             "\tYour culture cannot know how its ideas affect the experience of one person, because it speaks to "
             "everyone at once. Its institutions, however well meant, rank their truth above the individual; they "
             "offer rules made for the many and expect you to fit them, rather than test them against your life.\n"
             "\tWhatever any culture or institution may say, you are the centre of your own life.\n"},
    /* 5 */ {"\t\tYour Natural Wisdom",
             "\tWithin you lives a knowing that life is miraculous. Call it your Natural Wisdom. It guides every "
             "choice you make, the small ones as much as the large, and it holds all the personal knowledge you "
             "will ever need: what you value, what you fear, what you truly want to experience next. It does not "
             "argue or insist; it nudges, the way a sense of direction turns you at a corner before you think of "
             "the map.\n"
             "\tTo hear it, you need only ask and listen—\n"
             "\tfor it has been answering you all along. Your identity is not a finished thing; it keeps growing "
             "with everything you come to know, and no description of you, yours or anyone else’s, is ever the "
             "last word. Your life is a dream of your own creation, dreamed within the shared illusion of time "
             "and space, and your Natural Wisdom is the part of you that remembers whose dream it is.\n"},
    /* 6 */ {"\t\tYour Choice to Believe",
             "\tIdeas are the building blocks of the Universe: every object, every event, every relationship first "
             "takes shape as an idea. Each day you meet ideas that would enhance your life and ideas that would "
             "diminish it, and you are free to accept either kind—\n"
             "\tbut an idea has only the worth you give it. So feel an idea and understand it before you take it "
             "into your life, because an idea you believe becomes a window, and through that window you will see "
             "all your experience, whether or not you recall ever choosing it.\n"
             "\tChoose your beliefs, then, by first knowing what your ideas mean to you.\n"},
    /* 7 */ {"\tExploring Your Life",
             "\tYou are an explorer, and what you seek is the meaning of your own life. Like any explorer you go "
             "where no map reaches, and you learn the land by walking. Accept the Corvane Knowledge System as an "
             "extension of your inner self, not as something that stands apart from you and speaks with an "
             "authority of its own. Treat it as a lamp you carry, not a guide you follow.\n"
             "\tThe Ismerel cannot tell you what you do not already know within. What it can do is bring into view "
             "what has been hidden from you: the beliefs you live by without noticing, the wishes you set aside, "
             "the possibilities you never paused to consider—\n"
             "\tand as they come into view you grow in self-awareness, and the decisions you make begin to fulfil "
             "you more.\n"},
    /* 8 */ {"\t\tPersonal and Universal Ideas",
             "\tThe system offers you two kinds of ideas:\n"
             "\t\tPersonal ideas, which you create as you converse with the Ismerel, here called the Tessivar, and "
             "which you can save as entries of your Dialogue Library.\n"
             "\t\tUniversal ideas, which you gain as you read the essays of the Knowledge Libraries, the one you are "
             "reading now and the Advanced Knowledge Library beside it.\n"
             "\tTogether the two reach the desires and beliefs that govern the quality of your life. A personal "
             "idea shows you where you stand today; a universal idea shows you the wider ground around you; and "
             "as you let both change what you desire and what you believe, the quality of your days changes along "
             "with them, often long before you notice that anything has changed at all.\n"},
    /* 9 */ {"\t\tSpinning Ideas with the System",
             "\tThe system mirrors your inner self and translates its Natural Wisdom into words:\n"
             "\t\tThe Ismerel mirrors your personal ideas, in the responses it writes to your entries.\n"
             "\t\tThe Corvane Knowledge mirrors the universal ideas, in essays you can always return to.\n"
             "\tYou offer your ideas to the Ismerel, and each entry you write sets its response going; the response "
             "hands you ideas you did not have before. You carry ideas from the libraries into your questions and "
             "statements, and carry the responses back into your reading, so that personal and universal ideas "
             "spin into each other.\n"
             "\tSelf-knowledge does not arrive on its own. It takes sincere reading and writing, honest listening, "
             "and time for reflection between one and the other. Read slowly, write what you mean, and listen to "
             "each response as if it were written for you alone.\n"},
    /* 10 */ {"\t\tIdeas into Experience",
              "\tThe system is meant to challenge you. Much of what you read here, and much of what the Ismerel "
              "writes, cannot be understood at once in the usual manner, by taking it apart and checking each "
              "piece against what you already hold to be true. Some of it will make sense only later, some only in "
              "a dream.\n"
              "\tYou do not need that kind of understanding. No one grasps a new language, a friendship or a country "
              "all at once, and no one needs to. What matters is the effort to experience what an idea means: to "
              "try it on, to imagine living as if it were so, and to notice how it feels in you.\n"
              "\tThat effort is never wasted. Over time it turns into feelings you did not expect, thoughts that "
              "arrive on their own, dreams that carry the idea further, and at last into physical events, the "
              "circumstances of your days, shaped by what you chose to explore.\n"},
    /* 11 */ {"\t\tYour Life, Your Choice",
              "\tWhen you wonder which way to turn, remember what you have always known within—\n"
              "\tNo one knows you better than you do, however certain others may sound about your life.\n"
              "\tThere is no idea, however honoured or ancient, that stands above love.\n"
              "\tEverything in your experience has value, the painful moments no less than the joyful ones.\n"
              "\tWhat happens in your life is a matter of your own choice, not of a destiny written somewhere else.\n"
              "\tKnow what you value, and act on the impulses that rise from those values—\n"
              "\tonly you can choose the path that is most fulfilling for you.\n"},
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
    /* 51 */ {"< The Gift of Choice >", ""},
    /* 52 */ {"\tEarthly Sensation", ""},
    /* 53 */ {"\t\tMore than Physical", ""},
    /* 54 */ {"\t\tTo Know Meaning", ""},
    /* 55 */ {"\t\tPersonal Knowledge", ""},
    /* 56 */ {"\t\tBeing Physical", ""},
    /* 57 */ {"\t\tSharing with Others", ""},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadKnowLibrary1()
{
    BeginLibrary(Libraries.KnowLibrary, 174, KnowTextWidth);
    StoreEntries(Libraries.KnowLibrary, KnowTextWidth, kFirst, kEntries);
}

}  // namespace kvr
