#pragma once
// Inside the window layer: the widget templates that give controls their
// mouse, key and focus events, and the conversions they share.
#include "platform/base/screen.h"
#include "platform/qt/forms.h"

#include <QColor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace kvr::layer {

inline int Px(double twips)
{
    return static_cast<int>(std::lround(TwipsToPixels(twips)));
}

inline float Tw(double px)
{
    return static_cast<float>(px * TwipsPerPixelF);
}

inline QColor ToColor(Rgb c)
{
    return QColor(c.R, c.G, c.B);
}

inline Rgb ToRgb(const QColor& c)
{
    return {c.red(), c.green(), c.blue()};
}

Mouse ButtonOf(Qt::MouseButton b);
Mouse ButtonsOf(Qt::MouseButtons bs);
ShiftKey ShiftOf(Qt::KeyboardModifiers m);

// The Windows virtual-key code of a key, None for a key without one.
Key VirtualKey(const QKeyEvent* e);
// The character a key types as KeyPress gives it: its Windows-1252 code, 0
// for none, -1 for a character outside Windows-1252.
int KeyAscii(const QKeyEvent* e);

// The form whose window holds the widget (null outside forms).
Form* FormOf(QWidget* widget);
// A text of the program as the widget shows it: Windows-1252, or, in a window
// whose texts name paths (Form::SetTextsNamePaths), those paths as written.
QString TextToQt(QWidget* widget, const std::string& text);

struct KeyOutcome {
    Key KeyCode = Key::None;  // None: the key's own effect is cancelled
    int KeyAscii = 0;         // 0: no character (none typed, or swallowed)
    bool HadChar = false;     // the key typed a character (before handlers)
    bool Refused = false;     // a character outside Windows-1252
    bool Gone = false;        // a handler deleted the control or its window
};

// Runs KeyDown and KeyPress for a key reaching a control: the form's first
// when it previews keys (and the control is not the form itself). Stops, with
// Gone set, when a handler deleted the control or its window.
KeyOutcome RaiseKeyEvents(Control& control, const QKeyEvent* e);

// Enter (13) clicks the form's default button, Esc (27) its cancel button,
// when it has an enabled one; false when no button took the key.
bool ClickDefaultOrCancel(Form* form, int keyAscii);

// Forwards the mouse and focus events of a widget to its control's handlers.
// For scroll areas the mouse events come from the viewport.
template <class Base>
class EventWidget : public Base {
public:
    EventWidget(Control* control, QWidget* parent) : Base(parent), control_(control) { this->setMouseTracking(true); }

protected:
    bool event(QEvent* e) override
    {
        // Boxes take every key, Tab included, before Qt's own handling and
        // focus chain.
        if (e->type() == QEvent::KeyPress && TakesAllKeys()) {
            this->keyPressEvent(static_cast<QKeyEvent*>(e));
            return true;
        }
        return Base::event(e);
    }
    // A mouse handler may delete the control (or unload its window), and this
    // widget with it: after each handler the widget checks it is still there.
    void mousePressEvent(QMouseEvent* e) override
    {
        e->accept();
        QPointer<QWidget> alive(this);
        if (control_->MouseDown)
            control_->MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers()), Tw(e->position().x()),
                                Tw(e->position().y()));
        if (!alive || !OwnHandlingOf(e->button()))
            return;
        Base::mousePressEvent(e);  // the control's own handling: caret, selection
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        e->accept();
        QPointer<QWidget> alive(this);
        if (control_->MouseMove)
            control_->MouseMove(ButtonsOf(e->buttons()), ShiftOf(e->modifiers()), Tw(e->position().x()),
                                Tw(e->position().y()));
        if (!alive)
            return;
        Base::mouseMoveEvent(e);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        e->accept();
        QPointer<QWidget> alive(this);
        if (control_->MouseUp)
            control_->MouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers()), Tw(e->position().x()),
                              Tw(e->position().y()));
        if (!alive)
            return;
        if (OwnHandlingOf(e->button())) {
            Base::mouseReleaseEvent(e);
            e->accept();
        }
        if (alive && ClicksWith(e->button()) && this->rect().contains(e->position().toPoint()) && control_->Click)
            control_->Click();
    }
    void focusInEvent(QFocusEvent* e) override
    {
        Base::focusInEvent(e);
        if (control_->GotFocus)
            control_->GotFocus();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        Base::focusOutEvent(e);
        control_->RaiseLostFocus(e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason);
    }
    // Whether releasing this button over the control raises Click.
    virtual bool ClicksWith(Qt::MouseButton) const { return true; }
    // Whether the widget's own handling sees this button too, after the
    // control's MouseDown and MouseUp.
    virtual bool OwnHandlingOf(Qt::MouseButton) const { return true; }
    virtual bool TakesAllKeys() const { return false; }

    Control* control_;
};

}  // namespace kvr::layer
