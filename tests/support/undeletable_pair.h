#pragma once
// What keeps a Dialogue's "dlg/" file from being deleted, for the tests that
// check a delete finds it before it removes anything: each way arranges the
// hindrance, takes it away again, and names the error a delete meets.
#include "platform/base/errors.h"

#include <functional>
#include <string>
#include <vector>

namespace kvr::test {

struct UndeletablePair {
    const char* What;
    std::function<void()> Arrange, Undo;
    Err Error;
};

// In the "dlg/" folder dlg: the folder read-only, which hinders every pair
// (run it bound by permissions), and a folder at the name of one Dialogue,
// which hinders that pair only and leaves the name free when taken away.
std::vector<UndeletablePair> UndeletablePairs(const std::string& dlg, const std::string& name);

}  // namespace kvr::test
