#pragma once
// What the three libraries' text tests share.
#include <string>
#include <string_view>
#include <vector>

namespace kvr::test {

// The text as the Read window shows it: the stored slot without the blanks
// of its padding.
inline std::string_view ShownText(const std::string& slot)
{
    const std::size_t end = slot.find_last_not_of(' ');
    return end == std::string::npos ? std::string_view() : std::string_view(slot).substr(0, end + 1);
}

// The lines of a shown text, each without its CR LF; what follows the last
// CR LF (nothing, in a text of the right form) is the last element.
inline std::vector<std::string> Lines(std::string_view shown)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = shown.find("\r\n", at)) != std::string_view::npos; at = end + 2)
        lines.emplace_back(shown.substr(at, end - at));
    lines.emplace_back(shown.substr(at));
    return lines;
}

// The lines of a shown text, each without its CR LF. Empty when the text does
// not end with CR LF.
inline std::vector<std::string> EndedLines(std::string_view shown)
{
    std::vector<std::string> lines = Lines(shown);
    if (!lines.back().empty())
        return {};
    lines.pop_back();
    return lines;
}

// Entry numbers on one line, for a failure message: "3 14 15".
inline std::string EntryList(const std::vector<int>& entries)
{
    std::string list;
    for (int j : entries)
        list += (list.empty() ? "" : " ") + std::to_string(j);
    return list;
}

}  // namespace kvr::test
