#pragma once
// Bookkeeping shared by the physics sources only; game code never includes this.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleBoxCollision.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mw {
class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;
}  // namespace mw

namespace mw::detail {

constexpr uint32_t kNeverSynced = 0xffffffffu;
// What a Bullet object's user index says it stands for.
constexpr int kBodyObject = 1;
constexpr int kColliderObject = 2;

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

}  // namespace mw::detail

// ---- the worlds -----------------------------------------------------------------------
#include "engine/physics/PhysicsWorld.h"

#include <map>
#include <unordered_map>

namespace mw {
class GameObject;

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    // Decides which Bullet objects may meet at all: layers, one body's own volumes, and
    // solid pairs where nothing is dynamic.
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
        const PhysicsWorld* owner = nullptr;
    };
    struct ContactFilter2D : b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
        const PhysicsWorld* owner = nullptr;
    };
    struct ContactListener2D : b2ContactListener {
        void BeginContact(b2Contact* contact) override;
        void EndContact(b2Contact* contact) override;
        Impl* impl = nullptr;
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
    struct Event2D {
        Ref<Collider2D> self, other;
        Ref<Rigidbody2D> otherBody;
        glm::vec2 point{0.0f}, normal{0.0f}, relativeVelocity{0.0f};
    };
    struct PairKey {
        uint64_t a, b;
        friend bool operator<(const PairKey& x, const PairKey& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
        friend bool operator==(const PairKey& x, const PairKey& y) { return x.a == y.a && x.b == y.b; }
    };

    PhysicsWorld& owner;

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

    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    bool structureDirty = false;
    uint64_t nextId = 1;
    std::vector<Pair> scratch;
    std::vector<PairKey> touching;  // pairs in touch after the last step, sorted
    std::vector<PairKey> nextTouching;
    std::vector<Event> events;
    std::vector<Event> delivering;  // the events being delivered; kept to reuse its storage

    // Box2D.
    b2World world2D;
    ContactFilter2D filter2D;
    ContactListener2D listener2D;
    std::vector<Rigidbody2D*> bodies2D;
    std::vector<Collider2D*> colliders2D;
    bool structureDirty2D = false;
    std::vector<Event2D> events2D;
    std::vector<Event2D> delivering2D;
    // Box2D reports each pair of fixtures; a volume may be several (an edge of many
    // segments), and rebuilding a volume ends and restarts its contacts. So touches are
    // counted per pair of volumes, and a begin goes out only for a pair that touches after
    // a step and did not before it.
    struct Touch2D {
        int fixturePairs = 0;  // touching fixture pairs now
        bool before = false;   // touching after the previous step
        bool pending = false;  // a begin seen during this step, described below
        Ref<Collider2D> a, b;
        glm::vec2 point{0.0f}, normalOnA{0.0f}, relativeVelocity{0.0f};  // a's velocity minus b's
    };
    // Sorted by key; a flat list, so contacts that come and go reuse its storage.
    std::vector<std::pair<PairKey, Touch2D>> touches2D;
    Touch2D& TouchOf(const PairKey& key);
    Touch2D* FindTouch(const PairKey& key);
    void FinishContacts2D();

    std::unordered_map<const GameObject*, std::pair<Ref<const GameObject>, int>> layers;

    // 3D.
    // stepFollows: the step about to run refreshes the bounds of every awake object itself.
    void Prepare3D(bool stepFollows = false);
    void RebuildCollider(Collider& c);
    void RebuildBody(Rigidbody& rb);
    void DetachBody(Rigidbody& rb);
    void ReleaseCollider(Collider& c);
    void SyncPoses(bool stepFollows);
    btTransform RiderPose(Collider& c);
    void Refresh(btCollisionObject& o, bool stepFollows);
    void SweepAhead(Rigidbody& rb, float dt, const btVector3& gravity);
    // Drawing between steps (see Rigidbody::interpolate), 3D and 2D bodies.
    void JumpMovedBodies();
    void SetRenderOffsets(float blend);
    void CollectPairs();
    void CollectTriggers();
    void AddPair(Collider* c0, Collider* c1, float distance, const glm::vec3& point, const glm::vec3& normal01);
    Rigidbody* FindBody(const Collider& c) const;
    static Collider* Resolve(const btCollisionObject* o, int childIndex);

    // 2D.
    void Prepare2D();
    void RebuildCollider2D(Collider2D& c);
    void RebuildBody2D(Rigidbody2D& rb);
    void ReleaseCollider2D(Collider2D& c);
    void ApplyMass2D(Rigidbody2D& rb);
    void SyncPoses2D();
    Rigidbody2D* FindBody2D(const Collider2D& c) const;
};

}  // namespace mw
