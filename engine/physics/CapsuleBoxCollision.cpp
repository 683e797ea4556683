/*
 * Makes the contact points of a capsule and a box by measuring a few points of the capsule's core
 * segment in the box's own space. The constructor asks the dispatcher for a manifold when the pair
 * may collide, processCollision fills it and the destructor hands it back. The swapped flag, fixed
 * at construction, tells which body is the capsule.
 */
#include "engine/physics/CapsuleBoxCollision.h"

#include "engine/physics/ShapeDistance.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <new>

namespace mw::detail {

CapsuleBoxCollision::CapsuleBoxCollision(const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                         bool swapped)
    : btActivatingCollisionAlgorithm(ci, body0, body1), swapped_(swapped) {
    const btCollisionObject* capsule = (swapped ? body1 : body0)->getCollisionObject();
    const btCollisionObject* box = (swapped ? body0 : body1)->getCollisionObject();
    if (m_dispatcher->needsCollision(capsule, box)) {
        // The capsule goes in first whichever way the pair arrived, so the box is the manifold's
        // second body, the side Bullet takes contact normals and points from.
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
    // Bullet's half height leaves out the caps, so the segment ends at the cap centres: an upright
    // capsule 2 high with radius 0.5 has a core from y = -0.5 to 0.5.
    halfAxis[capsule->getUpAxis()] = capsule->getHalfHeight();
    const btVector3 a = boxPose.invXform(capsulePose(-halfAxis));
    const btVector3 b = boxPose.invXform(capsulePose(halfAxis));
    const btVector3 half = box->getHalfExtentsWithoutMargin();
    const btScalar margin = box->getMargin();
    // Distances run between the two cores, so radius and margin come off together: with 0.5 and
    // 0.04, a core distance of 0.5 gives a depth of -0.04, an overlap.
    const btScalar reach = capsule->getRadius() + margin;
    const btScalar threshold = manifold_->getContactBreakingThreshold();

    btScalar fractions[3] = {0, 1, 0};
    // A core of almost no length has coinciding ends, so one sample is enough.
    int count = (b - a).length2() > btScalar(1e-10) ? 2 : 1;
    if (count == 2) {
        const btScalar t = NearestFraction(a, b, half);
        // A nearest point this close to an end would nearly repeat that end's contact: t = 0.005
        // adds nothing, t = 0.5 becomes the third sample.
        if (t > btScalar(0.01) && t < btScalar(0.99)) fractions[count++] = t;
    }
    for (int i = 0; i < count; ++i) {
        const btVector3 p = a + (b - a) * fractions[i];
        btVector3 normal, surface;
        const btScalar depth = BoxDistance(p, half, normal, surface) - reach;
        // A positive depth is a gap, and gaps up to the threshold still give a contact.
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
