// The 2D physics world: Box2D bodies, fixtures, contact begins, point queries.
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld2DImpl.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace mw {

using detail::LinkOf;
using detail::StateOf;

namespace {

b2Vec2 ToB2(const glm::vec2& v) { return {v.x, v.y}; }
glm::vec2 ToGlm2(const b2Vec2& v) { return {v.x, v.y}; }

// Uses the heading of right() in the XY plane, so a tilt about other axes does not enter as such.
// The result lies between -pi and pi: right() = (0, 1, 0) gives about 1.571.
float AngleOf(const Transform& t) {
    const glm::vec3 right = t.right();
    return std::atan2(right.y, right.x);
}

glm::vec2 Position2D(const Transform& t) {
    const glm::vec3 p = t.position();
    return {p.x, p.y};
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    // Dynamic leaves the switch by break and lands here, as would a value outside the enum.
    return b2_dynamicBody;
}

}  // namespace

// ---- world -----------------------------------------------------------------------------

PhysicsWorld2D::Impl::Impl(PhysicsWorld2D& o)
    : owner(o), layers(Engine::Get().GetSystem<PhysicsLayers>()), world(b2Vec2(0.0f, -9.81f)) {
    // Box2D keeps plain pointers to the filter and the listener, so both live in Impl beside the
    // world that calls them.
    filter.layers = &layers;
    listener.impl = this;
    world.SetContactFilter(&filter);
    world.SetContactListener(&listener);
    world.SetAllowSleeping(false);
}

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components may outlive the world. With the flag cleared, a later Remove returns at once and
    // does not reach for Box2D objects that are gone.
    for (Rigidbody2D* rb : impl_->bodies) StateOf(*rb).registered = false;
    for (Collider2D* c : impl_->colliders) StateOf(*c).registered = false;
}

void PhysicsWorld2D::FixedStep() {
    Step(Time::fixedDeltaTime());
    // Handlers run only after the Box2D step has returned. During the step the world is locked and
    // refuses to create or destroy bodies and fixtures, which a handler may well cause.
    Deliver();
    // Handlers that put a body somewhere made it jump.
    impl_->JumpMovedBodies();
}

void PhysicsWorld2D::EndOfFrame() {
    // Must come before the offsets are set: a body placed by code since the last step would
    // otherwise be drawn sliding from its old pose to the new one.
    impl_->JumpMovedBodies();
    impl_->SetRenderOffsets(detail::StepBlend());
}

void PhysicsWorld2D::Impl::JumpMovedBodies() {
    for (Rigidbody2D* rb : bodies)
        if (StateOf(*rb).drawn.Moved(rb->transform())) StateOf(*rb).drawn.Jump(rb->transform());
}

void PhysicsWorld2D::Impl::SetRenderOffsets(float blend) {
    for (Rigidbody2D* rb : bodies)
        StateOf(*rb).drawn.Apply(rb->transform(), rb->interpolate() && rb->bodyType() != RigidbodyType2D::Static, blend);
}

void PhysicsWorld2D::Prepare() { impl_->Prepare(); }

void PhysicsWorld2D::LayerChanged(GameObject& object) {
    // A dirty volume is rebuilt by the next Prepare, which stores the new layer and makes new
    // fixtures, so Box2D forms and filters its pairs afresh.
    for (Collider2D* c : object.GetComponents<Collider2D>())
        if (StateOf(*c).registered) Changed(*c);
}

void PhysicsWorld2D::LayerTableChanged() {
    for (Collider2D* c : impl_->colliders) StateOf(*c).dirty = true;
}

// ---- contacts --------------------------------------------------------------------------

bool PhysicsWorld2D::Impl::ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = LinkOf(*a).volume;
    const Collider2D* cb = LinkOf(*b).volume;
    // Fixtures that carry no volume are not filtered by layer and collide with everything.
    if (!ca || !cb) return true;
    // Reads the layer stored by RebuildCollider, not the object's current one; a layer change
    // takes effect here only once the volume has been rebuilt.
    return layers->LayersMeet(StateOf(*ca).layer, StateOf(*cb).layer);
}

namespace {
// The two volumes of a solid contact, in id order; false for sensors and foreign fixtures.
bool ContactPair(b2Contact* contact, Collider2D*& a, Collider2D*& b, bool& swapped) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return false;
    a = LinkOf(*fa).volume;
    b = LinkOf(*fb).volume;
    if (!a || !b) return false;
    // Box2D may hand over the same two volumes in either order, so the lower id goes first and
    // each pair has one key. With id 7 on fixture A and id 3 on B, a becomes 3, b becomes 7 and
    // swapped is true.
    swapped = StateOf(*b).id < StateOf(*a).id;
    if (swapped) std::swap(a, b);
    return true;
}
}  // namespace

void PhysicsWorld2D::Impl::ContactListener::BeginContact(b2Contact* contact) {
    Collider2D *ca, *cb;
    bool swapped;
    if (!ContactPair(contact, ca, cb, swapped)) return;
    Touch& t = impl->TouchOf(PairKey{StateOf(*ca).id, StateOf(*cb).id});
    // A volume can own several fixtures, so the touch counts fixture pairs. A ball rolling over
    // the joint of two edge segments goes from 1 to 2 and back to 1, and the volumes still count
    // as touching throughout.
    ++t.fixturePairs;
    // Only the first fixture pair of a new touch records the contact data; a touch carried over
    // from the last step records nothing.
    if (t.before || t.pending) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int n = contact->GetManifold()->pointCount;
    // Fallback for a manifold without points; one point is taken as it is, two are averaged to
    // their middle.
    glm::vec2 point = ToGlm2(fa->GetBody()->GetPosition());
    if (n == 1) point = ToGlm2(wm.points[0]);
    if (n == 2) point = 0.5f * (ToGlm2(wm.points[0]) + ToGlm2(wm.points[1]));
    // Box2D's normal points from fixture A to fixture B; this one points towards a.
    const glm::vec2 towardsA = -ToGlm2(wm.normal);
    // Velocity of fixture A's body relative to B's, from linear velocities alone; the speed that
    // spin adds at the contact point is not included.
    const glm::vec2 rel = ToGlm2(fa->GetBody()->GetLinearVelocity()) - ToGlm2(fb->GetBody()->GetLinearVelocity());
    t.pending = true;
    t.a = Ref<Collider2D>(ca);
    t.b = Ref<Collider2D>(cb);
    t.point = point;
    // The vectors so far are relative to fixture A, while t.a is the volume with the lower id.
    // When the two differ, both vectors change sign.
    t.normalOnA = swapped ? -towardsA : towardsA;
    t.relativeVelocity = swapped ? -rel : rel;
}

void PhysicsWorld2D::Impl::ContactListener::EndContact(b2Contact* contact) {
    Collider2D *ca, *cb;
    bool swapped;
    if (!ContactPair(contact, ca, cb, swapped)) return;
    Touch* t = impl->FindTouch(PairKey{StateOf(*ca).id, StateOf(*cb).id});
    // The entry stays even at zero. If a volume is rebuilt, its old fixtures end the contact and
    // the new ones begin it again before FinishContacts looks, so the surviving "before" flag
    // prevents a second begin event.
    if (t && t->fixturePairs > 0) --t->fixturePairs;
}

namespace {
bool KeyBelow(const std::pair<PhysicsWorld2D::Impl::PairKey, PhysicsWorld2D::Impl::Touch>& e,
              const PhysicsWorld2D::Impl::PairKey& key) {
    return e.first < key;
}
}  // namespace

// Finds the entry for the key or inserts an empty one at its sorted place. The binary searches
// here and in FindTouch rely on that order.
PhysicsWorld2D::Impl::Touch& PhysicsWorld2D::Impl::TouchOf(const PairKey& key) {
    auto it = std::lower_bound(touches.begin(), touches.end(), key, KeyBelow);
    if (it == touches.end() || !(it->first == key)) it = touches.insert(it, {key, Touch{}});
    return it->second;
}

// Returns null for an unknown pair and inserts nothing, so an ending contact cannot create an
// entry.
PhysicsWorld2D::Impl::Touch* PhysicsWorld2D::Impl::FindTouch(const PairKey& key) {
    auto it = std::lower_bound(touches.begin(), touches.end(), key, KeyBelow);
    return it != touches.end() && it->first == key ? &it->second : nullptr;
}

// After a step: pairs that touch now and did not before begin a contact; both are told.
void PhysicsWorld2D::Impl::FinishContacts() {
    for (auto& entry : touches) {
        Touch& t = entry.second;
        const bool now = t.fixturePairs > 0;
        // A contact that began and ended within the same step has a count of zero here and reports
        // nothing.
        if (now && !t.before && t.pending) {
            Collider2D* ca = t.a.get();
            Collider2D* cb = t.b.get();
            if (ca && cb) {
                // One event per side. Each receiver gets the other volume's body (null if that
                // volume is static), a normal pointing towards itself, and its own velocity minus
                // the other's.
                events.push_back({t.a, t.b, Ref<Rigidbody2D>(StateOf(*cb).body), t.point, t.normalOnA,
                                    t.relativeVelocity});
                events.push_back({t.b, t.a, Ref<Rigidbody2D>(StateOf(*ca).body), t.point, -t.normalOnA,
                                    -t.relativeVelocity});
            }
        }
        t.before = now;
        t.pending = false;
    }
    // "before" now holds this step's result, so this drops the pairs that no longer touch. Erasing
    // keeps the rest in sorted order.
    std::erase_if(touches, [](const auto& entry) { return !entry.second.before; });
}

void PhysicsWorld2D::SetGravity(const glm::vec2& g) {
    gravity_ = g;
    // Sleeping is switched off for the world, so resting bodies feel the new gravity without being
    // woken.
    impl_->world.SetGravity(ToB2(g));
}

// ---- membership ------------------------------------------------------------------------

void PhysicsWorld2D::Add(Rigidbody2D& rb) {
    auto& s = StateOf(rb);
    if (s.registered) return;
    Impl& m = *impl_;
    b2BodyDef def;
    def.type = ToB2(rb.bodyType());
    def.position = ToB2(Position2D(rb.transform()));
    def.angle = AngleOf(rb.transform());
    // Remove saves the velocities in the state, so a body that is disabled and enabled again goes
    // on at the speed it had.
    def.linearVelocity = ToB2(s.velocity);
    def.angularVelocity = s.angularVelocity;
    // Drag is applied by the world itself (Step), as for 3D bodies, not by Box2D's damping.
    def.linearDamping = 0.0f;
    def.angularDamping = 0.0f;
    def.gravityScale = rb.gravityScale();
    def.fixedRotation = rb.freezeRotation();
    def.allowSleep = false;  // a body at rest must react when its gravity scale changes
    // Box2D keeps this address, so the state must not move in memory while the body exists.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&s.link);
    s.body = m.world.CreateBody(&def);
    // The body was just created at this pose; recording the version keeps SyncPoses from setting
    // it again.
    s.syncedVersion = rb.transform().version();
    s.drawn.Jump(rb.transform());
    s.registered = true;
    s.dirty = true;
    m.bodies.Add(rb);
    // Volumes already in the world may now have a nearer body above them; Prepare looks for these
    // when the flag is set.
    m.structureDirty = true;
}

void PhysicsWorld2D::Remove(Rigidbody2D& rb) {
    auto& s = StateOf(rb);
    if (!s.registered) return;
    Impl& m = *impl_;
    rb.transform().ClearRenderOffset();
    // The body's fixtures die with it; its volumes become static or join another body.
    for (Collider2D* c : m.colliders)
        if (StateOf(*c).body == &rb) {
            // DestroyBody below frees these fixtures. The pointers must be dropped first, or the
            // rebuild of the volume would destroy them a second time.
            StateOf(*c).fixtures.clear();
            StateOf(*c).body = nullptr;
            StateOf(*c).dirty = true;
        }
    // Must be read before DestroyBody; Add passes these values to the next Box2D body.
    s.velocity = ToGlm2(s.body->GetLinearVelocity());
    s.angularVelocity = s.body->GetAngularVelocity();
    m.world.DestroyBody(s.body);
    s.body = nullptr;
    m.bodies.Remove(rb);
    s.registered = false;
    m.structureDirty = true;
}

void PhysicsWorld2D::Changed(Rigidbody2D& rb) { StateOf(rb).dirty = true; }

void PhysicsWorld2D::Add(Collider2D& c) {
    auto& s = StateOf(c);
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    // Each joining gets a fresh id, so a volume that was disabled and enabled again is a new
    // partner for contacts and can report a begin anew.
    s.id = impl_->nextId++;
    s.link.volume = &c;
    impl_->colliders.Add(c);
}

void PhysicsWorld2D::Remove(Collider2D& c) {
    auto& s = StateOf(c);
    if (!s.registered) return;
    // Must run while s.body is still set, since that is how the volume's fixtures on a shared body
    // are found and destroyed. It also needs the old id, because the ending contacts are looked up
    // by it.
    impl_->ReleaseCollider(c);
    s.body = nullptr;
    impl_->colliders.Remove(c);
    s.registered = false;
    s.dirty = true;
}

void PhysicsWorld2D::Changed(Collider2D& c) { StateOf(c).dirty = true; }

// ---- building Box2D objects ------------------------------------------------------------

Rigidbody2D* PhysicsWorld2D::Impl::FindBody(const Collider2D& c) const {
    // Starts at the volume's own object and climbs, so the nearest body wins. A body that is not
    // registered is passed over, and the search goes on to its parents.
    for (Transform* t = &c.transform(); t; t = t->parent())
        if (Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && StateOf(*rb).registered) return rb;
    return nullptr;
}

// Handles both homes of a volume: fixtures on a Rigidbody2D are destroyed one by one, while a
// static volume's own body takes its fixtures with it.
void PhysicsWorld2D::Impl::ReleaseCollider(Collider2D& c) {
    auto& s = StateOf(c);
    if (s.body && StateOf(*s.body).body) {
        for (b2Fixture* f : s.fixtures) StateOf(*s.body).body->DestroyFixture(f);
        // Losing a shape changes the mass Box2D computes, so the body's own mass has to be applied
        // again.
        StateOf(*s.body).dirty = true;
    }
    s.fixtures.clear();
    if (s.ownBody) {
        world.DestroyBody(s.ownBody);
        s.ownBody = nullptr;
    }
}

void PhysicsWorld2D::Impl::RebuildCollider(Collider2D& c) {
    auto& s = StateOf(c);
    ReleaseCollider(c);
    s.dirty = false;
    s.layer = layers.LayerOf(c.gameObject());
    s.body = FindBody(c);
    const Transform& t = c.transform();
    b2Body* target = nullptr;
    if (s.body) {
        target = StateOf(*s.body).body;
        // Creating a fixture makes Box2D recompute the body's mass from its shapes. The flag has
        // ApplyMass restore the set mass, which is why Prepare handles volumes before bodies.
        StateOf(*s.body).dirty = true;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(Position2D(t));
        def.angle = AngleOf(t);
        s.ownBody = target = world.CreateBody(&def);
    }
    s.syncedVersion = t.version();

    // Shapes are built in the target body's frame from the volume's world points, so a
    // volume on a child object, turned or scaled, lands where it is drawn.
    const b2Transform& frame = target->GetTransform();
    // The offset is added in the volume's own space, so it turns and scales with the object. For a
    // body at (10, 0) without rotation, a volume point at world (12, 1) becomes (2, 1).
    auto local = [&](const glm::vec2& p) {
        const glm::vec3 w = t.TransformPoint(glm::vec3(p + c.offset(), 0.0f));
        return b2MulT(frame, b2Vec2(w.x, w.y));
    };
    const glm::vec3 scale = glm::abs(t.lossyScale());

    b2FixtureDef def;
    // The density only sets how the mass is shared between shapes; ApplyMass scales the total.
    def.density = 1.0f;
    def.friction = c.material().friction;
    def.restitution = c.material().bounciness;
    def.isSensor = c.isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&s.link);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        // Box2D clones the shape, so the caller's shape may be a local variable.
        s.fixtures.push_back(target->CreateFixture(&def));
    };
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        b2CircleShape shape;
        shape.m_p = local({0.0f, 0.0f});
        // A circle cannot become an ellipse, so the larger axis scale counts: radius 0.5 with
        // scale (2, 3) gives 1.5. The lower bound keeps the radius above zero.
        shape.m_radius = std::max(circle->radius() * std::max(scale.x, scale.y), 1e-4f);
        add(shape);
    } else if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        // Half extents before scaling; local() applies the scale to the corners. A mirrored object
        // reverses the corner order, which does no harm because Set builds a convex hull.
        const glm::vec2 h = glm::max(box->size() * 0.5f, glm::vec2(1e-3f));
        const b2Vec2 corners[4] = {local({-h.x, -h.y}), local({h.x, -h.y}), local({h.x, h.y}), local({-h.x, h.y})};
        b2PolygonShape shape;
        shape.Set(corners, 4);
        add(shape);
    } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&c)) {
        const auto& pts = edge->points();
        // Each neighbouring pair of points makes one segment: 4 points give 3, and 0 or 1 point
        // give none. Writing i + 1 avoids the unsigned wrap that size() - 1 would have on an empty
        // list.
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            b2EdgeShape shape;
            shape.SetTwoSided(local(pts[i]), local(pts[i + 1]));
            add(shape);
        }
    }
}

void PhysicsWorld2D::Impl::ApplyMass(Rigidbody2D& rb) {
    auto& s = StateOf(rb);
    s.dirty = false;
    b2Body* b = s.body;
    // Changing the type or the fixed rotation makes Box2D recompute the mass, so both come before
    // the mass is set below.
    if (b->GetType() != ToB2(rb.bodyType())) b->SetType(ToB2(rb.bodyType()));
    if (b->IsFixedRotation() != rb.freezeRotation()) b->SetFixedRotation(rb.freezeRotation());
    if (rb.bodyType() != RigidbodyType2D::Dynamic) return;
    // Box2D derives the mass from the shapes; the body's own mass wins, shapes keep the share.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    // Inertia grows in step with mass: if the shapes give mass 2 and inertia 3, a set mass of 10
    // gives ratio 5 and inertia 15. If Box2D reports no mass, a tenth of the set mass serves as
    // inertia. The centre of mass stays as the shapes gave it.
    const float ratio = md.mass > 0 ? rb.mass() / md.mass : 0.0f;
    md.I = ratio > 0 ? md.I * ratio : 0.1f * rb.mass();
    md.mass = rb.mass();
    b->SetMassData(&md);
}

void PhysicsWorld2D::Impl::SyncPoses() {
    for (Rigidbody2D* rb : bodies) {
        auto& s = StateOf(*rb);
        const Transform& t = rb->transform();
        // A requested position is used up once and takes precedence over the transform's position;
        // the body keeps its current angle.
        if (s.hasMovePosition) {
            s.hasMovePosition = false;
            s.body->SetTransform(ToB2(s.movePosition), s.body->GetAngle());
        } else if (t.version() != s.syncedVersion) {
            s.body->SetTransform(ToB2(Position2D(t)), AngleOf(t));
        }
        s.syncedVersion = t.version();
    }
    for (Collider2D* c : colliders) {
        auto& s = StateOf(*c);
        const Transform& t = c->transform();
        // Only static volumes have a body of their own to move; the others ride on their
        // Rigidbody2D.
        if (!s.ownBody || t.version() == s.syncedVersion) continue;
        s.ownBody->SetTransform(ToB2(Position2D(t)), AngleOf(t));
        s.syncedVersion = t.version();
    }
}

void PhysicsWorld2D::Impl::Prepare() {
    if (structureDirty) {
        structureDirty = false;
        // Re-homes volumes after a body joined or left: any whose nearest registered body is no
        // longer the one it was built on gets rebuilt.
        for (Collider2D* c : colliders)
            if (!StateOf(*c).dirty && FindBody(*c) != StateOf(*c).body) StateOf(*c).dirty = true;
    }
    // Bodies first take the poses code gave them, so new shapes are built in the right frame.
    SyncPoses();
    for (Collider2D* c : colliders)
        if (StateOf(*c).dirty) RebuildCollider(*c);
    for (Rigidbody2D* rb : bodies)
        if (StateOf(*rb).dirty) ApplyMass(*rb);
}

// ---- the step --------------------------------------------------------------------------

void PhysicsWorld2D::Step(float dt) {
    Impl& m = *impl_;
    if (m.bodies.empty() && m.colliders.empty()) return;
    // Drawn from where the last step left each body; as in 3D, code that put a dynamic body
    // somewhere made it jump, and a kinematic body's motion made in FixedUpdate is blended.
    for (Rigidbody2D* rb : m.bodies) {
        auto& s = StateOf(*rb);
        const bool dynamic = rb->bodyType() == RigidbodyType2D::Dynamic;
        if (dynamic && s.drawn.Moved(rb->transform())) s.drawn.Jump(rb->transform());
        // A move asked of a dynamic body places it; its object follows only after the step.
        s.jumpsThisStep = dynamic && s.hasMovePosition;
        s.drawn.BeginStep();
    }
    m.Prepare();
    for (Rigidbody2D* rb : m.bodies) {
        // Drag slows dynamic bodies only; kinematic ones keep the velocity they were given.
        if (rb->bodyType() != RigidbodyType2D::Dynamic) continue;
        b2Body& b = *StateOf(*rb).body;
        b.SetLinearVelocity(detail::DragFactor(rb->drag(), dt) * b.GetLinearVelocity());
        b.SetAngularVelocity(detail::DragFactor(rb->angularDrag(), dt) * b.GetAngularVelocity());
    }
    // Eight velocity and three position iterations.
    m.world.Step(dt, 8, 3);
    m.FinishContacts();
    for (Rigidbody2D* rb : m.bodies) {
        auto& s = StateOf(*rb);
        if (rb->bodyType() == RigidbodyType2D::Static) continue;
        Transform& t = rb->transform();
        const b2Vec2 p = s.body->GetPosition();
        const glm::vec3 old = t.position();
        // Box2D knows only x and y, so the object's depth is kept. An unmoved body is not written,
        // which leaves its transform version alone.
        if (old.x != p.x || old.y != p.y) t.SetPosition({p.x, p.y, old.z});
        const float angle = s.body->GetAngle();
        // Only a turned body rewrites the rotation, so other axes set by code survive.
        if (std::abs(angle - AngleOf(t)) > 1e-6f) t.SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
        // The writes above are the world's own. Without recording the version, the next SyncPoses
        // would take them for moves made by code and set the body's pose again.
        s.syncedVersion = t.version();
    }
    // A separate loop, so poses are read only after all bodies are written back; writing a parent
    // object can still move a child.
    for (Rigidbody2D* rb : m.bodies) {
        auto& s = StateOf(*rb);
        s.drawn.EndStep(rb->transform());
        if (s.jumpsThisStep) s.drawn.Jump(rb->transform()), s.jumpsThisStep = false;
    }
}

Collider2D* PhysicsWorld2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask) {
    // Lets the query see volumes and poses changed since the last step.
    impl_->Prepare();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        uint32_t mask;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = LinkOf(*f).volume;
            // Returning true continues the search and false ends it, so the first match wins, in
            // no promised order. Triggers can be found too, but edge volumes cannot: Box2D's point
            // test is false for edges.
            if (!c || !(mask & LayerBit(StateOf(*c).layer)) || !f->TestPoint(p)) return true;
            found = c;
            return false;
        }
    } q;
    q.p = ToB2(point);
    q.mask = layerMask;
    b2AABB box;
    // The tiny box only gathers candidates by their bounds; TestPoint makes the exact decision.
    box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
    impl_->world.QueryAABB(&q, box);
    return q.found;
}

// ---- events ----------------------------------------------------------------------------

void PhysicsWorld2D::Deliver() {
    Impl& m = *impl_;
    // Deliver from a separate list: handlers may record new events. Both lists keep their
    // storage from step to step, so steady steps allocate nothing.
    std::vector<Impl::Event>& events = m.delivering;
    events.swap(m.events);
    for (const Impl::Event& e : events) {
        detail::DeliverEvent(e, [&e](Behaviour& b) {
            Collision2D c;
            // Seen from the receiver: collider, gameObject, transform and rigidbody describe the
            // other side, while otherCollider is the receiver's own volume.
            c.collider = e.other.get();
            c.gameObject = &c.collider->gameObject();
            c.transform = &c.collider->transform();
            c.rigidbody = e.otherBody.get();
            c.otherCollider = e.self.get();
            c.point = e.point;
            c.normal = e.normal;
            c.relativeVelocity = e.relativeVelocity;
            b.OnCollisionEnter2D(c);
        });
    }
    events.clear();
}

}  // namespace mw
