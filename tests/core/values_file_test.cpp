/*
 * Tests for the text values format: ValueLineWriter lays out a line of numbers and texts in fixed
 * print zones, and ValueReader splits input back into fields and reads each as a number, string,
 * label or general value. GeneralValue carries a read field back to the writer in its original
 * form.
 */
#include "core/values/values_file.h"
#include "platform/base/errors.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(ValuesFile, NumbersStartAtPrintZones)
{
    ValueLineWriter w;
    w.Number(0).Number(0).EndLine();
    w.Number(-1).Number(5).EndLine();
    w.Number(21).Number(30).EndLine();
    w.Number(1).Number(0).Number(0).Number(0).EndLine();
    w.Text("abc").Number(9).EndLine();
    w.Quoted("Times New Roman").EndLine();
    // Each number gets a sign position (blank when non-negative) and a trailing blank, then pads
    // to the next 14-column zone: " 0 " plus 11 blanks is 14, so the next " 0 " leaves 13 blanks
    // between the digits. Text and quoted strings get no trailing blank.
    EXPECT_EQ(w.Bytes(), " 0             0 \r\n"
                         "-1             5 \r\n"
                         " 21            30 \r\n"
                         " 1             0             0             0 \r\n"
                         "abc            9 \r\n"
                         "\"Times New Roman\"\r\n");
}

TEST(ValuesFile, FieldsEndAtCommaBlankOrLineEnd)
{
    // The input mixes CRLF, LF, tabs, repeated commas and quoted commas, so each separator case is
    // read at least once.
    ValueReader r(" 1 \r\n 2 \r\n3,4,,5\r\n\r\n-7\t8\n\"a, b\" , plain text ,x\r\n");
    EXPECT_EQ(r.Int16(), 1);
    EXPECT_EQ(r.Int16(), 2);
    EXPECT_EQ(r.Int16(), 3);
    EXPECT_EQ(r.Int16(), 4);
    EXPECT_EQ(r.Int16(), 0);  // empty field between two commas
    EXPECT_EQ(r.Int16(), 5);
    EXPECT_EQ(r.Int16(), 0);  // empty line
    EXPECT_EQ(r.Int16(), -7);
    EXPECT_EQ(r.Int16(), 8);
    EXPECT_EQ(r.String(), "a, b");
    EXPECT_EQ(r.String(), "plain text");
    EXPECT_EQ(r.Int16(), 0);  // text read into a number
    // Nothing is left after "x", so this read runs past the end and throws.
    EXPECT_THROW(r.Int16(), KvrError);
}

TEST(ValuesFile, ReadErrors)
{
    struct Case {
        const char* data;
        Err error;
    };
    // Int16 covers -32768 to 32767, so one past either end must raise Overflow rather than wrap.
    for (Case c : {Case{"", Err::InputPastEnd}, Case{"32768", Err::Overflow}, Case{"-32769", Err::Overflow}}) {
        ValueReader r(c.data);
        try {
            r.Int16();
            ADD_FAILURE() << "no error for \"" << c.data << "\"";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), c.error) << c.data;
        }
    }
    ValueReader big("2147483647 2147483648");
    EXPECT_EQ(big.Int32(), 2147483647);
    EXPECT_THROW(big.Int32(), KvrError);
}

TEST(ValuesFile, LabelsAreNumbersOrTextsToTheComma)
{
    // A label reads a number only up to the blank, so "12" stops before 7. Text runs to the comma.
    ValueReader r("12 7, Row one, 3, \"a, b\", -1 2\r\n");
    EXPECT_EQ(r.Label(), "12");
    EXPECT_EQ(r.Int16(), 7);
    EXPECT_EQ(r.Label(), "Row one");
    EXPECT_EQ(r.Int16(), 3);
    EXPECT_EQ(r.Label(), "a, b");
    EXPECT_EQ(r.Label(), "-1");
    EXPECT_EQ(r.Int16(), 2);
    EXPECT_TRUE(r.Exhausted());
}

TEST(ValuesFile, GeneralValueKeepsItsForm)
{
    ValueReader r("7 , word, 7.5, -0.25\r\n");
    GeneralValue n = r.General();
    GeneralValue t = r.General();
    GeneralValue f = r.General();
    GeneralValue m = r.General();
    ValueLineWriter w;
    w.General(n).General(t).EndLine().General(f).EndLine().General(m).EndLine();
    // Each value is written in the form it was read: the word stays unquoted and the fractions
    // keep their digits.
    EXPECT_EQ(w.Bytes(), " 7            word\r\n 7.5 \r\n-0.25 \r\n");
}

}  // namespace
}  // namespace kvr
