/*
 * Tests the engine's matrix reading and sequence building. A matrix record is built from a
 * MatrixModel, read by ReadMatrix into the global Engine state, and then GenMatrixSeq turns a
 * combination number into SeqText, taking one item from each column of a row. Other tests check
 * that malformed records are refused, that LoadSeq parses SeqText through a scratch file, and that
 * FindMatrix finds a message or section record in the matrix file. Every fixture calls
 * ResetProgramState first, so no Engine state carries from one test to the next.
 */
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/values/values_file.h"
#include "engine/engine.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"
#include "tests/support/engine_data.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/program_state.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kvr {
namespace {

using test::MatrixModel;

// Reads exactly one matrix from the record text; any KvrError from ReadMatrix reaches the caller.
void ReadRecord(const std::string& record)
{
    ValueReader f(record);
    ReadMatrix(f);
}

// Rows with cell counts (2,1,1,1,1,3) and (1,1,1,1,1,1); every item text
// names its row, column and position.
MatrixModel SevenCombos()
{
    MatrixModel m;
    m.Items = {"11", "12", "20", "30", "40", "50", "61", "62", "63", "99", ""};
    // Row 1 gives 2×1×1×1×1×3 = 6 combinations and row 2 gives 1, so there are 7 in all. Item 11
    // is empty, so columns 2 to 6 of row 2 add nothing and combination 7 reads "99" alone.
    m.Rows.push_back({{{1, 2}, {3}, {4}, {5}, {6}, {7, 8, 9}}});
    m.Rows.push_back({{{10}, {11}, {11}, {11}, {11}, {11}}});
    return m;
}

class MatrixTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetProgramState(); }
};

TEST_F(MatrixTest, CombinationsAreNumberedRowByRowColumnSixFastest)
{
    // Case 4 shows that column six varies fastest. Combinations 1 to 3 take items 61 to 63, and
    // then column one moves on to "12".
    ReadRecord(test::MatrixRecord(SevenCombos()));
    ASSERT_EQ(Engine.NumRows, 2);
    ASSERT_EQ(Engine.NumItems, 11);
    struct Case {
        std::int32_t N;
        std::string Text;
    };
    const Case cases[] = {
        {1, "11, 20, 30, 40, 50, 61"},
        {2, "11, 20, 30, 40, 50, 62"},
        {3, "11, 20, 30, 40, 50, 63"},
        {4, "12, 20, 30, 40, 50, 61"},
        {6, "12, 20, 30, 40, 50, 63"},
        {7, "99"},
        {0, ""},
        {8, ""},
        {-3, ""},
    };
    for (const Case& c : cases) {
        // The stale text means an out-of-range number has to clear SeqText rather than leave the
        // earlier result.
        Engine.SeqText = "stale";
        GenMatrixSeq(c.N);
        EXPECT_EQ(Engine.SeqText, c.Text) << c.N;
        // For 1 to 7, ComboCount ends at N itself; for 0, 8 or -3 it ends at the total of 7.
        EXPECT_EQ(Engine.ComboCount, c.N >= 1 && c.N <= 7 ? c.N : 7) << c.N;
    }
}

TEST_F(MatrixTest, EmptyItemsLeaveNoSeparators)
{
    MatrixModel m;
    m.Items = {"3, 4", "", "5"};
    m.Rows.push_back({{{1}, {2}, {2}, {2}, {2}, {2}}});  // the list in column 1 alone
    m.Rows.push_back({{{2}, {2}, {2}, {2}, {3}, {2}}});  // 5 in column 5 alone
    m.Rows.push_back({{{2}, {2}, {2}, {2}, {2}, {2}}});  // nothing
    m.Rows.push_back({{{2}, {1}, {}, {2}, {2}, {2}}});   // an empty cell: no combination
    m.Rows.push_back({{{3}, {2}, {2}, {2}, {2}, {1}}});  // columns 1 and 6
    ReadRecord(test::MatrixRecord(m));
    // Row 3 picks only the empty item 2, so it gives "". Row 4 has an empty cell and gives no
    // combination, so combination 4 is row 5: "5" from column 1, then "3, 4" from column 6.
    const std::string expected[] = {"3, 4", "5", "", "5, 3, 4"};
    for (int n = 1; n <= 4; ++n) {
        GenMatrixSeq(n);
        EXPECT_EQ(Engine.SeqText, expected[n - 1]) << n;
    }
    // ItemText counts from 1, and item 1 keeps its inner comma just as it was read.
    EXPECT_EQ(Engine.ItemText[1], "3, 4");
}

TEST_F(MatrixTest, RunningCountPast32BitsShowsItsBox)
{
    // One row of 250 x 250 x 250 x 250 combinations, past the 32-bit count.
    MatrixModel m;
    m.Items.assign(250, "");
    // Only item 1 has text. Combination 1 takes item 1 in columns 1 to 5 and the empty item 2 in
    // column 6, which gives five eights.
    m.Items[0] = "8";
    std::vector<int> all;
    for (int i = 1; i <= 250; ++i)
        all.push_back(i);
    m.Rows.push_back({{all, all, all, all, {1}, {2}}});
    ReadRecord(test::MatrixRecord(m));
    // The recorder must exist before the calls so it catches any box GenMatrixSeq shows.
    test::MsgBoxRecorder boxes;
    GenMatrixSeq(1);
    EXPECT_EQ(Engine.SeqText, "8, 8, 8, 8, 8");
    EXPECT_TRUE(boxes.Boxes().empty());
    // No combination is numbered 0, so the search goes through the whole row and its count runs
    // past 32 bits. The error comes back as a box, not an exception, and SeqText ends up empty.
    GenMatrixSeq(0);
    EXPECT_EQ(Engine.SeqText, "");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Error GenMatrixSeq");
    EXPECT_EQ(boxes.Boxes()[0].Text, "Error 6 encountered processing Mtype");
    EXPECT_EQ(boxes.Boxes()[0].Style, Mb::OkOnly | Mb::Exclamation);
}

TEST_F(MatrixTest, MalformedRecordsAreRefused)
{
    const std::string good = test::MatrixRecord(SevenCombos());
    // Each case edits one copy of the good record. A pattern that is not found fails the test, so
    // a change to MatrixRecord's layout cannot quietly leave a case unedited.
    auto replace = [](std::string s, const std::string& from, const std::string& to) {
        std::size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    struct Case {
        const char* Name;
        std::string Record;
        Err Error;
    };
    // Bad values inside a row, such as a zero or too-large item number or a cell count over 250,
    // are reported as Err::MatrixEnd, not with a code of their own.
    const Case cases[] = {
        {"end marker 5", replace(good, "\r\n 0\r\n", "\r\n 5\r\n"), Err::MatrixEnd},
        {"items numbered 1, 2, 4", replace(good, "\r\n3, 5,", "\r\n4, 5,"), Err::MatrixItem},
        {"item number 0 in a cell", replace(good, "Row 1, 10, 2, 1, 2", "Row 1, 10, 2, 0, 2"), Err::MatrixEnd},
        {"item number past NumItems", replace(good, "Row 1, 10, 2, 1, 2", "Row 1, 10, 2, 1, 12"), Err::MatrixEnd},
        {"cell count above 250", replace(good, "Row 1, 10, 2, 1, 2", "Row 1, 10, 251, 1, 2"), Err::MatrixEnd},
        {"negative row count", replace(good, " 0 11 2\r\n", " 0 11 -2\r\n"), Err::MatrixEnd},
        {"ends early", good.substr(0, good.size() - 12), Err::InputPastEnd},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset engine, so the previous case's matrix cannot hide a
        // refusal.
        test::ResetEngine();
        try {
            ReadRecord(c.Record);
            // This line is reached only when ReadRecord returned without throwing.
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), c.Error) << c.Name;
        }
        // Nothing of a refused record stays current.
        EXPECT_EQ(Engine.NumRows, 0) << c.Name;
        // After a refusal, combination 1 must give empty text, which shows no row of the refused
        // record can be reached.
        GenMatrixSeq(1);
        EXPECT_EQ(Engine.SeqText, "") << c.Name;
    }
}

class MatrixFileTest : public MatrixTest {
protected:
    // The TempHome lasts as long as the fixture, so the files written through InstallPath belong
    // to this test.
    test::TempHome home_;
};

TEST_F(MatrixFileTest, LoadSeqParsesThroughTheScratchFile)
{
    struct Case {
        std::string Text;
        std::vector<std::int16_t> List;  // slots 1 up
    };
    // Spaces and commas both separate numbers. A trailing comma adds a 0, and empty or blank text
    // gives a single 0. SeqCount counts the slots from 1 on, for example 3 for "3,,".
    const Case cases[] = {
        {"3, 12, 7", {3, 12, 7}}, {" 1, 2 3", {1, 2, 3}}, {" 1, 2 ", {1, 2}}, {"", {0}}, {"   ", {0}},
        {"3, ", {3, 0}},          {"3,,", {3, 0, 0}},
    };
    for (const Case& c : cases) {
        Engine.SeqText = c.Text;
        LoadSeq();
        EXPECT_EQ(test::ReadFile(InstallPath(InstallLayout::InExe(InstallLayout::SeqScratch))), c.Text + "\r\n");
        std::vector<std::int16_t> expected = c.List;
        // Slot 0 of SeqList is 0 in every case, and the parsed numbers start at slot 1.
        expected.insert(expected.begin(), 0);
        EXPECT_EQ(Engine.SeqList, expected) << c.Text;
        EXPECT_EQ(Engine.SeqCount, static_cast<int>(c.List.size())) << c.Text;
    }
}

TEST_F(MatrixFileTest, FindMatrixReadsFromTheStart)
{
    test::EngineModel model;
    for (int m = 1; m <= MessageTypeCount; ++m)
        model.Messages.push_back(test::SingleCombo("message " + std::to_string(m)));
    model.Sections = {test::SingleCombo("section 1"), test::SingleCombo("section 2")};
    test::WriteFile(InstallPath(InstallLayout::InExe(InstallLayout::MatrixFile)), test::MtxText(model));
    Engine.NumMessages = MessageTypeCount;
    Engine.NumSections = 2;
    const std::string last = "message " + std::to_string(MessageTypeCount);
    struct Case {
        MatrixKind Kind;
        int N;
        std::string Item;
    };
    using enum MatrixKind;
    // Reading message 1 after the last message shows that every look-up starts at the file's
    // beginning. Section 0, section 3 and a message number past the count all give the file's last
    // record, section 2.
    const Case cases[] = {
        {Message, 3, "message 3"}, {Section, 1, "section 1"}, {Message, MessageTypeCount, last},
        {Message, 1, "message 1"}, {Section, 0, "section 2"}, {Message, MessageTypeCount + 1, "section 2"},
        {Section, 3, "section 2"},
    };
    for (const Case& c : cases) {
        FindMatrix(c.Kind, c.N);
        EXPECT_EQ(Engine.ItemText[1], c.Item) << static_cast<int>(c.Kind) << " " << c.N;
    }
}

// A look-up reads its own record as reading the file through to it does:
// the same matrix, or the same error once a record before it is damaged,
// and a changed file is seen at once.
TEST_F(MatrixFileTest, ALookUpReadsWhatReadingThroughReads)
{
    test::EngineModel model;
    for (int m = 1; m <= 4; ++m)
        model.Messages.push_back(test::SingleCombo("message " + std::to_string(m)));
    model.Sections = {test::SingleCombo("section 1"), test::SingleCombo("section 2")};
    Engine.NumMessages = 4;
    Engine.NumSections = 2;
    const std::string whole = test::MtxText(model);
    model.Messages[0] = test::SingleCombo("changed 1");
    const std::string changed = test::MtxText(model);
    std::string damaged = whole;
    // This overwrites 30 characters that start 40 before message 3's text, so reading up to
    // message 3 or beyond runs into the damage.
    damaged.replace(damaged.find("message 3") - 40, 30, std::string(30, 'x'));

    // What a look-up leaves: the first item's text, or the error's number.
    auto outcome = [](const std::function<void()>& lookUp) {
        try {
            lookUp();
            return Engine.ItemText[1];
        } catch (const KvrError& e) {
            return "error " + std::to_string(e.Number());
        }
    };
    // Reading the file from its start through to record r (0: Message 1).
    auto readThrough = [](const std::string& file, int record) {
        ValueReader f(file);
        for (int i = 0; i <= record; ++i)
            ReadMatrix(f);
    };
    struct Case {
        MatrixKind Kind;
        int N, Record;
    };
    using enum MatrixKind;
    // Sections follow the four messages, so section 2 is record 5. Section 9, being out of range,
    // maps to the same last record.
    const Case cases[] = {{Message, 1, 0}, {Message, 2, 1}, {Message, 4, 3},
                          {Section, 2, 5}, {Section, 9, 5}, {Message, 3, 2}};
    // The whole file comes last again to show that a fresh write is read correctly after the
    // damaged file failed.
    const std::string* files[] = {&whole, &changed, &damaged, &whole};
    for (const std::string* file : files) {
        test::WriteFile(InstallPath(InstallLayout::InExe(InstallLayout::MatrixFile)), *file);
        for (const Case& c : cases) {
            const std::string through = outcome([&] { readThrough(*file, c.Record); });
            EXPECT_EQ(outcome([&] { FindMatrix(c.Kind, c.N); }), through) << static_cast<int>(c.Kind) << " " << c.N;
        }
    }
    test::WriteFile(InstallPath(InstallLayout::InExe(InstallLayout::MatrixFile)), changed);
    // The changed first message appears at once, so FindMatrix reads the file on every call.
    FindMatrix(MatrixKind::Message, 1);
    EXPECT_EQ(Engine.ItemText[1], "changed 1");
    test::WriteFile(InstallPath(InstallLayout::InExe(InstallLayout::MatrixFile)), damaged);
    // Section 1's record lies past the damage, so the look-up throws.
    EXPECT_THROW(FindMatrix(MatrixKind::Section, 1), KvrError);
}

TEST_F(MatrixFileTest, MissingMatrixFileRaisesFileNotFound)
{
    // No matrix file is written under this test's home, so the look-up must fail.
    Engine.NumMessages = MessageTypeCount;
    try {
        FindMatrix(MatrixKind::Message, 1);
        ADD_FAILURE() << "no error";
    } catch (const KvrError& e) {
        EXPECT_EQ(e.Code(), Err::FileNotFound);
    }
}

}  // namespace
}  // namespace kvr
