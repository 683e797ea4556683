#include "engine/ui/CanvasSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace mw::ui {

// Both lists start with room for a few times what the game's fullest screen draws (about a
// thousand vertices for the hub or the match screen with its feed), and the scratch list a
// graphic is drawn again into with room for a long text, so texts and rows coming and going in
// play never grow them.
CanvasSystem::CanvasSystem() {
    constexpr size_t kVertices = 8192;
    for (DrawList2D* list : {&list_, &previous_}) list->Reserve(kVertices, kVertices * 3 / 2, kVertices / 8);
    scratch_.Reserve(1024, 1536, 64);  // one graphic's shapes: the longest feed line's glyphs
    placed_.reserve(1024);
}

void CanvasSystem::Register(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), &c) != canvases_.end()) return;
    canvases_.push_back(&c);
    sorted_ = false;
    MarkUiTreeChanged();
}

void CanvasSystem::Unregister(Canvas& c) {
    std::erase(canvases_, &c);
    MarkUiTreeChanged();
}

const std::vector<Canvas*>& CanvasSystem::canvases() {
    if (!sorted_) {
        std::stable_sort(canvases_.begin(), canvases_.end(),
                         [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
        sorted_ = true;
    }
    return canvases_;
}

void CanvasSystem::LateFrame() {
    for (Canvas* c : canvases())
        if (RectTransform* root = c->rectTransform()) root->EnsureLayout();
}

namespace {
// Walks of any canvas system in this process: a graphic's note of the walk that placed it
// never matches another system's walk.
uint64_t g_lastWalk = 0;

bool SameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

void CanvasSystem::EndOfFrame() {
    const UiChangeCounts now = UiChanges();
    if (now.all != built_.all) {
        Rebuild();
    } else if (now.tree != built_.tree) {
        WalkCanvases(list_, Walk::Reuse);
    } else if (now.looks != built_.looks || now.moves != built_.moves) {
        // The tree is as the last walk left it, so every graphic placed then is alive and drawn.
        if (!Patch(now.moves != built_.moves)) WalkCanvases(list_, Walk::Reuse);
    }
    built_ = UiChanges();
    // Drawn over the 3D view when there is a renderer (a window); the list lives with this system.
    if (auto* r = Engine::Get().FindSystem<Renderer>()) r->SubmitOverlay(list_);
}

void CanvasSystem::Rebuild() {
    WalkCanvases(list_, Walk::Fresh);
    // Taken after the walk: laying out and drawing may count changes of their own.
    built_ = UiChanges();
}

void CanvasSystem::DrawAfresh(DrawList2D& out) { WalkCanvases(out, Walk::Apart); }

bool CanvasSystem::Patch(bool rectsMoved) {
    // Shapes that grew or shrank move every later segment; a later failure still moves them,
    // since the walk that follows copies from this list.
    uint32_t vertexShift = 0, indexShift = 0;
    bool fitted = true;
    for (Graphic* g : placed_) {
        g->segment_.firstVertex += vertexShift;
        g->segment_.firstIndex += indexShift;
        if (!fitted || (!g->dirty_ && g->keepsShapes() && !rectsMoved)) continue;
        const RectTransform& rt = g->rectTransform();
        const Rect& r = rt.laidOutRect();
        const glm::vec2 scale = rt.laidOutPixelScale();
        if (!g->dirty_ && g->keepsShapes() && SameRect(g->drawnRect_, r) && g->drawnScale_ == scale) continue;
        scratch_.Clear();
        g->Populate(scratch_, r);
        const DrawList2D::Segment before = g->segment_;
        if (!list_.ReplaceSegment(g->segment_, scratch_)) {
            fitted = false;
            continue;
        }
        vertexShift += g->segment_.vertexCount - before.vertexCount;
        indexShift += g->segment_.indexCount - before.indexCount;
        g->drawnRect_ = r;
        g->drawnScale_ = scale;
        g->dirty_ = false;
    }
    return fitted;
}

void CanvasSystem::WalkCanvases(DrawList2D& out, Walk mode) {
    if (mode != Walk::Apart) {
        // The old list keeps the shapes this walk copies; its storage is the next walk's.
        std::swap(list_, previous_);
        placed_.clear();
        previousWalk_ = walk_;
        walk_ = ++g_lastWalk;
    }
    out.Clear();
    for (Canvas* c : canvases()) {
        RectTransform* root = c->rectTransform();
        if (!root) continue;
        // Afresh means the layout too: every rect from the root down, not only the stale parts.
        if (mode == Walk::Apart) root->MarkLayoutDirty();
        root->EnsureLayout();
        DrawNode(*root, out, mode);
    }
}

void CanvasSystem::DrawNode(RectTransform& node, DrawList2D& out, Walk mode) {
    const GameObject& go = node.gameObject();
    if (!go.activeInHierarchy()) return;
    const Rect& r = node.laidOutRect();
    // Pictures stay inside their rect, so one wholly outside the clip (a row scrolled out of a
    // list) is left out: it could not be seen, and its texture is neither bound nor painted.
    const bool visible = out.Visible(r);
    bool masked = false;
    if (mode == Walk::Apart) {
        // Asks every component and child its type, as a check on the lists the nodes keep.
        for (const auto& comp : go.components()) {
            Component* c = comp.get();
            if (!c->isActiveAndEnabled()) continue;
            if (auto* g = dynamic_cast<Graphic*>(c)) {
                if (visible || !dynamic_cast<Image*>(g)) g->Populate(out, r);
            } else if (dynamic_cast<RectMask*>(c)) {
                masked = true;
            }
        }
        if (masked) out.PushClip(r);
        for (Transform* child : node.children())
            if (auto* rt = dynamic_cast<RectTransform*>(child)) DrawNode(*rt, out, mode);
        if (masked) out.PopClip();
        return;
    }
    for (Graphic* g : node.drawnGraphics()) {
        if (g->picture_ < 0) g->picture_ = dynamic_cast<Image*>(g) ? 1 : 0;
        if (visible || !g->picture_) Draw(*g, r, out, mode);
    }
    masked = node.masksChildren();
    if (masked) out.PushClip(r);
    for (RectTransform* child : node.rectChildren()) DrawNode(*child, out, mode);
    if (masked) out.PopClip();
}

void CanvasSystem::Draw(Graphic& g, const Rect& r, DrawList2D& out, Walk mode) {
    const glm::vec2 scale = g.rectTransform().laidOutPixelScale();
    // Its shapes from the last walk still hold when nothing about it changed since.
    const bool keep = mode == Walk::Reuse && previousWalk_ != 0 && g.drawnIn_ == previousWalk_ && !g.dirty_ &&
                      g.keepsShapes() && SameRect(g.drawnRect_, r) && g.drawnScale_ == scale;
    DrawList2D::Segment s = out.BeginSegment();
    if (keep)
        out.AppendSegment(previous_, g.segment_);
    else
        g.Populate(out, r);
    out.EndSegment(s);
    g.segment_ = s;
    g.drawnIn_ = walk_;
    g.drawnRect_ = r;
    g.drawnScale_ = scale;
    g.dirty_ = false;
    placed_.push_back(&g);
}

}  // namespace mw::ui
