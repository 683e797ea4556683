#pragma once
#include <glm/glm.hpp>

// Moves `from` straight towards `to` by at most `maxStep`, landing on `to` when closer: how the
// scenes' players and keepers walk to a point a frame at a time.
inline glm::vec3 MoveTowardsPoint(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxStep || len == 0.0f) return to;
    return from + d / len * maxStep;
}
