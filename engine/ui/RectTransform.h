#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList2D.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace mw::ui {

class Canvas;
class Graphic;

// The graphics drawn on one object: almost always one or two, kept inline, so switching a
// panel on (its objects' lists filled again) does not reach the heap; more spill to a vector.
class DrawnGraphics {
public:
    void clear() {
        count_ = 0;
        more_.clear();
    }
    void push_back(Graphic* g) {
        if (more_.empty() && count_ < inline_.size()) {
            inline_[count_++] = g;
            return;
        }
        if (more_.empty()) more_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(count_));
        more_.push_back(g);
    }
    std::span<Graphic* const> view() const {
        return more_.empty() ? std::span<Graphic* const>(inline_.data(), count_) : std::span<Graphic* const>(more_);
    }

private:
    std::array<Graphic*, 4> inline_{};
    size_t count_ = 0;
    std::vector<Graphic*> more_;
};

// The layout rectangle of a UI object. Coordinates follow the window: x to the right, y down,
// anchor (0, 0) is the parent's top-left corner and (1, 1) its bottom-right one. Distances
// (anchoredPosition, sizeDelta, offsets) are in reference units of the canvas (a 1080 × 2340
// portrait screen); the computed rect() is in window pixels.
//
// anchoredPosition is the pivot's offset from the anchor point and is stored as the x, y of the
// transform's local position, so local-position tweens move UI objects too. localScale scales
// the object and its children about the pivot; rotation is not used by the UI.
class RectTransform : public Transform {
public:
    explicit RectTransform(GameObject& owner) : Transform(owner) {}

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return {localPosition().x, localPosition().y}; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // Edges relative to the anchors: offsetMin is the top-left corner, offsetMax the bottom-right.
    glm::vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    glm::vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

    // Plain field writes: anchors, pivot, anchoredPosition and sizeDelta are independent, so
    // builders may set them in any order (changing the pivot moves the rect, keeping the
    // position). SetOffsetMin/Max move one corner and keep the other where it is.
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // Common set-ups: fill the parent with margins (left, top, right, bottom), or a fixed
    // size at an anchor point (pivot at the same point).
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

    // The rectangle in window pixels, laid out now if anything changed since the last layout.
    const Rect& rect() const;
    // The rect of the last layout, without checking for changes (for the draw and hit walks,
    // which lay the root out once first).
    const Rect& laidOutRect() const { return rect_; }
    glm::vec2 laidOutPixelScale() const { return mapScale_ * unitScale_; }
    // Lays out the tree this object belongs to if anything changed.
    void EnsureLayout() const;
    // The size in reference units (rect size without the canvas scale and local scale).
    glm::vec2 size() const;
    // Window pixels per reference unit for this object (canvas scale times local scales).
    glm::vec2 pixelScale() const;
    // The canvas this object is laid out on (the root's), or null.
    Canvas* canvas() const;

    // Lays out this subtree from the given parent layout rect (in the parent's unscaled pixel
    // space) and the parent's mapping to the window. Called by the root. Notes in `moves`
    // whether any rect or pixel scale changed, and whether one did inside a mask (or a mask's
    // own), which changes clipping: the draw list must be walked again for that, not patched.
    struct Moves {
        bool any = false, clipped = false;
    };
    void LayoutSubtree(const Rect& parentLayout, glm::vec2 mapOffset, glm::vec2 mapScale, float unitScale,
                       bool underMask, Moves& moves);
    // Marks the layout of this subtree stale; the next layout pass lays out the stale subtrees
    // only, from their parents' last layout.
    void MarkLayoutDirty();

    // Its children that are rect transforms, in order, kept as children come, go and move, so
    // the layout and draw walks need not ask every child its type.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    // The enabled graphics of its object in component order, and whether an enabled mask clips
    // its children, kept as graphics and masks are enabled and disabled (for the draw walk).
    std::span<Graphic* const> drawnGraphics() {
        if (!drawnKnown_) RefreshDrawnComponents();
        return drawnGraphics_.view();
    }
    bool masksChildren() {
        if (!drawnKnown_) RefreshDrawnComponents();
        return masks_;
    }
    void RefreshDrawnComponents();

protected:
    void OnPoseChanged() override;
    void OnChildrenChanged() override;

private:
    RectTransform* rootRect() const;
    // Lays out the stale subtrees below this object (`clipped`: its children are inside a mask).
    void LayoutStaleParts(bool clipped, Moves& moves);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};

    // Layout results.
    Rect layout_;                 // in the parent's mapping space (before this object's scale)
    Rect rect_;                   // in window pixels
    glm::vec2 mapOffset_{0.0f};   // this object's layout space -> window: p * mapScale + mapOffset
    glm::vec2 mapScale_{1.0f};
    float unitScale_ = 1.0f;      // canvas pixels per reference unit

    std::vector<RectTransform*> rectChildren_;
    DrawnGraphics drawnGraphics_;
    bool masks_ = false;
    bool drawnKnown_ = false;  // a transform that replaced a plain one finds its components once

    // Stale marks: this subtree needs laying out; something below does (set up to the root).
    bool dirty_ = true;
    bool staleBelow_ = false;
    // Root-only bookkeeping.
    int laidOutWidth_ = -1, laidOutHeight_ = -1;
    float laidOutScale_ = -1;
};

// A weak reference to a RectTransform: empty once its object is destroyed (transforms are not
// objects of their own, so this watches the owner).
class RectRef {
public:
    RectRef() = default;
    RectRef(std::nullptr_t) {}
    RectRef(RectTransform* t) : rect_(t), owner_(t ? &t->gameObject() : nullptr) {}
    RectTransform* get() const {
        GameObject* go = owner_.get();
        return go && &go->transform() == rect_ ? rect_ : nullptr;
    }
    RectTransform* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator RectTransform*() const { return get(); }

private:
    RectTransform* rect_ = nullptr;
    Ref<GameObject> owner_;
};

}  // namespace mw::ui
