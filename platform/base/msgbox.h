#pragma once
// Message boxes. Code of every layer calls MsgBox; the window layer installs
// the handler that shows a real box, and tests install one that records each
// box and gives the reply. With no handler the box goes to standard error and
// the default button is the reply.
#include <functional>
#include <string>

namespace kvr {

namespace Mb {
// Buttons
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
// Icons
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
// Default button
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;
// Replies
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Retry = 4;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace Mb

// Paragraph break inside box texts.
inline const std::string CrLf2 = "\r\n\r\n";

// Shows a box (texts in Windows-1252) and returns the reply.
int MsgBox(const std::string& text, int style, const std::string& title);

using MsgBoxHandler = std::function<int(const std::string& text, int style, const std::string& title)>;
void SetMsgBoxHandler(MsgBoxHandler handler);

// The reply of the box's default button.
int DefaultReply(int style);

}  // namespace kvr
