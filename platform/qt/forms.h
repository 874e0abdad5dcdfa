#pragma once
// Forms and controls with the properties and events the windows use.
// Geometry is in twips (15 a pixel); colours are RGB triples; texts are
// Windows-1252. Every control carries its name as the Qt object name so
// that tests find it.
#include "platform/base/bit_mask.h"
#include "platform/base/keys.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace kvr {

struct Rgb {
    int R = 0, G = 0, B = 0;
    bool operator==(const Rgb&) const = default;
};

// Mouse buttons, one or (for MouseMove) those held down together.
enum class Mouse {
    None = 0,
    Left = 1,
    Right = 2,
    Middle = 4,
};

// Shift states of mouse and key events: the keys held down together.
enum class ShiftKey {
    None = 0,
    Shift = 1,
    Ctrl = 2,
    Alt = 4,
};

// Both are bit masks: combined with |, a part taken with &, and Has tells
// whether all of the part is there.
template <>
inline constexpr bool IsBitMask<Mouse> = true;
template <>
inline constexpr bool IsBitMask<ShiftKey> = true;

// (button, shift, x, y): x and y in twips within the control. MouseMove
// gives the buttons held down (Mouse::Left | Mouse::Right ...).
using MouseHandler = std::function<void(Mouse button, ShiftKey shift, float x, float y)>;
// KeyDown(keyCode, shift): setting keyCode to None cancels the key's own effect
// (caret moves, deletions, the focus move of Tab); the character the key
// types still comes to KeyPress.
using KeyDownHandler = std::function<void(Key& keyCode, ShiftKey shift)>;
// KeyPress(keyAscii): the Windows-1252 code of the character typed (8
// Backspace, 9 Tab, 13 Enter, 27 Esc, 1-26 Ctrl with a letter). Setting it
// to 0 swallows the character; another value types that character instead.
using KeyPressHandler = std::function<void(int& keyAscii)>;

// The stand-in for the design face "MS Sans Serif" is drawn at this width,
// in percent of its own: the design face is that much narrower.
constexpr int DesignFaceStretch = 90;

struct FontSpec {
    std::string Name = "MS Sans Serif";
    float Size = 8.25f;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

// The system's mouse pointers that a control can show over it.
enum class MousePointer {
    Arrow,
    NoDrop,  // the sign that nothing can be dropped or done there
};

// A control wraps one widget. Controls are members of their window's class;
// the window owns them, so they cannot be copied. Destroying a control
// destroys its widget.
class Control {
public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();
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
    virtual Rgb BackColor() const;
    void SetForeColor(Rgb c);
    Rgb ForeColor() const;
    void SetFont(const FontSpec& font);
    const FontSpec& Font() const { return font_; }
    // Underlines the control's text, keeping the rest of its font.
    void SetFontUnderline(bool underline);
    // The mouse pointer over the control: a picture of the program's own
    // (XPM image data, hot spot at the centre).
    virtual void SetMouseIcon(const char* const* xpm);
    // The mouse pointer over the control: one of the system's.
    void SetMousePointer(MousePointer pointer);
    // Brings the control in front of its siblings.
    void ZOrder();
    // Puts the control behind its siblings (a window behind the others).
    void SendToBack();
    void SetFocus();
    bool HasFocus() const;

    MouseHandler MouseDown, MouseMove, MouseUp;
    std::function<void()> Click;
    // Key events reach text boxes, list boxes and forms (see Form::SetKeyPreview).
    KeyDownHandler KeyDown;
    KeyPressHandler KeyPress;
    // Focus events of text boxes and list boxes.
    std::function<void()> GotFocus, LostFocus;
    // While LostFocus runs: true when the focus went to another window (a
    // message box, another form, another program). A handler that keeps
    // the focus in its box leaves it alone then.
    bool FocusLeftWindow() const { return focusLeftWindow_; }

    // For the layer's widgets: raises LostFocus with the way the focus went.
    void RaiseLostFocus(bool leftWindow);

protected:
    // Takes the control's widget and gives it the control's name.
    void Adopt(QWidget* widget, const std::string& name);

    QPointer<QWidget> widget_;
    FontSpec font_;
    bool focusLeftWindow_ = false;
    // Geometry as set, in twips (the widget holds it rounded to pixels).
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

enum class BorderStyle { None, FixedSingle, Sizable, FixedToolWindow };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// The frame of a window with a title bar, in twips: the border is 90 wide
// (both sides together) and the caption and borders 405 high.
constexpr double FrameWidthTwips = 90;
constexpr double FrameHeightTwips = 405;

struct SizeTwips {
    double Width = 0, Height = 0;
};

// The outer size of a window designed at width x height (outer, twips)
// whose inside is scaled by scale: the frame keeps its size.
SizeTwips ScaledOuterSize(double width, double height, double scale);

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
    // The window's icon: a picture as XPM image data.
    void SetIcon(const char* const* xpm);
    void SetBorderStyle(BorderStyle style, bool titleBar = true);
    // A window left out of the task bar is a tool window; a window manager
    // leaves it out of its pager and its window switcher (Alt+Tab) too.
    void SetShowInTaskbar(bool show);
    bool ShowInTaskbar() const { return showInTaskbar_; }
    // The window stays behind the other windows however it is brought
    // forward: a click on it or its title bar, a task bar's or window
    // switcher's request. Set it before the window shows.
    void SetStaysBehind(bool behind);
    // A maximised window covers the primary screen, placed there by the
    // window itself each time it is shown: a window manager's "maximised"
    // would leave it where it was when none runs.
    void SetWindowState(WindowState state);
    WindowState State() const;
    // Sets the inner size outright, in twips (the outer size stays as moved).
    void SetClientSize(double width, double height);
    // Inner size in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The window stays in front of its owner (none when null), as a dialog
    // stays in front of the window it belongs to: a window manager never
    // puts the owner over it, whatever the user clicks. Its title bar,
    // border and buttons stay as set. Set it before the window shows (X11
    // window managers read it as the window appears).
    void SetOwner(Form* owner);
    // The window's texts (caption, labels, buttons, text boxes) may name
    // paths with their bytes as the file system has them, as the installer's
    // log does: with this on, such a path shows as it is written (see
    // TextNamingPathsToUtf8), and a text read back is the Windows-1252 of
    // what is shown. Set it before the texts.
    void SetTextsNamePaths(bool namePaths) { textsNamePaths_ = namePaths; }
    bool TextsNamePaths() const { return textsNamePaths_; }
    // A disabled window keeps showing its own mouse pointer.
    void SetEnabled(bool enabled) override;
    void Show();
    // Shows the window maximised as a window manager maximises a window: it
    // fills the primary screen's work area, its frame and title bar inside
    // it, whatever its border (without a window manager it places itself
    // there). Not the screen-covering state of SetWindowState.
    void ShowMaximized();
    void Hide();
    // Shows the window in front of the others and activates it.
    void BringToFront();
    // Paints what has changed in the window now, before the handler that
    // changed it returns: a slow step after it keeps nothing from the screen.
    void PaintNow();
    // Unload: asks QueryUnload, then hides the window and drops it from the
    // screen; the object stays so it can be shown again, as a reloaded form
    // would be. A cancelled unload leaves the window as it was.
    void Unload();
    // Asked before the user's close and before Unload; return true to
    // cancel: the window stays loaded and as it was.
    std::function<bool()> QueryUnload;
    // Raised when the window's size or state changes (minimised, restored,
    // maximised) and when it is first shown.
    std::function<void()> Resize;
    // Raised when the window becomes the active one.
    std::function<void()> Activate;
    // With key preview on, the window's KeyDown and KeyPress run before
    // those of the focused control.
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }
    bool KeyPreview() const { return keyPreview_; }
    // Shows the window modal to the program's other windows and returns
    // when it is hidden (unloaded); the message loop runs meanwhile.
    void ShowModal();
    // Enter clicks the default button, Esc the cancel button.
    void SetDefaultButton(CommandButton* button) { defaultButton_ = button; }
    void SetCancelButton(CommandButton* button) { cancelButton_ = button; }
    CommandButton* DefaultButton() const { return defaultButton_; }
    CommandButton* CancelButton() const { return cancelButton_; }

private:
    void CoverScreenWhenMaximized();
    // The window's kind and decoration: a dialog of its owner when it has one,
    // in the bottom layer when it stays behind.
    void ApplyWindowFlags(Qt::WindowFlags flags);
    // Before the window shows: its owner and its pointer.
    void PrepareWindow();

    QPointer<QWidget> owner_;
    bool showInTaskbar_ = true;
    bool staysBehind_ = false;
    bool textsNamePaths_ = false;
    double frameWidth_ = 0, frameHeight_ = 0;
    bool fixedSize_ = false;  // a fixed border: the user cannot resize the window
    bool maximized_ = false;
    CommandButton* defaultButton_ = nullptr;
    CommandButton* cancelButton_ = nullptr;
    bool keyPreview_ = false;
    bool unloading_ = false;
};

enum class TextAlignment { Left, Right, Center };

class Label : public Control {
public:
    Label(Control& parent, const std::string& name);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetTransparent(bool transparent);
    // A bordered label serves as a frame behind other controls.
    void SetBorder(bool border);
    void SetAlignment(TextAlignment alignment);
    // A label sized to its text takes the width and height of its caption
    // on one line whenever the caption is set.
    void SetAutoSize(bool autoSize);
    // The height in twips that the caption takes, wrapped word by word in
    // the label's width, its border included.
    double TextHeight() const;

private:
    bool autoSize_ = false;
};

class CommandButton : public Control {
public:
    CommandButton(Control& parent, const std::string& name, const std::string& caption);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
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

// A text box on a multi-line editor. Its texts are Windows-1252 with CR LF
// line breaks, and Text, SelStart, SelLength and SelText count a CR LF as
// two characters. Setting Text or SelText from the program raises Change, as
// typing does. It has no context menu, no middle-click paste and takes no
// drops; a paste takes plain text only, in Windows-1252, within MaxLength
// (and without line breaks in a one-line box). A typed character outside
// Windows-1252 is refused. Keys: see KeyDownHandler and KeyPressHandler;
// Enter clicks the window's default button and Esc its cancel button when
// it has them, else Enter breaks the line of a multi-line box; Tab moves
// the focus unless a handler cancels or swallows it. Click comes with the
// left button only; every button raises MouseDown and MouseUp.
class TextBox : public Control {
public:
    TextBox(Control& parent, const std::string& name);
    void SetMultiLine(bool multiLine);
    bool MultiLine() const { return multiLine_; }
    // Read-only ("locked"): the text can be selected but not changed.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;
    void SetVerticalScrollBar(bool shown);
    // The selection stays visible while the box has no focus when false;
    // true (the default) hides it then.
    void SetHideSelection(bool hide);
    void SetText(const std::string& text);
    std::string Text() const;
    // Typing and pasting stop at this many characters; 0 is no limit. The
    // program's own Text may be longer.
    void SetMaxLength(int length) { maxLength_ = length; }
    int MaxLength() const { return maxLength_; }
    // The length of Text, found without building it.
    int TextLength() const;
    int SelStart() const;
    // Puts the caret there and selects nothing.
    void SetSelStart(int start);
    int SelLength() const;
    // Selects that many characters from SelStart.
    void SetSelLength(int length);
    std::string SelText() const;
    // Replaces the selection; the caret follows the new text.
    void SetSelText(const std::string& text);
    void SetMouseIcon(const char* const* xpm) override;
    Rgb BackColor() const override;
    std::function<void()> Change;
    // Asked before a paste with the text (Windows-1252, CR LF) that passed
    // the checks above; return false to refuse it.
    std::function<bool(const std::string& text)> Paste;

    // For the layer's widget: the effect of a character that KeyPress let
    // through (false for Tab, whose effect is the focus move), and whether
    // text fits MaxLength in place of the selection.
    bool TypeCharacter(int keyAscii);
    bool FitsMaxLength(const std::string& inserted) const;

private:
    void Edit(const std::function<void()>& edit);
    bool multiLine_ = false;
    int maxLength_ = 0;
};

// A list box: one row per item; Tabs inside a row stand at tab stops.
// Setting ListIndex from the program raises Click once, at once; the user's
// choice of a row (the left button or keys) raises it too, once the toolkit
// is done with that mouse or key event, so that a Click may refill the list
// or destroy its window. The other buttons choose nothing: they raise
// MouseDown and MouseUp alone.
class ListBox : public Control {
public:
    ListBox(Control& parent, const std::string& name);
    void AddItem(const std::string& item);
    void RemoveItem(int index);
    // Empties the list; the rows added next start at its top.
    void Clear();
    std::string List(int index) const;
    int ListCount() const;
    // The selected row, -1 for none.
    int ListIndex() const;
    // -1 clears the choice (no Click); an index past the last row or below
    // -1 raises error 380.
    void SetListIndex(int index);
    // The row shown at the top.
    int TopIndex() const;
    void SetTopIndex(int index);
    // The width of a text in the box's font, in twips.
    double TextWidth(const std::string& text) const;
    // The width in twips that a row's text can use: the inside of the box
    // less the row's margins and the scroll bar's room, kept free whether
    // the bar shows or not, so that a text measured once stays clear of it
    // however many rows the box holds and however high it stands.
    double TextRoom() const;
    Rgb BackColor() const override;
    void SetMouseIcon(const char* const* xpm) override;

    // For the layer's widget.
    void RaiseClick();

private:
    bool settingIndex_ = false;
};

// The drive list: the mounted file systems (MountedFileSystems) in a
// drop-down list. Change comes when the user chooses another one and when
// the program sets one.
class DriveListBox : public Control {
public:
    DriveListBox(Control& parent, const std::string& name);
    // The chosen file system's mount point, with a trailing '/'.
    std::string Drive() const;
    // Chooses the file system that holds the path (listed anew, and added
    // when the list lacks it).
    void SetDrive(const std::string& path);
    std::function<void()> Change;

private:
    bool setting_ = false;
};

// The folder list: the open folder's path from the root down, one row a
// level, then the folders inside it. Double-clicking a row opens that
// folder. Change comes whenever the open folder changes, by the user or the
// program.
class DirListBox : public Control {
public:
    DirListBox(Control& parent, const std::string& name);
    // The open folder, without a trailing '/' (except the root).
    std::string Path() const;
    // Opens the folder. Raises 76 when there is none, 68 when its device is
    // gone, 71 when its drive holds no medium, 70 when it may not be read.
    void SetPath(const std::string& path);
    std::function<void()> Change;

private:
    std::string path_;
};

// The file list: the ordinary files of a folder whose names match a pattern,
// sorted.
class FileListBox : public Control {
public:
    FileListBox(Control& parent, const std::string& name);
    void SetPattern(const std::string& pattern);
    // Lists the folder's matching files (none when it cannot be read).
    void SetPath(const std::string& folder);
    std::string List(int index) const;
    int ListCount() const;

private:
    void Refresh();
    std::string pattern_ = "*.*";
    std::string path_;
};

// The outer bevel of a 3-D panel: inset marks a pressed panel.
enum class Bevel { None = 0, Inset = 1, Raised = 2 };
// The 3-D style of a panel's caption: inset is the look of a disabled one.
enum class TextStyle3D { Normal = 0, Inset = 3 };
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
    void SetTextStyle(TextStyle3D style);
    TextStyle3D TextStyle() const;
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

// A timer driven by the event loop, a child of its form that tests find by
// its name. Enabling a running timer does not restart it; an interval of 0
// stops it.
class FormTimer {
public:
    FormTimer(Form& owner, const std::string& name);
    FormTimer(const FormTimer&) = delete;
    FormTimer& operator=(const FormTimer&) = delete;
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
    QPointer<QTimer> timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

double TwipsToPixels(double twips);

}  // namespace kvr
