/*
 * Turns each tween call into a record held by the TweenSystem and hands back a handle to it. The
 * helpers create the record with NewTween, find it again through its handle and fill in the end
 * value; value tweens also get a getter and a setter of one type. Transform tweens are registered
 * under the transform's GameObject, value tweens under the object the caller names. The calls at
 * the end act on the tweens of one target.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"

namespace mw::Tween {

using detail::TweenProperty;
using detail::TweenRecord;

namespace {

TweenSystem& Sys() { return Engine::Get().GetSystem<TweenSystem>(); }

// Shared by moves, scales and RotateBy. When `relative` is set, `to` holds an offset instead of an
// end value: MoveBy with (0, 2, 0) stores just that vector and the flag. The record pointer is
// used only within this call; callers keep the handle.
TweenHandle TransformTween(Transform& t, TweenProperty property, const glm::vec3& to, bool relative, float duration) {
    GameObject& owner = t.gameObject();
    TweenSystem& sys = Sys();
    TweenHandle h = sys.NewTween(property, &owner, &owner, duration);
    TweenRecord* r = sys.Find(h);
    // Records hold their end value as four floats, so a vector leaves the last at 0.
    r->to = glm::vec4(to, 0.0f);
    r->relative = relative;
    return h;
}

// Separate from TransformTween because the end value is a quaternion and goes into its own field,
// toRotation.
TweenHandle RotationTween(Transform& t, TweenProperty property, const glm::quat& to, float duration) {
    GameObject& owner = t.gameObject();
    TweenSystem& sys = Sys();
    TweenHandle h = sys.NewTween(property, &owner, &owner, duration);
    // A rotation needs a unit quaternion, so a caller's scaled one is brought to length 1: w = 2
    // with x, y, z = 0 becomes w = 1.
    sys.Find(h)->toRotation = glm::normalize(to);
    return h;
}

// Takes plain flags so that one check serves the function types of float, vector and color tweens.
// Callers run it before creating a record, so a refused call leaves nothing in the system and
// returns a default handle.
bool Usable(bool hasGet, bool hasSet) {
    if (hasGet && hasSet) return true;
    Log::Error("tween: a value tween needs both a getter and a setter");
    return false;
}

// A value tween whose getter and setter are set by the caller, by type.
TweenRecord& TypedValueTween(Object& target, const glm::vec4& to, bool relative, float duration, TweenHandle& h) {
    TweenSystem& sys = Sys();
    // There is no GameObject to pass here, as the target may be any Object, so the third argument
    // is null.
    h = sys.NewTween(TweenProperty::Value, &target, nullptr, duration);
    TweenRecord* r = sys.Find(h);
    r->to = to;
    r->relative = relative;
    // The record is not complete yet: the caller must still set valueType and the matching getter
    // and setter. The handle goes back through `h`.
    return *r;
}

TweenHandle FloatTween(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                       bool relative, float duration) {
    if (!Usable(bool(get), bool(set))) return {};
    TweenHandle h;
    // The float travels in the first component of the end value; the other three stay 0.
    TweenRecord& r = TypedValueTween(target, glm::vec4(to, 0, 0, 0), relative, duration, h);
    r.valueType = TweenRecord::ValueType::Float;
    r.getFloat = std::move(get);
    r.setFloat = std::move(set);
    return h;
}

TweenHandle VectorTween(Object& target, std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                        const glm::vec3& to, bool relative, float duration) {
    if (!Usable(bool(get), bool(set))) return {};
    TweenHandle h;
    TweenRecord& r = TypedValueTween(target, glm::vec4(to, 0), relative, duration, h);
    // valueType names which getter and setter pair is filled, so it has to change together with
    // the two lines below.
    r.valueType = TweenRecord::ValueType::Vec3;
    r.getVec3 = std::move(get);
    r.setVec3 = std::move(set);
    return h;
}

}  // namespace

TweenHandle Move(Transform& t, const glm::vec3& to, float duration) {
    return TransformTween(t, TweenProperty::Position, to, false, duration);
}
TweenHandle MoveLocal(Transform& t, const glm::vec3& to, float duration) {
    return TransformTween(t, TweenProperty::LocalPosition, to, false, duration);
}
TweenHandle MoveBy(Transform& t, const glm::vec3& by, float duration) {
    return TransformTween(t, TweenProperty::Position, by, true, duration);
}
TweenHandle MoveLocalBy(Transform& t, const glm::vec3& by, float duration) {
    return TransformTween(t, TweenProperty::LocalPosition, by, true, duration);
}

TweenHandle Rotate(Transform& t, const glm::quat& to, float duration) {
    return RotationTween(t, TweenProperty::Rotation, to, duration);
}
TweenHandle Rotate(Transform& t, const glm::vec3& toEulerDegrees, float duration) {
    // The angles become a quaternion here, so whole turns are lost: 360 degrees about an axis is
    // the same orientation as 0. Use RotateBy for a full spin.
    return RotationTween(t, TweenProperty::Rotation, EulerDegrees(toEulerDegrees), duration);
}
TweenHandle RotateLocal(Transform& t, const glm::quat& to, float duration) {
    return RotationTween(t, TweenProperty::LocalRotation, to, duration);
}
TweenHandle RotateLocal(Transform& t, const glm::vec3& toEulerDegrees, float duration) {
    return RotationTween(t, TweenProperty::LocalRotation, EulerDegrees(toEulerDegrees), duration);
}
TweenHandle RotateBy(Transform& t, const glm::vec3& byEulerDegrees, float duration) {
    // Keeps the angles as a vector of degrees rather than a quaternion, so 360 or 720 stays
    // distinct from 0.
    return TransformTween(t, TweenProperty::RotationBy, byEulerDegrees, true, duration);
}

TweenHandle Scale(Transform& t, const glm::vec3& to, float duration) {
    return TransformTween(t, TweenProperty::LocalScale, to, false, duration);
}
TweenHandle Scale(Transform& t, float uniformTo, float duration) { return Scale(t, glm::vec3(uniformTo), duration); }
TweenHandle ScaleBy(Transform& t, const glm::vec3& by, float duration) {
    return TransformTween(t, TweenProperty::LocalScale, by, true, duration);
}
// A factor of 0.5 is stored as (0.5, 0.5, 0.5) with the relative flag set; only that flag tells it
// from Scale to 0.5.
TweenHandle ScaleBy(Transform& t, float uniformBy, float duration) { return ScaleBy(t, glm::vec3(uniformBy), duration); }

TweenHandle Float(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration) {
    return FloatTween(target, std::move(get), std::move(set), to, false, duration);
}
TweenHandle FloatBy(Object& target, std::function<float()> get, std::function<void(float)> set, float by,
                    float duration) {
    return FloatTween(target, std::move(get), std::move(set), by, true, duration);
}
TweenHandle Vector3(Object& target, std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                    const glm::vec3& to, float duration) {
    return VectorTween(target, std::move(get), std::move(set), to, false, duration);
}
TweenHandle Vector3By(Object& target, std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                      const glm::vec3& by, float duration) {
    return VectorTween(target, std::move(get), std::move(set), by, true, duration);
}

// Fills the record itself instead of going through a shared helper, since color has no relative
// form. Alpha takes the fourth component, so it is tweened along with red, green and blue.
TweenHandle ColorTo(Object& target, std::function<Color()> get, std::function<void(const Color&)> set, const Color& to,
                    float duration) {
    if (!Usable(bool(get), bool(set))) return {};
    TweenHandle h;
    TweenRecord& r = TypedValueTween(target, glm::vec4(to.r, to.g, to.b, to.a), false, duration, h);
    r.valueType = TweenRecord::ValueType::Color;
    r.getColor = std::move(get);
    r.setColor = std::move(set);
    return h;
}

SequenceHandle Sequence() { return Sys().NewSequence(); }

// The target must be the object the tweens were registered under: for moves, rotations and scales
// that is the GameObject.
int KillAll(const Object& target, bool complete) { return Sys().KillAll(target, complete); }
// Pausing and resuming are one system call with opposite flags, so a change to how targets are
// matched there affects both.
int PauseAll(const Object& target) { return Sys().SetPausedAll(target, true); }
int ResumeAll(const Object& target) { return Sys().SetPausedAll(target, false); }
bool IsTweening(const Object& target) { return Sys().ActiveCount(&target) > 0; }

}  // namespace mw::Tween
