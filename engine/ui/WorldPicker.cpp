/*
 * Finds the world object under a screen point by trying cameras from the end of the list to the
 * start and stopping at the first hit. Each camera may be asked twice, first through 2D physics
 * and then with a 3D ray. The result is written only on a hit.
 */
#include "engine/ui/WorldPicker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace mw::ui {

namespace {
// Null when there is no body or when it sits on the volume's own object, so a body is reported
// only if it is a different object.
template <class Body>
GameObject* BodyObject(Body* body, const GameObject& volume) {
    return body && &body->gameObject() != &volume ? &body->gameObject() : nullptr;
}
}  // namespace

bool PickWorld(glm::vec2 screen, WorldHit& out) {
    static std::vector<Camera*> cams;  // reused: a press is picked on the main thread only
    Camera::AllCamerasInto(cams);
    // Tests before decrementing, so the unsigned index ends cleanly at zero and an empty list is
    // skipped.
    for (size_t i = cams.size(); i-- > 0;) {
        const Camera& cam = *cams[i];
        if (!cam.pixelRect().Contains(screen)) continue;
        const uint32_t view2D = Layers::Bit(Layers::kView2D);
        const uint32_t pickMask = cam.pickingMask();
        if (pickMask & view2D) {
            const glm::vec3 w = cam.ScreenToWorldPoint({screen.x, screen.y, cam.nearClipPlane});
            if (Collider2D* c = Physics2D::OverlapPoint({w.x, w.y})) {
                out.object = &c->gameObject();
                out.body = BodyObject(c->attachedRigidbody(), c->gameObject());
                // The 2D query has no depth, so z comes from the volume found.
                out.point = {w.x, w.y, c->transform().position().z};
                return true;
            }
        }
        // The 2D layer was dealt with above; a camera with no other layers needs no ray.
        const uint32_t mask = pickMask & ~view2D;
        if (mask == 0) continue;
        const Ray ray = cam.ScreenPointToRay(screen);
        RaycastHit hit;
        if (Engine::Get().GetSystem<PhysicsWorld>().Raycast(ray.origin, ray.direction, hit, cam.farClipPlane, mask,
                                                              RayTargets::PointerTargets)) {
            out.object = &hit.collider->gameObject();
            out.body = BodyObject(hit.rigidbody, hit.collider->gameObject());
            out.point = hit.point;
            return true;
        }
    }
    return false;
}

}  // namespace mw::ui
