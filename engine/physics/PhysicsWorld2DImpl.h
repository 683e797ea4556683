#pragma once
// The Box2D side of the 2D physics world; only the physics sources include this.
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <utility>
#include <vector>

namespace mw {

struct PhysicsWorld2D::Impl {
    explicit Impl(PhysicsWorld2D& owner);

    using PairKey = detail::PairKey;

    struct ContactFilter : b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
        const PhysicsLayers* layers = nullptr;
    };
    struct ContactListener : b2ContactListener {
        void BeginContact(b2Contact* contact) override;
        void EndContact(b2Contact* contact) override;
        Impl* impl = nullptr;
    };
    struct Event {
        Ref<Collider2D> self, other;
        Ref<Rigidbody2D> otherBody;
        glm::vec2 point{0.0f}, normal{0.0f}, relativeVelocity{0.0f};
    };

    PhysicsWorld2D& owner;
    PhysicsLayers& layers;

    b2World world;
    ContactFilter filter;
    ContactListener listener;
    detail::SlotList<Rigidbody2D> bodies;
    detail::SlotList<Collider2D> colliders;
    bool structureDirty = false;
    uint64_t nextId = 1;
    std::vector<Event> events;
    std::vector<Event> delivering;
    // Box2D reports each pair of fixtures; a volume may be several (an edge of many
    // segments), and rebuilding a volume ends and restarts its contacts. So touches are
    // counted per pair of volumes, and a begin goes out only for a pair that touches after
    // a step and did not before it.
    struct Touch {
        int fixturePairs = 0;  // touching fixture pairs now
        bool before = false;   // touching after the previous step
        bool pending = false;  // a begin seen during this step, described below
        Ref<Collider2D> a, b;
        glm::vec2 point{0.0f}, normalOnA{0.0f}, relativeVelocity{0.0f};  // a's velocity minus b's
    };
    // Sorted by key; a flat list, so contacts that come and go reuse its storage.
    std::vector<std::pair<PairKey, Touch>> touches;
    Touch& TouchOf(const PairKey& key);
    Touch* FindTouch(const PairKey& key);
    void FinishContacts();

    void Prepare();
    void RebuildCollider(Collider2D& c);
    void ReleaseCollider(Collider2D& c);
    void ApplyMass(Rigidbody2D& rb);
    void SyncPoses();
    // Drawing between steps (see Rigidbody2D::interpolate).
    void JumpMovedBodies();
    void SetRenderOffsets(float blend);
    Rigidbody2D* FindBody(const Collider2D& c) const;
};

}  // namespace mw
