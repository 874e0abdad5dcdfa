#pragma once
// Records every message box shown while it lives and answers each with the
// next queued reply (the box's default button when none is queued).
#include "platform/base/msgbox.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {

struct ShownBox {
    std::string Text;
    Mb Style = Mb::OkOnly;
    std::string Title;
};

class MsgBoxRecorder {
public:
    MsgBoxRecorder();
    ~MsgBoxRecorder();
    void QueueReply(Mb reply) { replies_.push_back(reply); }
    // Runs action while the next box is up, before it is answered (what the
    // user or the desktop does meanwhile).
    void WhileUp(std::function<void()> action) { whileUp_ = std::move(action); }
    const std::vector<ShownBox>& Boxes() const { return boxes_; }

private:
    std::vector<ShownBox> boxes_;
    std::deque<Mb> replies_;
    std::function<void()> whileUp_;
};

}  // namespace kvr::test
