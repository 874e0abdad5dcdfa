#include "platform/qt/forms.h"
#include "platform/qt/front_requests.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_home.h"

#include <QTest>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace kvr {
namespace {

class FrontRequests : public ::testing::Test {
protected:
    void SetUp() override { test::QtApp(); }
    // A second start asks from a process of its own; a thread stands in for
    // it here, while this one runs the message loop as the running program.
    static bool AskFromAnotherThread(const std::string& key)
    {
        std::atomic<int> answer{-1};
        std::thread asker([&] { answer = AskToComeToFront(key) ? 1 : 0; });
        bool done = QTest::qWaitFor([&] { return answer >= 0; }, 30000);
        asker.join();
        return done && answer == 1;
    }
    test::TempHome home{false};  // its runtime folder holds the sockets
};

TEST_F(FrontRequests, TheListenerForTheKeyAnswersEachRequest)
{
    const std::string key = home.Root() + "/install", otherKey = home.Root() + "/other install";
    EXPECT_FALSE(AskFromAnotherThread(key)) << "nobody listens yet";

    int requests = 0;
    ASSERT_TRUE(ListenForFrontRequests(key, [&] { ++requests; }));
    EXPECT_TRUE(AskFromAnotherThread(key));
    EXPECT_TRUE(AskFromAnotherThread(key));
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(AskFromAnotherThread(otherKey));
    EXPECT_EQ(requests, 2);

    // Listening for another key ends the first.
    ASSERT_TRUE(ListenForFrontRequests(otherKey, [&] { requests += 10; }));
    EXPECT_FALSE(AskFromAnotherThread(key));
    EXPECT_TRUE(AskFromAnotherThread(otherKey));
    EXPECT_EQ(requests, 12);
}

// A socket file left by a program that ended is replaced; an asker that
// gives up before its answer leaves the listener running, and it answers the
// next one.
TEST_F(FrontRequests, ALeftSocketAndAnAskerThatGaveUpAreNoHindrance)
{
    const std::string key = home.Root() + "/install";
    ASSERT_TRUE(ListenForFrontRequests(key, [] {}));
    std::filesystem::path socketFile;
    for (const auto& entry : std::filesystem::directory_iterator(home.RuntimeDir()))
        socketFile = entry.path();
    ASSERT_FALSE(socketFile.empty());
    ASSERT_TRUE(ListenForFrontRequests(home.Root() + "/other install", [] {}));
    ASSERT_FALSE(std::filesystem::exists(socketFile)) << "ending a listener removes its socket";

    // The file of a socket nobody listens at any more.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketFile.c_str(), sizeof address.sun_path - 1);
    int left = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(left);
    int requests = 0;
    ASSERT_TRUE(ListenForFrontRequests(key, [&] { ++requests; }));

    int gaveUp = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(connect(gaveUp, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(gaveUp);
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 30000));
    EXPECT_TRUE(AskFromAnotherThread(key));
    EXPECT_EQ(requests, 2);
}

// The window the user works in comes to the front, restored when it was
// minimised; a window kept out of the task bar (a background) and a window
// loaded but hidden stay as they were.
TEST_F(FrontRequests, TheWindowTheUserWorksInComesToTheFront)
{
    Form background("frmBackground");
    background.SetShowInTaskbar(false);
    background.Show();
    Form hidden("frmHidden");
    Form work("frmWork");
    work.Show();
    int resizes = 0;
    work.Resize = [&] { ++resizes; };

    for (WindowState state : {WindowState::Minimized, WindowState::Normal}) {
        work.SetWindowState(state);
        background.BringToFront();
        ASSERT_TRUE(QTest::qWaitForWindowActive(background.Widget()));
        resizes = 0;

        BringProgramToFront();
        EXPECT_EQ(work.State(), WindowState::Normal);
        EXPECT_EQ(resizes > 0, state == WindowState::Minimized) << "restoring runs Resize";
        EXPECT_TRUE(QTest::qWaitForWindowActive(work.Widget()));
        EXPECT_TRUE(background.Visible());
        EXPECT_FALSE(hidden.Visible());
    }
}

}  // namespace
}  // namespace kvr
