#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace mw {

// Threads that each run one piece of background work (painting pictures, making sounds). What
// a piece of work writes into is kept alive by its entry, not by the thread, and the entry is
// only dropped on the thread that started or waits for the work, after its thread has joined:
// nothing the work touched is ever freed on a worker. A finished thread is joined when the next
// one starts, so starting many over a run leaves no threads behind; WaitForAll joins the rest,
// and the destructor (at the latest when the process ends) any still running.
class WorkerThreads {
public:
    WorkerThreads() = default;
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Runs `work` on a new thread, `keep` alive until that thread has joined. False, with
    // nothing started, when no thread can be had: the caller then does the work itself.
    bool Start(const std::function<void()>& work, std::shared_ptr<const void> keep);
    // Joins every thread started so far.
    void WaitForAll();

private:
    struct Worker {
        std::shared_ptr<const void> keep;
        std::unique_ptr<std::atomic<bool>> done;
        std::jthread thread;  // last, so it is joined before the rest goes
    };
    std::mutex mutex_;
    std::vector<Worker> running_;
};

}  // namespace mw
