#include "core/reader_coupling.h"
#include "tests/support/program_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
                                               "GenLibStatus", "ReturnFromReader"}));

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

// The two windows meet only here: neither includes the other, and nothing
// below them includes either.
TEST(WindowContract, NoFolderIncludesAWindowItDoesNotOwn)
{
    namespace fs = std::filesystem;
    struct Rule {
        const char* Folder;
        std::vector<std::string> Forbidden;
    };
    const Rule rules[] = {
        {"write", {"reader/"}},
        {"reader", {"write/"}},
        {"core", {"write/", "reader/"}},
        {"engine", {"write/", "reader/"}},
        {"libraries", {"write/", "reader/"}},
        {"banks", {"write/", "reader/"}},
        {"platform", {"write/", "reader/", "core/", "engine/"}},
    };
    for (const Rule& rule : rules) {
        // A folder that is not there would pass unread: it fails instead.
        const fs::path folder = fs::path(KVR_SOURCE_DIR) / rule.Folder;
        ASSERT_TRUE(fs::is_directory(folder)) << folder << " is missing";
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                if (line.rfind("#include \"", 0) != 0)
                    continue;
                for (const std::string& forbidden : rule.Forbidden)
                    EXPECT_NE(line.rfind("#include \"" + forbidden, 0), 0u) << entry.path() << ": " << line;
            }
        }
    }
}

}  // namespace
}  // namespace kvr
