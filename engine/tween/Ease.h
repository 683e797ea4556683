#pragma once

namespace mw {

// Shape of a tween's progress over its duration. `Ease::OutQuad` is the default: it starts
// quickly and slows into the end value, never overshooting, which reads well for pushes,
// slides and fades alike.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,   // pulls back a little before moving
    OutBack,  // overshoots a little and settles
    InOutBack,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How a looping tween starts each new pass: from the beginning again, or by playing the
// previous pass backwards (so two passes go there and back).
enum class LoopType {
    Restart,
    Yoyo,
};

// Eased progress for linear progress t in [0, 1]. Exactly 0 at t <= 0 and 1 at t >= 1, so
// a tween lands on its end value with no rounding left over.
float ApplyEase(Ease ease, float t);

}  // namespace mw
