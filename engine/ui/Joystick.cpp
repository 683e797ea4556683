/*
 * Turns pointer drags or held keys into a stick vector and moves the knob to match. The pointer
 * handlers store the drag in dragValue_, and value() picks between that and the keys when it is
 * read. LateUpdate places the knob from the same value().
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Input.h"

#include <algorithm>

namespace mw::ui {

float Joystick::Radius() const {
    const Rect& r = static_cast<RectTransform&>(transform()).rect();
    return 0.5f * std::min(r.w, r.h) * handleRange;
}

void Joystick::Track(glm::vec2 p) {
    const Rect& r = static_cast<RectTransform&>(transform()).rect();
    const float radius = Radius();
    if (radius <= 0) return;
    glm::vec2 v = (p - glm::vec2(r.x + r.w * 0.5f, r.y + r.h * 0.5f)) / radius;
    v.y = -v.y;  // screen y grows downwards; up is positive
    const float len = glm::length(v);
    // Outside the circle the direction is kept and the length cut to 1: 60 px right and 80 px up
    // at radius 50 gives (1.2, 1.6), then (0.6, 0.8).
    if (len > 1.0f) v /= len;
    dragValue_ = v;
}

void Joystick::Release() {
    dragging_ = false;
    dragValue_ = {0, 0};
}

void Joystick::OnPointerDown(const PointerEvent& e) {
    dragging_ = true;
    Track(e.position);
}

void Joystick::OnDrag(const PointerEvent& e) {
    if (dragging_) Track(e.position);
}

void Joystick::OnPointerUp(const PointerEvent&) { Release(); }

glm::vec2 Joystick::KeyValue() const {
    if (!keyboard) return {0, 0};
    glm::vec2 v{0, 0};
    if (Input::GetKey(Key::Right) || Input::GetKey(Key::D)) v.x += 1;
    if (Input::GetKey(Key::Left) || Input::GetKey(Key::A)) v.x -= 1;
    if (Input::GetKey(Key::Up) || Input::GetKey(Key::W)) v.y += 1;
    if (Input::GetKey(Key::Down) || Input::GetKey(Key::S)) v.y -= 1;
    const float len = glm::length(v);
    return len > 1.0f ? v / len : v;
}

glm::vec2 Joystick::value() const {
    if (!isActiveAndEnabled()) return {0, 0};
    const glm::vec2 v = dragging_ ? dragValue_ : KeyValue();
    return glm::length(v) < deadZone ? glm::vec2(0.0f) : v;
}

void Joystick::LateUpdate() {
    RectTransform* k = knob_.get();
    if (!k) return;
    const auto& self = static_cast<RectTransform&>(transform());
    const glm::vec2 scale = self.pixelScale();
    const glm::vec2 v = value();
    if (scale.x <= 0 || scale.y <= 0) return;
    // Radius() is in window pixels but the position is in reference units: full up with 90 px at
    // scale 1.5 gives y = -60.
    k->SetAnchoredPosition({v.x * Radius() / scale.x, -v.y * Radius() / scale.y});
}

}  // namespace mw::ui
