/*
 * Turns plain-text source files that describe phrase groups, elements, sections and messages into
 * two generated texts: a system file of counts and phrase lists, and a matrix file of combination
 * records. ReadSource parses the statements into a Source, and LoadedBanks gathers the bank texts.
 * Compile checks each group, element, section and message against those texts, then writes both
 * outputs, failing with a SourceError that names the file and line. UnusedElements and
 * ElementsByMessage answer questions about a parsed Source, and Compile relies on the second for
 * its kind checks.
 */
#include "tools/datac/engine_source.h"

#include "banks/bank_preload.h"
#include "banks/banks.h"
#include "core/values/values_file.h"
#include "engine/engine.h"
#include "platform/base/cp1252.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace kvr::datac {
namespace {

// Every source error goes through here, so each message starts with the place's text followed by a
// colon.
[[noreturn]] void Fail(const Place& at, const std::string& what)
{
    throw SourceError{at.Text() + ": " + what};
}

// Splits on any run of whitespace, so the result never holds an empty word; a blank line gives an
// empty vector.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Only blanks and tabs are stripped; a text made only of them comes back empty.
std::string Trim(const std::string& s)
{
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Each part is trimmed, and an empty text or a trailing separator still yields an empty part, so
// the result is never empty: Split("a | b", "|") gives "a" and "b", and Split("", "|") gives one
// "".
std::vector<std::string> Split(const std::string& s, const std::string& sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find(sep, start);
        parts.push_back(Trim(s.substr(start, at == std::string::npos ? std::string::npos : at - start)));
        if (at == std::string::npos)
            return parts;
        start = at + sep.size();
    }
}

// The whole text must be consumed, so "12x" fails while "12" passes; std::stoi throws on "" or on
// out-of-range input, and both cases end in the same failure.
int Number(const std::string& text, const Place& at)
{
    try {
        std::size_t used = 0;
        int n = std::stoi(text, &used);
        if (used == text.size())
            return n;
    } catch (const std::exception&) {
    }
    Fail(at, "\"" + text + "\" is not a number");
}

// "a-b,c,d-e" into the indices in order.
std::vector<int> Ranges(const std::string& text, const Group& group, const Place& at)
{
    std::vector<int> out;
    // "all" expands to the group's whole span, First through Last.
    if (text == "all") {
        for (int i = group.First; i <= group.Last; ++i)
            out.push_back(i);
        return out;
    }
    // "1-3,5" gives 1, 2, 3, 5; repeated indices are kept, and a part without a dash stands for
    // one index.
    for (const std::string& part : Split(text, ",")) {
        std::size_t dash = part.find('-');
        int a = Number(part.substr(0, dash), at);
        int b = dash == std::string::npos ? a : Number(part.substr(dash + 1), at);
        if (b < a)
            Fail(at, "range " + part + " runs backwards");
        for (int i = a; i <= b; ++i)
            out.push_back(i);
    }
    return out;
}

// A cell's alternatives; an alternative that ends in "*<n>" stands n times,
// so that it is drawn n times as often as one written once.
Cell ParseCell(const std::string& text, const Place& at)
{
    Cell cell;
    for (const std::string& alt : Split(text, " / ")) {
        Alternative names = Words(alt);
        int times = 1;
        // Words never yields an empty word, so front() always has a character here; "C *3" leaves
        // names {C} standing three times.
        if (!names.empty() && names.back().front() == '*') {
            times = Number(names.back().substr(1), at);
            if (times < 1)
                Fail(at, "an alternative stands at least once: " + names.back());
            names.pop_back();
        }
        // A lone "-" marks an alternative that names nothing; an empty cell text also ends up as
        // one empty alternative.
        if (names == Alternative{"-"})
            names.clear();
        // Split always gives at least one part and times is at least 1, so a parsed cell is never
        // empty.
        cell.insert(cell.end(), static_cast<std::size_t>(times), names);
    }
    return cell;
}

// Resolves "<bank>:<name>", for example "2:Nouns", to a group already read; it returns null when
// the colon or the bank number is missing, or when no group matches. The pointer points into the
// vector passed in.
const Group* FindGroup(const std::vector<Group>& groups, const std::string& qualified)
{
    std::size_t colon = qualified.find(':');
    if (colon == std::string::npos)
        return nullptr;
    int bank = 0;
    try {
        bank = std::stoi(qualified.substr(0, colon));
    } catch (const std::exception&) {
        return nullptr;
    }
    std::string name = qualified.substr(colon + 1);
    for (const Group& g : groups)
        if (g.Bank == bank && g.Name == name)
            return &g;
    return nullptr;
}

// A text that reads as a label: one token of words joined by hyphens.
bool LooksLikeLabel(const std::string& text)
{
    // One leading blank is dropped first: " Self-esteem" reads as a label, while " big dog" and "
    // word" do not.
    std::string bare = text.size() > 1 && text[0] == ' ' ? text.substr(1) : text;
    return !bare.empty() && bare.find(' ') == std::string::npos && bare.find('-') != std::string::npos;
}

// A phrase of a group whose one-word hyphenated phrases are compounds of
// the language ("Self-esteem", "Open-minded", "Personally-").
bool InWordsGroup(const std::vector<Group>& groups, int bank, int phrase)
{
    // Only groups marked with the trailing "words" keyword count, and only when the phrase lies
    // within First..Last of the same bank.
    return std::any_of(groups.begin(), groups.end(), [&](const Group& g) {
        return g.Words && g.Bank == bank && g.First <= phrase && phrase <= g.Last;
    });
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = LowerCaseChar(c);
    return s;
}

// A label's text standing as a word of the phrase, in any case. Labels that
// are plain words ("Person", "Temporally") are words of the language too;
// only the hyphenated and numbered ones are checked.
bool HoldsLabel(const std::string& phrase, const std::set<std::string>& labels)
{
    // The label texts start with a blank, so the appended blank makes each match a whole word: "
    // self-esteem " matches in " low self-esteem " but not in " low self-esteemed ".
    const std::string text = Lower(phrase) + " ";
    for (const std::string& label : labels) {
        // Labels with no hyphen or digit are skipped, as the comment above explains.
        if (label.find_first_of("-0123456789") == std::string::npos)
            continue;
        const std::string word = Lower(label) + " ";  // labels carry their leading blank
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            if (at == 0 || text[at] == ' ')
                return true;
    }
    return false;
}

// The system file's values, so many to a line, written by the program's own
// writer of files of values.
class ZoneWriter {
public:
    // Values go onto the current line until perLine_ of them have been written, and then the line
    // is closed.
    void Value(long v)
    {
        out_.Number(v);
        if (++count_ == perLine_)
            End();
    }
    // A word always stands on a line of its own, after any partial line of values.
    void Word(const std::string& w)
    {
        End();
        out_.Text(w).EndLine();
    }
    void End()
    {
        if (count_ > 0)
            out_.EndLine();
        count_ = 0;
    }
    // Closes any partial line first, so the new width only applies to values written after this
    // call.
    void PerLine(int n)
    {
        End();
        perLine_ = n;
    }
    const std::string& Text() const { return out_.Bytes(); }

private:
    ValueLineWriter out_;
    int count_ = 0;
    int perLine_ = 5;
};

// Record is the text of one matrix, Combos sums over its rows the product of the cell sizes, and
// MaxLength is the largest row length.
struct MatrixOut {
    std::string Record;
    long Combos = 0;
    int MaxLength = 0;  // the most numbers a combination lists
};

// Writes one matrix record; `number` turns a name into its number, `length`
// gives the most numbers the named thing stands for.
template <typename NumberOf, typename LengthOf>
MatrixOut WriteMatrix(const Matrix& m, NumberOf number, LengthOf length)
{
    // Each distinct alternative text becomes one numbered item, counted from 1; a repeated text
    // reuses its first number.
    std::vector<std::string> items;
    auto itemOf = [&items](const std::string& text) {
        auto it = std::find(items.begin(), items.end(), text);
        if (it != items.end())
            return static_cast<int>(it - items.begin()) + 1;
        items.push_back(text);
        return static_cast<int>(items.size());
    };
    MatrixOut out;
    std::string rows;
    for (std::size_t r = 0; r < m.Rows.size(); ++r) {
        rows += " " + std::to_string(r + 1);
        long product = 1;
        int rowLength = 0;
        for (int c = 0; c < MatrixColumns; ++c) {
            // Columns missing from a row are filled with a one-alternative empty cell, which
            // leaves the row's product unchanged.
            Cell cell = c < static_cast<int>(m.Rows[r].size()) ? m.Rows[r][c] : Cell{Alternative{}};
            if (cell.size() > MaxCellItems)
                Fail(m.RowAt[r], "a cell holds more than " + std::to_string(MaxCellItems) + " alternatives");
            // For example, cells of sizes 2 and 3 plus four padded cells give 2*3*1*1*1*1 = 6
            // combinations for the row.
            product *= static_cast<long>(cell.size());
            int cellLength = 0;
            rows += ", " + std::to_string(c + 1) + ", " + std::to_string(cell.size());
            for (const Alternative& alt : cell) {
                std::string text;
                // An alternative's length is the sum of length() over its names; a cell counts its
                // longest alternative, and a row counts the sum over its cells.
                int altLength = 0;
                for (const std::string& name : alt) {
                    if (!text.empty())
                        text += ", ";
                    text += std::to_string(number(name, m.RowAt[r]));
                    altLength += length(name);
                }
                cellLength = std::max(cellLength, altLength);
                rows += ", " + std::to_string(itemOf(text));
            }
            rowLength += cellLength;
        }
        rows += "\r\n";
        out.Combos += product;
        out.MaxLength = std::max(out.MaxLength, rowLength);
    }
    // Cells are never empty, so this only happens when the matrix has no rows.
    if (out.Combos == 0)
        Fail(m.At, m.Name + " has no combination");
    // The record is a header with the item and row counts, then the rows, then " 0 ", then one
    // quoted line per item in item order.
    out.Record = " 0  " + std::to_string(items.size()) + "  " + std::to_string(m.Rows.size()) + " \r\n" + rows +
                 " 0 \r\n";
    for (std::size_t i = 0; i < items.size(); ++i)
        out.Record += " " + std::to_string(i + 1) + ", 1, \"" + items[i] + "\"\r\n";
    return out;
}

}  // namespace

// Paths are read in order, and the statements from all files feed one Source, so a later file can
// use groups from an earlier one.
Source ReadSource(const std::vector<std::string>& paths)
{
    Source src;
    for (const std::string& path : paths) {
        std::ifstream in(path);
        if (!in)
            throw SourceError{path + ": cannot be read"};
        // Places name only the file's base name, the text after the last '/'.
        std::string file = path.substr(path.find_last_of('/') + 1);
        // current marks the section or message that receives the following row statements; it is
        // repointed after each push, because a push into Sections can move the earlier entries.
        Matrix* current = nullptr;
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            Place at{file, lineNo};
            // Everything from '#' onward is a comment, and it is removed before both the word
            // split and the row parse.
            if (std::size_t hash = line.find('#'); hash != std::string::npos)
                line.erase(hash);
            std::vector<std::string> w = Words(line);
            if (w.empty())
                continue;
            const std::string& what = w[0];
            if (what == "group") {
                // Six words, or seven when the seventh is "words", which marks the group for
                // InWordsGroup.
                if ((w.size() != 6 && w.size() != 7) || (w.size() == 7 && w[6] != "words"))
                    Fail(at, "a group reads: group <bank> <label index> <first>-<last> <kind> <name> [words]");
                Group g;
                g.Bank = Number(w[1], at);
                g.LabelIndex = Number(w[2], at);
                std::size_t dash = w[3].find('-');
                g.First = Number(w[3].substr(0, dash), at);
                g.Last = dash == std::string::npos ? g.First : Number(w[3].substr(dash + 1), at);
                g.Kind = w[4];
                g.Name = w[5];
                g.Words = w.size() == 7;
                g.At = at;
                src.Groups.push_back(g);
            } else if (what == "element") {
                if (w.size() < 5 || w.size() % 2 == 0)
                    Fail(at, "an element reads: element <Name> <kind> <bank>:<group> <ranges> ...");
                Element e;
                e.Name = w[1];
                e.Kind = w[2];
                e.At = at;
                // Words after the kind come in pairs of group and ranges, which is why the count
                // must be odd and at least 5.
                for (std::size_t i = 3; i + 1 < w.size(); i += 2) {
                    const Group* g = FindGroup(src.Groups, w[i]);
                    if (!g)
                        Fail(at, "element " + e.Name + ": no group " + w[i]);
                    if (g->Kind != e.Kind)
                        Fail(at, "element " + e.Name + " of kind " + e.Kind + " draws from group " + w[i] +
                                     " of kind " + g->Kind);
                    // e.Bank acts as unset while it is 0; after the first group sets it, every
                    // later group must share that bank.
                    if (e.Bank != 0 && e.Bank != g->Bank)
                        Fail(at, "element " + e.Name + " draws from two banks");
                    e.Bank = g->Bank;
                    e.Groups.push_back(w[i]);
                    for (int p : Ranges(w[i + 1], *g, at)) {
                        if (p < g->First || p > g->Last)
                            Fail(at, "element " + e.Name + ": phrase " + std::to_string(p) + " lies outside group " +
                                         w[i] + " (" + std::to_string(g->First) + "-" + std::to_string(g->Last) + ")");
                        e.Phrases.push_back(p);
                    }
                }
                // The duplicate check runs after all pairs have been parsed, so an error in a pair
                // is reported first.
                for (const Element& other : src.Elements)
                    if (other.Name == e.Name)
                        Fail(at, "element " + e.Name + " is defined twice");
                src.Elements.push_back(e);
            } else if (what == "break" || what == "join") {
                // Names are only collected here; Compile checks that each one is an element of a
                // fitting kind.
                auto& list = what == "break" ? src.Breaks : src.Joins;
                list.insert(list.end(), w.begin() + 1, w.end());
            } else if (what == "kinds") {
                if (w.size() < 3)
                    Fail(at, "kinds reads: kinds <Mtype> <kind>...");
                // Repeated kinds lines for the same message type add to its list. The type is not
                // range-checked here.
                auto& kinds = src.Kinds[Number(w[1], at)];
                kinds.insert(kinds.end(), w.begin() + 2, w.end());
            } else if (what == "section") {
                if (w.size() != 2)
                    Fail(at, "a section reads: section <Name>");
                for (const Matrix& s : src.Sections)
                    if (s.Name == w[1])
                        Fail(at, "section " + w[1] + " is defined twice");
                // A new section or message starts with no rows, and the rows that follow fill it.
                src.Sections.push_back(Matrix{w[1], {}, {}, at});
                current = &src.Sections.back();
            } else if (what == "message") {
                if (w.size() != 2)
                    Fail(at, "a message reads: message <Mtype>");
                int type = Number(w[1], at);
                if (type < 1 || type > MessageTypeCount)
                    Fail(at, "message types run from 1 to " + std::to_string(MessageTypeCount));
                if (src.Messages.count(type))
                    Fail(at, "message " + w[1] + " is defined twice");
                // Messages are kept in a map by type, so the pointer stays valid while other
                // messages are added.
                src.Messages[type] = Matrix{"message " + w[1], {}, {}, at};
                current = &src.Messages[type];
            } else if (what == "row") {
                if (!current)
                    Fail(at, "a row outside a section or message");
                // Cells come from the comment-stripped line after the first "row" and are
                // separated by '|'; each cell may hold several alternatives.
                std::string rest = Trim(line.substr(line.find("row") + 3));
                std::vector<Cell> cells;
                for (const std::string& cell : Split(rest, "|"))
                    cells.push_back(ParseCell(cell, at));
                if (cells.size() > MatrixColumns)
                    Fail(at, "a row has at most six cells");
                current->Rows.push_back(cells);
                current->RowAt.push_back(at);
            } else {
                Fail(at, "unknown statement \"" + what + "\"");
            }
        }
    }
    return src;
}

BankTexts LoadedBanks()
{
    const BankState built = BuildBanks();
    // Entry 0 is left empty, so a bank number indexes this vector directly, from 1 to
    // MaxDataBlocks.
    BankTexts banks(MaxDataBlocks + 1);
    for (int b = 1; b <= MaxDataBlocks; ++b)
        banks[b] = *BankOfBlock(built, b);
    return banks;
}

// Checks run in order: groups, elements, break and join lists, sections, then messages. Only after
// every check passes are the system file and the matrix file written.
Compiled Compile(const Source& src, const BankTexts& banks)
{
    // A bank whose loader stores nothing yet cannot be checked: its groups
    // and elements are taken as written.
    auto pending = [&banks](int bank) {
        const auto& texts = banks[bank];
        return std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); });
    };

    // Groups: inside their bank, their label in place, no overlap.
    std::map<int, std::set<int>> labels;
    // Label texts carry a leading blank, matching how bank texts are compared below.
    std::set<std::string> labelTexts;
    for (const Group& g : src.Groups) {
        if (g.Bank < 1 || g.Bank >= static_cast<int>(banks.size()))
            Fail(g.At, "group " + g.Name + ": no bank " + std::to_string(g.Bank));
        const auto& bank = banks[g.Bank];
        // Slot 0 of a bank is never a phrase, so valid phrases run from 1 to size - 1.
        int last = static_cast<int>(bank.size()) - 1;
        if (g.First < 1 || g.Last > last || g.First > g.Last)
            Fail(g.At, "group " + g.Name + ": phrases " + std::to_string(g.First) + "-" + std::to_string(g.Last) +
                           " lie outside bank " + std::to_string(g.Bank) + " (1-" + std::to_string(last) + ")");
        if (g.LabelIndex != 0) {
            labels[g.Bank].insert(g.LabelIndex);
            labelTexts.insert(" " + g.Name);
            // The label's index must lie in the bank, and unless the bank is pending, its text
            // must equal " " + Name.
            if (g.LabelIndex < 1 || g.LabelIndex > last || (!pending(g.Bank) && bank[g.LabelIndex] != " " + g.Name))
                Fail(g.At, "group " + g.Name + ": entry " + std::to_string(g.LabelIndex) + " of bank " +
                               std::to_string(g.Bank) + " is not its label");
        }
        // Two groups of one bank overlap when their ranges share any phrase; for example, 3-7 and
        // 7-9 overlap.
        for (const Group& o : src.Groups)
            if (&o != &g && o.Bank == g.Bank && o.First <= g.Last && g.First <= o.Last)
                Fail(g.At, "group " + g.Name + " overlaps group " + o.Name);
    }

    // Elements: every phrase a filled slot of its bank and no label.
    std::map<std::string, int> elementNumber;
    // maxOptions becomes the most phrases any single element has.
    int maxOptions = 0;
    for (std::size_t n = 0; n < src.Elements.size(); ++n) {
        const Element& e = src.Elements[n];
        const auto& bank = banks[e.Bank];
        for (int p : e.Phrases) {
            std::string where = "element " + e.Name + ": phrase " + std::to_string(p) + " of bank " +
                                std::to_string(e.Bank);
            // The range and label-index checks run even for a pending bank; only the checks on the
            // texts are skipped.
            if (p < 1 || p >= static_cast<int>(bank.size()))
                Fail(e.At, where + " lies outside the bank");
            if (labels[e.Bank].count(p))
                Fail(e.At, where + " is the label of its group");
            if (pending(e.Bank))
                continue;
            if (bank[p].empty())
                Fail(e.At, where + " is an empty slot");
            // A phrase fails if it equals a group's label, or if it looks hyphenated like one,
            // unless it lies in a "words" group.
            if (labelTexts.count(bank[p]) || (LooksLikeLabel(bank[p]) && !InWordsGroup(src.Groups, e.Bank, p)))
                Fail(e.At, where + " is a label (\"" + bank[p].substr(1) + "\")");
            if (HoldsLabel(bank[p], labelTexts))
                Fail(e.At, where + " holds the text of a label (\"" + bank[p].substr(1) + "\")");
        }
        if (e.Phrases.empty())
            Fail(e.At, "element " + e.Name + " has no phrase");
        // Element numbers are source positions counted from 0, and these are the numbers that the
        // matrices and the system file write.
        elementNumber[e.Name] = static_cast<int>(n);
        maxOptions = std::max(maxOptions, static_cast<int>(e.Phrases.size()));
    }
    auto elementOf = [&](const std::string& name, const Place& at) {
        auto it = elementNumber.find(name);
        if (it == elementNumber.end())
            Fail(at, "no element " + name);
        return it->second;
    };
    // Every listed name must be a known element whose kind is in the given set.
    auto checkList = [&](const std::vector<std::string>& names, const std::set<std::string>& kinds,
                         const std::string& what) {
        for (const std::string& name : names) {
            const Element& e = src.Elements[elementOf(name, Place{"break/join", 0})];
            if (!kinds.count(e.Kind))
                Fail(e.At, "element " + name + " of kind " + e.Kind + " cannot be a " + what + " element");
        }
    };
    checkList(src.Breaks, {"stop", "ask"}, "break");
    checkList(src.Joins, {"dash", "prefix"}, "join");

    // Sections.
    std::map<std::string, int> sectionNumber;
    std::map<std::string, int> sectionLength;
    std::vector<MatrixOut> sections;
    for (std::size_t s = 0; s < src.Sections.size(); ++s) {
        const Matrix& m = src.Sections[s];
        // In a section, each name stands for a single element, so MaxLength is the most elements
        // any one combination of the section lists.
        MatrixOut out = WriteMatrix(
            m, [&](const std::string& name, const Place& at) { return elementOf(name, at); },
            [](const std::string&) { return 1; });
        // Sections are numbered from 1 in source order.
        sectionNumber[m.Name] = static_cast<int>(s) + 1;
        sectionLength[m.Name] = out.MaxLength;
        sections.push_back(out);
    }
    auto sectionOf = [&](const std::string& name, const Place& at) {
        auto it = sectionNumber.find(name);
        if (it == sectionNumber.end())
            Fail(at, "no section " + name);
        return it->second;
    };

    // Messages: one per message type; the kinds each may reach.
    Compiled out;
    std::vector<MatrixOut> messages;
    for (int type = 1; type <= MessageTypeCount; ++type) {
        auto it = src.Messages.find(type);
        if (it == src.Messages.end())
            throw SourceError{"message " + std::to_string(type) + " is missing"};
        const Matrix& m = it->second;
        // Every type from 1 to MessageTypeCount must have a message. Its record names sections,
        // and its MaxLength is the most sections in one combination.
        MatrixOut sectionsOut = WriteMatrix(m, sectionOf, [](const std::string&) { return 1; });
        // The same matrix is measured again with each section weighted by its element length,
        // which gives the most elements a message can list; only this second measure is kept from
        // the run.
        MatrixOut elementsOut = WriteMatrix(m, sectionOf, [&](const std::string& n) { return sectionLength[n]; });
        out.MaxSections = std::max(out.MaxSections, sectionsOut.MaxLength);
        out.MaxElements = std::max(out.MaxElements, elementsOut.MaxLength);
        messages.push_back(sectionsOut);
    }
    // A message's kinds list constrains each element of every section its cells name.
    auto reach = ElementsByMessage(src);
    for (const auto& [type, kinds] : src.Kinds)
        for (const std::string& name : reach[type]) {
            const Element& e = src.Elements[elementOf(name, Place{})];
            if (std::find(kinds.begin(), kinds.end(), e.Kind) == kinds.end())
                Fail(e.At, "element " + name + " of kind " + e.Kind + " is reachable from message " +
                               std::to_string(type) + ", which takes only its listed kinds");
        }

    // The system file. Every section position and every element position
    // of the longest message has a seed of its own.
    const int maxSections = out.MaxSections;
    // For example, MaxElements 16 gives 3, while anything up to 13 gives 0.
    const int seqExtra = std::max(0, out.MaxElements - 13);
    ZoneWriter sys;
    sys.PerLine(2);
    // The element count is written minus one.
    sys.Value(static_cast<long>(src.Elements.size()) - 1);
    sys.Value(maxOptions);
    sys.Value(MessageTypeCount);
    sys.Value(static_cast<long>(src.Sections.size()));
    sys.Value(0);
    sys.Value(0);
    sys.PerLine(1);
    sys.Value(seqExtra);
    sys.PerLine(2);
    sys.Value(maxSections);
    sys.Value(0);
    sys.PerLine(1);
    sys.Value(static_cast<long>(src.Breaks.size()));
    sys.Value(static_cast<long>(src.Joins.size()));
    sys.Value(MaxDataBlocks);
    sys.PerLine(2);
    // Each message and then each section is written as its number followed by its combination
    // count, two values to a line.
    for (std::size_t m = 0; m < messages.size(); ++m) {
        sys.Value(static_cast<long>(m) + 1);
        sys.Value(messages[m].Combos);
    }
    for (std::size_t s = 0; s < sections.size(); ++s) {
        sys.Value(static_cast<long>(s) + 1);
        sys.Value(sections[s].Combos);
    }
    sys.PerLine(5);
    // End() closes the last partial line of breaks, so the join numbers always start on a fresh
    // line.
    for (const std::string& name : src.Breaks)
        sys.Value(elementOf(name, Place{}));
    sys.End();
    for (const std::string& name : src.Joins)
        sys.Value(elementOf(name, Place{}));
    sys.PerLine(2);
    for (std::size_t e = 0; e < src.Elements.size(); ++e) {
        sys.Value(static_cast<long>(e));
        sys.Value(static_cast<long>(src.Elements[e].Phrases.size()));
    }
    sys.PerLine(7);
    // Each bank's phrase count leaves out the unused slot 0.
    for (int b = 1; b <= MaxDataBlocks; ++b)
        sys.Value(static_cast<long>(banks[b].size()) - 1);
    sys.PerLine(10);
    // Each element gets its own line or lines of bank and phrase pairs, because End() is called
    // after each one.
    for (const Element& e : src.Elements) {
        // Column 0 is never looked up; it repeats column 1.
        sys.Value(e.Bank);
        sys.Value(e.Phrases.front());
        for (int p : e.Phrases) {
            sys.Value(e.Bank);
            sys.Value(p);
        }
        sys.End();
    }
    sys.Word("Parity");
    out.Sys = sys.Text();

    // The records carry no name; messages come first in type order, then sections in source order,
    // the same order as their counts in the system file.
    for (const MatrixOut& m : messages)
        out.Mtx += m.Record;
    for (const MatrixOut& s : sections)
        out.Mtx += s.Record;
    return out;
}

// Returns, in source order, the elements that no break, join or section cell names; messages name
// sections, so they are not searched.
std::vector<std::string> UnusedElements(const Source& src)
{
    std::set<std::string> used(src.Breaks.begin(), src.Breaks.end());
    used.insert(src.Joins.begin(), src.Joins.end());
    for (const Matrix& s : src.Sections)
        for (const auto& row : s.Rows)
            for (const Cell& cell : row)
                for (const Alternative& alt : cell)
                    used.insert(alt.begin(), alt.end());
    std::vector<std::string> unused;
    for (const Element& e : src.Elements)
        if (!used.count(e.Name))
            unused.push_back(e.Name);
    return unused;
}

// Maps each message type to the sorted names of the elements in every section its cells name. A
// name with no matching section reaches nothing.
std::map<int, std::vector<std::string>> ElementsByMessage(const Source& src)
{
    std::map<std::string, std::set<std::string>> sectionElements;
    for (const Matrix& s : src.Sections)
        for (const auto& row : s.Rows)
            for (const Cell& cell : row)
                for (const Alternative& alt : cell)
                    sectionElements[s.Name].insert(alt.begin(), alt.end());
    std::map<int, std::vector<std::string>> out;
    for (const auto& [type, m] : src.Messages) {
        std::set<std::string> names;
        for (const auto& row : m.Rows)
            for (const Cell& cell : row)
                for (const Alternative& alt : cell)
                    for (const std::string& section : alt)
                        names.insert(sectionElements[section].begin(), sectionElements[section].end());
        out[type].assign(names.begin(), names.end());
    }
    return out;
}

}  // namespace kvr::datac
