/*
 * Computes the window rectangles of a UI tree lazily. Setters store a value and mark the object
 * dirty and its ancestors staleBelow_; the rectangles are worked out when rect(), size(),
 * pixelScale() or EnsureLayout() is called. EnsureLayout starts from the root and redoes just the
 * marked subtrees, or the whole tree when the root is dirty or the window size or canvas scale
 * changed. It then reports what moved, so that drawing can be patched or walked again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace mw::ui {

void RectTransform::SetAnchorMin(glm::vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    MarkLayoutDirty();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetPivot(glm::vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    MarkLayoutDirty();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    const glm::vec3 p = localPosition();
    if (p.x == v.x && p.y == v.y) return;
    SetLocalPosition({v.x, v.y, p.z});  // OnPoseChanged marks the layout
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    MarkLayoutDirty();
}

// The opposite corner is read before any write because it is derived from position and size. With
// pivot 0.5, position 0 and size 100, setting -70 gives size 120 and position -10, and offsetMax
// stays 50.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 max = offsetMax();
    const glm::vec2 size = max - v;
    SetSizeDelta(size);
    SetAnchoredPosition(v + size * pivot_);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 min = offsetMin();
    const glm::vec2 size = v - min;
    SetSizeDelta(size);
    SetAnchoredPosition(min + size * pivot_);
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin({left, top});
    SetOffsetMax({-right, -bottom});
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetSizeDelta(size);
    SetAnchoredPosition(position);
}

RectTransform* RectTransform::rootRect() const {
    const RectTransform* r = this;
    while (auto* p = dynamic_cast<RectTransform*>(r->parent())) r = p;
    return const_cast<RectTransform*>(r);
}

Canvas* RectTransform::canvas() const { return rootRect()->gameObject().GetComponent<Canvas>(); }

void RectTransform::MarkLayoutDirty() {
    dirty_ = true;
    // Stops at a parent already marked: its own parents are, since marks go up to the root
    // (a child that moves to another parent is marked again from there).
    for (Transform* t = parent(); t; t = t->parent()) {
        auto* p = dynamic_cast<RectTransform*>(t);
        if (!p || p->staleBelow_) break;
        p->staleBelow_ = true;
    }
}

void RectTransform::OnPoseChanged() { MarkLayoutDirty(); }

void RectTransform::OnChildrenChanged() {
    rectChildren_.clear();
    for (Transform* child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rectChildren_.push_back(rt);
    MarkLayoutDirty();
    MarkUiTreeChanged();  // what is drawn, or its order, changed
}

void RectTransform::RefreshDrawnComponents() {
    drawnGraphics_.clear();
    masks_ = false;
    for (const auto& comp : gameObject().components()) {
        Component* c = comp.get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c)) drawnGraphics_.push_back(g);
        else if (dynamic_cast<RectMask*>(c)) masks_ = true;
    }
    // This flag is never cleared, so later changes to the components reach the cached lists only
    // through another call to this method.
    drawnKnown_ = true;
}

void RectTransform::EnsureLayout() const {
    RectTransform* root = rootRect();
    const Canvas* c = root->gameObject().GetComponent<Canvas>();
    const float scale = c ? c->scaleFactor() : 1.0f;
    const int w = Screen::width(), h = Screen::height();
    // The stored sizes start at -1, so a root's first pass counts as resized.
    const bool resized = root->laidOutWidth_ != w || root->laidOutHeight_ != h || root->laidOutScale_ != scale;
    if (!resized && !root->dirty_ && !root->staleBelow_) return;
    Moves moves;
    const bool masks = root->masksChildren();
    if (resized || root->dirty_) {
        root->laidOutWidth_ = w;
        root->laidOutHeight_ = h;
        root->laidOutScale_ = scale;
        // The root fills the window, whatever its own anchors say.
        const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
        root->layout_ = screen;
        root->rect_ = screen;
        root->mapOffset_ = {0, 0};
        root->mapScale_ = {1, 1};
        root->unitScale_ = scale;
        for (RectTransform* rt : root->rectChildren_) rt->LayoutSubtree(screen, {0, 0}, {1, 1}, scale, masks, moves);
    } else {
        root->LayoutStaleParts(masks, moves);
    }
    root->dirty_ = false;
    root->staleBelow_ = false;
    // Rects that moved outside every mask change only the shapes of their graphics, which the
    // canvas system can make again in place; clipping that moved, or a new window, is more.
    if (resized || moves.clipped) MarkUiTreeChanged();
    else if (moves.any) MarkUiRectsMoved();
}

// A dirty child can be laid out from this object's stored layout_ and mapping, because this object
// is not dirty itself and those results still hold.
void RectTransform::LayoutStaleParts(bool clipped, Moves& moves) {
    for (RectTransform* rt : rectChildren_) {
        if (rt->dirty_)
            rt->LayoutSubtree(layout_, mapOffset_, mapScale_, unitScale_, clipped, moves);
        else if (rt->staleBelow_)
            rt->LayoutStaleParts(clipped || rt->masksChildren(), moves);
    }
    staleBelow_ = false;
}

// Keeps two spaces apart: layout_ ignores local scales, and mapOffset_ with mapScale_ turns it
// into window pixels. Children receive layout_ and the mapping, not rect_, so a scaled parent
// shrinks them without changing how their anchors resolve.
void RectTransform::LayoutSubtree(const Rect& p, glm::vec2 o, glm::vec2 s, float u, bool underMask, Moves& moves) {
    const glm::vec2 aMin{p.x + anchorMin_.x * p.w, p.y + anchorMin_.y * p.h};
    const glm::vec2 aMax{p.x + anchorMax_.x * p.w, p.y + anchorMax_.y * p.h};
    const glm::vec2 size = (aMax - aMin) + sizeDelta_ * u;
    // Example in x: parent 0..400, anchors 0 and 1, pivot 0.5, sizeDelta -30, position 5, u = 2.
    // The size is 400 - 60 = 340, the pivot lands at 200 + 10 = 210, and the left edge at 210 -
    // 170 = 40.
    const glm::vec2 pivotPos = aMin + (aMax - aMin) * pivot_ + anchoredPosition() * u;
    const glm::vec2 topLeft = pivotPos - size * pivot_;
    layout_ = {topLeft.x, topLeft.y, size.x, size.y};

    const glm::vec2 ls{localScale().x, localScale().y};
    const Rect before = rect_;
    const glm::vec2 scaleBefore = mapScale_ * unitScale_;
    mapScale_ = s * ls;
    // Chosen so that the pivot stays put under the local scale. With o = 0, s = 1, pivot at 200
    // and local scale 0.5, the offset is 100: 200 maps to 200, and 100 maps to 150.
    mapOffset_ = o + s * pivotPos * (glm::vec2(1.0f) - ls);
    unitScale_ = u;
    const glm::vec2 a = mapOffset_ + mapScale_ * topLeft;
    const glm::vec2 b = mapOffset_ + mapScale_ * (topLeft + size);
    // A negative local scale swaps the corners, so min and abs keep the width and height from
    // going negative.
    rect_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    const bool masks = masksChildren();
    // The pixel scale is compared too, since it can change while the rect does not: size 50 at
    // scale 2 and size 100 at scale 1 both cover 100 pixels.
    if (before.x != rect_.x || before.y != rect_.y || before.w != rect_.w || before.h != rect_.h ||
        scaleBefore != mapScale_ * unitScale_) {
        moves.any = true;
        moves.clipped = moves.clipped || underMask || masks;
    }

    dirty_ = false;
    staleBelow_ = false;
    for (RectTransform* rt : rectChildren_) rt->LayoutSubtree(layout_, mapOffset_, mapScale_, u, underMask || masks, moves);
}

// The reference is to the stored rect, so a later layout changes the value the caller sees.
const Rect& RectTransform::rect() const {
    EnsureLayout();
    return rect_;
}

glm::vec2 RectTransform::size() const {
    EnsureLayout();
    return glm::vec2(layout_.w, layout_.h) / unitScale_;
}

glm::vec2 RectTransform::pixelScale() const {
    EnsureLayout();
    return mapScale_ * unitScale_;
}

}  // namespace mw::ui
