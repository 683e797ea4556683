#pragma once
#include "engine/core/Component.h"

namespace mw {

// Game time stands still while the window has no focus and at least one of these is active:
// a scene that must not run on unseen (a match, a skill scene) carries one. Leaving the scene
// (or disabling the last one) resumes game time, so no other scene is left frozen.
class PauseWhenUnfocused final : public Component {
public:
    // An object in the active scene that carries one.
    static PauseWhenUnfocused& AddToScene();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    static void Apply();
};

}  // namespace mw
