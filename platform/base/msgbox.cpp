#include "platform/base/msgbox.h"

#include "platform/base/cp1252.h"

#include <cstdio>

namespace kvr {
namespace {
MsgBoxHandler handler;
}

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
    if (handler)
        return handler(text, style, title);
    std::fprintf(stderr, "%s\n%s\n", Cp1252ToUtf8(title).c_str(), Cp1252ToUtf8(text).c_str());
    return DefaultReply(style);
}

void SetMsgBoxHandler(MsgBoxHandler h)
{
    handler = std::move(h);
}

}  // namespace kvr
