// A minimal Qt Widgets program: the yardstick the engine's timings are
// compared with. It starts, shows one window, lets it paint once and ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(320, 200);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
