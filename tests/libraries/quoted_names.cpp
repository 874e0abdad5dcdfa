#include "tests/libraries/quoted_names.h"

#include "installer/captions.h"
#include "platform/base/cp1252.h"
#include "reader/captions.h"
#include "tests/support/quoted_controls.h"
#include "write/captions.h"

#include <span>
#include <string_view>

namespace kvr::test {
namespace {

constexpr char kOpenQuote = '\x91';   // ‘
constexpr char kCloseQuote = '\x92';  // ’, also the apostrophe

// Keys as the texts name them.
constexpr std::string_view kKeyNames[] = {
    "F1",  "F2",  "F3", "F4",   "F5",      "F6",        "F7",   "F8",  "F9",        "F10",  "F11", "F12",      "Enter",
    "Esc", "Tab", "Up", "Down", "Page Up", "Page Down", "Home", "End", "Backspace", "Ctrl", "Alt", "SpaceBar",
};

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A caption as a text names it: without the arrows and brackets around it.
std::string NameOfCaption(std::string_view caption)
{
    const std::size_t first = caption.find_first_not_of("<> ");
    const std::size_t last = caption.find_last_not_of("<> ");
    return std::string(caption.substr(first, last - first + 1));
}

}  // namespace

std::vector<std::string> QuotedNames(const std::string& text)
{
    std::vector<std::string> names;
    for (std::size_t open = text.find(kOpenQuote); open != std::string::npos; open = text.find(kOpenQuote, open + 1)) {
        std::size_t close = text.find(kCloseQuote, open + 1);
        while (close != std::string::npos && close + 1 < text.size() && IsLetter(text[close + 1]))
            close = text.find(kCloseQuote, close + 1);
        const std::string quoted = text.substr(open + 1, close == std::string::npos ? close : close - open - 1);
        for (std::size_t at = 0;;) {
            const std::size_t comma = quoted.find(", ", at);
            names.push_back(quoted.substr(at, comma == std::string::npos ? comma : comma - at));
            if (comma == std::string::npos)
                break;
            at = comma + 2;
        }
        if (close == std::string::npos)
            break;
        open = close;
    }
    return names;
}

const std::set<std::string>& ControlNames()
{
    static const std::set<std::string> names = [] {
        std::set<std::string> known;
        for (std::span<const QuotedControl> window : kQuotedAtOpening)
            for (const QuotedControl& control : window)
                known.insert(std::string(control.caption));
        // The captions the two windows' handlers set as their state changes,
        // which the windows' tests read in each state.
        namespace c = caption;
        const std::string_view writeCaptions[] = {
            c::Rewrite, c::Edit, c::Remove, c::Keep,   c::Continue, c::Save, c::Show,   c::Display,
            c::Write,   c::File, c::Print,  c::Finish, c::Cancel,   c::New,  c::Select,
        };
        for (std::string_view name : writeCaptions)
            known.insert(NameOfCaption(name));
        namespace r = read_caption;
        const std::string_view readCaptions[] = {
            r::Print,     r::Merge,    r::File,   r::Search,  r::EnterText, r::Go,    r::NextInstance,
            r::NewSearch, r::MarkExit, r::Window, r::Prior,   r::Later,     r::Index, r::Index1,
            r::Index2,    r::Cancel,   r::Next,   r::Earlier, r::Latest,    r::First, r::Delete,
        };
        // A panel is named as the texts name it, or by its caption as it
        // stands where two panels share a name (the Search panel's '< Next >').
        for (std::string_view name : readCaptions) {
            known.insert(NameOfCaption(name));
            known.insert(std::string(name));
        }
        // The installer's button on the user agreement's page, which its run
        // test reads there.
        known.insert(std::string(install_caption::DoNotAgree));
        known.insert(std::begin(kKeyNames), std::end(kKeyNames));
        return known;
    }();
    return names;
}

std::vector<std::string> UnknownQuotedNames(const std::string& text, const std::set<std::string>& words)
{
    std::vector<std::string> unknown;
    for (const std::string& name : QuotedNames(text))
        if (!ControlNames().contains(name) && !words.contains(name))
            unknown.push_back("\u2018" + Cp1252ToUtf8(name) + "\u2019");
    return unknown;
}

}  // namespace kvr::test
