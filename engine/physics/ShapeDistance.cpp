/*
 * Measures the signed gap between two posed collision shapes: positive when apart, negative when
 * they overlap. VolumeDistance puts the pair in a fixed order and picks an exact formula for
 * sphere pairs, a line search for a capsule against a box, or Bullet's GJK for other convex
 * shapes. The box cases first move the points into the box's own space, where BoxDistance works on
 * half extents around the origin.
 */
#include "engine/physics/ShapeDistance.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace mw::detail {

// The point is clamped to the box, and the rest is the way out: (3, 0, 0) against half extents of
// 1 clamps to (1, 0, 0) and returns 2 with normal +X.
btScalar BoxDistance(const btVector3& p, const btVector3& h, btVector3& normal, btVector3& surface) {
    const btVector3 q(std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()),
                      std::clamp(p.z(), -h.z(), h.z()));
    const btVector3 d = p - q;
    const btScalar d2 = d.length2();
    // A shorter offset gives no reliable direction to divide out, so a point on the surface is
    // handled as inside.
    if (d2 > btScalar(1e-12)) {
        const btScalar len = std::sqrt(d2);
        normal = d / len;
        surface = q;
        return len;
    }
    // Inside: out through the nearest face.
    int axis = 0;
    // With half extents of 1, (0.5, 0, -0.8) has depths 0.5, 1 and 0.2, so it leaves through -Z
    // and returns -0.2. Equal depths keep the earlier axis, and a zero coordinate picks the
    // positive side, so the normal is never zero.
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

// The signed distance to a convex volume is convex along a line, so a golden-section search
// finds its minimum.
btScalar NearestFraction(const btVector3& a, const btVector3& b, const btVector3& h) {
    constexpr btScalar kGolden = btScalar(0.6180339887);
    constexpr btScalar kStep = btScalar(1e-3);
    const btVector3 ab = b - a;
    // An end that the distance rises from is the nearest point (an upright capsule on a box).
    if (BoxDistance(a + ab * kStep, h) > BoxDistance(a, h)) return 0;
    if (BoxDistance(b - ab * kStep, h) > BoxDistance(b, h)) return 1;
    btScalar lo = 0, hi = 1;
    btScalar x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    btScalar f1 = BoxDistance(a + ab * x1, h), f2 = BoxDistance(a + ab * x2, h);
    // Each round keeps 0.618 of the range, so 24 rounds leave about a hundred-thousandth of the
    // segment.
    for (int i = 0; i < 24; ++i) {
        // Since 0.618 squared equals 1 - 0.618, the probe that stays inside the smaller range
        // already sits where the other probe is needed. Its value is carried over and only one new
        // distance is measured per round. Changing the constant breaks this reuse.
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

namespace {

struct Segment {
    btVector3 a, b;
    btScalar radius;
};

Segment CapsuleSegment(const btCapsuleShape& c, const btTransform& pose) {
    btVector3 half(0, 0, 0);
    // Bullet's half height leaves out the round caps, so the ends are the cap centres and the
    // radius is kept apart.
    half[c.getUpAxis()] = c.getHalfHeight();
    return {pose(-half), pose(half), c.getRadius()};
}

btScalar PointSegmentDistance(const btVector3& p, const Segment& s) {
    const btVector3 ab = s.b - s.a;
    const btScalar len2 = ab.length2();
    // A segment with almost no length would divide by zero, so its first end is used.
    const btScalar t = len2 > btScalar(1e-12) ? std::clamp((p - s.a).dot(ab) / len2, btScalar(0), btScalar(1)) : 0;
    return (p - (s.a + ab * t)).length();
}

btScalar CapsuleBoxDistance(const Segment& s, const btBoxShape& box, const btTransform& boxPose) {
    const btVector3 a = boxPose.invXform(s.a), b = boxPose.invXform(s.b);
    const btVector3 h = box.getHalfExtentsWithoutMargin();
    btScalar d = std::min(BoxDistance(a, h), BoxDistance(b, h));
    if ((b - a).length2() > btScalar(1e-10)) d = std::min(d, BoxDistance(a + (b - a) * NearestFraction(a, b, h), h));
    // The box was measured without its margin, which is taken off here with the capsule's radius:
    // a core face 0.54 from the segment, with radius 0.3 and margin 0.04, leaves a gap of 0.2.
    return d - s.radius - box.getMargin();
}

// When GJK finds no separation between the cores the result is a flat -1, which tells that they
// overlap but not how deeply.
btScalar GeneralDistance(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                         const btTransform& poseB) {
    btGjkEpaSolver2::sResults r;
    // Measured between the shapes' cores; the margins are the rest of the volumes.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), r)) return -1;
    return r.distance - a.getMargin() - b.getMargin();
}

}  // namespace

btScalar VolumeDistance(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                        const btTransform& poseB) {
    const int ta = a.getShapeType(), tb = b.getShapeType();
    // Distance is the same either way round, so spheres go first and capsules before boxes. Each
    // mixed pair then needs one branch below, and a swapped call does not swap again.
    if (tb == SPHERE_SHAPE_PROXYTYPE && ta != SPHERE_SHAPE_PROXYTYPE) return VolumeDistance(b, poseB, a, poseA);
    if (tb == CAPSULE_SHAPE_PROXYTYPE && ta == BOX_SHAPE_PROXYTYPE) return VolumeDistance(b, poseB, a, poseA);
    if (ta == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar r = static_cast<const btSphereShape&>(a).getRadius();
        const btVector3& c = poseA.getOrigin();
        switch (tb) {
            case SPHERE_SHAPE_PROXYTYPE:
                return (poseB.getOrigin() - c).length() - r - static_cast<const btSphereShape&>(b).getRadius();
            case BOX_SHAPE_PROXYTYPE: {
                const auto& box = static_cast<const btBoxShape&>(b);
                return BoxDistance(poseB.invXform(c), box.getHalfExtentsWithoutMargin()) - r - box.getMargin();
            }
            case CAPSULE_SHAPE_PROXYTYPE: {
                const Segment s = CapsuleSegment(static_cast<const btCapsuleShape&>(b), poseB);
                return PointSegmentDistance(c, s) - r - s.radius;
            }
            default: break;
        }
    }
    if (ta == CAPSULE_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE)
        return CapsuleBoxDistance(CapsuleSegment(static_cast<const btCapsuleShape&>(a), poseA),
                                  static_cast<const btBoxShape&>(b), poseB);
    if (a.isConvex() && b.isConvex())
        return GeneralDistance(static_cast<const btConvexShape&>(a), poseA, static_cast<const btConvexShape&>(b), poseB);
    // Pairs with a shape that is not convex, such as a triangle mesh, are not measured.
    return 0;
}

}  // namespace mw::detail
