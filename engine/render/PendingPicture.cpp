#include "engine/render/PendingPicture.h"

#include "engine/core/Log.h"
#include "engine/core/WorkerThreads.h"

#include <utility>

namespace mw {

namespace {

// Made before the first worker starts, so it is the last to go when the process ends.
WorkerThreads& TheWorkers() {
    static WorkerThreads w;
    return w;
}

}  // namespace

std::vector<std::shared_ptr<PendingPicture>> PendingPicture::PaintInBackground(std::vector<Painter> painters) {
    auto pictures = std::make_shared<std::vector<std::shared_ptr<PendingPicture>>>();
    for (size_t i = 0; i < painters.size(); ++i) pictures->push_back(std::make_shared<PendingPicture>());
    if (painters.empty()) return *pictures;
    WorkerThreads& workers = TheWorkers();
    std::vector<PendingPicture*> slots;
    for (const auto& p : *pictures) slots.push_back(p.get());
    const auto work = [painters = std::move(painters), slots = std::move(slots)] {
        for (size_t i = 0; i < painters.size(); ++i) slots[i]->Publish(painters[i]());
    };
    if (!workers.Start(work, pictures)) {
        Log::Warn("render: no worker thread; painting {} pictures now", pictures->size());
        work();
    }
    return *pictures;
}

void PendingPicture::WaitForAll() { TheWorkers().WaitForAll(); }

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
