#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace mw::ui {

// A bar showing a value between minValue and maxValue, left (min) to right (max). The fill
// rect's right anchor follows the value inside its parent (the fill area). When interactable,
// pressing and dragging sets the value from the pointer. Values are always kept inside the
// range; a change of value (however made) fires onValueChanged with the new value.
class Slider : public Behaviour, public IPointerHandler {
public:
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    float normalizedValue() const;
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    RectTransform* fillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* handleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* handle);

    void Awake() override { UpdateVisuals(); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent&) override { dragging_ = false; }
    void OnPointerCancel() override { dragging_ = false; }

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 p);

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    bool dragging_ = false;
    RectRef fill_, handle_;
};

}  // namespace mw::ui
