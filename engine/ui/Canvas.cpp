/*
 * Keeps a canvas registered with CanvasSystem while it is enabled and works out its scale from the
 * window size. Changing the mode or reference resolution only marks the root's layout dirty;
 * CanvasSystem lays it out again later.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace mw::ui {

void Canvas::SetSortOrder(int order) {
    if (order == sortOrder_) return;
    sortOrder_ = order;
    if (isActiveAndEnabled()) {
        // Re-register to resort.
        auto& sys = Engine::Get().GetSystem<CanvasSystem>();
        // Register ignores a canvas already in the list, so it has to leave first; it then comes
        // after others of equal order.
        sys.Unregister(*this);
        sys.Register(*this);
    }
}

void Canvas::SetScaleMode(CanvasScaleMode mode) {
    scaleMode_ = mode;
    if (auto* rt = rectTransform()) rt->MarkLayoutDirty();
}

void Canvas::SetReferenceResolution(glm::vec2 r) {
    reference_ = r;
    if (auto* rt = rectTransform()) rt->MarkLayoutDirty();
}

float Canvas::scaleFactor() const {
    const float sx = static_cast<float>(Screen::width()) / reference_.x;
    const float sy = static_cast<float>(Screen::height()) / reference_.y;
    switch (scaleMode_) {
        case CanvasScaleMode::MatchWidth: return sx;
        case CanvasScaleMode::MatchHeight: return sy;
        case CanvasScaleMode::Fit: break;
    }
    // A 540 by 1755 window against 1080 by 2340 gives 0.5 and 0.75, so Fit takes 0.5.
    return std::min(sx, sy);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::OnEnable() {
    shownAt_ = Time::unscaledTime();
    if (!rectTransform()) Log::Error("Canvas on '{}' has no RectTransform; it is not drawn", gameObject().name());
    EventSystem::Ensure();
    Engine::Get().GetSystem<CanvasSystem>().Register(*this);
}

void Canvas::OnDisable() {
    // With no engine or no CanvasSystem there is no list to leave.
    if (Engine::Exists())
        if (auto* sys = Engine::Get().FindSystem<CanvasSystem>()) sys->Unregister(*this);
}

}  // namespace mw::ui
