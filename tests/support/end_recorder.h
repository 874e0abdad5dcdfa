#pragma once
// Replaces "end the program at once" while it lives and counts the calls.
#include "platform/base/terminate.h"

namespace kvr::test {

class EndRecorder {
public:
    EndRecorder()
    {
        SetEndProgramHook([this] { ++count_; });
    }
    ~EndRecorder() { SetEndProgramHook(nullptr); }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace kvr::test
