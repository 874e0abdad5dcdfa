// Stores the user agreement as the installer reads it:
//   kvr_eula_encode Eula.txt Eula.txe
// The plain text (UTF-8, LF line ends) becomes Windows-1252 text with CR LF
// line ends, stored through the agreement's substitution table.
#include "installer/eula.h"
#include "platform/base/cp1252.h"
#include "platform/base/files.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvr_eula_encode PLAIN STORED\n");
        return 2;
    }
    try {
        std::string text;
        for (char c : kvr::ReadAllBytes(argv[1])) {
            if (c == '\n')
                text += '\r';
            text += c;
        }
        // The text box shows no line break after the last line.
        while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
            text.erase(text.size() - 2);
        kvr::WriteAllBytes(argv[2], kvr::EncodeAgreement(kvr::Utf8ToCp1252(text)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kvr_eula_encode: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
