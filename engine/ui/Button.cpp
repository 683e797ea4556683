/*
 * Turns pointer events into clicks and keeps the target graphic's tint in step with the button's
 * state. A press sets one of two flags, depending on whether the button is interactable, and the
 * matching release consumes it.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace mw::ui {

void Button::SetInteractable(bool on) {
    interactable_ = on;
    // Dropping the press means its release cannot click, even if the button is interactable again
    // by then.
    if (!on) pressed_ = false;
    ApplyLook();
}

void Button::SetTargetGraphic(Graphic* g) {
    if (Graphic* old = target_.get(); old && old != g) old->SetTint(Color::White());
    target_ = g;
    ApplyLook();
}

void Button::SetColors(const ButtonColors& c) {
    colors_ = c;
    ApplyLook();
}

void Button::Awake() {
    if (!target_) target_ = GetComponent<Graphic>();
    ApplyLook();
}

void Button::ApplyLook() {
    Graphic* g = target_.get();
    if (!g) return;
    g->SetTint(!interactable_ ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable_) {
        refusedPress_ = true;
        return;
    }
    pressed_ = true;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEvent& e) {
    if (refusedPress_) {
        refusedPress_ = false;
        // A refused press never becomes a click: if the button turned interactable meanwhile, the
        // release does nothing.
        if (!interactable_ && EventSystem::Ensure().UiTargetAt(e.position) == &gameObject()) onRefusedClick.Invoke();
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    ApplyLook();
    if (!interactable_) return;
    if (EventSystem::Ensure().UiTargetAt(e.position) != &gameObject()) return;
    onClick.Invoke();
}

void Button::OnPointerCancel() {
    pressed_ = false;
    refusedPress_ = false;
    ApplyLook();
}

void Button::OnDisable() {
    pressed_ = false;
    refusedPress_ = false;
    ApplyLook();
}

}  // namespace mw::ui
