#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace mw {

// Writes whole files on a worker thread of its own, so a frame never waits for the disk. Each
// write is the same durable replacement as Files::WriteAllText (it is what the worker calls):
// a crash at any moment leaves the old file or the new one.
//
// Writes of one path reach the disk in the order they were asked for. A newer text for a path
// whose write has not begun yet takes the place of the waiting one (the last text wins, and
// the file is written once); a write already under way is finished first, then the newer one
// follows. Writes of different paths may be reordered by that.
//
// Every call is made from one thread, the main one; the outcome of a write (written or not)
// reaches it there, through the callback given with it, when Deliver runs. The engine runs
// Deliver before each frame's Update; WaitForWrites waits for the disk. The destructor finishes
// every write still queued (a queued file is never dropped) but calls no callback.
//
// The worker thread is started by a write and ends once the writes are waited for, so between
// a wait and the next write no thread runs (and a process forked then makes its own).
//
// As an engine system, made on first use: Engine::Get().GetSystem<BackgroundWriter>().
class BackgroundWriter : public EngineSystem {
public:
    // Called on the main thread with whether the file was written.
    using Done = std::function<void(bool written)>;

    BackgroundWriter();
    ~BackgroundWriter() override;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues `text` to replace the file at `path` (its folder must exist). When a text for the
    // same path is still waiting, this one replaces it, and both callbacks get this write's
    // outcome.
    void Write(const std::filesystem::path& path, std::string text, Done done = {});

    // Returns once every write queued so far is on the disk or has failed, the worker ended.
    // Callbacks are not run here (Deliver does).
    void WaitForWrites();

    // Runs the callbacks of the writes that have finished, in the order they finished.
    void Deliver();

    // Whether a write has been queued whose outcome is not delivered yet.
    bool HasUndelivered() const { return !callbacks_.empty(); }

    // The engine's frame: outcomes are delivered before Update, and frames keep coming while
    // one is still due (a window that waits for input would hold it back).
    void PreUpdate() override { Deliver(); }
    bool WantsFrames() const override { return HasUndelivered(); }
    void FinishBackgroundWork() override {
        WaitForWrites();
        Deliver();
    }

private:
    struct Job {
        std::filesystem::path path;
        std::string text;
        std::vector<uint64_t> tickets;  // the writes this one stands for
    };

    void Work();
    // Lets the worker finish the queue, then joins it.
    void EndWorker();

    // Shared with the worker, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;      // the worker: a job came, or the end
    std::condition_variable finished_;  // waiters: a job finished
    std::deque<Job> waiting_;
    bool writing_ = false;  // the worker holds a job
    bool stopping_ = false;
    std::vector<std::pair<uint64_t, bool>> outcomes_;  // finished, not yet delivered

    // The main thread's own.
    uint64_t nextTicket_ = 0;
    std::map<uint64_t, Done> callbacks_;

    std::thread worker_;  // the main thread's: started by Write, joined by EndWorker
};

}  // namespace mw
