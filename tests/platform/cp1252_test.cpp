/*
 * Tests the conversions between UTF-8 and Windows-1252, the strict UTF-8 check, letter case by the
 * code page and blank trimming. In this code page each typographic character is a single byte, and
 * an input that cannot be converted becomes a question mark.
 */
#include "platform/base/cp1252.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace kvr {
namespace {

TEST(Cp1252, TypographicCharactersAreSingleBytes)
{
    EXPECT_EQ(Utf8ToCp1252("\u201CYes\u201D \u2014 it\u2019s"), "\x93Yes\x94 \x97 it\x92s");
    EXPECT_EQ(Cp1252ToUtf8("\x93Yes\x94 \x97 it\x92s"), "\u201CYes\u201D \u2014 it\u2019s");
}

TEST(Cp1252, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // All 256 bytes survive the round trip, control bytes and the five undefined bytes included,
    // so no two bytes may convert to the same UTF-8 text.
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnmappableAndBrokenInputBecomesQuestionMark)
{
    EXPECT_EQ(Utf8ToCp1252("a\u4E2Db"), "a?b");
    EXPECT_EQ(Utf8ToCp1252("a\xE2\x80"), "a??");
    EXPECT_EQ(Utf8ToCp1252("\xFF"), "?");
    // The lone \xC3 becomes one question mark while the '(' after it is kept, and the whole pair
    // \xC3\xA9 becomes the single byte \xE9.
    EXPECT_EQ(Utf8ToCp1252("a\xC3(b\xC3\xA9"), "a?(b\xE9") << "a broken sequence between plain letters";
}

// Strict UTF-8: every character in its shortest form, no surrogate, nothing
// above U+10FFFF, no sequence cut short.
TEST(Cp1252, IsUtf8TakesOnlyWellFormedSequences)
{
    struct Case {
        const char* bytes;
        bool utf8;
    };
    // Valid cases include the edges just inside the ranges, U+D7FF, U+E000 and U+10FFFF; each
    // invalid case sits just outside one of them.
    for (Case c : std::initializer_list<Case>{{"", true},
                                              {"plain /home/user", true},
                                              {"h\xC3\xB6me", true},
                                              {"\xE2\x80\x99", true},
                                              {"\xF0\x9F\x98\x80", true},
                                              {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
                                              {"\xED\x9F\xBF", true},      // U+D7FF
                                              {"\xEE\x80\x80", true},      // U+E000
                                              {"h\xFFme", false},
                                              {"\xC0\xAF", false},              // '/' overlong in two bytes
                                              {"\xC1\xBF", false},              // overlong
                                              {"\xE0\x80\xAF", false},          // '/' in three bytes
                                              {"\xE0\x9F\xBF", false},          // U+07FF in three bytes
                                              {"\xF0\x8F\xBF\xBF", false},      // U+FFFF in four bytes
                                              {"\xED\xA0\x80", false},          // U+D800
                                              {"\xED\xBF\xBF", false},          // U+DFFF
                                              {"\xF4\x90\x80\x80", false},      // U+110000
                                              {"\xF8\x88\x80\x80\x80", false},  // five bytes
                                              {"\x80", false},
                                              {"a\xC3", false},
                                              {"\xE2\x80", false},
                                              {"\xC3(", false}})
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.bytes;
}

// Case follows Windows-1252's letters whatever the user's locale: accented
// letters pair up, the multiplication and division signs and non-letters
// stay as they are.
TEST(Cp1252, LetterCaseByTheCodePage)
{
    struct Case {
        char Lower, Upper;
    };
    for (Case c : std::initializer_list<Case>{{'a', 'A'},
                                              {'i', 'I'},
                                              {'z', 'Z'},
                                              {'\xE9', '\xC9'},
                                              {'\xFE', '\xDE'},
                                              {'\x9A', '\x8A'},
                                              {'\x9C', '\x8C'},
                                              {'\x9E', '\x8E'},
                                              {'\xFF', '\x9F'}}) {
        EXPECT_EQ(UpperCaseChar(c.Lower), c.Upper) << int(static_cast<unsigned char>(c.Lower));
        EXPECT_EQ(LowerCaseChar(c.Upper), c.Lower) << int(static_cast<unsigned char>(c.Upper));
    }
    // \xDF has no capital in the code page, so it stays as it is in both directions, like the
    // signs and punctuation beside it.
    for (char same : {'\xD7', '\xF7', '\xDF', '1', '-', '\x93', ' '}) {
        EXPECT_EQ(UpperCaseChar(same), same) << int(static_cast<unsigned char>(same));
        EXPECT_EQ(LowerCaseChar(same), same) << int(static_cast<unsigned char>(same));
    }
}

TEST(Cp1252, TrimBlanksTakesOnlyBlanksAtTheEnds)
{
    // Only spaces are trimmed: the inner double blank and the tab before the last space stay, and
    // a leading tab is kept whole.
    EXPECT_EQ(TrimBlanks("  two  words \t "), "two  words \t");
    EXPECT_EQ(TrimBlanks("\tTab led"), "\tTab led");
    EXPECT_EQ(TrimBlanks("   "), "");
    // A string of blanks alone and an empty string both give the empty string.
    EXPECT_EQ(TrimBlanks(""), "");
}

}  // namespace
}  // namespace kvr
