// The 2D half of the physics world: Box2D bodies, fixtures, contact begins, point queries.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace mw {

namespace {

b2Vec2 ToB2(const glm::vec2& v) { return {v.x, v.y}; }
glm::vec2 ToGlm2(const b2Vec2& v) { return {v.x, v.y}; }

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
    return b2_dynamicBody;
}

}  // namespace

bool PhysicsWorld::Impl::ContactFilter2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    auto* ca = reinterpret_cast<const Collider2D*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<const Collider2D*>(b->GetUserData().pointer);
    if (!ca || !cb) return true;
    return owner->LayersMeet(ca->state().layer, cb->state().layer);
}

namespace {
// The two volumes of a solid contact, in id order; false for sensors and foreign fixtures.
bool ContactPair(b2Contact* contact, Collider2D*& a, Collider2D*& b, bool& swapped) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return false;
    a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
    b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
    if (!a || !b) return false;
    swapped = b->state().id < a->state().id;
    if (swapped) std::swap(a, b);
    return true;
}
}  // namespace

void PhysicsWorld::Impl::ContactListener2D::BeginContact(b2Contact* contact) {
    Collider2D *ca, *cb;
    bool swapped;
    if (!ContactPair(contact, ca, cb, swapped)) return;
    Touch2D& t = impl->TouchOf(PairKey{ca->state().id, cb->state().id});
    ++t.fixturePairs;
    if (t.before || t.pending) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int n = contact->GetManifold()->pointCount;
    glm::vec2 point = ToGlm2(fa->GetBody()->GetPosition());
    if (n == 1) point = ToGlm2(wm.points[0]);
    if (n == 2) point = 0.5f * (ToGlm2(wm.points[0]) + ToGlm2(wm.points[1]));
    // Box2D's normal points from fixture A to fixture B; this one points towards a.
    const glm::vec2 towardsA = -ToGlm2(wm.normal);
    const glm::vec2 rel = ToGlm2(fa->GetBody()->GetLinearVelocity()) - ToGlm2(fb->GetBody()->GetLinearVelocity());
    t.pending = true;
    t.a = Ref<Collider2D>(ca);
    t.b = Ref<Collider2D>(cb);
    t.point = point;
    t.normalOnA = swapped ? -towardsA : towardsA;
    t.relativeVelocity = swapped ? -rel : rel;
}

void PhysicsWorld::Impl::ContactListener2D::EndContact(b2Contact* contact) {
    Collider2D *ca, *cb;
    bool swapped;
    if (!ContactPair(contact, ca, cb, swapped)) return;
    Touch2D* t = impl->FindTouch(PairKey{ca->state().id, cb->state().id});
    if (t && t->fixturePairs > 0) --t->fixturePairs;
}

namespace {
bool KeyBelow(const std::pair<PhysicsWorld::Impl::PairKey, PhysicsWorld::Impl::Touch2D>& e,
              const PhysicsWorld::Impl::PairKey& key) {
    return e.first < key;
}
}  // namespace

PhysicsWorld::Impl::Touch2D& PhysicsWorld::Impl::TouchOf(const PairKey& key) {
    auto it = std::lower_bound(touches2D.begin(), touches2D.end(), key, KeyBelow);
    if (it == touches2D.end() || !(it->first == key)) it = touches2D.insert(it, {key, Touch2D{}});
    return it->second;
}

PhysicsWorld::Impl::Touch2D* PhysicsWorld::Impl::FindTouch(const PairKey& key) {
    auto it = std::lower_bound(touches2D.begin(), touches2D.end(), key, KeyBelow);
    return it != touches2D.end() && it->first == key ? &it->second : nullptr;
}

// After a step: pairs that touch now and did not before begin a contact; both are told.
void PhysicsWorld::Impl::FinishContacts2D() {
    for (auto& entry : touches2D) {
        Touch2D& t = entry.second;
        const bool now = t.fixturePairs > 0;
        if (now && !t.before && t.pending) {
            Collider2D* ca = t.a.get();
            Collider2D* cb = t.b.get();
            if (ca && cb) {
                events2D.push_back({t.a, t.b, Ref<Rigidbody2D>(cb->state().body), t.point, t.normalOnA,
                                    t.relativeVelocity});
                events2D.push_back({t.b, t.a, Ref<Rigidbody2D>(ca->state().body), t.point, -t.normalOnA,
                                    -t.relativeVelocity});
            }
        }
        t.before = now;
        t.pending = false;
    }
    std::erase_if(touches2D, [](const auto& entry) { return !entry.second.before; });
}

void PhysicsWorld::SetGravity2D(const glm::vec2& g) {
    gravity2D_ = g;
    impl_->world2D.SetGravity(ToB2(g));
}

// ---- membership ------------------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody2D& rb) {
    auto& s = rb.state();
    if (s.registered) return;
    Impl& m = *impl_;
    b2BodyDef def;
    def.type = ToB2(rb.bodyType());
    def.position = ToB2(Position2D(rb.transform()));
    def.angle = AngleOf(rb.transform());
    def.linearVelocity = ToB2(s.velocity);
    def.angularVelocity = s.angularVelocity;
    def.linearDamping = rb.drag();
    def.angularDamping = rb.angularDrag();
    def.gravityScale = rb.gravityScale();
    def.fixedRotation = rb.freezeRotation();
    def.allowSleep = false;  // a body at rest must react when its gravity scale changes
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    s.body = m.world2D.CreateBody(&def);
    s.syncedVersion = rb.transform().version();
    s.drawn.Jump(rb.transform());
    s.registered = true;
    s.dirty = true;
    s.slot = m.bodies2D.size();
    m.bodies2D.push_back(&rb);
    m.structureDirty2D = true;
}

void PhysicsWorld::Remove(Rigidbody2D& rb) {
    auto& s = rb.state();
    if (!s.registered) return;
    Impl& m = *impl_;
    rb.transform().ClearRenderOffset();
    // The body's fixtures die with it; its volumes become static or join another body.
    for (Collider2D* c : m.colliders2D)
        if (c->state().body == &rb) {
            c->state().fixtures.clear();
            c->state().body = nullptr;
            c->state().dirty = true;
        }
    s.velocity = ToGlm2(s.body->GetLinearVelocity());
    s.angularVelocity = s.body->GetAngularVelocity();
    m.world2D.DestroyBody(s.body);
    s.body = nullptr;
    auto& list = m.bodies2D;
    list[s.slot] = list.back();
    list[s.slot]->state().slot = s.slot;
    list.pop_back();
    s.registered = false;
    m.structureDirty2D = true;
}

void PhysicsWorld::Changed(Rigidbody2D& rb) { rb.state().dirty = true; }

void PhysicsWorld::Add(Collider2D& c) {
    auto& s = c.state();
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    s.id = impl_->nextId++;
    s.slot = impl_->colliders2D.size();
    impl_->colliders2D.push_back(&c);
}

void PhysicsWorld::Remove(Collider2D& c) {
    auto& s = c.state();
    if (!s.registered) return;
    impl_->ReleaseCollider2D(c);
    s.body = nullptr;
    auto& list = impl_->colliders2D;
    list[s.slot] = list.back();
    list[s.slot]->state().slot = s.slot;
    list.pop_back();
    s.registered = false;
    s.dirty = true;
}

void PhysicsWorld::Changed(Collider2D& c) { c.state().dirty = true; }

// ---- building Box2D objects ------------------------------------------------------------

Rigidbody2D* PhysicsWorld::Impl::FindBody2D(const Collider2D& c) const {
    for (Transform* t = &c.transform(); t; t = t->parent())
        if (Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && rb->state().registered) return rb;
    return nullptr;
}

void PhysicsWorld::Impl::ReleaseCollider2D(Collider2D& c) {
    auto& s = c.state();
    if (s.body && s.body->state().body) {
        for (b2Fixture* f : s.fixtures) s.body->state().body->DestroyFixture(f);
        s.body->state().dirty = true;
    }
    s.fixtures.clear();
    if (s.ownBody) {
        world2D.DestroyBody(s.ownBody);
        s.ownBody = nullptr;
    }
}

void PhysicsWorld::Impl::RebuildCollider2D(Collider2D& c) {
    auto& s = c.state();
    ReleaseCollider2D(c);
    s.dirty = false;
    s.layer = owner.LayerOf(c.gameObject());
    s.body = FindBody2D(c);
    const Transform& t = c.transform();
    b2Body* target = nullptr;
    if (s.body) {
        target = s.body->state().body;
        s.body->state().dirty = true;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(Position2D(t));
        def.angle = AngleOf(t);
        s.ownBody = target = world2D.CreateBody(&def);
    }
    s.syncedVersion = t.version();

    // Shapes are built in the target body's frame from the volume's world points, so a
    // volume on a child object, turned or scaled, lands where it is drawn.
    const b2Transform& frame = target->GetTransform();
    auto local = [&](const glm::vec2& p) {
        const glm::vec3 w = t.TransformPoint(glm::vec3(p + c.offset(), 0.0f));
        return b2MulT(frame, b2Vec2(w.x, w.y));
    };
    const glm::vec3 scale = glm::abs(t.lossyScale());

    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = c.material().friction;
    def.restitution = c.material().bounciness;
    def.isSensor = c.isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        s.fixtures.push_back(target->CreateFixture(&def));
    };
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        b2CircleShape shape;
        shape.m_p = local({0.0f, 0.0f});
        shape.m_radius = std::max(circle->radius() * std::max(scale.x, scale.y), 1e-4f);
        add(shape);
    } else if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        const glm::vec2 h = glm::max(box->size() * 0.5f, glm::vec2(1e-3f));
        const b2Vec2 corners[4] = {local({-h.x, -h.y}), local({h.x, -h.y}), local({h.x, h.y}), local({-h.x, h.y})};
        b2PolygonShape shape;
        shape.Set(corners, 4);
        add(shape);
    } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&c)) {
        const auto& pts = edge->points();
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            b2EdgeShape shape;
            shape.SetTwoSided(local(pts[i]), local(pts[i + 1]));
            add(shape);
        }
    }
}

void PhysicsWorld::Impl::ApplyMass2D(Rigidbody2D& rb) {
    auto& s = rb.state();
    s.dirty = false;
    b2Body* b = s.body;
    if (b->GetType() != ToB2(rb.bodyType())) b->SetType(ToB2(rb.bodyType()));
    if (b->IsFixedRotation() != rb.freezeRotation()) b->SetFixedRotation(rb.freezeRotation());
    if (rb.bodyType() != RigidbodyType2D::Dynamic) return;
    // Box2D derives the mass from the shapes; the body's own mass wins, shapes keep the share.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    const float ratio = md.mass > 0 ? rb.mass() / md.mass : 0.0f;
    md.I = ratio > 0 ? md.I * ratio : 0.1f * rb.mass();
    md.mass = rb.mass();
    b->SetMassData(&md);
}

void PhysicsWorld::Impl::SyncPoses2D() {
    for (Rigidbody2D* rb : bodies2D) {
        auto& s = rb->state();
        const Transform& t = rb->transform();
        if (s.hasMovePosition) {
            s.hasMovePosition = false;
            s.body->SetTransform(ToB2(s.movePosition), s.body->GetAngle());
        } else if (t.version() != s.syncedVersion) {
            s.body->SetTransform(ToB2(Position2D(t)), AngleOf(t));
        }
        s.syncedVersion = t.version();
    }
    for (Collider2D* c : colliders2D) {
        auto& s = c->state();
        const Transform& t = c->transform();
        if (!s.ownBody || t.version() == s.syncedVersion) continue;
        s.ownBody->SetTransform(ToB2(Position2D(t)), AngleOf(t));
        s.syncedVersion = t.version();
    }
}

void PhysicsWorld::Impl::Prepare2D() {
    if (structureDirty2D) {
        structureDirty2D = false;
        for (Collider2D* c : colliders2D)
            if (!c->state().dirty && FindBody2D(*c) != c->state().body) c->state().dirty = true;
    }
    // Bodies first take the poses code gave them, so new shapes are built in the right frame.
    SyncPoses2D();
    for (Collider2D* c : colliders2D)
        if (c->state().dirty) RebuildCollider2D(*c);
    for (Rigidbody2D* rb : bodies2D)
        if (rb->state().dirty) ApplyMass2D(*rb);
}

// ---- the step --------------------------------------------------------------------------

void PhysicsWorld::Step2D(float dt) {
    Impl& m = *impl_;
    if (m.bodies2D.empty() && m.colliders2D.empty()) return;
    // Drawn from where the last step left each body; as in 3D, code that put a dynamic body
    // somewhere made it jump, and a kinematic body's motion made in FixedUpdate is blended.
    for (Rigidbody2D* rb : m.bodies2D) {
        auto& s = rb->state();
        const bool dynamic = rb->bodyType() == RigidbodyType2D::Dynamic;
        if (dynamic && s.drawn.Moved(rb->transform())) s.drawn.Jump(rb->transform());
        // A move asked of a dynamic body places it; its object follows only after the step.
        s.jumpsThisStep = dynamic && s.hasMovePosition;
        s.drawn.BeginStep();
    }
    m.Prepare2D();
    m.world2D.Step(dt, 8, 3);
    m.FinishContacts2D();
    for (Rigidbody2D* rb : m.bodies2D) {
        auto& s = rb->state();
        if (rb->bodyType() == RigidbodyType2D::Static) continue;
        Transform& t = rb->transform();
        const b2Vec2 p = s.body->GetPosition();
        const glm::vec3 old = t.position();
        if (old.x != p.x || old.y != p.y) t.SetPosition({p.x, p.y, old.z});
        const float angle = s.body->GetAngle();
        // Only a turned body rewrites the rotation, so other axes set by code survive.
        if (std::abs(angle - AngleOf(t)) > 1e-6f) t.SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
        s.syncedVersion = t.version();
    }
    for (Rigidbody2D* rb : m.bodies2D) {
        auto& s = rb->state();
        s.drawn.EndStep(rb->transform());
        if (s.jumpsThisStep) s.drawn.Jump(rb->transform()), s.jumpsThisStep = false;
    }
}

Collider2D* PhysicsWorld::OverlapPoint(const glm::vec2& point, uint32_t layerMask) {
    impl_->Prepare2D();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        uint32_t mask;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            if (!c || !(mask & LayerBit(c->state().layer)) || !f->TestPoint(p)) return true;
            found = c;
            return false;
        }
    } q;
    q.p = ToB2(point);
    q.mask = layerMask;
    b2AABB box;
    box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
    impl_->world2D.QueryAABB(&q, box);
    return q.found;
}

}  // namespace mw
