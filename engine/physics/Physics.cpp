#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace mw {

namespace {
PhysicsWorld& Sim() { return Engine::Get().GetSystem<PhysicsWorld>(); }
}  // namespace

glm::vec3 Physics::gravity() { return Sim().gravity(); }
void Physics::SetGravity(const glm::vec3& g) { Sim().SetGravity(g); }
int Physics::GetLayer(const GameObject& object) { return Sim().LayerOf(object); }
void Physics::SetLayer(GameObject& object, int layer) { Sim().SetLayer(object, layer); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { Sim().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !Sim().LayersMeet(a, b); }

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, bool hitTriggers) {
    return Sim().Raycast(origin, direction, hit, maxDistance, layerMask,
                         hitTriggers ? RayTargets::SolidsAndTriggers : RayTargets::Solids);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask) {
    RaycastHit hit;
    return Sim().Raycast(origin, direction, hit, maxDistance, layerMask, RayTargets::SolidsAndTriggers);
}

glm::vec2 Physics2D::gravity() { return Sim().gravity2D(); }
void Physics2D::SetGravity(const glm::vec2& g) { Sim().SetGravity2D(g); }
Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask) {
    return Sim().OverlapPoint(point, layerMask);
}

}  // namespace mw
