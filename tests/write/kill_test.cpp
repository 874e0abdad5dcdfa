// A Write window killed with SIGKILL right after an exchange: the next start
// resumes the Dialogue with that exchange, the temporary files byte for byte
// what a close at that moment writes. The window runs in a child process
// (this test program, started again on one test), which holds the exchange
// and reports its Dialogue, then is killed where it stands.
#include "core/values/values_file.h"
#include "engine/exchange.h"
#include "tests/write/write_fixture.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

// The exchanges each of which is kept at once.
enum class Held { EntryAnswered, IdeaSelected, CommentCommitted, PairRemoved };

constexpr const char* kReportVariable = "KVR_KILLED_WINDOW_REPORT";
constexpr const char* kCaseVariable = "KVR_KILLED_WINDOW_CASE";

class KilledWriteWindow : public WriteWindowTest {
protected:
    void Hold(Held exchange)
    {
        Load();
        switch (exchange) {
        case Held::EntryAnswered:
            D().Click("cmdConverse");
            ConversePair("why do I keep my plans to myself?");
            break;
        case Held::IdeaSelected:
            ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
            for (const char* idea : {"fear", "shame", "an old hurt"})
                Idea(idea);
            D().Click("cmdNew");  // Select
            ASSERT_EQ(S().PairState, Pair::Added);
            break;
        case Held::CommentCommitted:
            D().Click("cmdNotate");
            Enter("I want to remember this evening.");
            ASSERT_EQ(S().CycleCount, 1);
            break;
        case Held::PairRemoved:
            D().Click("cmdConverse");
            ConversePair("why do I keep my plans to myself?");
            D().Type("\n");
            ConversePair("what would change if I said them aloud?");
            ASSERT_EQ(S().CycleCount, 2);
            D().Click("cmdRemove");
            ASSERT_EQ(S().CycleCount, 1);
            break;
        }
    }
};

// The child: holds the exchange, writes what a close would keep now into
// the report folder, names its install folder, and waits to be killed.
TEST_F(KilledWriteWindow, ChildHoldsAnExchangeUntilKilled)
{
    const char* report = std::getenv(kReportVariable);
    if (!report)
        GTEST_SKIP() << "the child of KeptAtEveryExchange";
    const std::string folder = report;
    WriteFile(folder + "/root", home.Root());
    Hold(static_cast<Held>(std::atoi(std::getenv(kCaseVariable))));
    WriteFile(folder + "/" + KeptInspiration, Exchange.CurInspiration);
    WriteFile(folder + "/" + KeptDialogue, S().DialogueText);
    WriteFile(folder + "/" + KeptSuggestion, Exchange.CurSuggestion);
    WriteFile(folder + "/" + KeptCycles, ValueLineWriter().Number(S().CycleCount).EndLine().Bytes());
    WriteFile(folder + "/install.new", Install(""));
    fs::rename(folder + "/install.new", folder + "/install");
    for (;;)
        QTest::qWait(1000);
}

pid_t StartChild(const std::string& report, Held exchange)
{
    setenv(kReportVariable, report.c_str(), 1);
    setenv(kCaseVariable, std::to_string(static_cast<int>(exchange)).c_str(), 1);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=KilledWriteWindow.ChildHoldsAnExchangeUntilKilled";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t pid = 0;
    const int started = posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ);
    unsetenv(kReportVariable);
    unsetenv(kCaseVariable);
    return started == 0 ? pid : 0;
}

// The killed child's temporary home, which its own end never removed, is
// removed with this object.
class ChildHome {
public:
    explicit ChildHome(const std::string& report, const std::string& ownRoot)
        : root_(ReadFile(report + "/root")), temp_(fs::path(ownRoot).parent_path())
    {
    }
    ~ChildHome()
    {
        if (!root_.empty() && root_.parent_path() == temp_ && root_.filename().string().rfind("kvrtest-", 0) == 0)
            fs::remove_all(root_);
    }

private:
    fs::path root_, temp_;
};

// Waits for the child's report while it runs; the guard against a hung
// child is no measure of speed.
bool Reported(pid_t pid, const std::string& report)
{
    for (int i = 0; i < 1200; ++i) {
        if (fs::exists(report + "/install"))
            return true;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST_F(KilledWriteWindow, KeptAtEveryExchange)
{
    const struct {
        const char* what;
        Held exchange;
        const char* kept;  // the block the Dialogue ends with
    } cases[] = {{"an entry answered", Held::EntryAnswered, "Why do I keep my plans to myself?\x94\r\n\t"},
                 {"an idea selected", Held::IdeaSelected, "Why do I avoid my old friends?\x94\r\n\tYour idea "},
                 {"a Comment committed", Held::CommentCommitted, "\r\n\r\n\t\x93I want to remember this evening.\x94"},
                 {"a pair removed", Held::PairRemoved, "Why do I keep my plans to myself?\x94\r\n\t"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string report = home.Root() + "/report";
        fs::remove_all(report);
        fs::create_directories(report);
        const pid_t child = StartChild(report, c.exchange);
        ASSERT_NE(child, 0);
        const bool reported = Reported(child, report);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const ChildHome childHome(report, home.Root());
        ASSERT_TRUE(reported);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The child's kept files, byte for byte, and no journal or new file.
        const std::string childExe = ReadFile(report + "/install") + InstallLayout::Exe;
        for (const std::string& file : KeptSet)
            EXPECT_EQ(ReadFile(childExe + "/" + file), ReadFile(report + "/" + file)) << file;
        for (const auto& e : fs::directory_iterator(childExe)) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name.find(".new") == std::string::npos && name != KeptJournal) << name;
        }

        // The next start resumes it.
        for (const std::string& file : KeptSet)
            fs::copy_file(childExe + "/" + file, ExeFile(file), fs::copy_options::overwrite_existing);
        Load();
        EXPECT_EQ(S().DialogueText, ReadFile(report + "/" + KeptDialogue));
        EXPECT_NE(S().DialogueText.find(c.kept), std::string::npos) << S().DialogueText;
        EXPECT_EQ(S().CycleCount, 1);
        EXPECT_EQ(Text("cmdRemove"), "Continue");
        EXPECT_EQ(Title().rfind("Corvane Ismerel -- Dialogue, 1 Page, 0 Days -- ", 0), 0u) << Title();
    }
}

}  // namespace
}  // namespace kvr::test
