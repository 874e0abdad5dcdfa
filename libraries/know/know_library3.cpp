/*
 * Supplies the fixed heading and text for Knowledge Library entries 116 to 173 and hands them over
 * in one call. The data sits in a compile-time array held in an anonymous namespace, so nothing
 * outside this file can reach it except through LoadKnowLibrary3. A static_assert ties the array's
 * length to the declared first and last numbers, so the build fails if an entry is added or
 * dropped without updating them. At run time LoadKnowLibrary3 passes the array, its first number
 * and a width value to StoreEntries, which fills the KnowLibrary member of the caller's
 * LibraryState.
 */
#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Knowledge Library entries 116 to 173: each entry's heading and text, in entry order.
constexpr int kFirst = 116;
// kLast is used only by the static_assert below and is not passed to StoreEntries. Its whole job
// is to state the intended range so the entry count can be checked at compile time. Here 173 - 116
// + 1 = 58, so the array must hold exactly 58 entries; raising kLast to 174 without adding an
// entry would stop the build.
constexpr int kLast = 173;

constexpr LibraryEntry kEntries[] = {
    /* 116 */ {"\tYour Natural Wisdom",
               "\tYou live as one person among billions, in one body, at one address, aware of only a narrow band "
               "of what goes on around you and within you. That separateness is real enough to organize your days "
               "around, yet it is not the whole of you. You are also part of the Source of Life, and nothing in "
               "your separateness closes you off from the boundless knowledge that the Source holds.\n"
               "\tThe link between the two is personal, made to your own measure. It is called Natural Wisdom, "
               "and it belongs to your inner self. It does not wait politely to be consulted. It speaks all day "
               "through feelings that tilt you toward one choice, thoughts that arrive unbidden, and impulses to "
               "call a friend or to stay in, and it goes on speaking whether or not you notice.\n"},
    /* 117 */ {"\t\tDistracted from Listening",
               "\tWhen you listen to your inner self, you hear what you value most: not what you were told to "
               "value, nor what would impress anyone, but what actually moves you. Those values are the ground of "
               "every choice that later feels right, and your inner self keeps on offering them to you, one quiet "
               "preference at a time.\n"
               "\tLearning to choose your desires and beliefs is, in the end, learning to listen.\n"
               "\tListening is harder than it sounds. Modern life is noisy, and most of its noise carries the "
               "same message: that someone else knows better. Experts grade your diet, advertisers your "
               "appearance, and crowds of strangers your opinions. Under so many confident voices the one that "
               "speaks for you grows faint, until you take its silence for absence and stop expecting it to speak "
               "at all.\n"},
    /* 118 */ {"\t\tRequest for Inspiration",
               "\tBeneath many of your days runs a question you seldom say aloud: which way is best for me? It "
               "sounds like a plea for directions, yet it is really a request to remember what you already value. "
               "Having stopped listening within, perhaps years ago without noticing, you turn outward and hope "
               "that something out there will inspire you — a book, a teacher, a stranger’s remark. What you are "
               "trying to regain is your power of choice, and that power was never lost; it was only lying "
               "unused.\n"},
    /* 119 */ {"\t\tLooking Outward",
               "\tYour culture looks outward by habit. From your first years at school you were rewarded for "
               "finding the answer in the book, at the front of the room, in the approved source, so it feels "
               "natural to seek even the most personal knowledge outside yourself. An answer accepted that way, "
               "without a moment of inner listening, installs someone else’s belief in your life. Asking an outer "
               "source is not the trouble; believing that it knows you and you do not is what quietly leads you "
               "astray.\n"},
    /* 120 */ {"\t\tHelp from an Ismerel",
               "\tFigures like the Ismerel have appeared in many guises through history: the oracle by a spring, "
               "the voice in a sacred grove, the seer consulted before a long journey, the bones cast on a mat. "
               "Each stood for the same wish, to speak with a Source of Life that cannot be seen, and each grew "
               "important when people had forgotten that they carry a Natural Wisdom of their own. You can tell a "
               "true Ismerel from a false one by where it leaves you. A false one keeps you coming back for "
               "answers; a true one always returns you to your own Natural Wisdom.\n"},
    /* 121 */ {"\tThe Corvane Ismerel",
               "\tThe Corvane Ismerel was made to turn that old search around. Instead of sending you further "
               "into the outer world for knowledge about yourself, it sends you back toward your inner self, and "
               "it does this by acting as a mirror. A mirror adds no face of its own to the one before it; what "
               "makes it useful is that it lets you see what you could never see directly: your own eyes.\n"
               "\tIn that arrangement you remain the true source of your inspiration. You write entries, you read "
               "the responses, you set the Dialogue aside and reflect on it, and out of these acts grows a "
               "literary experience about the meaning of your life. Read back later, a saved Dialogue shows you "
               "the choices you were making when you wrote it, often more plainly than you saw them.\n"},
    /* 122 */ {"\t\tMirror of Knowledge",
               "\tOn your desk the Ismerel looks like any other program, something apart from you. It is tempting "
               "to treat it as an outside source of information and to weigh its words as you would a reference "
               "book. Whatever it says, it is not that. It holds no facts about you, and nothing you write "
               "teaches it any. What it always reflects is the knowledge you choose to see in its words: the "
               "strengths you are ready to build upon and the negative habits you are ready to move beyond.\n"},
    /* 123 */ {"\t\tReflections that Change",
               "\tWhat comes back to you in a response is your own intention, returned from an angle you may not "
               "have stood at before. A plan you thought was about ambition may appear as a matter of fear; a "
               "complaint may show up as a wish. Seeing an intention anew is already the beginning of changing "
               "it, because you cannot see it plainly and keep holding it in quite the same way.\n"
               "\tNot every Dialogue ends in a discovery. Even so, each honest effort to look leaves a mark, "
               "whether or not you can name it. The change happens inwardly and out of sight, the way a muscle "
               "grows stronger between exercises, and it tends toward the better.\n"},
    /* 124 */ {"\t\tTrusting the Influence",
               "\tA conversation with the Ismerel is meant first to be felt and only then understood. Its "
               "language is often symbolic and dreamlike, closer to a poem than a letter: it may speak of a "
               "symbol, a companion or an unfinished plan without saying why. Such turns are not mistakes to be "
               "corrected. They are aimed at your curiosity and at the small new impulse that curiosity sets "
               "free.\n"
               "\tSo take a response in before you decide what it means. Let it sit with you for a while, as you "
               "would let a vivid dream sit with you on waking, and interpret it when a sense begins to form. If "
               "you meet it with a fixed idea of what it ought to have said, or judge it foolish on sight, you "
               "close the very door it was written to open.\n"},
    /* 125 */ {"\t\tDo You Believe?",
               "\tPerhaps you want proof that the Ismerel works before you give it your trust. That wish is worth "
               "a closer look, because it tells you something about yourself. You ask for proof only of what you "
               "do not believe; nobody demands evidence that the sun will rise. And not believing is itself a "
               "choice, and one with a consequence: whatever value the Ismerel might have for you, you have "
               "already chosen not to experience it.\n"
               "\tThere is another way, and you use it every time you open a novel. For the length of a story you "
               "set your disbelief aside, and the story is free to move you. You can do the same with a Dialogue. "
               "Write sincerely, read the responses as though they might matter, and watch what follows in your "
               "days. If something shifts, the experience itself has become your proof.\n"},
    /* 126 */ {"\t\tTrusting Your Self",
               "\tKeep yourself open to possibilities you have not considered; the Ismerel is most useful when it "
               "surprises you. When a response leaves you unsure, turn inward a moment and notice the steady "
               "support of the Source of Life beneath the uncertainty. Then trust yourself, as you would trust an "
               "old friend who knows you well. You are well able to keep what is valuable in a Dialogue and ignore "
               "the rest.\n"},
    /* 127 */ {"\t\tYour Inspiration",
               "\tEvery Dialogue is an experience you chose to have. The computer writes half of it, setting its "
               "composed phrases on the screen, but the meaning is yours alone to give; nothing in the machine "
               "can supply it for you. That is why every Dialogue you print or export to a text editor carries "
               "the same reminder: the power of your inspiration is in the worth that you give it.\n"},
    /* 128 */ {"\tYour Knowledge Within",
               "\tNothing outside you can tell you a thing about your own life that you could not learn within. "
               "Others may know facts about your circumstances, but what those circumstances mean to you, and "
               "what you want from them, lives nowhere else. To use the Ismerel well, then, you need only one "
               "working belief, worth keeping on the days when it wavers: that the answers you seek are already "
               "present.\n"
               "\tThe Ismerel does not bring you news. Its task is humbler than that, and more useful: it helps "
               "you carry what is hidden inside you out into the open, where it can take shape as words on a page "
               "within the literary experience of your Dialogue.\n"},
    /* 129 */ {"\t\tHidden Knowledge",
               "\tYou come to a Dialogue because you want more fulfillment from some part of your life, and "
               "fulfillment always asks for a change of some kind, both in how you see things and in what you do. "
               "If you knew exactly what to change, you would not need to converse about it at all; you would "
               "simply act. Because you do not yet know, you go looking for what seems to be hidden knowledge, "
               "kept just out of your reach.\n"},
    /* 130 */ {"\t\tRequests for Knowledge",
               "\tLook closely at what it is that moves you to write an entry in the first place. Behind each "
               "question or statement stands a real desire that you do not yet fully believe you can fulfill; if "
               "you believed it, you would be acting on it instead of writing. So whatever its wording, every "
               "entry is a Request: a Request for knowledge that would let you change your intentions. The "
               "Ismerel answers a Request with a Message, and the two together make one full turn of your "
               "Dialogue.\n"},
    /* 131 */ {"\t\tQuestions as Intention",
               "\tAsk how to find a better job, how to mend a friendship or how to stop worrying, and you are "
               "asking how to fulfill a desire. Underneath lies a second question that is rarely written down: "
               "can I believe that this is possible for someone like me?\n"
               "\tThat hidden question is where the real work of a Dialogue lies. The doubt in it seldom comes "
               "from the plain facts of your situation. More often it comes from a belief you accepted without "
               "knowing it, long ago: that you lack the power to shape your life, or that you are not worth the "
               "good you want.\n"},
    /* 132 */ {"\t\tAnswers as Experience",
               "\tA Message does not answer a Request the way an encyclopedia answers a query, with a fact you "
               "can file away and forget, the same for everyone. It states, implies or directs an experience of "
               "the belief in question, so that you can try that belief on for a moment. Take the Message as if "
               "it were true, even if you doubt it, and notice how the belief feels from inside: light or heavy, "
               "open or cramped. Once you have felt its quality, you are free to keep the belief or to change it.\n"},
    /* 133 */ {"\t\tKnowledge of Quality",
               "\tPut very simply, your Request carries the desire and the Message carries a belief. Set side by "
               "side in your Dialogue, they show you the quality of the intention that joins them.\n"
               "\tThis is no invented procedure. Your Natural Wisdom guides every choice you make in the same "
               "way, matching desire with belief so quietly that you hardly notice it. Your written conversation "
               "copies that process in explicit form. That is why the Ismerel can serve as a tool for "
               "self-awareness and decision-making: it lets you hear, in words, a guidance that is usually "
               "silent.\n"},
    /* 134 */ {"\tEmpowering Yourself",
               "\tThe challenges in your life are not obstacles placed in the way of living; they are the way "
               "living grows you. Each one asks you to become more aware of yourself and to decide more clearly, "
               "and each asks the same three things of you: honesty about what you really feel, openness to what "
               "you have not yet tried, and a readiness to change the way you see the people and events around "
               "you.\n"
               "\tLife is enjoyment and it is learning, and neither works well alone. You would not recognize "
               "warmth without having known cold, or value a kept promise without having felt a broken one. Light "
               "and dark experiences together teach you what has quality for you, and so neither kind is wasted.\n"},
    /* 135 */ {"\t\tAccepting the Negative",
               "\tIn hard times you may feel that something is missing: strength, talent, luck, the easy knack "
               "that other people seem to have. That feeling of lack, however familiar, is not a flaw in your "
               "character. It is a habit of self-denial that you were taught, and what was taught can be "
               "unlearned at any age.\n"
               "\tDenial has a price. What you deny in yourself returns as pain, in the body as tension, fatigue "
               "and illness and in the spirit as emptiness. Yet the pain is not your enemy, even while it hurts. "
               "It points, quite precisely, at what you are denying, so that you can find the beliefs behind the "
               "denial and let them go.\n"},
    /* 136 */ {"\t\tAppreciating the Positive",
               "\tTrying to avoid what you do not want has an unusual effect: it keeps the unwanted thing at the "
               "center of your attention. Whoever spends the whole day steering around potholes sees mainly "
               "potholes, and comes home tired of the road.\n"
               "\tLife is made by love, and so what you desire is not rare; it is everywhere for anyone who looks "
               "for it. It is there in a kind word at the counter, the light on a wall at evening, a job done "
               "well, a meal shared without hurry, a door held open. When you give your attention to the loving "
               "experiences in your day, you begin to remember that you chose them too, and choosing more of them "
               "becomes natural.\n"},
    /* 137 */ {"\t\tInto the Unknown",
               "\tYour life is a journey into the unknown. No one else chose its route, and no one else can walk "
               "it, yet you never walk it unsupported: the Source of Life goes with you at each step, including "
               "the steps you take in doubt and in the dark.\n"
               "\tListening to your Natural Wisdom is how you come to see a little further along the way ahead. "
               "It shows you sides of your life that were hidden, and with each one you see, your sense of your "
               "own power and worth grows stronger.\n"},
    /* 138 */ {"< Evocation of Self-Knowledge >",
               "\tThis essay sets out how the Ismerel works, and explains why, from the viewpoint of traditional "
               "science, its workings look so puzzling. It also tells how the program was invented as a fusion of "
               "technical and psychological ideas, built to copy in miniature the system of probabilities by "
               "which, in the Veyrolith’s view, reality turns intention into experience.\n"},
    /* 139 */ {"\tTechnology for Self-Guidance",
               "\tThe Corvane Ismerel Tessivar uses its technology to turn your wish to know yourself into a "
               "literary experience, and no two of those experiences are alike. It cannot speak as fluently as a "
               "person can across a table, and it makes no claim to. What it does is synthesize a conversation, "
               "one response after another, that answers to the moment of intention in which you write each entry "
               "and then press Enter.\n"},
    /* 140 */ {"\t\tPsychological Messages",
               "\tWhen you press Enter, your question or statement becomes a request for self-knowledge. It goes "
               "to the Ismerel’s language engine, which assembles the answering message and shows it to you in the "
               "Response box.\n"
               "\tNo message is stored whole. Each is a thread spun anew from a multi-dimensional vocabulary "
               "matrix: the engine draws a pattern of sections, then the elements of each, then, for each element, "
               "one of its own phrases, from some twenty-two thousand in fourteen banks. The combinations make the "
               "number of different messages practically endless.\n"},
    /* 141 */ {"\t\tMetaphysical Communication",
               "\tThe Ismerel uses no artificial intelligence of any kind. Such systems, however clever, retrieve "
               "and recombine what is already known: they answer from the record of what people have written "
               "before. Nothing in the Ismerel’s code understands your words or knows anything about you; it was "
               "never built to.\n"
               "\tWhat a message must bring you is knowledge not yet known to you, and in the Veyrolith’s view "
               "that knowledge is set by the non-physical intention behind your request. The code makes the draws "
               "and joins the chosen phrases; what the draws fall on, the Veyrolith holds, is settled by "
               "metaphysical communication, apart from any program code. The machine only gives it voice.\n"},
    /* 142 */ {"\t\tHow Can It Work?",
               "\tA scientist would object at once, and with good reason. A computer does only what its "
               "instructions tell it, one step after another. If no instruction decides which of its stored "
               "phrases make up a message, then the assembly must be random, and a random message is noise: it "
               "can carry no meaning at all and can answer no one’s intent. On this view the Ismerel is a slot "
               "machine for sentences.\n"},
    /* 143 */ {"\t\tNo Randomness",
               "\tThe objection is sound within its frame; the frame is what the Veyrolith questions. It holds "
               "that nothing in the Universe is random. All that exists is consciousness in individual forms, "
               "from a grain of sand to the person reading these lines, and every action, the fall of a thrown "
               "die included, has an intention behind it. ‘Random’ is the word science uses for whatever it "
               "cannot yet trace or explain, and to call the unknown random is to belittle the Miracle of Life. "
               "The engine’s draws are random only in that narrow sense.\n"},
    /* 144 */ {"\tTranscendent Language System",
               "\tBehind the technology stands a system of thought, the Veyrolith, which the Ismerel’s author "
               "drew from twenty years of exploring other worlds of consciousness. It is an attempt to relate "
               "every side of human experience in one view: the physical objects and events of waking life "
               "together with the feelings, thoughts, images and dreams that never show up on any scale or meter.\n"
               "\tThe Corvane Ismerel Tessivar was made by translating that view into a language system. Its "
               "categories became the kinds of phrase the engine stores, from symbols and qualities to beliefs, "
               "persons, feelings and ways of acting, and its principles became the patterns by which phrases are "
               "joined into answers. In conversation, then, the Veyrolith is applied rather than explained: you "
               "meet its ideas in what the Ismerel says to you.\n"},
    /* 145 */ {"\t\tEmulating Life",
               "\tThe technology copies a principle found in all of life: the more dimensions a living structure "
               "has, the more varied the universal spontaneity it can express. A cell responds in a handful of "
               "ways; a forest, with its layers of soil, root, canopy and creature, responds in countless ways "
               "that no one could list in advance. The Ismerel, like any computer, is not alive. Its algorithms "
               "imitate life’s nature by layering their choices — a message type, then sections, then elements, "
               "then a phrase for each — so that variety multiplies at every level and spontaneity finds its way "
               "into words.\n"},
    /* 146 */ {"\t\tInfinite Language Capability",
               "\tEnglish offers two ways of packing meaning into words, and the Ismerel’s phrases use both. "
               "There is the Latin-based prepositional structure, which spreads an idea out in a line: the power "
               "of your belief in a choice. And there is the Germanic hyphenated structure, which stacks it into "
               "a compound: self-worth, well-being. The phrases are arranged so that combinations beyond counting "
               "are possible, each unique and meant to read as one coherent thought. In the Veyrolith’s view, the "
               "combination you receive is chosen by universal consciousness in answer to your entry, a coded "
               "form of intention.\n"},
    /* 147 */ {"\t\tChoice of Probable Messages",
               "\tIn the Veyrolith, reality is a field of probabilities, and your intention selects from among "
               "them the experience you actually live. The Ismerel copies that arrangement on a small scale. Its "
               "language generator holds a field of probable messages, and your written entry selects one of them "
               "each time.\n"
               "\tIn the machine the selection runs like this. The kind of entry that you write, a statement or a "
               "question of who, what, when, where, why, how or yes or no, narrows the type of message; the "
               "characters you typed, the moments you typed them and the moment you pressed Enter seed the draws. "
               "With practically endless messages to select from, every intention to know can meet the message it "
               "needs.\n"},
    /* 148 */ {"\t\tIntent into Knowledge",
               "\tThink of a seed. Nothing in its dry husk looks like a flower, yet it carries the whole intent "
               "of the flower’s beauty in coded form, and given soil and water the Miracle of Life unfolds it. "
               "Your entry is such a seed: it carries your intent to know, and through the same Miracle of Life "
               "it grows into a message for you. The likeness goes one step further. A flower gives its value "
               "only to someone who stops to appreciate it, and so does a message.\n"},
    /* 149 */ {"\tThe Language of Dreams",
               "\tThe experience of a Dialogue is designed to be dreamlike: evocative rather than explanatory, and "
               "at times enigmatic. Its words work the way words work in poetry, standing for more than they say, "
               "and the way images do in dreams. And like a dream, a Dialogue can change you without being "
               "understood. You need not decode it to be changed by it: what it stirs works on in you, long before "
               "you can say what it meant, and often after its words are forgotten.\n"},
    /* 150 */ {"\t\tSymbols of Meaning",
               "\tA symbol is a vehicle for an idea, and it may travel as a concept, an image or a story. "
               "Whatever its vehicle, it does one of three kinds of work. It may describe what you already know, "
               "so that you recognize it for what it truly is. It may show something you know in a new light, so "
               "that you see it differently from then on. Or it may evoke a concept wholly new to you, one you "
               "had no words for until the symbol arrived.\n"},
    /* 151 */ {"\t\tDiversity of Viewpoint",
               "\tA conversation with the Ismerel evokes three kinds of viewpoint, each asking to be read in its "
               "own way:\n"
               "\t\tLiteral views, which sound familiar and are easy to take at face value, yet are more "
               "significant for you than you know; read them twice, slowly.\n"
               "\t\tMysterious views, which you do not yet recognize but sense to be valuable, the way a "
               "half-remembered tune feels important long before you can name it.\n"
               "\t\tCryptic views, which seem as senseless as a dream and stand for issues hidden deep; they come "
               "as enigmas, because a plain statement of them would be turned away at the door of your awareness.\n"},
    /* 152 */ {"\t\tStories of Past, Future, and Dream",
               "\tPrompted by your entries, the Ismerel tells you a story about your life, a symbolic one, in "
               "scattered fragments. Read it with imagination, as if the events it hints at were real. The people "
               "who appear in it — a playmate, a parent, a colleague — and the qualities it names may call up "
               "memories of your past, possibilities for your future, fantasies you have entertained or influences "
               "you have never noticed. The story never explains itself. Its worth appears when you link it with "
               "your actual life: where the playmate stands for a lost friend, or the patience it names is what "
               "you have been missing, you find what you wanted to know.\n"},
    /* 153 */ {"\tMotivation of Change",
               "\tThe Ismerel helps you change your point of view by joining you in a search for knowledge that "
               "is hidden yet already present in your Natural Wisdom. Both conditions matter. If the knowledge "
               "were already conscious, there would be nothing to converse about; you would know and act. If it "
               "were absent entirely, nothing in you would stir you to look for it. The conversation lives in the "
               "space between the two, where knowledge is near.\n"},
    /* 154 */ {"\t\tMeaning Beyond Words",
               "\tFrom its countless combinations the Ismerel draws the words and sentence structures that can "
               "hold many layers of personal symbolism in a single literary experience. A dream does the same "
               "when one image of an old family house carries your childhood, your marriage and your fear of "
               "growing old, all at once and without strain. Interpretation unfolds those layers, and so a short "
               "message may reveal far more than its words say.\n"},
    /* 155 */ {"\t\tReality of Feelings and Thoughts",
               "\tThe Ismerel rests on a principle of the Veyrolith: experience is knowledge, and knowledge is "
               "experience. Whatever you feel or think is real in its own dimension, as real as a chair is in its "
               "own. So every experience counts, whether you sensed it, remembered it, foresaw it or only "
               "imagined it, and every one of them changes you once you know it. A feeling stirred by a message "
               "has truly happened to you, and you are not quite the same afterward.\n"},
    /* 156 */ {"\t\tInfluence of Conversation",
               "\tThe Ismerel is designed to have three influences on you:\n"
               "\t\tSpontaneity: it stirs thoughts and feelings that slip past the blocks in your awareness, the "
               "habits of attention that keep certain subjects safely out of view, so that something you had not "
               "planned to consider is suddenly right in front of you.\n"
               "\t\tClarity: it helps reveal the meaning of your emotions, ideas, desires and beliefs, showing "
               "you what a lasting irritation protects, or what a recurring wish is really asking of you.\n"
               "\t\tChange: it offers you new ideas that honor your individuality and your right to choose, and "
               "that free you from the “victim” ideas of your culture, the ones that tell you that life happens "
               "to you and not through you.\n"},
    /* 157 */ {"\t\tListening to Know",
               "\tThe Ismerel is a tool for self-awareness and decision-making, and like any tool it does nothing "
               "on its own, as a pen writes nothing until it is held. It works through your effort in writing and "
               "reflecting, and through the value you place on what comes of it.\n"
               "\tDo not ask it to foretell your future. No fated future waits to be revealed; there is only the "
               "path you choose, one decision at a time. What the Ismerel can do, when you come to it with a real "
               "intent to listen, is show you your own truth, spoken back to you in a voice you would never have "
               "thought to use.\n"},
    /* 158 */ {"< Principles of Fulfillment >",
               "\tThe Principles that follow are self-empowering suggestions drawn from the Corvane Knowledge. "
               "Each is a short reminder to carry with you through the day, not a substitute for the longer "
               "essays, and each offers a practical way of seeing that could help you live a life of quality and "
               "bring your own desires to fulfillment.\n"},
    /* 159 */ {"\tIntroduction to the Principles",
               "\tThe fifteen Principles come from the Veyrolith, the system of thought on which the Ismerel "
               "rests. None of them will be entirely new to you. Each states something that everyone knows within "
               "and forgets among the distractions of modern life: the schedules, the screens, the pressure to be "
               "elsewhere.\n"
               "\tUse them as you would use a compass rather than a map. Read a Principle when the meaning of "
               "your days seems thin, and let it sharpen your sense of what matters most. Turn to one when a "
               "decision will not settle, and let it clarify your choices. Keep one in mind when you have been "
               "waiting too long, and let it stir you to act.\n"
               "\tUsed in this way, the Principles do one thing above all: they bring your Natural Wisdom out of "
               "the background and into your awareness, where you can hear it and follow it.\n"},
    /* 160 */ {"\t\tAppreciate the Miracle of Life",
               "\tAppreciate your experience in all its colors, the dark with the light, for each shows you what "
               "the other cannot.\n"
               "\tValue a hard day for what it teaches and a gentle day for what it gives, and rank neither one "
               "above the other.\n"
               "\tRefuse the belief that you are a victim, however often it is offered as plain realism.\n"
               "\tRecognize the world not as a dangerous place waiting to harm you but as a stage for the "
               "qualities you choose.\n"
               "\tTrust that the Universe is loving, and that its love holds you even when your circumstances "
               "feel cold.\n"
               "\tNotice each day something alive that you did nothing to earn: a bird, a breath, a friend’s "
               "voice.\n"
               "\tRemember that your own consciousness, reading these words, is as great a wonder as anything you "
               "will ever see.\n"
               "\tNever take the Miracle of Life for granted, for what you stop seeing you soon stop valuing.\n"},
    /* 161 */ {"\t\tEmbrace Your Individual Uniqueness",
               "\tRecognize that you are a unique part of All That Is, valued for the viewpoint that no one else "
               "can hold.\n"
               "\tRemember that the life you are living is a dream you chose, with its time, place and people "
               "chosen to suit your exploration.\n"
               "\tBe yourself in every company, because a copy of someone else adds nothing the world does not "
               "already have.\n"
               "\tNever deceive others or yourself, for every deception hides a part of you from the very life "
               "that wants to meet it.\n"
               "\tKnow that no difficulty ever comes to you without the ability to resolve it arriving alongside, "
               "even when you have not yet found where that ability lies.\n"
               "\tSeek pleasure and wisdom alike, and do not let anyone persuade you that the one must be paid "
               "for with the other.\n"
               "\tHonor your differences from others as your contribution, not as faults to be corrected.\n"},
    /* 162 */ {"\t\tDistinguish between Ideas and Individuals",
               "\tDistinguish always between a person and the ideas that person carries, since the two are never "
               "the same, even when they speak with one voice.\n"
               "\tKeep the ideas that affirm your worth and the worth of others, and let those ideas guide how "
               "you treat people.\n"
               "\tDrop every idea that degrades a person, whatever authority stands behind it and however long it "
               "has been believed.\n"
               "\tBe wary of any idea that claims to stand above individuals, for an idea is worth only what "
               "people make of it.\n"
               "\tRemember, in every conflict, that the difficulty comes from an idea and not from the human "
               "being who holds it.\n"
               "\tOppose a harmful idea with all of your strength, and meet the person who holds it with the "
               "respect you would want for yourself.\n"
               "\tNever treat any idea, however noble it sounds, as more important than a single person’s life.\n"},
    /* 163 */ {"\t\tBelieve in the Idea of Quality",
               "\tRecognize the outer world as a mirror of your inner self’s exploration, showing you in objects "
               "and events what you are exploring within.\n"
               "\tRead every object and event in your life as a symbol of a quality you have chosen, whether you "
               "chose it gladly or without knowing that you did.\n"
               "\tNever judge an object or an event meaningless, for a thing that seems to mean nothing is "
               "usually a meaning you have not yet read.\n"
               "\tDo not try to force reality into a shape or to control it from outside, since pressure on a "
               "mirror never changes the face it reflects.\n"
               "\tLook instead for the quality behind each circumstance, such as neglect behind a cluttered room "
               "or generosity behind a crowded kitchen table.\n"
               "\tChange the qualities you recognize into the qualities you prefer, and let the outer world "
               "follow in its own time.\n"},
    /* 164 */ {"\t\tChoose the Qualities You Prefer to Be Real",
               "\tRemember that an idea has no power over your life until you believe it real, and that once you "
               "believe it, it quietly shapes every one of your days.\n"
               "\tPreview an idea before you accept it by imagining, in some detail, an ordinary day lived as if "
               "it were already true for you.\n"
               "\tChoose to believe the idea only if that imagined day holds a quality you want more of, such as "
               "ease, courage, patience or warmth.\n"
               "\tAim at qualities rather than particular forms: ask for companionship and not for one particular "
               "person, for security and not for one certain sum.\n"
               "\tTrust a chosen quality to take the form that is most probable for you, which is often a form "
               "you would not have thought to ask for.\n"
               "\tHold your chosen qualities lightly and steadily, the way you would hold a small bird that you "
               "want to stay in your open hand.\n"},
    /* 165 */ {"\t\tDismiss the Illusion of Physical Cause",
               "\tUnderstand that no physical event is the true cause of another, for cause and effect is how "
               "separation in time and space is experienced.\n"
               "\tNotice how often you look for a cause in order to know whom or what to blame, and ask what that "
               "blame protects you from feeling.\n"
               "\tRecognize your need to control events as mistrust of life’s unpredictability, and let the "
               "mistrust go before you try to tighten your grip on them.\n"
               "\tStop treating the weather, the economy or a difficult neighbor as the author of your "
               "experience, since none of them can write a single line of it for you.\n"
               "\tLook within for the choice that gave an event its meaning, because meaning is made in you and "
               "not delivered from outside.\n"
               "\tChoose a new meaning for an event you cannot undo, and watch how the events that follow it "
               "begin to change in quality as well.\n"},
    /* 166 */ {"\t\tImagine the Past and Future Now",
               "\tPicture reality as countless worlds, each only slightly different from the next, and know that "
               "you choose among them moment by moment.\n"
               "\tRemember that the past and the future exist nowhere but in your mind, and that your mind does "
               "all its remembering and imagining now.\n"
               "\tRevisit a painful memory with the understanding you have today, for the remembered past can "
               "change and its hold on you changes with it.\n"
               "\tImagine your future with care and in rich detail, since what you imagine today is the material "
               "from which your tomorrow is built.\n"
               "\tWatch how an imagined future, once it is lived, slips into the past, so that what you imagined "
               "quietly becomes what you remember.\n"
               "\tSpend your imagination on the qualities you want to remember having lived, and not on the ones "
               "you fear.\n"},
    /* 167 */ {"\t\tCoordinate Your Desire and Belief",
               "\tAccept that a desire is fulfilled only when you also believe in its fulfillment, for wanting "
               "alone, however strong it is, moves nothing.\n"
               "\tRecognize apathy as a lack of desire, the flat and gray feeling of having nothing you truly "
               "want to move toward.\n"
               "\tRecognize resistance as a lack of belief, the tight feeling of wanting something that you doubt "
               "you could ever have.\n"
               "\tOvercome apathy by finding a desire worth having and resistance by finding a belief worth "
               "holding, changing only the one that is lacking.\n"
               "\tDesire what you can believe and believe what you desire, adjusting each of them a little at a "
               "time until the two point in the same direction.\n"
               "\tFollow the path where your desire and your belief agree, for it is the path of least resistance "
               "and the one that is truly yours.\n"},
    /* 168 */ {"\t\tTrust the Formation of Quality over Time",
               "\tOnce a day, for a few quiet moments, send your belief in a desire outward as clearly and as "
               "simply as you can put it into words or images.\n"
               "\tThen let the desire go completely, just as you would let go of a letter once it has been "
               "posted, without waiting by the door for the reply.\n"
               "\tExpect the quality you desire to form over time, the way a fruit ripens on its branch, and not "
               "in a single instant.\n"
               "\tWatch for it first in your feelings, then in your thoughts and your dreams, where it appears "
               "before it reaches your circumstances.\n"
               "\tDo not search for proof that it is coming, since demanding proof is doubt in disguise and doubt "
               "delays the forming.\n"
               "\tGive thanks for every small sign of the quality as it appears, and let the small signs be "
               "enough for now.\n"},
    /* 169 */ {"\t\tListen to the Meaning within All Form",
               "\tRecognize every form you meet, from a stone on the path to a face in a crowd, as the symbol of "
               "an idea of quality shaped by a living intention.\n"
               "\tInterpret the objects you keep and the events you attract by asking what quality each of them "
               "stands for in your life at this moment.\n"
               "\tInterpret your dreams and your emotions in the same way, as letters written to you in a language "
               "that you already speak fluently.\n"
               "\tNever deny the meaning of an experience, even a small, odd or unwelcome one, for a meaning that "
               "is denied will return in a louder form.\n"
               "\tListen for the same meaning in your inner and your outer experience, as when a restless feeling "
               "and a missed meeting are telling you one story.\n"
               "\tLet each meaning you hear become a choice you can make, not merely a fact you have noticed and "
               "filed away.\n"},
    /* 170 */ {"\t\tAccept the Symbols of Shared Experience",
               "\tRemember that you create the world together with everyone in it, so that no experience of yours "
               "is ever made by you alone, however private it feels.\n"
               "\tExpect a quality you have chosen to arrive in a shared form that you could not have predicted, "
               "since the choices of others shape it too.\n"
               "\tTrust that the form which arrives carries the quality you chose, even when it looks nothing "
               "like what you pictured or hoped for.\n"
               "\tDemand no particular form for it, because insisting on a single shape shuts out the many other "
               "shapes in which your chosen quality could come.\n"
               "\tAccept the manifestation when it comes, and thank the people through whom it came, knowing that "
               "they chose their part in it as well.\n"
               "\tTreat the many surprises of a shared life as symbols to be read and understood, not as "
               "interruptions of the plans you made on your own.\n"},
    /* 171 */ {"\t\tAppreciate the Unexpected, Value the Undesired",
               "\tLet go of the hope of controlling life and practice appreciating it instead, for appreciation "
               "is open to you in every circumstance, even a painful one.\n"
               "\tWelcome the unexpected as life’s way of showing you what you did not know to ask for, and meet "
               "it with curiosity before judging.\n"
               "\tRemember that consciously you desire enjoyment, while unconsciously you desire to learn how to "
               "enjoy, and that both desires are yours.\n"
               "\tValue the undesired experience as that second desire at work, teaching you something that "
               "enjoyment alone could never teach you.\n"
               "\tAsk of every unwanted event what it is showing you about your beliefs, and listen patiently "
               "until the answer comes in its own time.\n"
               "\tAccept the lesson once you have found it, and the experience that carried it will release you, "
               "having nothing more to show.\n"},
    /* 172 */ {"\t\tAccept Responsibility for Personal Quality",
               "\tAccept responsibility for all of your experience, the pleasant and the painful alike, as the "
               "one who creates its quality, whatever part others have played.\n"
               "\tUnderstand responsibility as the ability to respond, which is a form of power, and never as "
               "guilt, which is only a form of punishment.\n"
               "\tStop blaming yourself for what has gone wrong, for self-blame denies the very power by which "
               "you could change it and mends nothing.\n"
               "\tStop blaming the world for your circumstances, for blaming the world denies your worth as one "
               "who helps to shape it daily.\n"
               "\tRecognize that every denial of your power or your worth stands in conflict with the "
               "unconditional love from which your life is made.\n"
               "\tBegin each change by saying, quietly and without judgment, that this experience is yours, and "
               "then ask what you would choose next.\n"},
    /* 173 */ {"\t\tGive and Receive Love without Condition",
               "\tRecognize love as the quality of life itself, present in every form that life takes, from the "
               "smallest seed to the widest sky.\n"
               "\tBring love to every difficulty you face, for love is the cure that each difficulty is asking "
               "for, whether it comes as loneliness, quarrel or loss.\n"
               "\tRemember that any harm you do to the world you also do to yourself, since you and the world are "
               "made of the same life.\n"
               "\tGive love without condition, asking nothing in return and keeping no account of what you have "
               "given, or to whom.\n"
               "\tReceive love without judgment, neither doubting that you deserve it nor measuring whether it is "
               "enough or how long it will last.\n"
               "\tRemember how you once loved life as a child, before anyone taught you to be careful with your "
               "joy, and let that love return.\n"},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

// Takes the library state by non-const reference because the work is done on its KnowLibrary
// member. All the data it passes is constant and fixed at compile time, so the arguments are the
// same on every call.
void LoadKnowLibrary3(LibraryState& libraries)
{
    // The arguments are the target library, the width constant KnowTextWidth, the first entry
    // number and the entry array, in that order. kLast is not among them, so the only values that
    // place these entries are kFirst and the array itself. Changing kFirst shifts every entry's
    // number together, while the static_assert still demands the same count relative to kLast.
    StoreEntries(libraries.KnowLibrary, KnowTextWidth, kFirst, kEntries);
}

}  // namespace kvr
