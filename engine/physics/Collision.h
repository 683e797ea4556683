#pragma once
#include <glm/glm.hpp>

namespace mw {

class Collider;
class Collider2D;
class GameObject;
class Rigidbody;
class Rigidbody2D;
class Transform;

// The beginning of a solid contact, as seen by one of the two objects. Everything names the
// other object; the normal points from the other object towards this one (the way this one
// is pushed), and relativeVelocity is this body's velocity minus the other's just before the
// contact.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // null for a static volume
    Transform* transform = nullptr;
    Collider* thisCollider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 relativeVelocity{0.0f};
};

// The 2D counterpart: positions in the 2D world's units (see Physics2D.h).
struct Collision2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Collider2D* otherCollider = nullptr;  // this object's own collider
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    glm::vec2 relativeVelocity{0.0f};
};

}  // namespace mw
