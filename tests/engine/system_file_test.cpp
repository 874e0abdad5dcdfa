/*
 * Tests LoadSystem, which reads the system file into Engine's tables and fills the phrase banks.
 * It reports any failure as one message box followed by an end of the program. Each case writes a
 * model, either through WriteEngineFiles or as a field list joined in a chosen layout, and loads
 * it under a TempHome. The Load helper checks that a box and an end always come together. The
 * cases cover the loaded tables, the field layout, empty fields, banks taken from a BankPreload,
 * wrong block counts, the final parity word, a missing file, and values that do not fit the
 * tables.
 */
#include "banks/bank_preload.h"
#include "banks/banks.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "engine/engine.h"
#include "platform/base/msgbox.h"
#include "tests/support/end_recorder.h"
#include "tests/support/engine_data.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/program_state.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

using test::EngineModel;
using test::Layout;

// The box text expected for a missing or truncated file, and for a value too wide for its field or
// tables too large to create.
const std::string kMemoryText =
    "Windows cannot load the Corvane Ismerel because it has insufficient available memory.\r\n\r\n"
    "The immediate solution is to close one or more open programs. However, we recommend that you clear your "
    "computer's memory by closing all open programs, then exiting and restarting Windows.";
// The box text expected when the final word is wrong or a value lies outside the tables.
const std::string kParityText = "Parity error loading the configuration system file. Data structure is incorrect.";

// One message per type over two sections; elements 0..3 with 1, 2, 0 and 3
// option columns in banks 10, 3, 1 and 14.
EngineModel SmallModel()
{
    EngineModel m;
    for (int i = 1; i <= MessageTypeCount; ++i)
        m.Messages.push_back(test::SingleCombo(i % 2 ? "1" : "1, 2"));
    m.Sections = {test::SingleCombo("0, 1"), test::SingleCombo("2, 3")};
    // Element 3 has the most option columns, 3, so MaxOptions loads as 3. Its block of 14 matches
    // the model's default SysBlocks.
    m.Elements = {{10, {4}}, {3, {1227, 7}}, {1, {}}, {14, {1, 2, 1728}}};
    m.Breaks = {1, 3};
    m.Joins = {2};
    return m;
}

class LoadSystemTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetProgramState(); }

    // Runs LoadSystem, handed `preload`, and returns the one box it showed
    // (none: empty title).
    test::ShownBox Load(BankPreload* preload = nullptr)
    {
        // Both recorders are created before LoadSystem, so its box and its end of the program are
        // both caught.
        test::MsgBoxRecorder boxes;
        test::EndRecorder end;
        LoadSystem(preload);
        // A box must come with exactly one end, and a clean load with none.
        EXPECT_EQ(end.Count(), boxes.Boxes().empty() ? 0 : 1);
        EXPECT_LE(boxes.Boxes().size(), 1u);
        return boxes.Boxes().empty() ? test::ShownBox{} : boxes.Boxes()[0];
    }

    test::TempHome home_;
};

TEST_F(LoadSystemTest, FillsTablesAndLoadsBanks)
{
    test::WriteEngineFiles(SmallModel());
    test::ShownBox box = Load();
    EXPECT_EQ(box.Title, "");
    const EngineState& t = Engine;
    EXPECT_EQ(t.EngineErr, 0);
    // NumElements loads as the highest element index, 3, not the count of four elements.
    EXPECT_EQ(t.NumElements, 3);
    EXPECT_EQ(t.MaxOptions, 3);
    EXPECT_EQ(t.NumMessages, MessageTypeCount);
    EXPECT_EQ(t.NumSections, 2);
    EXPECT_EQ(t.SeqExtra, 5);
    EXPECT_EQ(t.MaxSections, 3);
    EXPECT_EQ(t.SysBlocks, 14);
    // There is one slot per message type plus an unused slot 0.
    EXPECT_EQ(t.MsgCombos.size(), 17u);
    EXPECT_EQ(t.MsgCombos[0], 0);
    // BreakList, JoinList and SecCombos all start with a zero slot 0, followed by the values read.
    EXPECT_EQ(t.SecCombos, (std::vector<std::int32_t>{0, 1, 1}));
    EXPECT_EQ(t.BreakList, (std::vector<std::int16_t>{0, 1, 3}));
    EXPECT_EQ(t.JoinList, (std::vector<std::int16_t>{0, 2}));
    EXPECT_EQ(t.OptionCount, (std::vector<std::int16_t>{1, 2, 0, 3}));
    EXPECT_EQ(t.BlockOf, (std::vector<std::int16_t>{10, 3, 1, 14}));
    EXPECT_EQ(PhraseIndexOf(10, 0, 1), 4);
    EXPECT_EQ(PhraseIndexOf(3, 1, 1), 1227);
    EXPECT_EQ(PhraseIndexOf(3, 1, 2), 7);
    EXPECT_EQ(PhraseIndexOf(14, 3, 3), 1728);
    EXPECT_EQ(PhraseIndexOf(10, 3, 3), 0);  // another block's slot stays 0
    EXPECT_EQ(PhraseIndexOf(15, 0, 1), 0);  // outside the table

    EXPECT_EQ(Banks.LcmCount, 14);
    // Every bank from 1 to MaxDataBlocks is sized to its last index plus one, with an empty slot
    // 0.
    for (int b = 1; b <= MaxDataBlocks; ++b) {
        ASSERT_EQ(BankOfBlock(b)->size(), static_cast<std::size_t>(LcmLastIndex[b] + 1)) << b;
        EXPECT_EQ((*BankOfBlock(b))[0], "") << b;
    }
    EXPECT_EQ(Banks.Lcm1[1], "");
}

TEST_F(LoadSystemTest, LayoutOfTheFieldsDoesNotMatter)
{
    // Whole Engine copies are kept, so the tables read under each layout can be compared
    // afterwards.
    std::vector<EngineState> loaded;
    for (Layout layout : {Layout::OnePerLine, Layout::OneLineCommas, Layout::Mixed}) {
        test::ResetEngine();
        test::WriteEngineFiles(SmallModel(), layout);
        EXPECT_EQ(Load().Title, "");
        loaded.push_back(Engine);
    }
    for (const EngineState& t : loaded) {
        EXPECT_EQ(t.OptionCount, loaded[0].OptionCount);
        EXPECT_EQ(t.BlockOf, loaded[0].BlockOf);
        EXPECT_EQ(t.PhraseIndex, loaded[0].PhraseIndex);
        EXPECT_EQ(t.MsgCombos, loaded[0].MsgCombos);
        EXPECT_EQ(t.JoinList, loaded[0].JoinList);
    }
}

TEST_F(LoadSystemTest, EmptyFieldsReadAsZero)
{
    // The two reserved values of the header as an empty line and as an
    // empty field before a comma.
    std::vector<std::string> fields = test::SysFields(SmallModel());
    std::string text;
    for (std::size_t i = 0; i < 4; ++i)
        text += fields[i] + "\r\n";
    // The empty line becomes reserved field 4, and the empty text before the comma becomes field
    // 5. The remaining fields follow, joined by commas.
    text += "\r\n,";
    for (std::size_t i = 6; i < fields.size(); ++i)
        text += fields[i] + (i + 1 < fields.size() ? "," : "\r\n");
    test::WriteFile(InstallPath(InstallLayout::InExe(InstallLayout::SystemFile)), text);
    EXPECT_EQ(Load().Title, "");
    // SeqExtra comes right after the reserved fields, so reading it correctly shows that both
    // empty fields counted as zeros.
    EXPECT_EQ(Engine.SeqExtra, 5);
    EXPECT_EQ(Engine.OptionCount, (std::vector<std::int16_t>{1, 2, 0, 3}));
}

// The main program builds the banks on a worker from its start and hands
// the preload to LoadSystem, which takes them: the same banks as the
// loaders leave when they run here.
TEST_F(LoadSystemTest, TakesTheBanksBuiltBesideTheStart)
{
    using BankOf = std::vector<std::string> BankState::*;
    const BankOf banks[] = {&BankState::Lcm1,  &BankState::Lcm2,  &BankState::Lcm3,  &BankState::Lcm4,
                            &BankState::Lcm5,  &BankState::Lcm6,  &BankState::Lcm7,  &BankState::Lcm8,
                            &BankState::Lcm9,  &BankState::Lcm10, &BankState::Lcm11, &BankState::Lcm12,
                            &BankState::Lcm13, &BankState::Lcm14};
    // Running every loader directly gives reference banks to compare with the preloaded ones.
    for (BankLoader load : BankLoaders)
        load(Banks);
    const BankState loadedHere = Banks;
    // Banks is cleared so that only LoadSystem's taking of the preload can fill it again.
    Banks = {};

    test::WriteEngineFiles(SmallModel());
    {
        // The preload is destroyed at the end of the block, after LoadSystem has taken its banks.
        BankPreload preload;
        EXPECT_EQ(Load(&preload).Title, "");
    }
    EXPECT_EQ(Banks.LcmCount, 14);
    for (BankOf bank : banks)
        EXPECT_TRUE(Banks.*bank == loadedHere.*bank);

    // A start that ends before LoadSystem waits for the worker on its way
    // out. The worker built banks of its own: Banks is left as it was.
    Banks = {};
    {
        BankPreload preload;
    }
    EXPECT_EQ(Banks.LcmCount, 0);
    EXPECT_TRUE(Banks.Lcm14.empty());
}

TEST_F(LoadSystemTest, WrongNumberOfBlocks)
{
    struct Case {
        int SysBlocks;
        std::string Start;
        std::string End;
    };
    const Case cases[] = {
        {13, "Incorrect number=14 of LCMs in LoadSystem. ",
         " Required SysBlocks=13\n\nAdd the missing phrase bank modules to the build, reconfigure LoadSystem for "
         "the number of blocks and build the program again."},
        {15, "DESIGN ERROR: Sysblocks too large for current system design. Sysblocks=15 exceeds MaxDataBlocks=14", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SysBlocks);
        test::ResetEngine();
        EngineModel m = SmallModel();
        m.SysBlocks = c.SysBlocks;
        // Element 3 is moved to block 13 so that, with SysBlocks 13, the element check passes and
        // only the block-count message is left to show.
        m.Elements[3].Block = 13;
        test::WriteEngineFiles(m);
        test::ShownBox box = Load();
        EXPECT_EQ(box.Title, "Error LoadSystem");
        EXPECT_EQ(box.Style, Mb::OkOnly | Mb::Exclamation);
        EXPECT_EQ(box.Text.substr(0, c.Start.size()), c.Start);
        if (!c.End.empty()) {
            ASSERT_GE(box.Text.size(), c.End.size());
            EXPECT_EQ(box.Text.substr(box.Text.size() - c.End.size()), c.End);
            // The text checked here contains no carriage return.
            EXPECT_EQ(box.Text.find('\r'), std::string::npos);
        } else {
            EXPECT_EQ(box.Text, c.Start);
            // When SysBlocks is larger than MaxDataBlocks, the refusal comes before any bank is
            // loaded.
            EXPECT_EQ(Banks.LcmCount, 0);  // no bank loader ran
        }
    }
}

TEST_F(LoadSystemTest, FinalWordAndEarlyEnd)
{
    struct Case {
        const char* Name;
        std::string FinalWord;  // replaces "Parity"
        bool Truncate;          // the file ends before the final word
        std::string Text;       // the box text; empty: no box
    };
    // The word must be exactly "Parity", and anything after it is ignored. Dropping the last three
    // fields ends the file before the word, which gives the memory text instead.
    const Case cases[] = {
        {"lower case", "parity", false, kParityText},   {"a number", "7", false, kParityText},
        {"other text", "Parities", false, kParityText}, {"text after it", "Parity\r\nleft over, 1, 2, 3", false, ""},
        {"ends early", "Parity", true, kMemoryText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ResetEngine();
        EngineModel m = SmallModel();
        m.FinalWord = c.FinalWord;
        std::vector<std::string> fields = test::SysFields(m);
        if (c.Truncate)
            fields.resize(fields.size() - 3);
        test::WriteFile(InstallPath(InstallLayout::InExe(InstallLayout::SystemFile)),
                        test::JoinFields(fields, Layout::OnePerLine));
        test::ShownBox box = Load();
        EXPECT_EQ(box.Text, c.Text);
        EXPECT_EQ(box.Title, c.Text.empty() ? "" : "Error LoadSystem");
    }
}

TEST_F(LoadSystemTest, MissingFileReportsLackOfMemory)
{
    // Nothing is written, so the system file is missing.
    test::ShownBox box = Load();
    EXPECT_EQ(box.Title, "Error LoadSystem");
    EXPECT_EQ(box.Text, kMemoryText);
    // The error number stays in EngineErr after the box.
    EXPECT_EQ(Engine.EngineErr, 53);
    EXPECT_EQ(Banks.LcmCount, 0);
}

// Values outside the tables refuse the file before anything is indexed;
// a value too large for its width, or tables too large to create, read as
// lack of memory.
TEST_F(LoadSystemTest, ValuesOutsideTheTablesAreRefused)
{
    struct Case {
        const char* Name;
        // A case either changes the model through Change or replaces one field by index. Fields 0
        // to 11 are the header, in the order NumElements, MaxOptions, NumMessages, NumSections,
        // two reserved, SeqExtra, MaxSections, a reserved field, NumBreakElems, NumJoinElems,
        // SysBlocks.
        void (*Change)(EngineModel&);  // a change of the model, or
        int Field;                     // a header or table field replaced by Value
        const char* Value;
        std::string Text;
    };
    const Case cases[] = {
        {"block 0", [](EngineModel& m) { m.Elements[1].Block = 0; }, 0, nullptr, kParityText},
        {"block above SysBlocks", [](EngineModel& m) { m.Elements[1].Block = 15; }, 0, nullptr, kParityText},
        {"OptionCount above MaxOptions", [](EngineModel& m) { m.MaxOptions = 2; }, 0, nullptr, kParityText},
        {"phrase index past the bank", [](EngineModel& m) { m.Elements[3].Phrases[1] = 1729; }, 0, nullptr,
         kParityText},
        {"negative phrase index", [](EngineModel& m) { m.Elements[0].Phrases[0] = -1; }, 0, nullptr, kParityText},
        {"break element past the last", [](EngineModel& m) { m.Breaks[1] = 4; }, 0, nullptr, kParityText},
        {"negative join element", [](EngineModel& m) { m.Joins[0] = -2; }, 0, nullptr, kParityText},
        {"negative NumElements", nullptr, 0, "-1", kParityText},
        {"negative NumBreakElems", nullptr, 9, "-1", kParityText},
        {"negative SysBlocks", nullptr, 11, "-14", kParityText},
        {"negative combination count", nullptr, 13, "-5", kParityText},
        {"fewer than sixteen messages", nullptr, 2, "15", kParityText},
        {"seed list past 16 bits", nullptr, 6, "32760", kParityText},
        {"value too wide", nullptr, 1, "40000", kMemoryText},
        {"tables too large", nullptr, 0, "30000, 30000", kMemoryText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ResetEngine();
        EngineModel m = SmallModel();
        if (c.Change)
            c.Change(m);
        std::vector<std::string> fields = test::SysFields(m);
        if (c.Value) {
            fields[c.Field] = c.Value;
            // A value containing a comma stands for two fields, so the field after it is removed
            // to keep the rest in place.
            if (std::string(c.Value).find(',') != std::string::npos)
                fields.erase(fields.begin() + c.Field + 1);
        }
        test::WriteFile(InstallPath(InstallLayout::InExe(InstallLayout::SystemFile)),
                        test::JoinFields(fields, Layout::Mixed));
        test::ShownBox box = Load();
        EXPECT_EQ(box.Title, "Error LoadSystem");
        EXPECT_EQ(box.Text, c.Text);
        // Every refusal comes before any bank is loaded.
        EXPECT_EQ(Banks.LcmCount, 0);
    }
}

TEST_F(LoadSystemTest, ColumnZeroMayCarryAnyIndex)
{
    EngineModel m = SmallModel();
    m.Elements[0].Column0 = 30000;
    m.Elements[1].Column0 = -4;
    test::WriteEngineFiles(m);
    EXPECT_EQ(Load().Title, "");
    // Column 0 keeps the index just as it was read, even one far past its bank or a negative one.
    EXPECT_EQ(PhraseIndexOf(10, 0, 0), 30000);
    // Never drawn; looked up all the same, either gives the empty phrase.
    for (int e : {0, 1}) {
        // CurPhrase is set beforehand, so the empty result must have been written by Rcmp.
        Engine.CurPhrase = "x";
        Rcmp(e, 0);
        EXPECT_EQ(Engine.CurPhrase, "") << e;
    }
}

TEST_F(LoadSystemTest, ElementWithoutOptionsHasOnePair)
{
    // Element 2 has OptionCount 0: its column-0 pair alone, so element 3's
    // pairs still land in their columns.
    test::WriteEngineFiles(SmallModel(), Layout::OnePerLine);
    EXPECT_EQ(Load().Title, "");
    EXPECT_EQ(Engine.OptionCount[2], 0);
    EXPECT_EQ(Engine.BlockOf[2], 1);
    // These match element 3's first two phrases, so element 2's single pair did not shift element
    // 3's columns.
    EXPECT_EQ(PhraseIndexOf(14, 3, 1), 1);
    EXPECT_EQ(PhraseIndexOf(14, 3, 2), 2);
}

}  // namespace
}  // namespace kvr
