// The names of an installation: core/folders/install_layout.h holds them
// once for the programs, the build, the benches and scripts/run. Here they
// are held against the names the installation is known by, written out, and
// every source outside the tests against spelling one of them itself.
#include "core/folders/install_layout.h"
#include "tests/support/source_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using namespace InstallLayout;

struct Named {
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
        {InstallFolder, "Corvane Ismerel"},
        {VendorFolder, "Corvane Technology"},
        {VendorTemp, "Temp"},
        {VendorRuntime, "runtime"},
        {ProgramGroup, "Corvane Technology"},
        {NewInstallLog, "CorvexInstallNew.log"},
        {UpdateInstallLog, "CorvexInstallUpd.log"},
        {StartTitle, "Corvane Ismerel"},
        {StartLink, "Corvane Ismerel.desktop"},
        {ManualTitle, "Ismerel User’s Manual"},
        {ManualLink, "Ismerel User’s Manual.desktop"},
        {UninstallTitle, "Uninstall Ismerel"},
        {UninstallLink, "Uninstall Ismerel.desktop"},
        // The install folder.
        {Exe, "/exe"},
        {Lib, "/lib"},
        {Isp, "/isp"},
        {Dlg, "/dlg"},
        {MainProgram, "Kvrmain"},
        {InstallerProgram, "Kvrinst"},
        {Uninstaller, "Kvrdrop"},
        {SystemFile, "Kvr41.sys"},
        {MatrixFile, "Kvr41.mtx"},
        {FontAlias, "Kvrfonts.ini"},
        {SettingsFile, "Corvex.ini"},
        {ReaderFile, "Read.ini"},
        {SeqScratch, "z_seq.tmp"},
        {KeptInspiration, "savei.tmp"},
        {KeptDialogue, "savem.tmp"},
        {KeptSuggestion, "saves.tmp"},
        {KeptCycles, "savep.tmp"},
        {UsersManual, "Corvex.txt"},
        {Description, "file_id.diz"},
        {ExportFile, "Dialogue.txt"},
        // The setup folder.
        {Agreement, "Eula.txe"},
        {RepairInstructions, "KvRepair.txt"},
        // Of our own making, kept on disk.
        {MainProgramLock, "Kvrmain.lock"},
        {KeptJournal, "savej.tmp"},
        {SaveJournal, "savel.tmp"},
        {KeptSetAside, "Dialogue set aside"},
        {SettingsSetAside, "Settings set aside"},
    };
    return names;
}

TEST(InstallLayout, EveryNameIsTheOneTheInstallationIsKnownBy)
{
    for (const Named& n : KnownNames())
        EXPECT_EQ(n.Name, n.Known);
    EXPECT_THAT(KeptSet, testing::ElementsAre("savei.tmp", "savem.tmp", "saves.tmp", "savep.tmp"));
    EXPECT_THAT(SetupFolderFiles,
                testing::UnorderedElementsAre("Kvrmain", "Kvrinst", "Kvrdrop", "Kvr41.sys", "Kvr41.mtx", "Corvex.txt",
                                              "file_id.diz", "Eula.txe", "KvRepair.txt"));
}

// The string literals of a C++ source, without its comments and
// preprocessor lines (#include "core/folders/install_layout.h" is no name).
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
                if (text[i] == '\\')
                    ++i;
                literal += text[i];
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

// What in a string literal spells one of the header's names: a file name, a
// program's name, or a path through a subfolder of the install folder.
std::string SpelledName(const std::string& literal)
{
    for (const Named& n : KnownNames()) {
        const std::string& name = n.Name;
        const bool file = name.find('.') != std::string::npos;
        const bool program = name == MainProgram || name == InstallerProgram || name == Uninstaller;
        const bool subfolder = name == Exe || name == Lib || name == Isp || name == Dlg;
        if (((file || program) && literal.find(name) != std::string::npos) ||
            (subfolder && (literal == name || literal.rfind(name + "/", 0) == 0)))
            return name;
    }
    return "";
}

TEST(InstallLayout, TheSourceScanReadsStringLiteralsOnly)
{
    const std::vector<std::string> literals = StringLiterals(
        "#include \"core/folders/install_layout.h\"\n"
        "// \"Kvr41.sys\"\n/* \"Kvr41.mtx\" */\n"
        "f(R\"x(a \"quoted\" (raw))x\", 'a', '\"', \"b\\\"c\");\n");
    EXPECT_THAT(literals, testing::ElementsAre("a \"quoted\" (raw)", "b\"c"));
    EXPECT_EQ(SpelledName("/exe/Kvr41.mtz"), Exe);
    EXPECT_EQ(SpelledName("Kvrmain start"), MainProgram);
    EXPECT_EQ(SpelledName("a copy of Corvex.ini"), SettingsFile);
    EXPECT_EQ(SpelledName("/usr/lib/x86_64-linux-gnu"), "");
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
    for (const fs::path& file : files) {
        std::ifstream in(fs::path(KVR_SOURCE_DIR) / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (const std::string& literal : StringLiterals(text.str())) {
            const std::string name = SpelledName(literal);
            EXPECT_EQ(name, "") << file.generic_string() << " spells \"" << name << "\" in \"" << literal
                                << "\": take it from core/folders/install_layout.h";
        }
    }
}

}  // namespace
}  // namespace kvr
