/*
 * Keeps help entries 146 through 174 as a compile-time table of heading and body-text pairs, and
 * hands that table to the shared library-filling routine. LoadHelpLibrary3 is the only function.
 * It passes four things to StoreEntries: the help library from the given LibraryState, the help
 * text width, the number of the first entry and the whole table. A static_assert ties the table's
 * length to the numbered range, so the entry markers, kFirst, kLast and the number of elements
 * must all change together. The table is constant, so this code holds no state of its own; what
 * loading does to the LibraryState is up to StoreEntries.
 */
#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Information Library entries 146 to 174: each entry's heading and text, in entry order.
constexpr int kFirst = 146;
// Only the static_assert below reads kLast. It is never passed to StoreEntries, so changing it
// alters nothing at run time. Raising it without adding an entry, or adding an entry without
// raising it, stops the build instead.
constexpr int kLast = 174;

// Each element pairs a heading with a body text. The numbered markers are plain comments that the
// compiler ignores, so the table carries no numbers itself; its only link to 146 is kFirst, passed
// alongside it. Inserting an entry in the middle shifts every later element one place, though
// their markers keep the old numbers. Headings open with one or two tab characters, and the
// heading at 157 is framed by angle brackets instead. Bodies open with a tab, separate paragraphs
// with a newline followed by a tab, and end in a newline.
constexpr LibraryEntry kEntries[] = {
    /* 146 */ {"\t\tPast Decisions, Future Choices",
               "\tLike a dream, a conversation shows you past decisions and future choices. Images of the past "
               "show what you chose, not a fate you must accept; seeing a past decision clearly frees you to "
               "decide again. Images of the future show what you might choose; they are not predictions, and "
               "nothing in them is fixed until you choose it. When a conversation turns to the future, ask "
               "what you would need to believe for such an image to come true.\n"},
    /* 147 */ {"\t\tRevealing Your Intentions",
               "\tThe experience reveals your past and future intentions, often those you had not consciously "
               "recognized: a wish you set aside many years ago, a plan you have been forming without admitting it "
               "to yourself. Once you see them, your Natural Wisdom moves your desires and beliefs toward "
               "quality of life, often without deliberate effort on your part. Name such an intention in a "
               "comment, so that you can find it again later.\n"},
    /* 148 */ {"\t\tRealization into Change",
               "\tThe interaction shows what you intend in this moment, and recognizing an intention gives you "
               "the power to change it. Ask where an intention leads: if you follow it, what will your days "
               "look like a year from now? If the implication of an intention is unwelcome, change the "
               "intention, and the path it was leading you on changes with it. An intention you examine loses "
               "its power to steer you unseen.\n"},
    /* 149 */ {"\tYour Intention to Know",
               "\tThe Corvane Ismerel program is a creative tool for self-awareness and decision-making. "
               "Personal ideas come from conversing with the Tessivar in the Write window, universal ideas "
               "from reading the Knowledge Library in the Read window, and the best results from alternating "
               "between the two: read an essay, and then converse about what it stirred up in you.\n"},
    /* 150 */ {"\t\tImagination into Sensation",
               "\tImagination is more colorful than the senses, and it is the source of sensation: what you "
               "picture vividly, you begin to feel. While you converse or read, focus on the creations of your "
               "mind, the images, voices and scenes that rise as you read a message or an essay, and follow "
               "their impulses. Let an image unfold before you judge it; it often leads you somewhere your "
               "reason would never have gone. A moment with closed eyes can help.\n"},
    /* 151 */ {"\t\tThe Enjoyment of Learning",
               "\tExperience is both sensation and knowledge, so you enjoy to learn and learn to enjoy. "
               "Self-reflection need not be solemn. Play with your questions, let yourself be surprised by a "
               "Response, and laugh when a message catches you out and shows you a habit you had not noticed. "
               "Curiosity thrives on delight and withers under strain. In difficult times, having fun matters "
               "most, because it keeps you open to the ideas that a heavy mood would shut out.\n"},
    /* 152 */ {"\t\tQuality Environment",
               "\tA quiet, meditative place suits conversing and reading. Choose a time when you will not be "
               "interrupted, close what distracts you, and give yourself some minutes to settle before you "
               "begin. The evening hours suit reflection: the day’s events are still fresh in mind, and its "
               "demands have lessened. A Dialogue held in stillness returns more than one squeezed between two "
               "tasks.\n"},
    /* 153 */ {"\t\tResponsibility of Choice",
               "\tYou are responsible for the quality of your own life, and for what you accept as true. Weigh "
               "the new ideas of the Knowledge Library by how they feel to you, not by who stated them. "
               "Believe only what you imagine best, and set aside for now whatever does not ring true. No idea "
               "in these libraries asks for your obedience; each asks only to be tried in your own life, day by day.\n"},
    /* 154 */ {"\t\tReinforcement of Value",
               "\tWhen you feel skeptical, turn inward and sense the support of the Universe. Doubt has its "
               "proper place, but let it serve you: question an idea because you want to know, not to protect "
               "yourself from it. Embrace the ideas that affirm the value of self and world; ignore those that "
               "deny it.\n"},
    /* 155 */ {"\t\tOne Step at a Time",
               "\tFulfillment is not one great leap but a series of different but related steps, each one built "
               "on the last. Each exploration of self-knowledge changes one of them, even when you do not "
               "notice: a Dialogue that seems to lead nowhere may shift how you meet your next day. Be patient "
               "with yourself and with the pace of your change. Look back over your saved Dialogues after a "
               "few weeks, and you may see a path that no single step revealed on its own.\n"},
    /* 156 */ {"\t\tEmpowering Yourself",
               "\tWith a willingness to explore, the Corvane Ismerel Orvessine awakens a “sense of magic”, the "
               "wonder you knew as a child when the world was still full of possibility. Create as your mood "
               "impels you, whether that means a long conversation or a single comment. Be curious and open to "
               "new ideas, even those that seem strange at first, and listen to your own feelings above any "
               "advice, this library’s included.\n"
               "\tTrust your own inspiration.\n"},
    /* 157 */ {"< Information about Corvane Technology >",
               "\tThis section holds information about the products, services, technology and philosophy of "
               "Corvane Technology, about the company and the author of its knowledge, and the legal notices. "
               "How the Ismerel works is told in the Knowledge Library.\n"},
    /* 158 */ {"\tAbout the Corvane Ismerel Program",
               "\tThe Corvane Ismerel is software in the form of an interactive electronic book for "
               "psychological self-reflection. Like a book, it is meant to be read with attention; unlike a "
               "book, it answers. It joins personal ideas, which you create in Dialogues with the Ismerel in "
               "the Write window, with universal ideas, which you share by reading the Corvane Libraries in "
               "the Read window, so that each kind of idea illuminates the other. It needs no network: all it "
               "says comes from within itself and from you.\n"},
    /* 159 */ {"\t\tProgram Name and Reference",
               "\tThe program is referred to by different names in different contexts:\n"
               "\t\tCorvane Ismerel — the everyday name of the program, used in its window titles, in its entry in "
               "the desktop’s applications menu, under “Corvane Technology”, and throughout these libraries; "
               "the Ismerel alone is its answering persona.\n"
               "\t\tCorvane Orvessine — the full title of the whole work, the Ismerel together with the Corvane "
               "Libraries and the philosophy behind them; the About box, reached from the Utilities window, "
               "shows it above the version number.\n"
               "\t\tCorvane Ismerel Tessivar — the name used when the program is spoken of as technology, as in "
               "“Psychological Self-Reflection with the Corvane Ismerel Tessivar”, the line that every printed "
               "or filed Dialogue carries.\n"},
    /* 160 */ {"\t\tKnowledge Basis of Corvane Technology",
               "\tCorvane Technology rests on the Veyrolith, the system of thought that Merrick Vanlowe "
               "developed over twenty years from his exploration of alternate realities of consciousness. The "
               "Veyrolith treats feelings, thoughts, images, dreams and physical objects-events as dimensions "
               "of one consciousness, and holds that each of us creates our own experience from what we desire "
               "and believe. It derives from no science, religion or cultural tradition, past or present. The "
               "Corvane Knowledge of the Knowledge Library translates it into a practical philosophy of "
               "self-empowerment, and the Advanced Knowledge Library presents an abbreviated form of it. Its "
               "central idea is simple to state: the Universe mirrors the quality we choose to believe. Every "
               "message of the Ismerel applies its principles to your Entry.\n"},
    /* 161 */ {"\t\tTessivar Technology",
               "\tThe Tessivar is the response generator of the Corvane Ismerel. It does not search a store of "
               "ready answers. From the kind of your Entry — a yes-no question, a question by its question "
               "word, a statement or a supposition — it chooses a type of message, and a set of message and "
               "section matrices decides which parts the message will hold. For each part it draws one phrase "
               "from fourteen phrase banks of some twenty-two thousand phrases, and it joins them into "
               "sentences by rules of capitalization and spacing. The draws are seeded by the timing of your "
               "own keystrokes, so the way you type takes part in each message. One Converse Entry in four, on "
               "average, receives an Indirect Response that redirects the conversation. No two conversations "
               "are alike, and none is written in advance.\n"},
    /* 162 */ {"\t\tTessivar Purpose",
               "\tThe Tessivar exists to give you something to respond to. Its messages are not answers but "
               "stimuli: each one is composed for your Entry, in the moment you make it, to evoke your own "
               "memory and imagination. It does not know your circumstances, and it does not need to: it works "
               "with the kind of request you make and with the principles of the Veyrolith, and you supply the "
               "meaning. That is why the same message can speak to two readers in different ways, and why it "
               "can speak to you differently on another day. Expect it to surprise you; surprise is how a "
               "mirror shows you what you had not looked at. Because it rests on the Veyrolith, what it offers "
               "always points back to you, to your desires, beliefs and choices, and never to an authority "
               "outside yourself.\n"},
    /* 163 */ {"\tAbout Corvane Technology",
               "\tCorvane Technology is a small, independent company that Merrick Vanlowe founded to bring the "
               "ideas of the Veyrolith into daily life. It is dedicated to tools and writings that help you know "
               "yourself, trust your own Natural Wisdom and choose beliefs that fulfill you. It makes no claims to "
               "heal, predict or advise; its work is to offer a mirror, and the Corvane Ismerel is its first and "
               "principal product. It publishes the Corvane Knowledge and supports the users of its software by "
               "e-mail. Everything it makes is meant to leave you relying on it less and on yourself more.\n"},
    /* 164 */ {"\t\tCorvane Products",
               "\tThe Corvane Ismerel — a program for written self-reflection.\n"
               "\tThe Corvane Knowledge — essays in the Knowledge and Advanced Knowledge Libraries.\n"
               "\tThe Veyrolith — Merrick Vanlowe’s system of thought, as a book.\n"},
    /* 165 */ {"\t\tCorvane Services",
               "\tSupport for the Corvane Ismerel, including questions on installing and removing it — write "
               "to Corvane Technology by e-mail at support@corvane.example.com.\n"
               "\tNews, program updates and other writings on the Veyrolith — visit the site of Corvane "
               "Technology at www.corvane.example.com.\n"},
    /* 166 */ {"\tAbout Merrick Vanlowe",
               "\tMerrick Vanlowe is the author of the Veyrolith and the Corvane Knowledge, the founder of "
               "Corvane Technology, and the designer of the Corvane Ismerel.\n"},
    /* 167 */ {"\t\tAuthor’s Intention",
               "\tMerrick Vanlowe wrote the Corvane Knowledge and designed the Corvane Ismerel with one "
               "intention: to return to each reader the power to know and to create his or her own life. He "
               "saw too many people wait for permission, from experts, institutions or fate, to trust what "
               "they felt and knew.\n"
               "\tHe did not want to add yet another authority to their lives. The Ismerel therefore tells you "
               "nothing about yourself; it asks, mirrors and provokes, and leaves every conclusion to you.\n"
               "\tHe does not ask you to believe his ideas. He asks you to explore them, to test them against "
               "your own experience and feelings and to keep only what proves true for you.\n"
               "\tHis hope is simple: that you will find in your own life the wonder he found in his, and that "
               "you will come to trust your Natural Wisdom above every idea, his own included.\n"},
    /* 168 */ {"\t\tAuthor’s Biography",
               "\tMerrick Vanlowe grew up with a child’s playful belief in the magic of life, and he lost that "
               "belief in the years of his scientific training. During his graduate studies the sudden death of "
               "his best friend, and a farewell from that friend in a waking dream, broke the hold of that "
               "training on him. He went on to a research career and for years lived two lives: his working days "
               "in the laboratory, and his nights in a private exploration that he shared with almost no one, not "
               "even his close colleagues. From those explorations he developed the Veyrolith, and to make it "
               "useful in everyday life he founded Corvane Technology and created the Corvane Ismerel, on which he "
               "worked for many years before its release. He now divides his time between writing and the further "
               "development of the Tessivar, which he still refines.\n"},
    /* 169 */ {"\t\tAuthor’s Source of Knowledge",
               "\tThe author’s knowledge comes first from his own experience. For some twenty years he explored "
               "alternate realities of consciousness through psychical techniques, lucid dreams and deep "
               "meditation, and he recorded each journey as carefully as he recorded his laboratory work. In "
               "every world he visited he found his experience shaped by what he imagined and believed, and "
               "yet always richer than he had expected.\n"
               "\tHis teacher in those years was a body of published material, “The Asterlane Transcripts”, "
               "which gave him a language for what he found. The Veyrolith grew from his analysis of his "
               "journeys, read in the light of that work and tested in the ordinary life of every day.\n"},
    /* 170 */ {"\t\tThe Asterlane Transcripts",
               "\tMerrick Vanlowe treats “The Asterlane Transcripts”, a long sequence of recorded sessions on "
               "the nature of consciousness and personal reality, as a teacher rather than as scripture. He "
               "tested its ideas in his own explorations and kept only what his experience confirmed. He "
               "credits it with opening the door, but the Veyrolith is his own system of thought, not a "
               "restatement of that work, and he invites readers to approach both with the same independence.\n"},
    /* 171 */ {"\tLegal Notices",
               "\tThe products and services of Corvane Technology, the Corvane Ismerel and its libraries among "
               "them, are owned by Corvane Technology and its author.\n"},
    /* 172 */ {"\t\tTrademarks and Copyrights",
               "\tCorvane, Corvane Ismerel, Corvane Orvessine, Corvane Knowledge, Tessivar and Veyrolith are "
               "trademarks of Corvane Technology. They may not be used to name another product or service "
               "without its written consent.\n"
               "\tThe program, its libraries, its phrase banks, its Suggestions and its User’s Manual are works "
               "protected by copyright, and Corvane Technology holds all rights in them. Your own Dialogues "
               "are yours to read, print and file as you please; the texts of the program may not be "
               "reproduced, published or sold without written permission.\n"},
    /* 173 */ {"\t\tTechnology and Content",
               "\tThe designs, methods, algorithms and content of the Corvane Ismerel belong to Corvane "
               "Technology alone. You may pass the installation programs on to others only whole and "
               "unchanged; no software or text component extracted from them may be passed on in any form, and "
               "the program may not be used as a service to others without the written permission of Corvane "
               "Technology.\n"},
    /* 174 */ {"\t\tEnd User License Agreement",
               "\tThe complete End User License Agreement can be read at any moment in the installer, without "
               "installing anything. Open the installer from its setup folder and click ‘Continue’ on its "
               "welcome page, and the agreement is shown in full. When you have read it, close the installer "
               "or click ‘I Do Not Agree’; the installer ends at once, and the program is not installed.\n"},
};
// std::size gives the element count of the built-in array at compile time, which is 29 here, and
// 174 minus 146 plus 1 is also 29, so the build passes. The check catches an entry added or
// dropped without a matching change to kLast. It does not catch two entries swapped or a marker
// that disagrees with its position, because markers are only comments. Adjacent string literals in
// each body are joined into one string by the compiler, so source line breaks add no characters;
// only the written newline escapes do. Curly quotes and dashes in the texts are non-ASCII, so a
// string's byte length and its character count can differ.
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

// Gives the help library in the given LibraryState its entries 146 to 174 by a single call to
// StoreEntries. There is no return value and no error path in this function, so anything that can
// go wrong while storing is handled, or not, inside StoreEntries. Apart from its help library,
// nothing in libraries is touched here.
void LoadHelpLibrary3(LibraryState& libraries)
{
    // libraries.HelpLibrary is passed as the target and HelpTextWidth as the width, both defined
    // outside this code. kFirst gives the number of the first element, so with kFirst at 146,
    // kEntries[3] is the entry that the markers label 149. No separate count is passed beside the
    // table, so kLast plays no part in this call.
    StoreEntries(libraries.HelpLibrary, HelpTextWidth, kFirst, kEntries);
}

}  // namespace kvr
