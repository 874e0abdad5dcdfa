#include "platform/qt/forms.h"
#include "platform/qt/front_requests.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_home.h"

#include <QTest>

#include <atomic>
#include <thread>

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
