#pragma once
// The owner of a program-wide window: it is made and destroyed (reset) as a
// unique_ptr's object is, but the end of the process destroys nothing. A
// window is torn down only while the toolkit stands: when the toolkit ends
// the process itself (the display connection lost), the exit handlers run
// after it is gone, and a window destroyed then would crash the end.
#include <memory>

namespace kvr {

template <class T>
class RunOwned {
public:
    constexpr RunOwned() = default;
    RunOwned(const RunOwned&) = delete;
    RunOwned& operator=(const RunOwned&) = delete;
    // No destructor: the object outlives the exit handlers.

    RunOwned& operator=(std::unique_ptr<T> made)
    {
        reset(made.release());
        return *this;
    }
    void reset(T* made = nullptr)
    {
        T* old = object_;
        object_ = made;
        delete old;
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

}  // namespace kvr
