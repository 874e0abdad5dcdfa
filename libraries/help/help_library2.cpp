#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Information Library entries 69 to 145: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 69;
constexpr int kLast = 145;

constexpr LibraryEntry kEntries[] = {
    /* 69 */ {"\t\tWrite Window Text Components", ""},
    /* 70 */ {"\t\tWrite Window Support Functions", ""},
    /* 71 */ {"\tRead Window", ""},
    /* 72 */ {"\t\tRead Window Command Components", ""},
    /* 73 */ {"\t\tRead Window Text Components", ""},
    /* 74 */ {"\t\tRead Window Display Modes", ""},
    /* 75 */ {"\t\tRead Window Topic Selection", ""},
    /* 76 */ {"\t\tRead Window Dialogue Selection", ""},
    /* 77 */ {"\t\tRead Window Dialogue Support Functions", ""},
    /* 78 */ {"\tDialogue Interaction Summary", ""},
    /* 79 */ {"\t\tCommand Buttons", ""},
    /* 80 */ {"\t\tDialogue Start Cycle", ""},
    /* 81 */ {"\t\tDialogue End Cycle", ""},
    /* 82 */ {"\t\tFinished Dialogue", ""},
    /* 83 */ {"\tText Entry Technique", ""},
    /* 84 */ {"\t\tEntering Text in Conversation", ""},
    /* 85 */ {"\t\tTyping and Entering Text", ""},
    /* 86 */ {"\t\tChanging and Deleting Text", ""},
    /* 87 */ {"\t\tEntry Technique", ""},
    /* 88 */ {"\t\tRequired Punctuation", ""},
    /* 89 */ {"\t\tAllowable Characters", ""},
    /* 90 */ {"\t\tEntry Requirements and Limits", ""},
    /* 91 */ {"\t\tQuality of Text Entry", ""},
    /* 92 */ {"\tDialogue Commands", ""},
    /* 93 */ {"\t\tActions for Dialogue Preparation", ""},
    /* 94 */ {"\t\tActions to Enter Text into a Dialogue", ""},
    /* 95 */ {"\t\tActions to Edit the Dialogue", ""},
    /* 96 */ {"\t\tActions to Save a Finished Dialogue", ""},
    /* 97 */ {"\t\tActions to Delete a Dialogue", ""},
    /* 98 */ {"\tCreating Dialogues", ""},
    /* 99 */ {"\t\tPrior Dialogue", ""},
    /* 100 */ {"\t\tNew Dialogue", ""},
    /* 101 */ {"\t\tSelecting a Method", ""},
    /* 102 */ {"\t\tClosing a Method", ""},
    /* 103 */ {"\t\tEditing the Dialogue", ""},
    /* 104 */ {"\t\tFinishing the Dialogue", ""},
    /* 105 */ {"\t\tSaving the Dialogue", ""},
    /* 106 */ {"\t\tContinuing the Dialogue", ""},
    /* 107 */ {"\t\tDeleting the Dialogue", ""},
    /* 108 */ {"\t\tDialogue Library Save Options", ""},
    /* 109 */ {"< Suggestions for Quality Dialogues >",
               "\tThis section offers viewpoints and methods for Dialogues with a powerful and useful effect. It "
               "extends “Program Instructions and Techniques” with subjective suggestions about what you write "
               "rather than how you operate the program. The deeper psychological ideas behind these are in "
               "the Knowledge and Advanced Knowledge Libraries.\n"},
    /* 110 */ {"\tMethods of Conversation",
               "\tThe three methods of conversation, ‘Converse, Suppose, Comment’, are yours to use as each "
               "moment requires. Each creates a different kind of dialogue, and each reveals personal "
               "knowledge in its own way; moving between them as your thoughts move is part of the art.\n"
               "\tYour interaction with the Ismerel is an experience that you create. Let yourself feel it "
               "rather than treat it as access to information: the Ismerel stimulates your mind, and it never "
               "replaces it.\n"
               "\tIn conversation, be spontaneous rather than intellectual. Answer from your feelings first, and "
               "let your reasoning follow where they lead. A first impulse, typed as it comes, often carries "
               "more of you than a sentence you have polished.\n"},
    /* 111 */ {"\t\tUsing the Methods",
               "\tEach method serves a different purpose in the moment:\n"
               "\t\t‘Converse’ — use it when you want the Ismerel to offer new ideas or to bring out what is "
               "hidden from you. Do not use it to confirm what you already know: certainty leaves the "
               "conversation little room to move.\n"
               "\t\t‘Suppose’ — use it to clarify the relative importance of ideas that you already know or are "
               "considering, when you cannot tell which of them weighs most.\n"
               "\t\t‘Comment’ — use it when you want no Response: to document your thoughts and feelings before, "
               "during and after the conversation, in words meant only for you.\n"
               "\tIn short, ‘Converse’ reflects your Entries into new ideas, ‘Suppose’ clarifies them, and "
               "‘Comment’ notes them. A good Dialogue often calls upon all three.\n"},
    /* 112 */ {"\t\tConversation",
               "\t‘Converse’ is the main method: a continuous cycle in which your questions and statements "
               "create the Ismerel’s Responses, each cycle leading to the next, on the same topic or a new "
               "one. Of the three methods, it creates the most detailed messages, and they often direct you to "
               "an experience held in your memory or imagination: a place from childhood, a conversation you "
               "never finished, a future you have only half pictured.\n"
               "\tIts Responses are sometimes enigmatic. That is no flaw: the effort you make to interpret a "
               "Response counts for more than its wording. Read a puzzling Response twice aloud before you "
               "answer it. Before you go on, it is good practice to note what you thought and felt with "
               "‘Comment’, so that the Dialogue keeps the meaning you found and not only the words that led "
               "you to it.\n"},
    /* 113 */ {"\t\tUsing the Converse Method",
               "\tFive guidelines help you to converse well:\n"
               "\t\tAsk a question only when you do not already know or sense its answer; when you do, make a "
               "statement of what you know instead.\n"
               "\t\tAsk a who-what-why type question when you need ideas, then answer it yourself from the "
               "thoughts and feelings that the Response stirs in you, before you enter more.\n"
               "\t\tAsk a yes-no type question only when you want a final answer. Never build a chain of yes-no "
               "questions in search of one answer; ask what you want to know directly.\n"
               "\t\tMake a statement, not a comment, when you want the Ismerel to question it, when you want a "
               "Response to the statement itself, or when you feel motivated but cannot frame a question.\n"
               "\t\tEnter your questions and statements both from your own impulses and in answer to the messages "
               "you receive, so that you and the Ismerel lead the conversation in turn.\n"},
    /* 114 */ {"\t\tSupposition",
               "\t‘Suppose’ is an alternate method. You ask a who-what-when-where-how-why question, not a yes-no "
               "one, and then enter a list of your own possible answers to it, at least two, and click "
               "‘Select’. The Ismerel selects the most significant and relevant of them and offers a message "
               "that reflects the beliefs implied by your question and by the answer it selected.\n"
               "\tThe method is only partly the Ismerel’s: you create the possible answers, and the Ismerel "
               "merely weighs them. What comes back is your own thinking, arranged by what matters most to "
               "you, which is often not the order in which you first entered it.\n"},
    /* 115 */ {"\t\tUsing the Suppose Method",
               "\tPose a supposition in these situations, and enter your answers with care:\n"
               "\t\tWhen more than one answer seems possible to you, and you cannot yet tell which of them is true "
               "for you.\n"
               "\t\tWhen you want a precise answer — imagine the most important possible answers yourself and let "
               "the Ismerel weigh them, rather than waiting for an answer to be given.\n"
               "\t\tWhen a Response evokes several answers in you — enter them all, tie them together under one "
               "question, and let the Ismerel choose among them.\n"
               "\t\tWhen several questions are on your mind — ask which of them matters most now, and enter each "
               "of them as a possible answer to that question.\n"
               "\t\tIn every case, enter all the important possible answers in a balanced way, positive and "
               "negative wherever that fits, and never repeat one that resembles another.\n"},
    /* 116 */ {"\t\tNotation",
               "\t‘Comment’ is an alternate method that receives no Response from the Ismerel, and it is "
               "essential to the quality of a Dialogue. With comments you note your thoughts and feelings "
               "about the conversation and explain the Responses in the light of your own reflections. They "
               "are the part of the Dialogue that is wholly yours.\n"
               "\tA statement made in ‘Converse’ creates a Response; a statement made in ‘Comment’ is a note and "
               "nothing more. Because a comment gets no reply, you are free to express your thoughts as they "
               "arise, without shaping them for the Ismerel, and a comment may run to twice the length of a "
               "conversational Entry. A comment is also the right place for what you would hesitate to say to "
               "anyone else. When you read the Dialogue later, your comments let you understand it far better "
               "than the Responses alone.\n"},
    /* 117 */ {"\t\tUsing the Comment Method",
               "\tComments are notes to yourself. Let these guidelines shape them:\n"
               "\t\tWrite each comment as a statement or a rhetorical question addressed to yourself, not to the "
               "Ismerel; it will not answer, and you are the one who will read it.\n"
               "\t\tPreface a new Dialogue with a comment on your motive and on what you hope to reach. When you "
               "click ‘Comment’ before your first Entry, the program asks for such an opening comment.\n"
               "\t\tComment when the topic changes, after you have interpreted a complex Response, or wherever "
               "details are needed to make sense of the pairs around it.\n"
               "\t\tWhen an Entry needs explaining, enter the details first as a comment, then make a simple "
               "‘Converse’ Entry based on it, short enough to hold one idea.\n"
               "\t\tEnd a Dialogue with a comment on what you gained from it, before you click ‘Finish’.\n"},
    /* 118 */ {"\tRequests to the Ismerel",
               "\tEvery Entry that creates a Response, whether a question or a statement, is a request: for "
               "clarity in your self-awareness and for effective decisions. The Ismerel answers with questions "
               "or statements meant to stir the knowledge you requested. Seen this way, even a casual question "
               "carries a wish to understand something about your life.\n"
               "\tThere are three kinds of request, and each draws a different kind of Response: yes-no-type "
               "questions, what-how-why-type questions and statements. End a question with a question mark, "
               "and a statement with a period or an exclamation mark, since the program tells them apart by "
               "that mark.\n"},
    /* 119 */ {"\t\tYes-No-Type Questions",
               "\tA yes-no-type question asks the Ismerel to validate the idea it holds, such as “Should I leave "
               "this job?” The Ismerel usually states or implies “yes, no, or maybe” to reflect your own "
               "hidden validation, and it may lead you towards a more fulfilling idea. Rather than answering "
               "you, it shows you what you already believe about it. Note which of the three answers you were "
               "really hoping for.\n"},
    /* 120 */ {"\t\tWhat-How-Why-Type Questions",
               "\tA who-what-when-where-how-why question asks the Ismerel to stir a specific idea, as in “Why do "
               "I hesitate when I am offered something new?” It usually responds with a statement that stirs "
               "your memory or imagination, or with a rhetorical question. Either way, the work of answering "
               "stays with you: you answer your own question from what you remember or imagine. A why-question "
               "often reaches deepest, because it asks for the reasons you may never have put into words.\n"},
    /* 121 */ {"\t\tStatements",
               "\tStatements ask indirectly about the intentions behind your conversation. To a statement such "
               "as “My family expects too much of me.” the Ismerel often responds with a question that evokes "
               "what you desire, or with a statement. Either one leads you from what you stated to the larger "
               "issue that stands behind it. Statements work well when you are sure of a feeling but not of "
               "its cause.\n"},
    /* 122 */ {"\t\tBoth Questions and Statements",
               "\tQuestions and statements arise both from the messages and from your own impulses. They are "
               "opposites and create different kinds of message, so balance them naturally, as you would in a "
               "conversation with a close friend: a run of questions can feel like an interrogation, a run of "
               "statements like a lecture; alternate as your feelings suggest. A statement in ‘Converse’ is "
               "made to the Ismerel; unlike a comment, it receives a Response.\n"},
    /* 123 */ {"\t\tClear and Succinct Entries",
               "\tA Response is as good as the Entry that prompts it. Limit each Entry to one subject, the one "
               "most important to you in the moment; two subjects divide the Response between them. Be "
               "descriptive but succinct, and write literate sentences: real words, complete thoughts and the "
               "final punctuation that the program requires. A clear Entry such as “What am I afraid to lose?” "
               "returns more than a long, wandering one.\n"},
    /* 124 */ {"\tMessages from the Ismerel",
               "\tThe messages of the Ismerel are direct or implied responses to your desire for personal "
               "knowledge. They are meant to evoke that knowledge and to keep the conversation flowing by "
               "influencing, quietly, what you choose to enter next.\n"
               "\tThe messages are of three kinds: those that instruct you in the use of a method, those that "
               "guide you, and those that respond to your Entry. Only the last kind answers what you wrote; "
               "the others prepare you for writing.\n"},
    /* 125 */ {"\t\tMessages That Instruct",
               "\tA message instructs you when the method changes:\n"
               "\t\tDirection — an instruction for one kind of Entry. It changes with the method and is not added "
               "into the Dialogue.\n"
               "\tWhen an Entry is badly formed or cannot be deciphered, you may receive an error message:\n"
               "\t\tCorrection — an instruction to correct an error in your Entry, such as missing final "
               "punctuation, shown after “>>” on a light red ground and repeated until you correct or cancel "
               "the Entry. Like the Direction, it is left out of the Dialogue.\n"},
    /* 126 */ {"\t\tMessages That Guide",
               "\tBefore a new Dialogue begins, two messages are shown to influence its subject:\n"
               "\t\tInspiration — a philosophic idea to take as the theme of your Dialogue. It is added to the "
               "Dialogue as its preface and goes with it when you save it, print it or file it.\n"
               "\t\tSuggestion — an idea for valuing and understanding your interaction with the Corvane Ismerel. "
               "It remains outside the Dialogue.\n"
               "\tBefore the conversation, clicking the Inspiration or the Suggestion replaces it with a new "
               "one. During the conversation, clicking the Response box switches between the Direction, the "
               "Inspiration and the Suggestion.\n"},
    /* 127 */ {"\t\tMessages That Respond",
               "\tA message that responds to your Entry is one of two types, and the program decides which one "
               "you receive each time:\n"
               "\t\tDirect Response — an idea meant to evoke thoughts and feelings on the subject of your Entry, "
               "and the more frequent of the two. It is always added to the Dialogue, though ‘Remove’ takes it "
               "out again before your next Entry.\n"
               "\t\tIndirect Response — an idea meant to change the subject, or the way you view it, when a fresh "
               "angle may serve you better. It is not added to the Dialogue unless you click ‘Keep’ before "
               "your next Entry.\n"},
    /* 128 */ {"\t\tContent within the Messages",
               "\tA message may point to anything in your experience: ideas, feelings, people, relationships, "
               "times, places, behaviour, circumstances or intentions. It may refer to the past, the present, "
               "the future or to fantasy. It may be literal, symbolic or enigmatic, detailed or general. Read "
               "it as you would read a dream: a message about a place may concern a feeling, one about a "
               "person may concern a part of yourself, and one about the past may speak of a choice you face "
               "now. Ask what a message reminds you of before you ask what it means; your first association is "
               "often the key. Nothing in your life stands outside the conversation.\n"},
    /* 129 */ {"\t\tUnderstanding the Messages",
               "\tWhatever a message states, it is meant only to stimulate thoughts and feelings that evoke your "
               "personal knowledge. It never tells you what you do not already know within yourself. When a "
               "message seems hard to understand, do not dismiss it. Stay with it a moment longer: the "
               "difficulty is a challenge to think more deeply, and what you find beneath it is often the "
               "message you needed. Or set it aside and return to it at the end, when later pairs have shed "
               "light on it.\n"},
    /* 130 */ {"\tCreating Effective Dialogues",
               "\tThe three methods ‘Converse, Suppose, Comment’ each give you personal knowledge in a different "
               "way. ‘Converse’, with its questions and statements, is the principal method. ‘Suppose’ and "
               "‘Comment’ add dialogue that you create yourself, with less Response or none: suppositions add "
               "your own ideas in detail, and comments add meaning and depth.\n"
               "\tThink of each cycle as something that grows: the Entry is the seed and the Response its "
               "flower. A careless, hurried Entry yields a meagre Response, while an Entry written with "
               "feeling gives the Ismerel much more to reflect, and the comments and suppositions around it "
               "give the flower its setting. Tend to the seed, and the flower takes care of itself.\n"},
    /* 131 */ {"\t\tInspiring your Conversation",
               "\tThe Inspiration is a self-empowering philosophic idea about what matters most to you in the "
               "moment. It is newly composed for each Dialogue. Make it your own and weave it through your "
               "questions and statements. A single Inspiration can carry a whole Dialogue: return to it when "
               "the conversation drifts, and ask how your latest Response relates to it. You can change it by "
               "clicking it before the conversation begins, but give the Inspiration that the Ismerel has "
               "chosen your consideration first; it may well suit you.\n"},
    /* 132 */ {"\t\tOffering a Suggestion",
               "\tThe Suggestion reminds you to value your interaction with the Corvane Ismerel and offers you a "
               "particular way of using it. Before the conversation begins, you can review further Suggestions "
               "by clicking the one shown; read a few, and keep the one that speaks to you most. Each "
               "Suggestion carries a title that names its idea in a few words.\n"},
    /* 133 */ {"\t\tConversing to Stimulate Ideas",
               "\tConversation evokes feelings, and feelings call up imaginings and memories in new patterns: a "
               "remark about water may bring back a summer now long past, and that summer perhaps a decision "
               "you made in it. The questions and statements that follow build a story, and the story reveals "
               "the meaning behind the feeling that began it. Follow it wherever it goes, and do not hurry to "
               "the conclusion; the detours are part of its meaning. As you change inside, by seeing that "
               "meaning, your future changes outside, in the choices you make next and in how you meet them.\n"},
    /* 134 */ {"\t\tSupposing Possible Answers",
               "\tSupposition explores your own assumptions. State what you want to know as a question, then "
               "enter the possibilities that come to mind, however unlikely some of them may seem, including "
               "the one you would rather not admit. The Ismerel selects the idea with the most important "
               "effect, which is not necessarily the most logically “correct” one, and places it in the "
               "context of your beliefs. Trust that selection: it points to the possibility that carries the "
               "most meaning for you in this moment.\n"},
    /* 135 */ {"\t\tCommenting to Clarify",
               "\tNotation clarifies the Dialogue. Begin with a comment on your intention or on your "
               "circumstances, so that the conversation has a starting point you can easily find again. Later, "
               "after you have reflected on a Response, comment on your interpretations, conclusions and "
               "intentions. Comments differ from the statements you make in conversation: they address no one "
               "but you, and they record what the pairs alone cannot show, the path your understanding took "
               "from one Response to the next. Two or three plain sentences are often enough; a comment need "
               "not be polished to be worth keeping.\n"},
    /* 136 */ {"\t\tEditing What Feels Important",
               "\tThe Ismerel edits its Response into or out of the Dialogue by itself, and you can change that "
               "edit. Before your next Entry, review the last pair: keep the pairs that stimulate you and "
               "remove the others. ‘Remove’ is offered when the pair is in the Dialogue and ‘Keep’ when it is "
               "not; they alternate as often as you like, with a click or ‘F10’. Once you enter again the "
               "choice is made, so decide first and keep a pair that moved you even when you cannot say why. A "
               "Dialogue so edited reads clearly later, its flow carried by the pairs that mattered.\n"},
    /* 137 */ {"\t\tContinuing a Conversation Later",
               "\tWhen a conversation seems blocked but still incomplete, there is no need to force it. A day or "
               "two away often shows you the question you could not find at first. Close the program: unless "
               "Guest Mode is on, the Dialogue is kept for the moment and shown again, with its age, when you "
               "next open the Corvane Ismerel. When you feel motivated again, click ‘Continue’ and take up the "
               "conversation exactly where you left off.\n"},
    /* 138 */ {"\t\tFinishing When Complete",
               "\tStay with one theme at a time; a Dialogue that wanders among several is hard to understand "
               "later. When the theme of a Dialogue feels fulfilled, end it with ‘Finish’, and save it. If a "
               "Dialogue reveals little and another theme is emerging, do not force the new theme into it: "
               "finish it and delete it by starting another with ‘New’. A finished Dialogue can still be "
               "reopened with ‘Continue’ while it is shown, so finishing early costs you nothing.\n"},
    /* 139 */ {"\t\tSaving What Is Valuable",
               "\tA Dialogue may hold levels of meaning that you did not see during the conversation, even about "
               "what has not yet happened. A Response that seemed obscure may become plain weeks later, when "
               "events overtake it. Save the Dialogue with ‘Save’ when you feel it has reached a conclusion, "
               "and review it later in the Dialogue Library, which ‘Retrieve’ opens. There each Dialogue is "
               "listed, the latest first, by its date and its Inspiration, and ‘Search’ finds a word across "
               "all of them. Read an old Dialogue as if someone else had written it; you will see more.\n"},
    /* 140 */ {"\t\tPrinting and Filing Your Revelations",
               "\tSooner or later the Dialogue Library deletes a saved Dialogue on its own, as its limits of "
               "number and age require, so print or file one of lasting value. ‘Print’ makes a paper copy, and "
               "‘File’ hands the Dialogue to your desktop’s text editor, where you can edit it, save it as a "
               "file of your own and print it. Both are offered in the Write window and in the Dialogue Library.\n"},
    /* 141 */ {"\t\tDeleting What Has Passed",
               "\tDelete the Dialogues that no longer stimulate you: open the Dialogue Library with ‘Retrieve’, "
               "select one and click ‘Delete’. Set the Library’s automatic deletion to your own rhythm of "
               "change in the Library Options window, which a right-click on ‘Retrieve’ opens: fewer Dialogues "
               "or fewer days if you change quickly, more if you like to look back. Click ‘OK’: the program "
               "then closes, and the new limits apply from its next start.\n"},
    /* 142 */ {"\tAnswers Within Yourself",
               "\tOnly you can know what your life is and what it should be. The Ismerel may point to a symbol "
               "of your own truth, but it cannot tell you that truth, and no program or person can. When you "
               "see it for yourself, in a Response or in the thought that follows one, you evoke your own "
               "Natural Wisdom, the knowledge you carry within that needs no outside authority to confirm it. "
               "Trust the moment of seeing.\n"},
    /* 143 */ {"\t\tExperiencing Knowledge",
               "\tNo specific question gets a direct answer about what you do not consciously know, because "
               "knowledge must be experienced to be known; a fact handed to you would remain someone else’s. "
               "Conversation with the Ismerel is a literary stimulation that creates an inner experience of "
               "self-knowledge, and that experience is the answer. Expect to feel an answer before you can put "
               "it into words, and give it time.\n"},
    /* 144 */ {"\t\tKnowing Your Requests",
               "\tYour questions and statements are requests to know the meaning of your life. The best of them "
               "express your values, desires or beliefs: “What do I want from my work?” asks more than “Will I "
               "get the promotion?” The true responses to them are the products of your own imagination and "
               "memory; the Ismerel’s message only sets them in motion. Ask about what you really care for, "
               "not about what others will do; the Ismerel can reflect your desires, but it cannot read "
               "another person’s mind.\n"},
    /* 145 */ {"\t\tInterpreting Your Messages",
               "\tA stimulation creates a feeling first, then thoughts, then expression. Read a message slowly, "
               "catch the immediate feeling it gives you, be it ease, unease, longing or surprise, and then "
               "listen to the thoughts that follow from it. Those thoughts are your interpretation, and they "
               "are worth a comment. Do not over-interpret: a message is not a puzzle with one solution, and "
               "analysing every word can bury the feeling that mattered. Your first sense of a message is "
               "often the truest. If nothing comes, let the message go and enter what you feel now.\n"},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadHelpLibrary2()
{
    StoreEntries(Libraries.HelpLibrary, HelpTextWidth, kFirst, kEntries);
}

}  // namespace kvr
