#pragma once
#include "engine/core/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace mw {

class Object;
class Transform;

// Making tweens. Every tween belongs to a target object and dies with it; transform tweens
// target the transform's game object, value tweens the component or object that owns the
// value (the getter and setter must only touch that target). Start values are read when the
// tween starts playing (after its delay). Easing defaults to Ease::OutQuad.
//
//   Tween::Move(crate.transform(), destination, 2.0f);
//   Tween::ScaleBy(button.transform(), 0.1f, 1.0f).SetLoops(150, LoopType::Yoyo);
//   Tween::Float(image, [&] { return image.fillAmount(); }, [&](float v) { image.SetFillAmount(v); }, 0, t)
//       .SetEase(Ease::Linear);
//
// "By" tweens are relative: they add their amount over the duration on top of whatever else
// moves the value, so overlapping ones add up.
namespace Tween {

TweenHandle Move(Transform& t, const glm::vec3& to, float duration);  // world position
TweenHandle MoveLocal(Transform& t, const glm::vec3& to, float duration);
TweenHandle MoveBy(Transform& t, const glm::vec3& by, float duration);  // world-space offset
TweenHandle MoveLocalBy(Transform& t, const glm::vec3& by, float duration);

// World rotation, along the shortest arc.
TweenHandle Rotate(Transform& t, const glm::quat& to, float duration);
TweenHandle Rotate(Transform& t, const glm::vec3& toEulerDegrees, float duration);
TweenHandle RotateLocal(Transform& t, const glm::quat& to, float duration);
TweenHandle RotateLocal(Transform& t, const glm::vec3& toEulerDegrees, float duration);
// Turns by Euler degrees about world axes, the whole angle (a 350 degree roll is not the
// short 10 degrees back).
TweenHandle RotateBy(Transform& t, const glm::vec3& byEulerDegrees, float duration);

// Local scale.
TweenHandle Scale(Transform& t, const glm::vec3& to, float duration);
TweenHandle Scale(Transform& t, float uniformTo, float duration);
TweenHandle ScaleBy(Transform& t, const glm::vec3& by, float duration);
TweenHandle ScaleBy(Transform& t, float uniformBy, float duration);

// Any value through a getter and setter (fill amount, slider value, a body's position).
TweenHandle Float(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
TweenHandle FloatBy(Object& target, std::function<float()> get, std::function<void(float)> set, float by,
                    float duration);
TweenHandle Vector3(Object& target, std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                    const glm::vec3& to, float duration);
TweenHandle Vector3By(Object& target, std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                      const glm::vec3& by, float duration);
// All four channels, alpha included.
TweenHandle ColorTo(Object& target, std::function<Color()> get, std::function<void(const Color&)> set, const Color& to,
                    float duration);

// An empty sequence; add steps in the frame it is made.
SequenceHandle Sequence();

// Over every tween and sequence on `target` (and its tweens inside sequences). Return how many.
int KillAll(const Object& target, bool complete = false);
int PauseAll(const Object& target);
int ResumeAll(const Object& target);
bool IsTweening(const Object& target);

}  // namespace Tween
}  // namespace mw
