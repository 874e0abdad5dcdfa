// The layer table of docs/ARCHITECTURE.md, held against every #include of
// the program's sources, in either form; and Qt kept inside platform/qt.
#include "tests/support/source_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace kvr {
namespace {

namespace fs = std::filesystem;

enum class Layer {
    Programs,
    Windows,
    ProgramLogic,
    Platform,
};

struct Row {
    std::string Folder;
    Layer Of;
    bool Widgets;  // links the platform's Qt part
};

// Top to bottom. Dependencies point down the table only; the windows never
// include one another; what builds and tests without a display includes
// nothing that needs one.
const std::vector<Row>& LayerTable()
{
    static const std::vector<Row> rows = {
        {"apps", Layer::Programs, true},
        {"write", Layer::Windows, true},
        {"reader", Layer::Windows, true},
        {"installer", Layer::Windows, true},
        {"uninstaller", Layer::Windows, true},
        {"engine", Layer::ProgramLogic, false},
        {"banks", Layer::ProgramLogic, false},
        {"libraries", Layer::ProgramLogic, false},
        {"core/ui", Layer::ProgramLogic, true},
        {"core", Layer::ProgramLogic, false},
        {"core/folders", Layer::ProgramLogic, false},
        {"platform/qt", Layer::Platform, true},
        {"platform/base", Layer::Platform, false},
    };
    return rows;
}

// The row of a path relative to the source folder: the longest folder of
// the table the path lies in.
std::optional<std::size_t> RowOf(const std::string& path)
{
    std::optional<std::size_t> found;
    const auto& rows = LayerTable();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (path.rfind(rows[r].Folder + "/", 0) == 0 && (!found || rows[r].Folder.size() > rows[*found].Folder.size()))
            found = r;
    return found;
}

// Whether a file of row `from` may include one of row `to`.
bool MayInclude(std::size_t from, std::size_t to)
{
    const Row& a = LayerTable()[from];
    const Row& b = LayerTable()[to];
    if (from == to)
        return true;
    if (to < from)
        return false;
    if (a.Of == Layer::Windows && b.Of == Layer::Windows)
        return false;
    return a.Widgets || !b.Widgets;
}

// One #include line of a source file: its path, and whether it names it in
// angle brackets.
struct Include {
    std::string Path;
    bool Angled;
    std::string Written() const { return Angled ? "<" + Path + ">" : "\"" + Path + "\""; }
};

// Every #include of a source file, in either form.
std::vector<Include> Includes(const fs::path& file)
{
    static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]*)[>"])");
    std::vector<Include> includes;
    std::ifstream in(file);
    std::smatch m;
    for (std::string text; std::getline(in, text);)
        if (std::regex_search(text, m, line))
            includes.push_back({m[2].str(), m[1].str() == "<"});
    return includes;
}

// Whether an angled include names a Qt header: <QWidget>, <QtCore/QString>,
// <qwidget.h>.
bool IsQtHeader(const std::string& path)
{
    static const std::regex qt(R"(^(Q|Qt[A-Za-z]*/|q[a-z0-9_]*\.h$))");
    return std::regex_search(path, qt);
}

TEST(LayerContract, EveryProgramSourceHasItsRow)
{
    const std::vector<std::string> files = test::ProgramSourceFiles();
    for (const Row& row : LayerTable())
        EXPECT_TRUE(
            std::any_of(files.begin(), files.end(),
                        [&](const std::string& f) { return RowOf(f) && LayerTable()[*RowOf(f)].Folder == row.Folder; }))
            << row.Folder << " holds no source";
    for (const std::string& file : files)
        EXPECT_TRUE(RowOf(file)) << file << " lies in no folder of the layer table";
}

TEST(LayerContract, IncludesPointDownTheTable)
{
    for (const std::string& file : test::ProgramSourceFiles()) {
        const std::optional<std::size_t> from = RowOf(file);
        if (!from)
            continue;
        for (const Include& include : Includes(fs::path(KVR_SOURCE_DIR) / file)) {
            const std::optional<std::size_t> to = RowOf(include.Path);
            if (include.Angled && !to)
                continue;  // the standard library, the system and Qt: see the next test
            if (include.Angled)
                ADD_FAILURE() << file << " includes " << include.Written()
                              << ": the program's own headers are included in double quotes";
            if (!to)
                ADD_FAILURE() << file << " includes " << include.Written() << ", outside the program's folders";
            else
                EXPECT_TRUE(MayInclude(*from, *to)) << file << " (" << LayerTable()[*from].Folder << ") includes "
                                                    << include.Written() << " (" << LayerTable()[*to].Folder << ")";
        }
    }
}

// Qt is the platform's: no other folder includes a Qt header, whether it
// links Qt or not.
TEST(LayerContract, OnlyThePlatformIncludesQt)
{
    for (const std::string& file : test::ProgramSourceFiles()) {
        const std::optional<std::size_t> from = RowOf(file);
        if (!from || LayerTable()[*from].Folder == "platform/qt")
            continue;
        for (const Include& include : Includes(fs::path(KVR_SOURCE_DIR) / file))
            EXPECT_FALSE(include.Angled && IsQtHeader(include.Path))
                << file << " includes " << include.Written() << ": only platform/qt includes Qt";
    }
}

}  // namespace
}  // namespace kvr
