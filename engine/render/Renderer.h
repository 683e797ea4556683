#pragma once
#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Geometry.h"
#include "engine/render/PixelBuffer.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace mw {

class BlobShadow;
class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;

// Draws the frame when there is a GL context (the window, or a test's hidden one); headless
// it only keeps the lists of cameras and renderers, and no GL call is ever made.
//
// Each enabled camera, in depth order, clears as its flags say and draws what its culling mask
// sees: opaque meshes (front to back, instanced by mesh and texture), blob shadows, transparent
// meshes (back to front), lines, sprites, particles. Then the 2D overlays, in window pixels
// over everything:
//
//   UI contract. Either register a list that lives as long as you do:
//       auto& r = Renderer::Get();  r.AddOverlay(myList, order);  ...  r.RemoveOverlay(myList);
//   and refill it each frame before Render (e.g. in LateFrame), or submit a list for this
//   frame only with r.SubmitOverlay(list) (it must stay alive until Engine::Render()).
//   Registered lists draw in ascending order, then submitted ones in submission order.
//   A list's vertices are window pixels (top-left origin, the same space as the pointer and
//   Screen::width()/height()); colours multiply the texture (null = plain colour); clip
//   rectangles become scissor boxes.
class Renderer : public EngineSystem {
public:
    Renderer();
    ~Renderer() override;

    static Renderer& Get() { return Engine::Get().GetSystem<Renderer>(); }

    void Render() override;
    // Tells the behaviours of each mesh or sprite renderer's object when the renderer comes
    // into an enabled camera's view (OnBecameVisible): on its first frame in view after being
    // out of every view, switched off or new. Runs headless too, after everything has moved.
    void EndOfFrame() override;
    int order() const override { return 1000; }  // after every other system's Render
    // A 3D view is drawn anew every frame (bodies, animators, particles move).
    bool WantsFrames() const override { return !cameras_.empty(); }
    // Whether Render would draw something other than what the last Render drew: a camera's
    // view, an overlay list that changed (or came or went), a texture that changed, a new
    // window size. Loops that present frames only when this holds keep an idle screen free.
    bool PictureChanged() const;

    // Light of the whole scene besides the sun.
    Color ambientLight = Color(0.52f, 0.56f, 0.64f);

    // 2D overlays (see above).
    void AddOverlay(const DrawList2D& list, int order = 0);
    void RemoveOverlay(const DrawList2D& list);
    void SubmitOverlay(const DrawList2D& list);

    // Counted by the last Render().
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int cameras = 0;
        int meshesDrawn = 0;  // mesh renderers that passed the frustum test
        size_t uiBytesUploaded = 0;  // overlay vertices and indices sent to the GPU
    };
    const Stats& stats() const { return stats_; }

    // The framebuffer as an image (top row first); empty without a GL context.
    PixelBuffer ReadPixels() const;

    // Membership, kept by the components themselves in OnEnable/OnDisable.
    template <class T>
    void Join(T& c);
    template <class T>
    void Leave(T& c);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& meshRenderers() const { return meshes_; }
    const Light* sun() const { return lights_.empty() ? nullptr : lights_.front(); }
    uint64_t NextCameraOrder() { return ++cameraOrder_; }

private:
    struct Gpu;
    std::vector<Camera*>& ListOf(Camera*) { return cameras_; }
    std::vector<MeshRenderer*>& ListOf(MeshRenderer*) { return meshes_; }
    std::vector<LineRenderer*>& ListOf(LineRenderer*) { return lines_; }
    std::vector<SpriteRenderer*>& ListOf(SpriteRenderer*) { return sprites_; }
    std::vector<ParticleSystem*>& ListOf(ParticleSystem*) { return particles_; }
    std::vector<BlobShadow*>& ListOf(BlobShadow*) { return shadows_; }
    std::vector<Light*>& ListOf(Light*) { return lights_; }
    void DrawCamera(Camera& cam);
    template <class R>
    bool InView(const R& renderer) const;
    void DrawOverlay(const DrawList2D& list);

    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<LineRenderer*> lines_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<ParticleSystem*> particles_;
    std::vector<BlobShadow*> shadows_;
    std::vector<Light*> lights_;
    struct Overlay {
        const DrawList2D* list;
        int order;
    };
    std::vector<Overlay> overlays_;
    // Per frame, kept to reuse their storage: the views of the enabled cameras, and the
    // objects whose renderers came into view.
    struct View {
        uint32_t cullingMask;
        FrustumPlanes planes;
    };
    std::vector<View> views_;
    std::vector<Ref<GameObject>> cameIntoView_;
    std::vector<const DrawList2D*> submitted_;
    int submittedFrame_ = -1;
    // What the last Render drew, for PictureChanged.
    struct Drawn {
        const DrawList2D* list;
        uint64_t version;
    };
    std::vector<Drawn> drawn_;
    uint64_t drawnTextureChanges_ = 0;
    int drawnWidth_ = -1, drawnHeight_ = -1;
    uint64_t cameraOrder_ = 0;
    Stats stats_;
    std::unique_ptr<Gpu> gpu_;
};

template <class T>
void Renderer::Join(T& c) {
    auto& list = ListOf(static_cast<T*>(nullptr));
    for (T* p : list)
        if (p == &c) return;
    list.push_back(&c);
}

template <class T>
void Renderer::Leave(T& c) {
    auto& list = ListOf(static_cast<T*>(nullptr));
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == &c) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// Leaves the renderer if the engine (and so the renderer) is still there.
template <class T>
void LeaveRenderer(T& c) {
    if (!Engine::Exists()) return;
    if (Renderer* r = Engine::Get().FindSystem<Renderer>()) r->Leave(c);
}

}  // namespace mw
