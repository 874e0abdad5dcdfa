#pragma once
// Hover help, as the Write and Read windows give it: a command panel under
// the mouse is highlighted at once (blue, underlined) and its help line is
// queued; at the next tick of the window's hover timer the Instruction box
// shows the line, seven ticks later the window's instruction comes back and
// the timer stops. The tick counter is one value for both windows
// (ReaderCoupling.HintTicks). Each window owns one HoverHelp over its own
// Instruction box and timer and supplies the help lines.
#include "platform/qt/forms.h"

#include <optional>
#include <string>

namespace kvr {

class HoverHelp {
public:
    // note: the window's Instruction box; timer: its hover timer (given the
    // 1250 ms interval here); instructionText and instructionColor: the
    // window's current instruction, which the box shows whenever no help
    // line is shown.
    HoverHelp(Panel3D& note, FormTimer& timer, const std::string& instructionText, const Rgb& instructionColor);

    // The panel highlighted last; the window sets it when it loads, so that
    // it always refers to a panel.
    Panel3D* HoverPanel = nullptr;
    // The help line queued for the Instruction box.
    std::string HoverText;

    // The mouse moves over a command panel. Nothing happens while the panel
    // is highlighted already; otherwise the highlight moves to it and text
    // (none keeps the line queued before) is queued.
    void HoverOn(Panel3D& panel, const std::optional<std::string>& text);
    // Queues a help line: shown at the next tick, for seven ticks.
    void Queue(const std::string& text);
    // The timer's tick.
    void Tick();

    // The highlighted panel's caption is black again, without underline.
    void EndHighlight();
    // A command click: the highlight ends and the next tick gives the
    // instruction back and stops the timer.
    void EndHint();
    // A move over a text box: as EndHint, with the instruction back at once.
    void EndHintNow();
    // Shows the window's instruction now.
    void ShowInstruction();

    // The mouse moves over the Instruction box: lead is shown at once and
    // keyLine, the window's function-key line, at the next tick; nothing
    // happens while the box shows keyLine already.
    void NoteHover(const std::string& lead, const std::string& keyLine);

    // The window border (the form and its frame panel). A move hints at the
    // Background window while it is hidden, and otherwise gives the
    // instruction back at once and ends the Background window's own hint. A
    // press brings the Background window back, on a wide screen only, and
    // gives the window the focus again.
    void BorderMove();
    void BorderDown(Form& window);

private:
    bool IsHighlighted(const Panel3D& panel) const;

    Panel3D& note_;
    FormTimer& timer_;
    const std::string& instructionText_;
    const Rgb& instructionColor_;
};

}  // namespace kvr
