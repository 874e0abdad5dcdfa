#include "platform/base/caret_map.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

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
                   Case{"\r", "\n", "\r\n"}, Case{"\r\r\n", "\n\n", "\r\n\r\n"},
                   Case{"", "", ""}}) {
        EXPECT_EQ(ToEditorLines(c.text), c.editor) << c.text;
        EXPECT_EQ(ToCrLfLines(c.editor), c.back) << c.text;
    }
}

// A lone CR or LF is one character to both counts; in "\r\r\n" the first CR
// stands alone and the pair after it counts two.
TEST(CaretMap, PositionsAroundLoneBreaks)
{
    struct Case {
        std::string_view text;
        int pos, editor;
        bool back;  // the editor position maps back to pos
    };
    for (Case c : {Case{"a\nb", 2, 2, true}, Case{"a\nb", 3, 3, true}, Case{"a\rb", 1, 1, true},
                   Case{"a\rb", 2, 2, true}, Case{"a\rb", 3, 3, true}, Case{"\r\r\n", 1, 1, true},
                   Case{"\r\r\n", 2, 1, false}, Case{"\r\r\n", 3, 2, true}, Case{"x\r\r\ny", 4, 3, true},
                   Case{"x\r\r\ny", 5, 4, true}}) {
        EXPECT_EQ(EditorPos(c.text, c.pos), c.editor) << c.text.size() << " at " << c.pos;
        if (c.back) {
            EXPECT_EQ(TextPos(c.text, c.editor), c.pos) << c.text.size() << " at " << c.editor;
        }
    }
}

}  // namespace
}  // namespace kvr
