#include "platform/base/caret_map.h"

#include <algorithm>

namespace kvr {
namespace {

// Length of the line break starting at i (0 when there is none).
int BreakAt(std::string_view text, std::size_t i)
{
    if (text[i] == '\r')
        return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    return text[i] == '\n' ? 1 : 0;
}

// The last line that starts at or before `pos`, where a line's start is
// `start(line)`, rising with the line: found by halving.
template <class Start>
int LineAt(const EditorLines& lines, int pos, Start start)
{
    int low = 0, high = lines.Count() - 1;
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (start(mid) <= pos)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

}  // namespace

std::string ToEditorLines(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        int br = BreakAt(text, i);
        out += br ? '\n' : text[i];
        i += br ? br : 1;
    }
    return out;
}

std::string ToCrLfLines(std::string_view editorText)
{
    std::string out;
    out.reserve(editorText.size() + editorText.size() / 8);
    for (char c : editorText) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

int TextLength(const EditorLines& lines)
{
    return lines.End() + lines.Count() - 1;
}

int EditorPos(const EditorLines& lines, int pos)
{
    pos = std::clamp(pos, 0, TextLength(lines));
    // Line k starts k breaks, each one character longer, later in the program's text.
    const int line = LineAt(lines, pos, [&](int k) { return lines.Start(k) + k; });
    // Each break before the line is one character fewer to the editor; a
    // position between CR and LF stands at the line's end.
    const int lineEnd = line + 1 < lines.Count() ? lines.Start(line + 1) - 1 : lines.End();
    return std::min(pos - line, lineEnd);
}

int TextPos(const EditorLines& lines, int editorPos)
{
    editorPos = std::clamp(editorPos, 0, lines.End());
    return editorPos + LineAt(lines, editorPos, [&](int k) { return lines.Start(k); });
}

}  // namespace kvr
