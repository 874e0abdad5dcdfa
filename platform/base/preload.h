#pragma once
// A piece of the start-up's own work run on a worker thread ahead of the
// place that needs it, so that it runs beside the work before that place.
// The place takes it: waits for the worker and meets what the work threw
// as if the work had run there.
#include <exception>
#include <functional>
#include <thread>

namespace kvr {

class Preload {
public:
    // Starts `work` on a worker thread.
    explicit Preload(std::function<void()> work);
    // Waits for the worker when nothing took the work.
    ~Preload();
    Preload(const Preload&) = delete;
    Preload& operator=(const Preload&) = delete;

    // Waits for the worker and rethrows what the work threw. Once.
    void Take();
    bool Taken() const { return taken_; }

private:
    std::exception_ptr failure_;
    bool taken_ = false;
    std::thread worker_;
};

// The preload of one piece of work, `Work`, of which one runs at a time.
// While it runs, nothing else may touch what the work fills. The place that
// needs the work calls TakeOrRun.
template <void (*Work)()>
class PreloadOf {
public:
    PreloadOf() : work_(Work) { running_ = &work_; }
    ~PreloadOf()
    {
        if (running_ == &work_)
            running_ = nullptr;
    }
    PreloadOf(const PreloadOf&) = delete;
    PreloadOf& operator=(const PreloadOf&) = delete;

    // Takes the work of the preload running, when one runs and nothing took
    // it yet; otherwise runs the work here.
    static void TakeOrRun()
    {
        if (running_ && !running_->Taken())
            running_->Take();
        else
            Work();
    }

private:
    Preload work_;
    static inline Preload* running_ = nullptr;
};

}  // namespace kvr
