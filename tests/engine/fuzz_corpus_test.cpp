// Replays the kept fuzzing corpus of the engine's file readers (the inputs
// the libFuzzer targets found interesting) under the test build's
// sanitizers, and pins what a few of them must give.
#include "engine/engine.h"
#include "platform/base/errors.h"
#include "tests/fuzz/fuzz_inputs.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/program_state.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kvr {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(KVR_SOURCE_DIR) / "tests/fuzz/corpus";

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> Inputs(const char* reader)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kCorpus / reader))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzCorpus : public ::testing::Test {
protected:
    void SetUp() override { test::ResetProgramState(); }
    test::TempHome home_;
    test::MsgBoxRecorder boxes_;
};

TEST_F(FuzzCorpus, SystemFileInputs)
{
    const auto files = Inputs("sys");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = Slurp(file);
        fuzz::SystemFileInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        const std::string name = file.filename().string();
        if (name == "small" || name == "commas" || name == "zero-options") {
            EXPECT_EQ(Engine.EngineErr, 0);
        }
        if (name == "no-parity") {
            EXPECT_EQ(Engine.EngineErr, 1001);
        }
        if (name == "big-header") {
            EXPECT_EQ(Engine.EngineErr, ErrNumber(Err::InputPastEnd));
            EXPECT_TRUE(Engine.PhraseIndex.empty());
        }
    }
}

TEST_F(FuzzCorpus, MatrixFileInputs)
{
    const auto files = Inputs("mtx");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = Slurp(file);
        fuzz::MatrixFileInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        if (file.filename() == "two-rows") {
            // Rows (2,1,1,1,1,3) and (1,...,1): 7 combinations; the last
            // enumerated (one past the total) gives the empty text.
            EXPECT_EQ(Engine.NumRows, 2);
            EXPECT_EQ(Engine.SeqText, "");
        }
    }
}

}  // namespace
}  // namespace kvr
