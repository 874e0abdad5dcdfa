#include "tests/window_manager/x_session.h"

#include "tests/support/run_tool.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kvr::test {
namespace {

// How long a wait may last before the test gives up: a guard against a
// server or manager that never answers, far beyond any real answer.
constexpr auto kGiveUp = std::chrono::seconds(60);

// The window manager's settings, as the desktops' window managers have
// them: a press of the left button on a window or its title bar focuses it
// and raises it; Alt+Tab switches to the next window of its list.
const char* const kManagerConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-Tab">
      <action name="NextWindow">
        <finalactions>
          <action name="Focus"/>
          <action name="Raise"/>
        </finalactions>
      </action>
    </keybind>
  </keyboard>
  <mouse>
    <context name="Client Titlebar">
      <mousebind button="Left" action="Press">
        <action name="Focus"/>
        <action name="Raise"/>
      </mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// Starts a program with an argument vector and this environment, its
// output into the log file; keepOpen stays open in it. The process id, or
// -1 when it could not be started.
int Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment, const std::string& log,
          int keepOpen = -1)
{
    std::vector<std::string> args = argv, env = environment;
    std::vector<char*> argp = ExecVector(args), envp = ExecVector(env);
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0)
            ::_exit(126);
        if (keepOpen >= 0)
            ::fcntl(keepOpen, F_SETFD, 0);
        ::execvpe(argp[0], argp.data(), envp.data());
        ::_exit(127);
    }
    if (out >= 0)
        ::close(out);
    return pid;
}

// Ends a program this session started, and waits for it.
void Stop(int& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

}  // namespace

XSession::XSession(int width, int height)
{
    char folder[] = "/tmp/kvr-xsession-XXXXXX";
    if (!::mkdtemp(folder)) {
        Fail("no folder for the session");
        return;
    }
    folder_ = folder;
    if (StartServer(width, height) && Connect())
        StartWindowManager();
}

XSession::~XSession()
{
    if (connection_)
        xcb_disconnect(connection_);
    Stop(managerPid_);
    Stop(serverPid_);
    std::error_code ec;
    if (!folder_.empty())
        std::filesystem::remove_all(folder_, ec);
}

void XSession::Fail(const std::string& what)
{
    if (failure_.empty())
        failure_ = what;
}

// The server writes its display number to the pipe once it takes
// connections.
bool XSession::StartServer(int width, int height)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        Fail("no pipe");
        return false;
    }
    serverPid_ = Start({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                        std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                       OnDisplay(), folder_ + "/Xvfb.log", pipeFds[1]);
    ::close(pipeFds[1]);
    std::string number;
    pollfd in{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (::poll(&in, 1, static_cast<int>(std::chrono::milliseconds(kGiveUp).count())) > 0 &&
           ::read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(pipeFds[0]);
    if (serverPid_ <= 0 || c != '\n' || number.empty()) {
        Fail("Xvfb did not start (is it installed? scripts/setup installs it)");
        return false;
    }
    display_ = ":" + number;
    return true;
}

bool XSession::Connect()
{
    connection_ = xcb_connect(display_.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) {
        Fail("no connection to " + display_);
        return false;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    // Changes of the root window's properties wake the waits.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    probe_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    return true;
}

// The manager has taken the screen once the root window names its check
// window and that window names itself.
bool XSession::StartWindowManager()
{
    const std::string config = folder_ + "/rc.xml";
    std::ofstream(config) << kManagerConfig;
    managerPid_ = Start({"openbox", "--sm-disable", "--config-file", config}, OnDisplay(), folder_ + "/openbox.log");
    const uint32_t check = Atom("_NET_SUPPORTING_WM_CHECK");
    const bool up = managerPid_ > 0 && WaitUntil([&] {
                        const std::vector<uint32_t> w = WindowsOf(root_, check);
                        return !w.empty() && WindowsOf(w[0], check) == w;
                    });
    if (!up)
        Fail("openbox did not take the screen (is it installed? scripts/setup installs it)");
    return up;
}

// The test's environment, its programs on the session's display.
std::vector<std::string> XSession::OnDisplay() const
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0)
            env.emplace_back(*e);
    if (!display_.empty())
        env.push_back("DISPLAY=" + display_);
    return env;
}

uint32_t XSession::Atom(const char* name)
{
    auto* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const uint32_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

// The 32-bit values of a window's property (windows, numbers), none when
// it is not set.
std::vector<uint32_t> XSession::WindowsOf(uint32_t window, uint32_t property)
{
    std::vector<uint32_t> values;
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::vector<uint32_t> XSession::Stacking()
{
    return WindowsOf(root_, Atom("_NET_CLIENT_LIST_STACKING"));
}

bool XSession::InFrontOf(uint32_t front, uint32_t back)
{
    const std::vector<uint32_t> s = Stacking();
    const auto frontAt = std::find(s.begin(), s.end(), front), backAt = std::find(s.begin(), s.end(), back);
    return frontAt != s.end() && backAt != s.end() && frontAt > backAt;
}

uint32_t XSession::Active()
{
    const std::vector<uint32_t> active = WindowsOf(root_, Atom("_NET_ACTIVE_WINDOW"));
    return active.empty() ? 0 : active[0];
}

bool XSession::HasState(uint32_t window, const char* state)
{
    const std::vector<uint32_t> states = WindowsOf(window, Atom("_NET_WM_STATE"));
    return std::find(states.begin(), states.end(), Atom(state)) != states.end();
}

uint32_t XSession::TransientFor(uint32_t window)
{
    const std::vector<uint32_t> owner = WindowsOf(window, XCB_ATOM_WM_TRANSIENT_FOR);
    return owner.empty() ? 0 : owner[0];
}

XSession::Area XSession::InsideOf(uint32_t window)
{
    Area area;
    auto* geometry = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    auto* at = xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0),
                                               nullptr);
    if (geometry && at)
        area = {at->dst_x, at->dst_y, geometry->width, geometry->height};
    std::free(geometry);
    std::free(at);
    return area;
}

bool XSession::Shown(uint32_t window)
{
    const std::vector<uint32_t> s = Stacking();
    return std::find(s.begin(), s.end(), window) != s.end() && Viewable(window);
}

int XSession::FrameTop(uint32_t window)
{
    // left, right, top, bottom
    const std::vector<uint32_t> extents = WindowsOf(window, Atom("_NET_FRAME_EXTENTS"));
    return extents.size() == 4 ? static_cast<int>(extents[2]) : 0;
}

bool XSession::Viewable(uint32_t window)
{
    auto* reply = xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

bool XSession::RunXdotool(const std::vector<std::string>& arguments, const std::string& what)
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const int pid = Start(argv, OnDisplay(), folder_ + "/xdotool.log");
    int status = -1;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail("xdotool could not " + what + " (is it installed? scripts/setup installs it)");
        return false;
    }
    return Settle();
}

bool XSession::Click(int x, int y)
{
    return RunXdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}, "click");
}

bool XSession::Key(const std::string& keys)
{
    return RunXdotool({"key", keys}, "press " + keys);
}

bool XSession::Activate(uint32_t window)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = Atom("_NET_ACTIVE_WINDOW");
    request.data.data32[0] = 2;  // from a pager or task bar
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
    return Settle();
}

// The events the manager's handling brought about reach it after the first
// request, before the second: the server makes them as it carries out what
// the manager asked, and the manager asked before it answered.
bool XSession::Settle()
{
    return AnswerOnce() && AnswerOnce();
}

// The manager answers a request for the frame a window would get by setting
// _NET_FRAME_EXTENTS on it; it handles its events in turn, so once the
// answer is there, everything before the request has been handled too.
bool XSession::AnswerOnce()
{
    const uint32_t extents = Atom("_NET_FRAME_EXTENTS");
    xcb_delete_property(connection_, probe_, extents);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = probe_;
    request.type = Atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
    return WaitUntil([&] { return !WindowsOf(probe_, extents).empty(); });
}

bool XSession::WaitUntil(const std::function<bool()>& condition, const std::function<void()>& meanwhile)
{
    const auto end = std::chrono::steady_clock::now() + kGiveUp;
    pollfd in{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (!xcb_connection_has_error(connection_) && std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        if (meanwhile)
            meanwhile();
        // Woken by the server's next event (one read already is taken at
        // once), or soon to run meanwhile again.
        bool queued = false;
        while (xcb_generic_event_t* e = xcb_poll_for_queued_event(connection_)) {
            std::free(e);
            queued = true;
        }
        if (!queued)
            ::poll(&in, 1, meanwhile ? 10 : 1000);
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection_))
            std::free(e);
    }
    return false;
}

}  // namespace kvr::test
