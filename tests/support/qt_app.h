#pragma once
// The application object for window tests (offscreen platform), created
// once per test program, with a screen size the test can set.
#include "platform/base/screen.h"

#include <QApplication>

namespace kvr::test {

inline QApplication& QtApp()
{
    static int argc = 1;
    static char name[] = "kvrtest";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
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
