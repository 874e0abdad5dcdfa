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

Mb ShowBox(const std::string& text, Mb style, const std::string& title)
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
    auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& b : buttons)
        if (b.Qt == clicked)
            return b.Reply;
    return DefaultReply(style);  // closed without a button: Esc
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
    SetMsgBoxHandler(ShowBox);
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
