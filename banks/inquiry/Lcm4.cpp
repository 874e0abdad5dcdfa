/*
 * Fills bank 4 through one BankFill that LoadLcm4 creates and hands to each section function in a
 * fixed order. The fill's next-slot count is the only state the sections share: each appends from
 * where the previous one stopped, so a phrase's slot depends on every entry added before it. Each
 * section opens with one hyphenated entry such as " Can-you" and then adds its phrases, mostly
 * with a leading blank. Add stores single texts and lists, Repeat stores runs several times over,
 * and Expand stores every combination of a pattern's slot values. Knowing and Healthy build their
 * entries in loops from shared word lists, and WithArticle derives the article for one run of
 * IdeaOf.
 */
#include "banks/bank_fill.h"
#include "banks/expand.h"

#include <string>
#include <vector>

// Bank 4: inquiry frames. Idea, influence and agent frames, ability and wish,
// purpose connectors, reflection imperatives, the six knowing groups, dash
// clauses, story and idea subjects, and compound adjectives of well-being.
// Every run that follows a pattern is expanded here from its lists, so the
// texts cannot drift from one another.

namespace kvr {
namespace {

using Words = std::vector<std::string>;

// "An" before a vowel letter, "A" otherwise; "useful" takes "A" for its sound.
std::string WithArticle(const std::string& word)
{
    // find_first_of returns 0 only when the first character is one of the five lowercase vowels,
    // so "important" gives "An important" and "difficult" "A difficult"; an empty word yields npos
    // and takes "A", and a capital vowel is not seen as one.
    bool vowel = word.find_first_of("aeiou") == 0 && word != "useful";
    return (vowel ? "An " : "A ") + word;
}

void IdeaOf(BankFill& fill)
{
    // The hyphenated entry is stored as a phrase like any other, in the slot just before the
    // idea-of run.
    fill.Add(" The-idea-of");
    // Slots are listed slowest first, so "owner" alternates fastest: " An idea of change in", "
    // Your idea of change in", " An idea of evolution in", and on through all nine courses, 18
    // entries.
    Expand(fill, " {owner} idea of {course} in",
           {{"course",
             {"change", "evolution", "transformation", "continuation", "endurance", "permanence", "progress",
              "development", "improvement"}},
            {"owner", {"An", "Your"}}});

    const Words qualities = {
        "important",    "meaningful",  "essential",     "fulfilling",  "enlightening", "stimulating",  "productive",
        "intriguing",   "liberating",  "empowering",    "useful",      "healthy",      "reassuring",   "practical",
        "effective",    "desirable",   "believable",    "affecting",   "influential",  "timely",       "challenging",
        "difficult",    "unhealthy",   "unenlightened", "cynical",     "impractical",  "unfulfilling", "unsatisfying",
        "unproductive", "ineffective", "undesirable",   "unbelievable"};
    // withArticle holds the 32 qualities with WithArticle's article, so "useful" becomes "A
    // useful"; it must live until the Expand below returns, since the slot refers to its strings.
    Words withArticle;
    for (const auto& q : qualities)
        withArticle.push_back(WithArticle(q));
    // One entry per quality in table order, " An important idea of" first, 32 entries.
    Expand(fill, " {quality} idea of", {{"quality", withArticle}});
    // The same 32 qualities after "Your", without an article.
    Expand(fill, " Your {quality} idea of", {{"quality", qualities}});

    // Three two-valued slots give 8 entries with "effect" changing fastest: " When you are
    // desirably affected by", " When you are desirably influenced by", " When you are undesirably
    // affected by", and so on before the four "Where" entries.
    Expand(fill, " {when} you are {manner} {effect} by",
           {{"when", {"When", "Where"}},
            {"manner", {"desirably", "undesirably"}},
            {"effect", {"affected", "influenced"}}});

    const Words toAccept = {"accept", "appreciate", "change", "transform", "evolve", "develop", "believe in", "trust"};
    // The eight verbs fill two runs in the same order, 8 "Why you should" entries, then 8 "How you
    // can" entries.
    Expand(fill, " Why you should {verb}", {{"verb", toAccept}});
    Expand(fill, " How you can {verb}", {{"verb", toAccept}});

    const Words toDeny = {"deny", "devalue", "block change in", "disbelieve in", "mistrust"};
    // The five verbs fill three runs, 15 entries; the gerunds below follow toDeny position by
    // position, " How you can stop denying" first.
    Expand(fill, " Why you {verb}", {{"verb", toDeny}});
    Expand(fill, " Why you should not {verb}", {{"verb", toDeny}});
    Expand(fill, " How you {verb}", {{"verb", toDeny}});
    Expand(fill, " How you can stop {verb}",
           {{"verb", {"denying", "devaluing", "blocking change in", "disbelieving in", "mistrusting"}}});

    const Words agency = {"desirably affects",
                          "desirably influences",
                          "undesirably affects",
                          "undesirably influences",
                          "helps",
                          "helps change",
                          "inhibits",
                          "inhibits change in",
                          "reinforces your belief in",
                          "diminishes your belief in",
                          "promotes your trust in",
                          "hinders your trust in"};
    // The twelve agency phrases are stored twice, first after "Who", then after "What", 24
    // entries.
    Expand(fill, " Who {agency}", {{"agency", agency}});
    Expand(fill, " What {agency}", {{"agency", agency}});
}

void YouCan(BankFill& fill)
{
    fill.Add(" You-can");
    // Repeat with a list stores the whole list, then again, so 16 gives 32 entries alternating "
    // You can" and " You may".
    fill.Repeat({" You can", " You may"}, 16);
    // Four texts three times, 12 entries, with " You are able to" twice in each round.
    fill.Repeat({" You are able to", " You are able to", " You have the power to", " You have the capability to"}, 3);
    fill.Repeat({" You can", " You may"}, 11);
    fill.Repeat(" You are able to", 10);
    // times = 3 stores the five-value run three times in a row, 15 entries, not each value three
    // times over.
    Expand(fill, " You have the {power} to", {{"power", {"power", "capability", "ability", "aptitude", "facility"}}},
           3);
    fill.Repeat({" You have the talent to", " You have the skill to"}, 3);
    // "origin" is slowest: " You have the inborn talent to", " You have the inborn skill to", then
    // natural and innate, 6 entries.
    Expand(fill, " You have the {origin} {gift} to",
           {{"origin", {"inborn", "natural", "innate"}}, {"gift", {"talent", "skill"}}});
    Expand(fill, " You have an {origin} expertise to", {{"origin", {"inborn", "innate"}}});
    // 4 entries: innately skilled, innately talented, naturally skilled, naturally talented.
    Expand(fill, " You are {manner} {gift} to",
           {{"manner", {"innately", "naturally"}}, {"gift", {"skilled", "talented"}}});
}

void CanYou(BankFill& fill)
{
    fill.Add(" Can-you");
    // Ten texts stored four times over, 40 entries; the first four texts recur inside the list, so
    // each round holds each of them twice.
    fill.Repeat({" Can you", " Can you not", " Will you", " Will you not", " Can you", " Can you not", " Will you",
                 " Will you not", " Are you willing to", " Are you not willing to"},
                4);
    // A plain list adds each text once, in order, 10 entries.
    fill.Add({" Do you believe that you can", " Do you not believe that you can", " Do you believe that you cannot",
              " Do you believe that you should", " Do you not believe that you should",
              " Do you believe that you should not", " Are you willing to believe that you can",
              " Are you willing to believe that you should", " Are you refusing to believe that you can",
              " Are you refusing to believe that you should"});
    // Six texts twice, 12 entries.
    fill.Repeat({" Do you want to", " Do you not want to", " Do you want to", " Do you not want to",
                 " Are you motivated to", " Are you not motivated to"},
                2);
}

void ToSpc(BankFill& fill)
{
    fill.Add(" To-spc");
    // Twenty separate slots each hold " To"; repeated texts are never merged into one entry.
    fill.Repeat(" To", 20);
    fill.Repeat({" So that you will", " So that you can", " Because you will", " Because you can"}, 2);
    fill.Add({" If you want to", " Because you want to"});
}

void ThinkAsk(BankFill& fill)
{
    fill.Add(" Think-ask");
    // Each text takes its own slot even when repeated, as " Think about" and " Reflect on" are.
    fill.Add({" Think about",
              " Think about",
              " Reflect on",
              " Reflect on",
              " Consider",
              " Focus on",
              " Recognize",
              " Emphasize",
              " Be curious about",
              " Acknowledge",
              " Appreciate a vision about",
              " Accept a vision about",
              " Open your mind to",
              " Open your heart to",
              " Be aware of",
              " Do not refuse to think about",
              " Do not ignore",
              " Do not dismiss",
              " Do not neglect",
              " Do not dismiss your curiosity about",
              " Do not avoid thinking about",
              " Do not dismiss a vision about",
              " Do not close your mind to",
              " Do not close your heart to"});
    // " Identify" appears twice in this list and so fills two slots.
    fill.Add({" Reveal",
              " Know",
              " Learn",
              " Discover",
              " Find",
              " Identify",
              " Become aware of",
              " Investigate",
              " Explore",
              " Identify",
              " Understand",
              " Find out",
              " Uncover",
              " Realize",
              " Determine",
              " Intuit",
              " Verify",
              " Validate",
              " Do not refuse to learn",
              " Do not refuse to identify",
              " Do not avoid learning",
              " Do not neglect knowing",
              " Do not neglect your awareness of",
              " Do not refuse to explore",
              " Do not misunderstand",
              " Do not misinterpret",
              " Do not invalidate"});
    // Six texts four times, 24 entries; the last three lists add 10 and 12 more.
    fill.Repeat({" Ask yourself", " Ask yourself", " Ask your self", " Ask your inner self",
                 " Do not refuse to ask yourself", " Do not avoid asking yourself"},
                4);
    fill.Repeat({" Appreciate", " Accept", " Value", " Signify", " Care about"}, 2);
    fill.Add({" Do not deny", " Do not trivialize", " Do not fear", " Do not depreciate", " Do not reject",
              " Do not criticize", " Do not judge", " Do not hide from", " Do not close yourself to",
              " Do not misconceive", " Do not misinterpret", " Do not worry about"});
}

// The six knowing groups: 205 phrases each, a verb of the 41-verb cycle and
// an object; the question word three times round the cycle, then "the
// answer" and "your answer" once round each.
void Knowing(BankFill& fill)
{
    // The 17 verbs are taken twice and the seven below appended, giving 41 verbs; 205 is five
    // rounds of 41.
    const Words shortHalf = {"Know",    "Learn",    "Discover",  "Find",     "Identify", "Know",
                             "Learn",   "Discover", "Find",      "Identify", "Find out", "Perceive",
                             "Uncover", "Reveal",   "Recognize", "Realize",  "Determine"};
    Words verbs = shortHalf;
    verbs.insert(verbs.end(), shortHalf.begin(), shortHalf.end());
    for (const char* v : {"Intuit", "Infer", "Discern", "Divine", "Distinguish", "Verify", "Validate"})
        verbs.push_back(v);

    // Each question word opens its group with an entry such as " Know-what", then 205 phrases, so
    // the six groups take 1236 slots.
    for (const char* word : {"what", "who", "when", "where", "why", "how"}) {
        fill.Add(std::string(" Know-") + word);
        for (int k = 0; k < 205; ++k) {
            // k from 0 to 122 is three rounds of the verbs with the question word, 123 to 163 one
            // round with "the answer", 164 to 204 one with "your answer".
            const char* object = k < 123 ? word : k < 164 ? "the answer" : "your answer";
            // For "what", k = 0 gives " Know what", k = 123 " Know the answer", and k = 204 takes
            // verbs[204 % 41], verbs[40], for " Validate your answer".
            fill.Add(" " + verbs[k % verbs.size()] + " " + object);
        }
    }
}

void ThatCan(BankFill& fill)
{
    fill.Add(" D-that-can");
    // 12 entries alternating the em dash with "that can" and "that will", then the three weaker
    // modals twice, 6 entries.
    fill.Repeat({" —that can", " —that will"}, 6);
    fill.Repeat({" —that could", " —that may", " —that might"}, 2);
    // Four entries, each text twice.
    fill.Add({" That", " That", " The", " The"});
}

void Allegory(BankFill& fill)
{
    fill.Add(" Allegory");
    // 18 slots of " This", then the three nouns twice (6), three single nouns (3) and the two
    // nouns twice (4).
    fill.Repeat(" This", 18);
    fill.Repeat({" This story", " This scene", " This event"}, 2);
    fill.Add({" This scenario", " This portrayal", " This depiction"});
    fill.Repeat({" This allegory", " This representation"}, 2);
    // One entry per kind, " This quality of intention" through " This symbol of intention".
    Expand(fill, " This {kind} of intention", {{"kind", {"quality", "kind", "type", "model", "symbol"}}});
}

// Compound adjectives "{article} {stem}-{ending}", stems in table order and
// each stem's endings in list order; the group closes with two bare dashes.
void Healthy(BankFill& fill)
{
    const Words list1 = {"active",        "giving",     "conscious",   "minded",       "sensitive", "careful",
                         "nourishing",    "sustaining", "stimulating", "energizing",   "wholesome", "improving",
                         "strengthening", "empowering", "balancing",   "responsible",  "wise",      "prudent",
                         "encouraging",   "beneficial", "desirable",   "advantageous", "optimistic"};
    const Words list2 = {"conscious",     "minded",      "nourishing",  "sustaining", "improving",
                         "strengthening", "responsible", "encouraging", "desirable"};
    const Words list3 = {"improving", "improved",      "sustaining",   "sustained",  "creating",
                         "created",   "strengthening", "strengthened", "nourishing", "nourished",
                         "minded",    "stimulating",   "encouraging",  "centered",   "receptive"};
    const Words list4 = {"satisfying",    "fulfilling",   "desirable",   "pleasing",    "entertaining",
                         "pleasurable",   "enlightening", "enlightened", "active",      "exuberant",
                         "peaceful",      "energizing",   "potent",      "improved",    "developed",
                         "strengthening", "nourishing",   "stable",      "comfortable", "stimulating"};
    const Words list5 = {"sustaining", "sustained", "nourished", "receptive"};
    const Words list6 = {"pleasing", "enlightened", "active",     "energizing", "improving", "strengthening",
                         "relaxing", "liberating",  "nourishing", "conscious",  "satisfied", "fulfilled"};
    const Words list7 = {"sustaining",  "strengthening", "nourishing",  "stimulating", "conscious", "beneficial",
                         "desirable",   "satisfying",    "active",      "energizing",  "improving", "nourishing",
                         "comfortable", "harmless",      "undemanding", "relaxing",    "liberating"};
    const Words list8 = {"satisfying",   "fulfilling",  "desirable",  "advantageous", "pleasing",
                         "enlightening", "enlightened", "idealized",  "potent",       "strengthened",
                         "minded",       "conscious",   "beneficial", "improved",     "centered"};
    const Words list9 = {"minded", "sustaining",  "improving",  "strengthening", "responsible",
                         "wise",   "encouraging", "beneficial", "desirable",     "advantageous"};

    // endings is a reference, so each Stem reads the list it names without copying it; the lists
    // outlive the table because all are locals of this function.
    struct Stem {
        const char* article;
        const char* stem;
        const Words& endings;
    };
    // The table order sets the slot order; "physically" and "sexually" appear twice, once with
    // list4 and once with list5, each as a separate run.
    const Stem stems[] = {
        {"A", "health", list1},
        {"A", "mental-health", list2},
        {"A", "physical-health", list2},
        {"A", "pleasure", list3},
        {"A", "love", list3},
        {"A", "passion", list3},
        {"A", "mentally", list4},
        {"A", "spiritually", list4},
        {"A", "physically", list4},
        {"A", "sexually", list4},
        {"A", "physically", list5},
        {"A", "sexually", list5},
        {"An", "intellect", list6},
        {"An", "intuition", list6},
        {"A", "body", list7},
        {"A", "sex", list7},
        {"A", "therapeutically", list8},
        {"A", "hygiene", list9},
        {"A", "nutrition", list9},
    };

    fill.Add(" An-p-healthy");
    // The pattern is built per stem, so only {ending} is a slot: {"A", "health", list1} gives " A
    // health-active", " A health-giving" and 21 more; the built string lives until Expand returns.
    for (const auto& s : stems)
        Expand(fill, std::string(" ") + s.article + " " + s.stem + "-{ending}", {{"ending", s.endings}});
    // The two closing entries hold only an em dash, without the leading blank the other entries
    // carry.
    fill.Repeat("—", 2);
}

void Concept(BankFill& fill)
{
    fill.Add(" Concept");
    // 36 slots of " This", then the three nouns eight times, 24 entries.
    fill.Repeat(" This", 36);
    fill.Repeat({" This idea", " This concept", " This notion"}, 8);
    // "idea" is slowest and "change" is listed twice, so " This idea about change" is stored twice
    // in a row before " This idea about causing a change"; 12 entries.
    Expand(fill, " This {idea} about {change}",
           {{"idea", {"idea", "concept", "notion"}},
            {"change", {"change", "change", "causing a change", "creating a change"}}});
    // Six entries, each text twice.
    fill.Add({" Do", " Do", " Being", " Being", " My", " My"});
}

}  // namespace

void LoadLcm4(BankState& banks)
{
    // Creates bank 4 with LcmCount set to 4, filling from slot 1 by the default first; every
    // section below continues from where the one before it stopped.
    BankFill fill(banks, 4);
    // The calls must keep this order: moving, adding or removing any entry shifts the slot of
    // every entry after it.
    IdeaOf(fill);
    YouCan(fill);
    CanYou(fill);
    ToSpc(fill);
    ThinkAsk(fill);
    Knowing(fill);
    ThatCan(fill);
    Allegory(fill);
    Healthy(fill);
    Concept(fill);
}

}  // namespace kvr
