#pragma once
#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mw {

class Texture;

enum class RenderMode {
    Opaque,       // drawn first, front to back, writes depth
    Transparent,  // drawn after, back to front, blended, no depth writes (the net, shadows)
};

// How a surface looks: a main texture ("_MainTex") tinted by a colour ("_Color"), lit by the
// sun and ambient light or unlit. Renderers share materials; MeshRenderer::material() makes
// a renderer its own copy on first use, so recolouring one object never changes another.
class Material {
public:
    explicit Material(std::string name = "Material", RenderMode mode = RenderMode::Opaque);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Create(std::string name = "Material", RenderMode mode = RenderMode::Opaque) {
        return std::make_shared<Material>(std::move(name), mode);
    }
    // A copy named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    // Named properties. Colours default to white, textures to none (plain white).
    void SetColor(std::string_view property, const Color& c);
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> t);
    const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;

    // The two the game uses.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    const std::shared_ptr<Texture>& mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    // How the main texture lies on the surface: uv × scale + offset (with a repeating texture,
    // a scale of 8 puts eight stripes across a quad).
    glm::vec2 mainTextureScale{1.0f, 1.0f};
    glm::vec2 mainTextureOffset{0.0f, 0.0f};

    RenderMode renderMode = RenderMode::Opaque;
    bool lit = true;          // false: the colour as it is (lines, sprites, glowing marks)
    bool doubleSided = false; // draw back faces too (the net)

private:
    std::string name_;
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures_;
};

}  // namespace mw
