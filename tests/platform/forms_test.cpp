#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "platform/qt/forms.h"
#include "tests/support/qt_app.h"

#include <QPlainTextEdit>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvr {
namespace {

class Forms : public ::testing::Test {
protected:
    void SetUp() override { test::QtApp(); }
};

TEST_F(Forms, PanelClickForEitherButtonRightGivesMouseDownFirst)
{
    Form form("frmTest");
    Panel3D panel(form, "cmdPanel");
    panel.Move(0, 0, 1500, 600);
    form.Show();
    std::vector<std::string> events;
    panel.MouseDown = [&](int button, int, float, float) { events.push_back("down" + std::to_string(button)); };
    panel.Click = [&] { events.push_back("click"); };
    QTest::mouseClick(panel.Widget(), Qt::LeftButton);
    QTest::mouseClick(panel.Widget(), Qt::RightButton);
    EXPECT_EQ(events, (std::vector<std::string>{"down1", "click", "down2", "click"}));

    events.clear();
    panel.SetEnabled(false);
    QTest::mouseClick(panel.Widget(), Qt::LeftButton);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(panel.Widget()->focusPolicy(), Qt::NoFocus);
}

TEST_F(Forms, CaptionsAreKeptExactly)
{
    Form form("frmTest");
    Panel3D panel(form, "cmdPanel");
    panel.SetCaption("  <b>Save</b>  ");
    EXPECT_EQ(panel.Caption(), "  <b>Save</b>  ");
    Label label(form, "lblTest");
    label.SetCaption("<i>plain</i> \x93quoted\x94");
    EXPECT_EQ(label.Caption(), "<i>plain</i> \x93quoted\x94");
}

TEST_F(Forms, GeometryInTwips)
{
    Form form("frmTest");
    Label label(form, "lblTest");
    label.Move(150, 300, 1500, 450);
    EXPECT_EQ(label.Widget()->geometry(), QRect(10, 20, 100, 30));
    EXPECT_DOUBLE_EQ(label.Left(), 150);
    form.SetBorderStyle(BorderStyle::FixedSingle);
    form.Move(0, 0, 4215, 2625);
    EXPECT_EQ(form.Widget()->size(), QSize((4215 - 90) / 15, (2625 - 405) / 15));
}

TEST_F(Forms, ProgramChangesRaiseTheirEvents)
{
    Form form("frmTest");
    TextBox box(form, "txtTest");
    OptionButton option(form, "optTest", "Option");
    CheckBox check(form, "chkTest", " ");
    int changes = 0, optionClicks = 0, checkClicks = 0;
    box.Change = [&] { ++changes; };
    option.Click = [&] { ++optionClicks; };
    check.Click = [&] { ++checkClicks; };
    box.SetText("12");
    box.SetText("12");
    option.SetValue(true);
    check.SetValue(1);
    check.SetValue(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(optionClicks, 1);
    EXPECT_EQ(checkClicks, 1);
    box.SetMaxLength(2);
    box.SetText("");
    auto* edit = form.Widget()->findChild<QPlainTextEdit*>("txtTest");
    QTest::keyClicks(edit, "345");
    EXPECT_EQ(box.Text(), "34");
    EXPECT_EQ(edit->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(Forms, EnterAndEscClickTheDefaultAndCancelButtons)
{
    Form form("frmTest");
    CommandButton ok(form, "cmdOK", "OK");
    CommandButton cancel(form, "cmdCancel", "Cancel");
    TextBox box(form, "txtTest");
    form.SetDefaultButton(&ok);
    form.SetCancelButton(&cancel);
    std::vector<std::string> clicks;
    ok.Click = [&] { clicks.push_back("ok"); };
    cancel.Click = [&] { clicks.push_back("cancel"); };
    form.Show();
    QTest::keyClick(box.Widget(), Qt::Key_Return);
    QTest::keyClick(box.Widget(), Qt::Key_Escape);
    // A focused button takes Enter itself.
    QTest::keyClick(cancel.Widget(), Qt::Key_Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "cancel", "cancel"}));
}

TEST_F(Forms, TextBoxTakesClicksButNoMiddleClickPaste)
{
    Form form("frmTest");
    TextBox box(form, "txtTest");
    box.Move(0, 0, 3000, 375);
    form.Show();
    box.SetText("1234");
    box.SetSelStart(4);
    QWidget* area = form.Widget()->findChild<QPlainTextEdit*>("txtTest")->viewport();
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(1, area->height() / 2));
    EXPECT_EQ(box.SelStart(), 0);
    QApplication::clipboard()->setText("5", QClipboard::Selection);
    QApplication::clipboard()->setText("5");
    QTest::mouseClick(area, Qt::MiddleButton, {}, QPoint(1, area->height() / 2));
    EXPECT_EQ(box.Text(), "1234");
}

TEST_F(Forms, FixedBorderWindowsCannotBeResized)
{
    Form form("frmTest");
    form.SetBorderStyle(BorderStyle::FixedSingle);
    form.Move(0, 0, 4215, 2625);
    EXPECT_EQ(form.Widget()->minimumSize(), form.Widget()->maximumSize());
}

TEST_F(Forms, EnablingARunningTimerDoesNotRestartIt)
{
    Form form("frmTest");
    FormTimer timer(form, "Timer1");
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.SetInterval(40);
    timer.SetEnabled(true);
    // Re-enabling it again and again must not push its first tick away.
    QElapsedTimer clock;
    clock.start();
    while (ticks == 0 && clock.elapsed() < 5000) {
        timer.SetEnabled(true);
        QTest::qWait(5);
    }
    EXPECT_GE(ticks, 1);
    timer.SetInterval(0);
    int before = ticks;
    QTest::qWait(100);
    EXPECT_EQ(ticks, before);
    EXPECT_TRUE(timer.Enabled());
}

TEST_F(Forms, MessageBoxDefaultReplies)
{
    struct Case {
        int style, reply;
    };
    for (Case c : {Case{Mb::OkOnly, Mb::Ok}, Case{Mb::YesNoCancel | Mb::DefaultButton2, Mb::No},
                   Case{Mb::YesNoCancel | Mb::DefaultButton3, Mb::Cancel}, Case{Mb::YesNo, Mb::Yes},
                   Case{Mb::OkCancel | Mb::DefaultButton2, Mb::Cancel}})
        EXPECT_EQ(DefaultReply(c.style), c.reply) << c.style;
}

TEST_F(Forms, HourglassIsOneProgramWideState)
{
    SetHourglass(true);
    SetHourglass(true);
    EXPECT_TRUE(Hourglass());
    SetHourglass(false);
    EXPECT_FALSE(Hourglass());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kvr
