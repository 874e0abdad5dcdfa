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

int EditorPos(std::string_view text, int pos)
{
    pos = std::clamp(pos, 0, static_cast<int>(text.size()));
    int editor = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(pos);) {
        int br = BreakAt(text, i);
        if (br == 2 && i + 1 == static_cast<std::size_t>(pos))
            break;  // between CR and LF: before the break
        i += br ? br : 1;
        ++editor;
    }
    return editor;
}

int TextPos(std::string_view text, int editorPos)
{
    int pos = 0, editor = 0;
    while (editor < editorPos && pos < static_cast<int>(text.size())) {
        int br = BreakAt(text, pos);
        pos += br ? br : 1;
        ++editor;
    }
    return pos;
}

}  // namespace kvr
