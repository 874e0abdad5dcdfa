// Writes a sample of composed responses of every message type, for reading
// and for grading, and tallies a graded sample.
//
//   kvr_sample_responses <data folder> <output file> [count per type [seed]]
//   kvr_sample_responses --grading <data folder> <output file> [count per type [seed]]
//   kvr_sample_responses --tally <graded file>
//
// The engine runs as in the program: the files are laid out in the exe
// folder of an install folder under a temporary HOME, LoadSystem loads them
// with the fourteen banks, and each message is drawn from a seed list built
// from a fresh random key history. The seed (default 20261214) fixes the key
// histories, so the same seed and data give the same sample.
//
// The grading form is one tab-separated line per response: the message
// type, its kind, the number within the type, the response, and an empty
// last column where the reader writes OK, AWKWARD or BAD. --tally counts the
// grades of such a file per type.
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "engine/engine.h"
#include "engine/message_type.h"
#include "platform/base/cp1252.h"
#include "platform/base/files.h"
#include "tools/typing.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr unsigned kDefaultSeed = 20261214;

// The name of each message type, by its number.
const char* const kTypeNames[] = {"",
                                  "yes/no question",
                                  "who question",
                                  "what question",
                                  "when question",
                                  "where question",
                                  "why question",
                                  "how question",
                                  "statement",
                                  "idea response (after Your idea “…”)",
                                  "general supposition response",
                                  "indirect, yes/no question",
                                  "indirect, question word",
                                  "indirect, statement",
                                  "indirect, Supposition question",
                                  "Inspiration",
                                  "interjection"};
static_assert(std::size(kTypeNames) == kvr::MessageTypeCount + 1, "a name for each message type");

const char* const kGrades[] = {"OK", "AWKWARD", "BAD"};

// The pace the sampler types at, which every sample so far was drawn with.
constexpr kvr::tools::TypingPace kPace{1000.0f, 86000.0f, 0.05f, 0.6f, 0.3f};

// The response as the Write window shows it.
std::string Response(kvr::MessageType type)
{
    kvr::GenMessage(type);
    kvr::ComposeMsg();
    std::string text = kvr::Cp1252ToUtf8(kvr::Engine.ComposedText.substr(2));
    if (type == kvr::MessageType::FollowsIdea && !text.empty())
        text = "Your idea “…” " + std::string(1, kvr::LowerCaseChar(text[0])) + text.substr(1);
    return text;
}

// Lays the data files out under a temporary HOME and loads the engine.
std::string LoadEngine(const fs::path& data)
{
    char pattern[] = "/tmp/kvr-sample-XXXXXX";
    const char* home = mkdtemp(pattern);
    if (!home)
        return {};
    setenv("HOME", home, 1);
    unsetenv("XDG_DATA_HOME");
    kvr::InitFolders();
    const fs::path exe = kvr::InstallPath(kvr::InstallLayout::Exe);
    fs::create_directories(exe);
    for (const std::string& name : {kvr::InstallLayout::SystemFile, kvr::InstallLayout::MatrixFile})
        fs::copy_file(data / name, exe / name, fs::copy_options::overwrite_existing);
    kvr::LoadSystem();
    return home;
}

int Sample(const fs::path& data, const std::string& output, int count, unsigned seed, bool grading)
{
    const std::string home = LoadEngine(data);
    if (home.empty()) {
        std::cerr << "cannot create a temporary folder\n";
        return 1;
    }
    std::mt19937 random(seed);
    std::ostringstream out;
    if (grading)
        out << "# " << count << " responses per message type, seed " << seed
            << ". Grade each in the last column: OK, AWKWARD or BAD.\n"
            << "type\tkind\tn\tresponse\tgrade\n";
    for (int type = 1; type <= kvr::MessageTypeCount; ++type) {
        if (!grading)
            out << "== " << type << ": " << kTypeNames[type] << "\n";
        for (int i = 1; i <= count; ++i) {
            kvr::tools::TypeKeys(random, kPace);
            const std::string text = Response(kvr::MessageTypeOf(type));
            if (grading)
                out << type << "\t" << kTypeNames[type] << "\t" << i << "\t" << text << "\t\n";
            else
                out << i << ". " << text << "\n";
        }
        if (!grading)
            out << "\n";
    }
    fs::remove_all(home);
    try {
        kvr::ReplaceFile(fs::absolute(output).string(), out.str(), kvr::FileAccess::Shared);
    } catch (const std::exception& e) {
        std::cerr << "cannot write " << output << ": " << e.what() << "\n";
        return 1;
    }
    std::cout << "written: " << output << "\n";
    return 0;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, '\t');)
        fields.push_back(f);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

// Counts the grades of a graded form per type: OK, AWKWARD, BAD, ungraded.
int Tally(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        return 1;
    }
    std::map<int, std::map<std::string, int>> counts;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> f = Fields(line);
        if (line.empty() || line[0] == '#' || f.size() != 5 || f[0] == "type")
            continue;
        const int type = std::atoi(f[0].c_str());
        if (type >= 1 && type <= kvr::MessageTypeCount)
            counts[type][f[4]]++;
    }
    std::cout << std::left << std::setw(40) << "type"
              << "    OK AWKWARD   BAD other  OK %\n";
    std::map<std::string, int> all;
    for (const auto& entry : counts) {
        const auto type = entry.first;
        const auto& grades = entry.second;
        int total = 0, other = 0;
        for (const auto& [grade, n] : grades) {
            total += n;
            all[grade] += n;
            if (grade != "OK" && grade != "AWKWARD" && grade != "BAD")
                other += n;
        }
        auto of = [&grades](const char* g) { return grades.count(g) ? grades.at(g) : 0; };
        std::cout << std::left << std::setw(40) << (std::to_string(type) + " " + kTypeNames[type]) << std::right
                  << std::setw(6) << of(kGrades[0]) << std::setw(8) << of(kGrades[1]) << std::setw(6) << of(kGrades[2])
                  << std::setw(6) << other << std::setw(6) << (100 * of(kGrades[0]) / total) << "\n";
    }
    int total = 0;
    for (const auto& [grade, n] : all)
        total += n;
    std::cout << "all: " << total << " responses";
    for (const char* g : kGrades)
        std::cout << ", " << g << " " << (all.count(g) ? all.at(g) : 0);
    std::cout << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--tally")
        return Tally(args[1]);
    const bool grading = !args.empty() && args[0] == "--grading";
    if (grading)
        args.erase(args.begin());
    if (args.size() < 2 || args.size() > 4) {
        std::cerr << "usage: kvr_sample_responses [--grading] <data folder> <output file> [count per type [seed]]\n"
                     "       kvr_sample_responses --tally <graded file>\n";
        return 2;
    }
    const int count = args.size() > 2 ? std::atoi(args[2].c_str()) : 50;
    const unsigned seed = args.size() > 3 ? static_cast<unsigned>(std::stoul(args[3])) : kDefaultSeed;
    return Sample(fs::absolute(args[0]), args[1], count, seed, grading);
}
