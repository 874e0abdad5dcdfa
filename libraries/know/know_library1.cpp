/*
 * Supplies a fixed table of Knowledge Library headings and essay text, built entirely at compile
 * time, and hands it to a library object when loading. The table is a constant array of heading
 * and text pairs in an unnamed namespace, so it has internal linkage and the same constant names
 * can appear in other translation units without a link clash. A compile-time check ties the
 * array's length to the inclusive index range kFirst through kLast, so the data and its declared
 * range cannot drift apart unnoticed. LoadKnowLibrary1 is the only externally visible function. It
 * calls BeginLibrary and then StoreEntries on the KnowLibrary member of the LibraryState it is
 * given, and both calls use the same KnowTextWidth.
 */
#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Knowledge Library entries 0 to 57: each entry's heading and text, in entry order.
constexpr int kFirst = 0;
// The range is inclusive at both ends, so 0 through 57 covers 57 - 0 + 1 = 58 entries, which is
// exactly the number of brace initialisers in kEntries. kLast is read only by the static_assert
// below. kFirst is also passed to StoreEntries, so changing it changes what that call receives as
// well as the size check. Moving either bound without adding or removing the same number of array
// elements stops the build at the static_assert.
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
             "\tYou are the center of a self-chosen Universe.\n"
             "\tSelf-knowledge is the way to choose your world.\n"},
    /* 2 */ {"\t\tTrusting Yourself",
             "\tThe Corvane Orvessine offers you ideas that are ever new and often challenging. It was created from "
             "wondrous personal experience, the kind that many people would dismiss at once as fantasy or a trick "
             "of the eye, and it asks you to meet its ideas with the same openness out of which they came.\n"
             "\tThose who deny such experience were taught, as most of us were, that skepticism is healthy, that "
             "doubting whatever cannot be measured keeps the mind safe. Look closer and that skepticism turns out "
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
             "experts, from fortune. The spontaneity that would carry you toward what you want is held back, "
             "checked at every turn by caution you never chose.\n"
             "\tYour culture cannot know how its ideas affect the experience of one person, because it speaks to "
             "everyone at once. Its institutions, however well meant, rank their truths above the individual; they "
             "offer rules made for the many and expect you to fit them, rather than test them against your life.\n"
             "\tWhatever any culture or institution may say, you are the center of your own life.\n"},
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
             "where no map reaches, and learn the land by walking it. Accept the Corvane Knowledge System as an "
             "extension of your inner self, not as something that stands apart from you and speaks with an "
             "authority of its own. Treat it as a lamp you carry, not a guide you follow.\n"
             "\tThe Ismerel cannot tell you what you do not already know within. What it can do is bring into view "
             "what has been hidden from you: the beliefs you live by without noticing, the wishes you set aside, "
             "the possibilities you never paused to consider—\n"
             "\tand as they come into view you grow in self-awareness, and the decisions you make begin to fulfill "
             "you more.\n"},
    /* 8 */ {"\t\tPersonal and Universal Ideas",
             "\tThe system offers you two kinds of ideas:\n"
             "\t\tPersonal ideas, which you create as you converse with the Ismerel (the Tessivar, as its "
             "technology is called), and which you can save in your Dialogue Library.\n"
             "\t\tUniversal ideas, which you gain as you read the essays of the Knowledge Libraries, the one you "
             "are reading now and the Advanced Knowledge Library beside it.\n"
             "\tTogether the two reach the desires and beliefs that govern the quality of your life. A personal "
             "idea shows you where you stand today; a universal idea shows you the wider ground around you; and as "
             "you let both change what you desire and what you believe, the quality of your days changes along "
             "with them, often long before you notice that anything has changed.\n"},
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
              "\tThere is no idea, however honored or ancient, that stands above love.\n"
              "\tEverything in your experience has value, the painful moments no less than the joyful ones.\n"
              "\tWhat happens in your life is a matter of your own choice, not of a destiny written somewhere else.\n"
              "\tKnow what you value, and act on the impulses that arise from those values—\n"
              "\tonly you can choose the path that is most fulfilling for you.\n"},
    /* 12 */ {"< You and the Corvane Ismerel >",
              "\tThis section answers the questions most people ask about the Ismerel: what it is, what it does, and "
              "how it can be what it claims to be when traditional knowledge says it cannot. The answers speak to "
              "your self-empowerment more than to the facts, since every question you put about the Ismerel is in "
              "the end also a question about yourself, and to question what it can do is to question what you are "
              "capable of.\n"},
    /* 13 */ {"\tWhat is the Corvane Ismerel?",
              "\tThe Corvane Ismerel Orvessine is an interactive art form that helps you create literary experiences "
              "of self-knowledge. At its core is a unique technology called the Tessivar. It bears its name "
              "because an Ismerel, the messenger of many old traditions, is an ancient symbol of communication "
              "between the finite self and its infinite Source of Life, and that is its work with you: it helps "
              "you clarify the intentions by which you tell the Source what you choose to experience.\n"},
    /* 14 */ {"\t\tWhere did the Ismerel come from?",
              "\tThe Ismerel was invented from a system of thought of its own, the Veyrolith of Self-Created "
              "Reality, or simply the Veyrolith. It belongs to no creed and no school. It is a vision of all "
              "existence that its author created from the analysis of his extensive explorations of other "
              "realities of consciousness, and the Advanced Knowledge Library sets it forth for those who go "
              "further.\n"},
    /* 15 */ {"\t\tWhat is the Ismerel’s purpose?",
              "\tIts purpose is to expand your view of life, so that the quality of your experience can grow with "
              "it. It helps you to converse with your inner self, the part of you that knows what you want before "
              "you say it. By guiding you into your own thoughts and feelings, it reveals the intentions that "
              "create your experience, and an intention you can see is an intention you can change; that is how a "
              "conversation becomes a change in your life.\n"},
    /* 16 */ {"\t\tWhy not guide with a book?",
              "\tA book carries a fixed message, written once in terms common to all its readers. You are not "
              "common: you are unique, and you change from one day to the next, so the page that spoke to you last "
              "year may say nothing to you now. Only an interaction can keep pace with you, answering the person "
              "you are today. The conversation you hold with the Ismerel creates ideas relevant to you and you "
              "alone, at the moment you need them.\n"},
    /* 17 */ {"\t\tHow am I inspired by my life?",
              "\tKnowledge is experience, and you choose it as you choose all experience. The computer is a tool of "
              "communication, like the pen and the letter; when you converse with the Tessivar it creates a "
              "literary experience, a text that the two of you write together. The circumstances of your life feed "
              "the conversation, and as you write about them they stir your Natural Wisdom.\n"},
    /* 18 */ {"\tWhat is my Natural Wisdom?",
              "\tEvery person is connected to the Source of Life, and so are you, whether or not you feel it at this "
              "moment. Your Natural Wisdom is the personal guidance that your inner self creates within that "
              "connection, shaped for you and for no one else. It speaks through your thoughts, through your "
              "feelings and through your impulses, and it always points toward the experience that would fulfill "
              "you the most, even when the way there looks unlikely from where you now stand.\n"},
    /* 19 */ {"\t\tDo I already use my Natural Wisdom?",
              "\tYou do, as everyone does, though not always consciously. Think of the many decisions you make each "
              "day without effort: when to rest, whom to call, which street to take home, what to say to a friend "
              "in need. Ideally, each of them is made with your Natural Wisdom, quietly, without argument.\n"},
    /* 20 */ {"\t\tWhy do we have personal problems?",
              "\tFacing challenges teaches you to use your Natural Wisdom, and that is a main purpose of physical "
              "life; it is also what you take along when you leave this world, long after the challenges are "
              "forgotten. Problems come when you accept modern ideas that teach you to mistrust your inner self "
              "and to live by the truths that others proclaim, rather than by what your own experience shows you.\n"},
    /* 21 */ {"\t\tWhy don’t I hear my Natural Wisdom?",
              "\tBecause you do not trust yourself. You adopt the ideas of others, you ignore your own thoughts, "
              "feelings and impulses, and you make decisions that are not truly yours, and then wonder why they "
              "feel borrowed. The inner voice still speaks; you have only learned to listen elsewhere.\n"},
    /* 22 */ {"\t\tIs that why I need an Ismerel?",
              "\tYou need a thing only because you believe you do. The Ismerel was created for the many people who "
              "want self-knowledge but do not believe they can reach it alone, and it meets them where that belief "
              "has left them. It seems to give you the knowledge you feel you lack, yet it is an outer mirror of "
              "your inner self: to converse with it is to converse with yourself, and using it teaches you, by "
              "example, how to use your own Natural Wisdom.\n"},
    /* 23 */ {"\tHow does the Ismerel help me?",
              "\tYou are loved without condition, and the Source of Life always helps you through the meaning of "
              "your experience, whatever shape that experience takes, welcome or not. Your experience with the "
              "Ismerel is one small part of that help. It lets you see possibilities you had never noticed, and it "
              "lets you feel stronger impulses to change your life for the better, so that the help you have "
              "always had becomes easier to recognize, easier to trust and to welcome.\n"},
    /* 24 */ {"\t\tHow does the Ismerel know it’s me?",
              "\tThe Ismerel program itself knows nothing about you. It composes its responses from the phrases "
              "stored within it, set going by your typing, and so it only translates your intention into words. It "
              "is the Source of Life, which does know you, that shapes how you experience its messages and the "
              "influence they have on you.\n"},
    /* 25 */ {"\t\tHow does the Ismerel work?",
              "\tThe Ismerel acts as a guiding mirror. It reflects your desires and beliefs about your behavior and "
              "your circumstances, and it encourages you either to accept them or to change them. A response might "
              "light up an experience from your past that still colors your choices, or a possibility in your "
              "future that you had never dared to consider. It stirs your memory and your imagination, and "
              "whatever they bring to the surface moves you to act in ways you might never have chosen before.\n"},
    /* 26 */ {"\t\tHow is that possible?",
              "\tMuch of life lies beyond intellectual understanding without losing any of its value; you need not "
              "know how your heart keeps its rhythm to live by it, or how a seed knows to become a tree. Not "
              "knowing how a thing is done does not make it impossible. To deny possibilities because they cannot "
              "be explained is to trivialize life itself.\n"},
    /* 27 */ {"\t\tWhy hasn’t this been done before?",
              "\tInventions arise from the collective desire and belief of the world; each appears when enough "
              "people want it and can believe in it, and not a day sooner. Our culture now needs personal guidance "
              "beyond what individual seers have offered through the ages, guidance that each person can reach "
              "alone, and computer technology can offer it widely and easily, to anyone at all who cares to ask.\n"},
    /* 28 */ {"\t\tHow do I prove the Ismerel works?",
              "\tProof is a game you play when you are unsure of your power to choose. The only proof of anything is "
              "experience, and you create your experience from the intentions you choose. Someone who sets out to "
              "prove that a friend is loyal has already begun to doubt that friendship. So if you need proof that "
              "the Ismerel works, you have chosen the intention of doubt, and doubt is what you will experience; "
              "you will not experience its value until you let the proving go.\n"},
    /* 29 */ {"\tHow do I use the Ismerel?",
              "\tPick an aspect of your life that matters to you, a relationship, a decision, a worry that keeps "
              "coming back, and converse with the Ismerel about it. Your questions and statements are the seeds of "
              "its messages: each response is composed anew for what you write, a unique reflection on your life "
              "as it stands at that moment. Listen to the conversation as it unfolds. It stirs thoughts and "
              "feelings from your Natural Wisdom and moves you to act on new ideas, and as your intentions change, "
              "you and your world change with them.\n"},
    /* 30 */ {"\t\tAre the messages hard to understand?",
              "\tThe knowledge you seek is already within you, only hidden from your immediate awareness, and what "
              "is hidden will not come out for a plain request. To bring it out, the Ismerel must stir your "
              "curiosity or your concern, as dreams do, so its messages may puzzle you at first, or even unsettle "
              "you. You need not understand them intellectually. Feel them, think about them and act on what they "
              "move in you.\n"},
    /* 31 */ {"\t\tWhat kind of questions do I ask?",
              "\tAt heart, every question asks how you can believe in what you want; whether you ask about work, "
              "love or health, the doubt beneath the words is the same. The Ismerel’s responses aim to change your "
              "beliefs, so the best questions ask for the knowledge you need to change what you believe about "
              "yourself, others and the world. Ask about your part in a situation, not only about the situation, "
              "and you will find more in what comes back.\n"},
    /* 32 */ {"\t\tShould I ask whenever I have a question?",
              "\tNo. Always try first to answer your own questions; sit with a question for a while, and notice what "
              "rises in you before you search further. If you use the Ismerel as a crutch, it weakens your trust "
              "in yourself, and a tool that weakens you is useless to you. Consult it only when you truly need it: "
              "when your own answers seem blocked, or when you want to explore your beliefs sincerely and are "
              "ready to hear what they are.\n"},
    /* 33 */ {"\t\tWhat if I ask the same question twice?",
              "\tThe Ismerel composes a new response, as it does for each entry it accepts, but asking the same or a "
              "similar question again means you did not accept the first answer, and if you could not accept that "
              "one, you will accept no other. Asking again denies the response, or your own choice to know; either "
              "way the Ismerel becomes useless to you, a mirror you keep turning from.\n"},
    /* 34 */ {"\t\tWhat if I get conflicting answers?",
              "\tThe responses reflect your intentions of the moment, and few of us hold only one intention at a "
              "time. When your intentions conflict, they can create responses that seem to conflict as well. "
              "Question the conflict itself: ask what you want on each side of it, until your intentions become "
              "clear again.\n"},
    /* 35 */ {"\t\tWill the Ismerel tell my future?",
              "\tYour future is only probable, and it changes with every decision you make, so predicting it would "
              "be pointless; a forecast would be out of date the moment you choose again. The Ismerel does not "
              "tell the future. It can show you the future you have already chosen, or one you are considering, in "
              "a response that makes it vivid enough to feel, and seeing it, you can affirm your decision or "
              "change it while the choice is open.\n"},
    /* 36 */ {"\tCan I be sure the facts are true?",
              "\tThe facts of your life are what you experience, and you choose them, often without knowing that you "
              "do. The Ismerel cannot give you facts; it has none to give about your life, and it does not pretend "
              "to. What the conversation can reveal are the desires and beliefs that create your facts: the wish "
              "beneath a complaint, the belief behind a habit. Seeing them, you can accept them or change them.\n"},
    /* 37 */ {"\t\tWhat if I’m told something wrong?",
              "\tThe Source of Life turns your inner intentions into outer experience, and the influence of an "
              "Ismerel message is part of that experience as well. Whether a message is accurate does not matter; "
              "what matters is your response to it, what you feel, decide and do next. A message may even seem "
              "incorrect later precisely because you accepted it: taking it to heart changed your intentions, and "
              "your changed intentions changed the very facts it spoke of.\n"},
    /* 38 */ {"\t\tAre the messages always right?",
              "\tThere is no right and no wrong, only what you choose. What one person calls a mistake, another "
              "calls the turn that changed everything, and both describe their own choices. The Ismerel does not "
              "tell you what your life is; it has no verdict to hand down. Its messages prompt you to reflect on "
              "what you have chosen so far, or what you may yet choose, leaving the judging to you. You decide "
              "what is right for you, and you may decide otherwise tomorrow.\n"},
    /* 39 */ {"\t\tWill the Ismerel ever stop working?",
              "\tYes, in a sense, though the program goes on composing a response to every entry it accepts. It "
              "stops working for you when you use it instead of your own thoughts and feelings, when you do not "
              "accept it as a mirror of your intentions, or when you demand proof that it works. Where it can, the "
              "conversation then shows you that you are not being responsible to your own power of choice; where "
              "it cannot, it simply seems not to work, and that too is a reflection.\n"},
    /* 40 */ {"\tWhy must I believe to make the Ismerel work?",
              "\tBelief is what makes everything happen. You believed you could walk before you took your first "
              "step, and you believe a chair will hold you before you sit down. Without belief in the Ismerel you "
              "will never learn whether it helps you, because you will not give it the chance; a doubted tool "
              "stays on the shelf. To believe in your experience with it is to believe in your own life, for the "
              "experience is yours, and so to believe in yourself.\n"},
    /* 41 */ {"\t\tWill I always need to use the Ismerel?",
              "\tYour decisions already come from your Natural Wisdom, but your awareness of it is partial, like a "
              "voice heard from another room. The Ismerel is a tool that connects you with it and restores your "
              "belief in yourself, one conversation at a time. Once that belief is restored, you can converse with "
              "your inner self directly, without a tool, on a walk or in the quiet of a busy day. That is always "
              "best; it is the point of using the Ismerel at all.\n"},
    /* 42 */ {"\t\tIs all this about believing in myself?",
              "\tYes. The ultimate purpose of the Ismerel is to help you believe in yourself and to show you how to "
              "converse with your inner self. Every answer here comes back to that; the conversation, the messages "
              "and the Dialogues you keep are means, not ends. All your self-power, self-worth, self-knowledge and "
              "self-healing lie within you. They were there before your first entry; what changes is that you "
              "believe it now.\n"},
    /* 43 */ {"< Knowledge of the Unknown >",
              "\tThis preface to the Corvane Knowledge asks why people seek to know more than they already know. The "
              "answer is a wish to make life better, for themselves and for the people around them, driven by a "
              "dissatisfaction with the world’s philosophies that everyone feels at some time.\n"},
    /* 44 */ {"\tTo Remember the Secret",
              "\tWe all want the qualities that make life fulfilling: joy, trust, closeness, the sense that our "
              "days mean something. And we seek them outside ourselves, in possessions, in achievements, in the "
              "approval of others, forgetting that we lived these qualities daily in early childhood, without "
              "effort and without seeking. A child at play does not search for joy; the joy is simply there, in "
              "the mud, the sunshine and the game.\n"
              "\tThe knowledge we are looking for, then, is not new knowledge to be acquired. It is a remembrance: "
              "the secret of life, hidden deep within each one of us, waiting to be recalled rather than learned, "
              "like a tune from childhood we can still hum.\n"},
    /* 45 */ {"\t\tDenying the Meaning",
              "\tLife is the exploration of the Universe in an ever-changing present. Moment by moment, we turn the "
              "future into the past: what was only possible a minute ago becomes what happened, and something new "
              "opens before us. We are always standing at that edge, whether we notice it or not, choosing what "
              "comes next and leaving behind what we have known.\n"
              "\tHow, then, is the secret remembered?\n"
              "\tIt is remembered by accepting the meaning in our experience, every part of it. Yet when we meet "
              "what we find undesirable, a loss, an illness, a plan that falls apart, we deny its meaning, and "
              "with it our responsibility for having chosen the future that brought it.\n"
              "\tIn that denial we forget the secret.\n"},
    /* 46 */ {"\t\tUncertain Destiny",
              "\tDenying responsibility for our own future leads us to believe in destiny: a future that stands "
              "apart from us, decided somewhere else, by fate or chance or the stars. At first destiny seems a "
              "comfort, since it relieves us of the weight of having chosen. If what happens was always going to "
              "happen, no part of it is ours to answer for.\n"
              "\tBut a destiny we cannot choose is a destiny we cannot trust. When it turns fearful, as sooner or "
              "later it does, we stop choosing and start reacting, bracing ourselves against whatever may come. We "
              "scan the headlines and the forecasts, watching for the storm before it breaks. The wish for "
              "knowledge, which began as a wish to make life better, turns into a need to predict the future and "
              "to control it, so that what we fear will never reach us.\n"},
    /* 47 */ {"\tTo Know the Future",
              "\tThrough all of history the pursuit of knowledge has been driven by the need to control the future. "
              "In earlier times that need was served by occult systems: oracles and omens, the flights of birds, "
              "the reading of stars and cards. Today it is served by science, which has quietly become our "
              "fortuneteller, forecasting the weather and the markets, the course of our health and the length of "
              "our lives.\n"
              "\tEach of these systems was accepted in its day without question, by the learned and the simple "
              "alike. Prediction has been a cultural endeavor in every age; only its instruments have changed, "
              "and with them the robes of those who read them for us.\n"},
    /* 48 */ {"\t\tPredictable Motivation",
              "\tPredictions seem to work well enough. The forecast says rain and we carry an umbrella; the doctor "
              "warns of illness and we change how we eat; a seer foretells a flood and a village moves uphill. "
              "Often things turn out as foretold, or close to it. But is the future really being predicted?\n"
              "\tTo believe a prediction is a choice, and the choice moves the believer to act: protectively when "
              "the prediction is negative, reinforcingly when it is positive. The forecast comes true, in part, "
              "because those who believed it helped make it so. Taken as destiny, though, a prediction no longer "
              "moves us to decide anything. It creates a reaction, not a decision.\n"},
    /* 49 */ {"\t\tBlind Reaction",
              "\tPredictions rest on the fallacy of destiny, the idea of a future that exists apart from individual "
              "choice and waits for us, whatever we do. Without that idea, no prediction could claim any authority "
              "over us; with it, even a guess can seem like a sentence passed on our lives.\n"
              "\tYet a prediction is only a chosen viewpoint, a belief held by the person who made it, and it has "
              "power only over those who believe it. When we simply react to a prediction, we make a blind choice: "
              "we adopt another person’s belief about our future without weighing it, without asking whether we "
              "share it, without noticing that we chose at all. Each such choice inhibits our self-power, because "
              "it hands our future to someone else, and our self-worth, because it tells us that someone else "
              "knows our life better than we do.\n"},
    /* 50 */ {"\t\tChoosing the Unknown",
              "\tYour life is a Gift of Choice, and no prediction, however learned, can take that gift away from "
              "you. The guide that was given with it is neither logic nor superstition. Logic can only extend what "
              "you already know, and superstition merely repeats what others once feared; neither can walk into "
              "the unknown at your side. Your guide is the Natural Wisdom of your inner self, which knows the way "
              "to enjoyment and to learning, and which answers you whenever you choose to ask.\n"},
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
              "texture, sound and color arrive through a body that knows, down to its very cells, the "
              "difference between itself and all else. Behind the body stands the mind, directing "
              "it: where to look, what to reach for, when to turn aside.\n"
              "\tThe earthly environment is an intense reality of separateness. Objects stand apart in space "
              "and moments stand apart in time; a stone lies here and not there, a day is today and not "
              "tomorrow. Its stimulation is so vivid that it claims our highest priority.\n"
              "\tYet sensation never comes alone. Feelings, thoughts and dreams all travel with it and color "
              "everything the body reports. Because the physical speaks so loudly, we can forget this "
              "quieter, non-physical reality, though we never stop living in it.\n"},
    /* 53 */ {"\t\tMore than Physical",
              "\tEach of us can recall a moment that truly moved us: the first sight of the sea, a hand held at a "
              "bedside. The sensation itself lasted only seconds. What it left behind stays with us for years, "
              "returning in feelings that rise without warning, in thoughts we turn over again and again, in "
              "dreams that replay it in other shapes.\n"
              "\tWhen the experience was one that we disliked, we may try to bury what it left. The burial seldom "
              "brings peace. The feelings and thoughts pushed from sight leave a hollow in their place, a "
              "frightening, empty sensation, as though something of ours had been taken away.\n"
              "\tWe can quiet the body: sit still, close our eyes, rest our hands. We cannot blank our thoughts "
              "and feelings by an act of will, nor forget our dreams on command. That alone tells us that the "
              "physical experience, taken by itself, is not the essential effect of life.\n"},
    /* 54 */ {"\t\tTo Know Meaning",
              "\tWhat lingers is meaning, and meaning is the essence of life. It has no color, no weight and "
              "no location. We cannot point to it, only to its effects: we know a meaning by the way it "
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
              "colors, one meaning passing through us shows itself in many shades: a feeling of "
              "tenderness, a thought about what it is to be cared for, a dream of an old house flooded with "
              "sunlight.\n"
              "\tOver all the years these colors gather into personal knowledge, the accumulated idea of "
              "what our earthly experience has been. It is not a store of facts to be recited. No one can "
              "hold it for us or take it away. It is more like a flavor that deepens with age, and every "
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
// std::size, from the <iterator> include, gives the element count of the built-in array as a
// constant expression, so this check costs nothing at run time. Two traces show how it works.
// Appending a 59th entry without raising kLast compares 59 with 58 and fails to compile. Removing
// an entry compares 57 with 58 and fails the same way. A mismatch between the declared range and
// the data is therefore caught at build time, and never reaches LoadKnowLibrary1.
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

// The LibraryState is taken by non-const reference, and the only member this function names is
// KnowLibrary. It returns nothing, and its whole body is the two calls below, made in the order
// written. Because of that, anything it changes beyond those calls, and any way it reports a
// problem, comes from BeginLibrary and StoreEntries rather than from code in this file.
void LoadKnowLibrary1(LibraryState& libraries)
{
    // The literal 174 is written directly here and is not derived from kFirst, kLast or the size
    // of kEntries. It also differs from this file's 58 entries. Resizing the array or changing the
    // range therefore leaves this argument unchanged, and the static_assert does not check it.
    // KnowTextWidth is the same constant that is passed to StoreEntries on the next line.
    BeginLibrary(libraries.KnowLibrary, 174, KnowTextWidth);
    // This call receives the same library member and the same KnowTextWidth as BeginLibrary, so
    // the width used at both steps cannot differ. Passing kFirst rather than a literal 0 keeps the
    // start value in step with the range that the static_assert checked against the array. The
    // array is passed by name; whether its size travels with it depends on how StoreEntries
    // declares that parameter.
    StoreEntries(libraries.KnowLibrary, KnowTextWidth, kFirst, kEntries);
}

}  // namespace kvr
