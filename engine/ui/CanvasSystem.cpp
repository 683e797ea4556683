#include "engine/ui/CanvasSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace mw::ui {

void CanvasSystem::Register(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), &c) != canvases_.end()) return;
    canvases_.push_back(&c);
    sorted_ = false;
}

void CanvasSystem::Unregister(Canvas& c) { std::erase(canvases_, &c); }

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
    Rebuild();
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
}

void CanvasSystem::DrawNode(RectTransform& node) {
    const GameObject& go = node.gameObject();
    if (!go.activeInHierarchy()) return;
    const Rect& r = node.laidOutRect();
    bool masked = false;
    for (const auto& comp : go.components()) {
        Component* c = comp.get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c)) g->Populate(list_, r);
        else if (dynamic_cast<RectMask*>(c)) masked = true;
    }
    if (masked) list_.PushClip(r);
    for (Transform* child : node.children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) DrawNode(*rt);
    if (masked) list_.PopClip();
}

}  // namespace mw::ui
