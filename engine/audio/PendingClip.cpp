#include "engine/audio/PendingClip.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerThreads.h"

#include <cassert>
#include <utility>

namespace mw {

namespace {

// Workers own the clips they make until their thread has joined, and let go of them on the main
// thread: so no clip is ever destroyed on a worker (a clip played on the device frees mixer
// memory as it goes). Made before the first worker starts, so it is also the last to go when the
// process ends, joining any worker still running.
WorkerThreads& TheWorkers() {
    static WorkerThreads w;
    return w;
}

// Work asked for while held (main thread only, like every call that starts work).
struct HeldWork {
    bool holding = false;
    std::vector<std::pair<std::vector<PendingClip::Maker>, std::vector<std::shared_ptr<PendingClip>>>> batches;
};

HeldWork& TheHeldWork() {
    static HeldWork h;
    return h;
}

}  // namespace

std::shared_ptr<PendingClip> PendingClip::Ready(std::shared_ptr<AudioClip> clip) {
    auto p = std::make_shared<PendingClip>();
    p->Publish(std::move(clip));
    return p;
}

namespace {

// Makes the clips one after another on a new worker thread, publishing each into its slot.
void Launch(std::vector<PendingClip::Maker> makers, const std::vector<std::shared_ptr<PendingClip>>& clips) {
    if (makers.empty()) return;
    if (HeldWork& held = TheHeldWork(); held.holding) {
        held.batches.emplace_back(std::move(makers), clips);
        return;
    }
    WorkerThreads& workers = TheWorkers();
    std::vector<PendingClip*> slots;
    for (const auto& c : clips) slots.push_back(c.get());
    // With a device open, the worker also converts each clip to its format, so that a long
    // clip's first play does not do that on the main thread. The format is read here, on the
    // main thread: the worker never asks the device anything.
    const int deviceRate = Audio::deviceRate(), deviceChannels = Audio::deviceChannels();
    const auto work = [makers = std::move(makers), slots = std::move(slots), deviceRate, deviceChannels] {
        for (size_t i = 0; i < makers.size(); ++i) {
            std::shared_ptr<AudioClip> clip = makers[i]();
            if (clip && deviceRate > 0) clip->PrepareForDevice(deviceRate, deviceChannels);
            slots[i]->Publish(std::move(clip));
        }
    };
    if (!workers.Start(work, std::make_shared<const std::vector<std::shared_ptr<PendingClip>>>(clips))) {
        // No thread to be had: the clips are made here instead, late but not lost.
        Log::Warn("audio: no worker thread; making {} clips now", clips.size());
        work();
    }
}

}  // namespace

std::vector<std::shared_ptr<PendingClip>> PendingClip::MakeInBackground(std::vector<Maker> makers) {
    std::vector<std::shared_ptr<PendingClip>> clips;
    clips.reserve(makers.size());
    for (size_t i = 0; i < makers.size(); ++i) clips.push_back(std::make_shared<PendingClip>());
    Launch(std::move(makers), clips);
    return clips;
}

void PendingClip::Request() {
    if (!maker_) return;
    std::vector<Maker> makers;
    makers.push_back(std::move(maker_));
    maker_ = nullptr;
    Launch(std::move(makers), {shared_from_this()});
}

void PendingClip::HoldWork() { TheHeldWork().holding = true; }

void PendingClip::ReleaseWork() {
    HeldWork& held = TheHeldWork();
    held.holding = false;
    auto batches = std::move(held.batches);
    held.batches.clear();
    for (auto& [makers, clips] : batches) Launch(std::move(makers), clips);
}

void PendingClip::WaitForAll() {
    // Work never started is dropped, its clips published empty: nothing is left to wait on.
    HeldWork& held = TheHeldWork();
    for (auto& batch : held.batches)
        for (const auto& clip : batch.second) clip->Publish(nullptr);
    held.batches.clear();
    TheWorkers().WaitForAll();
}

std::shared_ptr<PendingClip> PendingClip::OnDemand(Maker maker, double length) {
    auto p = std::make_shared<PendingClip>();
    p->maker_ = std::move(maker);
    p->knownLength_ = length > 0.0 ? length : 0.0;
    return p;
}

std::shared_ptr<AudioClip> PendingClip::Wait() const {
    if (!ready() && !TheHeldWork().batches.empty()) ReleaseWork();  // it may be in the held work
    if (maker_) {
        Maker make = std::move(maker_);
        maker_ = nullptr;
        const_cast<PendingClip*>(this)->Publish(make());
    }
    ready_.wait(false, std::memory_order_acquire);
    return clip_;
}

void PendingClip::Publish(std::shared_ptr<AudioClip> clip) {
    assert(!ready() && "a pending clip is published once");
    clip_ = std::move(clip);
    ready_.store(true, std::memory_order_release);
    ready_.notify_all();
}

}  // namespace mw
