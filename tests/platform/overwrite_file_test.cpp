// A scratch file overwritten in place, whatever stands at its name.
#include "platform/base/files.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvr {
namespace {

// A FIFO at the name, which nothing reads, is never waited on: it is
// removed and a file of the program's own takes its place. The overwrite
// runs in a child process that an alarm ends should the open wait, so that
// a wait fails this test instead of holding up the run.
TEST(OverwriteFile, AFifoAtTheNameIsNeverWaitedOn)
{
    test::TempHome home{false};
    const std::string path = home.Root() + "/z_seq.tmp";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(30);
        try {
            OverwriteFile(path, "3, 4\r\n");
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << "the open waited on the FIFO";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // Read only once a file stands there: the FIFO would keep its reader
    // waiting too.
    ASSERT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(test::ReadFile(path), "3, 4\r\n");
}

}  // namespace
}  // namespace kvr
