#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Geometry.h"
#include "engine/render/RendererMember.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace mw {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// Layers that renderers sit on and cameras choose with cullingMask.
namespace Layers {
constexpr int kDefault = 0;
constexpr int kView2D = 8;  // the separate 2D view, seen by its own orthographic camera
constexpr uint32_t Bit(int layer) { return 1u << layer; }
constexpr uint32_t kEverything = 0xFFFFFFFFu;
}  // namespace Layers

// A view into the world. It looks along its transform's +z with +y up; screen positions are
// window pixels with the origin at the top left (as the pointer's), and a screen point's z is
// the distance in front of the camera along its view axis. All of the maths works without a
// window: it reads the drawable size from Screen.
class Camera : public RendererMember<Camera> {
public:
    // Projection.
    bool orthographic = false;
    float fieldOfView = 60.0f;       // vertical, degrees
    float orthographicSize = 5.0f;   // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Drawing.
    float depth = 0.0f;              // lower draws first; a higher one draws over it
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::Hex(0x1B2A49);
    uint32_t cullingMask = Layers::kEverything & ~Layers::Bit(Layers::kView2D);
    // Layers whose volumes presses through this camera can land on; unset, the layers it draws.
    std::optional<uint32_t> pickMask;
    uint32_t pickingMask() const { return pickMask.value_or(cullingMask); }
    Rect rect{0, 0, 1, 1};           // viewport as fractions of the screen, origin top left

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main();
    // Every enabled camera, in draw order (depth, then creation).
    static std::vector<Camera*> allCameras();
    // The same into `out`, reusing its storage.
    static void AllCamerasInto(std::vector<Camera*>& out);

    float aspect() const;
    Rect pixelRect() const;  // viewport in window pixels
    glm::mat4 projectionMatrix() const;    // GL clip space
    glm::mat4 worldToCameraMatrix() const; // view space: x right, y up, looking down -z
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The world point under a screen point at the depth `worldPoint` has in front of this
    // camera: dragging an object maps the pointer into the plane through the object's centre
    // that faces the camera.
    glm::vec3 ScreenToWorldPointAtDepthOf(const glm::vec2& screen, const glm::vec3& worldPoint) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;  // x, y in 0..1 of the viewport, top left
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // The six planes of the view volume, normals inward.
    FrustumPlanes CalculateFrustumPlanes() const;
    bool IsVisible(const glm::vec3& worldPoint) const;  // inside all six planes

    void OnEnable() override;

private:
    friend class Renderer;
    uint64_t order_ = 0;
};

// Planes of any view-projection matrix (GL clip space), normals inward, normalised.
FrustumPlanes CalculateFrustumPlanes(const glm::mat4& viewProjection);

}  // namespace mw
