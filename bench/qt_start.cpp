// A minimal Qt Widgets program: the yardstick the engine's timings are
// compared with. It starts, shows one window, lets it paint once and ends.
// With --report it writes its resident memory once the window has painted
// and ends there (the start-up bench's anchor).
#include "bench/shown_report.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName("window");
    window.resize(320, 200);
    const bool report = argc > 1 && std::strcmp(argv[1], "--report") == 0;
    if (report)
        kvr::bench::ReportWhenShown("window");
    window.show();
    if (!report)
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
