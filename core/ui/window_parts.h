#pragma once
// What the program's windows do alike with their command panels and their
// failures.
#include "platform/qt/forms.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kvr {

// Enabled and disabled always mean both the Enabled property and the
// caption's plain or inset look.
void SetPanelEnabled(Panel3D& panel, bool enabled);

// A command panel as the window designer left it: its caption in its font,
// black, on a raised panel.
struct PanelDesign {
    Panel3D* Panel;
    std::string_view Caption;
    const FontSpec* Font;
};
void DesignPanels(std::initializer_list<PanelDesign> panels);

// The keys that would paste into a box where text is only typed: the Ctrl
// key, without which Ctrl+V cannot be pressed, and Shift+Insert, which is
// cancelled. Each gives its reminder; true when the key was one of them.
bool RefusePastingKey(Key& keyCode, ShiftKey shift);

// Shows a box for a failure a window caught: what failed, the error's
// number and description, and what the user can do now.
void ReportFailure(const std::string& title, const std::string& what, const std::exception& e,
                   const std::string& consequence);

}  // namespace kvr
