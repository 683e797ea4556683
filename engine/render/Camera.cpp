/*
 * Turns a camera's transform and lens fields into matrices, and maps points between the world, the
 * viewport and window pixels. The static lookups read the renderer's list of cameras and come back
 * empty or null when there is no engine or renderer. Window size and viewport fractions meet in
 * pixelRect, which the aspect and screen conversions build on. Visibility tests use planes taken
 * from the same view-projection matrix that projects points.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace mw {

// Cameras of equal depth draw in the order they were first switched on.
void Camera::OnEnable() {
    // Zero means not yet numbered, so a camera switched off and on again keeps its first place.
    if (order_ == 0) order_ = Renderer::Get().NextCameraOrder();
    RendererMember::OnEnable();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    AllCamerasInto(out);
    return out;
}

void Camera::AllCamerasInto(std::vector<Camera*>& out) {
    out.clear();
    if (!Engine::Exists()) return;
    Renderer* r = Engine::Get().FindSystem<Renderer>();
    if (!r) return;
    out.assign(r->cameras().begin(), r->cameras().end());
    // Insertion sort: stable, and no scratch storage (a handful of cameras).
    for (size_t i = 1; i < out.size(); ++i) {
        Camera* c = out[i];
        size_t j = i;
        // Depth decides first and order_ breaks ties: (depth, order) pairs (1,1), (0,3), (0,2) end
        // as (0,2), (0,3), (1,1).
        for (; j > 0 && (out[j - 1]->depth != c->depth ? c->depth < out[j - 1]->depth : c->order_ < out[j - 1]->order_);
             --j)
            out[j] = out[j - 1];
        out[j] = c;
    }
}

// Depth plays no part here: the lowest order_ wins, first among tagged cameras, then among all.
Camera* Camera::main() {
    if (!Engine::Exists()) return nullptr;
    Renderer* r = Engine::Get().FindSystem<Renderer>();
    if (!r) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : r->cameras())
        if (!first || c->order_ < first->order_) first = c;
    Camera* tagged = nullptr;
    for (Camera* c : r->cameras())
        if (c->gameObject().tag() == "MainCamera" && (!tagged || c->order_ < tagged->order_)) tagged = c;
    return tagged ? tagged : first;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.w * w, rect.h * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A viewport without height gives 1 instead of dividing by zero.
    return r.h > 0 ? r.w / r.h : 1.0f;
}

glm::mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, nearClipPlane,
                          farClipPlane);
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const glm::mat3 r = glm::mat3_cast(transform().rotation());
    // Rows: right, up and backward (GL cameras look down -z).
    const glm::mat3 v = glm::transpose(glm::mat3(r[0], r[1], -r[2]));
    // The transpose of a rotation is its inverse, and the object's scale stays out of it. An
    // unrotated camera at z = -10 puts the world origin at view z = -10, ten units ahead.
    glm::mat4 m(v);
    m[3] = glm::vec4(-(v * transform().position()), 1.0f);
    return m;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1.0f);
    const float distance = glm::dot(world - transform().position(), transform().forward());
    // In perspective, w is near zero for points level with the camera, where the divide would blow
    // up, so they get the viewport's centre. Points behind have a negative distance, which callers
    // must check, as their x and y still look usable.
    if (std::abs(clip.w) < 1e-12f) return {0.5f, 0.5f, distance};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x + 1) * 0.5f, (1 - ndc.y) * 0.5f, distance};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    const Rect r = pixelRect();
    return {r.x + v.x * r.w, r.y + v.y * r.h, v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Rect r = pixelRect();
    // Undoes the viewport mapping: pixel 480 of a 1920 wide viewport at x = 0 gives -0.5. An empty
    // viewport falls back to the view axis.
    const float nx = r.w > 0 ? (screen.x - r.x) / r.w * 2 - 1 : 0;
    const float ny = r.h > 0 ? 1 - (screen.y - r.y) / r.h * 2 : 0;
    float halfH = orthographicSize;
    // A perspective view widens with distance: at 60 degrees and 10 units ahead, half the height
    // is about 5.77.
    if (!orthographic) halfH = screen.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfW = halfH * aspect();
    const Transform& t = transform();
    return t.position() + t.right() * (nx * halfW) + t.up() * (ny * halfH) + t.forward() * screen.z;
}

glm::vec3 Camera::ScreenToWorldPointAtDepthOf(const glm::vec2& screen, const glm::vec3& worldPoint) const {
    return ScreenToWorldPoint({screen, WorldToScreenPoint(worldPoint).z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // The ray starts on the near plane, not at the camera, so one path serves both projections.
    // The two clip distances must differ, or the direction has no length to normalise.
    const glm::vec3 a = ScreenToWorldPoint({screen, nearClipPlane});
    const glm::vec3 b = ScreenToWorldPoint({screen, farClipPlane});
    return {a, glm::normalize(b - a)};
}

FrustumPlanes CalculateFrustumPlanes(const glm::mat4& m) {
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // GL keeps points with -w <= x, y, z <= w, so each bound is the last row plus or minus
    // another: left, right, bottom, top, near, far.
    const glm::vec4 eq[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    FrustumPlanes out;
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 n(eq[i]);
        const float len = glm::length(n);
        // The offset is divided by the same length as the normal, so plane distances come out in
        // world units.
        out[static_cast<size_t>(i)] = {n / len, eq[i].w / len};
    }
    return out;
}

FrustumPlanes Camera::CalculateFrustumPlanes() const { return mw::CalculateFrustumPlanes(viewProjectionMatrix()); }

bool Camera::IsVisible(const glm::vec3& p) const {
    for (const Plane& pl : CalculateFrustumPlanes())
        if (pl.GetDistanceToPoint(p) < 0) return false;
    return true;
}

}  // namespace mw
