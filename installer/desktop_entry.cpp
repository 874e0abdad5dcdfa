#include "installer/desktop_entry.h"

#include "platform/base/cp1252.h"

namespace kvr {
namespace {

// The characters that make an Exec argument need quotes.
const std::string kReserved = " \t\n\"'\\><~|&;$*?#()`";

std::string QuoteArgument(const std::string& arg)
{
    if (!arg.empty() && arg.find_first_of(kReserved) == std::string::npos)
        return arg;
    std::string quoted = "\"";
    for (char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The escapes of a string value: backslash, line break, tab, carriage return.
std::string EscapeValue(const std::string& value)
{
    std::string out;
    for (char c : value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string DesktopExecValue(const std::vector<std::string>& argv)
{
    std::string line;
    // The desktop looks the program up by its path before it turns "%%"
    // back into '%': a path that holds '%' is run through env, which it finds.
    if (!argv.empty() && argv[0].find('%') != std::string::npos)
        line = "env";
    for (const std::string& arg : argv) {
        if (!line.empty())
            line += ' ';
        line += QuoteArgument(arg);
    }
    std::string fieldCodesEscaped;
    for (char c : line)
        fieldCodesEscaped += c == '%' ? std::string("%%") : std::string(1, c);
    return EscapeValue(fieldCodesEscaped);
}

// clang-format off
std::string DesktopEntryText(const DesktopEntry& entry)
{
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=" + EscapeValue(Cp1252ToUtf8(entry.Name)) + "\n";
    if (!entry.Comment.empty())
        text += "Comment=" + EscapeValue(Cp1252ToUtf8(entry.Comment)) + "\n";
    text += "Exec=" + DesktopExecValue(entry.Exec) + "\n"
            "Terminal=false\n"
            "Categories=" + entry.Categories + "\n";
    return text;
}
// clang-format on

}  // namespace kvr
