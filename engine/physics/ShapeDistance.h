#pragma once
// Internal to the physics sources: distances between volumes, for contacts and triggers.
#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace mw::detail {

// Signed distance from p to the box of half extents h about the origin (negative inside),
// with the outward normal and the nearest point of the box's surface.
btScalar BoxDistance(const btVector3& p, const btVector3& h, btVector3& normal, btVector3& surface);
btScalar BoxDistance(const btVector3& p, const btVector3& h);

// The point of segment a-b nearest the box of half extents h, as a fraction along it.
btScalar NearestFraction(const btVector3& a, const btVector3& b, const btVector3& h);

// Signed distance between two convex volumes in the world (negative when they overlap),
// margins included: spheres, capsules and boxes directly, other pairs by the general test.
btScalar VolumeDistance(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                        const btTransform& poseB);

}  // namespace mw::detail
