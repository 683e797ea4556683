#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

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
// A write in steady play allocates nothing on the main thread: the texts' strings go round
// between the caller and the worker (SpareText hands back one whose write is done, its capacity
// kept), and the queue, the callbacks and the outcomes live in lists kept from write to write.
// The worker's own write builds its paths on its stack; only the system's directory listing of
// the sweep takes memory there.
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
    // The same, with `done` called only while `owner` lives (for a component that may be gone by
    // the time the outcome arrives). A small callback (a pointer or two) is kept without the heap.
    void Write(const std::filesystem::path& path, std::string text, const Object& owner, Done done);

    // An empty string for the next text, with the capacity of a text already written when one
    // is spare (else a new empty string): write the text into it and hand it to Write.
    std::string SpareText();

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
    // A job is made once and used again for later writes, with its strings' capacity.
    struct Job {
        std::filesystem::path path;
        std::string text;
        std::vector<uint64_t> tickets;  // the writes this one stands for
    };
    struct Callback {
        uint64_t ticket = 0;
        std::shared_ptr<detail::Anchor> owner;  // null: always called
        Done done;
    };
    // At most this many written texts are kept for SpareText; the rest are freed.
    static constexpr size_t kMaxSpareTexts = 4;

    void Queue(const std::filesystem::path& path, std::string text, uint64_t ticket);
    // Keeps a text whose write is done or was replaced, under mutex_.
    void KeepSpare(std::string text);
    void Work();
    // Starts the worker; when no thread can be started, writes the queue here and now.
    void StartWorker();
    // Lets the worker finish the queue, then joins it.
    void EndWorker();

    // Shared with the worker, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;      // the worker: a job came, or the end
    std::condition_variable finished_;  // waiters: a job finished
    std::vector<std::unique_ptr<Job>> jobs_;  // every job made; each is waiting, held or free
    std::vector<Job*> waiting_;               // oldest first
    std::vector<Job*> free_;
    std::vector<std::string> spareTexts_;
    bool writing_ = false;  // the worker holds a job
    bool stopping_ = false;
    std::vector<std::pair<uint64_t, bool>> outcomes_;  // finished, not yet delivered

    // The main thread's own.
    uint64_t nextTicket_ = 0;
    std::vector<Callback> callbacks_;  // in ticket order
    std::vector<std::pair<uint64_t, bool>> delivering_;  // taken from outcomes_ by Deliver
    size_t delivered_ = 0;                               // how many of them have been handed out
    bool inDeliver_ = false;

    // The main thread's: started by Write, joined by EndWorker. A POSIX thread, since starting one
    // takes nothing from the heap (a std::thread allocates its start record).
    pthread_t worker_{};
    bool workerRunning_ = false;
};

}  // namespace mw
