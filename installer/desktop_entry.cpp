/*
 * Produces the text of freedesktop desktop entries, directory entries and menu merge files.
 * DesktopExecValue builds the Exec value in a fixed order: it quotes each argument, doubles every
 * '%' for field codes, then applies the string-value escapes. Names and comments are converted
 * from Windows-1252 to UTF-8 before they are escaped, while menu XML text only gets entity
 * escapes. DesktopFileId turns a path under the applications folder into its file id.
 */
#include "installer/desktop_entry.h"

#include "platform/base/cp1252.h"

#include <algorithm>
#include <initializer_list>

namespace kvr {
namespace {

// The characters that make an Exec argument need quotes.
const std::string kReserved = " \t\n\"'\\><~|&;$*?#()`";

std::string QuoteArgument(const std::string& arg)
{
    // An argument with no reserved character is kept as it is. An empty one becomes "", so it
    // still counts as an argument, and "my file" becomes "\"my file\"".
    if (!arg.empty() && arg.find_first_of(kReserved) == std::string::npos)
        return arg;
    std::string quoted = "\"";
    for (char c : arg) {
        // Inside the quotes these four characters take a backslash, so a$b becomes "a\$b".
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

struct Escape {
    char Char;
    const char* Text;
};

std::string Escaped(const std::string& value, std::initializer_list<Escape> escapes)
{
    std::string out;
    for (char c : value) {
        // The first matching escape wins; characters without one are copied unchanged.
        const Escape* e = std::find_if(escapes.begin(), escapes.end(), [c](const Escape& x) { return x.Char == c; });
        if (e != escapes.end())
            out += e->Text;
        else
            out += c;
    }
    return out;
}

// The escapes of a string value: backslash, line break, tab, carriage return.
std::string EscapeValue(const std::string& value)
{
    return Escaped(value, {{'\\', "\\\\"}, {'\n', "\\n"}, {'\t', "\\t"}, {'\r', "\\r"}});
}

// The text of an XML element: its five reserved characters as entities.
std::string EscapeXml(const std::string& value)
{
    return Escaped(value, {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"}});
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
    // The value escapes run last, so the backslashes added by quoting are doubled again: a"b is
    // quoted as "a\"b" and stored as "a\\"b".
    return EscapeValue(fieldCodesEscaped);
}

// clang-format off
std::string DesktopEntryText(const DesktopEntry& entry)
{
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=" + EscapeValue(Cp1252ToUtf8(entry.Name)) + "\n";
    // The Comment and Categories lines are left out when empty, and Categories is written without
    // conversion or escapes.
    if (!entry.Comment.empty())
        text += "Comment=" + EscapeValue(Cp1252ToUtf8(entry.Comment)) + "\n";
    text += "Exec=" + DesktopExecValue(entry.Exec) + "\n"
            "Terminal=false\n";
    if (!entry.Categories.empty())
        text += "Categories=" + entry.Categories + "\n";
    return text;
}

// The Name is handled as in DesktopEntryText, under Type=Directory.
std::string DirectoryEntryText(const std::string& name)
{
    return "[Desktop Entry]\n"
           "Type=Directory\n"
           "Name=" + EscapeValue(Cp1252ToUtf8(name)) + "\n";
}

std::string MergedMenuText(const MergedMenu& menu)
{
    std::string text = "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                       "<Menu>\n"
                       "  <Name>Applications</Name>\n"
                       "  <Menu>\n"
                       "    <Name>" + EscapeXml(menu.Name) + "</Name>\n"
                       "    <Directory>" + EscapeXml(menu.Directory) + "</Directory>\n"
                       "    <Include>\n";
    // One Filename element for each entry id, in the order given.
    for (const std::string& id : menu.EntryIds)
        text += "      <Filename>" + EscapeXml(id) + "</Filename>\n";
    return text + "    </Include>\n"
                  "  </Menu>\n"
                  "</Menu>\n";
}
// clang-format on

std::string DesktopFileId(const std::string& pathInApplications)
{
    std::string id = pathInApplications;
    // "kvr/app.desktop" becomes "kvr-app.desktop".
    std::replace(id.begin(), id.end(), '/', '-');
    return id;
}

}  // namespace kvr
