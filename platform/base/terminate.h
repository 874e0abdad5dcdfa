#pragma once
// Ending the program at once: open files are closed, no window runs its
// close handling.
#include <functional>

namespace kvr {

// Ends the process with exit code 0. Under a test hook the hook runs
// instead and the call returns; callers return straight after it.
void EndProgram();
// Test seam: nullptr restores the real end.
void SetEndProgramHook(std::function<void()> hook);

}  // namespace kvr
