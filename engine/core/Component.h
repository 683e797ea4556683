#pragma once
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace mw {

class GameObject;
class Transform;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

// What a pointer press, drag or release on an object carries. Screen positions are in
// window pixels with the origin at the top left and y growing downwards.
struct PointerEvent {
    glm::vec2 position{0.0f};       // where the pointer is now
    glm::vec2 delta{0.0f};          // movement since the last event of this press
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec3 worldPosition{0.0f};  // hit point on a 3D/2D object (zero for UI)
    int pointerId = 0;
};

// Something attached to a game object. Every notification is a virtual with an empty
// default; the world calls each one at most once per occasion:
//   Awake      once, when the object is first active in the hierarchy
//   OnEnable   each time the component becomes active and enabled
//   OnDisable  each time it stops being so (also before destruction)
//   OnDestroy  once, when it is destroyed (only if it was awoken)
// Plain components (colliders, renderers) use these to join and leave their systems;
// behaviours add the per-frame notifications.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled, i.e. between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return notifiedEnabled_; }

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // When the window gains or loses the input focus (on phones: comes back from or goes to the
    // background). Only components that are active and enabled are told.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // Asked when the platform would end the run (the window's close button). Returning false
    // keeps the game running; the component then owes the player a way out that calls
    // Engine::Quit (a question about unsaved work, say).
    virtual bool OnApplicationWantsToQuit() { return true; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool notifiedEnabled_ = false;
    bool destroyed_ = false;
    bool pending_ = false;  // queued for its first notifications while a scene or prefab is being built
};

}  // namespace mw
