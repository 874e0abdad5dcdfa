/*
 * Makes one X session and Qt application for the whole test program through a global test
 * environment, and hands out the session through Desktop(). If the session fails, no application
 * is made.
 */
#include "tests/window_manager/desktop.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace kvr::test {
namespace {

XSession* session = nullptr;
QApplication* app = nullptr;

class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        session = new XSession(1024, 768);
        if (!session->Failure().empty())
            return;
        setenv("DISPLAY", session->Display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The desktop has no session bus: the toolkit does not look for one.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        // These are static because QApplication keeps references to argc and argv for as long as
        // it lives.
        static int argc = 1;
        static char name[] = "kvrtest";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        // The application goes before the session, while its display still exists.
        delete app;
        app = nullptr;
        delete session;
        session = nullptr;
    }
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(
    new DesktopEnvironment);

}  // namespace

XSession& Desktop()
{
    return *session;
}

}  // namespace kvr::test
