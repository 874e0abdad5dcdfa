// The wizard's message pages: each one paragraph of some 650 to 750
// characters that ends by asking for the click; the last one points the new
// user to the Information Library's first section, named as the library
// heads it.
#include "installer/wizard_texts.h"
#include "libraries/libraries.h"
#include "platform/base/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace kvr {
namespace {

TEST(WizardTexts, EachMessagePageIsOneParagraphThatAsksForTheClick)
{
    const std::string click = " [Click this text.]";
    for (int page = 1; page <= 4; ++page) {
        const std::string text = WizardText::MessagePage(page);
        EXPECT_GE(text.size(), 650u) << page;
        EXPECT_LE(text.size(), 750u) << page;
        EXPECT_EQ(text.find('\n'), std::string::npos) << page;
        EXPECT_EQ(text.substr(text.size() - click.size()), click) << page;
    }
}

// The program presents nothing by itself at its first start: Help opens the
// Information Library, whose first section introduces it.
TEST(WizardTexts, TheLastMessagePageNamesTheInformationLibrarysFirstSection)
{
    LibraryState libraries;
    LoadHelpLibrary1(libraries);
    const std::string heading = libraries.HelpLibrary.EntryHead.at(0);  // "< ... >"
    const std::size_t from = heading.find_first_not_of("< "), to = heading.find_last_not_of(" >");
    ASSERT_NE(from, std::string::npos);
    const std::string section = heading.substr(from, to + 1 - from);
    const std::string page = WizardText::MessagePage(4);
    EXPECT_NE(page.find("\x91" + section + "\x92"), std::string::npos) << Cp1252ToUtf8(section);
    EXPECT_NE(page.find("Help button opens the Information Library"), std::string::npos);
    EXPECT_EQ(page.find("first time"), std::string::npos) << Cp1252ToUtf8(page);
}

}  // namespace
}  // namespace kvr
