#include "platform/base/caret_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvr {
namespace {

// The lines of a program's text as the editor holds it.
class LinesOf : public EditorLines {
public:
    explicit LinesOf(std::string_view text) : editor_(ToEditorLines(text))
    {
        for (std::size_t i = 0; i < editor_.size(); ++i)
            if (editor_[i] == '\n')
                starts_.push_back(static_cast<int>(i) + 1);
    }
    int Count() const override { return static_cast<int>(starts_.size()); }
    int Start(int line) const override { return starts_.at(static_cast<std::size_t>(line)); }
    int End() const override { return static_cast<int>(editor_.size()); }

private:
    std::string editor_;
    std::vector<int> starts_{0};
};

int EditorPos(std::string_view text, int pos)
{
    return EditorPos(LinesOf(text), pos);
}

int TextPos(std::string_view text, int editorPos)
{
    return TextPos(LinesOf(text), editorPos);
}

// "\tA\r\nB\x93" is Tab, A, CR LF, B, opening quote: six characters to the
// program, five to the editor.
constexpr std::string_view kText = "\tA\r\nB\x93";

TEST(CaretMap, PositionsAroundCrLf)
{
    struct Case {
        int text, editor;
    };
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{4, 3}, Case{5, 4}, Case{6, 5}})
        EXPECT_EQ(EditorPos(kText, c.text), c.editor) << c.text;
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{4, 3}, Case{5, 4}, Case{6, 5}})
        EXPECT_EQ(TextPos(kText, c.editor), c.text) << c.editor;
    // Between CR and LF the caret stands before the break.
    EXPECT_EQ(EditorPos(kText, 3), 2);
    // Outside the text: clamped.
    EXPECT_EQ(EditorPos(kText, -4), 0);
    EXPECT_EQ(EditorPos(kText, 60), 5);
    EXPECT_EQ(TextPos(kText, 60), 6);
}

TEST(CaretMap, SelectionLengthCountsCrLfAsTwo)
{
    // "A", the break and "B": editor positions 1 to 4, four characters.
    EXPECT_EQ(TextPos(kText, 4) - TextPos(kText, 1), 4);
    // Two breaks in a row between typographic quotes.
    std::string_view text = "\x93One\r\n\r\nTwo\x94";
    EXPECT_EQ(TextPos(text, 6) - TextPos(text, 4), 4);
    EXPECT_EQ(EditorPos(text, 9), 7);
    EXPECT_EQ(TextPos(text, 7), 9);
    EXPECT_EQ(EditorPos(text, 13), 10);
}

TEST(CaretMap, LineBreaksConvertBothWays)
{
    struct Case {
        std::string_view text, editor, back;
    };
    for (Case c : {Case{"a\r\nb", "a\nb", "a\r\nb"}, Case{"\r\n\r\n", "\n\n", "\r\n\r\n"},
                   Case{"a\rb\nc", "a\nb\nc", "a\r\nb\r\nc"}, Case{"\x93q\x94\r", "\x93q\x94\n", "\x93q\x94\r\n"},
                   Case{"\r", "\n", "\r\n"}, Case{"\r\r\n", "\n\n", "\r\n\r\n"}, Case{"", "", ""}}) {
        EXPECT_EQ(ToEditorLines(c.text), c.editor) << c.text;
        EXPECT_EQ(ToCrLfLines(c.editor), c.back) << c.text;
    }
}

// Every position of texts with breaks at either end, breaks in a row and
// many lines, against a walk through the text: CR LF is one editor
// character, a position between CR and LF falls before the break, and each
// editor position maps back.
TEST(CaretMap, PositionsFoundFromTheLineStartsAloneMatchAWalkThroughTheText)
{
    std::string many;
    for (int i = 0; i < 20; ++i)
        many += std::string(static_cast<std::size_t>(i % 4), 'x') + "\r\n";
    for (std::string text : {std::string(""), std::string("\r\n"), std::string("\r\n\r\nA\r\n"),
                             std::string("One\r\n\r\n\r\nTwo"), many}) {
        const LinesOf lines(text);
        EXPECT_EQ(TextLength(lines), static_cast<int>(text.size()));
        int editor = 0;
        for (int pos = 0; pos <= static_cast<int>(text.size()); ++pos) {
            if (pos > 0 && text[static_cast<std::size_t>(pos - 1)] == '\r') {  // between CR and LF
                EXPECT_EQ(EditorPos(lines, pos), editor - 1) << text.size() << " at " << pos;
                continue;
            }
            EXPECT_EQ(EditorPos(lines, pos), editor) << text.size() << " at " << pos;
            EXPECT_EQ(TextPos(lines, editor), pos) << text.size() << " at " << editor;
            ++editor;
        }
        EXPECT_EQ(EditorPos(lines, -1), 0);
        EXPECT_EQ(EditorPos(lines, static_cast<int>(text.size()) + 3), lines.End());
        EXPECT_EQ(TextPos(lines, lines.End() + 3), static_cast<int>(text.size()));
    }
}

}  // namespace
}  // namespace kvr
