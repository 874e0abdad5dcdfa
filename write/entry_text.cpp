#include "write/entry_text.h"

namespace kvr {

const std::string DialogueFullCorrection =
    ">> ! Your Dialogue has reached the system limit, and no more text can be added. Click 'Finish' to end the "
    "Dialogue. Then you may print it if you prefer.";

std::string TrimBlanks(const std::string& text)
{
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

char UpperCaseChar(char c)
{
    auto u = static_cast<unsigned char>(c);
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

void CapitaliseEntry(std::string& entry)
{
    if (entry.size() > 2)
        entry[2] = UpperCaseChar(entry[2]);
}

std::string ResponseBody(const std::string& composed)
{
    return composed.size() > 2 ? TrimBlanks(composed.substr(2)) : std::string();
}

}  // namespace kvr
