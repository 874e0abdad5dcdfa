#include "platform/base/terminate.h"

#include <cstdio>
#include <cstdlib>

namespace kvr {
namespace {
std::function<void()> endHook;
}

void EndProgram()
{
    if (endHook) {
        endHook();
        return;
    }
    std::fflush(nullptr);  // files are closed with the process; flush stdio first
    std::_Exit(0);
}

void SetEndProgramHook(std::function<void()> hook)
{
    endHook = std::move(hook);
}

}  // namespace kvr
