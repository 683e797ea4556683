#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace mw::ui {

// A fixed on-screen stick. Dragging from a press inside its area moves the knob up to
// handleRange × half the area's smaller side from the centre; Horizontal() and Vertical() are
// the knob's offset over that radius, each in −1..1 (right and up are positive). Released, it
// returns to 0. Without a drag, the arrow keys and WASD drive it (diagonals kept inside the circle).
class Joystick : public Behaviour, public IPointerHandler {
public:
    float Horizontal() const { return value().x; }
    float Vertical() const { return value().y; }
    glm::vec2 Direction() const { return value(); }

    RectTransform* knob() const { return knob_.get(); }
    void SetKnob(RectTransform* k) { knob_ = k; }
    float handleRange = 1.0f;
    float deadZone = 0.0f;  // values with a length below it read as 0
    bool keyboard = true;

    bool dragging() const { return dragging_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerCancel() override { Release(); }
    void OnDisable() override { Release(); }
    void LateUpdate() override;

private:
    glm::vec2 value() const;
    glm::vec2 KeyValue() const;
    void Track(glm::vec2 p);
    void Release();
    float Radius() const;

    bool dragging_ = false;
    glm::vec2 dragValue_{0.0f};
    RectRef knob_;
};

}  // namespace mw::ui
