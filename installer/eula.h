#pragma once
// The user agreement file "Eula.txe": its plain text is stored with the
// letters and digits replaced through a substitution table of the
// program's own, and decoded for display.
#include <array>
#include <cstdint>
#include <string>

namespace kvr {

// Entry c: the character that stands for character c in the stored file,
// or 0 when c is stored as itself. Only the codes 9 to 122 are used; the
// table is one-to-one and no entry is itself a code from 9 to 122.
const std::array<std::uint16_t, 256>& AgreementTable();

// The stored file's text back as plain text: for each code c from 9 to
// 122 in rising order whose entry e is not 0, every e becomes c.
std::string DecodeAgreement(const std::string& stored);
// Plain text as stored. Raises 5 when the plain text holds a character
// that the table uses as an entry, which the decoding would turn into
// another.
std::string EncodeAgreement(const std::string& plain);

}  // namespace kvr
