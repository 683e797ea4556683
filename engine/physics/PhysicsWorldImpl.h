#pragma once
// The Bullet side of the 3D physics world; only the physics sources include this.
#include "engine/physics/CapsuleBoxCollision.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <vector>

namespace mw {

class PhysicsLayers;

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    using PairKey = detail::PairKey;

    // Decides which Bullet objects may meet at all: layers, one body's own volumes, and
    // solid pairs where nothing is dynamic.
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
        const PhysicsLayers* layers = nullptr;
    };

    // A pair of volumes that touch, keyed by their ids (a < b).
    struct Pair {
        uint64_t a = 0, b = 0;
        Collider* ca = nullptr;
        Collider* cb = nullptr;
        bool touching = false;
        float depth = 0;
        glm::vec3 point{0.0f};
        glm::vec3 normalOnA{0.0f};  // from b towards a
    };
    struct Event {
        bool trigger = false;
        Ref<Collider> self, other;
        Ref<Rigidbody> otherBody;
        glm::vec3 point{0.0f}, normal{0.0f}, relativeVelocity{0.0f};
    };

    PhysicsWorld& owner;
    PhysicsLayers& layers;

    // Bullet (members in this order so the world goes first).
    // Trigger volumes never push, so Bullet builds no contacts for them; the world measures
    // their overlaps itself after each step (CollectTriggers).
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher;
    struct SphereBoxFunc : btSphereBoxCollisionAlgorithm::CreateFunc {
        explicit SphereBoxFunc(bool swapped = false) { m_swapped = swapped; }
    } sphereBox, boxSphere;
    detail::CapsuleBoxCollision::CreateFunc capsuleBox{false}, boxCapsule{true};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    Filter filter;

    detail::SlotList<Rigidbody> bodies;
    detail::SlotList<Collider> colliders;
    bool structureDirty = false;
    uint64_t nextId = 1;
    std::vector<Pair> scratch;
    std::vector<PairKey> touching;  // pairs in touch after the last step, sorted
    std::vector<PairKey> nextTouching;
    std::vector<Event> events;
    std::vector<Event> delivering;  // the events being delivered; kept to reuse its storage

    // stepFollows: the step about to run refreshes the bounds of every awake object itself.
    void Prepare(bool stepFollows = false);
    void RebuildCollider(Collider& c);
    void RebuildBody(Rigidbody& rb);
    void DetachBody(Rigidbody& rb);
    void ReleaseCollider(Collider& c);
    void SyncPoses(bool stepFollows);
    btTransform RiderPose(Collider& c);
    void Refresh(btCollisionObject& o, bool stepFollows);
    void SweepAhead(Rigidbody& rb, float dt, const btVector3& gravity);
    // Drawing between steps (see Rigidbody::interpolate).
    void JumpMovedBodies();
    void SetRenderOffsets(float blend);
    void CollectPairs();
    void CollectTriggers();
    void AddPair(Collider* c0, Collider* c1, float distance, const glm::vec3& point, const glm::vec3& normal01);
    Rigidbody* FindBody(const Collider& c) const;
    static Collider* Resolve(const btCollisionObject* o, int childIndex);
};

}  // namespace mw
