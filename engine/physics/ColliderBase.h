#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace mw {

namespace detail {
struct PhysicsAccess;
}

// What the 3D and 2D volumes share: the trigger switch, the body a volume belongs to, its
// layer, and membership of its world while it is active and enabled. `Derived` is the volume
// class, `World` the physics world of its kind, `Body` that world's body and `State` the
// world's bookkeeping of the volume (kept out of sight of game code).
template <class Derived, class World, class Body, class State>
class ColliderBase : public Component {
public:
    ~ColliderBase() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The body this volume belongs to (on its object or a parent), or null for a static one.
    Body* attachedRigidbody() const;
    int layer() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    ColliderBase();
    // A setting that changes the shape or how the volume takes part: rebuilt before the next step.
    void Changed();
    // For the volume's destructor, while it is still whole.
    void LeaveWorld();
    World* world() const { return world_; }

private:
    friend struct detail::PhysicsAccess;
    bool isTrigger_ = false;
    World* world_ = nullptr;
    std::unique_ptr<State> state_;
};

}  // namespace mw
