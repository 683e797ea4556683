#pragma once
#include "engine/render/PixelBuffer.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace mw {

// A picture painted on a worker thread ahead of the frame that needs it, so a screen whose
// big pictures are known in advance does not paint them in its first frame. Painters only
// fill a PixelBuffer from their own captured values (no fonts, no textures, no GL: those are
// the main thread's); the main thread then takes the picture and makes its texture.
class PendingPicture {
public:
    using Painter = std::function<PixelBuffer()>;

    // Paints the pictures one after another on a new worker thread, each handed over as soon
    // as it is done. Returns at once; with no thread to be had, they are painted before it
    // returns.
    static std::vector<std::shared_ptr<PendingPicture>> PaintInBackground(std::vector<Painter> painters);
    // Waits for every worker started so far.
    static void WaitForAll();

    PendingPicture() = default;
    PendingPicture(const PendingPicture&) = delete;
    PendingPicture& operator=(const PendingPicture&) = delete;

    bool ready() const;
    // Waits until the picture is painted, then hands it over. Once: the picture is moved out.
    PixelBuffer Take();

    // The worker's side; once.
    void Publish(PixelBuffer image);

private:
    mutable std::mutex mutex_;
    std::condition_variable painted_;
    PixelBuffer image_;
    bool ready_ = false;
};

}  // namespace mw
