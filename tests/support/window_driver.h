#pragma once
// Drives a window as its user would: finds controls by name, clicks them,
// types into the focused control, presses keys and answers message boxes.
// A missing control fails the test with its name.
#include "platform/base/cp1252.h"
#include "platform/qt/forms.h"
#include "tests/support/msgbox_recorder.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace kvr::test {

class WindowDriver {
public:
    explicit WindowDriver(Form* form, MsgBoxRecorder* boxes = nullptr)
        : window_(form ? form->Widget() : nullptr), boxes_(boxes)
    {
        if (!window_)
            Fail("the window is not loaded");
    }

    // The control's widget (the window's own name gives the window); fails
    // the test when the window has none of that name and type.
    template <class W = QWidget>
    W& Find(const std::string& name) const
    {
        QString qname = QString::fromStdString(name);
        auto* w = window_->objectName() == qname ? qobject_cast<W*>(window_) : window_->findChild<W*>(qname);
        if (!w)
            Fail("no control \"" + name + "\" in " + window_->objectName().toStdString());
        return *w;
    }

    void Click(const std::string& name) const { Press(name, Qt::LeftButton); }
    void RightClick(const std::string& name) const { Press(name, Qt::RightButton); }
    void MiddleClick(const std::string& name) const { Press(name, Qt::MiddleButton); }

    // Moves the mouse over the control's centre, no button held. Sent to the
    // control itself, so each call is a move even at the same place.
    void MoveMouse(const std::string& name) const
    {
        QWidget* w = MouseTarget(name);
        QPointF at = QRectF(w->rect()).center();
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    // Types UTF-8 text key by key into the focused control ("\n" is Enter,
    // "\t" Tab, "\b" Backspace).
    void Type(const std::string& utf8) const
    {
        for (char32_t c : QString::fromStdString(utf8).toUcs4())
            TypeChar(c);
    }
    // The same for Windows-1252 text.
    void TypeCp1252(const std::string& text) const { Type(Cp1252ToUtf8(text)); }

    // Presses the key of a virtual-key code (Key::F1, Key::Escape ...) with
    // a shift state (ShiftKey::Shift | ShiftKey::Ctrl ...).
    void PressKey(Key keyCode, ShiftKey shift = ShiftKey::None) const
    {
        Qt::KeyboardModifiers m;
        if (Has(shift, ShiftKey::Shift))
            m |= Qt::ShiftModifier;
        if (Has(shift, ShiftKey::Ctrl))
            m |= Qt::ControlModifier;
        if (Has(shift, ShiftKey::Alt))
            m |= Qt::AltModifier;
        // Qt adds a modifier key's own state to its event.
        if (keyCode == Key::Shift)
            m &= ~Qt::ShiftModifier;
        if (keyCode == Key::Control)
            m &= ~Qt::ControlModifier;
        if (keyCode == Key::Menu)
            m &= ~Qt::AltModifier;
        Qt::Key key = QtKey(keyCode);
        QString text;
        switch (keyCode) {
        case Key::Back: text = "\b"; break;
        case Key::Tab: text = "\t"; break;
        case Key::Return: text = "\r"; break;
        case Key::Escape: text = "\x1b"; break;
        case Key::Space: text = " "; break;
        default:
            const int code = static_cast<int>(keyCode);
            if (code >= 'A' && code <= 'Z' && (shift & (ShiftKey::Ctrl | ShiftKey::Alt)) == ShiftKey::None)
                text = QChar(Has(shift, ShiftKey::Shift) ? code : code + 32);
            else if (code >= '0' && code <= '9' && shift == ShiftKey::None)
                text = QChar(code);
        }
        Send(key, m, text);
    }
    // The same for the key of a letter or digit ('V' for the V key).
    void PressKey(char key, ShiftKey shift = ShiftKey::None) const { PressKey(CharKey(key), shift); }

    // The text the user sees on a control: a box's text, a label's or
    // button's caption, a panel's caption (UTF-8).
    std::string Text(const std::string& name) const
    {
        QWidget& w = Find(name);
        if (auto* e = qobject_cast<QPlainTextEdit*>(&w)) {
            // The raw text keeps no-break spaces; its paragraph separators
            // are the line breaks.
            QString text = e->document()->toRawText();
            text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
            return text.toStdString();
        }
        if (auto* l = qobject_cast<QLabel*>(&w))
            return l->text().toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(&w))
            return b->text().toStdString();
        return w.accessibleName().toStdString();
    }

    // Whether a label's text, laid out word by word in the label's width,
    // fits its height: no line is cut off.
    bool TextFits(const std::string& name) const
    {
        auto& l = Find<QLabel>(name);
        return l.heightForWidth(l.width()) <= l.height();
    }

    // Whether the control lies whole inside its window's inner area.
    bool Whole(const std::string& name) const { return window_->rect().contains(Find(name).geometry()); }

    // Runs a step that must show exactly one message box with this title
    // and style (icon, buttons, default button), answers it with reply and
    // returns its text.
    std::string AnswerBox(const std::string& title, Mb style, Mb reply, const std::function<void()>& step) const
    {
        if (!boxes_)
            Fail("the driver has no message box recorder");
        std::size_t before = boxes_->Boxes().size();
        boxes_->QueueReply(reply);
        step();
        if (boxes_->Boxes().size() != before + 1) {
            ADD_FAILURE() << "expected the box \"" << title << "\", saw " << boxes_->Boxes().size() - before
                          << " boxes";
            return {};
        }
        const ShownBox& box = boxes_->Boxes().back();
        EXPECT_EQ(box.Title, title);
        EXPECT_EQ(box.Style, style) << title;
        return box.Text;
    }

    // The control that has the keyboard focus in the window.
    QWidget* Focused() const { return window_->focusWidget(); }

private:
    [[noreturn]] static void Fail(const std::string& what)
    {
        ADD_FAILURE() << what;
        throw std::runtime_error(what);
    }

    // Text and list boxes take the mouse on their viewport.
    QWidget* MouseTarget(const std::string& name) const
    {
        QWidget* w = &Find(name);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            return area->viewport();
        return w;
    }

    void Press(const std::string& name, Qt::MouseButton button) const { QTest::mouseClick(MouseTarget(name), button); }

    void TypeChar(char32_t c) const
    {
        switch (c) {
        case U'\n': PressKey(Key::Return); return;
        case U'\t': PressKey(Key::Tab); return;
        case U'\b': PressKey(Key::Back); return;
        default: break;
        }
        Qt::Key key = Qt::Key_unknown;
        Qt::KeyboardModifiers m;
        if (c >= U'a' && c <= U'z') {
            key = static_cast<Qt::Key>(Qt::Key_A + (c - U'a'));
        } else if (c >= U'A' && c <= U'Z') {
            key = static_cast<Qt::Key>(c);
            m = Qt::ShiftModifier;
        } else if (c < 0x80) {
            key = static_cast<Qt::Key>(c);
        }
        Send(key, m, QString::fromUcs4(&c, 1));
    }

    void Send(Qt::Key key, Qt::KeyboardModifiers m, const QString& text) const
    {
        QWidget* target = Focused() ? Focused() : window_;
        QKeyEvent press(QEvent::KeyPress, key, m, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, m, text);
        if (QWidget* now = Focused() ? Focused() : window_)
            QApplication::sendEvent(now, &release);
    }

    static Qt::Key QtKey(Key keyCode)
    {
        if (const int f = FunctionKeyNumber(keyCode))
            return static_cast<Qt::Key>(Qt::Key_F1 + f - 1);
        const int code = static_cast<int>(keyCode);
        if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
            return static_cast<Qt::Key>(code);
        switch (keyCode) {
        case Key::Back: return Qt::Key_Backspace;
        case Key::Tab: return Qt::Key_Tab;
        case Key::Return: return Qt::Key_Return;
        case Key::Shift: return Qt::Key_Shift;
        case Key::Control: return Qt::Key_Control;
        case Key::Menu: return Qt::Key_Alt;
        case Key::Escape: return Qt::Key_Escape;
        case Key::Space: return Qt::Key_Space;
        case Key::PageUp: return Qt::Key_PageUp;
        case Key::PageDown: return Qt::Key_PageDown;
        case Key::End: return Qt::Key_End;
        case Key::Home: return Qt::Key_Home;
        case Key::Left: return Qt::Key_Left;
        case Key::Up: return Qt::Key_Up;
        case Key::Right: return Qt::Key_Right;
        case Key::Down: return Qt::Key_Down;
        case Key::Insert: return Qt::Key_Insert;
        case Key::Delete: return Qt::Key_Delete;
        default: Fail("no key for code " + std::to_string(code));
        }
    }

    QWidget* window_;
    MsgBoxRecorder* boxes_;
};

}  // namespace kvr::test
