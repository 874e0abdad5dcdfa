#include "platform/qt/forms.h"

#include "platform/base/cp1252.h"
#include "platform/qt/app.h"
#include "platform/qt/control_widget.h"
#include "platform/qt/window_manager_states.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace kvr {

QString layer::TextToQt(QWidget* widget, const std::string& text)
{
    const Form* form = FormOf(widget);
    return form && form->TextsNamePaths() ? QString::fromStdString(TextNamingPathsToUtf8(text)) : ToQt(text);
}

double TwipsToPixels(double twips)
{
    return twips / TwipsPerPixelF;
}

SizeTwips ScaledOuterSize(double width, double height, double scale)
{
    return {(width - FrameWidthTwips) * scale + FrameWidthTwips,
            (height - FrameHeightTwips) * scale + FrameHeightTwips};
}

namespace {

using namespace layer;

class FormWidget : public EventWidget<QWidget> {
public:
    FormWidget(Form* form) : EventWidget<QWidget>(form, nullptr), form_(form)
    {
        setProperty("kvrForm", QVariant::fromValue<void*>(form));
    }
    // Qt puts the system's arrow over a disabled window (and again whenever
    // the mouse enters one of its controls): the window's own pointer is
    // put back each time.
    void KeepPointer()
    {
        if (QWindow* w = windowHandle()) {
            w->installEventFilter(this);
            RestorePointer();
        }
    }
    void RestorePointer()
    {
        QWindow* w = windowHandle();
        if (w && !isEnabled() && testAttribute(Qt::WA_SetCursor) && w->cursor().shape() != cursor().shape())
            w->setCursor(cursor());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::CursorChange && watched == windowHandle())
            RestorePointer();
        return EventWidget<QWidget>::eventFilter(watched, e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (form_->QueryUnload && form_->QueryUnload())
            e->ignore();
        else
            e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Keys reach the window itself when no control has the focus, and
        // when a button passes them on.
        KeyOutcome k = RaiseKeyEvents(*form_, e);
        e->accept();
        if (k.Gone || k.Refused || ClickDefaultOrCancel(form_, k.KeyAscii))
            return;
        if (k.KeyAscii == Typed::Tab && k.KeyCode != Key::None)
            focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
    }
    bool TakesAllKeys() const override { return true; }
    // Sent before the window is mapped, however it is shown.
    void showEvent(QShowEvent* e) override
    {
        EventWidget<QWidget>::showEvent(e);
        if (!e->spontaneous() && !form_->ShowInTaskbar())
            LeaveOutOfTaskbar(this);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (form_->Resize)
            form_->Resize();
    }
    void changeEvent(QEvent* e) override
    {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange && form_->Resize)
            form_->Resize();
        if (e->type() == QEvent::ActivationChange && isActiveWindow() && form_->Activate)
            form_->Activate();
    }

private:
    Form* form_;
};

class PanelWidget : public EventWidget<QWidget> {
public:
    PanelWidget(Panel3D* panel, QWidget* parent) : EventWidget<QWidget>(panel, parent), panel_(panel)
    {
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
    }
    Bevel bevel = Bevel::Raised;
    TextStyle3D textStyle = TextStyle3D::Normal;
    Qt::Alignment alignment = Qt::AlignCenter;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QRect r = rect().adjusted(0, 0, -1, -1);
        if (bevel != Bevel::None) {
            QColor light(255, 255, 255), dark(128, 128, 128);
            QColor topLeft = bevel == Bevel::Raised ? light : dark;
            QColor bottomRight = bevel == Bevel::Raised ? dark : light;
            p.setPen(topLeft);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
        p.setFont(font());
        QRect area = rect().adjusted(2, 1, -2, -1);
        // A caption wraps only where the panel has room for a second line;
        // in a one-line panel a wrapped caption would be cut in half.
        int flags = static_cast<int>(alignment);
        if (area.height() >= 2 * QFontMetrics(font()).lineSpacing())
            flags |= Qt::TextWordWrap;
        QString caption = TextToQt(this, panel_->Caption());
        if (textStyle == TextStyle3D::Inset) {
            // Engraved: a light copy one pixel down and right, grey on top.
            p.setPen(QColor(255, 255, 255));
            p.drawText(area.translated(1, 1), flags, caption);
            p.setPen(QColor(128, 128, 128));
        } else {
            p.setPen(palette().color(QPalette::Active, QPalette::WindowText));
        }
        p.drawText(area, flags, caption);
    }

private:
    Panel3D* panel_;
};

class ShapeWidget : public QWidget {
public:
    using QWidget::QWidget;
    QColor border{0, 0, 0};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(border);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

int timerSpeedUp = 1;

}  // namespace

// Control

Control::~Control()
{
    delete widget_.data();
}

void Control::Move(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_->setGeometry(Px(left), Px(top), std::max(0, Px(width)), std::max(0, Px(height)));
}

void Control::Move(double left, double top)
{
    Move(left, top, width_, height_);
}

double Control::Left() const
{
    return left_;
}
double Control::Top() const
{
    return top_;
}
double Control::Width() const
{
    return width_;
}
double Control::Height() const
{
    return height_;
}

void Control::SetVisible(bool visible)
{
    widget_->setVisible(visible);
}

// A window is visible while it is shown; a control has its own Visible
// property, which stays as set while its window is hidden. (A control never
// shown or hidden by the program is visible, as designed.)
bool Control::Visible() const
{
    if (widget_->isWindow())
        return widget_->isVisible();
    return !widget_->testAttribute(Qt::WA_WState_ExplicitShowHide) || !widget_->isHidden();
}

void Control::SetEnabled(bool enabled)
{
    widget_->setEnabled(enabled);
}

// The control's own Enabled property: a control inside a disabled panel or
// window keeps the setting the program gave it.
bool Control::Enabled() const
{
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void Control::SetBackColor(Rgb c)
{
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, ToColor(c));
    pal.setColor(QPalette::Base, ToColor(c));
    pal.setColor(QPalette::Button, ToColor(c));
    widget_->setPalette(pal);
    widget_->setAutoFillBackground(true);
    widget_->update();
}

Rgb Control::BackColor() const
{
    return ToRgb(widget_->palette().color(QPalette::Active, QPalette::Window));
}

void Control::SetForeColor(Rgb c)
{
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::WindowText, ToColor(c));
    pal.setColor(QPalette::Text, ToColor(c));
    widget_->setPalette(pal);
    widget_->update();
}

Rgb Control::ForeColor() const
{
    return ToRgb(widget_->palette().color(QPalette::Active, QPalette::WindowText));
}

void Control::ZOrder()
{
    widget_->raise();
}

void Control::SendToBack()
{
    widget_->lower();
}

void Control::SetFocus()
{
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const
{
    return widget_->hasFocus();
}

void Control::SetFont(const FontSpec& font)
{
    font_ = font;
    // The forms' design face has no counterpart here: Liberation Sans stands
    // in for it. It has Arial's widths, a tenth wider than the design face at
    // the same size, so it is drawn narrower by that much: captions laid out
    // for the design face then fit their panels at every display size.
    const bool designFace = font.Name == "MS Sans Serif";
    QFont f(designFace ? QStringLiteral("Liberation Sans") : ToQt(font.Name));
    f.setPointSizeF(font.Size);
    if (designFace)
        f.setStretch(DesignFaceStretch);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    widget_->setFont(f);
}

void Control::SetFontUnderline(bool underline)
{
    font_.Underline = underline;
    QFont f = widget_->font();
    f.setUnderline(underline);
    widget_->setFont(f);
}

void Control::SetMouseIcon(const char* const* xpm)
{
    widget_->setCursor(QCursor(QPixmap(xpm)));
}

void Control::SetMousePointer(MousePointer pointer)
{
    const QCursor cursor(pointer == MousePointer::NoDrop ? Qt::ForbiddenCursor : Qt::ArrowCursor);
    widget_->setCursor(cursor);
    // Boxes and lists take the mouse on their viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_.data()))
        area->viewport()->setCursor(cursor);
}

void Control::Adopt(QWidget* widget, const std::string& name)
{
    widget_ = widget;
    widget_->setObjectName(QString::fromStdString(name));
}

void Control::RaiseLostFocus(bool leftWindow)
{
    focusLeftWindow_ = leftWindow;
    if (LostFocus)
        LostFocus();
    focusLeftWindow_ = false;
}

// Form

Form::Form(const std::string& name)
{
    Adopt(new FormWidget(this), name);
}

Form::~Form() = default;

void Form::Move(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_->move(Px(left), Px(top));
    SetClientSize(width - frameWidth_, height - frameHeight_);
}

void Form::SetCaption(const std::string& caption)
{
    widget_->setWindowTitle(TextToQt(widget_, caption));
}

std::string Form::Caption() const
{
    return FromQt(widget_->windowTitle());
}

void Form::SetIcon(const char* const* xpm)
{
    widget_->setWindowIcon(QIcon(QPixmap(xpm)));
}

void Form::SetBorderStyle(BorderStyle style, bool titleBar)
{
    Qt::WindowFlags f = Qt::Window;
    switch (style) {
    case BorderStyle::None: f |= Qt::FramelessWindowHint; break;
    case BorderStyle::FixedSingle:
        f |= titleBar ? Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint
                      : Qt::FramelessWindowHint;
        break;
    case BorderStyle::FixedToolWindow: f |= Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case BorderStyle::Sizable: break;
    }
    fixedSize_ = style != BorderStyle::Sizable;
    // The frame's share of the outer size: borders and, with a title bar, the
    // caption (a tool window's caption is lower).
    frameWidth_ = style == BorderStyle::None ? 0 : FrameWidthTwips;
    frameHeight_ = style == BorderStyle::None ? 0 : (style == BorderStyle::FixedToolWindow ? 330 : FrameHeightTwips);
    if (style == BorderStyle::FixedSingle && !titleBar)
        frameHeight_ = FrameWidthTwips;
    ApplyWindowFlags(f);
}

void Form::SetShowInTaskbar(bool show)
{
    showInTaskbar_ = show;
    if (!show)
        ApplyWindowFlags(widget_->windowFlags() | Qt::Tool);
}

// An X11 window manager keeps a window of the bottom layer
// (_NET_WM_STATE_BELOW) under the others, raised or activated.
void Form::SetStaysBehind(bool behind)
{
    staysBehind_ = behind;
    ApplyWindowFlags(widget_->windowFlags());
}

// An X11 window manager learns a window's owner (WM_TRANSIENT_FOR) only
// from a window of a dialog's kind: a window with an owner is a dialog of
// it. Its title bar, border and buttons stay as they were given (a plain
// window's default buttons written out, which a dialog would not take).
void Form::ApplyWindowFlags(Qt::WindowFlags flags)
{
    const auto type = Qt::WindowType(flags.toInt() & Qt::WindowType_Mask);
    if (owner_ && type == Qt::Window) {
        constexpr Qt::WindowFlags hints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                          Qt::WindowCloseButtonHint | Qt::FramelessWindowHint | Qt::CustomizeWindowHint;
        if (!(flags & hints))
            flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                     Qt::WindowCloseButtonHint;
        flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
    } else if (!owner_ && type == Qt::Dialog) {
        flags = (flags & ~Qt::WindowType_Mask) | Qt::Window;
    }
    flags.setFlag(Qt::WindowStaysOnBottomHint, staysBehind_);
    if (flags == widget_->windowFlags())
        return;
    const bool shown = widget_->isVisible();
    widget_->setWindowFlags(flags);
    if (shown)
        widget_->show();
}

void Form::SetWindowState(WindowState state)
{
    maximized_ = state == WindowState::Maximized;
    switch (state) {
    case WindowState::Normal: widget_->setWindowState(Qt::WindowNoState); break;
    case WindowState::Minimized: widget_->setWindowState(Qt::WindowMinimized); break;
    case WindowState::Maximized:
        widget_->setWindowState(Qt::WindowNoState);
        CoverScreenWhenMaximized();
        break;
    }
}

WindowState Form::State() const
{
    Qt::WindowStates s = widget_->windowState();
    if (s & Qt::WindowMinimized)
        return WindowState::Minimized;
    if (maximized_ || (s & Qt::WindowMaximized))
        return WindowState::Maximized;
    return WindowState::Normal;
}

// The window's corner goes to the screen's corner and its inside takes the
// screen's size: without a window manager there is no frame and the inside
// is the screen; with one, the title bar stays in view and the rest of the
// frame lies beyond the screen's edge.
void Form::CoverScreenWhenMaximized()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!maximized_ || !screen)
        return;
    QRect r = screen->geometry();
    widget_->move(r.topLeft());
    if (fixedSize_)
        widget_->setFixedSize(r.size());
    else
        widget_->resize(r.size());
    left_ = Tw(r.x());
    top_ = Tw(r.y());
    width_ = Tw(r.width());
    height_ = Tw(r.height());
}

void Form::SetClientSize(double width, double height)
{
    QSize size(std::max(0, Px(width)), std::max(0, Px(height)));
    if (fixedSize_)
        widget_->setFixedSize(size);
    else
        widget_->resize(size);
}

double Form::ScaleWidth() const
{
    return widget_->width() * TwipsPerPixelF;
}

double Form::ScaleHeight() const
{
    return widget_->height() * TwipsPerPixelF;
}

void Form::SetOwner(Form* owner)
{
    owner_ = owner ? owner->Widget() : nullptr;
    ApplyWindowFlags(widget_->windowFlags());
    if (QWindow* w = widget_->windowHandle())
        w->setTransientParent(owner_ ? owner_->windowHandle() : nullptr);
    if (widget_->isVisible())
        PrepareWindow();
}

void Form::SetEnabled(bool enabled)
{
    Control::SetEnabled(enabled);
    static_cast<FormWidget*>(widget_.data())->RestorePointer();
}

// The native window exists from here on: it learns its owner (again: a
// change of border makes it anew) and keeps its pointer.
void Form::PrepareWindow()
{
    widget_->winId();
    if (owner_) {
        owner_->winId();
        widget_->windowHandle()->setTransientParent(owner_->windowHandle());
    }
    static_cast<FormWidget*>(widget_.data())->KeepPointer();
}

void Form::Show()
{
    CoverScreenWhenMaximized();
    PrepareWindow();
    widget_->show();
    widget_->raise();
}

// The window takes the work area itself, then asks to be maximised: a window
// manager fits it, frame and all, into the work area; without one it stays
// where it placed itself. A window of fixed size could not be maximised: its
// size is left free.
void Form::ShowMaximized()
{
    maximized_ = false;
    widget_->setMinimumSize(0, 0);
    widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        if (!widget_->isMaximized())
            widget_->setGeometry(r);
        left_ = Tw(r.x());
        top_ = Tw(r.y());
        width_ = Tw(r.width());
        height_ = Tw(r.height());
    }
    PrepareWindow();
    widget_->showMaximized();
    widget_->raise();
}

void Form::Hide()
{
    widget_->hide();
}

void Form::PaintNow()
{
    // The window's pending repaint is one posted request: handled here, it
    // paints just the parts that changed, as the message loop would.
    if (widget_->isVisible())
        QCoreApplication::sendPostedEvents(widget_, QEvent::UpdateRequest);
}

void Form::BringToFront()
{
    CoverScreenWhenMaximized();
    PrepareWindow();
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void Form::ShowModal()
{
    // The nested loop ends when the window is hidden, however that happens.
    class HideWatch : public QObject {
    public:
        explicit HideWatch(QEventLoop& loop) : loop_(loop) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide)
                loop_.quit();
            return false;
        }

    private:
        QEventLoop& loop_;
    };
    QEventLoop loop;
    HideWatch watch(loop);
    QPointer<QWidget> window = widget_;
    window->installEventFilter(&watch);
    window->setWindowModality(Qt::ApplicationModal);
    Show();
    if (window->isVisible())
        loop.exec();
    if (window) {
        window->removeEventFilter(&watch);
        window->setWindowModality(Qt::NonModal);
    }
}

void Form::Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    bool cancel = QueryUnload && QueryUnload();
    unloading_ = false;
    if (!cancel)
        widget_->hide();
}

// Label

Label::Label(Control& parent, const std::string& name)
{
    auto* l = new EventWidget<QLabel>(this, parent.Widget());
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Adopt(l, name);
}

void Label::SetCaption(const std::string& caption)
{
    auto* l = static_cast<QLabel*>(widget_.data());
    l->setText(TextToQt(widget_, caption));
    if (autoSize_) {
        l->adjustSize();
        width_ = Tw(l->width());
        height_ = Tw(l->height());
    }
}

std::string Label::Caption() const
{
    return FromQt(static_cast<QLabel*>(widget_.data())->text());
}

void Label::SetTransparent(bool transparent)
{
    widget_->setAutoFillBackground(!transparent);
    widget_->setAttribute(Qt::WA_TranslucentBackground, transparent);
}

void Label::SetAlignment(TextAlignment alignment)
{
    Qt::Alignment a = Qt::AlignLeft;
    if (alignment == TextAlignment::Right)
        a = Qt::AlignRight;
    else if (alignment == TextAlignment::Center)
        a = Qt::AlignHCenter;
    static_cast<QLabel*>(widget_.data())->setAlignment(a | Qt::AlignTop);
}

void Label::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    auto* l = static_cast<QLabel*>(widget_.data());
    l->setWordWrap(!autoSize);
    if (autoSize)
        SetCaption(Caption());
}

double Label::TextHeight() const
{
    auto* l = static_cast<QLabel*>(widget_.data());
    return Tw(l->heightForWidth(l->width()));
}

void Label::SetBorder(bool border)
{
    auto* l = static_cast<QLabel*>(widget_.data());
    l->setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

// CommandButton

CommandButton::CommandButton(Control& parent, const std::string& name, const std::string& caption)
{
    auto* b = new QPushButton(ToQt(caption), parent.Widget());
    // A focused button takes Enter itself; elsewhere Enter reaches the
    // window, which clicks its default button.
    b->setAutoDefault(true);
    QObject::connect(b, &QPushButton::clicked, [this] {
        if (Click)
            Click();
    });
    Adopt(b, name);
}

void CommandButton::SetCaption(const std::string& caption)
{
    static_cast<QPushButton*>(widget_.data())->setText(TextToQt(widget_, caption));
}

std::string CommandButton::Caption() const
{
    return FromQt(static_cast<QPushButton*>(widget_.data())->text());
}

// OptionButton

OptionButton::OptionButton(Control& parent, const std::string& name, const std::string& caption)
{
    auto* b = new QRadioButton(ToQt(caption), parent.Widget());
    QObject::connect(b, &QRadioButton::toggled, [this](bool on) {
        if (on && Click)
            Click();
    });
    Adopt(b, name);
    widget_->setAutoFillBackground(true);
}

void OptionButton::SetValue(bool value)
{
    auto* b = static_cast<QRadioButton*>(widget_.data());
    // Qt keeps one button of a group checked; the program may clear them all.
    bool exclusive = b->autoExclusive();
    if (!value)
        b->setAutoExclusive(false);
    b->setChecked(value);
    b->setAutoExclusive(exclusive);
}

bool OptionButton::Value() const
{
    return static_cast<QRadioButton*>(widget_.data())->isChecked();
}

// CheckBox

CheckBox::CheckBox(Control& parent, const std::string& name, const std::string& caption)
{
    auto* b = new QCheckBox(ToQt(caption), parent.Widget());
    QObject::connect(b, &QCheckBox::toggled, [this](bool) {
        if (Click)
            Click();
    });
    Adopt(b, name);
    widget_->setAutoFillBackground(true);
}

void CheckBox::SetValue(int value)
{
    static_cast<QCheckBox*>(widget_.data())->setChecked(value != 0);
}

int CheckBox::Value() const
{
    return static_cast<QCheckBox*>(widget_.data())->isChecked() ? 1 : 0;
}

// Panel3D

Panel3D::Panel3D(Control& parent, const std::string& name)
{
    Adopt(new PanelWidget(this, parent.Widget()), name);
}

void Panel3D::SetCaption(const std::string& caption)
{
    caption_ = caption;
    widget_->setAccessibleName(TextToQt(widget_, caption));
    widget_->update();
}

const std::string& Panel3D::Caption() const
{
    return caption_;
}

void Panel3D::SetBevelOuter(Bevel bevel)
{
    static_cast<PanelWidget*>(widget_.data())->bevel = bevel;
    widget_->update();
}

void Panel3D::SetAlignment(CaptionAlignment alignment)
{
    Qt::Alignment a = Qt::AlignCenter;
    switch (alignment) {
    case CaptionAlignment::Center: a = Qt::AlignCenter; break;
    case CaptionAlignment::RightBottom: a = Qt::AlignRight | Qt::AlignBottom; break;
    }
    static_cast<PanelWidget*>(widget_.data())->alignment = a;
    widget_->update();
}

Bevel Panel3D::BevelOuter() const
{
    return static_cast<PanelWidget*>(widget_.data())->bevel;
}

void Panel3D::SetTextStyle(TextStyle3D style)
{
    static_cast<PanelWidget*>(widget_.data())->textStyle = style;
    widget_->update();
}

TextStyle3D Panel3D::TextStyle() const
{
    return static_cast<PanelWidget*>(widget_.data())->textStyle;
}

void Panel3D::SetEnabled(bool enabled)
{
    widget_->setEnabled(enabled);
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

// PictureBox

PictureBox::PictureBox(Control& parent, const std::string& name)
{
    auto* l = new QLabel(parent.Widget());
    l->setAlignment(Qt::AlignCenter);
    Adopt(l, name);
}

void PictureBox::SetPicture(const char* const* xpm)
{
    static_cast<QLabel*>(widget_.data())->setPixmap(QPixmap(xpm));
}

void PictureBox::SetBackColor(Rgb c)
{
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, ToColor(c));
    widget_->setPalette(pal);
    widget_->setAutoFillBackground(false);
}

// Shape

Shape::Shape(Control& parent, const std::string& name)
{
    Adopt(new ShapeWidget(parent.Widget()), name);
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetBorderColor(Rgb c)
{
    static_cast<ShapeWidget*>(widget_.data())->border = ToColor(c);
    widget_->update();
}

// FormTimer

FormTimer::FormTimer(Form& owner, const std::string& name) : timer_(new QTimer(owner.Widget()))
{
    timer_->setObjectName(QString::fromStdString(name));
    timer_->setTimerType(Qt::PreciseTimer);  // a coarse timer may tick 5% late
    QObject::connect(timer_.data(), &QTimer::timeout, [this] {
        if (Tick)
            Tick();
    });
}

FormTimer::~FormTimer()
{
    delete timer_.data();
}

void FormTimer::SetInterval(int ms)
{
    if (ms == interval_ || !timer_)
        return;
    interval_ = ms;
    if (timer_->isActive())
        timer_->stop();
    Apply();
}

void FormTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Apply();
}

void FormTimer::Apply()
{
    if (!timer_)
        return;
    if (!enabled_ || interval_ <= 0) {
        timer_->stop();
        return;
    }
    if (!timer_->isActive())
        timer_->start(std::max(1, interval_ / timerSpeedUp));
}

void FormTimer::SetSpeedUp(int factor)
{
    timerSpeedUp = std::max(1, factor);
}

}  // namespace kvr
