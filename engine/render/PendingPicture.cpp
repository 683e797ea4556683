#include "engine/render/PendingPicture.h"

#include "engine/core/Log.h"

#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

namespace mw {

namespace {

// A worker and the pictures it paints; the entry keeps them alive until the thread is joined.
struct Worker {
    std::vector<std::shared_ptr<PendingPicture>> pictures;
    std::unique_ptr<std::atomic<bool>> done;
    std::jthread thread;  // last, so it is joined before the rest goes
};

// Workers started and not yet joined. A finished one is joined when the next starts; the rest
// by WaitForAll, or at the latest when the process ends.
struct Workers {
    std::mutex mutex;
    std::vector<Worker> running;
};

Workers& TheWorkers() {
    static Workers w;
    return w;
}

}  // namespace

std::vector<std::shared_ptr<PendingPicture>> PendingPicture::PaintInBackground(std::vector<Painter> painters) {
    std::vector<std::shared_ptr<PendingPicture>> pictures;
    for (size_t i = 0; i < painters.size(); ++i) pictures.push_back(std::make_shared<PendingPicture>());
    if (painters.empty()) return pictures;
    // Made before the first worker starts, so it is the last to go when the process ends.
    Workers& w = TheWorkers();
    Worker worker{pictures, std::make_unique<std::atomic<bool>>(false), {}};
    std::vector<PendingPicture*> slots;
    for (const auto& p : pictures) slots.push_back(p.get());
    auto work = [painters = std::move(painters), slots = std::move(slots), done = worker.done.get()] {
        for (size_t i = 0; i < painters.size(); ++i) slots[i]->Publish(painters[i]());
        done->store(true, std::memory_order_release);
    };
    try {
        worker.thread = std::jthread(work);  // a copy: `work` stays whole if no thread can be had
    } catch (const std::system_error& e) {
        Log::Warn("render: no worker thread ({}); painting {} pictures now", e.what(), pictures.size());
        work();
        return pictures;
    }
    std::lock_guard lock(w.mutex);
    std::erase_if(w.running, [](const Worker& r) { return r.done->load(std::memory_order_acquire); });  // joins them
    w.running.push_back(std::move(worker));
    return pictures;
}

void PendingPicture::WaitForAll() {
    std::vector<Worker> joining;
    {
        Workers& w = TheWorkers();
        std::lock_guard lock(w.mutex);
        joining.swap(w.running);
    }
    joining.clear();  // each jthread joins as it goes
}

bool PendingPicture::ready() const {
    std::lock_guard lock(mutex_);
    return ready_;
}

PixelBuffer PendingPicture::Take() {
    std::unique_lock lock(mutex_);
    painted_.wait(lock, [this] { return ready_; });
    return std::exchange(image_, PixelBuffer{});
}

void PendingPicture::Publish(PixelBuffer image) {
    {
        std::lock_guard lock(mutex_);
        image_ = std::move(image);
        ready_ = true;
    }
    painted_.notify_all();
}

}  // namespace mw
