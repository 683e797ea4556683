#pragma once
#include "engine/render/Animator.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

// The small curves and bone moves the procedural footballer clips are written with, shared by the
// figures' everyday clips and the finishing strikes so both move the same way.
namespace ClipCurves {

inline constexpr float kTwoPi = 6.28318530718f;

// Where t is between from and to, 0..1, held at the ends.
inline float Segment(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }
inline float Smooth(float x) { return x * x * (3.0f - 2.0f * x); }
inline float EaseOut(float x) { return 1.0f - (1.0f - x) * (1.0f - x); }

// A smooth curve through (time, value) keys; held flat before the first and after the last.
inline float Keys(float t, std::initializer_list<std::pair<float, float>> keys) {
    const std::pair<float, float>* prev = nullptr;
    for (const auto& k : keys) {
        if (t <= k.first) return prev ? prev->second + (k.second - prev->second) * Smooth(Segment(t, prev->first, k.first))
                                      : k.second;
        prev = &k;
    }
    return prev ? prev->second : 0.0f;
}

// A hanging limb swung forward (positive) or back about the figure's x axis, with an optional
// sideways lift (positive towards +x).
inline void Swing(mw::Pose& p, const char* bone, float forward, float sideways = 0.0f) {
    p.Rotate(bone, glm::vec3(-forward, 0.0f, sideways));
}

// An upright part leant forward (positive), to the left (positive) and turned.
inline void Lean(mw::Pose& p, const char* bone, float forward, float left = 0.0f, float turn = 0.0f) {
    p.Rotate(bone, glm::vec3(forward, turn, left));
}

}  // namespace ClipCurves
