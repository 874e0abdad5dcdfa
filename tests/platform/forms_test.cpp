/*
 * Checks the Qt wrappers for windows, controls, timers and message boxes by driving real widgets
 * and recording what reaches the handlers a test assigns. Every test first gets the Qt application
 * from test::QtApp. It then builds a Form and controls on it by name, places them in twips with
 * Move, and feeds input through QTest or test::WindowDriver. Most tests compare the recorded event
 * names, in order, against an expected list. Others read properties back, count the pixels of a
 * grabbed widget image, or call helpers such as ScaledOuterSize, DefaultReply and WhenNoBoxIsUp
 * directly.
 */
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "platform/qt/forms.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/qt_app.h"
#include "tests/support/window_driver.h"

#include <QClipboard>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace kvr {
namespace {

// The buttons of a mouse event as their number (1 Left, 2 Right, 4 Middle).
std::string ButtonNumber(Mouse buttons)
{
    // Mouse is a bit set, so a combination prints as the sum of its bits: left with right gives
    // "3".
    return std::to_string(static_cast<int>(buttons));
}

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
    panel.MouseDown = [&](Mouse button, ShiftKey, float, float) { events.push_back("down" + ButtonNumber(button)); };
    panel.Click = [&] { events.push_back("click"); };
    QTest::mouseClick(panel.Widget(), Qt::LeftButton);
    QTest::mouseClick(panel.Widget(), Qt::RightButton);
    // Either button gives MouseDown with its number and then Click, so right clicks count as
    // clicks on a panel.
    EXPECT_EQ(events, (std::vector<std::string>{"down1", "click", "down2", "click"}));

    events.clear();
    // A disabled panel gets no events at all, and a panel never takes keyboard focus.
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
    // Leading and trailing spaces and markup-like text come back unchanged, and so do the two high
    // bytes in the label: nothing is trimmed, read as rich text or re-encoded.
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
    // At 15 twips per pixel, 150, 300, 1500 and 450 become 10, 20, 100 and 30, while Left reads
    // back in twips.
    EXPECT_EQ(label.Widget()->geometry(), QRect(10, 20, 100, 30));
    EXPECT_DOUBLE_EQ(label.Left(), 150);
    form.SetBorderStyle(BorderStyle::FixedSingle);
    form.Move(0, 0, 4215, 2625);
    // With a fixed single border the outer size includes a frame of 90 twips across and 405 down,
    // so 4215 × 2625 leaves 4125/15 by 2220/15, that is 275 × 148 pixels inside.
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
    // The two identical SetText calls are expected to raise Change twice, while a repeated
    // SetValue(1) raises no second Click. Setting a value from code raises Click as a user's click
    // would.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(optionClicks, 1);
    EXPECT_EQ(checkClicks, 1);
    box.SetMaxLength(2);
    box.SetText("");
    auto* edit = form.Widget()->findChild<QPlainTextEdit*>("txtTest");
    QTest::keyClicks(edit, "345");
    // With MaxLength 2, typing "345" into the empty box keeps only "34".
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
    // Enter in the text box clicks the default button and Esc clicks the cancel button. Enter on
    // the focused cancel button clicks that button, not the default.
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
    // With the caret at the end, a left click at the box's left edge moves it to 0, so clicks
    // reach the editor.
    EXPECT_EQ(box.SelStart(), 0);
    QApplication::clipboard()->setText("5", QClipboard::Selection);
    QApplication::clipboard()->setText("5");
    // Both the X selection and the clipboard hold "5", so a middle-click paste from either source
    // would show in the text.
    QTest::mouseClick(area, Qt::MiddleButton, {}, QPoint(1, area->height() / 2));
    EXPECT_EQ(box.Text(), "1234");
}

// Click is the left button's: the right and the middle button give
// MouseDown and MouseUp only, so that a window can give them a meaning of
// its own.
TEST_F(Forms, TextBoxClickComesWithTheLeftButtonOnly)
{
    Form form("frmTest");
    TextBox box(form, "txtTest");
    box.Move(0, 0, 3000, 375);
    form.Show();
    std::vector<std::string> events;
    box.MouseDown = [&](Mouse button, ShiftKey, float, float) { events.push_back("down" + ButtonNumber(button)); };
    box.MouseUp = [&](Mouse button, ShiftKey, float, float) { events.push_back("up" + ButtonNumber(button)); };
    box.Click = [&] { events.push_back("click"); };
    QWidget* area = form.Widget()->findChild<QPlainTextEdit*>("txtTest")->viewport();
    QTest::mouseClick(area, Qt::RightButton);
    QTest::mouseClick(area, Qt::MiddleButton);
    QTest::mouseClick(area, Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<std::string>{"down2", "up2", "down4", "up4", "down1", "up1", "click"}));
}

// A control's Visible is its own property: it stays as the program set it
// while its window is hidden, and a window's is whether it is shown.
TEST_F(Forms, VisibleIsTheControlsOwnPropertyWhileTheWindowIsHidden)
{
    Form form("frmTest");
    Panel3D shown(form, "cmdShown");
    Panel3D hidden(form, "cmdHidden");
    TextBox box(form, "txtTest");
    hidden.SetVisible(false);
    // Before Show the window is not visible, but each control reports the value the program set.
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(shown.Visible());
    EXPECT_TRUE(box.Visible());
    EXPECT_FALSE(hidden.Visible());
    box.SetVisible(false);
    box.SetVisible(true);
    EXPECT_TRUE(box.Visible());

    form.Show();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(shown.Visible());
    EXPECT_FALSE(hidden.Visible());
    form.Hide();
    EXPECT_FALSE(form.Visible());
    // Hiding the window leaves each control's Visible as it was set.
    EXPECT_TRUE(shown.Visible());
    EXPECT_FALSE(hidden.Visible());
    hidden.SetVisible(true);
    EXPECT_TRUE(hidden.Visible());
}

// The design face is drawn at the width it was designed with: a long
// instruction fits in one line of the 285-twip Instruction box at the
// display sizes 1 to 3 (scale and panel font size). At size 0 the box is a
// tenth narrower with the same font, and the longest texts overflow it: they
// stay on one line, never cut in half by a wrap.
TEST_F(Forms, DesignFaceCaptionFitsItsOneLinePanelAtEveryDisplaySize)
{
    const std::string caption =
        "Reflect upon the Inspiration and Suggestion to compose your thoughts before you begin. "
        "Click either text to change it.";
    struct Case {
        double scale;
        float size;
        bool fits;
    };
    // Each case pairs a scale with a panel font size. Scale 0.9 is display size 0, where the
    // caption is expected not to fit.
    for (Case c : {Case{0.9, 8.25f, false}, {1.0, 8.25f, true}, {1.21, 9.75f, true}, {1.45, 12.0f, true}}) {
        Form form("frmTest");
        Panel3D note(form, "txtNote");
        // Every designed twip value is multiplied by the scale; for example, the 285-twip height
        // becomes 344.85 at 1.21.
        note.Move(480 * c.scale, 5640 * c.scale, 8535 * c.scale, 285 * c.scale);
        note.SetFont({"MS Sans Serif", c.size});
        note.SetCaption(caption);
        form.Move(0, 0, 9495 * c.scale, 6375 * c.scale);
        form.Show();
        QFontMetrics m(note.Widget()->font());
        if (c.fits) {
            // The caption must fit inside the panel with 4 pixels of width and 2 of height to
            // spare for the border.
            EXPECT_LE(m.horizontalAdvance(QString::fromStdString(caption)), note.Widget()->width() - 4) << c.scale;
        }
        EXPECT_LE(m.height(), note.Widget()->height() - 2) << c.scale;

        // Painted: ink on one line only, none on the panel's edges.
        note.SetBevelOuter(Bevel::None);
        QImage shot = note.Widget()->grab().toImage();
        const QRgb ground = shot.pixel(0, 0);
        int top = shot.height(), bottom = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != ground) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // No ink on the first or last row means the text line sits inside the panel and is not
        // clipped.
        EXPECT_GT(top, 0) << c.scale;
        EXPECT_LT(bottom, shot.height() - 1) << c.scale;
    }
}

TEST_F(Forms, FixedBorderWindowsCannotBeResized)
{
    Form form("frmTest");
    form.SetBorderStyle(BorderStyle::FixedSingle);
    form.Move(0, 0, 4215, 2625);
    // Equal minimum and maximum sizes leave the user no room to resize the window.
    EXPECT_EQ(form.Widget()->minimumSize(), form.Widget()->maximumSize());
}

TEST_F(Forms, EnablingARunningTimerDoesNotRestartIt)
{
    Form form("frmTest");
    FormTimer timer(form, "Tn");
    // The timer is the form's child, found by its name.
    auto* qt = form.Widget()->findChild<QTimer*>("Tn");
    ASSERT_NE(qt, nullptr);
    timer.SetInterval(10000);
    timer.SetEnabled(true);
    // Once it has run down well clear of its interval, enabling it again and
    // setting the same interval leave it running toward the same end: a
    // restart would give it the whole interval again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return qt->remainingTime() <= 9900; }));
    const int left = qt->remainingTime();
    timer.SetEnabled(true);
    timer.SetInterval(10000);
    EXPECT_TRUE(qt->isActive());
    EXPECT_LE(qt->remainingTime(), left);

    // An interval of 0 stops it though it stays enabled; a new interval
    // starts it again.
    timer.SetInterval(0);
    // An interval of 0 stops the QTimer while Enabled stays true, so a later nonzero interval
    // starts it again.
    EXPECT_FALSE(qt->isActive());
    EXPECT_TRUE(timer.Enabled());
    timer.SetInterval(1250);
    EXPECT_TRUE(qt->isActive());
    timer.SetEnabled(false);
    EXPECT_FALSE(qt->isActive());

    // Ticks come through the event loop.
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.SetInterval(20);
    timer.SetEnabled(true);
    // qWaitFor runs the event loop for up to 5000 ms; at a 20 ms interval, two ticks should arrive
    // well within that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
}

TEST_F(Forms, ScaledOuterSizeKeepsTheFrame)
{
    struct Case {
        double width, height, scale, outerWidth, outerHeight;
    };
    // The frame stays fixed while the inside scales: (9495 − 90) × 0.9 + 90 = 8554.5 and (6375 −
    // 405) × 0.9 + 405 = 5778.
    for (Case c : {Case{9495, 6375, 0.9, 8554.5, 5778}, Case{9495, 6375, 1.0, 9495, 6375},
                   Case{9495, 6375, 1.21, 11470.05, 7628.7}, Case{9495, 6375, 1.45, 13727.25, 9061.5},
                   Case{10455, 7575, 1.45, 15119.25, 10801.5}, Case{10455, 7575, 0.9, 9418.5, 6858}}) {
        SizeTwips s = ScaledOuterSize(c.width, c.height, c.scale);
        EXPECT_NEAR(s.Width, c.outerWidth, 1e-6) << c.width << " at " << c.scale;
        EXPECT_NEAR(s.Height, c.outerHeight, 1e-6) << c.height << " at " << c.scale;
    }
}

// These asserts fail the build if any of these wrapper types becomes copyable.
static_assert(!std::is_copy_constructible_v<TextBox> && !std::is_copy_assignable_v<TextBox>);
static_assert(!std::is_copy_constructible_v<Form> && !std::is_copy_constructible_v<Panel3D>);
static_assert(!std::is_copy_constructible_v<ListBox> && !std::is_copy_constructible_v<FormTimer>);

TEST_F(Forms, PanelStylesAndColoursReadBack)
{
    // The outer bevels and text styles carry the numbers the windows use.
    EXPECT_EQ(static_cast<int>(Bevel::None), 0);
    EXPECT_EQ(static_cast<int>(Bevel::Inset), 1);
    EXPECT_EQ(static_cast<int>(Bevel::Raised), 2);
    EXPECT_EQ(static_cast<int>(TextStyle3D::Inset), 3);

    Form form("frmTest");
    Panel3D panel(form, "cmdSave");
    panel.Move(0, 0, 1335, 375);
    panel.SetCaption("Save");
    // The Bold check further down shows that the first flag after the size is bold.
    panel.SetFont({"MS Sans Serif", 12, true, false});
    panel.SetBackColor({190, 190, 196});
    panel.SetForeColor({0, 0, 192});
    panel.SetFontUnderline(true);
    EXPECT_EQ(panel.BackColor(), (Rgb{190, 190, 196}));
    EXPECT_EQ(panel.ForeColor(), (Rgb{0, 0, 192}));
    EXPECT_TRUE(panel.Font().Underline);
    EXPECT_TRUE(panel.Widget()->font().underline());
    panel.SetForeColor({0, 0, 0});
    panel.SetFontUnderline(false);
    EXPECT_EQ(panel.ForeColor(), (Rgb{0, 0, 0}));
    EXPECT_FALSE(panel.Widget()->font().underline());
    // Changing the underline keeps the font's other fields, bold among them.
    EXPECT_TRUE(panel.Font().Bold);

    // The caption as drawn: black ink in style 0; in the inset style the
    // light copy and grey, no black.
    panel.SetBevelOuter(Bevel::None);
    // Counts pixels with lightness under 40 as black and over 240 as white; with no bevel, only
    // the caption adds to either count.
    auto inks = [&] {
        QImage image = panel.Widget()->grab().toImage();
        int black = 0, white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QColor c = image.pixelColor(x, y);
                black += c.lightness() < 40;
                white += c.lightness() > 240;
            }
        return std::pair{black, white};
    };
    auto [black0, white0] = inks();
    EXPECT_GT(black0, 0);
    EXPECT_EQ(white0, 0);
    panel.SetTextStyle(TextStyle3D::Inset);
    panel.SetEnabled(false);
    EXPECT_EQ(panel.TextStyle(), TextStyle3D::Inset);
    auto [black3, white3] = inks();
    // Inset style on a disabled panel draws the caption as a light copy and grey, with no black.
    EXPECT_EQ(black3, 0);
    EXPECT_GT(white3, 0);
}

TEST_F(Forms, PanelMouseMovesCarryTheButtonsAndPassThroughWhenDisabled)
{
    Form form("frmTest");
    Panel3D panel(form, "cmdNew");
    panel.Move(300, 300, 1500, 600);
    form.Move(0, 0, 4000, 3000);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    std::vector<std::string> moves;
    panel.MouseMove = [&](Mouse button, ShiftKey, float, float) { moves.push_back("panel " + ButtonNumber(button)); };
    form.MouseMove = [&](Mouse button, ShiftKey, float, float) { moves.push_back("form " + ButtonNumber(button)); };
    QPoint centre = panel.Widget()->geometry().center();
    // A move event sent straight to the panel with left and right held reports the buttons as 1 +
    // 2 = 3.
    QMouseEvent drag(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::LeftButton | Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(panel.Widget(), &drag);
    QTest::mouseMove(form.Widget(), centre);
    panel.SetEnabled(false);
    // Once disabled, the panel passes the move to the window, which reports it with no buttons.
    QTest::mouseMove(form.Widget(), centre + QPoint(3, 3));
    EXPECT_EQ(moves, (std::vector<std::string>{"panel 3", "panel 0", "form 0"}));
}

TEST_F(Forms, CancelledUnloadLeavesTheWindowLoaded)
{
    struct Case {
        const char* way;
        bool cancel;
        bool visible;
    };
    // Closing by the close box and by Unload each ask QueryUnload once; returning true cancels,
    // and the window stays shown.
    for (Case c : {Case{"close box", true, true}, Case{"close box", false, false}, Case{"Unload", true, true},
                   Case{"Unload", false, false}}) {
        Form form("frmRead");
        int asked = 0;
        form.QueryUnload = [&] {
            ++asked;
            return c.cancel;
        };
        form.Show();
        if (std::string(c.way) == "Unload")
            form.Unload();
        else
            form.Widget()->close();
        EXPECT_EQ(asked, 1) << c.way;
        EXPECT_EQ(form.Visible(), c.visible) << c.way << " " << c.cancel;
    }
}

TEST_F(Forms, WindowStateChangesRaiseResize)
{
    Form form("frmMirror");
    form.Move(0, 0, 6000, 4000);
    form.Show();
    std::vector<WindowState> seen;
    // Resize is raised on each state change, and State already reads the new state inside the
    // handler.
    form.Resize = [&] { seen.push_back(form.State()); };
    form.SetWindowState(WindowState::Minimized);
    EXPECT_EQ(form.State(), WindowState::Minimized);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), WindowState::Minimized);
    form.SetWindowState(WindowState::Normal);
    EXPECT_EQ(seen.back(), WindowState::Normal);
    // Normal has the number 0.
    EXPECT_EQ(static_cast<int>(form.State()), 0);
}

TEST_F(Forms, OwnMousePointerOverTheWindowAndItsTextBoxes)
{
    static const char* const arrow[] = {"4 4 2 1", "  c None", "x c #000000", "x   ", "xx  ", "xxx ", "xxxx"};
    Form form("frmRead");
    TextBox box(form, "txtSpin");
    // A 4 × 4 two-colour XPM image; on the text box the cursor is set on the editor's viewport,
    // which is where the mouse actually moves.
    form.SetMouseIcon(arrow);
    box.SetMouseIcon(arrow);
    EXPECT_EQ(form.Widget()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(static_cast<QPlainTextEdit*>(box.Widget())->viewport()->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(Forms, BringToFrontActivatesTheWindow)
{
    Form write("frmMirror"), read("frmRead");
    write.Move(0, 0, 3000, 2000);
    read.Move(0, 0, 3000, 2000);
    int activations = 0;
    read.Activate = [&] { ++activations; };
    write.BringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(write.Widget()));
    read.BringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(read.Widget()));
    EXPECT_FALSE(write.Widget()->isActiveWindow());
    // BringToFront shows the window and activates it, and Activate is raised once for the window
    // brought forward.
    EXPECT_EQ(activations, 1);
}

TEST_F(Forms, KeysWithNoControlFocusedReachTheWindow)
{
    // A window of panels only: its keys, Tab included, are its own.
    Form form("frmRead");
    Panel3D panel(form, "cmdWindow");
    form.Show();
    std::vector<Key> down;
    std::vector<int> press;
    form.KeyDown = [&](Key& code, ShiftKey) { down.push_back(code); };
    form.KeyPress = [&](int& ascii) { press.push_back(ascii); };
    test::WindowDriver window(&form);
    window.PressKey(Key::Space);
    window.PressKey(Key::Tab);
    window.PressKey(Key::F1);
    EXPECT_EQ(down, (std::vector<Key>{Key::Space, Key::Tab, Key::F1}));
    // With no control focused, Space and Tab reach the window as KeyDown and KeyPress (32 and 9),
    // while F1 gives KeyDown only.
    EXPECT_EQ(press, (std::vector<int>{32, 9}));
}

// Enabled is the control's own property, as Visible is: a control in a
// disabled panel or window keeps the setting the program gave it.
TEST_F(Forms, EnabledIsTheControlsOwnPropertyInsideADisabledPanel)
{
    Form form("frmTest");
    Panel3D panel(form, "cmdFrame");
    CommandButton button(panel, "cmdOK", "OK");
    form.Show();
    panel.SetEnabled(false);
    EXPECT_FALSE(panel.Enabled());
    EXPECT_TRUE(button.Enabled());
    // Qt disables the children of a disabled parent, so the widget is off while the button's own
    // Enabled stays true.
    EXPECT_FALSE(button.Widget()->isEnabled());  // though it takes no clicks
    button.SetEnabled(false);
    panel.SetEnabled(true);
    EXPECT_FALSE(button.Enabled());
    button.SetEnabled(true);
    form.SetEnabled(false);
    EXPECT_FALSE(form.Enabled());
    EXPECT_TRUE(panel.Enabled());
    EXPECT_TRUE(button.Enabled());

    // A default button in a disabled panel does not take Enter.
    form.SetEnabled(true);
    form.SetDefaultButton(&button);
    int clicks = 0;
    button.Click = [&] { ++clicks; };
    panel.SetEnabled(false);
    // Enter would click the default button, but that button sits in a disabled panel.
    test::WindowDriver(&form).PressKey(Key::Return);
    EXPECT_EQ(clicks, 0);
}

// The program can clear every option of a group, the checked one included.
TEST_F(Forms, OptionButtonsCanAllBeCleared)
{
    Form form("frmTest");
    OptionButton first(form, "optFirst", "First");
    OptionButton second(form, "optSecond", "Second");
    form.Show();
    first.SetValue(true);
    second.SetValue(true);
    // Checking the second option clears the first. Clearing the checked one then leaves the group
    // with none checked.
    EXPECT_FALSE(first.Value());
    second.SetValue(false);
    EXPECT_FALSE(first.Value());
    EXPECT_FALSE(second.Value());
    // The group stays exclusive.
    first.SetValue(true);
    second.SetValue(true);
    EXPECT_FALSE(first.Value());
    EXPECT_TRUE(second.Value());
}

// A handler may delete its own control: no later handler runs and nothing
// touches the deleted widget (the sanitizer fails the test otherwise).
TEST_F(Forms, HandlersMayDeleteTheirControl)
{
    enum class In { MouseDown, MouseUp, FormKeyDown, KeyDown, FormKeyPress, KeyPress };
    struct Case {
        const char* what;
        In where;
        std::vector<std::string> events;
    };
    // Each case names the handler that deletes the box, and its list is every event up to and
    // including that handler. Deleting in MouseUp stops the Click after it, and deleting in
    // KeyPress comes before any "change".
    const Case cases[] = {
        {"MouseDown", In::MouseDown, {"down"}},
        {"MouseUp", In::MouseUp, {"down", "up"}},
        {"the window's KeyDown", In::FormKeyDown, {"form key down"}},
        {"KeyDown", In::KeyDown, {"form key down", "key down"}},
        {"the window's KeyPress", In::FormKeyPress, {"form key down", "key down", "form key press"}},
        {"KeyPress", In::KeyPress, {"form key down", "key down", "form key press", "key press"}},
    };
    for (const Case& c : cases) {
        Form form("frmTest");
        // KeyPreview lets the window see each key before the box, which is why "form key down"
        // comes before "key down".
        form.SetKeyPreview(true);
        form.Move(0, 0, 4000, 3000);
        auto box = std::make_unique<TextBox>(form, "txtBox");
        box->Move(0, 0, 3000, 1200);
        box->SetMultiLine(true);
        form.Show();
        box->SetFocus();
        std::vector<std::string> events;
        // Records the event and, in the chosen handler, resets the unique_ptr, which destroys the
        // box from inside its own handler.
        auto record = [&](const char* event, In in) {
            events.push_back(event);
            if (in == c.where)
                box.reset();
        };
        box->MouseDown = [&](Mouse, ShiftKey, float, float) { record("down", In::MouseDown); };
        box->MouseUp = [&](Mouse, ShiftKey, float, float) { record("up", In::MouseUp); };
        box->Click = [&] { record("click", In::MouseUp); };
        form.KeyDown = [&](Key&, ShiftKey) { record("form key down", In::FormKeyDown); };
        box->KeyDown = [&](Key&, ShiftKey) { record("key down", In::KeyDown); };
        form.KeyPress = [&](int&) { record("form key press", In::FormKeyPress); };
        box->KeyPress = [&](int&) { record("key press", In::KeyPress); };
        box->Change = [&] { events.push_back("change"); };
        test::WindowDriver window(&form);
        if (c.where == In::MouseDown || c.where == In::MouseUp) {
            // Through the window, as the user clicks: the box may be gone
            // before the button comes up.
            QWidget* area = window.Find<QPlainTextEdit>("txtBox").viewport();
            QPoint at = area->mapTo(form.Widget(), QPoint(4, 4));
            // Clicks through the window handle, so the event goes through Qt's normal dispatch
            // rather than straight to the editor.
            QTest::mouseClick(form.Widget()->windowHandle(), Qt::LeftButton, {}, at);
        } else {
            window.Type("x");
        }
        EXPECT_EQ(box, nullptr) << c.what;
        EXPECT_EQ(events, c.events) << c.what;
        // Besides the null pointer, no editor named txtBox may remain under the window.
        EXPECT_EQ(form.Widget()->findChild<QPlainTextEdit*>("txtBox"), nullptr) << c.what;
    }
}

TEST_F(Forms, MessageBoxDefaultReplies)
{
    struct Case {
        Mb style, reply;
    };
    // With no DefaultButton flag the first button's reply is the default: Ok for OkOnly and Yes
    // for YesNo. DefaultButton2 gives No for YesNoCancel and Cancel for OkCancel.
    for (Case c : {Case{Mb::OkOnly, Mb::Ok}, Case{Mb::YesNoCancel | Mb::DefaultButton2, Mb::No},
                   Case{Mb::YesNoCancel | Mb::DefaultButton3, Mb::Cancel}, Case{Mb::YesNo, Mb::Yes},
                   Case{Mb::OkCancel | Mb::DefaultButton2, Mb::Cancel}})
        EXPECT_EQ(DefaultReply(c.style), c.reply) << static_cast<int>(c.style);
}

// What waits for the boxes runs at once when none is up; otherwise once the
// last box up is answered, before the code that showed it goes on.
TEST_F(Forms, WhatWaitsForTheBoxesRunsOnceTheLastIsAnswered)
{
    test::MsgBoxRecorder boxes;
    std::vector<std::string> seen;
    auto note = [&](const char* what) { return [&seen, what] { seen.push_back(what); }; };
    WhenNoBoxIsUp(note("at once"));
    boxes.WhileUp([&] {
        WhenNoBoxIsUp(note("first waiting"));
        WhenNoBoxIsUp([&] {
            MsgBox("A box of its own.", Mb::OkOnly, "Waiting");
            seen.push_back("second waiting");
        });
        MsgBox("Within.", Mb::OkOnly, "Inner");
        seen.push_back("inner answered");
    });
    MsgBox("Without.", Mb::OkOnly, "Outer");
    seen.push_back("outer answered");
    // "at once" runs immediately because no box is up. Inside WhileUp both callbacks queue while
    // the Outer box is up; Inner is answered, but Outer is still up. Only when Outer is answered
    // do the callbacks run, before MsgBox returns. The second callback shows its own box, which
    // makes three boxes in all.
    EXPECT_EQ(seen, (std::vector<std::string>{"at once", "inner answered", "first waiting", "second waiting",
                                              "outer answered"}));
    EXPECT_EQ(boxes.Boxes().size(), 3u);
}

TEST_F(Forms, HourglassIsOneProgramWideState)
{
    SetHourglass(true);
    SetHourglass(true);
    // Two calls with true and one with false turn it off, so it is one flag rather than a count,
    // and no override cursor is left behind.
    EXPECT_TRUE(Hourglass());
    SetHourglass(false);
    EXPECT_FALSE(Hourglass());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kvr
