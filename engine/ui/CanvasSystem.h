#pragma once
#include "engine/core/Engine.h"
#include "engine/render/DrawList2D.h"

#include <vector>

namespace mw::ui {

class Canvas;
class RectTransform;

// Keeps the enabled canvases. Once a frame after LateUpdate and the tweens it lays them out;
// at the end of the frame, after deferred destruction and any scene swap (so the list never
// points at pictures of objects that just died), it fills one overlay draw list with all of
// them in sort order, but only when something drawn changed since the list was made (see
// MarkUiChanged); otherwise the list stays as it is, and so does the renderer's copy of it. The
// renderer draws that list over the 3D view. Buffers are reused, so a steady frame does not
// allocate.
class CanvasSystem final : public EngineSystem {
public:
    void LateFrame() override;
    void EndOfFrame() override;
    int order() const override { return 100; }

    void Register(Canvas& c);
    void Unregister(Canvas& c);
    // Enabled canvases, lowest sort order first (equal orders by enabling order).
    const std::vector<Canvas*>& canvases();

    // Lays out and draws every canvas now (LateFrame does this).
    void Rebuild();
    const DrawList2D& drawList() const { return list_; }

private:
    void DrawNode(RectTransform& node);

    std::vector<Canvas*> canvases_;
    bool sorted_ = true;
    DrawList2D list_;
    uint64_t builtChanges_ = 0;  // UiChanges() when list_ was made
};

}  // namespace mw::ui
