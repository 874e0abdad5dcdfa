#include "platform/base/errors.h"
#include "platform/qt/forms.h"
#include "tests/support/qt_app.h"
#include "tests/support/window_driver.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace kvr {
namespace {

class ListBoxTest : public ::testing::Test {
protected:
    struct App {
        App() { test::QtApp(); }
    } app;
    void SetUp() override
    {
        list.Move(0, 0, 4500, 1500);  // 100 x 5 rows
        form.Move(0, 0, 6000, 3000);
        for (const char* row : {"1\t< Immediate Help >", "2\t\tFirst Steps", "3\t\t\tWriting", "4\t< Reading >"})
            list.AddItem(row);
        list.Click = [this] { clicks.push_back(list.ListIndex()); };
        form.Show();
    }

    Form form{"frmTest"};
    ListBox list{form, "List1"};
    test::WindowDriver window{&form};
    std::vector<int> clicks;
};

TEST_F(ListBoxTest, RowsKeepTheirTabs)
{
    EXPECT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.List(1), "2\t\tFirst Steps");
    EXPECT_EQ(list.List(9), "");
    list.RemoveItem(0);
    EXPECT_EQ(list.List(0), "2\t\tFirst Steps");
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ListBoxTest, ProgramSetListIndexClicksOnceAtOnce)
{
    struct Case {
        int set;
        int index;
        std::vector<int> clicks;
    };
    for (Case c : {Case{2, 2, {2}}, Case{2, 2, {2}}, Case{0, 0, {0}}, Case{-1, -1, {}}, Case{3, 3, {3}}}) {
        clicks.clear();
        list.SetListIndex(c.set);
        EXPECT_EQ(list.ListIndex(), c.index) << c.set;
        EXPECT_EQ(clicks, c.clicks) << c.set;
    }
    // Past the last row or below -1: "Invalid property value", the choice
    // kept and no Click.
    clicks.clear();
    for (int bad : {4, 7, -2}) {
        try {
            list.SetListIndex(bad);
            ADD_FAILURE() << bad << " was taken";
        } catch (const KvrError& e) {
            EXPECT_EQ(e.Code(), Err::InvalidPropertyValue) << bad;
        }
        EXPECT_EQ(list.ListIndex(), 3) << bad;
    }
    EXPECT_TRUE(clicks.empty());
    // The choice still raises Click after a refused one.
    list.SetListIndex(1);
    EXPECT_EQ(clicks, (std::vector<int>{1}));
    // A cleared list has no row chosen.
    list.SetListIndex(1);
    list.Clear();
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(ListBoxTest, UsersChoiceClicksButTheFocusAloneChoosesNothing)
{
    list.SetFocus();
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(clicks.empty());

    auto& view = window.Find<QListWidget>("List1");
    QRect row3 = view.visualItemRect(view.item(3));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row3.center());
    EXPECT_EQ(clicks, (std::vector<int>{3}));
    window.PressKey(Key::Up);
    EXPECT_EQ(clicks, (std::vector<int>{3, 2}));

    // A KeyDown that cancels the arrow keeps the row.
    list.KeyDown = [](Key& code, ShiftKey) {
        if (code == Key::Up)
            code = Key::None;
    };
    window.PressKey(Key::Up);
    EXPECT_EQ(list.ListIndex(), 2);
    // Typed characters reach KeyPress.
    int typed = 0;
    list.KeyPress = [&](int& ascii) { typed = ascii; };
    window.Type("4");
    EXPECT_EQ(typed, '4');
}

// Only the left button chooses a row; the others come as MouseDown alone.
TEST_F(ListBoxTest, OnlyTheLeftButtonChoosesARow)
{
    std::vector<Mouse> downs;
    list.MouseDown = [&](Mouse button, ShiftKey, float, float) { downs.push_back(button); };
    auto& view = window.Find<QListWidget>("List1");
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
        for (int row : {1, 2}) {
            QTest::mouseClick(view.viewport(), button, {}, view.visualItemRect(view.item(row)).center());
            QTest::mouseDClick(view.viewport(), button, {}, view.visualItemRect(view.item(row)).center());
        }
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(clicks.empty());
    for (Mouse button : {Mouse::Right, Mouse::Middle})
        EXPECT_GE(std::count(downs.begin(), downs.end(), button), 4);
    EXPECT_EQ(std::count(downs.begin(), downs.end(), Mouse::Left), 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(view.item(2)).center());
    EXPECT_EQ(clicks, (std::vector<int>{2}));
}

// The user's choice raises Click once Qt has done with the mouse press or
// the key: a Click that closes and destroys the window, or refills the list,
// leaves nothing of the list in use.
TEST(ListBoxHandler, ClickOfTheUsersChoiceMayDestroyTheWindow)
{
    test::QtApp();
    struct Window {
        Form form{"frmGone"};
        ListBox list{form, "List1"};
    };
    struct Case {
        const char* what;
        bool byKey;
    };
    for (Case c : {Case{"mouse", false}, Case{"key", true}}) {
        SCOPED_TRACE(c.what);
        auto window = std::make_unique<Window>();
        window->form.Move(0, 0, 6000, 3000);
        window->list.Move(0, 0, 4500, 1500);
        for (const char* row : {"1\tOne", "2\tTwo", "3\tThree"})
            window->list.AddItem(row);
        window->form.Show();
        int clicks = 0;
        window->list.Click = [&] {
            ++clicks;
            window.reset();
        };
        auto& view = test::WindowDriver(&window->form).Find<QListWidget>("List1");
        QPointer<QWidget> gone(&view);
        if (c.byKey) {
            view.setFocus();
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(&view, &down);
        } else {
            QPoint at = view.visualItemRect(view.item(1)).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view.viewport(), &press);
        }
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(gone.isNull());
        EXPECT_EQ(window, nullptr);
    }
}

TEST_F(ListBoxTest, TopIndexScrollsByRows)
{
    for (int i = 5; i <= 40; ++i)
        list.AddItem(std::to_string(i) + "\tTopic");
    EXPECT_EQ(list.TopIndex(), 0);
    list.SetTopIndex(12);
    EXPECT_EQ(list.TopIndex(), 12);
    auto& view = window.Find<QListWidget>("List1");
    EXPECT_EQ(view.row(view.itemAt(2, 2)), 12);
    list.SetTopIndex(0);
    EXPECT_EQ(list.TopIndex(), 0);
}

// A list cleared and filled again shows its first row at the top, as a new
// list does, however far the rows it held were scrolled.
TEST_F(ListBoxTest, AClearedListStartsAtItsTop)
{
    for (int i = 5; i <= 40; ++i)
        list.AddItem(std::to_string(i) + "\tTopic");
    list.SetTopIndex(30);
    ASSERT_EQ(list.TopIndex(), 30);
    list.Clear();
    for (int i = 1; i <= 40; ++i)
        list.AddItem(std::to_string(i) + "\tEntry");
    EXPECT_EQ(list.TopIndex(), 0);
}

// The room of a row's text ends two pixels short of the scroll bar, also
// while the bar is not needed.
TEST_F(ListBoxTest, TextRoomKeepsClearOfTheScrollBar)
{
    auto& view = window.Find<QListWidget>("List1");
    const double few = list.TextRoom();
    for (int i = 5; i <= 40; ++i)
        list.AddItem(std::to_string(i) + "\tTopic");
    view.doItemsLayout();
    ASSERT_TRUE(view.verticalScrollBar()->isVisible());
    EXPECT_DOUBLE_EQ(list.TextRoom(), (view.viewport()->width() - 4) * 15.0);
    EXPECT_DOUBLE_EQ(few, list.TextRoom());
}

TEST_F(ListBoxTest, TabsStandAtTabStops)
{
    // After numbers of one and of three digits the text begins at the same
    // tab stop: both rows end at the same column.
    list.Clear();
    list.AddItem("1\tSame");
    list.AddItem("222\tSame");
    list.SetBackColor({255, 255, 255});
    list.SetForeColor({0, 0, 0});
    auto& view = window.Find<QListWidget>("List1");
    QCoreApplication::processEvents();
    QImage image = view.viewport()->grab().toImage();
    auto lastInk = [&](int row) {
        QRect r = view.visualItemRect(view.item(row));
        int last = -1;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    last = std::max(last, x);
        return last;
    };
    EXPECT_GT(lastInk(0), 0);
    EXPECT_EQ(lastInk(0), lastInk(1));
    EXPECT_GT(list.TextWidth("222\tSame"), list.TextWidth("222"));
}

}  // namespace
}  // namespace kvr
