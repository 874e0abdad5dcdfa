#pragma once
// A desktop of the test's own: an X server (Xvfb) on a free display, with a
// window manager (openbox) that takes a click on a window or its title bar
// as a desktop's does (it focuses and raises the window) and switches
// windows on Alt+Tab. Both are started with argument vectors and ended with
// the object. What the window manager decided is read from the X server
// itself, over a connection of the session's own; clicks and keys are real
// input (XTest, through xdotool).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace kvr::test {

class XSession {
public:
    // Starts the server with one screen of width x height pixels, then the
    // window manager, and returns once the manager has taken the screen.
    // Failure() tells what went wrong when it could not.
    XSession(int width, int height);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& Failure() const { return failure_; }
    // The display's name (":7"), for DISPLAY.
    const std::string& Display() const { return display_; }

    // The windows the manager keeps, bottom to top (_NET_CLIENT_LIST_STACKING).
    std::vector<uint32_t> Stacking();
    // Whether both windows are in the stacking order, the first above the
    // second: a window that left it is in front of nothing.
    bool InFrontOf(uint32_t front, uint32_t back);
    // The window the manager made the active one (_NET_ACTIVE_WINDOW), 0 for none.
    uint32_t Active();
    // Whether the window's _NET_WM_STATE holds the state ("_NET_WM_STATE_BELOW").
    bool HasState(uint32_t window, const char* state);
    // The window a window stays in front of (WM_TRANSIENT_FOR), 0 for none.
    uint32_t TransientFor(uint32_t window);
    // The window's inside on the screen: left, top, width, height in pixels.
    struct Area {
        int Left = 0, Top = 0, Width = 0, Height = 0;
    };
    Area InsideOf(uint32_t window);
    // The height of the frame above the window's inside, its title bar
    // (_NET_FRAME_EXTENTS), in pixels.
    int FrameTop(uint32_t window);
    // Whether the window is on the screen (mapped and viewable).
    bool Viewable(uint32_t window);
    // Whether the manager shows the window: on the screen and in its
    // stacking order.
    bool Shown(uint32_t window);

    // A left click at a point of the screen; returns once the window
    // manager has handled it (false when it could not be sent).
    bool Click(int x, int y);
    // Keys pressed together, as xdotool names them ("alt+Tab"); returns
    // once the window manager has handled them.
    bool Key(const std::string& keys);
    // A task bar's or pager's request that the window be the active one
    // (_NET_ACTIVE_WINDOW); returns once the window manager has handled it.
    bool Activate(uint32_t window);
    // Returns once the window manager has handled every event that reached
    // it before the call, and the events its handling of them brought about
    // (the focus change it asked the server for): it answers a request of
    // the session's after them, twice.
    bool Settle();
    // Waits until the condition holds, checking it whenever the server
    // reports a change and after each run of meanwhile (the program's own
    // events, which may be what the condition waits for). False when the
    // server is gone or the condition still fails after a long while.
    bool WaitUntil(const std::function<bool()>& condition, const std::function<void()>& meanwhile = {});

private:
    bool StartServer(int width, int height);
    bool StartWindowManager();
    bool Connect();
    std::vector<std::string> OnDisplay() const;
    uint32_t Atom(const char* name);
    std::vector<uint32_t> WindowsOf(uint32_t window, uint32_t property);
    bool RunXdotool(const std::vector<std::string>& arguments, const std::string& what);
    bool AnswerOnce();
    void Fail(const std::string& what);

    std::string failure_;
    std::string folder_;
    std::string display_;
    int serverPid_ = -1;
    int managerPid_ = -1;
    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    uint32_t probe_ = 0;  // the session's window, which the manager answers on
};

}  // namespace kvr::test
