/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Value, range
 * and whole-number changes all pass through Set, which clamps, stores, moves the anchors and then
 * tells listeners. Pointer input becomes a fraction of the track and takes the same path.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace mw::ui {

float Slider::Clamp(float v) const {
    // The ends are sorted because they are set one at a time and may cross, and std::clamp needs
    // low before high.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero, so the bar shows empty.
    if (max_ == min_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    const float c = Clamp(v);
    const bool changed = c != value_;
    value_ = c;
    // Runs even for an unchanged value, since a new range moves the fraction: 5 is 0.5 of 0..10
    // but 0.25 of 0..20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* f = fill_.get()) {
        f->SetAnchorMin({0.0f, f->anchorMin().y});
        f->SetAnchorMax({t, f->anchorMax().y});
    }
    if (RectTransform* h = handle_.get()) {
        h->SetAnchorMin({t, h->anchorMin().y});
        h->SetAnchorMax({t, h->anchorMax().y});
    }
}

void Slider::SetFromPointer(glm::vec2 p) {
    // The track is the fill's parent (the fill area) when there is one.
    const RectTransform* track = fill_ ? dynamic_cast<RectTransform*>(fill_->parent()) : nullptr;
    if (!track) track = static_cast<RectTransform*>(&transform());
    const Rect& r = track->rect();
    if (r.w <= 0) return;
    SetNormalizedValue(std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    // A press that starts while not interactable stays ignored, even if the slider is enabled
    // before the pointer lifts.
    dragging_ = interactable_;
    if (dragging_) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (dragging_ && interactable_) SetFromPointer(e.position);
}

}  // namespace mw::ui
