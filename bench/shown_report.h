#pragma once
// For the start-up bench: once a program's named window has painted for the
// first time, the program writes its resident memory (VmRSS, in kB) as one
// line on its standard output and ends at once. The bench times the line's
// arrival from the program's start.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kvr::bench {

// This process's resident memory in kB, 0 when unknown.
inline long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

class ShownReport : public QObject {
public:
    ShownReport(QString windowName, bool duringStart) : name_(std::move(windowName)), duringStart_(duringStart) {}

protected:
    // The report waits for the end of the paint that shows the window with
    // its controls: the whole window is painted before queued events run.
    // A window painted while the start-up runs on (the splash) is reported
    // at the first event after its paint that is no paint: queued events
    // would wait for the start-up's next turn of the event loop.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (painting_ && e->type() != QEvent::Paint) {
            Report();
        } else if (e->type() == QEvent::Paint && !seen_ && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() &&
                   o->objectName() == name_) {
            seen_ = true;
            if (duringStart_)
                painting_ = true;
            else
                QTimer::singleShot(0, [] { Report(); });
        }
        return false;
    }

private:
    static void Report()
    {
        std::printf("%ld\n", ResidentKb());
        std::fflush(stdout);
        _exit(0);
    }

    QString name_;
    bool duringStart_;
    bool seen_ = false;
    bool painting_ = false;
};

// Reports once the top-level window of that object name has painted; with
// duringStart, for a window painted while the start-up goes on.
inline void ReportWhenShown(const QString& windowName, bool duringStart = false)
{
    static ShownReport report(windowName, duringStart);
    QCoreApplication::instance()->installEventFilter(&report);
}

}  // namespace kvr::bench
