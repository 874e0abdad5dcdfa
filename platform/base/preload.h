#pragma once
// A piece of the start-up's own work run on a worker thread ahead of the
// place that needs it, so that it runs beside the work before that place.
// The work builds a value of its own and hands it over through a future
// (work of type void, as warming the font database, hands over nothing); it
// writes none of the program's own state. The place takes the value,
// waiting for the worker, meets what the work threw as if the work had run
// there, and stores the value where it belongs itself.
#include <future>
#include <thread>
#include <utility>

namespace kvr {

template <typename T>
class Preload {
public:
    // Starts `build` on a worker thread.
    explicit Preload(T (*build)())
    {
        std::packaged_task<T()> task(build);
        built_ = task.get_future();
        worker_ = std::thread(std::move(task));
    }
    // Waits for the worker when nothing took the value.
    ~Preload() { worker_.join(); }
    Preload(const Preload&) = delete;
    Preload& operator=(const Preload&) = delete;

    // Waits for the worker and hands over the value it built, or rethrows
    // what the building threw. Once.
    T Take() { return built_.get(); }
    bool Taken() const { return !built_.valid(); }

private:
    std::future<T> built_;
    std::thread worker_;
};

// The preload of the value `Build` builds. The program's start creates it
// and hands it to the place that needs the value, which calls TakeOrBuild.
template <typename T, T (*Build)()>
class PreloadOf {
public:
    // Starts Build on a worker thread.
    PreloadOf() : built_(Build) {}

    // The value `preload` built, when there is one that nothing took yet;
    // otherwise Build run here (where the start handed no preload, as in the
    // tests and tools, and on a second load).
    static T TakeOrBuild(PreloadOf* preload)
    {
        if (preload && !preload->built_.Taken())
            return preload->built_.Take();
        return Build();
    }

private:
    Preload<T> built_;
};

}  // namespace kvr
