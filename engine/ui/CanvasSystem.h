#pragma once
#include "engine/core/Engine.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace mw::ui {

class Canvas;
class RectTransform;

// Keeps the enabled canvases. Once a frame after LateUpdate and the tweens it lays them out;
// at the end of the frame, after deferred destruction and any scene swap (so the list never
// points at pictures of objects that just died), it brings one overlay draw list of all of them
// in sort order up to date, redoing only what changed (see the change kinds in Graphic.h):
//   - nothing changed: the list stays as it is, and so does the renderer's copy of it;
//   - only graphics' looks, or rects outside masks: each dirty or moved graphic is made again
//     into a scratch list and its new shapes take the place of its old ones, when they have
//     the same runs of textures (so batching is unchanged): overwritten in place when the
//     counts match (a clock's minute, a tint, a power bar's fill), with the rest of the list
//     moved along when not (a text of other length); otherwise, as below;
//   - the tree or the layout: the canvases are walked again into a second list, each graphic
//     neither dirty nor moved since the last walk copying its shapes from the old list and the
//     others made again; then the two lists swap.
// Every graphic remembers where its shapes are in the list. Whatever the path, the list equals
// what drawing every graphic afresh makes (DrawAfresh). Buffers are reused, so a steady frame
// does not allocate.
class CanvasSystem final : public EngineSystem {
public:
    CanvasSystem();
    void LateFrame() override;
    void EndOfFrame() override;
    int order() const override { return 100; }

    void Register(Canvas& c);
    void Unregister(Canvas& c);
    // Enabled canvases, lowest sort order first (equal orders by enabling order).
    const std::vector<Canvas*>& canvases();

    // Lays out every canvas and draws every graphic afresh now (none of the kept shapes used).
    void Rebuild();
    const DrawList2D& drawList() const { return list_; }
    // What the list would be made from scratch now, into `out`: every canvas laid out whole
    // and every graphic drawn afresh, leaving the kept list and every graphic's place in it
    // alone (to check the kept list and the layout against).
    void DrawAfresh(DrawList2D& out);

private:
    enum class Walk { Fresh, Reuse, Apart };
    void WalkCanvases(DrawList2D& out, Walk mode);
    void DrawNode(RectTransform& node, DrawList2D& out, Walk mode);
    void Draw(Graphic& g, const Rect& r, DrawList2D& out, Walk mode);
    // Makes the dirty graphics (and, after `rectsMoved`, those whose rect moved) again in
    // their places; false when one's runs of textures changed.
    bool Patch(bool rectsMoved);

    std::vector<Canvas*> canvases_;
    bool sorted_ = true;
    DrawList2D list_;
    DrawList2D previous_;  // the list before the last walk, whose shapes that walk copied
    DrawList2D scratch_;   // one graphic's new shapes, before they go in place
    std::vector<Graphic*> placed_;  // every graphic in list_, in drawing order
    uint64_t walk_ = 0;             // the walk that made list_
    uint64_t previousWalk_ = 0;     // the walk that made previous_
    UiChangeCounts built_{};        // UiChanges() when list_ was last brought up to date
};

}  // namespace mw::ui
