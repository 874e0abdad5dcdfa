#include "platform/base/cp1252.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace kvr {
namespace {

// A message or a log line on standard error: the program's text (one
// Windows-1252 byte a character) in UTF-8, every path in it with the bytes
// it has on the disk.
TEST(TextNamingPaths, PathsKeepTheirBytesAndTheProgramsTextIsConverted)
{
    struct Case {
        const char* name;
        std::string text, shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"a path in UTF-8", "/home/h\xC3\xA4 \xC3\xB6/x", "/home/h\xC3\xA4 \xC3\xB6/x"},
             {"a letter beyond the first plane", "/m\xF0\x9F\x8E\xB5", "/m\xF0\x9F\x8E\xB5"},
             {"the program's apostrophe beside a path",
              "The User\x92s Manual in /h\xC3\xA4/Ismerel User\xE2\x80\x99s Manual.desktop",
              "The User\xE2\x80\x99s Manual in /h\xC3\xA4/Ismerel User\xE2\x80\x99s Manual.desktop"},
             {"a byte that begins no sequence", "d\xE4ta", "d\xC3\xA4ta"},
             {"an overlong '/'", "d\xC0\xAFta", "d\xC3\x80\xC2\xAFta"},
             {"a surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
             {"a sequence cut short at the end", "/h\xC3", "/h\xC3\x83"},
         })
        EXPECT_EQ(TextNamingPathsToUtf8(c.text), c.shown) << c.name;
}

}  // namespace
}  // namespace kvr
