#include "core/reader_coupling.h"
#include "tests/support/program_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvr {
namespace {

class ReaderCouplingTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetProgramState(); }
    void TearDown() override { test::ResetProgramState(); }
};

// Each hook of the two windows, with its name for the messages.
struct HookCase {
    const char* Name;
    WindowHook ReaderCouplingState::*Hook;
};
const HookCase kHooks[] = {
    {"LoadReader", &ReaderCouplingState::LoadReader},
    {"SetReader", &ReaderCouplingState::SetReader},
    {"CloseReader", &ReaderCouplingState::CloseReader},
    {"RequestReaderUnload", &ReaderCouplingState::RequestReaderUnload},
    {"ForgetLostDialogueMark", &ReaderCouplingState::ForgetLostDialogueMark},
    {"GenLibStatus", &ReaderCouplingState::GenLibStatus},
    {"ReturnFromReader", &ReaderCouplingState::ReturnFromReader},
};

TEST_F(ReaderCouplingTest, AHookNotYetInstalledDoesNothing)
{
    for (const HookCase& c : kHooks) {
        const WindowHook& hook = ReaderCoupling.*c.Hook;
        EXPECT_FALSE(hook) << c.Name;
        EXPECT_NO_THROW(hook()) << c.Name;
    }
}

TEST_F(ReaderCouplingTest, EachHookRunsWhatItsWindowInstalledUntilTheStateIsReset)
{
    std::vector<std::string> calls;
    for (const HookCase& c : kHooks)
        ReaderCoupling.*c.Hook = [&calls, name = std::string(c.Name)] { calls.push_back(name); };
    for (const HookCase& c : kHooks) {
        EXPECT_TRUE(ReaderCoupling.*c.Hook) << c.Name;
        (ReaderCoupling.*c.Hook)();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"LoadReader", "SetReader", "CloseReader", "RequestReaderUnload",
                                               "ForgetLostDialogueMark", "GenLibStatus", "ReturnFromReader"}));

    // A window loaded again installs its operation anew; the new one runs.
    int second = 0;
    ReaderCoupling.CloseReader = [&second] { ++second; };
    ReaderCoupling.CloseReader();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(calls.size(), std::size(kHooks));

    ReaderCoupling.GenLibStatus = nullptr;
    ReaderCoupling.GenLibStatus();
    EXPECT_FALSE(ReaderCoupling.GenLibStatus);

    test::ResetProgramState();
    for (const HookCase& c : kHooks)
        EXPECT_FALSE(ReaderCoupling.*c.Hook) << c.Name;
    EXPECT_EQ(ReaderCoupling.ReaderState, Reader::Closed);
    EXPECT_EQ(ReaderCoupling.ReaderLibrary, LibraryId::None);
    EXPECT_EQ(ReaderCoupling.HintTicks, 0);
}

}  // namespace
}  // namespace kvr
