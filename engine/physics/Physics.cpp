/*
 * Forwards the static 3D and 2D physics calls to the systems of the running engine, so no state is
 * kept here. Layers and the table of which of them meet live in one PhysicsLayers system shared by
 * both worlds, so a change there is stored first and then passed on to each world that exists.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace mw {

namespace {
PhysicsWorld& Sim() { return Engine::Get().GetSystem<PhysicsWorld>(); }
PhysicsWorld2D& Sim2D() { return Engine::Get().GetSystem<PhysicsWorld2D>(); }
PhysicsLayers& Layers() { return Engine::Get().GetSystem<PhysicsLayers>(); }
}  // namespace

glm::vec3 Physics::gravity() { return Sim().gravity(); }
void Physics::SetGravity(const glm::vec3& g) { Sim().SetGravity(g); }
int Physics::GetLayer(const GameObject& object) { return Layers().LayerOf(object); }

void Physics::SetLayer(GameObject& object, int layer) {
    // When the layer system returns false, neither world is told and the call ends.
    if (!Layers().SetLayer(object, layer)) return;
    // Worlds not made yet have nothing of the object to tell.
    if (PhysicsWorld* world = Engine::Get().FindSystem<PhysicsWorld>()) world->LayerChanged(object);
    if (PhysicsWorld2D* world = Engine::Get().FindSystem<PhysicsWorld2D>()) world->LayerChanged(object);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Both worlds hear of a change to the table, since 3D and 2D volumes follow the same one.
    if (!Layers().IgnoreLayerCollision(a, b, ignore)) return;
    if (PhysicsWorld* world = Engine::Get().FindSystem<PhysicsWorld>()) world->LayerTableChanged();
    if (PhysicsWorld2D* world = Engine::Get().FindSystem<PhysicsWorld2D>()) world->LayerTableChanged();
}

// The table answers whether two layers meet, so the result is turned round.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !Layers().LayersMeet(a, b); }

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, bool hitTriggers) {
    return Sim().Raycast(origin, direction, hit, maxDistance, layerMask,
                         hitTriggers ? RayTargets::SolidsAndTriggers : RayTargets::Solids);
}

// For callers who only need a yes or no: the hit details are dropped, and trigger volumes count
// with no way to leave them out, unlike in the overload above.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask) {
    RaycastHit hit;
    return Sim().Raycast(origin, direction, hit, maxDistance, layerMask, RayTargets::SolidsAndTriggers);
}

glm::vec2 Physics2D::gravity() { return Sim2D().gravity(); }
void Physics2D::SetGravity(const glm::vec2& g) { Sim2D().SetGravity(g); }
Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask) {
    return Sim2D().OverlapPoint(point, layerMask);
}

}  // namespace mw
