// The main program's windows under a real window manager: the grey
// background stays behind the Write window and the Read window however it
// is brought forward (a task bar's request, Alt+Tab, a click on its title
// bar), and neither a task bar, a pager nor Alt+Tab offers it, while the
// working windows keep their place there. A click still takes it away, and
// a click on the Write window's border brings it back, behind again.
#include "core/ui/back_window.h"
#include "tests/reader/read_fixture.h"
#include "tests/window_manager/desktop.h"

#include <functional>
#include <string>
#include <vector>

namespace kvr::test {
namespace {

class MainWindowsUnderWindowManager : public ReadWindowTest {
protected:
    void SetUp() override
    {
        ReadWindowTest::SetUp();
        ASSERT_TRUE(session->Failure().empty()) << session->Failure();
    }

    // The stacking order, bottom to top, for a failure's message.
    std::string Listing() { return testing::PrintToString(session->Stacking()); }
    bool ShownByTheManager(uint32_t window)
    {
        return session->WaitUntil([&] { return session->Shown(window); }, ProgramEvents);
    }

    // Loads the Write window, which its start timer shows with the
    // background behind it, as the program starts on a wide screen.
    void Start()
    {
        Load();
        ASSERT_TRUE(BackVisible()) << "no background on the desktop's screen";
        back = XWindowOf(*BackForm());
        write = XWindowOf(W().form);
        ASSERT_TRUE(ShownByTheManager(back)) << "the window manager never showed the background";
        ASSERT_TRUE(ShownByTheManager(write)) << "the window manager never showed the Write window";
    }

    // A task bar, a pager and Alt+Tab leave the background out; the working
    // window keeps its button.
    void ExpectOutOfTaskbar(uint32_t working, const std::string& what)
    {
        EXPECT_TRUE(session->HasState(back, "_NET_WM_STATE_SKIP_TASKBAR")) << what;
        EXPECT_TRUE(session->HasState(back, "_NET_WM_STATE_SKIP_PAGER")) << what;
        EXPECT_FALSE(session->HasState(working, "_NET_WM_STATE_SKIP_TASKBAR")) << what;
        EXPECT_FALSE(session->HasState(working, "_NET_WM_STATE_SKIP_PAGER")) << what;
    }

    // The user works in the first window; each way of bringing the
    // background forward leaves it in front of the background, and the
    // others too while they are on the screen; Alt+Tab never makes the
    // background the active window. The program's own events wait
    // meanwhile: what is read is the window manager's answer alone.
    void BringTheBackgroundForward(const std::vector<uint32_t>& working, const std::string& what)
    {
        const uint32_t user = working.front();
        const test::XSession::Area grey = session->InsideOf(back), front = session->InsideOf(user);
        const int titleX = grey.Left + grey.Width / 2, titleY = grey.Top - session->FrameTop(back) / 2;
        ASSERT_LT(titleY, front.Top - session->FrameTop(user)) << what << ": the background's title bar is hidden";
        // Each way starts from the user's window, active in front, but the
        // second Alt+Tab, which goes on from the first.
        struct Way {
            std::string name;
            bool goesOn, switcher;
            std::function<bool()> bringForward;
        };
        const std::vector<Way> ways = {
            {"a task bar's request", false, false, [&] { return session->Activate(back); }},
            {"Alt+Tab", false, true, [&] { return session->Key("alt+Tab"); }},
            {"Alt+Tab again", true, true, [&] { return session->Key("alt+Tab"); }},
            {"a click on its title bar", false, false, [&] { return session->Click(titleX, titleY); }},
        };
        for (const Way& way : ways) {
            if (!way.goesOn) {
                ASSERT_TRUE(session->Activate(user)) << session->Failure();
            }
            ASSERT_TRUE(way.bringForward()) << session->Failure();
            for (uint32_t window : working) {
                if (window == user || session->Viewable(window)) {
                    EXPECT_TRUE(session->InFrontOf(window, back))
                        << what << ": " << way.name << " put the background in front of " << window
                        << ", or the window left: " << Listing();
                }
            }
            if (way.switcher) {
                EXPECT_NE(session->Active(), back) << what << ": " << way.name << " switched to the background";
            }
        }
    }

    test::XSession* const session = &test::Desktop();
    uint32_t back = 0, write = 0;
};

TEST_F(MainWindowsUnderWindowManager, TheBackgroundStaysBehindTheWriteWindow)
{
    Start();
    ExpectOutOfTaskbar(write, "as the program starts");
    BringTheBackgroundForward({write}, "the Write window");

    // A click on the grey takes the background away.
    const test::XSession::Area grey = session->InsideOf(back), front = session->InsideOf(write);
    ASSERT_LT(grey.Left + 10, front.Left);
    ASSERT_TRUE(session->Click(grey.Left + 10, grey.Top + grey.Height - 10)) << session->Failure();
    ASSERT_TRUE(session->WaitUntil([&] { return !BackVisible() && !session->Viewable(back); }, ProgramEvents));
    EXPECT_EQ(BackFlags.BackShown, Background::Hidden);

    // A click on the Write window's border brings it back, and it stays behind.
    ASSERT_TRUE(session->Click(front.Left + 2, front.Top + 2)) << session->Failure();
    ASSERT_TRUE(session->WaitUntil([&] { return BackVisible() && session->Shown(back); }, ProgramEvents))
        << "the border click did not bring the background back";
    EXPECT_EQ(BackFlags.BackShown, Background::Shown);
    EXPECT_TRUE(session->InFrontOf(write, back)) << Listing();
    ExpectOutOfTaskbar(write, "brought back");
    BringTheBackgroundForward({write}, "the Write window, the background brought back");
}

TEST_F(MainWindowsUnderWindowManager, TheBackgroundStaysBehindTheReadWindow)
{
    Start();
    OpenFrom("cmdHelp");  // the Write window minimises itself
    const uint32_t read = XWindowOf(R().form);
    ASSERT_TRUE(ShownByTheManager(read)) << "the window manager never showed the Read window";
    ASSERT_TRUE(BackVisible());
    ExpectOutOfTaskbar(read, "with the Read window open");
    // Alt+Tab restores the minimised Write window: it stays in front too.
    BringTheBackgroundForward({read, write}, "the Read window");
}

}  // namespace
}  // namespace kvr::test
