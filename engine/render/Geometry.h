#pragma once
#include <glm/glm.hpp>

#include <array>
#include <cmath>

namespace mw {

// A half line from `origin` along unit `direction` (pointer rays, raycasts).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0, 0, 1};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance = 0; positive on the side the normal faces.
struct Plane {
    glm::vec3 normal{0, 1, 0};
    float distance = 0;
    float GetDistanceToPoint(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
    bool GetSide(const glm::vec3& p) const { return GetDistanceToPoint(p) > 0; }
    // Distance along the ray to the plane; false when parallel or behind the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        const float d = glm::dot(normal, ray.direction);
        if (std::abs(d) < 1e-8f) return false;
        enter = -GetDistanceToPoint(ray.origin) / d;
        return enter >= 0;
    }
};

// An axis-aligned box by centre and half size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // The box around this one after transforming by `m` (all eight corners).
    Bounds Transformed(const glm::mat4& m) const {
        const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
        const glm::mat3 a = glm::mat3(m);
        glm::vec3 e{0.0f};
        for (int i = 0; i < 3; ++i) e += glm::abs(a[i]) * extents[i];
        return {c, e};
    }
};

// Six planes (left, right, bottom, top, near, far), normals pointing into the volume.
using FrustumPlanes = std::array<Plane, 6>;

// True when the box is inside or touches the volume (conservative: may be true for a box just
// outside a corner, never false for a visible one).
inline bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        const float r = glm::dot(glm::abs(p.normal), b.extents);
        if (p.GetDistanceToPoint(b.center) < -r) return false;
    }
    return true;
}

}  // namespace mw
