#pragma once
// One desktop for the whole test program: an X server and window manager
// (XSession) and the application on its display, made before the first
// test and ended after the last. Its screen is 1024 x 768 pixels, the
// screen the main program's window tests measure (wide enough for the
// main program's background).
#include "platform/qt/forms.h"
#include "tests/window_manager/x_session.h"

#include <QCoreApplication>

#include <cstdint>

namespace kvr::test {

// The session; its Failure() says why there is no desktop to test on.
XSession& Desktop();

// The form's window on the X server.
inline uint32_t XWindowOf(const Form& form)
{
    return static_cast<uint32_t>(form.Widget()->winId());
}

// The program's own events, so that what it asked of the server goes out
// and what the server sent it is handled.
inline void ProgramEvents()
{
    QCoreApplication::processEvents();
}

}  // namespace kvr::test
