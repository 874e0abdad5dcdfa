#pragma once
// The real Write window for a bench: loaded on the engine's data files in a
// fresh bench home under the offscreen platform, and keys sent to it as the
// user presses them.
#include "bench/bench_home.h"
#include "core/display/display.h"
#include "core/folders/install_layout.h"
#include "core/reader_coupling.h"
#include "core/ui/back_window.h"
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "platform/qt/forms.h"
#include "reader/read_window.h"
#include "write/write_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace kvr::bench {

using Clock = std::chrono::steady_clock;

// Milliseconds since start.
inline double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The median of the costs measured (ms).
inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline QWidget* WriteForm()
{
    WriteWindow* w = WriteWindowInstance();
    return w ? w->form.Widget() : nullptr;
}

// Presses and releases the key of one ASCII character ('\n' is Enter) in the
// control that has the focus.
inline void SendKey(char c)
{
    QWidget* target = WriteForm()->focusWidget();
    if (!target)
        target = WriteForm();
    Qt::Key key = Qt::Key(c);
    Qt::KeyboardModifiers shift = Qt::NoModifier;
    if (c >= 'a' && c <= 'z')
        key = Qt::Key(Qt::Key_A + (c - 'a'));
    else if (c >= 'A' && c <= 'Z')
        shift = Qt::ShiftModifier;
    else if (c == '\n')
        key = Qt::Key_Return;
    const QString text = c == '\n' ? QString("\r") : QString(QChar(c));
    QKeyEvent press(QEvent::KeyPress, key, shift, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, shift, text);
    QApplication::sendEvent(WriteForm()->focusWidget() ? WriteForm()->focusWidget() : WriteForm(), &release);
}

// The key, then what it leaves to do (the repaint).
inline void Press(char c)
{
    SendKey(c);
    QCoreApplication::processEvents();
}

inline void Type(const std::string& text)
{
    for (char c : text)
        Press(c);
}

// Makes the bench home with the data files, starts the platform with the
// bench's own message boxes, and loads and shows the Write window. Returns
// the home, which the bench removes; ends the bench when the window is not
// shown.
inline std::string LoadBenchWriteWindow(const std::string& name, const std::filesystem::path& data, int& argc,
                                        char** argv, MsgBoxHandler boxes)
{
    namespace fs = std::filesystem;
    const std::string home = MakeBenchHome(name);
    for (const std::string& sub : {InstallLayout::Exe, InstallLayout::Isp, InstallLayout::Dlg})
        fs::create_directories(InstallPath(sub));
    for (const std::string& file : {InstallLayout::SystemFile, InstallLayout::MatrixFile})
        fs::copy_file(data / file, InstallPath(InstallLayout::InExe(file)));

    PlatformInit(argc, argv);
    SetMsgBoxHandler(std::move(boxes));
    FormTimer::SetSpeedUp(1 << 20);
    SetDisplayParameters();
    ReaderCoupling.LoadReader = [] { LoadReadWindow(); };
    LoadWriteWindow();
    if (!QTest::qWaitFor([] { return WriteForm()->isVisible(); }, 10000)) {
        std::fprintf(stderr, "the Write window was not shown\n");
        std::exit(1);
    }
    return home;
}

// Destroys the windows and removes the bench home.
inline void EndWriteBench(const std::string& home)
{
    DestroyWriteWindow();
    DestroyReadWindow();
    UnloadBack();
    std::filesystem::remove_all(home);
}

}  // namespace kvr::bench
