// A system file whose counts announce more than the file holds is refused
// before the tables those counts would size are created.
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "engine/engine.h"
#include "platform/base/errors.h"
#include "tests/support/engine_data.h"
#include "tests/support/program_state.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

class SystemFileLimits : public ::testing::Test {
protected:
    void SetUp() override { test::ResetProgramState(); }
    void Write(const std::string& text)
    {
        test::WriteFile(InstallPath(InstallLayout::InExe(InstallLayout::SystemFile)), text);
    }
    test::TempHome home_;
};

// Header: NumElements, MaxOptions, NumMessages, NumSections, two reserved,
// SeqExtra, MaxSections, reserved, NumBreakElems, NumJoinElems, SysBlocks.
std::string Header(int elements, int maxOptions, int messages = MessageTypeCount, int sections = 1)
{
    return " " + std::to_string(elements) + " " + std::to_string(maxOptions) + " " + std::to_string(messages) + " " +
           std::to_string(sections) + " 0 0 0 1 0 0 0 14\r\n";
}

TEST_F(SystemFileLimits, RefusesAHeaderThatAnnouncesMoreThanTheFileHolds)
{
    // About 300 bytes announcing 32000 elements of up to 4000 columns each,
    // or 30000 matrices: the file ends early, and nothing was sized by it.
    for (const std::string& header : {Header(32000, 4000), Header(4000, 2000), Header(0, 0, 30000, 30000)}) {
        SCOPED_TRACE(header);
        test::ResetProgramState();
        std::string text = header;
        while (text.size() < 300)
            text += " 1 1\r\n";
        Write(text);
        ReadSysFile();
        EXPECT_EQ(Engine.EngineErr, ErrNumber(Err::InputPastEnd));
        EXPECT_TRUE(Engine.PhraseIndex.empty());
        EXPECT_TRUE(Engine.OptionCount.empty());
        EXPECT_LT(Engine.MsgCombos.size() + Engine.SecCombos.size(), 100u);
    }
}

TEST_F(SystemFileLimits, RefusesOptionCountsThatAnnounceMorePairsThanTheFileHolds)
{
    // Two elements whose option counts ask for 30000 pairs in a short file.
    std::string text = Header(1, 30000);
    // A record for each message type and the one section the header names.
    for (int m = 1; m <= MessageTypeCount + 1; ++m)
        text += " 0 1\r\n";
    text += " 0 15000 0 15000\r\n";
    Write(text + " 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n 10 1 10 1\r\nParity\r\n");
    ReadSysFile();
    EXPECT_EQ(Engine.EngineErr, ErrNumber(Err::InputPastEnd));
    EXPECT_TRUE(Engine.PhraseIndex.empty());
}

TEST_F(SystemFileLimits, ColumnsAboveTheHighestOptionCountReadAsEmpty)
{
    // MaxOptions 500, but the two elements use one and two columns.
    test::EngineModel m;
    for (int i = 1; i <= MessageTypeCount; ++i)
        m.Messages.push_back(test::SingleCombo("1"));
    m.Sections = {test::SingleCombo("0, 1")};
    m.Elements = {{10, {4}}, {3, {1227, 7}, 9}};
    m.MaxOptions = 500;
    test::WriteEngineFiles(m);
    ReadSysFile();
    ASSERT_EQ(Engine.EngineErr, 0);
    EXPECT_EQ(Engine.MaxOptions, 500);
    EXPECT_EQ(PhraseIndexOf(10, 0, 1), 4);
    EXPECT_EQ(PhraseIndexOf(3, 1, 0), 9);
    EXPECT_EQ(PhraseIndexOf(3, 1, 2), 7);
    EXPECT_EQ(PhraseIndexOf(3, 1, 3), 0);
    EXPECT_EQ(PhraseIndexOf(3, 1, 500), 0);
    EXPECT_EQ(PhraseIndexOf(10, 1, 1), 0);
    // Only the columns the two elements use: 2 and 3, not 15 blocks by 501.
    EXPECT_EQ(Engine.PhraseIndex.size(), 5u);
}

}  // namespace
}  // namespace kvr
