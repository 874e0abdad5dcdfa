#include "platform/qt/fonts.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(Fonts, FaceServedByNameOrMetricAlias)
{
    // fonts-liberation serves Times New Roman through its metric-compatible alias.
    EXPECT_TRUE(FaceAvailable("Times New Roman"));
    EXPECT_TRUE(FaceAvailable("Liberation Serif"));
    EXPECT_EQ(ServedFamily("Times New Roman"), "liberation serif");
}

TEST(Fonts, UnrelatedFallbackDoesNotCount)
{
    EXPECT_FALSE(FaceAvailable("Qwzx Nonexistent Face"));
    EXPECT_FALSE(FaceAvailable(""));
}

TEST(Fonts, ItalicStyleOfTheServedFamily)
{
    EXPECT_TRUE(ItalicAvailable(ServedFamily("Times New Roman")));
    EXPECT_FALSE(ItalicAvailable("Qwzx Nonexistent Face"));
}

}  // namespace
}  // namespace kvr
