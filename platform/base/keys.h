#pragma once
// The names of keys and of the characters that are keys: the codes the
// windows' key events carry (platform/qt/forms.h), named here, below the
// windows, so that code free of widgets compares them by name too.

namespace kvr {

// Key codes of KeyDown: the Windows virtual-key numbers. Letters and digits
// are their upper-case ASCII codes (CharKey('A') is 65, CharKey('0') 48);
// None is no key, or a key whose own effect is cancelled.
enum class Key : int {
    None = 0,
    Back = 8,
    Tab = 9,
    Return = 13,
    Shift = 16,
    Control = 17,
    Menu = 18,  // Alt
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    F1 = 112,  // F1 ... F12: FunctionKey(n)
    F12 = 123,
};

// The key of a letter or digit, by its upper-case character.
constexpr Key CharKey(char c)
{
    return static_cast<Key>(c);
}
// The function key Fn.
constexpr Key FunctionKey(int n)
{
    return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
}
// n for the function key Fn from F1 to F12; 0 for any other key.
constexpr int FunctionKeyNumber(Key key)
{
    const int n = static_cast<int>(key) - static_cast<int>(Key::F1) + 1;
    return n >= 1 && n <= 12 ? n : 0;
}

// Characters of KeyPress that are keys rather than text: their
// Windows-1252 codes (the same numbers as the keys' virtual-key codes).
namespace Typed {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Escape = 27;
}  // namespace Typed

}  // namespace kvr
