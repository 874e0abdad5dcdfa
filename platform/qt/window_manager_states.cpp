/*
 * Adds the skip-taskbar and skip-pager states to a top-level window's _NET_WM_STATE over the
 * application's XCB connection. It interns the atom names, reads the current state list, appends
 * only the states it lacks, and writes the whole list back only when one was added, then flushes.
 * Without an X11 connection, or for a widget that is not a window, nothing happens.
 */
#include "platform/qt/window_manager_states.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kvr::layer {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // A null reply gives XCB_ATOM_NONE; the reply is freed either way.
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window's _NET_WM_STATE as it stands.
std::vector<xcb_atom_t> States(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    std::vector<xcb_atom_t> states;
    auto* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr);
    // A missing property, or one of another type or format, leaves the list empty. The request's
    // length of 1024 counts 32-bit units, so at most 1024 states are read.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The value length is in bytes, so dividing by four gives the number of atoms.
        states.assign(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return states;
}

}  // namespace

void LeaveOutOfTaskbar(QWidget* window)
{
    // The offscreen platform answers for X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window->isWindow())
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t property = Atom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states = States(connection, id, property);
    const std::size_t before = states.size();
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t state = Atom(connection, name);
        // Skips atoms that could not be interned and states already present, so no state is listed
        // twice.
        if (state != XCB_ATOM_NONE && std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    }
    if (states.size() == before)
        return;
    // Replace mode writes the whole list, so the states read before stay set.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

}  // namespace kvr::layer
