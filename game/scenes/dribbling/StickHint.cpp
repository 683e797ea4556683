/*
 * Pulses this object's scale on unscaled time until the stick reads non-zero on either axis, then
 * deactivates the object.
 */
#include "game/scenes/dribbling/StickHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Joystick.h"

#include <cmath>

namespace Drippling {

void StickHint::Update() {
    const mw::ui::Joystick* stick = joystick.get();
    if (stick && (stick->Horizontal() != 0.0f || stick->Vertical() != 0.0f)) {
        gameObject().SetActive(false);
        return;
    }
    clock_ += mw::Time::unscaledDeltaTime();
    // Swings between 0.92 and 1.08, about once every 1.05 s.
    const float s = 1.0f + 0.08f * std::sin(clock_ * 6.0f);
    transform().SetLocalScale({s, s, 1.0f});
}

}  // namespace Drippling
