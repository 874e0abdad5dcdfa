// Every program-wide value of the program's sources held against
// test::ResetProgramState (tests/support/program_state.cpp): each is put back
// there, or named below with the reason it is not. The values are found in
// the sources themselves, so a new one that is neither fails here:
// - the instances their headers declare `extern` (put back by `Name = {}`);
// - the seams, a header's Set... function that takes a function, or that a
//   comment above it calls a seam or says what nullptr does (put back by a
//   call of the setter);
// - every other value that lives for the whole run: a variable at namespace
//   scope, a static member or a function's static, neither const nor
//   constexpr (put back by the call kPutBackBy names).
#include "tests/support/source_tree.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kvr {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = KVR_SOURCE_DIR;

// The stored values and what puts each back: a seam's setter, or the call
// that ResetProgramState makes for it.
const std::map<std::string, std::string> kPutBackBy = {
    {"engine/exchange.cpp: exchange", "ResetExchange"},
    {"engine/seeds.cpp: fixedChance", "SetChanceOutcome"},
    {"installer/install_log.cpp: logView", "SetLogView"},
    {"platform/base/busy_pointer.cpp: busyPointer", "SetBusyPointerHandler"},
    {"platform/base/clock.cpp: clockSource", "SetClockSource"},
    {"platform/base/clock.cpp: nowSource", "SetNowSource"},
    {"platform/base/clock.cpp: state", "SetRandomState"},
    {"platform/base/files.cpp: freeSpaceSource", "SetDiskFreeSpaceSource"},
    {"platform/base/files.cpp: listingHook", "SetListingHook"},
    {"platform/base/files.cpp: stepHook", "SetFileStepHook"},
    {"platform/base/mounts.cpp: mountTableSource", "SetMountTableSource"},
    {"platform/base/msgbox.cpp: handler", "SetMsgBoxHandler"},
    {"platform/base/screen.cpp: provider", "SetScreenProvider"},
    {"platform/base/shared_libraries.cpp: lookupSource", "SetSharedLibraryLookup"},
    {"platform/base/terminate.cpp: endHook", "SetEndProgramHook"},
    {"platform/qt/app.cpp: hourglass", "SetHourglass"},
    {"platform/qt/end_request.cpp: endHandler", "SetEndRequestHandler"},
    {"platform/qt/forms.cpp: timerSpeedUp", "SetSpeedUp"},
    {"platform/qt/printer.cpp: pdfOutput", "SetPdfOutput"},
    {"uninstaller/removal.cpp: lockedHook", "SetMainProgramLockedHook"},
};

// The seams a test sets only through an object that holds it for its own
// life and puts it back when it goes, and that object's file. The fixtures
// make these before their SetUp calls ResetProgramState, which leaves them
// alone.
const std::map<std::string, std::string> kHeldBy = {
    {"SetEndProgramHook", "tests/support/end_recorder.h"},
    {"SetMsgBoxHandler", "tests/support/msgbox_recorder.cpp"},
    {"SetScreenProvider", "tests/support/qt_app.h"},
};

// What ResetProgramState leaves alone, and why.
struct LeftAlone {
    std::vector<std::string> Values;
    const char* Why;
};
const std::vector<LeftAlone> kLeftAlone = {
    {{"core/ui/back_window.cpp: back", "core/ui/banner.cpp: banner", "core/ui/display_size_window.cpp: window",
      "core/ui/options_window.cpp: window", "core/ui/utility_window.cpp: window", "reader/read_window.cpp: window",
      "write/write_window.cpp: window", "installer/background_window.cpp: window",
      "installer/install_window.cpp: window", "installer/path_window.cpp: window",
      "uninstaller/uninstall_window.cpp: window"},
     "the one instance of a window: its load makes it and its unload destroys it, and the tests unload what they "
     "load"},
    {{"Installer", "InstallFonts", "Wizard", "SetLogView", "SetMainProgramLockedHook"},
     "the installer's and the uninstaller's, which the program's tests do not link: their own tests put them back"},
    {{"core/ui/back_window.cpp: kHint"}, "a text that is never written; only its pointer is not declared const"},
    {{"engine/matrix.cpp: matrixRecords"},
     "the index of the matrix file's records, kept with the file's whole text and the record counts it was made "
     "from: FindMatrix makes it again whenever they differ"},
    {{"platform/base/files.cpp: beingWritten", "platform/base/files.cpp: beingWrittenMarked"},
     "the new file being written, marked from before it is made until its rename and cleared at once after it"},
    {{"platform/base/msgbox.cpp: boxesUp", "platform/base/msgbox.cpp: waiting"},
     "the boxes up and what waits for the last one: MsgBox counts its box in and out and runs what waits before it "
     "returns, so nothing is left once it has"},
    {{"platform/base/file_lock.cpp: held"},
     "the locks the process holds, by path: a lock is the operating system's, held until its owner lets it go or "
     "the process ends"},
    {{"platform/qt/end_request.cpp: signalPipe", "platform/qt/end_request.cpp: readingRequests"},
     "the end requests' pipe and whether the message loop reads it: made once for the process and the one "
     "application object, which live as long as it"},
    {{"platform/qt/front_requests.cpp: listener"},
     "the socket the running program answers a second start on: each listen takes it over, with the new answer "
     "for the same key, and closes the earlier socket for another"},
};

// ---- Reading the sources ----------------------------------------------------------------------------------------

// The text with its comments and preprocessor lines blanked and the insides
// of its string and character literals dropped (the quotes stay); line ends
// are kept.
std::string CodeOnly(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    bool lineStart = true;
    std::size_t i = 0;
    // Skips to the end of what starts at i, keeping its line ends.
    const auto skipTo = [&](std::size_t end) {
        out.append(static_cast<std::size_t>(
                       std::count(text.begin() + static_cast<long>(i), text.begin() + static_cast<long>(end), '\n')),
                   '\n');
        i = end;
    };
    while (i < n) {
        const char c = text[i];
        if (c == '#' && lineStart) {
            std::size_t end = i;
            while (end < n && (text[end] != '\n' || text[end - 1] == '\\'))
                ++end;
            skipTo(end);
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            skipTo(std::min(n, text.find('\n', i)));
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            skipTo(end == std::string::npos ? n : end + 2);
        } else if (c == '"' && i > 0 && text[i - 1] == 'R') {
            // A raw string: R"delimiter( ... )delimiter"
            const std::size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 1, open - i - 1) + "\"";
            const std::size_t end = text.find(close, open);
            out += "\"\"";
            skipTo(end == std::string::npos ? n : end + close.size());
        } else if (c == '"' || c == '\'') {
            std::size_t end = i + 1;
            while (end < n && text[end] != c)
                end += text[end] == '\\' ? 2 : 1;
            out += c;
            ++i;
            skipTo(std::min(n, end));
            out += c;
            ++i;
        } else {
            out += c;
            ++i;
        }
        if (c == '\n')
            lineStart = true;
        else if (c != ' ' && c != '\t')
            lineStart = false;
    }
    return out;
}

std::string Trimmed(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The text outside its parentheses.
std::string OutsideParentheses(const std::string& s)
{
    std::string out;
    int depth = 0;
    for (char c : s) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth == 0 && c != ')')
            out += c;
    }
    return out;
}

// A declaration that ends in ';' where values can be declared: at namespace
// scope, in a class, or in a function's body. What braces enclose (a
// function's body, an initialiser) is not part of its text: an initialiser
// stands as "{}".
struct Statement {
    enum class Scope { Namespace, Class, Body } In;
    std::string Text;
};

const std::regex& NamespaceHead()
{
    static const std::regex head(R"((^|\s)(namespace(\s+[\w:]+)?|extern\s*"")\s*$)");
    return head;
}
const std::regex& ClassHead()
{
    static const std::regex head(R"(^(template\s*<.*>\s*)?(struct|class|union|enum)\b[^=]*$)");
    return head;
}

// Whether the brace after head opens an initialiser (not a namespace, a
// class or a function's body).
bool OpensInitialiser(const std::string& head)
{
    static const std::regex functionHead(R"(\)[\w\s&]*(->[^=]*)?$|\)\s*:.*$)");
    if (std::regex_search(head, NamespaceHead()) || std::regex_search(head, ClassHead()))
        return false;
    if (OutsideParentheses(head).find('=') != std::string::npos && head.find("operator") == std::string::npos)
        return true;
    return !std::regex_search(head, functionHead);
}

std::vector<Statement> Statements(const std::string& code)
{
    using Scope = Statement::Scope;
    static const std::regex label(R"(^((public|private|protected|default|case\s[^:]*)\s*:(?!:)\s*)+)");
    std::vector<Scope> open{Scope::Namespace};
    std::vector<Statement> statements;
    std::string current;
    int parens = 0;
    int initialiser = 0;  // depth of braces inside an initialiser
    for (char c : code) {
        if (initialiser > 0) {
            initialiser += c == '{' ? 1 : c == '}' ? -1 : 0;
            if (initialiser == 0)
                current += "{}";
            continue;
        }
        const Scope in = open.back();
        if (c == '(') {
            ++parens;
        } else if (c == ')') {
            --parens;
        } else if (c == '{') {
            const std::string head = std::regex_replace(Trimmed(current), label, "");
            if (parens > 0 || ((in != Scope::Body || head.rfind("static ", 0) == 0) && OpensInitialiser(head))) {
                initialiser = 1;
                continue;
            }
            if (in == Scope::Body)
                open.push_back(Scope::Body);
            else if (std::regex_search(head, NamespaceHead()))
                open.push_back(Scope::Namespace);
            else if (std::regex_search(head, ClassHead()))
                open.push_back(Scope::Class);
            else
                open.push_back(Scope::Body);
            current.clear();
            continue;
        } else if (c == '}') {
            if (open.size() > 1)
                open.pop_back();
            current.clear();
            continue;
        } else if (c == ';' && parens == 0) {
            statements.push_back({in, std::regex_replace(Trimmed(current), label, "")});
            current.clear();
            continue;
        }
        current += c;
    }
    return statements;
}

// A value that lives for the whole run: its name in a declaration that
// declares one, else "".
std::string DeclaredValue(const Statement& s)
{
    static const std::regex leading(R"(^((\[\[[^\]]*\]\]|static|inline|extern|thread_local|constinit|mutable)\s+)*)");
    static const std::regex notAValue(
        R"(^(using|typedef|namespace|static_assert|friend|template|struct|class|union|enum|return)\b)");
    static const std::regex function(R"(\)[\w\s&]*$|\boperator\b)");
    static const std::regex name(R"(([A-Za-z_]\w*(::[A-Za-z_]\w*)*)\s*(\[[^\]]*\]\s*)*$)");
    if (s.In != Statement::Scope::Namespace && s.Text.rfind("static ", 0) != 0 && s.Text.rfind("thread_local ", 0) != 0)
        return "";
    const std::string text = std::regex_replace(s.Text, leading, "");
    if (text.empty() || std::regex_search(text, notAValue) || text.find("constexpr") != std::string::npos)
        return "";
    // The declarator: before the initialiser, "= ..." or "{}".
    std::size_t end = text.size();
    int depth = 0;
    for (std::size_t i = 0; i < text.size() && end == text.size(); ++i) {
        depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
        if (depth == 0 && (text[i] == '=' || text.compare(i, 2, "{}") == 0))
            end = i;
    }
    const std::string declarator = Trimmed(text.substr(0, end));
    const std::string initialiser = Trimmed(text.substr(std::min(text.size(), end + 1)));
    if (std::regex_search(declarator, function) || initialiser == "default" || initialiser == "delete")
        return "";
    // const, unless it is a pointer to const: "const char* p"
    const std::size_t star = declarator.rfind('*');
    const bool constant = declarator.rfind("const ", 0) == 0 &&
                          (star == std::string::npos || Trimmed(declarator.substr(star + 1)).rfind("const ", 0) == 0);
    std::smatch m;
    if (constant || !std::regex_search(declarator, m, name) || m.position(0) == 0)
        return "";
    return m[1].str();
}

// A header's seams: the Set... functions that take a function, or that the
// comment above them (the lines up to the blank line before) calls a seam or
// says what nullptr does.
std::vector<std::string> Seams(const std::string& header, const std::set<std::string>& functionTypes)
{
    static const std::regex setter(R"(^\s*(static\s+)?void\s+(Set\w+)\(([^)]*)\))");
    static const std::regex typeOf(R"(^\s*(const\s+)?([\w:]+))");
    std::vector<std::string> seams;
    std::istringstream in(header);
    std::string paragraph;
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (Trimmed(line).empty()) {
            paragraph.clear();
            continue;
        }
        paragraph += line + "\n";
        if (!std::regex_search(line, m, setter))
            continue;
        const std::string parameter = m[3].str();
        std::smatch t;
        const bool takesAFunction = parameter.find("std::function<") != std::string::npos ||
                                    (std::regex_search(parameter, t, typeOf) && functionTypes.contains(t[2].str()));
        std::string above = paragraph;
        std::transform(above.begin(), above.end(), above.begin(), [](unsigned char ch) { return std::tolower(ch); });
        if (takesAFunction || above.find("seam") != std::string::npos || above.find("nullptr") != std::string::npos)
            seams.push_back(m[2].str());
    }
    return seams;
}

struct Value {
    enum class Kind { Instance, Seam, Stored } Of;
    std::string Id;  // "Program", "SetFileStepHook", "engine/matrix.cpp: matrixRecords"
};

std::vector<Value> FindProgramWideValues()
{
    static const std::regex functionType(R"(\busing\s+(\w+)\s*=\s*std::function<)");
    std::map<std::string, std::string> code;
    std::set<std::string> functionTypes;
    for (const std::string& file : test::ProgramSourceFiles()) {
        code[file] = CodeOnly(test::ReadFile((kRoot / file).string()));
        for (std::sregex_iterator it(code[file].begin(), code[file].end(), functionType), end; it != end; ++it)
            functionTypes.insert((*it)[1].str());
    }
    std::vector<Value> values;
    std::set<std::string> instances;
    for (const auto& [file, text] : code) {
        if (file.ends_with(".h"))
            for (const Statement& s : Statements(text))
                if (s.Text.rfind("extern ", 0) == 0)
                    if (const std::string name = DeclaredValue(s); !name.empty() && instances.insert(name).second)
                        values.push_back({Value::Kind::Instance, name});
    }
    std::set<std::string> seams;
    for (const auto& [file, text] : code) {
        if (file.ends_with(".h"))
            for (const std::string& seam : Seams(test::ReadFile((kRoot / file).string()), functionTypes))
                if (seams.insert(seam).second)
                    values.push_back({Value::Kind::Seam, seam});
        for (const Statement& s : Statements(text)) {
            const std::string name = DeclaredValue(s);
            if (!name.empty() && s.Text.rfind("extern ", 0) != 0 && !instances.contains(name))
                values.push_back({Value::Kind::Stored, file + ": " + name});
        }
    }
    return values;
}

const std::vector<Value>& ProgramWideValues()
{
    static const std::vector<Value> values = FindProgramWideValues();
    return values;
}

// The body of ResetProgramState, comments left out.
std::string ResetBody()
{
    const std::string code = CodeOnly(test::ReadFile((kRoot / "tests/support/program_state.cpp").string()));
    const std::size_t start = code.find('{', code.find("void ResetProgramState()"));
    int depth = 0;
    for (std::size_t i = start; i < code.size(); ++i) {
        depth += code[i] == '{' ? 1 : code[i] == '}' ? -1 : 0;
        if (depth == 0)
            return code.substr(start, i - start + 1);
    }
    return "";
}

bool Calls(const std::string& code, const std::string& function)
{
    return std::regex_search(code, std::regex("\\b" + function + "\\s*\\("));
}

std::map<std::string, std::string> LeftAloneWhy()
{
    std::map<std::string, std::string> why;
    for (const LeftAlone& group : kLeftAlone)
        for (const std::string& value : group.Values)
            why[value] = group.Why;
    for (const auto& [seam, holder] : kHeldBy)
        why[seam] = "held by " + holder;
    return why;
}

// ---- The checks -------------------------------------------------------------------------------------------------

TEST(ProgramState, EveryProgramWideValueIsPutBackOrLeftAloneForAReason)
{
    const std::string body = ResetBody();
    ASSERT_FALSE(body.empty()) << "ResetProgramState not found in tests/support/program_state.cpp";
    const std::map<std::string, std::string> leftAlone = LeftAloneWhy();
    for (const Value& v : ProgramWideValues()) {
        if (leftAlone.contains(v.Id))
            continue;
        switch (v.Of) {
        case Value::Kind::Instance:
            EXPECT_TRUE(std::regex_search(body, std::regex("\\b" + v.Id + "\\s*=\\s*\\{\\s*\\}")))
                << v.Id << " is a program-wide instance that ResetProgramState does not put back: add `" << v.Id
                << " = {};` there, or name it in kLeftAlone with the reason";
            break;
        case Value::Kind::Seam:
            EXPECT_TRUE(Calls(body, v.Id)) << v.Id << " is a seam that ResetProgramState does not put back: call it "
                                           << "there with what restores the real behaviour (nullptr ...), or name it "
                                           << "in kLeftAlone or kHeldBy with the reason";
            break;
        case Value::Kind::Stored: {
            const auto by = kPutBackBy.find(v.Id);
            if (by == kPutBackBy.end())
                ADD_FAILURE() << v.Id << " lives for the whole run: name what puts it back in kPutBackBy (and call "
                              << "that in ResetProgramState), or name it in kLeftAlone with the reason";
            else
                EXPECT_TRUE(leftAlone.contains(by->second) || Calls(body, by->second))
                    << v.Id << " is put back by " << by->second << ", which ResetProgramState does not call";
            break;
        }
        }
    }
}

// The tables name only what the sources hold: a value renamed or gone takes
// its line with it.
TEST(ProgramState, TheTablesNameOnlyValuesOfTheSources)
{
    std::set<std::string> found;
    for (const Value& v : ProgramWideValues())
        found.insert(v.Id);
    for (const auto& [value, by] : kPutBackBy)
        EXPECT_TRUE(found.contains(value)) << "kPutBackBy names " << value << ", which the sources do not hold";
    for (const auto& [value, why] : LeftAloneWhy())
        EXPECT_TRUE(found.contains(value)) << "the tables leave alone " << value << ", which the sources do not hold";
}

// A seam that ResetProgramState leaves to its holder is set only by that
// holder in the tests that reset the program state (the folders of tests/
// that call ResetProgramState): set directly, nothing would put it back.
TEST(ProgramState, AHeldSeamIsSetOnlyByItsHolder)
{
    std::vector<std::string> sources;
    std::set<std::string> resettingFolders;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "tests")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string file = fs::relative(entry.path(), kRoot).generic_string();
        sources.push_back(file);
        if (Calls(CodeOnly(test::ReadFile(entry.path().string())), "ResetProgramState"))
            resettingFolders.insert(fs::path(file).parent_path().generic_string());
    }
    ASSERT_FALSE(resettingFolders.empty());
    for (const std::string& file : sources) {
        if (!resettingFolders.contains(fs::path(file).parent_path().generic_string()))
            continue;
        const std::string code = CodeOnly(test::ReadFile((kRoot / file).string()));
        for (const auto& [seam, holder] : kHeldBy)
            EXPECT_TRUE(file == holder || !Calls(code, seam))
                << file << " sets " << seam << " itself: use the object in " << holder << " instead";
    }
}

}  // namespace
}  // namespace kvr
