#pragma once
// The bench's baseline for printing: the word wrap as the program first did
// it, kept here and nowhere else. It measures the whole line again at every
// character; the program's wrap now finds the character that reaches the
// limit by halving. On the same text both must give the same lines.
#include "platform/qt/printer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kvr::bench {

inline std::string FirstWrapCleaned(std::string line)
{
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// WrapPrintText as the program first had it.
inline std::vector<std::string> FirstWrapPrintText(Printer& printer, const std::string& text)
{
    printer.SetFont("Times New Roman", 14, false, false);
    const double limit = printer.ScaleWidth() - printer.TextWidth(std::string(50, ' '));
    std::string t;
    for (char c : text) {
        if (c == '\t')
            t.append(10, ' ');
        else
            t += c;
    }
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    std::vector<std::string> lines;
    std::size_t lineStart = 0, lastBreak = 0;
    auto emitTo = [&](std::size_t end) {
        lines.push_back(FirstWrapCleaned(t.substr(lineStart, end - lineStart)));
        lineStart = end;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (i + 1 == t.size()) {
            emitTo(i + 1);
        } else if (c == '\n') {
            lastBreak = i + 1;
            emitTo(i + 1);
        } else if ((c == ' ' || c == '-') && printer.TextWidth(t.substr(lineStart, i + 1 - lineStart)) >= limit) {
            lastBreak = i + 1;
            emitTo(i + 1);
        } else {
            if (c == ' ' || c == '-')
                lastBreak = i + 1;
            if (printer.TextWidth(t.substr(lineStart, i + 1 - lineStart)) >= limit)
                emitTo(lastBreak > lineStart ? lastBreak : std::max(i, lineStart + 1));
        }
    }
    return lines;
}

}  // namespace kvr::bench
