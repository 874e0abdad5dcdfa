#include "core/ui/back_window.h"
#include "platform/qt/forms.h"
#include "tests/support/program_state.h"
#include "tests/support/qt_app.h"
#include "tests/support/window_driver.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace kvr {
namespace {

class BackWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::QtAppOnScreen(1024, 768);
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
    static std::string Geometry(const QRect& r)
    {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }
    // The corner of the window's frame and the size of its inside, once
    // pending events have run: the screen's geometry when the window covers
    // the screen (no window manager means no frame).
    std::string BackGeometry()
    {
        QApplication::processEvents();
        QWidget* w = BackForm()->Widget();
        return Geometry(QRect(w->frameGeometry().topLeft(), w->size()));
    }
    void MoveMouse() { Window().MoveMouse("frmBack"); }
    // Rests the mouse over the background until the hint cycle ends; true
    // when the hint was shown on the way.
    bool RestMouse()
    {
        MoveMouse();
        bool shown = false;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                shown = shown || Hint()->isVisible();
                return BackFlags.BackHintPhase == HintTick::Hides;
            },
            5000));
        shown = shown || Hint()->isVisible();
        EXPECT_TRUE(QTest::qWaitFor([&] { return BackFlags.BackHintPhase == HintTick::Shows; }, 5000));
        EXPECT_FALSE(Hint()->isVisible());
        return shown;
    }
};

TEST_F(BackWindow, LoadsGreyWithItsCaptionAndAHiddenHint)
{
    EXPECT_EQ(BackFlags.BackShown, Background::Shown);
    EXPECT_EQ(BackForm()->Caption(), "Corvane Orvessine");
    EXPECT_EQ(BackForm()->BackColor(), (Rgb{128, 128, 128}));
    EXPECT_FALSE(Hint()->isVisible());
    EXPECT_EQ(Hint()->text(), "Remove the background by clicking this window. To restore the background, click the "
                              "Write or Read window border.");
}

// No window manager maximises windows under a bare X server: the window
// itself must take the whole screen, each time it is shown.
TEST_F(BackWindow, CoversTheScreenEachTimeItIsShown)
{
    const std::string screen = Geometry(QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(BackGeometry(), screen) << "after start-up";

    HideBack();
    ShowBack();
    EXPECT_EQ(BackGeometry(), screen) << "shown again";

    Window().Click("frmBack");
    ASSERT_FALSE(BackVisible());
    SetBackShown();
    ShowBack();
    EXPECT_EQ(BackGeometry(), screen) << "brought back after a click";
    EXPECT_EQ(BackForm()->State(), WindowState::Maximized);
}

TEST_F(BackWindow, HintShowsThreeTimesUntilTheBackgroundIsClickedAway)
{
    EXPECT_TRUE(RestMouse());
    EXPECT_TRUE(RestMouse());
    EXPECT_TRUE(RestMouse());
    EXPECT_FALSE(RestMouse());

    Window().RightClick("frmBack");
    EXPECT_FALSE(BackVisible());
    EXPECT_EQ(BackFlags.BackShown, Background::Hidden);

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return BackFlags.BackHintPhase == HintTick::Shows; }, 5000));
    EXPECT_FALSE(Hint()->isVisible());
}

}  // namespace
}  // namespace kvr
