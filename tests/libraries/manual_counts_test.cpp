// The counts our own texts tell the user, held against the program's own:
// the text sizes of the Read and Write windows and the display sizes, as
// the User's Manual, the README and the Information Library state them. A
// new text that states such a count must be added here.
#include "core/display/display.h"
#include "libraries/libraries.h"
#include "tests/libraries/library_text_kit.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace kvr {
namespace {

// A small count as our texts write it.
std::string CountWord(int n)
{
    static const std::array<const char*, 11> words = {"no",  "one",   "two",   "three", "four", "five",
                                                      "six", "seven", "eight", "nine",  "ten"};
    return n >= 0 && n < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(n)] : std::to_string(n);
}

// One text, named for a failure message.
struct Source {
    std::string name;
    std::string text;
};

std::vector<Source> OurTexts()
{
    std::vector<Source> texts = {
        {"README.md", test::ReadFile(std::string(KVR_SOURCE_DIR) + "/README.md")},
        {"the User's Manual", test::ReadFile(std::string(KVR_SOURCE_DIR) + "/data/setup/Corvex.txt")},
    };
    LibraryState libraries;
    LoadHelpLibrary1(libraries);
    LoadHelpLibrary2(libraries);
    LoadHelpLibrary3(libraries);
    const TextLibrary& help = libraries.HelpLibrary;
    for (std::size_t j = 0; j < help.EntryText.size(); ++j)
        texts.push_back(
            {"Information Library entry " + std::to_string(j), std::string(test::ShownText(help.EntryText[j]))});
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
    const std::regex count(R"(\b(no|one|two|three|four|five|six|seven|eight|nine|ten|\d+) (font|text) sizes\b)",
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

}  // namespace
}  // namespace kvr
