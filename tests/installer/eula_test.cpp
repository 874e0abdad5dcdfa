/*
 * Checks the agreement's byte table and the encoding built on it: EncodeAgreement then
 * DecodeAgreement must give back the text unchanged.
 */
#include "installer/eula.h"

#include "platform/base/cp1252.h"
#include "platform/base/errors.h"

#include <gtest/gtest.h>

#include <set>

namespace kvr {
namespace {

TEST(Agreement, TheTableIsOneToOneAndNoEntryIsAPlainCode)
{
    const auto& table = AgreementTable();
    std::set<int> entries;
    int used = 0;
    for (int c = 0; c < 256; ++c) {
        if (table[c] == 0)
            continue;
        // Only codes 9 to 122 are mapped, each to a byte outside that range, so a stored byte
        // never reads as a plain one.
        EXPECT_TRUE(c >= 9 && c <= 122) << c;
        EXPECT_FALSE(table[c] >= 9 && table[c] <= 122) << c;
        entries.insert(table[c]);
        ++used;
    }
    // The set is as large as the count only when no two codes share an entry, which keeps decoding
    // one-to-one.
    EXPECT_EQ(static_cast<int>(entries.size()), used);
    EXPECT_GT(used, 0);
}

TEST(Agreement, TheStoredTextDecodesToThePlainText)
{
    const std::string plain = Utf8ToCp1252("1. LICENSE. You “accept” it — all 26 letters: the quick brown fox jumps "
                                           "over the lazy dog.\r\n\tTHE QUICK BROWN FOX 0123456789 ~{}|");
    const std::string stored = EncodeAgreement(plain);
    // The stored form must not show the plain word.
    EXPECT_EQ(stored.find("LICENSE"), std::string::npos);
    EXPECT_EQ(DecodeAgreement(stored), plain);
    // A character the table stores another under cannot be kept.
    EXPECT_THROW(EncodeAgreement(std::string(1, static_cast<char>(AgreementTable()['e']))), KvrError);
}

}  // namespace
}  // namespace kvr
