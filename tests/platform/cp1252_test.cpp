#include "platform/base/cp1252.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnmappableAndBrokenInputBecomesQuestionMark)
{
    EXPECT_EQ(Utf8ToCp1252("a\u4E2Db"), "a?b");
    EXPECT_EQ(Utf8ToCp1252("a\xE2\x80"), "a??");
    EXPECT_EQ(Utf8ToCp1252("\xFF"), "?");
}

}  // namespace
}  // namespace kvr
