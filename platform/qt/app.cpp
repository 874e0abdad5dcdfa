#include "platform/qt/app.h"
#include "platform/qt/end_request.h"

#include "platform/base/cp1252.h"
#include "platform/base/msgbox.h"
#include "platform/base/screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace kvr {
namespace {

bool hourglass = false;

QMessageBox::Icon IconOf(Mb style)
{
    switch (StyleIcon(style)) {
    case Mb::Critical: return QMessageBox::Critical;
    case Mb::Question: return QMessageBox::Question;
    case Mb::Exclamation: return QMessageBox::Warning;
    case Mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Whether the window stands in front of the other through owners in turn
// (a box over the wizard over the background).
bool InFrontOf(const QWindow* window, const QWindow* other, int windows)
{
    for (const QWindow* o = window->transientParent(); o && windows-- > 0; o = o->transientParent())
        if (o == other)
            return true;
    return false;
}

// The window a message box stays in front of: the window that waits for the
// user; else, of the windows shown, the one in front of all the others
// (owned by them in turn); else the active window. While a window has just
// been shown, the window manager may not have made it the active one yet.
QWindow* BoxOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->windowHandle();
    std::vector<QWindow*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && !w->isMinimized() && w->windowHandle() && type != Qt::Popup && type != Qt::ToolTip &&
            type != Qt::SplashScreen)
            shown.push_back(w->windowHandle());
    }
    const int count = static_cast<int>(shown.size());
    for (QWindow* front : shown)
        if (std::all_of(shown.begin(), shown.end(),
                        [&](QWindow* other) { return other == front || InFrontOf(front, other, count); }))
            return front;
    QWidget* active = QApplication::activeWindow();
    return active ? active->windowHandle() : nullptr;
}

ScreenSize MeasureScreen()
{
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return {};
    QSize px = s->size();
    return {double(px.width()) * TwipsPerPixel, double(px.height()) * TwipsPerPixel};
}

}  // namespace

Mb ShowMessageBox(const std::string& text, Mb style, const std::string& title)
{
    // A box's text may name a path as the file system has it: the path is
    // shown as it is written.
    QMessageBox box(IconOf(style), QString::fromStdString(TextNamingPathsToUtf8(title)),
                    QString::fromStdString(TextNamingPathsToUtf8(text)));
    box.setTextFormat(Qt::PlainText);
    struct Button {
        QMessageBox::StandardButton Qt;
        Mb Reply;
    };
    std::vector<Button> buttons;
    switch (StyleButtons(style)) {
    case Mb::OkCancel: buttons = {{QMessageBox::Ok, Mb::Ok}, {QMessageBox::Cancel, Mb::Cancel}}; break;
    case Mb::YesNoCancel:
        buttons = {{QMessageBox::Yes, Mb::Yes}, {QMessageBox::No, Mb::No}, {QMessageBox::Cancel, Mb::Cancel}};
        break;
    case Mb::YesNo: buttons = {{QMessageBox::Yes, Mb::Yes}, {QMessageBox::No, Mb::No}}; break;
    case Mb::RetryCancel: buttons = {{QMessageBox::Retry, Mb::Retry}, {QMessageBox::Cancel, Mb::Cancel}}; break;
    default: buttons = {{QMessageBox::Ok, Mb::Ok}}; break;
    }
    for (const auto& b : buttons)
        box.addButton(b.Qt);
    const auto def = static_cast<std::size_t>(StyleDefaultButton(style));
    if (def < buttons.size())
        box.setDefaultButton(buttons[def].Qt);
    // The box stays in front of the window it comes from: a click on that
    // window never puts it over the box.
    if (QWindow* owner = BoxOwner()) {
        box.winId();
        box.windowHandle()->setTransientParent(owner);
    }
    auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& b : buttons)
        if (b.Qt == clicked)
            return b.Reply;
    return DefaultReply(style);  // closed without a button: Esc
}

QString ToQt(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

std::string FromQt(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}

void UseNoDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void PlatformInit(int& argc, char** argv)
{
    WatchEndRequests();
    if (!QApplication::instance())
        new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    SetMsgBoxHandler(ShowMessageBox);
    SetScreenProvider(MeasureScreen);
    WatchEndRequests();
}

int RunMessageLoop()
{
    return QApplication::exec();
}

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SetHourglass(bool on)
{
    if (on == hourglass)
        return;
    hourglass = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool Hourglass()
{
    return hourglass;
}

}  // namespace kvr
