#include "platform/base/msgbox.h"

#include "platform/base/cp1252.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace kvr {
namespace {
MsgBoxHandler handler;
int boxesUp = 0;
std::vector<std::function<void()>> waiting;

// Counts a box up while it lives.
struct BoxUp {
    BoxUp() { ++boxesUp; }
    ~BoxUp() { --boxesUp; }
    BoxUp(const BoxUp&) = delete;
    BoxUp& operator=(const BoxUp&) = delete;
};

Mb ShowBox(const std::string& text, Mb style, const std::string& title)
{
    BoxUp up;
    if (handler)
        return handler(text, style, title);
    // A box's text may name a path as the file system has it (the
    // installer's do): the path is printed as it is written.
    std::fprintf(stderr, "%s\n%s\n", TextNamingPathsToUtf8(title).c_str(), TextNamingPathsToUtf8(text).c_str());
    return DefaultReply(style);
}
}  // namespace

Mb DefaultReply(Mb style)
{
    const int which = StyleDefaultButton(style);
    switch (StyleButtons(style)) {
    case Mb::OkCancel: return which == 0 ? Mb::Ok : Mb::Cancel;
    case Mb::YesNoCancel: return which == 0 ? Mb::Yes : which == 1 ? Mb::No : Mb::Cancel;
    case Mb::YesNo: return which == 0 ? Mb::Yes : Mb::No;
    case Mb::RetryCancel: return which == 0 ? Mb::Retry : Mb::Cancel;
    default: return Mb::Ok;
    }
}

Mb MsgBox(const std::string& text, Mb style, const std::string& title)
{
    const Mb reply = ShowBox(text, style, title);
    // An action may show a box of its own, which runs what waits for it.
    while (boxesUp == 0 && !waiting.empty()) {
        auto action = std::move(waiting.front());
        waiting.erase(waiting.begin());
        action();
    }
    return reply;
}

void WhenNoBoxIsUp(std::function<void()> action)
{
    if (boxesUp == 0)
        action();
    else
        waiting.push_back(std::move(action));
}

void SetMsgBoxHandler(MsgBoxHandler h)
{
    handler = std::move(h);
}

}  // namespace kvr
