// A program that leaks a block in a handler run by Qt's event loop, as a
// window's click or timer handler runs. The harness test around it expects
// LeakSanitizer to report the leak: a suppression rule broad enough to cover
// Qt's event loop would hide every leak of ours made in a handler.
#include <QCoreApplication>
#include <QTimer>

namespace {

int* kept = nullptr;

void LeakInHandler()
{
    kept = new int[64]{1};
    kept = nullptr;  // the block is lost
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, [] {
        LeakInHandler();
        QCoreApplication::quit();
    });
    return app.exec();
}
