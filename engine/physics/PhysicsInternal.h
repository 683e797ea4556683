#pragma once
// Bookkeeping shared by the physics sources only; game code never includes this.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mw::detail {

constexpr uint32_t kNeverSynced = 0xffffffffu;

// What a Bullet object stands for, kept as its user pointer: a body (its compound of solid
// volumes) or one volume's own object (a static or trigger volume), and how its friction and
// bounce mix with another's.
struct BulletLink {
    Rigidbody* body = nullptr;
    Collider* volume = nullptr;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};
inline const BulletLink& LinkOf(const btCollisionObject& o) {
    static const BulletLink none;
    const void* link = o.getUserPointer();
    return link ? *static_cast<const BulletLink*>(link) : none;
}

// What a Box2D body or fixture stands for, kept as its user data.
struct Box2DLink {
    Rigidbody2D* body = nullptr;
    Collider2D* volume = nullptr;
};
inline const Box2DLink& LinkOf(const b2Fixture& f) {
    static const Box2DLink none;
    // Box2D hands out the user data only through a non-const accessor.
    const uintptr_t link = const_cast<b2Fixture&>(f).GetUserData().pointer;
    return link ? *reinterpret_cast<const Box2DLink*>(link) : none;
}

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// Drawing a body between steps (see Rigidbody::interpolate): its object's pose before and
// after the last step, and the transform's version when `to` was taken (another version means
// code moved the object since).
struct DrawnPose {
    glm::vec3 fromPosition{0.0f}, toPosition{0.0f};
    glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f}, toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint32_t version = kNeverSynced;

    bool Moved(const Transform& t) const { return t.version() != version; }
    // Drawn where the object is now, from now on.
    void Jump(const Transform& t);
    void BeginStep() { fromPosition = toPosition, fromRotation = toRotation; }
    void EndStep(const Transform& t);
    // Gives the transform the offset to the pose `blend` of the way from `from` to `to`, or
    // none when the body is not drawn between steps or did not move.
    void Apply(Transform& t, bool interpolate, float blend) const;
};

struct ColliderState {
    BulletLink link;  // of `object`
    uint64_t id = 0;  // fresh each time the volume joins, so old pairs never match a new one
    bool registered = false;
    bool dirty = true;
    size_t slot = 0;              // place in the world's list
    Rigidbody* body = nullptr;    // the body it belongs to, if any
    bool bodyChild = false;       // part of the body's compound shape (solid volume on a body)
    int childIndex = -1;
    int layer = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // own object: static or trigger volume
    bool objectInWorld = false;
    uint32_t syncedVersion = kNeverSynced;
    // A trigger riding on its body (on the body's object or a direct child): where it sits on
    // the body, valid while its own local pose and centre stay as they were.
    bool riderValid = false;
    glm::vec3 riderLocalPosition{0.0f}, riderCenter{0.0f};
    glm::quat riderLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    btTransform riderOffset = btTransform::getIdentity();
};

struct BodyState {
    BodyState();
    BulletLink link;  // of `body`
    bool registered = false;
    bool dirty = true;
    bool inWorld = false;
    size_t slot = 0;
    int layer = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children;  // by compound child index
    uint32_t syncedVersion = kNeverSynced;
    // Accumulated until the next step.
    glm::vec3 force{0.0f}, impulse{0.0f}, velocityChange{0.0f};
    glm::vec3 torque{0.0f}, angularImpulse{0.0f}, angularVelocityChange{0.0f};
    bool hasMovePosition = false, hasMoveRotation = false;
    glm::vec3 movePosition{0.0f};
    glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 preStepVelocity{0.0f};
    btTransform preStepPose = btTransform::getIdentity();
    // A continuous body stopped by its sweep: the share of the step it travelled before the
    // touch (1 when it was not stopped) and where it touched.
    btScalar sweptFraction = 1;
    btVector3 sweptOrigin{0, 0, 0};
    DrawnPose drawn;
};

struct Collider2DState {
    Collider2DState() { fixtures.reserve(4); }  // rebuilt in play without the heap
    Box2DLink link;  // of every fixture
    uint64_t id = 0;
    bool registered = false;
    bool dirty = true;
    size_t slot = 0;
    Rigidbody2D* body = nullptr;
    b2Body* ownBody = nullptr;  // static volume: a static body of its own
    std::vector<b2Fixture*> fixtures;
    int layer = 0;
    uint32_t syncedVersion = kNeverSynced;
};

struct Body2DState {
    Box2DLink link;  // of `body`
    bool registered = false;
    bool dirty = true;  // fixtures or mass to rebuild
    size_t slot = 0;
    b2Body* body = nullptr;
    uint32_t syncedVersion = kNeverSynced;
    // Kept while the body is out of the world.
    glm::vec2 velocity{0.0f};
    float angularVelocity = 0.0f;  // radians per second
    bool hasMovePosition = false;
    glm::vec2 movePosition{0.0f};
    DrawnPose drawn;
    bool jumpsThisStep = false;  // placed by code before the step: drawn at the step's end at once
};

// How far the frame about to be drawn is into the next step, 0 to 1: the blend of the poses
// before and after the last step that bodies are drawn with.
inline float StepBlend() {
    return static_cast<float>(std::clamp(Engine::Get().clock().fixedAccumulator / Time::fixedDeltaTime(), 0.0, 1.0));
}

// Drag means the same for 3D and 2D bodies: the share of the velocity lost per second, taken
// off once a step before the step's gravity: v *= max(0, 1 - drag·dt). A drag of 1/dt or more
// (50 at the 0.02 s step) stops a body within one step.
inline float DragFactor(float drag, float dt) { return drag * dt < 1.0f ? 1.0f - drag * dt : 0.0f; }

// The physics world's bookkeeping of each component, which only the physics sources see.
struct PhysicsAccess {
    template <class T>
    static auto& Of(const T& component) {
        return *component.state_;
    }
};
inline ColliderState& StateOf(const Collider& c) { return PhysicsAccess::Of(c); }
inline BodyState& StateOf(const Rigidbody& rb) { return PhysicsAccess::Of(rb); }
inline Collider2DState& StateOf(const Collider2D& c) { return PhysicsAccess::Of(c); }
inline Body2DState& StateOf(const Rigidbody2D& rb) { return PhysicsAccess::Of(rb); }

// The members of a world in no particular order: each knows its place (`slot` of its state),
// so one leaves by taking the last one's place.
template <class T>
class SlotList {
public:
    void Add(T& item) {
        StateOf(item).slot = items_.size();
        items_.push_back(&item);
    }
    void Remove(T& item) {
        const size_t slot = StateOf(item).slot;
        items_[slot] = items_.back();
        StateOf(*items_[slot]).slot = slot;
        items_.pop_back();
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

private:
    std::vector<T*> items_;
};

// Hands one recorded contact or trigger event to every active behaviour of the volume's object
// and, when the volume rides on another object's body, of that object too. Handlers may
// destroy, deactivate or create objects, so everything is looked at again before every call.
inline bool Deliverable(const GameObject& g) { return !g.destroyed() && g.activeInHierarchy(); }

template <class Event, class Notify>
void DeliverEvent(const Event& e, Notify notify) {
    auto* self = e.self.get();
    if (!self || !self->isActiveAndEnabled()) return;
    GameObject* targets[2] = {&self->gameObject(), nullptr};
    if (auto* rb = StateOf(*self).body; rb && &rb->gameObject() != targets[0]) targets[1] = &rb->gameObject();
    for (GameObject* target : targets) {
        if (!target) continue;
        Ref<GameObject> alive(target);
        auto still = [&] {
            return alive && Deliverable(*alive) && e.self && e.self->isActiveAndEnabled() && e.other &&
                   e.other->isActiveAndEnabled() && Deliverable(e.other->gameObject());
        };
        if (!still()) continue;
        alive->ForEachActiveBehaviour([&](Behaviour& b) {
            if (still()) notify(b);
        });
    }
}

// A pair of volumes, by their ids (a < b).
struct PairKey {
    uint64_t a, b;
    friend bool operator<(const PairKey& x, const PairKey& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
    friend bool operator==(const PairKey& x, const PairKey& y) { return x.a == y.a && x.b == y.b; }
};

}  // namespace mw::detail
