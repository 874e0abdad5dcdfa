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

// Entry numbers on one line, for a failure message: "3 14 15".
inline std::string EntryList(const std::vector<int>& entries)
{
    std::string list;
    for (int j : entries)
        list += (list.empty() ? "" : " ") + std::to_string(j);
    return list;
}

}  // namespace kvr::test
