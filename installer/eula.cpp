#include "installer/eula.h"

#include "platform/base/errors.h"

namespace kvr {
namespace {

// The plain characters that are stored under another, in the order of the
// entries they get: the first stands as 0xFE, the next as 0xFD, and so on
// down to 0xC1.
constexpr char kSubstituted[] = "etaoinshrdlucmfwypvbgkqjxzETAOINSHRDLUCMFWYPVBGKQJXZ0123456789";
constexpr int kFirstEntry = 0xFE;

std::array<std::uint16_t, 256> BuildTable()
{
    std::array<std::uint16_t, 256> table{};
    int entry = kFirstEntry;
    for (const char* c = kSubstituted; *c; ++c)
        table[static_cast<unsigned char>(*c)] = static_cast<std::uint16_t>(entry--);
    return table;
}

}  // namespace

const std::array<std::uint16_t, 256>& AgreementTable()
{
    static const std::array<std::uint16_t, 256> table = BuildTable();
    return table;
}

std::string DecodeAgreement(const std::string& stored)
{
    std::string text = stored;
    const auto& table = AgreementTable();
    for (int c = 9; c <= 122; ++c) {
        const std::uint16_t e = table[c];
        if (e == 0)
            continue;
        for (std::size_t at = text.find(static_cast<char>(e)); at != std::string::npos;
             at = text.find(static_cast<char>(e), at + 1))
            text[at] = static_cast<char>(c);
    }
    return text;
}

std::string EncodeAgreement(const std::string& plain)
{
    const auto& table = AgreementTable();
    std::array<bool, 256> isEntry{};
    for (int c = 9; c <= 122; ++c)
        if (table[c] != 0)
            isEntry[table[c]] = true;
    std::string stored;
    for (char ch : plain) {
        const auto c = static_cast<unsigned char>(ch);
        if (isEntry[c])
            Raise(Err::InvalidCall, "the agreement holds a character the table stores another under");
        stored += c >= 9 && c <= 122 && table[c] != 0 ? static_cast<char>(table[c]) : ch;
    }
    return stored;
}

}  // namespace kvr
