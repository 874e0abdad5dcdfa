#include "platform/qt/forms.h"

#include "platform/qt/app.h"
#include "platform/base/screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace kvr {

double TwipsToPixels(double twips)
{
    return twips / TwipsPerPixelF;
}

namespace {

int Px(double twips)
{
    return static_cast<int>(std::lround(TwipsToPixels(twips)));
}

QColor ToColor(Rgb c)
{
    return QColor(c.R, c.G, c.B);
}

int ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return Mouse::Left;
    case Qt::RightButton: return Mouse::Right;
    case Qt::MiddleButton: return Mouse::Middle;
    default: return 0;
    }
}

int ButtonsOf(Qt::MouseButtons bs)
{
    int r = 0;
    if (bs & Qt::LeftButton)
        r |= Mouse::Left;
    if (bs & Qt::RightButton)
        r |= Mouse::Right;
    if (bs & Qt::MiddleButton)
        r |= Mouse::Middle;
    return r;
}

int ShiftOf(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

// Forwards the mouse events of a widget to its control's handlers.
template <class Base>
class EventWidget : public Base {
public:
    EventWidget(Control* control, QWidget* parent) : Base(parent), control_(control)
    {
        this->setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (control_->MouseDown)
            control_->MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers()), Tw(e->position().x()),
                                Tw(e->position().y()));
        Base::mousePressEvent(e);  // the control's own handling: caret, selection
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (control_->MouseMove)
            control_->MouseMove(ButtonsOf(e->buttons()), ShiftOf(e->modifiers()), Tw(e->position().x()),
                                Tw(e->position().y()));
        Base::mouseMoveEvent(e);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (control_->MouseUp)
            control_->MouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers()), Tw(e->position().x()),
                              Tw(e->position().y()));
        Base::mouseReleaseEvent(e);
        if (this->rect().contains(e->position().toPoint()) && control_->Click)
            control_->Click();
        e->accept();
    }
    static float Tw(double px) { return static_cast<float>(px * TwipsPerPixelF); }

    Control* control_;
};

class FormWidget : public EventWidget<QWidget> {
public:
    FormWidget(Form* form) : EventWidget<QWidget>(form, nullptr), form_(form) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (form_->QueryUnload && form_->QueryUnload())
            e->ignore();
        else
            e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        CommandButton* target = nullptr;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            target = form_->DefaultButton();
        else if (e->key() == Qt::Key_Escape)
            target = form_->CancelButton();
        if (target && target->Enabled() && target->Click) {
            target->Click();
            return;
        }
        QWidget::keyPressEvent(e);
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
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(rect().adjusted(2, 1, -2, -1), static_cast<int>(alignment) | Qt::TextWordWrap,
                   ToQt(panel_->Caption()));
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

double Control::Left() const { return left_; }
double Control::Top() const { return top_; }
double Control::Width() const { return width_; }
double Control::Height() const { return height_; }

void Control::SetVisible(bool visible)
{
    widget_->setVisible(visible);
}

bool Control::Visible() const
{
    return widget_->isVisible();
}

void Control::SetEnabled(bool enabled)
{
    widget_->setEnabled(enabled);
}

bool Control::Enabled() const
{
    return widget_->isEnabled();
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

void Control::SetForeColor(Rgb c)
{
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::WindowText, ToColor(c));
    pal.setColor(QPalette::Text, ToColor(c));
    widget_->setPalette(pal);
    widget_->update();
}

void Control::ZOrder()
{
    widget_->raise();
}

void Control::SendToBack()
{
    widget_->lower();
}

void Control::SetFont(const FontSpec& font)
{
    // The forms' design face has no counterpart here: Liberation Sans, of
    // Arial's widths, stands in for it.
    QFont f(font.Name == "MS Sans Serif" ? QStringLiteral("Liberation Sans") : ToQt(font.Name));
    f.setPointSizeF(font.Size);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    widget_->setFont(f);
}

// Form

Form::Form(const std::string& name)
{
    widget_ = new FormWidget(this);
    widget_->setObjectName(QString::fromStdString(name));
}

Form::~Form()
{
    delete widget_;
}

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
    widget_->setWindowTitle(ToQt(caption));
}

std::string Form::Caption() const
{
    return FromQt(widget_->windowTitle());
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
    // The frame's share of the outer size: borders and, with a title bar, the caption.
    frameWidth_ = style == BorderStyle::None ? 0 : 90;
    frameHeight_ = style == BorderStyle::None ? 0 : (style == BorderStyle::FixedToolWindow ? 330 : 405);
    if (style == BorderStyle::FixedSingle && !titleBar)
        frameHeight_ = 90;
    bool shown = widget_->isVisible();
    widget_->setWindowFlags(f);
    if (shown)
        widget_->show();
}

void Form::SetShowInTaskbar(bool show)
{
    if (!show)
        widget_->setWindowFlag(Qt::Tool, true);
}

void Form::SetWindowState(WindowState state)
{
    switch (state) {
    case WindowState::Normal: widget_->setWindowState(Qt::WindowNoState); break;
    case WindowState::Minimized: widget_->setWindowState(Qt::WindowMinimized); break;
    case WindowState::Maximized: widget_->setWindowState(Qt::WindowMaximized); break;
    }
}

void Form::SetClientSize(double width, double height)
{
    QSize size(std::max(0, Px(width)), std::max(0, Px(height)));
    if (fixedSize_)
        widget_->setFixedSize(size);
    else
        widget_->resize(size);
}

double Form::ScaleWidth() const { return widget_->width() * TwipsPerPixelF; }

double Form::ScaleHeight() const { return widget_->height() * TwipsPerPixelF; }

void Form::Show()
{
    widget_->show();
    widget_->raise();
}

void Form::Hide()
{
    widget_->hide();
}

void Form::Unload()
{
    widget_->hide();
}

// Label

Label::Label(Form& owner, const std::string& name)
{
    auto* l = new EventWidget<QLabel>(this, owner.Widget());
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget_ = l;
    widget_->setObjectName(QString::fromStdString(name));
}

void Label::SetCaption(const std::string& caption)
{
    static_cast<QLabel*>(widget_)->setText(ToQt(caption));
}

std::string Label::Caption() const
{
    return FromQt(static_cast<QLabel*>(widget_)->text());
}

void Label::SetTransparent(bool transparent)
{
    widget_->setAutoFillBackground(!transparent);
    widget_->setAttribute(Qt::WA_TranslucentBackground, transparent);
}

void Label::SetBorder(bool border)
{
    auto* l = static_cast<QLabel*>(widget_);
    l->setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

// CommandButton

namespace {
// Keys a window gives a meaning (Enter, Esc) go to the window first.
template <class Base>
class KeyForwarding : public EventWidget<Base> {
public:
    using EventWidget<Base>::EventWidget;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
            e->ignore();
            return;
        }
        Base::keyPressEvent(e);
    }
    // No middle-click paste into the boxes.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::MiddleButton)
            EventWidget<Base>::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::MiddleButton)
            EventWidget<Base>::mouseReleaseEvent(e);
    }
};
}  // namespace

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
    widget_ = b;
    widget_->setObjectName(QString::fromStdString(name));
}

std::string CommandButton::Caption() const
{
    return FromQt(static_cast<QPushButton*>(widget_)->text());
}

void CommandButton::SetFocus()
{
    widget_->setFocus();
}

// OptionButton

OptionButton::OptionButton(Control& parent, const std::string& name, const std::string& caption)
{
    auto* b = new QRadioButton(ToQt(caption), parent.Widget());
    QObject::connect(b, &QRadioButton::toggled, [this](bool on) {
        if (on && Click)
            Click();
    });
    widget_ = b;
    widget_->setObjectName(QString::fromStdString(name));
    widget_->setAutoFillBackground(true);
}

void OptionButton::SetValue(bool value)
{
    static_cast<QRadioButton*>(widget_)->setChecked(value);
}

bool OptionButton::Value() const
{
    return static_cast<QRadioButton*>(widget_)->isChecked();
}

// CheckBox

CheckBox::CheckBox(Control& parent, const std::string& name, const std::string& caption)
{
    auto* b = new QCheckBox(ToQt(caption), parent.Widget());
    QObject::connect(b, &QCheckBox::toggled, [this](bool) {
        if (Click)
            Click();
    });
    widget_ = b;
    widget_->setObjectName(QString::fromStdString(name));
    widget_->setAutoFillBackground(true);
}

void CheckBox::SetValue(int value)
{
    static_cast<QCheckBox*>(widget_)->setChecked(value != 0);
}

int CheckBox::Value() const
{
    return static_cast<QCheckBox*>(widget_)->isChecked() ? 1 : 0;
}

// TextBox

TextBox::TextBox(Control& parent, const std::string& name)
{
    auto* e = new KeyForwarding<QLineEdit>(this, parent.Widget());
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setDragEnabled(false);
    e->setAcceptDrops(false);
    QObject::connect(e, &QLineEdit::textChanged, [this](const QString&) {
        if (Change)
            Change();
    });
    widget_ = e;
    widget_->setObjectName(QString::fromStdString(name));
}

void TextBox::SetText(const std::string& text)
{
    auto* e = static_cast<QLineEdit*>(widget_);
    QString t = ToQt(text);
    if (e->text() == t) {
        if (Change)
            Change();  // setting the same text still counts as a change here
        return;
    }
    e->setText(t);
}

std::string TextBox::Text() const
{
    return FromQt(static_cast<QLineEdit*>(widget_)->text());
}

void TextBox::SetMaxLength(int length)
{
    static_cast<QLineEdit*>(widget_)->setMaxLength(length);
}

void TextBox::SetFocus()
{
    widget_->setFocus();
}

// Panel3D

Panel3D::Panel3D(Control& parent, const std::string& name)
{
    widget_ = new PanelWidget(this, parent.Widget());
    widget_->setObjectName(QString::fromStdString(name));
}

void Panel3D::SetCaption(const std::string& caption)
{
    caption_ = caption;
    widget_->setAccessibleName(ToQt(caption));
    widget_->update();
}

const std::string& Panel3D::Caption() const
{
    return caption_;
}

void Panel3D::SetBevelOuter(Bevel bevel)
{
    static_cast<PanelWidget*>(widget_)->bevel = bevel;
    widget_->update();
}

void Panel3D::SetAlignment(CaptionAlignment alignment)
{
    Qt::Alignment a = Qt::AlignCenter;
    switch (alignment) {
    case CaptionAlignment::Center: a = Qt::AlignCenter; break;
    case CaptionAlignment::RightBottom: a = Qt::AlignRight | Qt::AlignBottom; break;
    }
    static_cast<PanelWidget*>(widget_)->alignment = a;
    widget_->update();
}

Bevel Panel3D::BevelOuter() const
{
    return static_cast<PanelWidget*>(widget_)->bevel;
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
    widget_ = l;
    widget_->setObjectName(QString::fromStdString(name));
}

void PictureBox::SetPicture(const char* const* xpm)
{
    static_cast<QLabel*>(widget_)->setPixmap(QPixmap(xpm));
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
    widget_ = new ShapeWidget(parent.Widget());
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget_->setObjectName(QString::fromStdString(name));
}

void Shape::SetBorderColor(Rgb c)
{
    static_cast<ShapeWidget*>(widget_)->border = ToColor(c);
    widget_->update();
}

// FormTimer

FormTimer::FormTimer(Form& owner, const std::string& name) : timer_(std::make_unique<QTimer>())
{
    timer_->setObjectName(QString::fromStdString(name));
    timer_->setParent(nullptr);
    (void)owner;
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (Tick)
            Tick();
    });
}

FormTimer::~FormTimer() = default;

void FormTimer::SetInterval(int ms)
{
    if (ms == interval_)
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
