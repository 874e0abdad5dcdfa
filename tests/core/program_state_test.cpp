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
// Each is put back as a fresh process holds it: an instance defined without
// a value of its own; a stored value given its initialiser, or without one
// the empty value of its type, by the call that puts it back.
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

// A character inside a literal, as CodeOnly writes it: a letter, a digit or
// a blank stands as it is, any other character as '%' and its code in hex,
// so that no literal holds a brace, a parenthesis, a quote or a ';'.
std::string Encoded(char c)
{
    if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ')
        return std::string(1, c);
    static const char hex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    return {'%', hex[byte >> 4], hex[byte & 15]};
}

// What CodeOnly encoded, as it was written, for a message.
std::string Decoded(const std::string& code)
{
    std::string text;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '%' && i + 2 < code.size()) {
            text += static_cast<char>(std::stoi(code.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += code[i];
        }
    }
    return text;
}

// The text with its comments and preprocessor lines blanked and the insides
// of its string and character literals encoded (Encoded), those of a raw
// string dropped; line ends are kept.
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
            end = std::min(n, end);
            out += c;
            for (std::size_t k = i + 1; k < end; ++k)
                out += Encoded(text[k]);
            out += c;
            i = end + 1;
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
// scope, in a class, or in a function's body. What the braces of a
// namespace, a class or a function's body enclose is not part of its text;
// an initialiser's braces stand with what they enclose.
struct Statement {
    enum class Scope { Namespace, Class, Body } In;
    std::string Text;
};

const std::regex& NamespaceHead()
{
    static const std::regex head(R"((^|\s)(namespace(\s+[\w:]+)?|extern\s*"\w*")\s*$)");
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
    std::string inside;   // what the initialiser's braces enclose
    for (char c : code) {
        if (initialiser > 0) {
            initialiser += c == '{' ? 1 : c == '}' ? -1 : 0;
            if (initialiser == 0)
                current += "{" + Trimmed(inside) + "}";
            else
                inside += c;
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
                inside.clear();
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

// A value that lives for the whole run as a declaration declares it: its
// name, its declarator without the name (its type), and its initialiser as
// written ("" for none).
struct Declared {
    std::string Name, Type, Initialiser;
};

// The value a declaration declares; no Name when it declares none.
Declared DeclarationOf(const Statement& s)
{
    static const std::regex leading(R"(^((\[\[[^\]]*\]\]|static|inline|extern|thread_local|constinit|mutable)\s+)*)");
    static const std::regex notAValue(
        R"(^(using|typedef|namespace|static_assert|friend|template|struct|class|union|enum|return)\b)");
    static const std::regex function(R"(\)[\w\s&]*$|\boperator\b)");
    static const std::regex name(R"(([A-Za-z_]\w*(::[A-Za-z_]\w*)*)\s*(\[[^\]]*\]\s*)*$)");
    if (s.In != Statement::Scope::Namespace && s.Text.rfind("static ", 0) != 0 && s.Text.rfind("thread_local ", 0) != 0)
        return {};
    const std::string text = std::regex_replace(s.Text, leading, "");
    if (text.empty() || std::regex_search(text, notAValue) || text.find("constexpr") != std::string::npos)
        return {};
    // The declarator: before the initialiser, "= ..." or "{...}".
    std::size_t end = text.size();
    int depth = 0;
    for (std::size_t i = 0; i < text.size() && end == text.size(); ++i) {
        depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
        if (depth == 0 && (text[i] == '=' || text[i] == '{'))
            end = i;
    }
    const std::string declarator = Trimmed(text.substr(0, end));
    const bool assigned = end < text.size() && text[end] == '=';
    const std::string initialiser = Trimmed(text.substr(std::min(text.size(), end + (assigned ? 1 : 0))));
    if (std::regex_search(declarator, function) || initialiser == "default" || initialiser == "delete")
        return {};
    // const, unless it is a pointer to const: "const char* p"
    const std::size_t star = declarator.rfind('*');
    const bool constant = declarator.rfind("const ", 0) == 0 &&
                          (star == std::string::npos || Trimmed(declarator.substr(star + 1)).rfind("const ", 0) == 0);
    std::smatch m;
    if (constant || !std::regex_search(declarator, m, name) || m.position(0) == 0)
        return {};
    return {m[1].str(), Trimmed(declarator.substr(0, static_cast<std::size_t>(m.position(0)))), initialiser};
}

// A value that lives for the whole run: its name in a declaration that
// declares one, else "".
std::string DeclaredValue(const Statement& s)
{
    return DeclarationOf(s).Name;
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
    // An instance's definition, a stored value's declaration, and the code
    // of the file that holds it.
    Declared Declaration;
    std::string File;
};

// The program's sources as CodeOnly gives them, by path, and the names of
// the function types they declare (`using MsgBoxHandler = std::function<...>`).
struct ProgramSources {
    std::map<std::string, std::string> Code;
    std::set<std::string> FunctionTypes;
};

const ProgramSources& Sources()
{
    static const ProgramSources sources = [] {
        static const std::regex functionType(R"(\busing\s+(\w+)\s*=\s*std::function<)");
        ProgramSources read;
        for (const std::string& file : test::ProgramSourceFiles()) {
            const std::string& code = read.Code[file] = CodeOnly(test::ReadFile((kRoot / file).string()));
            for (std::sregex_iterator it(code.begin(), code.end(), functionType), end; it != end; ++it)
                read.FunctionTypes.insert((*it)[1].str());
        }
        return read;
    }();
    return sources;
}

std::vector<Value> FindProgramWideValues()
{
    const ProgramSources& sources = Sources();
    std::vector<Value> values;
    std::map<std::string, std::size_t> instances;  // the instance's place in values
    for (const auto& [file, text] : sources.Code) {
        if (file.ends_with(".h"))
            for (const Statement& s : Statements(text))
                if (s.Text.rfind("extern ", 0) == 0)
                    if (const std::string name = DeclaredValue(s); !name.empty() && !instances.contains(name)) {
                        instances[name] = values.size();
                        values.push_back({Value::Kind::Instance, name, {}, ""});
                    }
    }
    std::set<std::string> seams;
    for (const auto& [file, text] : sources.Code) {
        if (file.ends_with(".h"))
            for (const std::string& seam : Seams(test::ReadFile((kRoot / file).string()), sources.FunctionTypes))
                if (seams.insert(seam).second)
                    values.push_back({Value::Kind::Seam, seam, {}, ""});
        for (const Statement& s : Statements(text)) {
            const Declared d = DeclarationOf(s);
            if (d.Name.empty() || s.Text.rfind("extern ", 0) == 0)
                continue;
            if (const auto instance = instances.find(d.Name); instance != instances.end()) {
                values[instance->second].Declaration = d;
                values[instance->second].File = file;
            } else {
                values.push_back({Value::Kind::Stored, file + ": " + d.Name, d, file});
            }
        }
    }
    return values;
}

const std::vector<Value>& ProgramWideValues()
{
    static const std::vector<Value> values = FindProgramWideValues();
    return values;
}

// The body of the function defined in code, braces included; "" when code
// does not define it.
std::string BodyOf(const std::string& code, const std::string& function)
{
    std::smatch m;
    if (!std::regex_search(code, m, std::regex("\\b" + function + "\\s*\\([^;{]*\\)\\s*\\{")))
        return "";
    const std::size_t start = static_cast<std::size_t>(m.position(0) + m.length(0)) - 1;
    int depth = 0;
    for (std::size_t i = start; i < code.size(); ++i) {
        depth += code[i] == '{' ? 1 : code[i] == '}' ? -1 : 0;
        if (depth == 0)
            return code.substr(start, i - start + 1);
    }
    return "";
}

// The body of ResetProgramState, comments left out.
std::string ResetBody()
{
    return BodyOf(CodeOnly(test::ReadFile((kRoot / "tests/support/program_state.cpp").string())),
                  "void\\s+ResetProgramState");
}

bool Calls(const std::string& code, const std::string& function)
{
    return std::regex_search(code, std::regex("\\b" + function + "\\s*\\("));
}

// What each call of the function in code is given, as written.
std::vector<std::string> ArgumentsOfCalls(const std::string& code, const std::string& function)
{
    std::vector<std::string> arguments;
    const std::regex call("\\b" + function + "\\s*\\(");
    for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
        const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0));
        int depth = 1;
        std::size_t i = open;
        for (; i < code.size() && depth > 0; ++i)
            depth += code[i] == '(' ? 1 : code[i] == ')' ? -1 : 0;
        arguments.push_back(Trimmed(code.substr(open, i - open - 1)));
    }
    return arguments;
}

// An initialiser as a value: without the braces around it ("{x}" and "= {x}"
// are x; "{}" is nothing).
std::string InitialValue(const std::string& initialiser)
{
    const std::string value = Trimmed(initialiser);
    if (value.size() >= 2 && value.front() == '{' && value.back() == '}')
        return Trimmed(value.substr(1, value.size() - 2));
    return value;
}

// How a call writes what a fresh process holds in a value it puts back: the
// value's initialiser, or without one the empty value of its type ({} stands
// for that of any type).
std::set<std::string> FreshArguments(const Declared& d)
{
    if (const std::string initial = InitialValue(d.Initialiser); !initial.empty())
        return {initial};
    static const std::regex number(
        R"(^((un)?signed|int|long|short|char|float|double|std::u?int\d+_t|std::size_t|std::atomic<\w+>)\b)");
    const std::string leading = d.Type.substr(0, d.Type.find_first_of(" <"));
    if (d.Type.find("std::function<") != std::string::npos || Sources().FunctionTypes.contains(leading) ||
        d.Type.ends_with("*"))
        return {"{}", "nullptr"};
    if (d.Type.rfind("std::optional<", 0) == 0)
        return {"{}", "std::nullopt"};
    if (d.Type == "std::string")
        return {"{}", "\"\""};
    if (d.Type == "bool")
        return {"{}", "false"};
    if (std::regex_search(d.Type, number))
        return {"{}", "0"};
    return {"{}"};
}

std::string Listed(const std::set<std::string>& texts)
{
    std::string list;
    for (const std::string& text : texts)
        list += (list.empty() ? "" : " or ") + text;
    return list;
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

// A stored value put back by a call: the call gives it what a fresh process
// holds (a setter stores what it is given), or, given nothing, assigns it {}
// itself.
void ExpectPutBackAsFresh(const std::string& body, const Value& v, const std::string& by)
{
    const std::set<std::string> fresh = FreshArguments(v.Declaration);
    for (const std::string& argument : ArgumentsOfCalls(body, by)) {
        if (argument.empty()) {
            const std::string own = BodyOf(Sources().Code.at(v.File), by);
            EXPECT_TRUE(std::regex_search(own, std::regex("\\b" + v.Declaration.Name + "\\s*=\\s*\\{\\s*\\}")))
                << v.Id << " is put back by " << by << "(), which does not assign it {}";
        } else {
            EXPECT_TRUE(fresh.contains(argument))
                << v.Id << " is put back by " << by << "(" << Decoded(argument) << "), but a fresh process holds "
                << Decoded(Listed(fresh)) << " in it";
        }
    }
}

// ---- The checks -------------------------------------------------------------------------------------------------

TEST(ProgramState, EveryProgramWideValueIsPutBackAsAFreshProcessHoldsItOrLeftAloneForAReason)
{
    const std::string body = ResetBody();
    ASSERT_FALSE(body.empty()) << "ResetProgramState not found in tests/support/program_state.cpp";
    const std::map<std::string, std::string> leftAlone = LeftAloneWhy();
    std::set<std::string> checkedSeams;
    for (const Value& v : ProgramWideValues()) {
        if (leftAlone.contains(v.Id))
            continue;
        switch (v.Of) {
        case Value::Kind::Instance:
            EXPECT_TRUE(std::regex_search(body, std::regex("\\b" + v.Id + "\\s*=\\s*\\{\\s*\\}")))
                << v.Id << " is a program-wide instance that ResetProgramState does not put back: add `" << v.Id
                << " = {};` there, or name it in kLeftAlone with the reason";
            EXPECT_EQ(InitialValue(v.Declaration.Initialiser), "")
                << v.Id << " is defined in " << v.File << " with a value that `" << v.Id << " = {}` does not put back";
            break;
        case Value::Kind::Seam:
            EXPECT_TRUE(Calls(body, v.Id)) << v.Id << " is a seam that ResetProgramState does not put back: call it "
                                           << "there with what restores the real behaviour (nullptr ...), or name it "
                                           << "in kLeftAlone or kHeldBy with the reason";
            break;
        case Value::Kind::Stored: {
            const auto by = kPutBackBy.find(v.Id);
            if (by == kPutBackBy.end()) {
                ADD_FAILURE() << v.Id << " lives for the whole run: name what puts it back in kPutBackBy (and call "
                              << "that in ResetProgramState), or name it in kLeftAlone with the reason";
            } else if (!leftAlone.contains(by->second)) {
                EXPECT_TRUE(Calls(body, by->second))
                    << v.Id << " is put back by " << by->second << ", which ResetProgramState does not call";
                ExpectPutBackAsFresh(body, v, by->second);
                checkedSeams.insert(by->second);
            }
            break;
        }
        }
    }
    // A seam the reset calls puts back a value of the sources, so that what
    // it is given is checked.
    for (const Value& v : ProgramWideValues()) {
        if (v.Of == Value::Kind::Seam && !leftAlone.contains(v.Id)) {
            EXPECT_TRUE(checkedSeams.contains(v.Id))
                << v.Id << " is a seam whose value kPutBackBy does not name: name it there with " << v.Id;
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
