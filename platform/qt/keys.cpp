// Key events as the old toolkit gives them: virtual-key codes, Windows-1252
// characters, the form's preview before the control.
#include "platform/base/cp1252.h"
#include "platform/qt/control_widget.h"

#include <QPointer>
#include <QVariant>

namespace kvr::layer {

// Only the left, right and middle buttons are mapped; any other button, such as a side button,
// gives Mouse::None.
Mouse ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return Mouse::Left;
    case Qt::RightButton: return Mouse::Right;
    case Qt::MiddleButton: return Mouse::Middle;
    default: return Mouse::None;
    }
}

// Builds a flag set from the buttons held: left with middle gives Left | Middle, and buttons other
// than these three are left out.
Mouse ButtonsOf(Qt::MouseButtons bs)
{
    Mouse r = Mouse::None;
    if (bs & Qt::LeftButton)
        r = r | Mouse::Left;
    if (bs & Qt::RightButton)
        r = r | Mouse::Right;
    if (bs & Qt::MiddleButton)
        r = r | Mouse::Middle;
    return r;
}

// Only Shift, Ctrl and Alt count; the Meta and keypad modifiers are dropped, so Ctrl+Shift gives
// Shift | Ctrl.
ShiftKey ShiftOf(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? ShiftKey::Shift : ShiftKey::None) |
           ((m & Qt::ControlModifier) ? ShiftKey::Ctrl : ShiftKey::None) |
           ((m & Qt::AltModifier) ? ShiftKey::Alt : ShiftKey::None);
}

namespace {

// One Qt key code and the virtual key it stands for.
struct KeyPair {
    constexpr KeyPair(int qtKey, Key key) : qt(qtKey), vk(key) {}
    // A key Key does not name: its virtual-key number.
    constexpr KeyPair(int qtKey, int number) : qt(qtKey), vk(static_cast<Key>(number)) {}
    int qt;
    Key vk;
};

// Keys by their Qt code; the symbols of a US keyboard's shifted keys give
// the code of their key.
// clang-format off
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, Key::Back}, {Qt::Key_Tab, Key::Tab}, {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Return, Key::Return}, {Qt::Key_Enter, Key::Return}, {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control}, {Qt::Key_Alt, Key::Menu}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, Key::Escape}, {Qt::Key_Space, Key::Space}, {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown}, {Qt::Key_End, Key::End}, {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left}, {Qt::Key_Up, Key::Up}, {Qt::Key_Right, Key::Right}, {Qt::Key_Down, Key::Down},
    {Qt::Key_Insert, Key::Insert}, {Qt::Key_Delete, Key::Delete},
    {Qt::Key_ParenRight, '0'}, {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'}, {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188}, {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190}, {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220}, {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
};
// clang-format on

}  // namespace

// Turns a Qt key into a virtual-key code: digits and letters by range, then function keys, then
// the keypad's operators, then the table. Letters give their capital's code whatever the case, so
// 'a' and 'A' both give 65; keypad 5 gives 96 + 5 = 101; F3 gives FunctionKey(3). A key found
// nowhere gives Key::None.
Key VirtualKey(const QKeyEvent* e)
{
    int k = e->key();
    bool keypad = e->modifiers() & Qt::KeypadModifier;
    // Qt's codes of digits and letters are their ASCII codes, as the
    // virtual-key codes are; the keypad's digits are 96 to 105.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<Key>(keypad ? 96 + (k - Qt::Key_0) : k);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<Key>(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return FunctionKey(k - Qt::Key_F1 + 1);
    // The keypad's operators must be caught before the table, which would give the main keyboard's
    // keys: keypad '*' would become '8' and keypad '+' would become 187 instead of 106 and 107.
    if (keypad) {
        switch (k) {
        case Qt::Key_Asterisk: return static_cast<Key>(106);
        case Qt::Key_Plus: return static_cast<Key>(107);
        case Qt::Key_Minus: return static_cast<Key>(109);
        case Qt::Key_Period: return static_cast<Key>(110);
        case Qt::Key_Slash: return static_cast<Key>(111);
        default: break;
        }
    }
    // A linear scan; the first pair whose Qt code matches gives the key.
    for (KeyPair p : kKeys)
        if (p.qt == k)
            return p.vk;
    return Key::None;
}

// Returns the Windows-1252 byte the key types, 0 when it types no character, or -1 for a character
// outside that code page. Alt always gives 0.
int KeyAscii(const QKeyEvent* e)
{
    Qt::KeyboardModifiers m = e->modifiers();
    if (m & Qt::AltModifier)
        return 0;
    // The named keys are tested before Ctrl, so Ctrl+Enter and Ctrl+Tab still give Enter and Tab.
    switch (e->key()) {
    case Qt::Key_Backspace: return Typed::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Typed::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Typed::Enter;
    case Qt::Key_Escape: return Typed::Escape;
    default: break;
    }
    // Ctrl with a letter gives its control code, Ctrl+A = 1 to Ctrl+Z = 26 (Ctrl+C = 3, Ctrl+V =
    // 22); Ctrl with any other key gives 0.
    if (m & Qt::ControlModifier) {
        int k = e->key();
        return k >= Qt::Key_A && k <= Qt::Key_Z ? k - Qt::Key_A + 1 : 0;
    }
    QString text = e->text();
    if (text.isEmpty())
        return 0;
    // A surrogate pair is joined into one code point, so a character beyond the 16-bit range is
    // judged whole and, not fitting one byte, comes out as -1.
    char32_t first = text.at(0).isHighSurrogate() && text.size() > 1 ? QChar::surrogateToUcs4(text[0], text[1])
                                                                     : text.at(0).unicode();
    if (first < 0x20 || first == 0x7F)
        return 0;  // a control character: no character key
    // The C1 control range 0x80 to 0x9F is refused at once, before any conversion.
    if (first >= 0x80 && first < 0xA0)
        return -1;
    std::string utf8 = QString::fromUcs4(&first, 1).toStdString();
    std::string byte = Utf8ToCp1252(utf8);
    // The character must convert to exactly one byte that converts back to the same character. For
    // example, é becomes 0xE9, and € becomes 0x80 in Windows-1252.
    if (byte.size() != 1 || Cp1252ToUtf8(byte) != utf8)
        return -1;
    // Read as unsigned so that bytes 0x80 to 0xFF come out as 128 to 255 and not negative, which
    // callers would read as refused.
    return static_cast<unsigned char>(byte[0]);
}

// The form is kept as a void pointer in the "kvrForm" property of the widget's top-level window; a
// null widget, or a window without the property, gives null.
Form* FormOf(QWidget* widget)
{
    QWidget* top = widget ? widget->window() : nullptr;
    QVariant v = top ? top->property("kvrForm") : QVariant();
    return v.isValid() ? static_cast<Form*>(v.value<void*>()) : nullptr;
}

// Enter clicks the default button and Escape clicks the cancel button; any other character gives
// false. The result is true whenever an enabled button exists, even if it has no Click handler, so
// the key counts as used.
bool ClickDefaultOrCancel(Form* form, int keyAscii)
{
    if (!form)
        return false;
    CommandButton* target = keyAscii == Typed::Enter    ? form->DefaultButton()
                            : keyAscii == Typed::Escape ? form->CancelButton()
                                                        : nullptr;
    if (!target || !target->Widget()->isEnabled())  // a button in a disabled panel takes no key
        return false;
    if (target->Click)
        target->Click();
    return true;
}

// The order is the form's KeyDown (with KeyPreview), the control's KeyDown, a refusal check, the
// form's KeyPress, then the control's KeyPress. Each step is followed by a check that the widget
// still exists.
KeyOutcome RaiseKeyEvents(Control& control, const QKeyEvent* e)
{
    KeyOutcome out;
    out.KeyCode = VirtualKey(e);
    const ShiftKey shift = ShiftOf(e->modifiers());
    int ascii = KeyAscii(e);
    Form* form = FormOf(control.Widget());
    // The form previews only keys meant for another control, so a form's own keys are not raised
    // twice.
    bool preview = form && form != &control && form->KeyPreview();
    // A handler may unload the window or delete the control: nothing is
    // raised after that (closing the window deletes the control's widget).
    QPointer<QWidget> alive(control.Widget());
    // The result is stored in out.Gone as well, so the caller can tell that it must not touch the
    // control.
    auto gone = [&] {
        out.Gone = !alive;
        return out.Gone;
    };
    if (out.KeyCode != Key::None) {
        if (preview && form->KeyDown)
            form->KeyDown(out.KeyCode, shift);
        if (gone())
            return out;
        // out.KeyCode is checked again, so a code that the form's KeyDown set to Key::None reaches
        // no KeyDown of the control.
        if (out.KeyCode != Key::None && control.KeyDown)
            control.KeyDown(out.KeyCode, shift);
        if (gone())
            return out;
    }
    // A character outside Windows-1252 is refused after KeyDown: no
    // KeyPress, nothing typed.
    if (ascii < 0) {
        out.Refused = true;
        return out;
    }
    // HadChar is set even when the final KeyAscii ends up 0, so callers can tell a character key
    // from one that types nothing.
    out.HadChar = ascii != 0;
    if (ascii != 0 && preview && form->KeyPress)
        form->KeyPress(ascii);
    if (gone())
        return out;
    if (ascii != 0 && control.KeyPress)
        control.KeyPress(ascii);
    if (gone())
        return out;
    // Masked to a byte, so whatever ascii holds after the handlers is returned in the range 0 to
    // 255.
    out.KeyAscii = ascii & 0xFF;
    return out;
}

}  // namespace kvr::layer
