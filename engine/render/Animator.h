#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

class Transform;

// What a clip writes for one frame: per bone a rotation and a position offset from the bone's
// rest pose, plus the root's displacement since the clip began (root motion).
class Pose {
public:
    explicit Pose(const std::vector<std::string>* bones = nullptr) { Reset(bones); }
    void Reset(const std::vector<std::string>* bones);

    // Bones are named children of the animated object (searched at any depth).
    void Rotate(std::string_view bone, const glm::vec3& eulerDegrees);
    void Rotate(std::string_view bone, const glm::quat& q);
    void Offset(std::string_view bone, const glm::vec3& localOffset);
    // Where the root has moved (its local space) since the clip's time 0.
    void SetRootMotion(const glm::vec3& displacement) { root = displacement; }

    int IndexOf(std::string_view bone) const;

    struct Bone {
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 offset{0.0f};
    };
    std::vector<Bone> bones;
    glm::vec3 root{0.0f};
    // The blend of a and b by weight w of b.
    static void Blend(const Pose& a, const Pose& b, float w, Pose& out);

private:
    const std::vector<std::string>* names_ = nullptr;
};

// A named moment of a clip (a foot landing, a hand closing), in seconds
// from the clip's start.
struct AnimationEvent {
    std::string name;
    float time = 0;
};

// A procedural animation: a function of time that poses the bones. Looping clips wrap time;
// others hold their last pose.
struct AnimationClip {
    std::string name;
    float duration = 1.0f;
    bool loop = true;
    std::function<void(float time, Pose& pose)> sample;
    std::vector<AnimationEvent> events;

    static std::shared_ptr<AnimationClip> Create(std::string name, float duration, bool loop,
                                                 std::function<void(float, Pose&)> sample) {
        return std::make_shared<AnimationClip>(AnimationClip{std::move(name), duration, loop, std::move(sample), {}});
    }
    AnimationClip& AddEvent(std::string eventName, float time) {
        events.push_back({std::move(eventName), time});
        return *this;
    }
};

enum class AnimatorParameterType { Trigger, Bool, Float };

// Triggers and booleans hold when set or true (IsTrue) or false (IsFalse); floats when above
// (Greater) or below (Less) the threshold.
struct AnimatorCondition {
    enum class Mode { Trigger, IsTrue, IsFalse, Greater, Less };
    std::string parameter;
    Mode mode = Mode::Trigger;
    float threshold = 0;
};

// A move from one state (or from any, when `from` is empty) to another when all conditions
// hold and, with hasExitTime, once the source has played to exitTime (fraction of its clip).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.15f;  // crossfade seconds
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

// A state plays its clip at `speed`, times the float parameter `speedParameter` when one is named
// (a run that quickens with the character's speed).
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter{};
};

// States, parameters and transitions shared by every animator that uses them (every character
// built on one rig).
class AnimatorController {
public:
    std::vector<std::string> bones;  // the bone names the clips pose
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        bool defaultValue = false;
        float defaultFloat = 0;
    };
    std::vector<Parameter> parameters;

    AnimatorController& AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1.0f);
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, bool defaultValue = false);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0);
    // Drives a state's speed by a float parameter (the state must exist).
    AnimatorController& SetSpeedParameter(std::string_view state, std::string parameter);
    AnimatorController& AddTransition(AnimatorTransition t);
    const AnimatorState* FindState(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
};

// Plays a controller on its object: triggers, booleans and floats pick transitions, clips
// crossfade, poses go to the named child transforms. With applyRootMotion the clip's root
// displacement moves the object; without it the object stays where game code puts it.
// Clip events fire once each time the playing state's clip passes them (every lap of a loop;
// while crossfading, those of the state being entered), after the frame's pose is applied, so a
// handler may change the animator or destroy its object.
class Animator : public Behaviour {
public:
    std::shared_ptr<AnimatorController> controller;
    bool applyRootMotion = false;
    float speed = 1.0f;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Clip events as they are passed: handlers get the state's name and the event.
    Event<const std::string&, const AnimationEvent&> onClipEvent;

    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const { return currentStateName() == name; }
    bool inTransition() const { return next_ >= 0; }
    float normalizedTime() const;  // of the current state; counts up past 1 for looping clips

    // Advances by dt seconds and poses the bones (Update calls it with the frame's game time).
    void Tick(float dt);
    // Binds bones again (after the model under this object was rebuilt).
    void Rebind();

    void Start() override;
    void Update() override;

private:
    void Bind();
    void Enter(int state, float fade);
    void EvaluateTransitions();
    void Sample(int state, float time, Pose& out);
    void Apply();
    int Param(std::string_view name, AnimatorParameterType type, const char* use) const;
    float StateSpeed(int state) const;
    void CollectEvents(int state, float from, float to);
    void FireEvents();

    struct BoneBinding {
        Transform* transform = nullptr;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1, 0, 0, 0};
    };
    std::vector<BoneBinding> bindings_;
    std::vector<float> values_;  // per parameter; booleans and triggers as 0 or 1
    const AnimatorController* bound_ = nullptr;
    int current_ = -1, next_ = -1;
    float time_ = 0, nextTime_ = 0, fade_ = 0, fadeDuration_ = 0;
    Pose a_, b_, out_, loopEnd_;
    // An event due, pointing into the controller it came from (held, so a handler that swaps
    // the controller cannot free it under the rest): collecting one copies no strings.
    struct Pending {
        std::shared_ptr<const AnimatorController> controller;
        const std::string* state = nullptr;
        const AnimationEvent* event = nullptr;
    };
    std::vector<Pending> pending_;
    glm::vec3 rootA_{0.0f}, rootB_{0.0f};  // root displacement last sampled, per playing state
};

}  // namespace mw
