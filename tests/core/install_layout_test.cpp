// The names of an installation: core/folders/install_layout.h holds them
// once for the programs, the build, the benches and scripts/run. Here the
// names are read from the header's text as the build reads them, each held
// against the name the installation is known by, written out, and every
// source outside the tests against spelling one of them itself.
#include "core/folders/install_layout.h"
#include "tests/support/source_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using namespace InstallLayout;

std::string ReadSource(const fs::path& file)
{
    std::ifstream in(fs::path(KVR_SOURCE_DIR) / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names of the header as its text holds them, by the name's name: every
// line `inline const std::string Name = "value";`, the form the build and
// scripts/run read.
const std::map<std::string, std::string>& HeaderNames()
{
    static const std::map<std::string, std::string> names = [] {
        static const std::regex line(R"re(^inline const std::string (\w+) = "([^"]*)";)re");
        std::map<std::string, std::string> read;
        std::istringstream in(ReadSource("core/folders/install_layout.h"));
        std::smatch m;
        for (std::string text; std::getline(in, text);)
            if (std::regex_search(text, m, line))
                read[m[1].str()] = m[2].str();
        return read;
    }();
    return names;
}

struct Named {
    std::string Id;           // the name's name in the header
    const std::string& Name;  // as the header holds it
    std::string Known;        // as the installation is known by it
};

// Every name the header holds. The names the user, the installer's messages
// and the User's Manual know are fixed; so are those of our own making that
// an installation keeps on disk, which a later version must find again.
const std::vector<Named>& KnownNames()
{
    static const std::vector<Named> names = {
        // Outside the install folder.
        {"InstallFolder", InstallFolder, "Corvane Ismerel"},
        {"VendorFolder", VendorFolder, "Corvane Technology"},
        {"VendorTemp", VendorTemp, "Temp"},
        {"VendorRuntime", VendorRuntime, "runtime"},
        {"ProgramGroup", ProgramGroup, "Corvane Technology"},
        {"NewInstallLog", NewInstallLog, "CorvexInstallNew.log"},
        {"UpdateInstallLog", UpdateInstallLog, "CorvexInstallUpd.log"},
        {"StartTitle", StartTitle, "Corvane Ismerel"},
        {"StartLink", StartLink, "Corvane Ismerel.desktop"},
        {"ManualTitle", ManualTitle, "Ismerel User's Manual"},
        {"ManualLink", ManualLink, "Ismerel User's Manual.desktop"},
        {"UninstallTitle", UninstallTitle, "Uninstall Ismerel"},
        {"UninstallLink", UninstallLink, "Uninstall Ismerel.desktop"},
        {"EarlierManualLink", EarlierManualLink, "Ismerel User’s Manual.desktop"},
        {"GroupMenu", GroupMenu, "corvane-technology.menu"},
        {"GroupDirectory", GroupDirectory, "corvane-technology.directory"},
        // The install folder.
        {"Exe", Exe, "/exe"},
        {"Lib", Lib, "/lib"},
        {"Isp", Isp, "/isp"},
        {"Dlg", Dlg, "/dlg"},
        {"MainProgram", MainProgram, "Kvrmain"},
        {"InstallerProgram", InstallerProgram, "Kvrinst"},
        {"Uninstaller", Uninstaller, "Kvrdrop"},
        {"SystemFile", SystemFile, "Kvr41.sys"},
        {"MatrixFile", MatrixFile, "Kvr41.mtx"},
        {"FontAlias", FontAlias, "Kvrfonts.ini"},
        {"SettingsFile", SettingsFile, "Corvex.ini"},
        {"ReaderFile", ReaderFile, "Read.ini"},
        {"SeqScratch", SeqScratch, "z_seq.tmp"},
        {"KeptInspiration", KeptInspiration, "savei.tmp"},
        {"KeptDialogue", KeptDialogue, "savem.tmp"},
        {"KeptSuggestion", KeptSuggestion, "saves.tmp"},
        {"KeptCycles", KeptCycles, "savep.tmp"},
        {"UsersManual", UsersManual, "Corvex.txt"},
        {"Description", Description, "file_id.diz"},
        {"ExportFile", ExportFile, "Dialogue.txt"},
        // The setup folder.
        {"Agreement", Agreement, "Eula.txe"},
        {"RepairInstructions", RepairInstructions, "KvRepair.txt"},
        // Of our own making, kept on disk.
        {"MainProgramLock", MainProgramLock, "Kvrmain.lock"},
        {"KeptJournal", KeptJournal, "savej.tmp"},
        {"SaveJournal", SaveJournal, "savel.tmp"},
        {"DeleteJournal", DeleteJournal, "delete.tmp"},
        {"KeptSetAside", KeptSetAside, "Dialogue set aside"},
        {"SettingsSetAside", SettingsSetAside, "Settings set aside"},
    };
    return names;
}

TEST(InstallLayout, EveryNameIsTheOneTheInstallationIsKnownBy)
{
    const std::map<std::string, std::string>& header = HeaderNames();
    std::set<std::string> known;
    for (const Named& n : KnownNames()) {
        known.insert(n.Id);
        EXPECT_EQ(n.Name, n.Known) << n.Id;
        EXPECT_EQ(header.contains(n.Id) ? header.at(n.Id) : "", n.Name)
            << n.Id << " as its line `inline const std::string " << n.Id
            << " = \"...\";` of the header holds it, which the build and the scan read";
    }
    for (const auto& [id, name] : header)
        EXPECT_TRUE(known.contains(id)) << "the header names " << id << " (\"" << name
                                        << "\"): write here the name the installation knows it by";
    // Every string of the header stands on such a line, or the build and the
    // scan would not see it.
    const std::string text = std::regex_replace(ReadSource("core/folders/install_layout.h"), std::regex("//.*"), "");
    const std::regex declared(R"(\binline\s+const\s+std::string\s+\w+\s*=)");
    EXPECT_EQ(static_cast<std::size_t>(
                  std::distance(std::sregex_iterator(text.begin(), text.end(), declared), std::sregex_iterator())),
              header.size());
    EXPECT_THAT(KeptSet, testing::ElementsAre("savei.tmp", "savem.tmp", "saves.tmp", "savep.tmp"));
    EXPECT_THAT(SetupFolderFiles,
                testing::UnorderedElementsAre("Kvrmain", "Kvrinst", "Kvrdrop", "Kvr41.sys", "Kvr41.mtx", "Corvex.txt",
                                              "file_id.diz", "Eula.txe", "KvRepair.txt"));
}

// The string literals of a C++ source, their escapes read, without its
// comments and preprocessor lines (#include "core/folders/install_layout.h"
// is no name).
std::vector<std::string> StringLiterals(const std::string& text)
{
    std::vector<std::string> literals;
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n' || c == ' ' || c == '\t') {
            lineStart = lineStart || c == '\n';
            ++i;
            continue;
        }
        const bool atLineStart = lineStart;
        lineStart = false;
        if (atLineStart && c == '#') {
            i = text.find('\n', i);
        } else if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            i = i == std::string::npos ? i : i + 2;
        } else if (c == '"' && i > 0 && text[i - 1] == 'R') {
            const std::size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 1, open - i - 1) + "\"";
            const std::size_t end = text.find(close, open);
            literals.push_back(text.substr(open + 1, end - open - 1));
            i = end == std::string::npos ? end : end + close.size();
        } else if (c == '"' || c == '\'') {
            std::string literal;
            for (++i; i < text.size() && text[i] != c; ++i) {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    const char e = text[++i];
                    literal += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e == '0' ? '\0' : e;
                } else {
                    literal += text[i];
                }
            }
            if (c == '"')
                literals.push_back(literal);
            ++i;
        } else {
            ++i;
        }
        if (i == std::string::npos)
            break;
    }
    return literals;
}

// The names the program's texts also say as words: the program's and the
// vendor's names, and the titles of the menu entries, which the messages and
// the Information Library name as the user sees them. Such a name is spelled
// as a name only in a path, with a '/' beside it.
const std::map<std::string, const char*> kSaidInTexts = {
    {"InstallFolder", "the program's name"},
    {"StartTitle", "the program's name"},
    {"VendorFolder", "the vendor's name"},
    {"ProgramGroup", "the vendor's name"},
    {"ManualTitle", "the User's Manual, as the uninstaller's window names it"},
    {"UninstallTitle", "the entry the Information Library tells the user to choose"},
};

// Literals that hold a name's text but name something else, by source.
struct NotAName {
    std::string File, Literal;
    const char* Why;
};
const NotAName kNotNames[] = {
    {"bench/start_bench.cpp", "runtime", "the runtime folder of the bench's own XDG home"},
};

bool IsWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// What in a string literal spells one of the header's names (by its name's
// name): the name as a whole, neither letter, digit nor '_' beside it, or,
// for a name the texts also say, the name in a path.
std::string SpelledName(const std::string& literal)
{
    for (const auto& [id, name] : HeaderNames()) {
        const bool saidInTexts = kSaidInTexts.contains(id);
        for (std::size_t at = literal.find(name); at != std::string::npos; at = literal.find(name, at + 1)) {
            const char before = at > 0 ? literal[at - 1] : ' ';
            const char after = at + name.size() < literal.size() ? literal[at + name.size()] : ' ';
            if (saidInTexts ? before == '/' || after == '/' : !IsWordCharacter(before) && !IsWordCharacter(after))
                return id;
        }
    }
    return "";
}

TEST(InstallLayout, TheSourceScanReadsStringLiteralsAndFindsEveryNameWhole)
{
    const std::vector<std::string> literals = StringLiterals(
        "#include \"core/folders/install_layout.h\"\n"
        "// \"Kvr41.sys\"\n/* \"Kvr41.mtx\" */\n"
        "f(R\"x(a \"quoted\" (raw))x\", 'a', '\"', \"b\\\"c\", \"\\tCorvex.ini\");\n");
    EXPECT_THAT(literals, testing::ElementsAre("a \"quoted\" (raw)", "b\"c", "\tCorvex.ini"));
    struct Case {
        std::string Literal;
        std::string Spelled;  // the name's text
    };
    const Case cases[] = {
        {"/exe/Kvr41.mtz", "/exe"},
        {"Kvrmain start", "Kvrmain"},
        {"a copy of Corvex.ini", "Corvex.ini"},
        {"\tCorvex.ini", "Corvex.ini"},
        {"Settings set aside", "Settings set aside"},
        {"Temp", "Temp"},
        {"Corvane Technology/", "Corvane Technology"},
        {"/Corvane Ismerel", "Corvane Ismerel"},
        {"/usr/lib/x86_64-linux-gnu", ""},
        {"Temporary setup folder ", ""},
        {"KvrmainX", ""},
        {"Published by Corvane Technology", ""},
        {"About Corvane Ismerel", ""},
        {"then review the Ismerel User's Manual.", ""},
    };
    for (const Case& c : cases) {
        const std::string id = SpelledName(c.Literal);
        EXPECT_EQ(id.empty() ? "" : HeaderNames().at(id), c.Spelled) << c.Literal;
    }
}

// Every C++ source outside the tests (the programs, benches and tools) and
// the header that holds the names, by its path relative to the source folder.
std::vector<fs::path> SourcesOutsideTheTests()
{
    std::vector<fs::path> files;
    for (const std::string& file :
         test::SourceFiles([](const std::string& top) { return top != "tests" && top != "build"; }))
        if (file != "core/folders/install_layout.h")
            files.push_back(file);
    return files;
}

// The tests write names out where they state what the program must write;
// the programs, benches and tools take every name from the header.
TEST(InstallLayout, NoSourceOutsideTheTestsSpellsAName)
{
    const std::vector<fs::path> files = SourcesOutsideTheTests();
    EXPECT_THAT(files, testing::Contains(fs::path("bench/first_message.h")));
    const std::map<std::string, std::string>& header = HeaderNames();
    for (const fs::path& file : files) {
        for (const std::string& literal : StringLiterals(ReadSource(file))) {
            const std::string id = SpelledName(literal);
            const bool notAName = std::any_of(std::begin(kNotNames), std::end(kNotNames), [&](const NotAName& n) {
                return n.File == file.generic_string() && n.Literal == literal;
            });
            EXPECT_TRUE(id.empty() || notAName)
                << file.generic_string() << " spells \"" << header.at(id) << "\" in \"" << literal << "\": take " << id
                << " from core/folders/install_layout.h";
        }
    }
}

}  // namespace
}  // namespace kvr
