#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeDistance.h"

#include <algorithm>
#include <cmath>

namespace mw {

using detail::LinkOf;
using detail::StateOf;
using detail::ToBt;
using detail::ToGlm;

namespace {

// A contact point this close (or closer) counts as touching; a pair that touched stays in
// touch until its last contact point is dropped (a few hundredths of a unit apart), so a
// resting or rolling body does not report a new contact every step.
constexpr float kTouchDistance = 1e-3f;
// A trigger entered stays entered until its volumes are this far apart, so a volume resting
// on a trigger's edge does not enter it again and again.
constexpr float kTriggerStayDistance = 0.01f;

float Combine(float a, float b, int mode) {
    switch (static_cast<PhysicMaterialCombine>(mode)) {
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
        case PhysicMaterialCombine::Average: break;
    }
    return 0.5f * (a + b);
}

// The higher of the two objects' modes wins.
int Mode(PhysicMaterialCombine a, PhysicMaterialCombine b) { return std::max(static_cast<int>(a), static_cast<int>(b)); }

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const int mode = Mode(LinkOf(*a).frictionCombine, LinkOf(*b).frictionCombine);
    return Combine(a->getFriction(), b->getFriction(), mode);
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    const int mode = Mode(LinkOf(*a).bounceCombine, LinkOf(*b).bounceCombine);
    return Combine(a->getRestitution(), b->getRestitution(), mode);
}

void ApplyMaterial(btCollisionObject& o, detail::BulletLink& link, const PhysicMaterial& m) {
    o.setFriction(m.dynamicFriction);
    o.setRestitution(m.bounciness);
    link.frictionCombine = m.frictionCombine;
    link.bounceCombine = m.bounceCombine;
}

std::unique_ptr<btCollisionShape> MakeShape(const detail::ShapeDesc& d, const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    switch (d.kind) {
        case detail::ShapeDesc::Kind::Sphere: {
            const float r = d.radius * std::max({s.x, s.y, s.z});
            return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
        }
        case detail::ShapeDesc::Kind::Capsule: {
            const int a = d.axis;
            const float across = a == 0 ? std::max(s.y, s.z) : a == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
            const float r = std::max(d.radius * across, 1e-4f);
            const float h = d.height * s[a];
            const float cylinder = std::max(h - 2.0f * r, 0.0f);
            if (a == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (a == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case detail::ShapeDesc::Kind::Box: {
            const glm::vec3 half = glm::max(d.size * s * 0.5f, glm::vec3(1e-4f));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            const float smallest = std::min({half.x, half.y, half.z});
            if (smallest < 0.2f) box->setMargin(smallest * 0.2f);
            return box;
        }
    }
    return nullptr;
}

// World pose of a volume: its object's pose with the centre offset applied.
btTransform VolumePose(const Collider& c) {
    const Transform& t = c.transform();
    return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(c.center())));
}

btTransform ObjectPose(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }

}  // namespace

// ---- filter ----------------------------------------------------------------------------

namespace {
struct Side {
    const Rigidbody* body = nullptr;
    bool dynamic = false;
    bool trigger = false;
    int layer = 0;
};

Side Describe(const btCollisionObject* o) {
    Side s;
    const detail::BulletLink& link = LinkOf(*o);
    if (const Rigidbody* rb = link.body) {
        s.body = rb;
        s.dynamic = !rb->isKinematic();
        s.layer = StateOf(*rb).layer;
    } else {
        const Collider* c = link.volume;
        s.body = StateOf(*c).body;
        s.trigger = c->isTrigger();
        s.layer = StateOf(*c).layer;
    }
    return s;
}
}  // namespace

bool PhysicsWorld::Impl::Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const Side a = Describe(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Side b = Describe(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (a.body && a.body == b.body) return false;
    // Two volumes without bodies never meet: nothing there moves under physics, and static
    // triggers that overlap (zones laid over one another) must not report each other.
    if (!a.body && !b.body) return false;
    if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
    return layers->LayersMeet(a.layer, b.layer);
}

namespace {
bool IsTrigger(const btCollisionObject* o) {
    const Collider* volume = LinkOf(*o).volume;
    return volume && volume->isTrigger();
}
}  // namespace

bool PhysicsWorld::Impl::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (IsTrigger(a) || IsTrigger(b)) return false;
    return btCollisionDispatcher::needsCollision(a, b);
}

// ---- world -----------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(PhysicsWorld& o)
    : owner(o),
      layers(Engine::Get().GetSystem<PhysicsLayers>()),
      dispatcher(&config),
      boxSphere(true),
      world(&dispatcher, &broadphase, &solver, &config) {
    filter.layers = &layers;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, 0, 0));  // per body, see Step3D
    // Only moved objects need new bounds; active bodies are refreshed by the step itself.
    world.setForceUpdateAllAabbs(false);
    // Resting bodies settle this deep into what carries them instead of at exactly zero
    // distance. At zero, the bounds of a body's volume and the ground only just meet; a
    // hair of rounding lifts them apart, the body's shape drops its contact for a step, the
    // body falls a few millimetres and lands again: a rolling sphere would begin a new contact
    // every half second and lose its friction while it falls.
    world.getSolverInfo().m_linearSlop = 0.005f;
    // Spheres and capsules against boxes (the commonest pairs: moving bodies against static
    // ground, walls and zones) by direct tests rather than the general convex one: the same
    // contacts for a fraction of the cost.
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxCapsule);
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
}

PhysicsWorld::Impl::~Impl() {
    // Components normally leave before the system dies; drop whatever is left.
    for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i) {
        btCollisionObject* o = world.getCollisionObjectArray()[i];
        if (auto* rb = btRigidBody::upcast(o))
            world.removeRigidBody(rb);
        else
            world.removeCollisionObject(o);
    }
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    for (Rigidbody* rb : impl_->bodies) StateOf(*rb).registered = false;
    for (Collider* c : impl_->colliders) StateOf(*c).registered = false;
}

void PhysicsWorld::FixedStep() {
    Step(Time::fixedDeltaTime());
    Deliver();
    // Handlers that put a body somewhere made it jump.
    impl_->JumpMovedBodies();
}

void PhysicsWorld::EndOfFrame() {
    impl_->JumpMovedBodies();
    impl_->SetRenderOffsets(detail::StepBlend());
}

// ---- drawing between steps -------------------------------------------------------------

void detail::DrawnPose::Jump(const Transform& t) {
    fromPosition = toPosition = t.position();
    fromRotation = toRotation = t.rotation();
    version = t.version();
}

void detail::DrawnPose::EndStep(const Transform& t) {
    toPosition = t.position();
    toRotation = t.rotation();
    version = t.version();
}

void detail::DrawnPose::Apply(Transform& t, bool interpolate, float blend) const {
    if (!interpolate || (fromPosition == toPosition && fromRotation == toRotation)) {
        t.ClearRenderOffset();
        return;
    }
    // The object is at `to`; the offset takes it (and its children) to the blended pose.
    const glm::vec3 p = glm::mix(fromPosition, toPosition, blend);
    const glm::quat q = glm::slerp(fromRotation, toRotation, blend);
    const glm::quat turn = glm::normalize(q * glm::inverse(toRotation));
    t.SetRenderOffset(turn, p - turn * toPosition);
}

void PhysicsWorld::Impl::JumpMovedBodies() {
    for (Rigidbody* rb : bodies)
        if (StateOf(*rb).drawn.Moved(rb->transform())) StateOf(*rb).drawn.Jump(rb->transform());
}

void PhysicsWorld::Impl::SetRenderOffsets(float blend) {
    for (Rigidbody* rb : bodies) StateOf(*rb).drawn.Apply(rb->transform(), rb->interpolate() && StateOf(*rb).inWorld, blend);
}

void PhysicsWorld::Prepare() { impl_->Prepare(); }

// ---- layers ----------------------------------------------------------------------------

void PhysicsWorld::LayerChanged(GameObject& object) {
    for (Collider* c : object.GetComponents<Collider>())
        if (StateOf(*c).registered) Changed(*c);
    for (Rigidbody* rb : object.GetComponents<Rigidbody>())
        if (StateOf(*rb).registered) Changed(*rb);
}

void PhysicsWorld::LayerTableChanged() {
    for (Collider* c : impl_->colliders) StateOf(*c).dirty = true;
    for (Rigidbody* rb : impl_->bodies) StateOf(*rb).dirty = true;
}

// ---- membership ------------------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody& rb) {
    auto& s = StateOf(rb);
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    impl_->bodies.Add(rb);
    impl_->structureDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& rb) {
    auto& s = StateOf(rb);
    if (!s.registered) return;
    rb.transform().ClearRenderOffset();
    impl_->DetachBody(rb);
    // Its volumes become static (or join a body further up) before the next step.
    for (Collider* c : impl_->colliders)
        if (StateOf(*c).body == &rb) {
            if (StateOf(*c).bodyChild) StateOf(*c).childIndex = -1;
            impl_->ReleaseCollider(*c);
            StateOf(*c).body = nullptr;
            StateOf(*c).dirty = true;
        }
    impl_->bodies.Remove(rb);
    s.registered = false;
    s.dirty = true;
    s.force = s.impulse = s.velocityChange = glm::vec3(0.0f);
    s.torque = s.angularImpulse = s.angularVelocityChange = glm::vec3(0.0f);
    impl_->structureDirty = true;
}

void PhysicsWorld::Changed(Rigidbody& rb) { StateOf(rb).dirty = true; }

void PhysicsWorld::Add(Collider& c) {
    auto& s = StateOf(c);
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    s.id = impl_->nextId++;
    impl_->colliders.Add(c);
}

void PhysicsWorld::Remove(Collider& c) {
    auto& s = StateOf(c);
    if (!s.registered) return;
    impl_->ReleaseCollider(c);
    s.shape.reset();
    s.body = nullptr;
    impl_->colliders.Remove(c);
    s.registered = false;
    s.dirty = true;
}

void PhysicsWorld::Changed(Collider& c) { StateOf(c).dirty = true; }

// ---- building Bullet objects -----------------------------------------------------------

Rigidbody* PhysicsWorld::Impl::FindBody(const Collider& c) const {
    for (Transform* t = &c.transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && StateOf(*rb).registered) return rb;
    return nullptr;
}

Collider* PhysicsWorld::Impl::Resolve(const btCollisionObject* o, int childIndex) {
    const detail::BulletLink& link = LinkOf(*o);
    if (link.body) {
        const auto& children = StateOf(*link.body).children;
        if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) return children[childIndex];
        return children.size() == 1 ? children[0] : nullptr;
    }
    return link.volume;
}

void PhysicsWorld::Impl::DetachBody(Rigidbody& rb) {
    auto& s = StateOf(rb);
    if (s.inWorld) {
        world.removeRigidBody(s.body.get());
        s.inWorld = false;
    }
    while (s.compound->getNumChildShapes() > 0) s.compound->removeChildShapeByIndex(s.compound->getNumChildShapes() - 1);
    for (Collider* c : s.children) StateOf(*c).childIndex = -1;
    s.children.clear();
    s.dirty = true;
}

// Takes a volume out of Bullet (its own object, or its body's compound shape).
void PhysicsWorld::Impl::ReleaseCollider(Collider& c) {
    auto& s = StateOf(c);
    if (s.objectInWorld) {
        world.removeCollisionObject(s.object.get());
        s.objectInWorld = false;
    }
    s.object.reset();
    if (s.bodyChild && s.body) DetachBody(*s.body);
    s.bodyChild = false;
    s.childIndex = -1;
}

void PhysicsWorld::Impl::RebuildCollider(Collider& c) {
    auto& s = StateOf(c);
    ReleaseCollider(c);
    s.shape = MakeShape(c.shape(), c.transform().lossyScale());
    s.layer = layers.LayerOf(c.gameObject());
    s.body = FindBody(c);
    s.dirty = false;
    if (!c.isTrigger() && s.body) {
        s.bodyChild = true;
        DetachBody(*s.body);
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(s.shape.get());
    s.link.volume = &c;
    object->setUserPointer(&s.link);
    ApplyMaterial(*object, s.link, c.material());
    if (c.isTrigger()) {
        // A trigger on a body stays awake, so it meets static volumes as well as bodies. A
        // static one only ever meets bodies, which are awake, so it sleeps: the step then
        // leaves its bounds alone until code moves it.
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
        object->forceActivationState(s.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    } else {
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->forceActivationState(ISLAND_SLEEPING);
    }
    object->setWorldTransform(VolumePose(c));
    s.riderValid = false;
    s.syncedVersion = c.transform().version();
    s.object = std::move(object);
    world.addCollisionObject(s.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    s.objectInWorld = true;
}

namespace {
btTransform ChildPose(const Collider& c, const Transform& bodyTransform) {
    const glm::quat inv = glm::inverse(bodyTransform.rotation());
    const glm::vec3 p = inv * (c.transform().TransformPoint(c.center()) - bodyTransform.position());
    return btTransform(ToBt(inv * c.transform().rotation()), ToBt(p));
}
}  // namespace

void PhysicsWorld::Impl::RebuildBody(Rigidbody& rb) {
    auto& s = StateOf(rb);
    DetachBody(rb);
    const Transform& t = rb.transform();
    for (Collider* c : colliders) {
        auto& cs = StateOf(*c);
        if (!cs.bodyChild || cs.body != &rb || !cs.shape) continue;
        cs.childIndex = static_cast<int>(s.children.size());
        s.children.push_back(c);
        s.compound->addChildShape(ChildPose(*c, t), cs.shape.get());
        cs.syncedVersion = c->transform().version();
    }
    s.layer = layers.LayerOf(rb.gameObject());

    // Inertia: the mass shared evenly between the volumes, each about its own offset.
    btVector3 inertia(0, 0, 0);
    const int n = s.compound->getNumChildShapes();
    if (n == 0) {
        inertia = btVector3(1, 1, 1) * (0.1f * rb.mass());
    } else {
        const float share = rb.mass() / static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            btVector3 local;
            s.compound->getChildShape(i)->calculateLocalInertia(share, local);
            const btVector3 d = s.compound->getChildTransform(i).getOrigin();
            const float d2 = d.length2();
            inertia += local + share * btVector3(d2 - d.x() * d.x(), d2 - d.y() * d.y(), d2 - d.z() * d.z());
        }
    }
    btRigidBody& b = *s.body;
    if (rb.isKinematic()) {
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setCollisionFlags((b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        b.setMassProps(rb.mass(), inertia);
        b.setCollisionFlags(b.getCollisionFlags() &
                            ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT));
    }
    b.updateInertiaTensor();
    ApplyMaterial(b, s.link, s.children.empty() ? PhysicMaterial{} : s.children.front()->material());
    rb.SetConstraints(rb.constraints());  // factors survive setMassProps only by being set again
    s.compound->recalculateLocalAabb();
    const btTransform pose = ObjectPose(t);
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    s.syncedVersion = t.version();
    world.addRigidBody(&b, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.forceActivationState(DISABLE_DEACTIVATION);
    s.inWorld = true;
    s.dirty = false;
    s.drawn.Jump(t);
}

void PhysicsWorld::Impl::Prepare(bool stepFollows) {
    if (structureDirty) {
        structureDirty = false;
        for (Collider* c : colliders)
            if (!StateOf(*c).dirty && FindBody(*c) != StateOf(*c).body) StateOf(*c).dirty = true;
    }
    for (Collider* c : colliders)
        if (StateOf(*c).dirty) RebuildCollider(*c);
    for (Rigidbody* rb : bodies)
        if (StateOf(*rb).dirty) RebuildBody(*rb);
    SyncPoses(stepFollows);
}

void PhysicsWorld::Impl::Refresh(btCollisionObject& o, bool stepFollows) {
    if (!stepFollows || !o.isActive()) world.updateSingleAabb(&o);
}

// Objects moved by code since the last look take their bodies and volumes with them.
void PhysicsWorld::Impl::SyncPoses(bool stepFollows) {
    for (Rigidbody* rb : bodies) {
        auto& s = StateOf(*rb);
        const Transform& t = rb->transform();
        if (t.version() == s.syncedVersion) continue;
        const btTransform pose = ObjectPose(t);
        s.body->setWorldTransform(pose);
        // A kinematic body keeps its last pose as the start of its motion, so it gets a
        // velocity and pushes what it runs into; a dynamic one is simply placed.
        if (!rb->isKinematic()) s.body->setInterpolationWorldTransform(pose);
        if (s.inWorld) Refresh(*s.body, stepFollows);
        s.syncedVersion = t.version();
    }
    for (Collider* c : colliders) {
        auto& s = StateOf(*c);
        const Transform& t = c->transform();
        if (t.version() == s.syncedVersion) continue;
        s.syncedVersion = t.version();
        if (s.objectInWorld) {
            s.object->setWorldTransform(RiderPose(*c));
            Refresh(*s.object, stepFollows);
        } else if (s.bodyChild && s.body && s.childIndex >= 0 && &c->gameObject() != &s.body->gameObject()) {
            auto& bs = StateOf(*s.body);
            const btTransform pose = ChildPose(*c, s.body->transform());
            const btTransform& old = bs.compound->getChildTransform(s.childIndex);
            if ((pose.getOrigin() - old.getOrigin()).length2() > 1e-10f ||
                std::abs(pose.getRotation().dot(old.getRotation())) < 1.0f - 1e-6f) {
                bs.compound->updateChildTransform(s.childIndex, pose, true);
                if (bs.inWorld) Refresh(*bs.body, stepFollows);
            }
        }
    }
}

// Triggers on a moving body are moved every step; most ride on the body's object or a
// child of it without moving on it, so their place on the body is kept instead of worked out
// again from the object tree.
btTransform PhysicsWorld::Impl::RiderPose(Collider& c) {
    auto& s = StateOf(c);
    const Transform& t = c.transform();
    Rigidbody* rb = s.body;
    const bool onBody = rb && StateOf(*rb).inWorld;
    const bool sameObject = onBody && &t == &rb->transform();
    if (!sameObject && !(onBody && t.parent() == &rb->transform())) {
        s.riderValid = false;
        return VolumePose(c);
    }
    const btTransform& bodyPose = StateOf(*rb).body->getWorldTransform();
    if (s.riderValid && c.center() == s.riderCenter &&
        (sameObject || (t.localPosition() == s.riderLocalPosition && t.localRotation() == s.riderLocalRotation)))
        return bodyPose * s.riderOffset;
    const btTransform pose = VolumePose(c);
    s.riderOffset = bodyPose.inverse() * pose;
    s.riderCenter = c.center();
    s.riderLocalPosition = t.localPosition();
    s.riderLocalRotation = t.localRotation();
    s.riderValid = true;
    return pose;
}

// ---- the step --------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    Impl& m = *impl_;
    // This step is drawn from where the last one left each body. A dynamic body that code
    // put somewhere since (in FixedUpdate) jumped there; a kinematic one moved by code in
    // FixedUpdate is on its way, and that motion is drawn with the step's.
    for (Rigidbody* rb : m.bodies) {
        auto& d = StateOf(*rb).drawn;
        if (!rb->isKinematic() && d.Moved(rb->transform())) d.Jump(rb->transform());
        d.BeginStep();
    }
    // A move asked of a body goes through its object, so volumes on its children come along
    // in the same step; a kinematic body then travels there, a dynamic one is placed there.
    for (Rigidbody* rb : m.bodies) {
        auto& s = StateOf(*rb);
        if (!s.hasMovePosition && !s.hasMoveRotation) continue;
        Transform& t = rb->transform();
        t.SetPositionAndRotation(s.hasMovePosition ? s.movePosition : t.position(),
                                 s.hasMoveRotation ? s.moveRotation : t.rotation());
        s.hasMovePosition = s.hasMoveRotation = false;
        if (!rb->isKinematic()) s.drawn.Jump(t);
    }
    m.Prepare(true);
    const btVector3 g = ToBt(gravity_);
    for (Rigidbody* rb : m.bodies) {
        auto& s = StateOf(*rb);
        btRigidBody& b = *s.body;
        if (rb->isKinematic()) {
            b.setGravity(btVector3(0, 0, 0));
        } else {
            // Forces of the past frame, then drag, as velocity changes; gravity comes in the step.
            const glm::vec3 dv = (s.force * dt + s.impulse) / rb->mass() + s.velocityChange;
            glm::vec3 v = ToGlm(b.getLinearVelocity()) + dv * ToGlm(b.getLinearFactor());
            v *= detail::DragFactor(rb->drag(), dt);
            b.setLinearVelocity(ToBt(v));
            const glm::vec3 angularMomentum = s.torque * dt + s.angularImpulse;
            btVector3 w = b.getAngularVelocity() +
                          (b.getInvInertiaTensorWorld() * ToBt(angularMomentum) + ToBt(s.angularVelocityChange)) *
                              b.getAngularFactor();
            w *= detail::DragFactor(rb->angularDrag(), dt);
            b.setAngularVelocity(w);
            b.setGravity(rb->useGravity() ? g : btVector3(0, 0, 0));
        }
        s.preStepVelocity = ToGlm(b.getLinearVelocity());
        s.preStepPose = b.getWorldTransform();
        s.force = s.impulse = s.velocityChange = glm::vec3(0.0f);
        s.torque = s.angularImpulse = s.angularVelocityChange = glm::vec3(0.0f);
    }

    for (Rigidbody* rb : m.bodies)
        if (rb->collisionDetection() == CollisionDetection::Continuous && !rb->isKinematic() && StateOf(*rb).inWorld)
            m.SweepAhead(*rb, dt, g);

    m.world.stepSimulation(dt, 0, dt);

    for (Rigidbody* rb : m.bodies) {
        auto& s = StateOf(*rb);
        // Kinematic bodies are already where their objects are.
        if (!s.inWorld || rb->isKinematic()) continue;
        if (s.sweptFraction < 1) {
            // The step ran from the touching point for a whole step; the body had only what
            // was left of it after reaching that point.
            btTransform pose = s.body->getWorldTransform();
            pose.setOrigin(s.sweptOrigin + (pose.getOrigin() - s.sweptOrigin) * (1 - s.sweptFraction));
            s.body->setWorldTransform(pose);
            s.sweptFraction = 1;
        }
        const btTransform& pose = s.body->getWorldTransform();
        Transform& t = rb->transform();
        t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
        s.syncedVersion = t.version();
    }
    for (Rigidbody* rb : m.bodies) StateOf(*rb).drawn.EndStep(rb->transform());
    m.CollectPairs();
}

namespace {
// The first solid volume a continuous body's sphere would run into along its path this step.
// Volumes it already touches are left to the step's contacts, and so is anything it moves
// away from or along (the ground under a rolling sphere).
struct SweepAheadResult : btCollisionWorld::ClosestConvexResultCallback {
    SweepAheadResult(btCollisionObject& self, const btVector3& from, const btVector3& to,
                     const btOverlapFilterCallback& filter)
        : ClosestConvexResultCallback(from, to), self(self), selfProxy(self.getBroadphaseHandle()), filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &self || !other->hasContactResponse() || IsTrigger(other)) return false;
        return filter.needBroadphaseCollision(proxy, selfProxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(m_convexToWorld - m_convexFromWorld) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const btCollisionObject& self;
    btBroadphaseProxy* selfProxy;
    const btOverlapFilterCallback& filter;
};
// Sweeps stop this deep in what they meet, so the step that follows sees the touch.
constexpr btScalar kSweepPenetration = 0.002f;
}  // namespace

void PhysicsWorld::Impl::SweepAhead(Rigidbody& rb, float dt, const btVector3& gravity) {
    auto& s = StateOf(rb);
    btRigidBody& b = *s.body;
    // The path the step will give the body: its velocity with this step's gravity.
    const btVector3 v = b.getLinearVelocity() + (rb.useGravity() ? gravity * dt : btVector3(0, 0, 0)) * b.getLinearFactor();
    const btVector3 motion = v * dt;
    const btTransform& pose = b.getWorldTransform();
    btScalar fraction = 1;
    for (int i = 0; i < s.compound->getNumChildShapes(); ++i) {
        const btCollisionShape* shape = s.compound->getChildShape(i);
        if (shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE) continue;
        const btScalar radius = static_cast<const btSphereShape*>(shape)->getRadius();
        // Shorter paths cannot cross anything: the step's contacts catch them.
        if (motion.length2() <= btScalar(0.25) * radius * radius) continue;
        const btTransform from = pose * s.compound->getChildTransform(i);
        btTransform to = from;
        to.setOrigin(from.getOrigin() + motion);
        SweepAheadResult hit(b, from.getOrigin(), to.getOrigin(), filter);
        world.convexSweepTest(static_cast<const btConvexShape*>(shape), from, to, hit, kSweepPenetration);
        if (hit.hasHit()) fraction = std::min(fraction, hit.m_closestHitFraction);
    }
    if (fraction >= 1) return;
    btTransform moved = pose;
    moved.setOrigin(pose.getOrigin() + motion * fraction);
    b.setWorldTransform(moved);
    b.setInterpolationWorldTransform(moved);
    world.updateSingleAabb(&b);
    s.sweptFraction = fraction;
    s.sweptOrigin = moved.getOrigin();
}

void PhysicsWorld::Impl::AddPair(Collider* c0, Collider* c1, float distance, const glm::vec3& point,
                                 const glm::vec3& normal01) {
    if (!c0 || !c1 || c0 == c1) return;
    Pair p;
    const bool swap = StateOf(*c1).id < StateOf(*c0).id;
    p.ca = swap ? c1 : c0;
    p.cb = swap ? c0 : c1;
    p.a = StateOf(*p.ca).id;
    p.b = StateOf(*p.cb).id;
    p.depth = distance;
    p.touching = distance <= kTouchDistance;
    p.point = point;
    p.normalOnA = swap ? -normal01 : normal01;
    scratch.push_back(p);
}

void PhysicsWorld::Impl::CollectPairs() {
    scratch.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* man = dispatcher.getManifoldByIndexInternal(i);
        const int n = man->getNumContacts();
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = man->getContactPoint(j);
            // Bullet's normal points from body 1 to body 0.
            AddPair(Resolve(man->getBody0(), pt.m_index0), Resolve(man->getBody1(), pt.m_index1), pt.getDistance(),
                    ToGlm(pt.getPositionWorldOnB()), ToGlm(pt.m_normalWorldOnB));
        }
    }
    CollectTriggers();
    std::sort(scratch.begin(), scratch.end(),
              [](const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });

    nextTouching.clear();
    for (size_t i = 0; i < scratch.size();) {
        // Merge the points of one pair: touching if any point touches; report the deepest.
        Pair best = scratch[i];
        size_t j = i + 1;
        for (; j < scratch.size() && scratch[j].a == best.a && scratch[j].b == best.b; ++j) {
            best.touching = best.touching || scratch[j].touching;
            if (scratch[j].depth < best.depth) {
                best.depth = scratch[j].depth;
                best.point = scratch[j].point;
                best.normalOnA = scratch[j].normalOnA;
            }
        }
        i = j;
        const PairKey key{best.a, best.b};
        const bool before = std::binary_search(touching.begin(), touching.end(), key);
        if (!before && !best.touching) continue;
        nextTouching.push_back(key);
        if (before) continue;

        const bool trigger = best.ca->isTrigger() || best.cb->isTrigger();
        Rigidbody* ba = StateOf(*best.ca).body;
        Rigidbody* bb = StateOf(*best.cb).body;
        auto velocityOf = [](Rigidbody* rb) -> glm::vec3 {
            if (!rb) return glm::vec3(0.0f);
            return rb->isKinematic() ? rb->velocity() : StateOf(*rb).preStepVelocity;
        };
        const glm::vec3 rel = velocityOf(ba) - velocityOf(bb);
        events.push_back({trigger, Ref<Collider>(best.ca), Ref<Collider>(best.cb), Ref<Rigidbody>(bb), best.point,
                          best.normalOnA, rel});
        events.push_back({trigger, Ref<Collider>(best.cb), Ref<Collider>(best.ca), Ref<Rigidbody>(ba), best.point,
                          -best.normalOnA, -rel});
    }
    touching.swap(nextTouching);
}

// Overlaps of trigger volumes with whatever the broadphase found near them: each solid or
// trigger volume of the other object is measured against the trigger.
void PhysicsWorld::Impl::CollectTriggers() {
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* o0 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (IsTrigger(o1)) std::swap(o0, o1);
        if (!IsTrigger(o0)) continue;
        Collider* trigger = LinkOf(*o0).volume;
        const btTransform& triggerPose = o0->getWorldTransform();
        auto measure = [&](Collider* other, const btCollisionShape& shape, const btTransform& pose) {
            const float d = detail::VolumeDistance(*o0->getCollisionShape(), triggerPose, shape, pose);
            if (d <= kTriggerStayDistance) AddPair(trigger, other, d, ToGlm(pose.getOrigin()), glm::vec3(0.0f));
        };
        const detail::BulletLink& other = LinkOf(*o1);
        if (const Rigidbody* rb = other.body) {
            const btCompoundShape& compound = *StateOf(*rb).compound;
            for (int c = 0; c < compound.getNumChildShapes(); ++c) {
                const btTransform pose = o1->getWorldTransform() * compound.getChildTransform(c);
                const btCollisionShape& shape = *compound.getChildShape(c);
                // A sphere that crossed a thin trigger within one step is measured along its path.
                if (!rb->isKinematic() && shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
                    const btVector3 from = (StateOf(*rb).preStepPose * compound.getChildTransform(c)).getOrigin();
                    const btVector3 path = pose.getOrigin() - from;
                    const btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
                    if (path.length2() > radius * radius) {
                        const btScalar length = path.length();
                        const btCapsuleShape swept(radius, length);
                        const btTransform sweptPose(shortestArcQuat(btVector3(0, 1, 0), path / length),
                                                    from + path * btScalar(0.5));
                        measure(StateOf(*rb).children[c], swept, sweptPose);
                        continue;
                    }
                }
                measure(StateOf(*rb).children[c], shape, pose);
            }
        } else if (other.volume) {
            measure(other.volume, *o1->getCollisionShape(), o1->getWorldTransform());
        }
    }
}

// ---- events ----------------------------------------------------------------------------

void PhysicsWorld::Deliver() {
    Impl& m = *impl_;
    // Deliver from separate lists: handlers may record new events. Both lists keep their
    // storage from step to step, so steady steps allocate nothing.
    std::vector<Impl::Event>& events = m.delivering;
    events.swap(m.events);
    for (const Impl::Event& e : events) {
        detail::DeliverEvent(e, [&e](Behaviour& b) {
            if (e.trigger) {
                b.OnTriggerEnter(*e.other);
                return;
            }
            Collision c;
            c.collider = e.other.get();
            c.gameObject = &c.collider->gameObject();
            c.transform = &c.collider->transform();
            c.rigidbody = e.otherBody.get();
            c.thisCollider = e.self.get();
            c.point = e.point;
            c.normal = e.normal;
            c.relativeVelocity = e.relativeVelocity;
            b.OnCollisionEnter(c);
        });
    }

    events.clear();
}

// ---- queries ---------------------------------------------------------------------------

namespace {
struct NearestRay : btCollisionWorld::RayResultCallback {
    uint32_t layerMask = kAllLayers;
    RayTargets targets = RayTargets::SolidsAndTriggers;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    bool Wanted(const Collider& c) const {
        switch (targets) {
            case RayTargets::Solids: return !c.isTrigger();
            case RayTargets::SolidsAndTriggers: return true;
            case RayTargets::PointerTargets: return c.takesPointer();
        }
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::Impl::Resolve(r.m_collisionObject, child);
        if (!c || !Wanted(*c) || !(layerMask & LayerBit(StateOf(*c).layer))) return m_closestHitFraction;
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};
}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask, RayTargets targets) {
    const float len = glm::length(direction);
    if (!(len > 1e-9f) || !(maxDistance > 0.0f)) return false;
    impl_->Prepare();
    const glm::vec3 d = direction / len;
    const float reach = std::min(maxDistance, 1e5f);
    const btVector3 from = ToBt(origin), to = ToBt(origin + d * reach);
    NearestRay cb;
    cb.layerMask = layerMask;
    cb.targets = targets;
    impl_->world.rayTest(from, to, cb);
    if (!cb.collider) return false;
    hit.collider = cb.collider;
    hit.rigidbody = StateOf(*cb.collider).body;
    hit.distance = cb.m_closestHitFraction * reach;
    hit.point = origin + d * hit.distance;
    hit.normal = glm::normalize(ToGlm(cb.normal));
    return true;
}

}  // namespace mw
