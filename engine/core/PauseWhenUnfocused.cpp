/*
 * Recomputes the pause of game time from the count of enabled components and the engine's focus at
 * each enable, disable and focus change, so these may come in any order.
 */
#include "engine/core/PauseWhenUnfocused.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace mw {

namespace {

// How many are active, kept by the engine they live in.
struct ActivePauses final : EngineSystem {
    int count = 0;
};

int& ActiveCount() { return Engine::Get().GetSystem<ActivePauses>().count; }

}  // namespace

PauseWhenUnfocused& PauseWhenUnfocused::AddToScene() {
    return GameObject::Create("PauseWhenUnfocused").AddComponent<PauseWhenUnfocused>();
}

void PauseWhenUnfocused::Apply() { Time::SetPaused(ActiveCount() > 0 && !Engine::Get().focused()); }

void PauseWhenUnfocused::OnEnable() {
    // The count changes before Apply reads it, here and in OnDisable.
    ++ActiveCount();
    Apply();
}

void PauseWhenUnfocused::OnDisable() {
    if (ActiveCount() > 0) --ActiveCount();
    Apply();
}

void PauseWhenUnfocused::OnApplicationFocus(bool) { Apply(); }

}  // namespace mw
