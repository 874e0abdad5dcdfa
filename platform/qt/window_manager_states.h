#pragma once
// Inside the window layer: what a window asks of an X11 window manager
// beyond what the toolkit asks for it.
class QWidget;

namespace kvr::layer {

// Asks the window manager to leave the window out of task bars and pagers
// (_NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER); window
// managers leave such a window out of their window switcher (Alt+Tab) too.
// Called each time the window is about to be mapped: a window manager reads
// the states as the window appears and drops them when it is hidden. The
// toolkit keeps them as it writes its own. Nothing happens on a platform
// other than X11.
void LeaveOutOfTaskbar(QWidget* window);

}  // namespace kvr::layer
