#pragma once
// The application object for window tests (offscreen platform), created
// once per test program, with a screen size the test can set. A test
// program that makes its own (on a display of its own) gets that one.
#include "platform/base/screen.h"
#include "tests/support/screen_config.h"

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace kvr::test {

inline QApplication& QtApp()
{
    if (auto* own = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *own;
    static int argc = 1;
    static char name[] = "kvrtest";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Offscreen always, with the screen configuration QtAppOnScreen set.
        if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

// The application on an offscreen screen of width x height pixels at 96
// dots per inch, when this call creates it. An application made earlier in
// the test program keeps its screen (CTest runs each test in a process of
// its own): compare with the primary screen, not with these numbers.
inline QApplication& QtAppOnScreen(int width, int height)
{
    if (QApplication::instance())
        return QtApp();
    namespace fs = std::filesystem;
    fs::path config = fs::temp_directory_path() / ("kvrtest-screen-" + std::to_string(getpid()) + ".json");
    std::ofstream(config) << ScreenConfigJson(width, height);
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.string().c_str());
    QApplication& app = QtApp();
    std::error_code ec;
    fs::remove(config, ec);  // read as the platform started
    return app;
}

// Sets the screen the program measures, in pixels, for as long as it lives.
class ScreenPixels {
public:
    ScreenPixels(int width, int height)
    {
        SetScreenProvider([=] { return ScreenSize{width * 15.0, height * 15.0}; });
    }
    explicit ScreenPixels(double widthTwips, double heightTwips)
    {
        SetScreenProvider([=] { return ScreenSize{widthTwips, heightTwips}; });
    }
    ~ScreenPixels() { SetScreenProvider(nullptr); }
};

}  // namespace kvr::test
