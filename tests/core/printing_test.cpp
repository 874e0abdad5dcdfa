/*
 * Tests the printing of a Dialogue: WrapPrintText splits text into lines for a printer's width,
 * and PrintDialogue lays out the heading, the Inspiration and the Dialogue over pages. The fixture
 * sends each print to a PDF file in the temporary home, reads its text back and splits it into
 * pages at form feeds. It also records every message box instead of showing it. SetUp resets the
 * program state after the Qt application exists and fixes the Dialogue's date; TearDown puts back
 * real printing and the real clock.
 */
#include "core/dialogue_library/dialogue_library.h"
#include "core/folders/install_layout.h"
#include "core/ui/printing.h"
#include "platform/base/clock.h"
#include "platform/qt/printer.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/program_state.h"
#include "tests/support/qt_app.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_home.h"

#include <QPrinterInfo>

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

namespace kvr {
namespace {

// Numbered short lines, each ended by CR LF, as a Dialogue's text.
std::string Lines(int count, const std::string& prefix = "Line")
{
    std::string s;
    for (int i = 1; i <= count; ++i)
        s += prefix + " " + std::to_string(i) + "\r\n";
    return s;
}

// Splits at form feeds and drops a last piece of only blanks and line feeds, left after the final
// form feed, so A, form feed, B, form feed, line feed gives two pages.
std::vector<std::string> Pages(const std::string& text)
{
    std::vector<std::string> pages;
    std::stringstream in(text);
    std::string page;
    while (std::getline(in, page, '\f'))
        pages.push_back(page);
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    return pages;
}

class Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::QtApp();
        test::ResetProgramState();
        pdf = home.Root() + "/print.pdf";
        Printer::SetPdfOutput(pdf);
        // A fixed date and time, so the heading the tests look for is the same on every run.
        DialogueLibrary.DialogueDate = {2004, 1, 5, 15, 5, 0};
    }
    void TearDown() override
    {
        Printer::SetPdfOutput("");
        SetNowSource(nullptr);
    }
    std::vector<std::string> Print(const std::string& inspiration, const std::string& body)
    {
        PrintDialogue(inspiration, body, "Corvane Dialogue");
        return Pages(test::PdfText(pdf));
    }
    std::vector<std::string> Wrap(const std::string& text)
    {
        Printer p;
        return WrapPrintText(p, text);
    }
    test::TempHome home;
    test::MsgBoxRecorder boxes;
    std::string pdf;
};

TEST_F(Printing, WrapBreaksAfterBlanksHyphensAndLineFeeds)
{
    EXPECT_TRUE(Wrap("").empty());
    EXPECT_TRUE(Wrap("   ").empty());
    // A tab becomes ten blanks, each CR LF ends a line, an empty line stays as an empty string,
    // and trailing blanks are dropped.
    EXPECT_EQ(Wrap("\tOne\r\n\r\n\tTwo  "), (std::vector<std::string>{"          One", "", "          Two"}));
    // A long text breaks only after a blank or a hyphen, which stays at the line's end.
    std::string words;
    // 40 copies of a 16-character word make 640 characters, enough for at least three lines.
    for (int i = 0; i < 40; ++i)
        words += "self-reflection ";
    auto lines = Wrap(words);
    ASSERT_GT(lines.size(), 2u);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& l = lines[i];
        EXPECT_TRUE(l.ends_with("self-") || l.ends_with("reflection")) << l;
    }
    std::string joined;
    // The wrap drops the blank at each break, so one is added back after every line that does not
    // end in a hyphen; the blank added after the last line stands for the text's own trailing
    // blank.
    for (const auto& l : lines)
        joined += l.ends_with("-") ? l : l + " ";
    EXPECT_EQ(joined, words);
}

TEST_F(Printing, WordWiderThanTheLineIsSplitWithoutLoss)
{
    std::string word(400, 'm');
    auto lines = Wrap("a " + word + " b");
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const auto& l : lines)
        joined += l;
    // The blank between a and the long word is gone at the break, and the pieces of the word join
    // again with nothing lost.
    EXPECT_EQ(joined, "a" + word + " b");
}

TEST_F(Printing, OneShortDialogueFillsOnePage)
{
    // \x93 and \x94 are the Windows-1252 curly quotes; the print shows them as U+201C and U+201D.
    auto pages = Print("\tBe the worth you give.", "\t\x93Why do I wait?\x94\r\n\tBecause you choose to.");
    ASSERT_EQ(pages.size(), 1u);
    const std::string& p = pages[0];
    for (const char* s :
         {"Corvane Dialogue", "Monday, 3:05 PM", "January 5, 2004", "Inspiration", "Be the worth you give.", "Dialogue",
          "Because you choose to.", "Psychological Self-Reflection with the Corvane Ismerel Tessivar",
          "\u201CThe Power of your Inspiration Is in the Worth that You Give It\u201D",
          "Corvane Technology -- www.corvane.example.com", "\u201CWhy do I wait?\u201D"})
        EXPECT_NE(p.find(s), std::string::npos) << s;
    EXPECT_NE(p.find("_____"), std::string::npos);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The Read window loads a Dialogue (its files, then the date from its name),
// the library is listed again, and the shown Dialogue is printed: the print
// carries the shown Dialogue's date, not one the listing went through.
TEST_F(Printing, AListingBetweenLoadAndPrintKeepsTheShownDialoguesDate)
{
    // A fixed now, so the listing sees the same library on every run; it is put back before
    // printing.
    SetNowSource([] { return LocalDateTime{2004, 1, 20, 12, 0, 0}; });
    const std::string shown = "54010515.050";
    for (const std::string& name : {std::string("54010309.300"), shown, std::string("54011708.150")}) {
        test::WriteFile(home.Install(InstallLayout::Isp + "/" + name), "\tInspiration of " + name);
        test::WriteFile(home.Install(InstallLayout::Dlg + "/" + name), "\tDialogue of " + name);
    }
    std::string inspiration, dialogue;
    ReadTextFile(InstallLayout::Isp + "/" + shown, inspiration);
    ReadTextFile(InstallLayout::Dlg + "/" + shown, dialogue);
    // ParseDialogueName sets the date from the shown name; ListDialogueLibrary then goes through
    // all three Dialogues, and the print must still carry the shown one's date.
    ParseDialogueName(shown);
    ListDialogueLibrary();
    SetNowSource(nullptr);
    ASSERT_EQ(DialogueLibrary.DialogueCount, 3);

    auto pages = Print(inspiration, dialogue);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("Monday, 3:05 PM"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("January 5, 2004"), std::string::npos) << pages[0];
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(Printing, LinesBeyondTheFirstPageGoToNumberedPages)
{
    // One Inspiration line: 27 Dialogue lines make 33 lines in all, two pages;
    // 26 make 32, one full page.
    struct Case {
        int lines;
        std::size_t pages;
    };
    // Page 1 holds 26 Dialogue lines after one Inspiration line, and each later page holds 32: 58
    // lines fill two pages, and 59 need a third.
    for (Case c : {Case{26, 1}, Case{27, 2}, Case{26 + 32, 2}, Case{26 + 33, 3}}) {
        auto pages = Print("\tOne line.", Lines(c.lines));
        ASSERT_EQ(pages.size(), c.pages) << c.lines;
        std::string last = "Line " + std::to_string(c.lines) + "\n";
        EXPECT_NE(pages.back().find(last), std::string::npos) << c.lines;
        for (std::size_t n = 2; n <= c.pages; ++n) {
            EXPECT_NE(pages[n - 1].find("Page " + std::to_string(n)), std::string::npos);
        }
        if (c.pages > 1) {
            EXPECT_EQ(pages[0].find("Line 27\n"), std::string::npos);  // page 1 holds 26 of them
        }
        EXPECT_NE(pages[0].find("Line 26\n"), std::string::npos);
    }
}

TEST_F(Printing, LongDialoguesArePrintedWhole)
{
    // More than 1000 wrapped lines and more than 32,767 characters.
    auto pages = Print("\tOne line.", Lines(1100, "Entry number"));
    // The integer form of 1 + ceil((1100 - 26) / 32): the 1074 lines left over need 34 more pages
    // at 32 a page, 35 in all.
    EXPECT_EQ(pages.size(), 1u + (1100 - 26 + 31) / 32);
    EXPECT_NE(pages.back().find("Entry number 1100\n"), std::string::npos);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(Printing, NoPrinterGivesThePrintErrorBox)
{
    // With a default printer the print would go to it and give no error box, so the test runs only
    // on a machine without one.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    Printer::SetPdfOutput("");
    PrintDialogue("\tx", "y", "Corvane Dialogue");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Print Error");
    EXPECT_EQ(boxes.Boxes()[0].Text,
              "Windows has detected a printing error.\r\n\r\nIf your printer normally functions properly with a "
              "word processer, you may have assigned 'Print' to a non-printing device (such as a Fax/Modem, "
              "Print-to-File, etc.). Check the printer setup.");
}

}  // namespace
}  // namespace kvr
