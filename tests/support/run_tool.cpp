#include "tests/support/run_tool.h"

#include "tests/support/temp_home.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace kvr::test {

int RunTool(const std::vector<std::string>& argv)
{
    std::vector<std::string> args = argv;
    std::vector<char*> ptrs;
    for (auto& a : args)
        ptrs.push_back(a.data());
    ptrs.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, ptrs[0], nullptr, nullptr, ptrs.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string PdfText(const std::string& pdfPath)
{
    std::string out = pdfPath + ".txt";
    if (RunTool({"pdftotext", "-layout", pdfPath, out}) != 0)
        return "";
    return ReadFile(out);
}

}  // namespace kvr::test
