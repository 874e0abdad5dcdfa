// The counts our own texts tell the user, held against the program's own:
// the text sizes of the Read and Write windows and the display sizes, as
// the User's Manual, the README, the Information Library and the windows'
// own messages and instructions state them. A new text that states such a
// count must be added here. And the sections of the User's Manual that the
// program's boxes send the user to: each is there, under its own heading.
#include "banks/banks.h"
#include "core/display/display.h"
#include "core/folders/install_layout.h"
#include "libraries/libraries.h"
#include "libraries/suggestions.h"
#include "tests/libraries/library_text_kit.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kvr {
namespace {

// The count our texts write as a word up to twenty, else in digits.
const std::array<const char*, 21> kCountWords = {"no",       "one",      "two",      "three",   "four",    "five",
                                                 "six",      "seven",    "eight",    "nine",    "ten",     "eleven",
                                                 "twelve",   "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                                                 "eighteen", "nineteen", "twenty"};

std::string CountWord(int n)
{
    return n >= 0 && n < static_cast<int>(kCountWords.size()) ? kCountWords[static_cast<std::size_t>(n)]
                                                              : std::to_string(n);
}

// One text, named for a failure message.
struct Source {
    std::string name;
    std::string text;
};

// The texts of a C++ source: its string literals, each run of adjacent ones
// joined as the compiler joins them, without the comments.
std::string SourceTexts(const std::string& code)
{
    std::string texts, run;
    bool inRun = false;
    for (std::size_t i = 0; i < code.size();) {
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i);
            i = i == std::string::npos ? i : i + 2;
        } else if (code[i] == '\'' || code[i] == '"') {
            const char quote = code[i++];
            std::string literal;
            for (; i < code.size() && code[i] != quote; ++i) {
                if (code[i] == '\\' && i + 1 < code.size())
                    ++i;
                literal += code[i];
            }
            ++i;
            if (quote == '"') {
                run += literal;
                inRun = true;
            }
            continue;
        } else if (std::isspace(static_cast<unsigned char>(code[i]))) {
            ++i;
            continue;
        } else {
            ++i;
        }
        if (inRun)
            texts += run + "\n";
        run.clear();
        inRun = false;
        if (i == std::string::npos)
            break;
    }
    return texts + run;
}

// The sources of the windows, the small settings windows and the program's
// messages, by their paths, in order.
std::vector<Source> ProgramTexts()
{
    namespace fs = std::filesystem;
    const fs::path root = KVR_SOURCE_DIR;
    std::vector<Source> texts;
    for (const char* folder : {"apps", "core", "installer", "reader", "uninstaller", "write"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && entry.path().extension() == ".cpp")
                texts.push_back({fs::relative(entry.path(), root).generic_string(),
                                 SourceTexts(test::ReadFile(entry.path().string()))});
    std::sort(texts.begin(), texts.end(), [](const Source& a, const Source& b) { return a.name < b.name; });
    return texts;
}

// Each entry of a library as the Read window shows it.
void AddEntries(std::vector<Source>& texts, const std::string& name, const TextLibrary& library)
{
    for (std::size_t j = 0; j < library.EntryText.size(); ++j)
        texts.push_back({name + " entry " + std::to_string(j), std::string(test::ShownText(library.EntryText[j]))});
}

std::vector<Source> OurTexts()
{
    std::vector<Source> texts = {
        {"README.md", test::ReadFile(std::string(KVR_SOURCE_DIR) + "/README.md")},
        {"the User's Manual",
         test::ReadFile(std::string(KVR_SOURCE_DIR) + "/data/setup/" + InstallLayout::UsersManual)},
    };
    for (Source& text : ProgramTexts())
        texts.push_back(std::move(text));
    LibraryState libraries;
    LoadHelpLibrary1(libraries);
    LoadHelpLibrary2(libraries);
    LoadHelpLibrary3(libraries);
    AddEntries(texts, "Information Library", libraries.HelpLibrary);
    return texts;
}

// How many times pattern matches in each text that it matches in.
std::map<std::string, int> Matches(const std::vector<Source>& texts, const std::regex& pattern)
{
    std::map<std::string, int> matches;
    for (const Source& s : texts)
        if (const auto n = std::distance(std::sregex_iterator(s.text.begin(), s.text.end(), pattern),
                                         std::sregex_iterator()))
            matches[s.name] += static_cast<int>(n);
    return matches;
}

// Each text that states how many text sizes a window has says it in one of
// these sentences, with the window's own count; and no text states such a
// count otherwise.
TEST(ManualCounts, TheTextSizesOurTextsStateAreThoseOfTheWindows)
{
    const std::string read = CountWord(ReadTextSizes);
    const std::string write = CountWord(WriteTextSizes);
    const struct {
        std::string sentence;
        std::vector<std::string> sources;
    } statements[] = {
        {"Window, " + read + " text sizes, Mark", {"README.md"}},
        {"There are " + read + " font sizes available in the Read window.", {"reader/layout.cpp"}},
        {"To toggle the font between its " + read + " sizes, right-click inside the text box.",
         {"reader/dialogue_view.cpp", "reader/library_views.cpp"}},
        {"There are " + write + " font sizes available in the Write window.", {"write/display_boxes.cpp"}},
        {"Right-click the text box for the next of its " + read + " font sizes;", {"Information Library entry 20"}},
        {"The Write window has " + write + " font sizes and the Read window " + read + ".",
         {"Information Library entry 33", "Information Library entry 42"}},
        {"toggles between the " + write + " font sizes.", {"Information Library entry 70"}},
        {"steps through the " + read + " font sizes.",
         {"Information Library entry 74", "Information Library entry 77"}},
    };
    const std::vector<Source> texts = OurTexts();
    // Each sentence states one count of sizes "<count> font sizes".
    std::map<std::string, int> stated;
    for (const auto& statement : statements) {
        std::vector<std::string> found;
        for (const Source& s : texts)
            for (auto at = s.text.find(statement.sentence); at != std::string::npos;
                 at = s.text.find(statement.sentence, at + 1)) {
                found.push_back(s.name);
                ++stated[s.name];
            }
        EXPECT_EQ(found, statement.sources) << statement.sentence;
    }
    const std::regex count(R"(\b(no|one|two|three|four|five|six|seven|eight|nine|ten|\d+) ((font|text) )?sizes\b)",
                           std::regex::icase);
    EXPECT_EQ(Matches(texts, count), stated) << "a count of text sizes not held against the windows' own";
}

// The display sizes our texts list, one for each of the program's classes.
TEST(ManualCounts, TheDisplaySizesOurTextsListAreThoseOfTheProgram)
{
    const std::regex list(R"(\d+%?(, \d+%?)* or \d+(%| percent))");
    const std::regex number(R"(\d+)");
    std::vector<std::string> lists;
    for (const Source& s : OurTexts())
        for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), list); m != std::sregex_iterator(); ++m) {
            const std::string found = m->str();
            lists.push_back(s.name);
            EXPECT_EQ(std::distance(std::sregex_iterator(found.begin(), found.end(), number), std::sregex_iterator()),
                      DisplaySizes)
                << s.name << ": " << found;
        }
    EXPECT_EQ(lists, (std::vector<std::string>{"the User's Manual", "Information Library entry 36"}));
}

int CountOf(const std::string& word)
{
    for (std::size_t n = 0; n < kCountWords.size(); ++n)
        if (word == kCountWords[n])
            return static_cast<int>(n);
    return std::stoi(word);
}

// The Suggestions and the phrase banks our texts count, the developers'
// documents and the Knowledge Library among them: each count is the
// program's own.
TEST(ManualCounts, TheSuggestionsAndPhraseBanksOurTextsCountAreThoseOfTheProgram)
{
    std::vector<Source> texts = OurTexts();
    for (const char* doc : {"ARCHITECTURE.md", "CHANGING.md", "GLOSSARY.md", "TEXTS.md"})
        texts.push_back({std::string("docs/") + doc, test::ReadFile(std::string(KVR_SOURCE_DIR) + "/docs/" + doc)});
    LibraryState libraries;
    LoadKnowLibrary1(libraries);
    LoadKnowLibrary2(libraries);
    LoadKnowLibrary3(libraries);
    LoadKnowLibrary4(libraries);
    AddEntries(texts, "Knowledge Library", libraries.KnowLibrary);

    std::string word = R"((\d+)";
    for (const char* w : kCountWords)
        word += std::string("|") + w;
    word += ")";
    const struct {
        std::regex pattern;
        int count;
        const char* what;
    } counts[] = {
        {std::regex(R"(\b)" + word + R"( Suggestions\b)"), SuggestionsTotal, "Suggestions"},
        {std::regex(R"(\b)" + word + R"( (phrase )?banks\b)", std::regex::icase), MaxDataBlocks, "phrase banks"},
    };
    for (const auto& c : counts) {
        std::set<std::string> stating;
        for (const Source& s : texts)
            for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), c.pattern); m != std::sregex_iterator();
                 ++m) {
                stating.insert(s.name);
                EXPECT_EQ(CountOf((*m)[1].str()), c.count) << s.name << ": " << m->str();
            }
        // The texts known to state the count are read, so that the check
        // cannot pass on finding none.
        EXPECT_TRUE(stating.count("README.md")) << c.what;
        EXPECT_TRUE(stating.count("docs/ARCHITECTURE.md")) << c.what;
    }
}

// A box's pointer to a section of the User's Manual.
struct SectionPointer {
    std::string source;
    std::string section;
    bool operator==(const SectionPointer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SectionPointer& p)
{
    return out << p.source << ": '" << p.section << "'";
}

// The sections the program's boxes name: "... review the section,
// 'Repairing the Dialogue Library'." names one up to the next quote or
// period, "Details on how to resolve font problems are given in the User's
// Manual." names one by its subject.
std::vector<SectionPointer> ManualPointers()
{
    const std::regex pointers[] = {std::regex(R"(review the section, '([^'.]+))"),
                                   std::regex(R"(how to resolve ([^.]+?) are given in the User's Manual)")};
    std::vector<SectionPointer> found;
    for (const Source& s : ProgramTexts())
        for (const std::regex& pointer : pointers)
            for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), pointer); m != std::sregex_iterator(); ++m)
                found.push_back({s.name, (*m)[1].str()});
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(a.source, a.section) < std::tie(b.source, b.section);
    });
    return found;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A section of the manual: its heading, a number and a title in capitals on
// a line of their own ("9. REPAIRING THE DIALOGUE LIBRARY"), and the lines
// of text up to the next heading, blank lines not counted.
struct ManualSection {
    std::string number;
    std::string title;
    int textLines = 0;
};

std::vector<ManualSection> ManualSections()
{
    const std::regex heading(R"(^(\d+(\.\d+)*)\.?\s+([^a-z]*[A-Z][^a-z]*)$)");
    std::vector<ManualSection> sections;
    std::istringstream manual(
        test::ReadFile(std::string(KVR_SOURCE_DIR) + "/data/setup/" + InstallLayout::UsersManual));
    std::smatch m;
    for (std::string line; std::getline(manual, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (std::regex_match(line, m, heading))
            sections.push_back({m[1].str(), m[3].str()});
        else if (!sections.empty() && line.find_first_not_of(' ') != std::string::npos)
            ++sections.back().textLines;
    }
    return sections;
}

// Every section a box sends the user to is a heading of the manual, one
// only, and holds more than a line or two. The boxes are listed, so that
// one whose wording changes cannot drop out of the check unseen.
TEST(ManualSections, EverySectionABoxNamesIsAHeadingOfTheManualWithTextOfItsOwn)
{
    constexpr int leastTextLines = 10;
    const std::vector<SectionPointer> pointers = ManualPointers();
    EXPECT_EQ(pointers, (std::vector<SectionPointer>{{"core/ui/fonts_check.cpp", "font problems"},
                                                     {"core/ui/options_window.cpp", "Repairing the Dialogue Library"},
                                                     {"reader/commands.cpp", "Repairing the Dialogue Library"},
                                                     {"reader/dialogue_view.cpp", "Repairing the Dialogue Library"}}));
    const std::vector<ManualSection> sections = ManualSections();
    for (const SectionPointer& p : pointers) {
        std::vector<const ManualSection*> named;
        for (const ManualSection& s : sections)
            if (Lower(s.title).find(Lower(p.section)) != std::string::npos)
                named.push_back(&s);
        if (named.size() != 1) {
            ADD_FAILURE() << p << ": the manual has " << named.size() << " headings of that name, not one";
            continue;
        }
        EXPECT_GT(named.front()->textLines, leastTextLines)
            << p << ": section " << named.front()->number << " " << named.front()->title << " says too little";
    }
}

// The manual's sections, which it refers to by number, are numbered 1, 2,
// 3 ... in their order.
TEST(ManualSections, TheManualsSectionsAreNumberedInOrder)
{
    std::vector<std::string> numbers, inOrder;
    for (const ManualSection& s : ManualSections())
        if (s.number.find('.') == std::string::npos) {
            numbers.push_back(s.number);
            inOrder.push_back(std::to_string(inOrder.size() + 1));
        }
    EXPECT_EQ(numbers, inOrder);
}

}  // namespace
}  // namespace kvr
