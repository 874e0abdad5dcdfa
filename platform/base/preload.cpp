/*
 * Runs the given work on a worker thread; Take joins it and rethrows what it threw, and the
 * destructor joins when Take never did.
 */
#include "platform/base/preload.h"

#include <utility>

namespace kvr {

Preload::Preload(std::function<void()> work)
    : worker_([this, work = std::move(work)] {
          try {
              work();
          } catch (...) {
              failure_ = std::current_exception();
          }
      })
{
}

Preload::~Preload()
{
    if (worker_.joinable())
        worker_.join();
}

void Preload::Take()
{
    taken_ = true;
    worker_.join();
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace kvr
