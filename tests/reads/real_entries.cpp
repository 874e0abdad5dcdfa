// Holds a list of realistic entries in the real Write window, key by key
// as the user types them, and writes each response the window shows, so
// that a reader can judge whether it fits its entry. Not a test: it is run
// by hand.
//
//   kvr_real_entries <entries file> <output file> [seed]
//
// The entries file holds one entry a line; "#" starts a comment. A line
// "S: question | idea | idea ..." is a Supposition: the question typed in
// the Suppose method, then each idea of the list, then Select. The chances
// are drawn as in the program, from a clock that moves on by a varied step
// at each reading (the seed, default 20261215, fixes the steps), so the
// same seed and data give the same responses again.
//
// The output is one tab-separated line per entry: its number, the entry,
// what answered it (direct, indirect, idea, general supposition, declined
// supposition, refused), the response as the Response box shows it, and an
// empty last column where the reader writes FITS, GENERIC or DOES NOT FIT.
// An interjection shown before an entry is written as a comment line.
#include "engine/exchange.h"
#include "platform/base/cp1252.h"
#include "platform/base/files.h"
#include "tests/write/write_fixture.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace kvr::test {
namespace {

std::string gEntries, gOutput;
unsigned gSeed = 20261215;

struct Entry {
    std::string Text;
    std::vector<std::string> Ideas;  // a Supposition when not empty
};

std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<Entry> ReadEntries(const std::string& path)
{
    std::ifstream in(path);
    std::vector<Entry> entries;
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        Entry e;
        if (line.rfind("S:", 0) == 0) {
            std::istringstream parts(line.substr(2));
            std::string part;
            std::getline(parts, part, '|');
            e.Text = Trim(part);
            while (std::getline(parts, part, '|'))
                e.Ideas.push_back(Trim(part));
        } else {
            e.Text = line;
        }
        entries.push_back(e);
    }
    return entries;
}

// The Response box as the user reads it, on one line.
std::string Shown(const std::string& cp1252)
{
    std::string text = Cp1252ToUtf8(cp1252);
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    return Trim(text);
}

const std::string kInterjection = ">> Regarding the conversation. To continue, press 'Enter'.";

class RealEntries : public WriteWindowTest {
protected:
    // An interjection shown in place of a new entry is noted and passed
    // with Enter, which may bring another.
    void PassInterjections(std::ostringstream& out, int number)
    {
        for (std::string shown = Shown(Text("txtResponse")); shown.rfind(kInterjection, 0) == 0;
             shown = Shown(Text("txtResponse"))) {
            out << "# interjection before entry " << number << ": " << Trim(shown.substr(kInterjection.size())) << "\n";
            D().Type("\n");
        }
    }

    // What answered the entry just held, and the text the window shows.
    std::pair<std::string, std::string> Answer(const Entry& e, bool listOpened)
    {
        const std::string shown = Shown(Text("txtResponse"));
        if (S().EntryVerdict != Verdict::Valid)
            return {"refused", shown};
        if (!e.Ideas.empty())
            return {!listOpened                        ? "declined supposition"
                    : shown.rfind("Your idea", 0) == 0 ? "idea"
                                                       : "general supposition",
                    shown};
        return {S().PairState == Pair::Added ? "direct" : "indirect", shown};
    }
};

TEST_F(RealEntries, Hold)
{
    const std::vector<Entry> entries = ReadEntries(gEntries);
    ASSERT_FALSE(entries.empty()) << gEntries << " holds no entry";
    std::mt19937 random(gSeed);
    float now = 36000.0f;
    SetClockSource([&] {
        now += std::uniform_real_distribution<float>(0.05f, 0.9f)(random);
        return now;
    });
    SetChanceOutcome(std::nullopt);
    Load();
    D().Click("cmdConverse");

    std::ostringstream out;
    out << "# " << entries.size() << " entries held in the Write window, seed " << gSeed
        << ". Grade each in the last column: FITS, GENERIC or DOES NOT FIT.\n"
        << "n\tentry\tanswered by\tresponse\tgrade\n";
    int number = 0;
    bool afterSupposition = false;
    for (const Entry& e : entries) {
        ++number;
        // Enter on an answered entry begins the next, a Supposition starts
        // with a click on Suppose, and an entry after a Supposition with a
        // click on Converse, as the user goes back to the conversation.
        if (!e.Ideas.empty())
            D().Click("cmdSuppose");
        else if (afterSupposition)
            D().Click("cmdConverse");
        else if (number > 1)
            D().Type("\n");
        afterSupposition = !e.Ideas.empty();
        PassInterjections(out, number);
        Enter(e.Text);
        const bool listOpened = !e.Ideas.empty() && Visible("txtAnalyze");
        if (listOpened) {
            for (const std::string& idea : e.Ideas)
                Idea(idea);
            D().Click("cmdNew");  // Select
        }
        const auto [by, response] = Answer(e, listOpened);
        out << number << "\t" << e.Text;
        for (std::size_t k = 0; k < e.Ideas.size(); ++k)
            out << (k == 0 ? " [ideas: " : "; ") << e.Ideas[k] << (k + 1 == e.Ideas.size() ? "]" : "");
        out << "\t" << by << "\t" << response << "\t\n";
        if (by == "refused")
            D().Type("\n");
    }
    ReplaceFile(std::filesystem::absolute(gOutput).string(), out.str(), FileAccess::Shared);
    std::cout << "written: " << gOutput << "\n";
}

}  // namespace
}  // namespace kvr::test

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: kvr_real_entries <entries file> <output file> [seed]\n";
        return 2;
    }
    kvr::test::gEntries = argv[1];
    kvr::test::gOutput = argv[2];
    if (argc == 4)
        kvr::test::gSeed = static_cast<unsigned>(std::stoul(argv[3]));
    return RUN_ALL_TESTS();
}
