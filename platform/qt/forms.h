#pragma once
// Forms and controls with the properties and events the windows use.
// Geometry is in twips (15 a pixel); colours are RGB triples; texts are
// Windows-1252. Every control carries its name as the Qt object name so
// that tests find it.
#include <functional>
#include <memory>
#include <string>

class QWidget;
class QTimer;

namespace kvr {

struct Rgb {
    int R = 0, G = 0, B = 0;
};

namespace Mouse {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
}  // namespace Mouse

// (button, shift, x, y): x and y in twips within the control.
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

struct FontSpec {
    std::string Name = "MS Sans Serif";
    float Size = 8.25f;
    bool Bold = false;
    bool Italic = false;
};

class Control {
public:
    virtual ~Control() = default;
    QWidget* Widget() const { return widget_; }
    void Move(double left, double top, double width, double height);
    void Move(double left, double top);
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetVisible(bool visible);
    bool Visible() const;
    virtual void SetEnabled(bool enabled);
    bool Enabled() const;
    virtual void SetBackColor(Rgb c);
    void SetForeColor(Rgb c);
    void SetFont(const FontSpec& font);
    // Brings the control in front of its siblings.
    void ZOrder();
    // Puts the control behind its siblings (a window behind the others).
    void SendToBack();

    MouseHandler MouseDown, MouseMove, MouseUp;
    std::function<void()> Click;

protected:
    QWidget* widget_ = nullptr;
    // Geometry as set, in twips (the widget holds it rounded to pixels).
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

enum class BorderStyle { None, FixedSingle, Sizable, FixedToolWindow };
enum class WindowState { Normal, Minimized, Maximized };

class CommandButton;

// A top-level window. Its geometry is the outer size, frame included; the
// inner size is what the controls stand on.
class Form : public Control {
public:
    explicit Form(const std::string& name);
    ~Form() override;
    void Move(double left, double top, double width, double height);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetBorderStyle(BorderStyle style, bool titleBar = true);
    void SetShowInTaskbar(bool show);
    void SetWindowState(WindowState state);
    // Sets the inner size outright, in twips (the outer size stays as moved).
    void SetClientSize(double width, double height);
    // Inner size in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    void Show();
    void Hide();
    // Unload: hides the window and drops it from the screen; the object
    // stays so it can be shown again, as a reloaded form would be.
    void Unload();
    // Asked before the user's close; return true to cancel it.
    std::function<bool()> QueryUnload;
    // Enter clicks the default button, Esc the cancel button.
    void SetDefaultButton(CommandButton* button) { defaultButton_ = button; }
    void SetCancelButton(CommandButton* button) { cancelButton_ = button; }
    CommandButton* DefaultButton() const { return defaultButton_; }
    CommandButton* CancelButton() const { return cancelButton_; }

private:
    double frameWidth_ = 0, frameHeight_ = 0;
    bool fixedSize_ = false;  // a fixed border: the user cannot resize the window
    CommandButton* defaultButton_ = nullptr;
    CommandButton* cancelButton_ = nullptr;
};

class Label : public Control {
public:
    Label(Form& owner, const std::string& name);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetTransparent(bool transparent);
    // A bordered label serves as a frame behind other controls.
    void SetBorder(bool border);
};

class CommandButton : public Control {
public:
    CommandButton(Control& parent, const std::string& name, const std::string& caption);
    std::string Caption() const;
    void SetFocus();
};

class OptionButton : public Control {
public:
    OptionButton(Control& parent, const std::string& name, const std::string& caption);
    // Selecting a button raises its Click, also when the program selects it.
    void SetValue(bool value);
    bool Value() const;
};

class CheckBox : public Control {
public:
    CheckBox(Control& parent, const std::string& name, const std::string& caption);
    // 0 cleared, 1 ticked; a change raises Click, also when the program makes it.
    void SetValue(int value);
    int Value() const;
};

// A one-line text box. Setting Text from the program raises Change, as
// typing does.
class TextBox : public Control {
public:
    TextBox(Control& parent, const std::string& name);
    void SetText(const std::string& text);
    std::string Text() const;
    void SetMaxLength(int length);
    void SetFocus();
    std::function<void()> Change;
};

enum class Bevel { None = 0, Raised = 1, Inset = 2 };
enum class CaptionAlignment { Center, RightBottom };

// The 3-D panel: caption, outer bevel, font and colours; Click for either
// button, a right click raising MouseDown (right) then Click; a disabled
// panel raises nothing and lets mouse moves reach its parent; never takes
// the focus.
class Panel3D : public Control {
public:
    Panel3D(Control& parent, const std::string& name);
    void SetCaption(const std::string& caption);
    const std::string& Caption() const;
    void SetBevelOuter(Bevel bevel);
    Bevel BevelOuter() const;
    void SetAlignment(CaptionAlignment alignment);
    void SetEnabled(bool enabled) override;

private:
    std::string caption_;
};

// A borderless picture box.
class PictureBox : public Control {
public:
    PictureBox(Control& parent, const std::string& name);
    // The picture, as XPM image data.
    void SetPicture(const char* const* xpm);
    // The ground is kept but not painted: the picture stands over a panel of
    // the same colour, whose caption may reach under the box.
    void SetBackColor(Rgb c) override;
};

// A rectangle outline drawn on its parent.
class Shape : public Control {
public:
    Shape(Control& parent, const std::string& name);
    void SetBorderColor(Rgb c);
};

// A timer driven by the event loop. Enabling a running timer does not
// restart it; an interval of 0 stops it.
class FormTimer {
public:
    FormTimer(Form& owner, const std::string& name);
    ~FormTimer();
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    std::function<void()> Tick;
    // Test seam: every timer's interval is divided by this factor.
    static void SetSpeedUp(int factor);

private:
    void Apply();
    std::unique_ptr<QTimer> timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

double TwipsToPixels(double twips);

}  // namespace kvr
