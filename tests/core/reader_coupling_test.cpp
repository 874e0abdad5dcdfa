/*
 * Tests that each window hook in ReaderCoupling does nothing until one is installed, does nothing
 * again once it is set back to nullptr, and that test::ResetProgramState clears every hook and
 * restores ReaderState, ReaderLibrary and HintTicks. Each test loops over the kHooks table, so all
 * seven hooks are covered by one body.
 */
#include "core/reader_coupling.h"
#include "tests/support/program_state.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

class ReaderCouplingTest : public ::testing::Test {
protected:
    // ReaderCoupling is shared program state, so resetting before and after each test keeps one
    // test's hooks or values from reaching the next.
    void SetUp() override { test::ResetProgramState(); }
    void TearDown() override { test::ResetProgramState(); }
};

// Each hook of the two windows, with its name for the messages.
struct HookCase {
    const char* Name;
    // A pointer to member lets each test reach any hook as ReaderCoupling.*Hook instead of naming
    // it.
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
        // An empty hook is still called: the call must do nothing rather than fail.
        EXPECT_NO_THROW(hook()) << c.Name;
    }
}

// A window that unloads takes its operations back (sets them to none): the
// operation it had installed no longer runs.
TEST_F(ReaderCouplingTest, AHookTakenBackDoesNothing)
{
    int runs = 0;
    for (const HookCase& c : kHooks) {
        ReaderCoupling.*c.Hook = [&runs] { ++runs; };
        ReaderCoupling.*c.Hook = nullptr;
        const WindowHook& hook = ReaderCoupling.*c.Hook;
        EXPECT_FALSE(hook) << c.Name;
        hook();
    }
    EXPECT_EQ(runs, 0);
}

TEST_F(ReaderCouplingTest, ResettingTheStateRemovesEveryHookAndPutsBackTheValues)
{
    for (const HookCase& c : kHooks) {
        ReaderCoupling.*c.Hook = [] {};
        ASSERT_TRUE(ReaderCoupling.*c.Hook) << c.Name;
    }
    // Values other than the defaults, so the checks after the reset show they were put back.
    ReaderCoupling.ReaderState = Reader::Open;
    ReaderCoupling.ReaderLibrary = LibraryId::AdvancedKnowledge;
    ReaderCoupling.HintTicks = 5;

    test::ResetProgramState();
    for (const HookCase& c : kHooks)
        EXPECT_FALSE(ReaderCoupling.*c.Hook) << c.Name;
    EXPECT_EQ(ReaderCoupling.ReaderState, Reader::Closed);
    EXPECT_EQ(ReaderCoupling.ReaderLibrary, LibraryId::None);
    EXPECT_EQ(ReaderCoupling.HintTicks, 0);
}

}  // namespace
}  // namespace kvr
