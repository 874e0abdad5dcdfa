// The engine's real data files: their compiler's refusals, that the committed
// files match their source, and many generated messages of every type read
// back mechanically.
#include "banks/banks.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "engine/engine.h"
#include "engine/exchange_parts.h"
#include "engine/message_type.h"
#include "engine/seeds.h"
#include "platform/base/clock.h"
#include "platform/base/cp1252.h"
#include "tests/support/end_recorder.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/program_state.h"
#include "tests/support/temp_home.h"
#include "tools/datac/engine_source.h"
#include "tools/typing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using namespace datac;

const fs::path kData = fs::path(KVR_SOURCE_DIR) / "data";

std::vector<std::string> SourceFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(kData / "source"))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// ---------------------------------------------------------------------------
// The compiler

// A small bank set: bank 1 holds a label, two phrases, an empty slot, a
// second label and two phrases, the last holding the first label's text;
// every other bank one phrase.
BankTexts SmallBanks()
{
    BankTexts banks(MaxDataBlocks + 1);
    banks[1] = {"", " Answer-group", " Yes", " No", "", " Ask-group", " Do you know", " Ask about answer-group"};
    for (int b = 2; b <= MaxDataBlocks; ++b)
        banks[b] = {"", " Filler"};
    // Bank 5 holds one-word compounds: a whole one and a first half.
    banks[5] = {"", " Self-esteem", " Personally-", " Related"};
    return banks;
}

// Writes the statements as one source file and compiles it.
Compiled CompileText(const std::string& text, const std::string& folder)
{
    const std::string path = folder + "/test.txt";
    std::ofstream(path) << text;
    return Compile(ReadSource({path}), SmallBanks());
}

// One message of every type, each over the one section S.
std::string EveryMessage()
{
    std::string out = "section S\n  row A | Stop\n";
    for (int m = 1; m <= MessageTypeCount; ++m)
        out += "message " + std::to_string(m) + "\n  row S\n";
    return out;
}

const std::string kGroups = "group 1 1 2-4 answer Answer-group\n"
                            "group 1 5 6-7 question Ask-group\n"
                            "group 2 0 1 stop marks\n";

TEST(EngineDataCompiler, WritesCountsAndTotals)
{
    test::TempHome home;
    Compiled c = CompileText(kGroups +
                                 "element Stop stop 2:marks 1\n"
                                 "element A answer 1:Answer-group 2-3\n"
                                 "break Stop\n" +
                                 EveryMessage(),
                             home.Root());
    // Elements 0 and 1; at most 2 columns; every message over 1 section.
    EXPECT_EQ(c.Sys.substr(0, 40).find(" 1 "), 0u);
    EXPECT_NE(c.Sys.find("Parity\r\n"), std::string::npos);
    EXPECT_EQ(c.MaxSections, 1);
    EXPECT_EQ(c.MaxElements, 2);
    EXPECT_NE(c.Mtx.find(" 1, 1, \"1\"\r\n 2, 1, \"0\"\r\n"), std::string::npos);
}

struct Refusal {
    const char* Element;
    const char* Expected;
};

class EngineDataCompilerRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(EngineDataCompilerRefuses, NamesThePlace)
{
    test::TempHome home;
    const std::string text = kGroups + "element Stop stop 2:marks 1\nbreak Stop\n" + GetParam().Element + "\n" +
                             EveryMessage();
    try {
        CompileText(text, home.Root());
        FAIL() << "accepted: " << GetParam().Element;
    } catch (const SourceError& e) {
        EXPECT_NE(e.Message.find("test.txt:6:"), std::string::npos) << e.Message;
        EXPECT_NE(e.Message.find(GetParam().Expected), std::string::npos) << e.Message;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, EngineDataCompilerRefuses,
                         ::testing::Values(Refusal{"element A answer 1:Answer-group 1-2", "outside group"},
                                           Refusal{"element A answer 1:Answer-group 4", "empty slot"},
                                           Refusal{"element A question 1:Ask-group 5-6", "outside group"},
                                           Refusal{"element A question 1:Answer-group 2", "of kind answer"},
                                           Refusal{"element A answer 1:Nothing 2", "no group"},
                                           Refusal{"element A question 1:Ask-group 7", "holds the text of a label"}));

TEST(EngineDataCompiler, RepeatsAnAlternativeMarkedWithItsCount)
{
    test::TempHome home;
    const std::string head = kGroups + "element Stop stop 2:marks 1\n"
                                       "element A answer 1:Answer-group 2\n"
                                       "element B answer 1:Answer-group 3\n"
                                       "break Stop\n";
    auto withRow = [&](const std::string& row) {
        std::string out = head + "section S\n  row " + row + "\n";
        for (int m = 1; m <= MessageTypeCount; ++m)
            out += "message " + std::to_string(m) + "\n  row S\n";
        return out;
    };
    Compiled marked = CompileText(withRow("A *3 / B | Stop / - *2"), home.Root());
    Compiled written = CompileText(withRow("A / A / A / B | Stop / - / -"), home.Root());
    EXPECT_EQ(marked.Sys, written.Sys);
    EXPECT_EQ(marked.Mtx, written.Mtx);
    const std::pair<const char*, const char*> refused[] = {{"A *0 / B | Stop", "at least once"},
                                                           {"A *x | Stop", "is not a number"}};
    for (const auto& [row, expected] : refused) {
        try {
            CompileText(withRow(row), home.Root());
            ADD_FAILURE() << "accepted: " << row;
        } catch (const SourceError& e) {
            EXPECT_NE(e.Message.find("test.txt:9:"), std::string::npos) << e.Message;
            EXPECT_NE(e.Message.find(expected), std::string::npos) << e.Message;
        }
    }
}

TEST(EngineDataCompiler, RefusesALabelAndAnIndexOutsideItsBank)
{
    test::TempHome home;
    // A group that claims the label as a phrase, and a group past the bank.
    for (const auto& [groups, expected] : std::vector<std::pair<std::string, std::string>>{
             {"group 1 0 5 answer stray\n", "is the label"}, {"group 3 0 1-2 answer past\n", "lie outside bank 3"}}) {
        const std::string element = groups.find("stray") != std::string::npos ? "element A answer 1:stray 5\n"
                                                                              : "element A answer 3:past 1\n";
        try {
            CompileText("group 1 5 6-7 question Ask-group\ngroup 2 0 1 stop marks\n" + groups +
                            "element Stop stop 2:marks 1\n" + element + EveryMessage(),
                        home.Root());
            ADD_FAILURE() << "accepted: " << groups;
        } catch (const SourceError& e) {
            EXPECT_NE(e.Message.find(expected), std::string::npos) << e.Message;
        }
    }
}

TEST(EngineDataCompiler, RefusesAKindTheMessageTypeDoesNotTake)
{
    test::TempHome home;
    const std::string text = kGroups + "element Stop stop 2:marks 1\nelement A answer 1:Answer-group 2-3\n" +
                             EveryMessage() + "kinds " + std::to_string(MessageNumber(MessageType::Inspiration)) +
                             " saying stop\n";
    try {
        CompileText(text, home.Root());
        FAIL() << "accepted an answer in the Inspiration's message";
    } catch (const SourceError& e) {
        EXPECT_NE(e.Message.find("element A of kind answer is reachable from message " +
                                 std::to_string(MessageNumber(MessageType::Inspiration))),
                  std::string::npos)
            << e.Message;
    }
}

// A one-word hyphenated phrase reads as a label unless its group is marked
// as holding compound words; only dashes and first halves of compounds may
// be join elements.
TEST(EngineDataCompiler, TakesHyphenatedWordsOnlyFromAWordsGroupAndJoinsOnlyPrefixes)
{
    test::TempHome home;
    const std::string base = kGroups + "element Stop stop 2:marks 1\nbreak Stop\nelement A answer 1:Answer-group 2\n";
    const std::string words = "group 5 0 1 noun selves words\ngroup 5 0 2 prefix halves words\n"
                              "group 5 0 3 adjective seconds\n";
    const std::string elements = "element Self noun 5:selves 1\nelement Half prefix 5:halves 2\n"
                                 "element Second adjective 5:seconds 3\n";
    EXPECT_NO_THROW(CompileText(base + words + elements + "join Half\n" + EveryMessage(), home.Root()));

    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
             {"group 5 0 1 noun selves\nelement Self noun 5:selves 1\n", "is a label (\"Self-esteem\")"},
             {"group 5 0 2 prefix halves\nelement Half prefix 5:halves 2\n", "is a label (\"Personally-\")"},
             {words + elements + "join Second\n", "cannot be a join element"},
             {"group 5 0 1 noun selves wordy\n", "[words]"}}) {
        try {
            CompileText(base + text + EveryMessage(), home.Root());
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SourceError& e) {
            EXPECT_NE(e.Message.find(expected), std::string::npos) << e.Message;
        }
    }
}

// The committed files are what the source compiles to.
TEST(EngineDataFiles, MatchTheirSource)
{
    Compiled c = Compile(ReadSource(SourceFiles()), LoadedBanks());
    const std::string outOfDate = " is out of date: run kvr_datac data/source data";
    EXPECT_TRUE(Slurp(kData / InstallLayout::SystemFile) == c.Sys) << "data/" << InstallLayout::SystemFile << outOfDate;
    EXPECT_TRUE(Slurp(kData / InstallLayout::MatrixFile) == c.Mtx) << "data/" << InstallLayout::MatrixFile << outOfDate;
}

// ---------------------------------------------------------------------------
// Generated messages

constexpr int kMessagesPerType = 250;

// The responses to an entry (types 1 to 14) vary: of the first 200 of each
// type, at least 185 differ.
constexpr MessageType kLastEntryType = MessageType::IndirectSupposition;
constexpr int kVarietySample = 200;
constexpr std::size_t kVarietyMinimum = 185;

// What no response may say: the verdicts that fault the user's entry, the
// insults, distress named as a fault to overcome, and the advice to believe
// what is desirable or desire what is believable. Matched as whole words in
// any case.
const char* const kRefusedWords[] = {
    // insults and vices
    "foolish", "cowardly", "unattractive", "uncaring", "hurtful", "heartless", "selfish", "arrogant", "lazy",
    "laziness", "negligence", "sullen",
    // verdicts on the entry
    "self-deceptive", "misconceived", "irrelevant", "impractical", "relatively meaningless", "unimportant matters",
    "an escape from",
    // distress as a fault, and the desirable and the believable exchanged
    "overcome being", "overcome your fears", "outgrow your fears", "rise above your doubts", "what is desirable",
    "what is believable", "choose beliefs",
    // verdicts on the clarity, scope, focus or worth of an entry, which the
    // program cannot know
    "question is not clear", "subject is not clear", "statement is not clear", "self-query is not clear",
    "is not focused", "is not explicit", "too narrowly defined", "too broadly defined", "cannot be addressed",
    "cannot be directly addressed", "cannot be directly answered", "is inappropriate", "is unnecessary", "diverts you",
    "distracts you", "not your highest priority", "not what is most important", "a more important issue",
    "a more relevant issue", "a more timely issue", "a more affecting issue", "is best not-answered",
    // "the answer" of a supposition with nothing for it to refer to
    "the answer confirms", "the answer reflects", "the answer reveals", "the answer shows", "the answer illuminates",
    // yes/no prompts at odds with their verdict, or that act on it
    "plan as if", "live as though", "although there are other answers",
    "perhaps not. what makes you think the answer will be no",
    "not likely, which is not to say never. does a yes answer fit with your values",
    // the pointing that closed every other indirect response, and a remark
    // on the conversation that charges the user by chance
    "identify what is most meaningful", "examine what is most meaningful", "uncover what is most meaningful",
    "recognize what is most meaningful", "refuse to let your subject change",
    // orders to understand, and the odd or presumptuous small phrasings
    "understand why you hold", "understand how you can", "investigate your longings", "remember a loyal", "be sensible",
    "imagine thinking deeply", "reason and nature", "never measure your power",
    // cold refusals, curt orders, a "your" out of place, and the remarks
    // that say the conversation cannot go on or reprimand the user
    "cannot be given", "cannot be made explicit", "must be withheld", "reveal what you truly want",
    "reveal what you already know", "your desire implied", "your belief implied", "your personal truth behind",
    "conversation cannot continue", "before you write again", "that assertion", "your assertion", "supposed answers",
    // stiff, clinical or empty words on a statement or an idea
    "notions of what is possible", "unexamined assumptions", "is indirectly related to", "is connected with",
    "may not be the answer you expected", "is associated with",
    // outside advice to a how question, a statement handed back to its
    // writer, and a vague or presumptuous turn on the user's inner life
    "walking every day", "speaking clearly", "a pleasing home", "expressed in that comment", "illuminates your",
    "surface and secret desires", "move you first", "cannot evoke", "must always remember", "social stance",
    "take the choice away", "would close a door", "bring to light when", "your choice, not your destiny",
    "neither desire nor money", "sexual energy is", "beneath the surface of your experience",
    // a verdict on the user's own list of ideas, in each of its phrasings
    "your ideas answers", "your ideas really answers", "your ideas is a direct answer", "your list answers",
    "your list really answers", "your list is a direct answer",
    // the program's jargon for a question, the stiff closings, an idea
    // called hidden after "Your idea", and a choice the question may not hold
    "self-query", "receive your self-knowledge openly", "which beliefs are truly your own",
    "allow self-knowledge to work", "your present circumstance is teaching", "what your life is asking of you",
    "a hidden idea", "make your choice easier",
    // turns that presume what the entry need not hold (a truth kept from
    // oneself, a reason other than the one given, a self-worth to affirm, a
    // trust to learn, an answer already known), and advice read into an
    // idea or a statement
    "be honest with yourself", "admit a truth", "the real reason for asking", "already know your own answer",
    "already know the answer to that question", "value what you are living through",
    "avoid judging yourself for how you feel", "help you affirm", "you can affirm", "you could affirm",
    "clarify your sense of self-worth", "learn to trust", "what you are sensing", "keeps you from moving forward",
    "the change taking place in your life", "suggests that you should",
    // a saying that blames the user for what befalls them
    "the belief that invites it",
    // lines the readers marked stiff or empty: a verdict taken back at once,
    // a meaning that changes "tomorrow", a closing whose "this" points at
    // nothing, the interjections that talk about the program, a reflection
    // said to "illustrate" what the user knows, and the saying of a spirit
    // that thrives on "the quiet of Nature", in either of its wordings
    "no firm conclusion should be drawn", "may mean something different tomorrow", "listen to what this says",
    "meant to stimulate your thinking", "the phrasing of any response", "illustrates what you", "the quiet of nature",
    "the quiet of the natural world"};

// The refused words the text holds.
std::vector<std::string> RefusedWordsIn(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower)
        c = LowerCaseChar(c);
    auto wordChar = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '-'; };
    std::vector<std::string> found;
    for (const char* word : kRefusedWords) {
        const std::string w = word;
        for (std::size_t at = lower.find(w); at != std::string::npos; at = lower.find(w, at + 1))
            if ((at == 0 || !wordChar(lower[at - 1])) &&
                (at + w.size() == lower.size() || !wordChar(lower[at + w.size()]))) {
                found.push_back(w);
                break;
            }
    }
    return found;
}

TEST(EngineDataRefusedWords, AreFoundAsWholeWordsInAnyCase)
{
    EXPECT_EQ(RefusedWordsIn("\t That question is Irrelevant."), std::vector<std::string>{"irrelevant"});
    EXPECT_EQ(RefusedWordsIn("\t Help yourself to believe what is desirable."),
              std::vector<std::string>{"what is desirable"});
    EXPECT_TRUE(RefusedWordsIn("\t Nothing is meaningless, unless you choose to see it that way.").empty());
    EXPECT_TRUE(RefusedWordsIn("\t Be unselfish and warm-hearted.").empty());
}

// The compositions the readers marked (below, with the words of a response).
std::vector<std::string> MarkedCompositionsIn(const std::string& text);

// No phrase an element can draw holds a refused word or a marked composition,
// however seldom it is drawn (a saying among hundreds may escape any sample).
TEST(EngineDataRefusedWords, AreInNoPhraseAnElementDraws)
{
    const Source source = ReadSource(SourceFiles());
    const BankTexts banks = LoadedBanks();
    for (const Element& e : source.Elements)
        for (int phrase : e.Phrases) {
            const std::string& text = banks.at(e.Bank).at(phrase);
            EXPECT_EQ(RefusedWordsIn(text), std::vector<std::string>{}) << e.Name << ": " << Cp1252ToUtf8(text);
            EXPECT_EQ(MarkedCompositionsIn(text), std::vector<std::string>{}) << e.Name << ": " << Cp1252ToUtf8(text);
        }
}

// The engine is loaded once for all types: generation only reads its tables
// and its files.
class RealEngineData : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        source_ = new Source(ReadSource(SourceFiles()));
        home_ = new test::TempHome;
        test::ResetProgramState();
        for (const std::string& name : {InstallLayout::SystemFile, InstallLayout::MatrixFile})
            fs::copy_file(kData / name, InstallPath(InstallLayout::InExe(name)));
        test::MsgBoxRecorder boxes;
        test::EndRecorder end;
        LoadSystem();
        loadFailure_ = boxes.Boxes().empty() ? "" : boxes.Boxes()[0].Text;
    }
    static void TearDownTestSuite()
    {
        delete home_;
        home_ = nullptr;
        delete source_;
        source_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_EQ(loadFailure_, "");
        // Each type draws from the generator as the program starts it.
        SetRandomState(StartingRandomState);
    }

    // The hyphenated and numbered labels of the groups, also in the lower
    // case a continuing phrase has (labels that are plain words, such as
    // "Person", are words of the language as well).
    static std::vector<std::string> Labels()
    {
        std::vector<std::string> labels;
        for (const Group& g : source_->Groups)
            if (g.LabelIndex != 0 && g.Name.find_first_of("-0123456789") != std::string::npos) {
                std::string label = g.Name;
                label[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(label[0])));
                labels.push_back(label);
                labels.push_back(g.Name);
            }
        return labels;
    }

    // Whether the first sentence of the last generated message gives an
    // answer: a verdict on a yes/no question, or a step that answers a
    // question of how (drawn from the steps and advice of bank 10).
    static bool GivesAnAnswer()
    {
        const Element& first = source_->Elements.at(Engine.SeqElem[1]);
        if (first.Kind == "answer")
            return true;
        return first.Kind == "sentence" &&
               std::any_of(first.Groups.begin(), first.Groups.end(),
                           [](const std::string& g) { return g == "10:Fulfill-yourself" || g == "10:Be-yourself"; });
    }

    static Source* source_;
    static test::TempHome* home_;
    static std::string loadFailure_;
};

Source* RealEngineData::source_ = nullptr;
test::TempHome* RealEngineData::home_ = nullptr;
std::string RealEngineData::loadFailure_;

bool Upper(char c)
{
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool Lower(char c)
{
    return std::islower(static_cast<unsigned char>(c)) != 0;
}

TEST_P(RealEngineData, ComposesWellFormedMessages)
{
    const MessageType type = MessageTypeOf(GetParam());
    const std::vector<std::string> labels = Labels();
    std::mt19937 random(static_cast<unsigned>(GetParam()) * 7919u);
    std::set<std::string> distinct;
    std::map<std::string, int> firstCounts;
    for (int i = 0; i < kMessagesPerType; ++i) {
        tools::TypeKeys(random);
        GenMessage(type);
        ComposeMsg();
        const auto& t = Engine;
        const std::string& text = t.ComposedText;
        SCOPED_TRACE("type " + std::to_string(GetParam()) + ": \"" + text + "\"");

        // Every element is one of the source's, each phrase one of its own.
        ASSERT_GE(t.SeqLen, 1);
        for (int k = 1; k <= t.SeqLen; ++k) {
            const Element& e = source_->Elements.at(t.SeqElem[k]);
            ASSERT_EQ(t.BlockOf[t.SeqElem[k]], e.Bank) << e.Name;
            int phrase = PhraseIndexOf(e.Bank, t.SeqElem[k], t.SeqCol[k]);
            EXPECT_NE(std::find(e.Phrases.begin(), e.Phrases.end(), phrase), e.Phrases.end()) << e.Name;
            EXPECT_FALSE(BankOfBlock(e.Bank)->at(phrase).empty()) << e.Name;
        }
        distinct.insert(text);
        if (i < kVarietySample)
            ++firstCounts[text];
        EXPECT_EQ(RefusedWordsIn(text), std::vector<std::string>{});

        ASSERT_GE(text.size(), 4u);
        EXPECT_EQ(text.substr(0, 2), "\t ");
        EXPECT_TRUE(Upper(text[2]));
        EXPECT_TRUE(text.back() == '.' || text.back() == '?');
        EXPECT_EQ(text.find("  "), std::string::npos);
        for (const char* mark : {" .", " ?", " ,", "..", ",.", ",?", "- ", "-.", "-?", "-,"})
            EXPECT_EQ(text.find(mark), std::string::npos) << "\"" << mark << "\"";
        for (std::size_t at = 2; at + 2 < text.size(); ++at) {
            if ((text[at] == '.' || text[at] == '?') && text[at + 1] == ' ') {
                EXPECT_FALSE(Lower(text[at + 2])) << "a sentence starts in lower case at " << at;
            }
        }
        // No one can be ordered to understand: no sentence opens with the verb.
        for (std::size_t at = text.find(" Understand "); at != std::string::npos;
             at = text.find(" Understand ", at + 1)) {
            const bool opens = at == 1 || text[at - 1] == '.' || text[at - 1] == '?';
            EXPECT_FALSE(opens) << "a sentence orders the user to understand";
        }
        for (const std::string& label : labels) {
            std::size_t at = text.find(label);
            bool whole = at != std::string::npos &&
                         (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) &&
                         (at + label.size() == text.size() ||
                          !std::isalpha(static_cast<unsigned char>(text[at + label.size()])));
            EXPECT_FALSE(whole) << "label \"" << label << "\"";
        }
    }
    // Generation varies with the typing: many distinct texts, not a handful;
    // the responses to an entry hardly ever repeat.
    if (type <= kLastEntryType) {
        std::string repeated;
        for (const auto& [text, count] : firstCounts)
            if (count > 1)
                repeated += "\n  " + std::to_string(count) + " x" + text;
        EXPECT_GE(firstCounts.size(), kVarietyMinimum)
            << "of the first " << kVarietySample << "; repeated:" << repeated;
    } else {
        EXPECT_GT(distinct.size(), kMessagesPerType / 4u);
    }
}

// The words of a response in lower case: runs of letters and hyphens.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)) || (c == '-' && !word.empty())) {
            word += LowerCaseChar(c);
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

TEST(EngineDataWords, AreRunsOfLettersInLowerCase)
{
    EXPECT_EQ(Words("\t Your self-worth, and yours?"),
              (std::vector<std::string>{"your", "self-worth", "and", "yours"}));
}

// The sentences of a composed text, each up to and with its full stop or
// question mark.
std::vector<std::string> Sentences(const std::string& text)
{
    std::vector<std::string> sentences;
    std::string sentence;
    for (std::size_t at = 0; at < text.size(); ++at) {
        sentence += text[at];
        if ((text[at] == '.' || text[at] == '?') && (at + 1 == text.size() || text[at + 1] == ' ')) {
            sentences.push_back(sentence);
            sentence.clear();
        }
    }
    if (!Words(sentence).empty())
        sentences.push_back(sentence);
    return sentences;
}

// Words that carry no content of their own: articles, pronouns and
// possessives, prepositions, conjunctions, auxiliaries and modals, the
// question words, and the answer words "yes" and "no", which every prompt
// on a yes or a no answer says again by design.
const std::set<std::string> kFunctionWords = {
    "a",        "an",         "the",   "and",    "or",      "but",   "nor",   "if",    "so",     "as",    "than",
    "then",     "that",       "this",  "these",  "those",   "it",    "its",   "i",     "you",    "your",  "yours",
    "yourself", "yourselves", "me",    "my",     "we",      "our",   "they",  "them",  "their",  "he",    "she",
    "his",      "her",        "one",   "is",     "are",     "be",    "been",  "being", "was",    "were",  "am",
    "do",       "does",       "did",   "have",   "has",     "had",   "will",  "would", "can",    "could", "may",
    "might",    "must",       "shall", "should", "of",      "to",    "in",    "on",    "at",     "by",    "for",
    "with",     "from",       "into",  "onto",   "upon",    "about", "over",  "after", "before", "up",    "out",
    "off",      "again",      "while", "until",  "through", "what",  "which", "who",   "whom",   "whose", "when",
    "where",    "why",        "how",   "all",    "any",     "some",  "each",  "every", "more",   "most",  "much",
    "very",     "only",       "also",  "just",   "own",     "too",   "even",  "not",   "no",     "yes",   "there",
    "here",     "such",       "both",  "other",  "others",  "same"};

// The stem of a word: irregular forms mapped to their verb, then one common
// ending taken off, then a final "e" or "y", so that "reflection" and
// "reflect", "discovery" and "discover", "feelings" and "feel", "truly" and
// "true" meet.
std::string Stem(std::string word)
{
    static const std::map<std::string, std::string> irregular = {
        {"thought", "think"},  {"thoughts", "think"}, {"felt", "feel"},  {"given", "give"},    {"gave", "give"},
        {"knowledge", "know"}, {"known", "know"},     {"knew", "know"},  {"belief", "believ"}, {"beliefs", "believ"},
        {"choice", "choos"},   {"choices", "choos"},  {"chose", "choos"}};
    if (auto it = irregular.find(word); it != irregular.end())
        return it->second;
    for (const char* ending : {"ations", "ation", "ings", "ing", "ions", "ion", "ments", "ment", "ness", "ies", "ied",
                               "ed", "es", "ers", "er", "ly", "s"}) {
        const std::string e = ending;
        const std::size_t keep = (e == "ments" || e == "ment" || e == "ness") ? 4 : 3;
        if (word.size() >= e.size() + keep && word.compare(word.size() - e.size(), e.size(), e) == 0) {
            word.resize(word.size() - e.size());
            break;
        }
    }
    if (auto it = irregular.find(word); it != irregular.end())
        return it->second;
    if (word.size() >= 4 && (word.back() == 'e' || word.back() == 'y'))
        word.pop_back();
    return word;
}

// Two stems are one word's when they are equal, or when the shorter, of at
// least five letters, begins the longer ("motiv", "motivat").
bool SameStem(const std::string& a, const std::string& b)
{
    const std::string& shorter = a.size() <= b.size() ? a : b;
    const std::string& longer = a.size() <= b.size() ? b : a;
    return a == b || (shorter.size() >= 5 && longer.compare(0, shorter.size(), shorter) == 0);
}

// The content words of the second sentence that say again a word of the
// first: the same word, its stem or another form of it. The parts of a
// hyphenated word count as words.
std::vector<std::string> EchoedWords(const std::string& first, const std::string& second)
{
    auto content = [](std::string text) {
        std::replace(text.begin(), text.end(), '-', ' ');
        std::vector<std::string> words;
        for (const std::string& w : Words(text))
            if (w.size() >= 3 && kFunctionWords.count(w) == 0)
                words.push_back(w);
        return words;
    };
    std::vector<std::string> stems;
    for (const std::string& w : content(first))
        stems.push_back(Stem(w));
    std::vector<std::string> echoed;
    for (const std::string& w : content(second))
        if (std::any_of(stems.begin(), stems.end(), [&](const std::string& s) { return SameStem(s, Stem(w)); }))
            echoed.push_back(w);
    return echoed;
}

// Whether a sentence speaks of an answer as given: "this answer", "that
// answer" or "the answer" ("only part of the answer") in a statement.
bool NamesAnAnswer(const std::string& sentence)
{
    if (sentence.empty() || sentence.back() != '.')
        return false;
    const std::vector<std::string> words = Words(sentence);
    for (std::size_t k = 0; k + 1 < words.size(); ++k)
        if ((words[k] == "this" || words[k] == "that" || words[k] == "the") && words[k + 1] == "answer")
            return true;
    return false;
}

// The verdicts on a yes/no question that already say the answer is not sure.
const std::set<std::string> kHedgedVerdicts = {"maybe", "perhaps", "possibly", "probably", "likely", "unlikely"};

// The compositions the readers marked in a response, each by its name: a
// verdict that already hedges hedged again by an "although" clause ("Maybe,
// although this may ..."), a reflection said to show "what you want to
// know" (the question itself, which no reflection shows).
std::vector<std::string> MarkedCompositionsIn(const std::string& text)
{
    std::vector<std::string> found;
    for (const std::string& sentence : Sentences(text)) {
        const std::vector<std::string> words = Words(sentence);
        if (words.size() < 2)
            continue;
        const bool hedged = kHedgedVerdicts.count(words[0]) != 0 || (words[0] == "not" && words[1] == "likely");
        if (hedged && sentence.find(", although ") != std::string::npos)
            found.push_back("hedge on a hedged verdict");
        std::string joined;
        for (const std::string& w : words)
            joined += " " + w;
        if (words[0] == "your" && (words[1] == "reflection" || words[1] == "exploration") &&
            joined.find(" what you want to know") != std::string::npos)
            found.push_back("a reflection that shows what you want to know");
    }
    return found;
}

TEST(EngineDataWords, MarkedCompositionsAreFoundWhereTheyStand)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"\t Maybe, although this may not hold true over time. Are you afraid to hear yes?",
         {"hedge on a hedged verdict"}},
        {"\t Not likely, although you may see it differently in time.", {"hedge on a hedged verdict"}},
        {"\t Yes, although what you take from it is up to you. Would a yes answer please you?", {}},
        {"\t Perhaps not, which is not to say never.", {}},
        {"\t Your exploration clarifies what you want to know. Trust yourself.",
         {"a reflection that shows what you want to know"}},
        {"\t Ask yourself what you want to know.", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MarkedCompositionsIn(text), expected) << text;
}

TEST(EngineDataWords, SentencesEndAtTheirMark)
{
    EXPECT_EQ(Sentences("\t Maybe, in part. Would a yes answer please you?"),
              (std::vector<std::string>{"\t Maybe, in part.", " Would a yes answer please you?"}));
    EXPECT_EQ(Sentences("\t Trust yourself."), std::vector<std::string>{"\t Trust yourself."});
}

TEST(EngineDataWords, EchoesAreTheSameWordItsStemOrAnotherFormOfIt)
{
    EXPECT_EQ(EchoedWords("Reflect on where you could feel free.", " Begin your own reflection from here."),
              std::vector<std::string>{"reflection"});
    EXPECT_EQ(EchoedWords("Focus on the emotion behind your comment.", " Focus on what you can do now."),
              std::vector<std::string>{"focus"});
    EXPECT_EQ(EchoedWords("An answer cannot reveal what you must discover.", " Discover what your inner self knows."),
              std::vector<std::string>{"discover"});
    EXPECT_EQ(EchoedWords("Identify your strongest feelings.", " Listen to what your feelings are telling you."),
              std::vector<std::string>{"feelings"});
    EXPECT_EQ(EchoedWords("Uncover what you are really seeking.", " Uncover what you are really feeling."),
              (std::vector<std::string>{"uncover", "really"}));
    EXPECT_EQ(EchoedWords("Understand what truly motivates you.", " Accept that this may not hold true."),
              std::vector<std::string>{"true"});
    EXPECT_EQ(EchoedWords("Think about your thoughts.", " Use your self-knowledge, as you know it."),
              std::vector<std::string>{});
    EXPECT_EQ(EchoedWords("What you already know.", " Draw on your self-knowledge."),
              std::vector<std::string>{"knowledge"});
    // Function words, and words that merely begin alike, are no echo.
    EXPECT_TRUE(EchoedWords("Yes, for your own part.", " Would a yes answer please you?").empty());
    EXPECT_TRUE(
        EchoedWords("Think about the emotion behind your comment.", " Listen to what comes from within.").empty());
}

TEST(EngineDataWords, AnAnswerIsNamedInAStatementOnly)
{
    EXPECT_TRUE(NamesAnAnswer(" Realize that this answer can change."));
    EXPECT_TRUE(NamesAnAnswer(" Accept that this is only part of the answer."));
    EXPECT_FALSE(NamesAnAnswer(" What do you gain if the answer is yes?"));
    EXPECT_FALSE(NamesAnAnswer(" Write down each answer you hear within."));
    EXPECT_FALSE(NamesAnAnswer(" Use this as a starting point."));
}

// A frame read once is fine; read in every third response it reads as a
// machine. Of 1,000 responses of a type, no three-word sequence stands in
// more than 30 % (the idea response's fixed lead "Your idea" aside), so
// that on any seed none comes near a third, and at least 700 of the
// responses to an entry (types 1 to 14) differ. No opening word leads more
// than 30 % of the answers to a yes/no question, and no interjection, which
// a user meets across a whole Dialogue, stands in more than one in ten.
// None of them has a second sentence that says a content word of the first
// again (its verb, the verb's stem or any other word of content), and none
// speaks of "this answer" or "the answer" after a first sentence that gives
// none: only a verdict on a yes/no question and a step that answers a how
// give one; a pointing to where the user may look does not. None holds a
// refused word or a composition the readers marked. The seed is this test's
// own.
constexpr int kFrameSample = 1000;
constexpr int kFrameMaximum = kFrameSample * 3 / 10;
constexpr std::size_t kFrameDistinctMinimum = 700;
constexpr int kInterjectionMaximum = kFrameSample / 10;

TEST_P(RealEngineData, RepeatsNoFrame)
{
    const MessageType type = MessageTypeOf(GetParam());
    std::mt19937 random(60013u + static_cast<unsigned>(GetParam()) * 104729u);
    std::set<std::string> distinct;
    std::map<std::string, int> sequences;
    std::map<std::string, int> openings;
    std::map<std::string, int> texts;
    for (int i = 0; i < kFrameSample; ++i) {
        tools::TypeKeys(random);
        GenMessage(type);
        ComposeMsg();
        std::string text = Engine.ComposedText;
        distinct.insert(text);
        ++texts[text];
        EXPECT_EQ(RefusedWordsIn(text), std::vector<std::string>{}) << "type " << GetParam() << ": \"" << text << "\"";
        EXPECT_EQ(MarkedCompositionsIn(text), std::vector<std::string>{})
            << "type " << GetParam() << ": \"" << text << "\"";
        const std::vector<std::string> sentences = Sentences(text);
        if (sentences.size() >= 2) {
            EXPECT_EQ(EchoedWords(sentences[0], sentences[1]), std::vector<std::string>{})
                << "type " << GetParam() << ": \"" << text << "\"";
            if (!GivesAnAnswer()) {
                for (std::size_t k = 1; k < sentences.size(); ++k) {
                    EXPECT_FALSE(NamesAnAnswer(sentences[k]))
                        << "type " << GetParam() << ", an answer named after none: \"" << text << "\"";
                }
            }
        }
        if (type == MessageType::FollowsIdea)
            text = "Your idea " + text;
        const std::vector<std::string> words = Words(text);
        if (!words.empty())
            ++openings[words[0]];
        std::set<std::string> inThis;
        for (std::size_t k = 0; k + 2 < words.size(); ++k)
            if (!(type == MessageType::FollowsIdea && words[k] == "your" && words[k + 1] == "idea"))
                inThis.insert(words[k] + " " + words[k + 1] + " " + words[k + 2]);
        for (const std::string& sequence : inThis)
            ++sequences[sequence];
    }
    for (const auto& [sequence, count] : sequences)
        EXPECT_LE(count, kFrameMaximum) << "type " << GetParam() << ": \"" << sequence << "\" in " << count << " of "
                                        << kFrameSample;
    if (type <= kLastEntryType) {
        EXPECT_GE(distinct.size(), kFrameDistinctMinimum) << "type " << GetParam() << ", of " << kFrameSample;
    }
    if (type == MessageType::YesNo) {
        for (const auto& [word, count] : openings) {
            EXPECT_LE(count, kFrameMaximum) << "\"" << word << "\" opens " << count << " of " << kFrameSample;
        }
    }
    if (type == MessageType::Interjection) {
        for (const auto& [text, count] : texts) {
            EXPECT_LE(count, kInterjectionMaximum) << "\"" << text << "\" in " << count << " of " << kFrameSample;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, RealEngineData, ::testing::Range(1, MessageTypeCount + 1));

}  // namespace
}  // namespace kvr
