// The face names the installer writes into the font alias file read back in
// the main program exactly as written; a name that would not is refused.
#include "core/ui/fonts_check.h"
#include "installer/fontset.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(FontAlias, NamesReadBackAsWrittenOrAreRefused)
{
    test::TempHome home;
    test::MsgBoxRecorder boxes;
    const struct {
        std::string name;
        bool kept;
    } cases[] = {
        {"Liberation Serif Italic", true},
        {"Tinos Italic", true},
        {" Serif, Italic ", true},       // blanks and a comma stay inside the quotes
        {"Serif \x93Italic\x94", true},  // typographic quotes are letters here
        {"Times \"New\" Roman", false},  // a quotation mark would end the name
        {"Times\r\nItalic", false},      // a line end would end it
        {"Times\nItalic", false},
        {std::string("Times\tItalic"), false},
        {std::string("Times\x01Italic"), false},
        {std::string("Times\x7FItalic"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeepsInFontAlias(c.name), c.kept);
        if (!c.kept)
            continue;
        InstallFonts.RegularFace = "Liberation Serif";
        InstallFonts.ItalicFace = c.name;
        WriteFontAlias();
        Fonts = {};
        ReadFontNames();
        EXPECT_EQ(Fonts.RegularFace, "Liberation Serif");
        EXPECT_EQ(Fonts.ItalicFace, c.name);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
}  // namespace kvr
