#include "core/ui/back_window.h"
#include "platform/qt/forms.h"
#include "tests/support/program_state.h"
#include "tests/support/qt_app.h"
#include "tests/support/window_driver.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace kvr {
namespace {

class BackWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::QtApp();
        test::ResetProgramState();
        FormTimer::SetSpeedUp(100);  // 500 ms -> 5 ms, 6000 ms -> 60 ms
        ShowBack();
    }
    void TearDown() override
    {
        UnloadBack();
        FormTimer::SetSpeedUp(1);
    }
    test::WindowDriver Window() { return test::WindowDriver(BackForm()); }
    QLabel* Hint() { return &Window().Find<QLabel>("Label1"); }
    void MoveMouse() { Window().MoveMouse("frmBack"); }
    // Rests the mouse over the background until the hint cycle ends; true
    // when the hint was shown on the way.
    bool RestMouse()
    {
        MoveMouse();
        bool shown = false;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            shown = shown || Hint()->isVisible();
            return BackFlags.BackHintPhase == 1;
        }, 5000));
        shown = shown || Hint()->isVisible();
        EXPECT_TRUE(QTest::qWaitFor([&] { return BackFlags.BackHintPhase == 0; }, 5000));
        EXPECT_FALSE(Hint()->isVisible());
        return shown;
    }
};

TEST_F(BackWindow, LoadsGreyWithItsCaptionAndAHiddenHint)
{
    EXPECT_EQ(BackFlags.BackShown, 1);
    EXPECT_EQ(BackForm()->Caption(), "Corvane Orvessine");
    EXPECT_EQ(BackForm()->BackColor(), (Rgb{128, 128, 128}));
    EXPECT_FALSE(Hint()->isVisible());
    EXPECT_EQ(Hint()->text(), "Remove the background by clicking this window. To restore the background, click the "
                              "Write or Read window border.");
}

TEST_F(BackWindow, HintShowsThreeTimesUntilTheBackgroundIsClickedAway)
{
    EXPECT_TRUE(RestMouse());
    EXPECT_TRUE(RestMouse());
    EXPECT_TRUE(RestMouse());
    EXPECT_FALSE(RestMouse());

    Window().RightClick("frmBack");
    EXPECT_FALSE(BackVisible());
    EXPECT_EQ(BackFlags.BackShown, 0);

    // Shown again, the count starts anew.
    SetBackShown();
    ShowBack();
    EXPECT_TRUE(RestMouse());
}

TEST_F(BackWindow, HintGoesAwayAtOnceWhenTheMouseReachesAWorkingWindow)
{
    MoveMouse();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Hint()->isVisible(); }, 5000));
    HideBackHint();
    EXPECT_FALSE(Hint()->isVisible());
    // The pending tick only stops the timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return BackFlags.BackHintPhase == 0; }, 5000));
    EXPECT_FALSE(Hint()->isVisible());
}

}  // namespace
}  // namespace kvr
