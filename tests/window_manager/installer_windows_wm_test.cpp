// The installer's windows under a real window manager: a click on the grey
// background leaves each window that stands over it (the locator, the
// wizard on each of its pages) in front of it, because each names the
// background as its owner on the X server, at the size it was given.
#include "installer/background_window.h"
#include "installer/install_window.h"
#include "installer/path_window.h"
#include "platform/qt/forms.h"
#include "tests/installer/locator_fixture.h"
#include "tests/window_manager/desktop.h"

#include <filesystem>
#include <memory>

namespace kvr {
namespace {

namespace fs = std::filesystem;

class InstallerUnderWindowManager : public test::LocatorTest {
protected:
    void SetUp() override
    {
        LocatorTest::SetUp();
        ASSERT_TRUE(session->Failure().empty()) << session->Failure();
    }

    // Starts the installer from a folder without the setup files: the
    // locator asks for them.
    void StartElsewhere()
    {
        const std::string elsewhere = home.Root() + "/elsewhere";
        fs::create_directories(elsewhere);
        fs::current_path(elsewhere);
    }

    // The stacking order, bottom to top, for a failure's message.
    std::string Listing() { return testing::PrintToString(session->Stacking()); }

    // The user clicks the grey of the background beside the window, or the
    // background's button on a task bar: the window stays in front of it.
    void ClickBackgroundBeside(Form* window, const std::string& what)
    {
        ASSERT_NE(window, nullptr) << what;
        ASSERT_NE(BackgroundForm(), nullptr) << what;
        const uint32_t back = test::XWindowOf(*BackgroundForm()), front = test::XWindowOf(*window);
        const bool shown = session->WaitUntil([&] { return session->Shown(back) && session->Shown(front); },
                                              test::ProgramEvents);
        ASSERT_TRUE(shown) << what << ": the window manager never showed both windows";
        EXPECT_EQ(session->TransientFor(front), back) << what << ": the window names no owner on the server";
        const test::XSession::Area inside = session->InsideOf(front);
        EXPECT_EQ(inside.Width, window->Widget()->width()) << what;
        EXPECT_EQ(inside.Height, window->Widget()->height()) << what;

        const test::XSession::Area grey = session->InsideOf(back);
        const int x = grey.Left + 10, y = grey.Top + grey.Height - 10;
        ASSERT_TRUE(x < inside.Left || y > inside.Top + inside.Height + 40) << what << ": no grey beside the window";
        ASSERT_TRUE(session->Click(x, y)) << session->Failure();
        EXPECT_TRUE(session->InFrontOf(front, back))
            << what << ": a click put the background in front of it, or a window left: " << Listing();
        // A task bar's button of the background does the same.
        ASSERT_TRUE(session->Activate(back)) << session->Failure();
        EXPECT_TRUE(session->InFrontOf(front, back))
            << what << ": the task bar put the background in front of it, or a window left: " << Listing();
    }

    test::XSession* const session = &test::Desktop();
};

TEST_F(InstallerUnderWindowManager, AClickOnTheBackgroundLeavesEachWindowOverItInFront)
{
    StartElsewhere();
    WhileShown([&](test::WindowDriver& w) {
        ClickBackgroundBeside(PathForm(), "the locator");
        OpenPath(w, SetupPath(""));
        w.PressKey(Key::Return);
    });
    RunMain();
    ASSERT_NE(InstallForm(), nullptr);
    test::WindowDriver wizard = Wizard();
    ClickBackgroundBeside(InstallForm(), "the welcome page");
    wizard.Click("cmdInstall");
    ClickBackgroundBeside(InstallForm(), "the agreement");
    wizard.Click("cmdInstall");
    ClickBackgroundBeside(InstallForm(), "the first message page");
    for (int page = 1; page <= 4; ++page)
        wizard.Click("txtInstall");
    ClickBackgroundBeside(InstallForm(), "the terms");
    ClickInstall();
    ClickBackgroundBeside(InstallForm(), "the install log");
    wizard.Click("cmdInstall");
    EXPECT_EQ(wizard.Text("lblNotice"), "New Corvane Ismerel Installed");
    ClickBackgroundBeside(InstallForm(), "the completion page");
}

}  // namespace
}  // namespace kvr
