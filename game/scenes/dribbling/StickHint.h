#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mw::ui {
class Joystick;
}

namespace Drippling {

// The arrows beside the stick that show a newcomer how to steer. They pulse until the stick
// is first moved, then go away for the rest of the dribble.
class StickHint : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Joystick> joystick;

    void Update() override;

private:
    float clock_ = 0.0f;
};

}  // namespace Drippling
