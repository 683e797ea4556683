#include "engine/ui/CanvasSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace mw::ui {

void CanvasSystem::Register(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), &c) != canvases_.end()) return;
    canvases_.push_back(&c);
    sorted_ = false;
    MarkUiChanged();
}

void CanvasSystem::Unregister(Canvas& c) {
    std::erase(canvases_, &c);
    MarkUiChanged();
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

void CanvasSystem::EndOfFrame() {
    // Made again only after a change; otherwise last frame's list (and its version) stands.
    if (builtChanges_ != UiChanges()) Rebuild();
    // Drawn over the 3D view when there is a renderer (a window); the list lives with this system.
    if (auto* r = Engine::Get().FindSystem<Renderer>()) r->SubmitOverlay(list_);
}

void CanvasSystem::Rebuild() {
    list_.Clear();
    for (Canvas* c : canvases()) {
        RectTransform* root = c->rectTransform();
        if (!root) continue;
        root->EnsureLayout();
        DrawNode(*root);
    }
    // Taken after the walk: laying out and drawing may count changes of their own.
    builtChanges_ = UiChanges();
}

void CanvasSystem::DrawNode(RectTransform& node) {
    const GameObject& go = node.gameObject();
    if (!go.activeInHierarchy()) return;
    const Rect& r = node.laidOutRect();
    bool masked = false;
    // Pictures stay inside their rect, so one wholly outside the clip (a row scrolled out of a
    // list) is left out: it could not be seen, and its texture is neither bound nor painted.
    const bool visible = list_.Visible(r);
    for (const auto& comp : go.components()) {
        Component* c = comp.get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (visible || !dynamic_cast<Image*>(g)) g->Populate(list_, r);
        } else if (dynamic_cast<RectMask*>(c)) {
            masked = true;
        }
    }
    if (masked) list_.PushClip(r);
    for (Transform* child : node.children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) DrawNode(*rt);
    if (masked) list_.PopClip();
}

}  // namespace mw::ui
