/*
 * Drives a Form and its TextBoxes through a WindowDriver that types, presses keys and clicks, and
 * checks what the program sees: which of the window's and the box's KeyDown and KeyPress handlers
 * get a key, in what order, and how each can cancel or change it; carets and lengths in
 * Windows-1252 characters with a line break counted as two; paste filtering; a vertical scroll bar
 * measured against a layout of its own; and focus events. Text goes in and comes out as
 * Windows-1252 bytes with "\r\n" breaks. Table-driven tests call SetUp again for each case, so
 * every case starts from "\tAB" with the caret at 3 and no events.
 */
#include "platform/base/caret_map.h"
#include "platform/base/cp1252.h"
#include "platform/qt/forms.h"
#include "tests/support/qt_app.h"
#include "tests/support/window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kvr {
namespace {

// A window previewing keys, with a multi-line box holding a Tab and "AB",
// the caret at its end, and a second box to take the focus.
class TextBoxTest : public ::testing::Test {
protected:
    // Called again by the table-driven tests; the Change handler is set after SetText and events
    // are cleared so a case records only what its own key raises.
    void SetUp() override
    {
        form.SetKeyPreview(true);
        box.Move(0, 0, 3000, 1200);
        box.SetMultiLine(true);
        other.Move(0, 1500, 3000, 375);
        form.Move(0, 0, 4000, 3000);
        form.Show();
        box.SetText("\tAB");
        // 3 is the end of the Tab, A and B.
        box.SetSelStart(3);
        box.SetFocus();
        box.Change = [this] { events.push_back("change"); };
        events.clear();
    }
    // A cancelDownAt of 1 makes the window's KeyDown set the key to None, 2 the box's; a
    // boxPressSets of 0 or more replaces the character in the box's KeyPress, and 0 swallows it.
    void RecordKeys(int cancelDownAt = 0, int boxPressSets = -1)
    {
        // The key and the shift state as their numbers.
        auto down = [](Key code, ShiftKey shift) {
            // Shifted C gives "67 1"; Ctrl alone gives a shift state of 2.
            return std::to_string(static_cast<int>(code)) + " " + std::to_string(static_cast<int>(shift));
        };
        // Captured by copy: the handlers run long after this call returns.
        form.KeyDown = [=, this](Key& code, ShiftKey shift) {
            events.push_back("form down " + down(code, shift));
            if (cancelDownAt == 1)
                code = Key::None;
        };
        box.KeyDown = [=, this](Key& code, ShiftKey shift) {
            events.push_back("box down " + down(code, shift));
            if (cancelDownAt == 2)
                code = Key::None;
        };
        form.KeyPress = [this](int& ascii) { events.push_back("form press " + std::to_string(ascii)); };
        box.KeyPress = [=, this](int& ascii) {
            events.push_back("box press " + std::to_string(ascii));
            if (boxPressSets >= 0)
                ascii = boxPressSets;
        };
    }

    // Declared before the widgets so the Qt application exists when they are built, since members
    // are built in declaration order.
    struct App {
        App() { test::QtApp(); }
    } app;
    Form form{"frmTest"};
    TextBox box{form, "txtBox"};
    TextBox other{form, "txtOther"};
    test::WindowDriver window{&form};
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TextBoxTest, KeysReachTheWindowFirstAndCanBeCancelledOrSwallowed)
{
    struct Case {
        const char* what;
        std::function<void(const test::WindowDriver&)> key;
        int cancelDownAt;  // 1 the window's KeyDown, 2 the box's
        int pressSets;     // what the box's KeyPress sets, -1 nothing
        Events events;
        std::string text;
        int caret;
    };
    // Typed letters give KeyDown and KeyPress, but typed characters such as the quote or the euro
    // sign come with KeyPress only.
    auto type = [](const char* utf8) { return [=](const test::WindowDriver& w) { w.Type(utf8); }; };
    auto press = [](Key code, ShiftKey shift = ShiftKey::None) {
        return [=](const test::WindowDriver& w) { w.PressKey(code, shift); };
    };
    // The A key of a Cyrillic layout: Qt gives it the Latin key's code.
    auto cyrillicA = [](const test::WindowDriver& w) {
        // Carries the A key's code with a character Windows-1252 lacks, so KeyDown fires but no
        // KeyPress follows.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(QChar(0x0444)));
        // Sent straight to the focused widget, past the driver.
        QApplication::sendEvent(w.Focused(), &key);
    };
    // clang-format off
    const Case cases[] = {
        {"letter", type("c"), 0, -1,
         {"form down 67 0", "box down 67 0", "form press 99", "box press 99", "change"}, "\tABc", 4},
        {"capital", type("C"), 0, -1,
         {"form down 67 1", "box down 67 1", "form press 67", "box press 67", "change"}, "\tABC", 4},
        {"window cancels the key: the character still comes", type("c"), 1, -1,
         {"form down 67 0", "form press 99", "box press 99", "change"}, "\tABc", 4},
        {"swallowed character", type("c"), 0, 0, {"form down 67 0", "box down 67 0", "form press 99", "box press 99"},
         "\tAB", 3},
        {"changed character", type("c"), 0, 0x93,
         {"form down 67 0", "box down 67 0", "form press 99", "box press 99", "change"}, "\tAB\x93", 4},
        {"Left", press(Key::Left), 0, -1, {"form down 37 0", "box down 37 0"}, "\tAB", 2},
        {"cancelled Left", press(Key::Left), 2, -1, {"form down 37 0", "box down 37 0"}, "\tAB", 3},
        {"Shift+Home selects", press(Key::Home, ShiftKey::Shift), 0, -1, {"form down 36 1", "box down 36 1"}, "\tAB",
         0},
        {"Backspace deletes though its KeyDown is cancelled", press(Key::Back), 2, -1,
         {"form down 8 0", "box down 8 0", "form press 8", "box press 8", "change"}, "\tA", 2},
        {"swallowed Backspace", press(Key::Back), 0, 0, {"form down 8 0", "box down 8 0", "form press 8", "box press 8"},
         "\tAB", 3},
        {"Enter breaks the line: two characters", press(Key::Return), 0, -1,
         {"form down 13 0", "box down 13 0", "form press 13", "box press 13", "change"}, "\tAB\r\n", 5},
        {"F5 types nothing", press(FunctionKey(5)), 0, -1, {"form down 116 0", "box down 116 0"}, "\tAB", 3},
        {"Esc", press(Key::Escape), 0, -1, {"form down 27 0", "box down 27 0", "form press 27", "box press 27"}, "\tAB",
         3},
        {"Ctrl itself", press(Key::Control, ShiftKey::Ctrl), 0, -1, {"form down 17 2", "box down 17 2"}, "\tAB", 3},
        {"typographic quote", type("\u201D"), 0, -1, {"form press 148", "box press 148", "change"}, "\tAB\x94", 4},
        {"euro sign", type("\u20AC"), 0, -1, {"form press 128", "box press 128", "change"}, "\tAB\x80", 4},
        {"outside Windows-1252", type("\u0101"), 0, -1, {}, "\tAB", 3},
        {"outside Windows-1252 on a key with a code: KeyDown only", cyrillicA, 0, -1,
         {"form down 65 0", "box down 65 0"}, "\tAB", 3},
        {"no-break space", type("\u00A0"), 0, -1, {"form press 160", "box press 160", "change"}, "\tAB\xA0", 4},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        // SetUp has reset text, caret, focus and events; RecordKeys then installs handlers with
        // this case's cancel and replacement.
        RecordKeys(c.cancelDownAt, c.pressSets);
        c.key(window);
        // In "window cancels" the box's KeyDown never runs yet the character still arrives; in the
        // cancelled Backspace the deletion comes with KeyPress 8, so cancelling KeyDown does not
        // stop it.
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_EQ(box.Text(), c.text) << c.what;
        EXPECT_EQ(box.SelStart(), c.caret) << c.what;
    }
}

TEST_F(TextBoxTest, WithoutKeyPreviewOnlyTheBoxSeesKeys)
{
    RecordKeys();
    form.SetKeyPreview(false);
    window.Type("x");
    // 88 is X's key code and 120 the typed x; no form entries appear.
    EXPECT_EQ(events, (Events{"box down 88 0", "box press 120", "change"}));
}

TEST_F(TextBoxTest, TabMovesTheFocusUnlessAHandlerTakesIt)
{
    struct Case {
        int cancelDownAt, pressSets;
        bool moves;
    };
    // Tab moves the focus only when neither KeyDown cancels it nor the box's KeyPress swallows it.
    for (Case c : {Case{0, -1, true}, Case{1, -1, false}, Case{2, -1, false}, Case{0, 0, false}}) {
        SetUp();
        RecordKeys(c.cancelDownAt, c.pressSets);
        window.PressKey(Key::Tab);
        EXPECT_EQ(window.Focused() == other.Widget(), c.moves) << c.cancelDownAt << " " << c.pressSets;
        EXPECT_EQ(box.Text(), "\tAB");  // never typed into the box
    }
}

TEST_F(TextBoxTest, CaretsCountCrLfAsTwo)
{
    box.SetText("\t\x93One\r\nTwo\r\n\r\nEnd\x94");
    struct Case {
        int start, length;
        std::string selected;
    };
    // Tab 1, 0x93 1, "One" 3, three line breaks of 2 each, "End" 3 and 0x94 1 make 18.
    EXPECT_EQ(box.TextLength(), 18);
    // Start 5 selects exactly a line break; 17 with length 9 is cut to the one character left, and
    // 18 at the end selects nothing, so SelLength reports the clamped size.
    for (Case c : {Case{0, 2, "\t\x93"}, Case{5, 2, "\r\n"}, Case{4, 4, "e\r\nT"}, Case{10, 4, "\r\n\r\n"},
                   Case{14, 5, "End\x94"}, Case{17, 9, "\x94"}, Case{18, 1, ""}}) {
        box.SetSelStart(c.start);
        box.SetSelLength(c.length);
        EXPECT_EQ(box.SelStart(), c.start);
        EXPECT_EQ(box.SelText(), c.selected) << c.start;
        EXPECT_EQ(box.SelLength(), static_cast<int>(c.selected.size())) << c.start;
    }
    // Typing after a line break lands there.
    box.SetSelStart(7);
    window.Type("x");
    EXPECT_EQ(box.Text(), "\t\x93One\r\nxTwo\r\n\r\nEnd\x94");
    EXPECT_EQ(box.SelStart(), 8);
    EXPECT_EQ(box.TextLength(), 19);
}

// Every character comes back as set, typed or copied: the no-break space is
// not a space.
TEST_F(TextBoxTest, NoBreakSpacesAreKept)
{
    const std::string text = "\xA0One\xA0\r\n\x93Two\xA0\x94";
    box.SetText(text);
    EXPECT_EQ(box.Text(), text);
    box.SetSelStart(4);
    box.SetSelLength(5);
    // From 4: the no-break space, the two characters of the break, 0x93 and T.
    EXPECT_EQ(box.SelText(), "\xA0\r\n\x93T");
    EXPECT_EQ(box.SelStart(), 4);
    box.SetSelText("\xA0\xA0");
    // The five selected characters give way to two, leaving the caret at 4 + 2 = 6.
    EXPECT_EQ(box.Text(), "\xA0One\xA0\xA0wo\xA0\x94");
    EXPECT_EQ(box.SelStart(), 6);

    // Copied and pasted back, line breaks and all.
    box.SetText(text);
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(text.size()));
    window.PressKey('C', ShiftKey::Ctrl);
    // The clipboard holds the text in UTF-8 as ToEditorLines gives it, not the box's Windows-1252
    // bytes.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Cp1252ToUtf8(ToEditorLines(text)));
    // The caret at the end, 13, so the paste appends a full copy, its line breaks back as two
    // characters each.
    box.SetSelStart(static_cast<int>(text.size()));
    window.PressKey('V', ShiftKey::Ctrl);
    EXPECT_EQ(box.Text(), text + text);
}

// A block's text wrapped as the box wraps it, laid out afresh from the
// text, the font and the width.
std::unique_ptr<QTextLayout> Wrapped(const QPlainTextEdit& edit, const QTextBlock& block)
{
    const QTextDocument* doc = edit.document();
    const qreal width = edit.viewport()->width();  // the editor's text width
    // A layout of its own, not the box's, so the scroll bar is checked against lines counted
    // independently.
    auto wrapped = std::make_unique<QTextLayout>(block.text(), doc->defaultFont(), edit.viewport());
    wrapped->setTextOption(doc->defaultTextOption());
    wrapped->beginLayout();
    for (QTextLine line = wrapped->createLine(); line.isValid(); line = wrapped->createLine())
        line.setLineWidth(width - 2 * doc->documentMargin());
    wrapped->endLayout();
    return wrapped;
}

// The wrapped lines of the blocks before end (all of them for none).
int LinesBefore(const QPlainTextEdit& edit, const QTextBlock& end = {})
{
    int lines = 0;
    // A default-constructed end is invalid, so the loop then runs to the last block.
    for (QTextBlock b = edit.document()->firstBlock(); b.isValid() && b != end; b = b.next())
        lines += Wrapped(edit, b)->lineCount();
    return lines;
}

// The wrapped lines above the first line the box shows (a few pixels into
// it, below the margin).
int LinesAbove(const QPlainTextEdit& edit)
{
    // The topmost shown block and the line within it together give the count of lines scrolled
    // past.
    const QTextCursor top = edit.cursorForPosition(QPoint(0, 4));
    return LinesBefore(edit, top.block()) +
           Wrapped(edit, top.block())->lineForTextPosition(top.positionInBlock()).lineNumber();
}

// The scroll bar shows where the text is: its value is the number of lines
// above the first one shown and its range covers every line of the text,
// at the start, the end and every turn of the mouse wheel between, and after
// a change of the text size, of the box's width or of the text itself.
TEST_F(TextBoxTest, ScrollBarShowsWhereTheTextIs)
{
    std::string text = "Dialogue";
    // Twelve paragraphs after "Dialogue", each preceded by an empty block, make 25 blocks, most
    // wrapping onto several lines.
    for (int i = 0; i < 12; ++i)
        text += "\r\n\r\n\tA paragraph long enough to wrap over several lines of the box, as a pair of the "
                "Dialogue does, so that the box holds many more lines than paragraphs.";
    box.SetVerticalScrollBar(true);
    box.SetReadOnly(true);
    box.SetText(text);
    auto& edit = window.Find<QPlainTextEdit>("txtBox");
    QScrollBar& bar = *edit.verticalScrollBar();
    auto expectBarFollows = [&](const char* where) {
        EXPECT_EQ(bar.value(), LinesAbove(edit)) << where;
        // A bar that scrolls by lines: maximum plus page step equals every wrapped line of the
        // text.
        EXPECT_EQ(bar.maximum() + bar.pageStep(), LinesBefore(edit)) << where;
    };
    auto turnWheel = [&](int notches) {
        QPointF at(10, 10);
        // 120 is one notch of angle delta; a negative delta scrolls down.
        QWheelEvent wheel(at, edit.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit.viewport(), &wheel);
    };
    // The changes build on each other: none, a new font, a narrower box, then an inserted
    // paragraph.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            box.SetFont({"Liberation Serif", 13.5f});
        },
        [&] { box.Move(0, 0, 2400, 1200); },
        [&] {
            box.SetSelStart(30);
            box.SetSelText("\r\n\r\n\tA paragraph put in between, long enough to wrap over several lines of the "
                           "box.\r\n\r\n");
            // Kept in step so the caret can be set to the new end below.
            text = box.Text();
        },
    };
    for (const auto& change : changes) {
        change();
        box.SetSelStart(0);
        expectBarFollows("start");
        EXPECT_EQ(bar.value(), 0);
        while (bar.value() < bar.maximum()) {
            const int before = bar.value();
            turnWheel(-1);
            // Each notch must move the bar, or the loop would never end.
            ASSERT_GT(bar.value(), before);
            expectBarFollows("wheel down");
        }
        // At the bottom of the bar the text's last line is shown.
        const QTextCursor bottom = edit.cursorForPosition(QPoint(0, edit.viewport()->height() - 4));
        EXPECT_EQ(bottom.blockNumber(), edit.document()->blockCount() - 1);
        box.SetSelStart(static_cast<int>(text.size()));
        expectBarFollows("end");
        while (bar.value() > 0) {
            const int before = bar.value();
            turnWheel(1);
            ASSERT_LT(bar.value(), before);
            expectBarFollows("wheel up");
        }
    }
}

TEST_F(TextBoxTest, ProgramTextAndSelTextRaiseChange)
{
    box.SetText("\x93Hello\x94");
    box.SetSelStart(1);
    box.SetSelLength(5);
    box.SetSelText("Line\r\nTwo");
    EXPECT_EQ(box.Text(), "\x93Line\r\nTwo\x94");
    EXPECT_EQ(box.SelStart(), 10);
    // SetText and SetSelText raise one change each; SelStart is 1 + 9 for "Line\r\nTwo".
    EXPECT_EQ(events, (Events{"change", "change"}));
}

TEST_F(TextBoxTest, MaxLengthStopsTypingAndCountsLineBreaksAsTwo)
{
    box.SetMaxLength(5);
    RecordKeys();
    window.PressKey(Key::Return);  // 3 + 2
    window.Type("z");
    // The z would make 6, over the limit of 5, so it is dropped.
    EXPECT_EQ(box.Text(), "\tAB\r\n");
    EXPECT_EQ(events.back(), "box press 122");  // the key still reaches its handlers

    // A one-character focus sink: a box of one character keeps its keys
    // coming while it stays full.
    TextBox sink(form, "txtCursor");
    sink.SetMaxLength(1);
    sink.SetVisible(true);  // it must be visible to take the focus
    sink.SetFocus();
    int presses = 0;
    sink.KeyPress = [&](int&) { ++presses; };
    window.Type("abc");
    // The box stays at one character while all three presses still reach its handler.
    EXPECT_EQ(sink.Text(), "a");
    EXPECT_EQ(presses, 3);
}

TEST_F(TextBoxTest, PasteTakesOnlyPlainWindows1252TextWithinTheLimits)
{
    struct Case {
        const char* what;
        QString clip;
        bool multiLine;
        int maxLength;
        bool allow;  // the window's Paste handler
        std::string text;
    };
    // A paste over the limit, into a one-line box with a break, or holding a character
    // Windows-1252 lacks or a control character, is refused whole, not trimmed: "xyzw" would make
    // 7 against 6, and "x\ny" 3 + 1 + 2 + 1 = 7.
    const Case cases[] = {
        {"plain text", "xy", true, 10, true, "\tABxy"},
        {"over the limit", "xyzw", true, 6, true, "\tAB"},
        {"line break into a multi-line box", "x\ny", true, 0, true, "\tABx\r\ny"},
        {"line break counted as two", "x\ny", true, 6, true, "\tAB"},
        {"line break into a one-line box", "x\ny", false, 0, true, "\tAB"},
        {"typographic quotes", "\u201Cq\u201D", true, 0, true, "\tAB\x93q\x94"},
        {"outside Windows-1252", "x\u4E2D", true, 0, true, "\tAB"},
        {"control characters", "x\u0007", true, 0, true, "\tAB"},
        {"refused by the window", "xy", true, 0, false, "\tAB"},
    };
    for (const Case& c : cases) {
        SetUp();
        box.SetMultiLine(c.multiLine);
        box.SetMaxLength(c.maxLength);
        // The handler sees the text, and its answer decides whether the paste goes in.
        box.Paste = [&](const std::string&) { return c.allow; };
        QApplication::clipboard()->setText(c.clip);
        window.PressKey('V', ShiftKey::Ctrl);
        EXPECT_EQ(box.Text(), c.text) << c.what;
        // Reset for the second paste key, which must give the same result.
        box.SetText("\tAB");
        box.SetSelStart(3);
        window.PressKey(Key::Insert, ShiftKey::Shift);  // the other paste key
        EXPECT_EQ(box.Text(), c.text) << c.what << ", Shift+Insert";
    }

    // Rich text alone is not pasted; a KeyPress that swallows Ctrl+V stops it.
    SetUp();
    auto* rich = new QMimeData;
    rich->setHtml("<b>x</b>");
    // The clipboard takes ownership of the data; it carries HTML and no plain text.
    QApplication::clipboard()->setMimeData(rich);
    window.PressKey('V', ShiftKey::Ctrl);
    EXPECT_EQ(box.Text(), "\tAB");
    QApplication::clipboard()->setText("x");
    box.KeyPress = [](int& ascii) {
        // 22 is the control code of Ctrl+V.
        if (ascii == 22)
            ascii = 0;
    };
    window.PressKey('V', ShiftKey::Ctrl);
    EXPECT_EQ(box.Text(), "\tAB");
}

TEST_F(TextBoxTest, NoContextMenuNoDropsNoUndoNoInputMethod)
{
    auto& edit = window.Find<QPlainTextEdit>("txtBox");
    EXPECT_EQ(edit.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(edit.viewport()->acceptDrops());
    box.SetReadOnly(false);
    // With input methods off, a committed composition leaves the text as it was.
    EXPECT_FALSE(edit.testAttribute(Qt::WA_InputMethodEnabled));
    QInputMethodEvent composed;
    composed.setCommitString("\u0101");
    QApplication::sendEvent(&edit, &composed);
    EXPECT_EQ(box.Text(), "\tAB");
    window.Type("x");
    // Ctrl+Z does not undo the typed x.
    window.PressKey('Z', ShiftKey::Ctrl);
    EXPECT_EQ(box.Text(), "\tABx");
}

TEST_F(TextBoxTest, ReadOnlyBoxKeepsItsTextAndItsSelection)
{
    box.SetReadOnly(true);
    box.SetHideSelection(false);
    RecordKeys();
    window.Type("q");
    window.PressKey(Key::Back);
    EXPECT_EQ(box.Text(), "\tAB");
    // q and Backspace each give two KeyDowns and two KeyPresses, and no change.
    EXPECT_EQ(events.size(), 8u);  // the keys still reach the handlers
    window.PressKey(Key::Home);
    window.PressKey(Key::End, ShiftKey::Shift);
    // Home then Shift+End still select the three characters.
    EXPECT_EQ(box.SelLength(), 3);
    // The selection stays painted while another control has the focus.
    const QPalette& pal = box.Widget()->palette();
    EXPECT_EQ(pal.color(QPalette::Inactive, QPalette::Highlight), pal.color(QPalette::Active, QPalette::Highlight));
    box.SetHideSelection(true);
    // With HideSelection, the unfocused highlight takes the background colour, so the selection
    // vanishes.
    EXPECT_EQ(box.Widget()->palette().color(QPalette::Inactive, QPalette::Highlight),
              box.Widget()->palette().color(QPalette::Active, QPalette::Base));
}

TEST_F(TextBoxTest, FocusEventsTellWhenTheFocusLeftTheWindow)
{
    form.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    box.SetFocus();
    std::vector<std::string> focus;
    box.LostFocus = [&] { focus.push_back(box.FocusLeftWindow() ? "box lost, left window" : "box lost"); };
    other.GotFocus = [&] { focus.push_back("other got"); };
    other.LostFocus = [&] { focus.push_back(other.FocusLeftWindow() ? "other lost, left window" : "other lost"); };
    other.SetFocus();
    // A second window: once it is active, only other's loss is flagged as leaving the window.
    Form box2("frmOther");
    box2.Move(0, 0, 3000, 2000);
    box2.BringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box2.Widget()));
    // The move from box to other stays inside the window; other then loses the focus to the second
    // window.
    EXPECT_EQ(focus, (Events{"box lost", "other got", "other lost, left window"}));
}

TEST_F(TextBoxTest, FocusKeepingHandlersHoldTheFocus)
{
    form.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    // The box takes the focus back whenever it loses it inside the window;
    // a box that gets the focus hands it on.
    box.LostFocus = [&] {
        // Only losses inside the window are taken back.
        if (!box.FocusLeftWindow())
            box.SetFocus();
    };
    other.SetFocus();
    // other received the focus and the box took it straight back.
    EXPECT_TRUE(box.HasFocus());
    ListBox list(form, "List1");
    list.SetVisible(true);
    list.AddItem("1	First");
    // Cleared so the box no longer takes the focus back when the list is clicked.
    box.LostFocus = nullptr;
    // Clicking the list gives it the focus, which it hands straight to other.
    list.GotFocus = [&] { other.SetFocus(); };
    window.Click("List1");
    EXPECT_TRUE(other.HasFocus());
    // The box's own state and the focused Qt widget agree.
    EXPECT_EQ(window.Focused(), other.Widget());
}

}  // namespace
}  // namespace kvr
