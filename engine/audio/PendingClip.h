#pragma once
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace mw {

// A clip that may still be being made on a worker thread, so long clips need not hold up the
// start of the game. The worker publishes the clip once and never touches it again; the main
// thread asks for it without blocking, or waits. Publishing is a release and asking an acquire,
// so a clip seen as ready is seen whole. Workers only compute samples: nothing here touches the
// sound device.
class PendingClip : public std::enable_shared_from_this<PendingClip> {
public:
    using Maker = std::function<std::shared_ptr<AudioClip>()>;

    // A clip that is made already.
    static std::shared_ptr<PendingClip> Ready(std::shared_ptr<AudioClip> clip);
    // A clip made only on demand, for a run with no sound device where nothing would ever hear
    // it: on a worker once Request() is called (a source asked to play it), or on the waiting
    // thread by Wait(). Until then it stays unmade. With its length in seconds known ahead, a
    // source on the silent device plays it for that long without it ever being made.
    static std::shared_ptr<PendingClip> OnDemand(Maker maker, double length = 0.0);
    // Starts making a clip made on demand on a worker thread; nothing when it is under way or made.
    void Request();
    // Makes the clips one after another on a new worker thread, each published as soon as it is
    // made (and, with a sound device open, converted to its format). Returns at once. Called
    // from the main thread; the makers run on the worker. With no thread to be had, the clips
    // are made before it returns.
    static std::vector<std::shared_ptr<PendingClip>> MakeInBackground(std::vector<Maker> makers);
    // Waits for every worker started so far to finish (Audio::Shutdown does, so no worker
    // outlives the run's audio). Work still held is dropped: its clips are published empty.
    static void WaitForAll();
    // While held, clips asked for in the background are only noted: the workers start when
    // the work is released (or a clip of it is waited for). The game holds them while it makes
    // its first picture, so their threads do not take the processor from it.
    static void HoldWork();
    static void ReleaseWork();

    PendingClip() = default;
    PendingClip(const PendingClip&) = delete;
    PendingClip& operator=(const PendingClip&) = delete;

    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // The clip once it is made; null until then. Never blocks.
    std::shared_ptr<AudioClip> clip() const { return ready() ? clip_ : nullptr; }
    // Blocks until the clip is made (making it now when it is made on demand), then returns it.
    std::shared_ptr<AudioClip> Wait() const;
    // Made only on demand and not yet asked for.
    bool deferred() const { return static_cast<bool>(maker_); }
    // The length in seconds given with a clip made on demand; 0 when it was not given.
    double knownLength() const { return knownLength_; }

    // The worker's side: sets the clip and wakes anyone waiting. Once only.
    void Publish(std::shared_ptr<AudioClip> clip);

private:
    std::shared_ptr<AudioClip> clip_;  // written once, before ready_ turns true
    std::atomic<bool> ready_{false};
    mutable Maker maker_;  // set only for a clip made on demand, until it is made
    double knownLength_ = 0.0;
};

}  // namespace mw
