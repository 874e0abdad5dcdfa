/*
 * Installs a handler that records each box, runs a pending WhileUp action once (exchange clears it
 * first), then answers with the oldest queued reply, or DefaultReply when none is queued.
 */
#include "tests/support/msgbox_recorder.h"

#include <utility>

namespace kvr::test {

MsgBoxRecorder::MsgBoxRecorder()
{
    SetMsgBoxHandler([this](const std::string& text, Mb style, const std::string& title) {
        boxes_.push_back({text, style, title});
        if (auto action = std::exchange(whileUp_, nullptr))
            action();
        if (replies_.empty())
            return DefaultReply(style);
        Mb r = replies_.front();
        replies_.pop_front();
        return r;
    });
}

MsgBoxRecorder::~MsgBoxRecorder()
{
    SetMsgBoxHandler(nullptr);
}

}  // namespace kvr::test
