#include "engine/physics/CapsuleBoxCollision.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace mw::detail {

namespace {

// Signed distance from p to the box of half extents h about the origin (negative inside),
// with the outward normal and the nearest point of the box's surface.
btScalar BoxDistance(const btVector3& p, const btVector3& h, btVector3& normal, btVector3& surface) {
    const btVector3 q(std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()),
                      std::clamp(p.z(), -h.z(), h.z()));
    const btVector3 d = p - q;
    const btScalar d2 = d.length2();
    if (d2 > btScalar(1e-12)) {
        const btScalar len = std::sqrt(d2);
        normal = d / len;
        surface = q;
        return len;
    }
    // Inside: out through the nearest face.
    int axis = 0;
    btScalar depth = h[0] - std::abs(p[0]);
    for (int i = 1; i < 3; ++i) {
        const btScalar di = h[i] - std::abs(p[i]);
        if (di < depth) {
            depth = di;
            axis = i;
        }
    }
    normal.setValue(0, 0, 0);
    normal[axis] = p[axis] >= 0 ? 1 : -1;
    surface = p;
    surface[axis] = normal[axis] * h[axis];
    return -depth;
}

btScalar BoxDistance(const btVector3& p, const btVector3& h) {
    btVector3 n, s;
    return BoxDistance(p, h, n, s);
}

// The point of segment a-b nearest the box, as a fraction along it. The signed distance to a
// convex volume is convex along a line, so a golden-section search finds its minimum.
btScalar NearestFraction(const btVector3& a, const btVector3& b, const btVector3& h) {
    constexpr btScalar kGolden = btScalar(0.6180339887);
    constexpr btScalar kStep = btScalar(1e-3);
    const btVector3 ab = b - a;
    // An end that the distance rises from is the nearest point (standing footballers).
    if (BoxDistance(a + ab * kStep, h) > BoxDistance(a, h)) return 0;
    if (BoxDistance(b - ab * kStep, h) > BoxDistance(b, h)) return 1;
    btScalar lo = 0, hi = 1;
    btScalar x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    btScalar f1 = BoxDistance(a + ab * x1, h), f2 = BoxDistance(a + ab * x2, h);
    for (int i = 0; i < 24; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = BoxDistance(a + ab * x1, h);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = BoxDistance(a + ab * x2, h);
        }
    }
    return btScalar(0.5) * (lo + hi);
}

}  // namespace

CapsuleBoxCollision::CapsuleBoxCollision(const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                         bool swapped)
    : btActivatingCollisionAlgorithm(ci, body0, body1), swapped_(swapped) {
    const btCollisionObject* capsule = (swapped ? body1 : body0)->getCollisionObject();
    const btCollisionObject* box = (swapped ? body0 : body1)->getCollisionObject();
    if (m_dispatcher->needsCollision(capsule, box)) {
        manifold_ = m_dispatcher->getNewManifold(capsule, box);
        ownManifold_ = true;
    }
}

CapsuleBoxCollision::~CapsuleBoxCollision() {
    if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void CapsuleBoxCollision::getAllContactManifolds(btManifoldArray& out) {
    if (manifold_ && ownManifold_) out.push_back(manifold_);
}

void CapsuleBoxCollision::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                                           btManifoldResult* result) {
    if (!manifold_) return;
    const btCollisionObjectWrapper* capsuleWrap = swapped_ ? body1 : body0;
    const btCollisionObjectWrapper* boxWrap = swapped_ ? body0 : body1;
    const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
    const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    result->setPersistentManifold(manifold_);

    // Everything in the box's space.
    const btTransform& boxPose = boxWrap->getWorldTransform();
    const btTransform& capsulePose = capsuleWrap->getWorldTransform();
    btVector3 halfAxis(0, 0, 0);
    halfAxis[capsule->getUpAxis()] = capsule->getHalfHeight();
    const btVector3 a = boxPose.invXform(capsulePose(-halfAxis));
    const btVector3 b = boxPose.invXform(capsulePose(halfAxis));
    const btVector3 half = box->getHalfExtentsWithoutMargin();
    const btScalar margin = box->getMargin();
    const btScalar reach = capsule->getRadius() + margin;
    const btScalar threshold = manifold_->getContactBreakingThreshold();

    btScalar fractions[3] = {0, 1, 0};
    int count = (b - a).length2() > btScalar(1e-10) ? 2 : 1;
    if (count == 2) {
        const btScalar t = NearestFraction(a, b, half);
        if (t > btScalar(0.01) && t < btScalar(0.99)) fractions[count++] = t;
    }
    for (int i = 0; i < count; ++i) {
        const btVector3 p = a + (b - a) * fractions[i];
        btVector3 normal, surface;
        const btScalar depth = BoxDistance(p, half, normal, surface) - reach;
        if (depth > threshold) continue;
        // The normal points from the box towards the capsule; the point lies on the box.
        result->addContactPoint(boxPose.getBasis() * normal, boxPose(surface + normal * margin), depth);
    }
    if (ownManifold_ && manifold_->getNumContacts()) result->refreshContactPoints();
}

btCollisionAlgorithm* CapsuleBoxCollision::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    // Bullet owns the memory of its algorithms and frees it through the dispatcher.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxCollision));
    return ::new (memory) CapsuleBoxCollision(ci, body0, body1, m_swapped);
}

}  // namespace mw::detail
