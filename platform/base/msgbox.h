#pragma once
// Message boxes. Code of every layer calls MsgBox; the window layer installs
// the handler that shows a real box, and tests install one that records each
// box and gives the reply. With no handler the box goes to standard error and
// the default button is the reply.
#include "platform/base/bit_mask.h"

#include <functional>
#include <string>

namespace kvr {

// A box's style, its buttons, icon and default button combined with |, and
// the replies. The numbers are Windows' own.
enum class Mb {
    // Buttons
    OkOnly = 0,
    OkCancel = 1,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    // Icons
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    // Default button
    DefaultButton2 = 256,
    DefaultButton3 = 512,
    // Replies
    Ok = 1,
    Cancel = 2,
    Retry = 4,
    Yes = 6,
    No = 7,
};

template <>
inline constexpr bool IsBitMask<Mb> = true;

// The parts of a style: its buttons (OkOnly ... RetryCancel), its icon
// (Critical ... Information, OkOnly for none), and which button is the
// default (0 the first, 1 the second, 2 the third).
constexpr Mb StyleButtons(Mb style)
{
    return style & static_cast<Mb>(0x07);
}
constexpr Mb StyleIcon(Mb style)
{
    return style & static_cast<Mb>(0x70);
}
constexpr int StyleDefaultButton(Mb style)
{
    return (style & Mb::DefaultButton3) == Mb::DefaultButton3   ? 2
           : (style & Mb::DefaultButton2) == Mb::DefaultButton2 ? 1
                                                                : 0;
}

// Paragraph break inside box texts.
inline const std::string CrLf2 = "\r\n\r\n";

// Shows a box (texts in Windows-1252) and returns the reply.
Mb MsgBox(const std::string& text, Mb style, const std::string& title);

// Runs action at once when no box is up; otherwise once the last box up is
// answered, just before its MsgBox returns the reply: the code that showed
// the box goes on after the action.
void WhenNoBoxIsUp(std::function<void()> action);

using MsgBoxHandler = std::function<Mb(const std::string& text, Mb style, const std::string& title)>;
void SetMsgBoxHandler(MsgBoxHandler handler);

// The reply of the box's default button.
Mb DefaultReply(Mb style);

}  // namespace kvr
