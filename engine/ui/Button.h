#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace mw::ui {

// Tints multiplied into the button's target graphic in each state.
struct ButtonColors {
    Color normal = Color::White();
    Color pressed{0.75f, 0.75f, 0.75f, 1.0f};
    Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
};

// A pressable widget. A click is a press and a release on the same button while it is
// interactable; onClick's handlers then run in the order they were added. A button that is
// not interactable takes presses (they do not fall through) but does nothing with them.
class Button : public Behaviour, public IPointerHandler {
public:
    UiEvent<> onClick;
    // A press and release on the button while it is not interactable, so a screen can say why
    // nothing happened.
    UiEvent<> onRefusedClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);

    // The graphic that shows the state; by default the first graphic on the button's object.
    Graphic* targetGraphic() const { return target_.get(); }
    void SetTargetGraphic(Graphic* g);
    const ButtonColors& colors() const { return colors_; }
    void SetColors(const ButtonColors& c);

    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerCancel() override;
    void OnDisable() override;

private:
    void ApplyLook();

    bool interactable_ = true;
    bool pressed_ = false;
    bool refusedPress_ = false;
    Ref<Graphic> target_;
    ButtonColors colors_;
};

}  // namespace mw::ui
