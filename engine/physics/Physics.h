#pragma once
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

namespace mw {

class Collider;
class GameObject;
class Rigidbody;

// How AddForce / AddTorque changes a body over the next physics step (dt = 0.02 s):
//   Force           Δv = F·dt / mass
//   Acceleration    Δv = a·dt          (mass ignored)
//   Impulse         Δv = J / mass
//   VelocityChange  Δv = v             (mass ignored)
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// The first volume a ray meets.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if it has one
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Layers are 0..31. A layer mask has bit n set for layer n.
constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr uint32_t LayerBit(int layer) { return 1u << static_cast<uint32_t>(layer); }

// The 3D physics facade of the running engine: gravity, the table of which layers meet,
// object layers and ray tests. Everything here is per engine (tests start fresh).
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static glm::vec3 gravity();  // (0, -9.81, 0) unless changed
    static void SetGravity(const glm::vec3& g);

    // The layer of an object (0 unless set). Colliders and bodies take it from their object.
    static int GetLayer(const GameObject& object);
    static void SetLayer(GameObject& object, int layer);

    // Whether volumes on layers a and b meet (contacts and triggers). All pairs meet at first.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // The nearest volume along the ray from `origin` (direction need not be unit length)
    // within maxDistance whose layer is in layerMask. Trigger volumes are hit unless
    // hitTriggers is false. Objects moved by code since the last step are seen where they are.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                        bool hitTriggers = true);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        uint32_t layerMask = kAllLayers);
};

}  // namespace mw
