/*
 * Runs each piece of work on its own thread and keeps a mutex-guarded list of them, from which
 * finished ones are joined at the next start.
 */
#include "engine/core/WorkerThreads.h"

#include <system_error>
#include <utility>

namespace mw {

bool WorkerThreads::Start(const std::function<void()>& work, std::shared_ptr<const void> keep) {
    Worker worker{std::move(keep), std::make_unique<std::atomic<bool>>(false), {}};
    try {
        worker.thread = std::jthread([work, done = worker.done.get()] {
            work();
            done->store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        return false;
    }
    std::lock_guard lock(mutex_);
    std::erase_if(running_, [](const Worker& r) { return r.done->load(std::memory_order_acquire); });  // joins them
    running_.push_back(std::move(worker));
    return true;
}

void WorkerThreads::WaitForAll() {
    std::vector<Worker> joining;
    {
        // The list is swapped out under the lock and joined outside it, so a long wait does not
        // hold up another Start.
        std::lock_guard lock(mutex_);
        joining.swap(running_);
    }
    joining.clear();  // each jthread joins as it goes
}

}  // namespace mw
