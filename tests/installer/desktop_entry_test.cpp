/*
 * Checks three outputs of the desktop-entry writer against fixed text: the Exec value
 * DesktopExecValue builds from an argument list, the XML MergedMenuText builds for the merged menu
 * file, and whole entries from DesktopEntryText, which desktop-file-validate must accept. Each
 * table pairs an input with the exact text expected.
 */
#include "installer/desktop_entry.h"

#include "platform/base/cp1252.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

// Each argument comes back from the Exec value as the desktop would read it:
// the string escapes first, then the quoting. A program whose path holds '%'
// is started through env.
TEST(DesktopEntry, TheExecValueQuotesAndEscapesEveryArgument)
{
    struct Case {
        std::vector<std::string> argv;
        std::string exec;
    };
    // A quote mark, '$' or '`' inside the quotes gets two backslashes, the quoting backslash
    // doubled by the string escape; a backslash becomes four, a newline becomes backslash and 'n',
    // a blank or apostrophe only brings the quotes, and a path with nothing reserved stays bare.
    for (const Case& c : std::vector<Case>{{{"/opt/plain/Kvrmain"}, "/opt/plain/Kvrmain"},
                                           {{"xdg-open", "/home/a b/Corvex.txt"}, "xdg-open \"/home/a b/Corvex.txt\""},
                                           {{"/home/o'neil/x"}, "\"/home/o'neil/x\""},
                                           {{"/h/\"q\"/x"}, "\"/h/\\\\\"q\\\\\"/x\""},
                                           {{"/h/$HOME/`id`"}, "\"/h/\\\\$HOME/\\\\`id\\\\`\""},
                                           {{"/h/back\\slash"}, "\"/h/back\\\\\\\\slash\""},
                                           {{"/h/100%"}, "env /h/100%%"},
                                           {{"/h/a b%u"}, "env \"/h/a b%%u\""},
                                           {{"xdg-open", "/h/100%"}, "xdg-open /h/100%%"},
                                           {{"/h/line\nbreak"}, "\"/h/line\\nbreak\""},
                                           {{""}, "\"\""}}) {
        // Streaming the last argument names the failing case in the report.
        EXPECT_EQ(DesktopExecValue(c.argv), c.exec) << c.argv.back();
    }
}

// The menu file's name, directory entry and entry ids with XML's five
// reserved characters: each written as its entity, everything else as it is.
TEST(DesktopEntry, TheMenuFileEscapesEveryValueForXml)
{
    struct Case {
        std::string value;
        std::string escaped;
    };
    for (const Case& c : std::vector<Case>{{"Corvane Technology", "Corvane Technology"},
                                           {"Tom & Jerry", "Tom &amp; Jerry"},
                                           {"<menu>", "&lt;menu&gt;"},
                                           {"\"quoted\"", "&quot;quoted&quot;"},
                                           {"User's", "User&apos;s"},
                                           {"&amp;", "&amp;amp;"},
                                           {"caf\xC3\xA9 ; = /", "caf\xC3\xA9 ; = /"}}) {
        // One value fills the name, the directory entry and both entry ids, so every element must
        // carry the same escaped text.
        const std::string text = MergedMenuText(MergedMenu{c.value, c.value, {c.value, c.value}});
        // The two Filename elements must stand next to each other, joined by a newline and six
        // blanks of indent.
        for (const std::string& element :
             {"<Name>" + c.escaped + "</Name>", "<Directory>" + c.escaped + "</Directory>",
              "<Filename>" + c.escaped + "</Filename>\n      <Filename>" + c.escaped + "</Filename>"})
            EXPECT_NE(text.find(element), std::string::npos) << element << " in\n" << text;
    }
}

// Paths holding quote marks, '$', '`', '%', backslashes, '&', '<', a tab and shell characters,
// written as an xdg-open entry, must give a file the validator takes with exit status 0; a failure
// prints the file.
TEST(DesktopEntry, EntriesForAwkwardPathsPassTheValidator)
{
    test::TempHome home(false);
    const std::string file = home.Root() + "/entry.desktop";
    for (const std::string& path : {std::string("/home/my \"data\" 'n' $x `y` 100% back\\slash (1) & <2>/Kvrmain"),
                                    std::string("/home/tab\there;#~|*?/Kvrmain")}) {
        DesktopEntry entry{Utf8ToCp1252("Ismerel User’s Manual"), "", {"xdg-open", path}, "Utility;"};
        test::WriteFile(file, DesktopEntryText(entry));
        EXPECT_EQ(test::RunTool({"desktop-file-validate", file}), 0) << test::ReadFile(file);
    }
}

}  // namespace
}  // namespace kvr
