/*
 * Draws a frame with OpenGL: first what the cameras show, then the 2D overlay lists on top. Render
 * creates the GPU objects for the current context when needed and draws the cameras by depth. For
 * a camera, DrawCamera culls and sorts meshes into instanced batches and builds shadows, lines,
 * sprites and particles as flat triangles. DrawOverlay then draws the lists, keeping the last one
 * uploaded in its buffers, and records what it drew so PictureChanged can tell whether a new frame
 * would differ. EndOfFrame separately works out which renderers have just come into a camera's
 * view and notifies their objects.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace mw {

namespace {

// A mat4 input takes four attribute locations, so iModel fills 4 to 7 and iColor comes at 8;
// drawRuns sets up the same numbers. Normals go through the inverse transpose so they stay
// perpendicular under uneven scale: with scale (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1,
// 0). The fragment shader restores its length.
const char* kLitVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec4 uTexST;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * (iModel * vec4(aPos, 1.0));
    vNormal = transpose(inverse(mat3(iModel))) * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor * iColor;
}
)";

// uSunDir is the way the light travels, hence the minus sign in the dot product. Back faces flip
// their normal so double-sided materials are lit on both sides. uLit at 0 leaves the base colour
// untouched and at 1 applies the full light; alpha is never lit.
const char* kLitFs = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uLit;
out vec4 oColor;
void main() {
    vec4 base = texture(uTex, vUv) * vColor;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0);
    oColor = vec4(base.rgb * mix(vec3(1.0), light, uLit), base.a);
}
)";

// Lines, sprites, particles and shadows: coloured, textured, unlit triangles in world space;
// the 2D overlay uses the same shader with a pixel projection.
const char* kFlatVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Untextured geometry binds the white texture, so the product is then just the vertex colour.
const char* kFlatFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor; }
)";

// Positions are pixels with y pointing down, turned into clip space with y pointing up. On an 800
// by 600 screen (0, 0) becomes (-1, 1), (400, 300) becomes (0, 0) and (800, 600) becomes (1, -1).
const char* kUiVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// The 2D overlay: texture coordinates far below zero mark plain-colour shapes (see DrawList2D).
const char* kUiFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = (vUv.x < -4.0 ? vec4(1.0) : texture(uTex, vUv)) * vColor; }
)";

// A failed compile is logged and the shader name is returned all the same; linking with it then
// fails and logs as well. The caller owns the shader.
GLuint Compile(GLenum type, const char* src) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("render: shader does not compile: {}", log);
    }
    return s;
}

// Returns the program even when linking fails, after logging. EnsureWorldPrograms takes a nonzero
// name as done, so a broken shader is reported once and not again at each frame.
GLuint Link(const char* vs, const char* fs) {
    const GLuint p = glCreateProgram();
    const GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("render: shader does not link: {}", log);
    }
    // A shader attached to a program is only marked for deletion here; GL frees it together with
    // the program.
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

// A soft round dot, white with alpha falling to zero at the rim: particles and blob shadows.
std::unique_ptr<Texture> MakeSoftDot() {
    constexpr int n = 64;
    PixelBuffer img(n, n, Color(1, 1, 1, 0));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Maps pixel centres to -1..1 on both axes: x = 0 gives 0.5 / 64 * 2 - 1 = -0.984 and
            // x = 63 gives 0.984, so the dot is symmetric.
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Corners lie about 1.39 from the centre; the clamp keeps their alpha at 0 instead of
            // going negative.
            const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            // Smoothstep: 0.5 stays 0.5 while 0.25 drops to 0.156, and the slope is flat at centre
            // and rim, so no edge shows. The colour stays white where alpha is 0, so filtering
            // does not darken the rim.
            img.SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
        }
    return std::make_unique<Texture>(std::move(img));
}

// Puts `bytes` of data into the bound buffer: into its storage when they fit, else into new
// storage of twice the size (so a growing list settles after a few frames). With a range of
// bytes [from, to) given, only that part is sent when the storage is kept (the rest of the
// buffer already holds the same data). The bytes sent.
size_t Upload(GLenum target, size_t& capacity, const void* data, size_t bytes, size_t from = 0,
              size_t to = SIZE_MAX) {
    if (bytes == 0) return 0;
    // With a capacity of 100 bytes, a request for 150 allocates 200 and a request for 500
    // allocates 500.
    if (bytes > capacity) {
        capacity = std::max<size_t>(bytes, capacity * 2);
        // New storage starts without the old contents, so a partial range is no longer enough and
        // is widened to the whole data.
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
        from = 0, to = bytes;
    }
    // Clamps the default SIZE_MAX, and any range reaching past the end of the data, to what there
    // is to send.
    to = std::min(to, bytes);
    if (from >= to) return 0;
    glBufferSubData(target, static_cast<GLintptr>(from), static_cast<GLsizeiptr>(to - from),
                    static_cast<const char*>(data) + from);
    return to - from;
}

// Points vertex attribute `index` at `size` floats, `offset` bytes into each `stride`-byte
// vertex of the bound buffer.
void FloatAttribute(GLuint index, GLint size, GLsizei stride, size_t offset) {
    // Both calls write into the bound vertex array, and the pointer also captures the buffer bound
    // to GL_ARRAY_BUFFER at this moment. Bind both before calling. The offset travels as a pointer
    // because that is how GL takes a byte offset into a buffer.
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

// A vertex of position, uv and colour, at the locations the flat and overlay shaders read them.
template <typename Vertex>
void PositionUvColorLayout() {
    constexpr GLsizei stride = sizeof(Vertex);
    // The component count follows from the type of the position: a glm::vec3 gives 12 / 4 = 3, a
    // glm::vec2 gives 2. The uv and colour must be two and four packed floats.
    FloatAttribute(0, static_cast<GLint>(sizeof(Vertex::position) / sizeof(float)), stride, offsetof(Vertex, position));
    FloatAttribute(1, 2, stride, offsetof(Vertex, uv));
    FloatAttribute(2, 4, stride, offsetof(Vertex, color));
}

// Per-instance input of kLitVs. The model must stay the first member: drawRuns addresses its
// columns from the start of the struct, while the colour goes through offsetof.
struct Instance {
    glm::mat4 model;
    Color color;
};

// Positions are already in world space, so the flat shader needs no model matrix and shapes from
// different objects can share one draw.
struct FlatVertex {
    glm::vec3 position;
    glm::vec2 uv;
    Color color;
};

}  // namespace

// The GL objects belonging to one context, with the CPU lists that feed them. Render builds a new
// one when the context changes, since the names held here mean nothing in another.
struct Renderer::Gpu {
    uint64_t context = 0;
    GLuint lit = 0, flat = 0, ui = 0;
    GLint litViewProj = -1, litTexST = -1, litSunDir = -1, litSunColor = -1, litAmbient = -1, litLit = -1, litTex = -1;
    GLint flatViewProj = -1, flatTex = -1, uiScreen = -1, uiTex = -1;
    GLuint instanceBuffer = 0;
    GLuint flatVao = 0, flatVbo = 0;
    GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
    // Storage of each buffer in bytes (grown, never re-specified for data that fits), and the
    // overlay list whose contents the UI buffers hold.
    size_t instanceBytes = 0, flatBytes = 0, uiVboBytes = 0, uiIboBytes = 0;
    // Null until the first upload, so the first list goes in whole. The version tells whether the
    // same list was edited since.
    const DrawList2D* uiList = nullptr;
    uint64_t uiVersion = 0;
    std::unique_ptr<Texture> softDot;

    // Per-camera scratch, kept between frames so drawing allocates nothing once warm.
    struct Item {
        // Borrowed pointers, used during one DrawCamera call; the lists are refilled at the next.
        const Mesh* mesh;
        const Texture* texture;
        bool lit, doubleSided;
        glm::vec4 texST;  // texture scale (xy) and offset (zw)
        // Distance of the bounds' centre along the camera's forward axis, not the straight-line
        // distance to the camera.
        float depth;
        glm::mat4 model;
        Color color;
    };
    std::vector<Item> opaque, transparent;
    std::vector<Instance> instances;
    // A run of vertices in flatVerts sharing one texture. The order of the runs is the order they
    // are drawn in.
    struct FlatDraw {
        const Texture* texture;
        GLint first;
        GLsizei count;
    };
    std::vector<FlatVertex> flatVerts;
    std::vector<FlatDraw> flatDraws;
    std::vector<const SpriteRenderer*> spriteOrder;
    std::vector<const DrawList2D*> overlayOrder;

    // Needs a current context. The instance buffer gets no vertex array of its own, since drawRuns
    // attaches it to the mesh being drawn.
    void Init() {
        context = gl::CurrentContext();
        ui = Link(kUiVs, kUiFs);
        uiScreen = glGetUniformLocation(ui, "uScreen");
        uiTex = glGetUniformLocation(ui, "uTex");
        glGenBuffers(1, &instanceBuffer);

        glGenVertexArrays(1, &flatVao);
        glGenBuffers(1, &flatVbo);
        glBindVertexArray(flatVao);
        glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
        // The attributes refer to flatVbo by name, so Upload may later give that buffer new
        // storage without setting up the vertex array again.
        PositionUvColorLayout<FlatVertex>();

        glGenVertexArrays(1, &uiVao);
        glGenBuffers(1, &uiVbo);
        glGenBuffers(1, &uiIbo);
        glBindVertexArray(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        // The element buffer binding is part of the vertex array's state, so it has to be made
        // while uiVao is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
        PositionUvColorLayout<Vertex2D>();
        // Unbinding keeps later buffer and attribute calls from altering uiVao.
        glBindVertexArray(0);
        softDot = MakeSoftDot();
        opaque.reserve(1024);
        transparent.reserve(256);
        instances.reserve(1024);
        flatVerts.reserve(4096);
        flatDraws.reserve(64);
    }

    // The 3D programs, linked when a camera first draws: a game that opens on a menu does
    // not compile them before its first picture.
    void EnsureWorldPrograms() {
        // The lit program stands for both: they are linked together, right below.
        if (lit) return;
        lit = Link(kLitVs, kLitFs);
        flat = Link(kFlatVs, kFlatFs);
        litViewProj = glGetUniformLocation(lit, "uViewProj");
        litTexST = glGetUniformLocation(lit, "uTexST");
        litSunDir = glGetUniformLocation(lit, "uSunDir");
        litSunColor = glGetUniformLocation(lit, "uSunColor");
        litAmbient = glGetUniformLocation(lit, "uAmbient");
        litLit = glGetUniformLocation(lit, "uLit");
        litTex = glGetUniformLocation(lit, "uTex");
        flatViewProj = glGetUniformLocation(flat, "uViewProj");
        flatTex = glGetUniformLocation(flat, "uTex");
    }

    void Release() {
        if (context != gl::CurrentContext()) return;  // that context is gone with its objects
        // GL ignores the name 0, so this also holds when no camera ever drew and the world
        // programs were not linked.
        glDeleteProgram(lit);
        glDeleteProgram(flat);
        glDeleteProgram(ui);
        const GLuint buffers[] = {instanceBuffer, flatVbo, uiVbo, uiIbo};
        glDeleteBuffers(4, buffers);
        const GLuint vaos[] = {flatVao, uiVao};
        glDeleteVertexArrays(2, vaos);
    }
};

Renderer::Renderer() = default;

// There is nothing to release when Render never ran with a context.
Renderer::~Renderer() {
    if (gpu_) gpu_->Release();
}

// Keeps the address, so the list must stay alive and in place until it is removed. Adding a list
// again moves it: with A and B both at order 0, adding A once more at 0 draws B first and then A
// on top.
void Renderer::AddOverlay(const DrawList2D& list, int order) {
    RemoveOverlay(list);
    overlays_.push_back({&list, order});
    std::stable_sort(overlays_.begin(), overlays_.end(), [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
}

// Matches by address, not by content; a list that was not added is no error.
void Renderer::RemoveOverlay(const DrawList2D& list) {
    std::erase_if(overlays_, [&](const Overlay& o) { return o.list == &list; });
}

// Queues a list for the current frame only; it is drawn after the added overlays, in order of
// submission. The address is kept, so the list must outlive this frame's Render.
void Renderer::SubmitOverlay(const DrawList2D& list) {
    // Lists from an earlier frame are stale (headless nobody draws them): start afresh.
    if (submittedFrame_ != Time::frameCount()) submitted_.clear(), submittedFrame_ = Time::frameCount();
    submitted_.push_back(&list);
}

// Without a GL context this only resets the counters, leaving the record of the last drawn picture
// as it was.
void Renderer::Render() {
    stats_ = {};
    if (!gl::CurrentContext()) return;
    if (!gpu_ || gpu_->context != gl::CurrentContext()) {
        gpu_ = std::make_unique<Gpu>();
        gpu_->Init();
    }
    const int w = Screen::width(), h = Screen::height();
    glViewport(0, 0, w, h);
    // glClear obeys the scissor rectangle and the depth mask, so both are reset first or part of
    // the old frame would remain. The black shows where no camera draws.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Draw order: depth, then creation (unique, so a plain sort is stable and allocates nothing).
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->order_ < b->order_;
    });
    for (Camera* cam : cameras_) DrawCamera(*cam);

    // Cameras set the viewport to their own rectangles, whereas overlays span the whole screen.
    glViewport(0, 0, w, h);
    // DrawOverlay refills this in drawing order, the order in which PictureChanged compares it.
    drawn_.clear();
    // Every picture of the lists is painted before the first of them is drawn: painting a
    // picture may add letters to the glyph atlas, and changing a texture already drawn from in
    // this frame makes the driver wait for those draws (or upload it twice).
    auto prepare = [](const DrawList2D& list) {
        for (const DrawList2D::Batch& b : list.batches())
            if (b.texture && b.indexCount > 0) b.texture->PrepareToDraw();
    };
    for (const Overlay& o : overlays_) prepare(*o.list);
    if (submittedFrame_ == Time::frameCount())
        for (const DrawList2D* l : submitted_) prepare(*l);
    for (const Overlay& o : overlays_) DrawOverlay(*o.list);
    if (submittedFrame_ == Time::frameCount())
        for (const DrawList2D* l : submitted_) DrawOverlay(*l);
    glBindVertexArray(0);
    // Read after drawing, so texture changes made while preparing this picture do not count as a
    // reason to draw it again.
    drawnTextureChanges_ = Texture::changes();
    drawnWidth_ = w;
    drawnHeight_ = h;
}

// Whether drawing now could give a different picture from the last Render. Any camera at all
// counts as a change, because the 3D scene is not tracked; a picture of overlays alone is compared
// by screen size, texture changes and the lists with their versions.
bool Renderer::PictureChanged() const {
    if (!cameras_.empty() || drawnWidth_ != Screen::width() || drawnHeight_ != Screen::height() ||
        drawnTextureChanges_ != Texture::changes())
        return true;
    size_t i = 0;
    auto same = [&](const DrawList2D* l) {
        // Compares one list with the next entry drawn and steps on if they match. It fails on
        // another list, another version or more lists than before.
        if (i >= drawn_.size() || drawn_[i].list != l || drawn_[i].version != l->version()) return false;
        ++i;
        return true;
    };
    for (const Overlay& o : overlays_)
        if (!same(o.list)) return true;
    if (submittedFrame_ == Time::frameCount())
        for (const DrawList2D* l : submitted_)
            if (!same(l)) return true;
    // Catches lists that went away: with three drawn last time and two now, both match but i ends
    // at 2, not 3.
    return i != drawn_.size();
}

namespace {
// Where a renderer is drawn (it has a mesh or a sprite).
Bounds DrawnBounds(const MeshRenderer& mr) { return mr.mesh->bounds().Transformed(mr.transform().renderMatrix()); }

// The pivot is a fraction of the size, measured from the lower left. Size (2, 4) with pivot (0.5,
// 0) gives a flat box from (-1, 0) to (1, 4) before the transform. The sprite must not be null.
Bounds DrawnBounds(const SpriteRenderer& sr) {
    const glm::vec2 size = sr.sprite->worldSize();
    const glm::vec2 lo = -sr.sprite->pivot * size;
    const Bounds local = Bounds::FromMinMax({lo, 0.0f}, {lo + size, 0.0f});
    return local.Transformed(sr.transform().renderMatrix());
}
}  // namespace

// Tests against views_, which EndOfFrame must have filled first. One camera showing the renderer's
// layer and containing its bounds is enough.
template <class R>
bool Renderer::InView(const R& r) const {
    // Only what is drawn can be seen.
    if constexpr (std::is_same_v<R, SpriteRenderer>) {
        if (!r.sprite) return false;
    } else {
        if (!r.mesh) return false;
    }
    const Bounds b = DrawnBounds(r);
    for (const View& v : views_)
        if ((v.cullingMask & Layers::Bit(r.layer)) && TestPlanesAABB(v.planes, b)) return true;
    return false;
}

// Calls no GL itself, so visibility does not depend on anything having been drawn.
void Renderer::EndOfFrame() {
    views_.clear();
    for (const Camera* cam : cameras_) {
        const Rect pr = cam->pixelRect();
        // A camera with an empty rectangle shows nothing and so adds no view.
        if (pr.w > 0 && pr.h > 0) views_.push_back({cam->cullingMask, CalculateFrustumPlanes(cam->viewProjectionMatrix())});
    }
    cameIntoView_.clear();
    auto look = [&](auto* r) {
        // An object is noted just when its renderer goes from unseen to seen. The flag is stored
        // for the renderers before any handler runs, so one that stays in view is not reported
        // again next frame.
        const bool seen = !views_.empty() && InView(*r);
        if (seen && !r->seen_) cameIntoView_.emplace_back(&r->gameObject());
        r->seen_ = seen;
    };
    for (MeshRenderer* r : meshes_) look(r);
    for (SpriteRenderer* r : sprites_) look(r);
    // Told afterwards: handlers may switch renderers on or off, or destroy them.
    for (const Ref<GameObject>& object : cameIntoView_)
        if (GameObject* g = object.get(); g && g->activeInHierarchy() && !g->destroyed())
            g->ForEachActiveBehaviour([](Behaviour& b) { b.OnBecameVisible(); });
    cameIntoView_.clear();
}

// The passes depend on their order: opaque meshes fill the depth buffer, then shadows, transparent
// meshes and the remaining flat shapes blend over them. Render must have set gpu_ first.
void Renderer::DrawCamera(Camera& cam) {
    Gpu& g = *gpu_;
    g.EnsureWorldPrograms();
    ++stats_.cameras;
    const int sh = Screen::height();
    const Rect pr = cam.pixelRect();
    // The camera's rectangle counts from the top of the screen, GL's from the bottom. With a
    // screen height of 600, y = 0 and h = 300 give 600 - 0 - 300 = 300, the upper half.
    const GLint vx = static_cast<GLint>(std::lround(pr.x)), vy = static_cast<GLint>(std::lround(sh - pr.y - pr.h));
    const GLsizei vw = static_cast<GLsizei>(std::lround(pr.w)), vh = static_cast<GLsizei>(std::lround(pr.h));
    if (vw <= 0 || vh <= 0) return;
    glViewport(vx, vy, vw, vh);
    // The viewport does not limit glClear; the scissor does. Without it a split-screen camera
    // would wipe the pictures of the others.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    glDepthMask(GL_TRUE);
    if (cam.clearFlags == CameraClearFlags::SolidColor) {
        const Color c = cam.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    const glm::mat4 viewProj = cam.viewProjectionMatrix();
    // The matrix takes world positions, so these planes are in world space, as are the bounds
    // tested against them.
    const FrustumPlanes planes = CalculateFrustumPlanes(viewProj);
    const glm::vec3 camPos = cam.transform().position(), camFwd = cam.transform().forward();
    const glm::vec3 camRight = cam.transform().right(), camUp = cam.transform().up();

    // Gather the meshes this camera sees.
    g.opaque.clear();
    g.transparent.clear();
    for (const MeshRenderer* mr : meshes_) {
        if (!mr->mesh || !(cam.cullingMask & Layers::Bit(mr->layer))) continue;
        // Interpolated bodies (and what rides on them) are drawn between physics steps.
        const glm::mat4 model = mr->transform().renderMatrix();
        const Bounds b = mr->mesh->bounds().Transformed(model);
        if (!TestPlanesAABB(planes, b)) continue;
        ++stats_.meshesDrawn;
        // A mesh without a material is drawn white, lit, single-sided and opaque.
        const Material* mat = mr->sharedMaterial().get();
        const Texture* tex = mat && mat->mainTexture() ? mat->mainTexture().get() : Texture::White().get();
        const glm::vec4 st = mat ? glm::vec4(mat->mainTextureScale, mat->mainTextureOffset) : glm::vec4(1, 1, 0, 0);
        Gpu::Item item{mr->mesh.get(), tex, mat ? mat->lit : true, mat && mat->doubleSided, st,
                       glm::dot(b.center - camPos, camFwd), model, mat ? mat->color() : Color::White()};
        (mat && mat->renderMode == RenderMode::Transparent ? g.transparent : g.opaque).push_back(item);
    }
    // These fields are uniforms or GL state and must be equal across an instanced draw; model and
    // colour may differ because they travel with the instance. A field added here belongs in the
    // opaque sort too, or equal items will not end up side by side.
    auto sameBatch = [](const Gpu::Item& a, const Gpu::Item& b) {
        return a.mesh == b.mesh && a.texture == b.texture && a.lit == b.lit && a.doubleSided == b.doubleSided &&
               a.texST == b.texST;
    };
    // Groups equal batches together; the pointer order has no meaning beyond that. Within a batch
    // nearer items come first, so hidden pixels behind them can fail the depth test early.
    std::sort(g.opaque.begin(), g.opaque.end(), [](const Gpu::Item& a, const Gpu::Item& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.texture != b.texture) return a.texture < b.texture;
        if (a.lit != b.lit) return a.lit < b.lit;
        if (a.doubleSided != b.doubleSided) return a.doubleSided < b.doubleSided;
        for (int k = 0; k < 4; ++k)
            if (a.texST[k] != b.texST[k]) return a.texST[k] < b.texST[k];
        return a.depth < b.depth;
    });
    // Blending depends on order, so these go from far to near. They share a draw call only where
    // neighbours happen to match.
    std::sort(g.transparent.begin(), g.transparent.end(), [](const Gpu::Item& a, const Gpu::Item& b) { return a.depth > b.depth; });

    // Instance data for both lists in one upload.
    g.instances.clear();
    // Must follow the sorting: drawRuns expects opaque item i at index i and transparent item i at
    // opaque.size() + i.
    for (const auto& i : g.opaque) g.instances.push_back({i.model, i.color});
    for (const auto& i : g.transparent) g.instances.push_back({i.model, i.color});
    glBindBuffer(GL_ARRAY_BUFFER, g.instanceBuffer);
    Upload(GL_ARRAY_BUFFER, g.instanceBytes, g.instances.data(), g.instances.size() * sizeof(Instance));

    glUseProgram(g.lit);
    glUniformMatrix4fv(g.litViewProj, 1, GL_FALSE, &viewProj[0][0]);
    // Light used when the scene has no sun. The shader does not normalise the direction, so that
    // happens here.
    glm::vec3 sunDir = glm::normalize(glm::vec3(0.35f, -0.8f, 0.45f));
    Color sunColor(0.85f, 0.82f, 0.76f);
    if (const Light* sun = this->sun()) {
        sunDir = sun->transform().forward();
        sunColor = sun->color * Color(sun->intensity, sun->intensity, sun->intensity, 1);
    }
    glUniform3f(g.litSunDir, sunDir.x, sunDir.y, sunDir.z);
    glUniform3f(g.litSunColor, sunColor.r, sunColor.g, sunColor.b);
    glUniform3f(g.litAmbient, ambientLight.r, ambientLight.g, ambientLight.b);
    // The sampler reads texture unit 0, the unit made active on the next line.
    glUniform1i(g.litTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Our view is a mirror of GL's (left-handed), so outward faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

    // Turns a sorted list into one instanced draw per run of equal batches. For items A A A B with
    // base 10, it draws three instances of A from index 10 and one of B from index 13. The lit
    // program must be in use.
    auto drawRuns = [&](const std::vector<Gpu::Item>& items, size_t instanceBase) {
        size_t i = 0;
        while (i < items.size()) {
            size_t j = i + 1;
            while (j < items.size() && sameBatch(items[i], items[j])) ++j;
            const Gpu::Item& it = items[i];
            // A mesh that cannot be bound skips its whole run; i still moves on to j below.
            if (it.mesh->Bind()) {
                // The attribute pointers capture the buffer bound now, so it has to be the
                // instance buffer, whatever binding the mesh.
                glBindBuffer(GL_ARRAY_BUFFER, g.instanceBuffer);
                // OpenGL 3.3 draws have no first-instance argument, so the run is selected by
                // moving the attribute pointers: base 10 and i = 3 start 13 instances into the
                // buffer.
                const size_t offset = (instanceBase + i) * sizeof(Instance);
                // The model matrix's four columns at 4..7 and the colour at 8, one per instance.
                for (GLuint c = 0; c < 4; ++c) {
                    FloatAttribute(4 + c, 4, sizeof(Instance), offset + sizeof(glm::vec4) * c);
                    // A divisor of 1 moves on once per instance instead of once per vertex.
                    glVertexAttribDivisor(4 + c, 1);
                }
                FloatAttribute(8, 4, sizeof(Instance), offset + offsetof(Instance, color));
                glVertexAttribDivisor(8, 1);
                glBindTexture(GL_TEXTURE_2D, it.texture->Bind());
                glUniform1f(g.litLit, it.lit ? 1.0f : 0.0f);
                glUniform4f(g.litTexST, it.texST.x, it.texST.y, it.texST.z, it.texST.w);
                if (it.doubleSided) glDisable(GL_CULL_FACE);
                else glEnable(GL_CULL_FACE);
                const GLsizei count = static_cast<GLsizei>(it.mesh->indices().size());
                glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(j - i));
                ++stats_.drawCalls;
                // Counts the mesh once for each instance drawn.
                stats_.triangles += static_cast<int>(it.mesh->triangleCount() * (j - i));
            }
            i = j;
        }
    };

    glDisable(GL_BLEND);
    drawRuns(g.opaque, 0);
    glDisable(GL_CULL_FACE);

    // Everything after the opaque pass blends and leaves depth alone.
    glEnable(GL_BLEND);
    // Alpha gets factors of its own so the target's alpha stays a true coverage. Half-transparent
    // over opaque gives 0.5 + 1 * 0.5 = 1; with the colour factors it would be 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // These surfaces are still hidden by opaque ones, but do not hide each other.
    glDepthMask(GL_FALSE);

    // Flat geometry: shadows first (on the ground, under the transparent meshes), then
    // transparent meshes, then lines, sprites and particles.
    g.flatVerts.clear();
    g.flatDraws.clear();
    // Adds two triangles, a b c and a c d, as six vertices, since flat geometry is drawn without
    // indices.
    auto quad = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, glm::vec4 uv,
                    const Color& ca, const Color& cb, const Color& cc, const Color& cd) {
        // a bottom left, b top left, c top right, d bottom right; uv = (u0, v0) top left.
        g.flatVerts.push_back({a, {uv.x, uv.w}, ca});
        g.flatVerts.push_back({b, {uv.x, uv.y}, cb});
        g.flatVerts.push_back({c, {uv.z, uv.y}, cc});
        g.flatVerts.push_back({a, {uv.x, uv.w}, ca});
        g.flatVerts.push_back({c, {uv.z, uv.y}, cc});
        g.flatVerts.push_back({d, {uv.z, uv.w}, cd});
    };
    // Continues the last run when it has the same texture and ends where the new vertices start.
    // Two shadows in a row thus become one run of 12 vertices instead of two of 6. Call endDraw
    // after adding the vertices, as it is what sets the count.
    auto beginDraw = [&](const Texture* t) {
        const GLint first = static_cast<GLint>(g.flatVerts.size());
        if (!g.flatDraws.empty() && g.flatDraws.back().texture == t &&
            g.flatDraws.back().first + g.flatDraws.back().count == first)
            return;
        g.flatDraws.push_back({t, first, 0});
    };
    auto endDraw = [&] {
        if (!g.flatDraws.empty())
            g.flatDraws.back().count = static_cast<GLsizei>(g.flatVerts.size()) - g.flatDraws.back().first;
    };

    // Blob shadows.
    const size_t shadowDraw = g.flatDraws.size();
    for (const BlobShadow* s : shadows_) {
        // Shadows count as being on the default layer, so a camera that does not show it skips
        // them all.
        if (!(cam.cullingMask & Layers::Bit(Layers::kDefault))) break;
        const glm::vec3 p = s->transform().renderPosition();
        // An object below its ground height is treated as standing on it.
        const float height = std::max(0.0f, p.y - s->groundY);
        // With a fadeHeight of 4, a height of 1 gives 0.75 and a height of 4 gives 0. The lower
        // limit of 0.01 avoids dividing by zero.
        const float fade = std::clamp(1.0f - height / std::max(0.01f, s->fadeHeight), 0.0f, 1.0f);
        if (fade <= 0) continue;
        // The shadow shrinks as it fades: at fade 0.5 the radius is 0.85 of the full one.
        const float r = s->radius * (0.7f + 0.3f * fade);
        // Lifted slightly so the shadow does not flicker against ground at the same height.
        const float y = s->groundY + 0.01f;
        const Color c(0, 0, 0, s->opacity * fade);
        beginDraw(g.softDot.get());
        quad({p.x - r, y, p.z - r}, {p.x - r, y, p.z + r}, {p.x + r, y, p.z + r}, {p.x + r, y, p.z - r}, {0, 0, 1, 1}, c, c, c, c);
        endDraw();
    }
    const size_t shadowEnd = g.flatDraws.size();

    // Lines: a strip that turns to face the camera.
    for (const LineRenderer* l : lines_) {
        if (!(cam.cullingMask & Layers::Bit(l->layer))) continue;
        glm::vec3 a = l->GetPosition(0), b = l->GetPosition(1);
        if (!l->useWorldSpace) {
            const glm::mat4 m = l->transform().renderMatrix();
            a = glm::vec3(m * glm::vec4(a, 1.0f));
            b = glm::vec3(m * glm::vec4(b, 1.0f));
        }
        // Orthographic view rays are parallel, so one direction serves for them; in perspective it
        // depends on where the line is, taken at its midpoint.
        const glm::vec3 toCam = cam.orthographic ? -camFwd : camPos - (a + b) * 0.5f;
        // The cross product is perpendicular to both the line and the view, so the strip shows its
        // full width to the camera.
        glm::vec3 side = glm::cross(b - a, toCam);
        const float len = glm::length(side);
        // A line of no length, or one pointing straight at the camera, has no sideways direction;
        // skipping it also avoids a division by zero.
        if (len < 1e-8f) continue;
        side /= len;
        // Half the width goes to either side, and different widths at the two ends make the strip
        // taper.
        const glm::vec3 sa = side * (l->startWidth * 0.5f), sb = side * (l->endWidth * 0.5f);
        beginDraw(Texture::White().get());
        quad(a - sa, a + sa, b + sb, b - sb, {0, 0, 1, 1}, l->startColor, l->startColor, l->endColor, l->endColor);
        endDraw();
    }

    // Sprites: by sorting order, then far to near.
    g.spriteOrder.clear();
    for (const SpriteRenderer* s : sprites_)
        if (s->sprite && (cam.cullingMask & Layers::Bit(s->layer))) g.spriteOrder.push_back(s);
    std::sort(g.spriteOrder.begin(), g.spriteOrder.end(), [&](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return glm::dot(a->transform().position() - camPos, camFwd) > glm::dot(b->transform().position() - camPos, camFwd);
    });
    for (const SpriteRenderer* s : g.spriteOrder) {
        const Sprite& sp = *s->sprite;
        const glm::vec2 size = sp.worldSize();
        // The same pivot rule as in DrawnBounds; the two must agree or visibility would be judged
        // for a different rectangle from the one drawn.
        const float x0 = -sp.pivot.x * size.x, x1 = x0 + size.x, y0 = -sp.pivot.y * size.y, y1 = y0 + size.y;
        const glm::mat4 m = s->transform().renderMatrix();
        auto P = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
        glm::vec4 uv = sp.uv();
        // Flipping swaps texture coordinates, not corners, so the sprite keeps its place around
        // the pivot.
        if (s->flipX) std::swap(uv.x, uv.z);
        if (s->flipY) std::swap(uv.y, uv.w);
        const Texture* t = sp.texture ? sp.texture.get() : Texture::White().get();
        beginDraw(t);
        quad(P(x0, y0), P(x0, y1), P(x1, y1), P(x1, y0), uv, s->color, s->color, s->color, s->color);
        endDraw();
    }

    // Particles: camera-facing squares.
    for (const ParticleSystem* ps : particles_) {
        if (!(cam.cullingMask & Layers::Bit(ps->layer)) || ps->particles().empty()) continue;
        beginDraw(ps->texture ? ps->texture.get() : g.softDot.get());
        for (const auto& p : ps->particles()) {
            const float hs = ps->SizeOf(p) * 0.5f;
            const Color c = ps->ColorOf(p);
            // Built on the camera's own axes, so the squares lie parallel to the picture plane.
            const glm::vec3 r = camRight * hs, u = camUp * hs;
            quad(p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u, {0, 0, 1, 1}, c, c, c, c);
        }
        endDraw();
    }

    glBindVertexArray(g.flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.flatVbo);
    // One upload serves the shadow pass and the later flat pass, so the shapes must all be
    // gathered before the first drawFlat.
    Upload(GL_ARRAY_BUFFER, g.flatBytes, g.flatVerts.data(), g.flatVerts.size() * sizeof(FlatVertex));
    // Sets program and vertex array itself, because the transparent meshes drawn between its two
    // calls change both.
    auto drawFlat = [&](size_t from, size_t to) {
        if (from >= to) return;
        glUseProgram(g.flat);
        glUniformMatrix4fv(g.flatViewProj, 1, GL_FALSE, &viewProj[0][0]);
        glUniform1i(g.flatTex, 0);
        glBindVertexArray(g.flatVao);
        for (size_t i = from; i < to; ++i) {
            const Gpu::FlatDraw& d = g.flatDraws[i];
            if (d.count == 0) continue;
            glBindTexture(GL_TEXTURE_2D, d.texture->Bind());
            glDrawArrays(GL_TRIANGLES, d.first, d.count);
            ++stats_.drawCalls;
            stats_.triangles += d.count / 3;
        }
    };
    // The negative offset pulls shadows towards the viewer in depth, so they win against the
    // ground they lie on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    drawFlat(shadowDraw, shadowEnd);
    glDisable(GL_POLYGON_OFFSET_FILL);

    if (!g.transparent.empty()) {
        glUseProgram(g.lit);
        // The base skips the opaque instances, which come first in the shared buffer.
        drawRuns(g.transparent, g.opaque.size());
        // A single-sided mesh may have left culling on, which could drop flat shapes such as a
        // sprite seen from behind.
        glDisable(GL_CULL_FACE);
    }
    drawFlat(shadowEnd, g.flatDraws.size());
    // Depth clears need the mask on, so it is restored for whatever draws next.
    glDepthMask(GL_TRUE);
}

void Renderer::DrawOverlay(const DrawList2D& list) {
    // Recorded before the empty check, so lists with nothing to draw are also in the record and
    // PictureChanged can match the lists one for one.
    drawn_.push_back({&list, list.version()});
    if (list.indices().empty()) return;
    Gpu& g = *gpu_;
    const int w = Screen::width(), h = Screen::height();
    // Overlays rely on drawing order alone: later batches and lists cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(g.ui);
    glUniform2f(g.uiScreen, static_cast<float>(w), static_cast<float>(h));
    glUniform1i(g.uiTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(g.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.uiIbo);
    // The buffers hold the last list uploaded; the same list unchanged is drawn from them as
    // they are, a changed one sends only what was edited since (a clock's digits, a new feed
    // row), and another list goes in whole. All into the storage already there when it fits.
    if (g.uiList != &list || g.uiVersion != list.version()) {
        const DrawList2D::Changes c = list.TakeChanges();
        // Must be worked out before uiList is set below, or it would always be false.
        const bool whole = g.uiList != &list;
        g.uiList = &list;
        g.uiVersion = list.version();
        const size_t v = sizeof(Vertex2D), i = sizeof(uint32_t);
        // Changes count vertices, Upload counts bytes: vertices 8 to 12 send 4 * v bytes at offset
        // 8 * v. If the buffer has to grow, Upload sends everything regardless, and the counter
        // adds what was really sent.
        stats_.uiBytesUploaded +=
            Upload(GL_ARRAY_BUFFER, g.uiVboBytes, list.vertices().data(), list.vertices().size() * v,
                   whole ? 0 : size_t{c.vertexBegin} * v, whole ? SIZE_MAX : size_t{c.vertexEnd} * v);
        stats_.uiBytesUploaded +=
            Upload(GL_ELEMENT_ARRAY_BUFFER, g.uiIboBytes, list.indices().data(), list.indices().size() * i,
                   whole ? 0 : size_t{c.indexBegin} * i, whole ? SIZE_MAX : size_t{c.indexEnd} * i);
    }
    for (const DrawList2D::Batch& b : list.batches()) {
        if (b.indexCount == 0) continue;
        if (b.clipped) {
            // An empty clip shows nothing, and GL rejects a negative scissor size.
            if (b.clip.w <= 0 || b.clip.h <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            // Rounds outwards so partly covered pixels stay, and flips y. At height 600, a clip of
            // x 10.4 to 50.2 and y 20.5 to 40.5 gives x = 10, y = 559, width 51 - 10 = 41 and
            // height 580 - 559 = 21.
            const GLint x = static_cast<GLint>(std::floor(b.clip.x));
            const GLint y = static_cast<GLint>(std::floor(h - b.clip.bottom()));
            glScissor(x, y, static_cast<GLsizei>(std::ceil(b.clip.right()) - x), static_cast<GLsizei>(std::ceil(h - b.clip.y) - y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const Texture* t = b.texture ? b.texture : Texture::White().get();
        glBindTexture(GL_TEXTURE_2D, t->Bind());
        // The last argument is a byte offset into the index buffer: a firstIndex of 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(b.indexCount / 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
}

// Returns the picture in the current framebuffer, top row first, or an empty image without a
// context. Read it after Render and before the buffers are swapped, since a swap leaves the back
// buffer undefined.
PixelBuffer Renderer::ReadPixels() const {
    if (!gl::CurrentContext()) return {};
    const int w = Screen::width(), h = Screen::height();
    PixelBuffer img(w, h);
    // Rows are written without padding, matching the 4 * w bytes a row that the flip below steps
    // by.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, img.data());
    // GL rows run bottom to top.
    std::vector<uint8_t> row(static_cast<size_t>(w) * 4);
    // Swaps rows from the outside in. With h = 5 it swaps 0 with 4 and 1 with 3, and the middle
    // row stays; going past h / 2 would swap them back.
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* a = img.data() + static_cast<size_t>(y) * w * 4;
        uint8_t* b = img.data() + static_cast<size_t>(h - 1 - y) * w * 4;
        std::copy_n(a, row.size(), row.data());
        std::copy_n(b, row.size(), a);
        std::copy_n(row.data(), row.size(), b);
    }
    return img;
}

}  // namespace mw
