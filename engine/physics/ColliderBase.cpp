/*
 * Implements what 3D and 2D volumes share: joining their physics world when enabled, leaving it
 * when disabled or destroyed, and finding their body. The state object carries the registered and
 * dirty flags between the volume and its world, and the dirty flag also decides whether the
 * recorded body may be used.
 */
#include "engine/physics/ColliderBase.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace mw {

template <class Derived, class World, class Body, class State>
ColliderBase<Derived, World, Body, State>::ColliderBase() : state_(std::make_unique<State>()) {}

// Defined here because deleting the state needs its full type, which the volume headers only
// forward declare.
template <class Derived, class World, class Body, class State>
ColliderBase<Derived, World, Body, State>::~ColliderBase() = default;

template <class Derived, class World, class Body, class State>
void ColliderBase<Derived, World, Body, State>::LeaveWorld() {
    // The cast needs the Derived part alive, so the derived destructor must call this; by the time
    // the base destructor runs, that part is gone.
    if (state_->registered && world_) world_->Remove(static_cast<Derived&>(*this));
}

template <class Derived, class World, class Body, class State>
void ColliderBase<Derived, World, Body, State>::OnEnable() {
    world_ = &Engine::Get().GetSystem<World>();
    world_->Add(static_cast<Derived&>(*this));
}

template <class Derived, class World, class Body, class State>
void ColliderBase<Derived, World, Body, State>::OnDisable() {
    if (world_) world_->Remove(static_cast<Derived&>(*this));
}

template <class Derived, class World, class Body, class State>
void ColliderBase<Derived, World, Body, State>::Changed() {
    state_->dirty = true;
}

template <class Derived, class World, class Body, class State>
void ColliderBase<Derived, World, Body, State>::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Changed();
}

template <class Derived, class World, class Body, class State>
Body* ColliderBase<Derived, World, Body, State>::attachedRigidbody() const {
    // The recorded body counts only while the volume is registered and unchanged. Otherwise the
    // search climbs from its own object to the root and takes the nearest enabled body, passing
    // over a disabled one on the way.
    if (state_->registered && !state_->dirty) return state_->body;
    for (Transform* t = &transform(); t; t = t->parent())
        if (Body* rb = t->gameObject().template GetComponent<Body>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

template <class Derived, class World, class Body, class State>
int ColliderBase<Derived, World, Body, State>::layer() const {
    return Physics::GetLayer(gameObject());
}

// These match the extern template declarations in the volume headers; another kind of volume needs
// its own line here.
template class ColliderBase<Collider, PhysicsWorld, Rigidbody, detail::ColliderState>;
template class ColliderBase<Collider2D, PhysicsWorld2D, Rigidbody2D, detail::Collider2DState>;

}  // namespace mw
