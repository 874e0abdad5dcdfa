/*
 * Converts between Windows-1252 bytes and UTF-8, checks UTF-8 for well-formedness, and handles
 * letter case and blank trimming for one-byte text. Decoding maps bytes 0x80..0x9F through the
 * 32-entry table and every other byte to the code point of the same value, then writes it as
 * UTF-8. Encoding walks the UTF-8 sequences, copies ASCII runs unchanged, and turns each decoded
 * code point back through ToByte, writing '?' for malformed or unmappable input.
 * TextNamingPathsToUtf8 keeps each well-formed multibyte sequence and decodes every other byte
 * singly.
 */
#include "platform/base/cp1252.h"

#include <array>
#include <cstdint>

namespace kvr {
namespace {

// Code points of bytes 0x80..0x9F; the rest of the range is Latin-1.
// clang-format off
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

void AppendUtf8(std::string& out, char32_t cp)
{
    // Only Cp1252ToUtf8 calls this, and every value it passes is below 0x10000, so three bytes
    // always suffice.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ToByte(char32_t cp)
{
    // Bytes below 0x80 and from 0xA0 to 0xFF equal their code points. Others are looked up in the
    // table: U+20AC is entry 0, giving byte 0x80.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes)
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char32_t(b));
    return out;
}

void AppendCp1252(std::string& out, std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        // A run of ASCII is the same in both: stored as it is.
        std::size_t ascii = i;
        while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80)
            ++ascii;
        out.append(utf8.substr(i, ascii - i));
        i = ascii;
        if (i == utf8.size())
            break;
        auto b = static_cast<unsigned char>(utf8[i]);
        // A lead byte of 110xxxxx has one continuation byte, 1110xxxx two, 11110xxx three; a stray
        // continuation byte or any other pattern gives -1.
        int extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // The last continuation would sit at i + extra, which has to be inside the text.
        if (extra < 0 || i + extra >= utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // 0x3F >> extra keeps the lead byte's 5, 4 or 3 payload bits: C3 A9 gives (0x03 << 6) |
        // 0x29 = 0xE9.
        char32_t cp = b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(utf8[i + k]);
            ok = ok && (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        out += ok ? ToByte(cp) : '?';
        // After a bad continuation only the lead byte is consumed, so the byte that followed it is
        // read again as a new start.
        i += ok ? extra + 1 : 1;
    }
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    AppendCp1252(out, utf8);
    return out;
}

bool IsUtf8(std::string_view bytes)
{
    // The smallest code point each count of continuation bytes may carry.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // extra 4 marks a byte that cannot start a sequence.
        const std::size_t extra = b < 0x80 ? 0 : (b >> 5) == 0x06 ? 1 : (b >> 4) == 0x0E ? 2 : (b >> 3) == 0x1E ? 3 : 4;
        // Only bytes.size() - i bytes remain, counting the lead, and the sequence needs extra + 1
        // of them.
        if (extra == 4 || extra >= bytes.size() - i)
            return false;
        char32_t cp = b & (0x7F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // A value below the least for its length is an overlong form: C0 80 decodes to 0, below
        // 0x80, and is refused.
        if (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

std::string TextNamingPathsToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte alone; any other byte, including a continuation
        // byte, is taken singly.
        const std::size_t length = (b >> 5) == 0x06 ? 2 : (b >> 4) == 0x0E ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        // substr stops at the text's end, so a sequence cut short fails IsUtf8 and falls to the
        // single-byte branch.
        if (length > 1 && IsUtf8(text.substr(i, length))) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // The lone byte is read as Windows-1252, and the next byte is examined as a new start.
            out += Cp1252ToUtf8(text.substr(i, 1));
            ++i;
        }
    }
    return out;
}

char LowerCaseChar(char c)
{
    auto u = static_cast<unsigned char>(c);
    // Accented capitals, except the multiplication sign.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    // These four capitals are not 0x20 below their small letters, so each pair is listed: three
    // lie 0x10 apart, and 0x9F pairs with 0xFF.
    switch (u) {
    case 0x8A: return '\x9A';  // S caron
    case 0x8C: return '\x9C';  // OE
    case 0x8E: return '\x9E';  // Z caron
    case 0x9F: return '\xFF';  // Y diaeresis
    default: return c;
    }
}

char UpperCaseChar(char c)
{
    auto u = static_cast<unsigned char>(c);
    // Accented small letters, except the division sign.
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
        return static_cast<char>(u - 0x20);
    switch (u) {
    case 0x9A: return '\x8A';  // s caron
    case 0x9C: return '\x8C';  // oe
    case 0x9E: return '\x8E';  // z caron
    case 0xFF: return '\x9F';  // y diaeresis
    default: return c;
    }
}

std::string TrimBlanks(std::string_view text)
{
    // An empty text, or one of spaces only, has no first non-blank and yields the empty string.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // The length runs from the first non-blank to the last one inclusive: "  ab " gives first 2,
    // last 3, length 2.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace kvr
