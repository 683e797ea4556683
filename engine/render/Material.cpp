/*
 * Stores a material's colours and textures as short name/value lists searched in order. Setters
 * overwrite a matching entry or append one, so names stay unique, and getters fall back to white
 * or a null texture without adding anything.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace mw {

Material::Material(std::string name, RenderMode mode) : renderMode(mode), name_(std::move(name)) {
    // Makes HasProperty("_Color") true from the start; "_MainTex" only exists once set.
    colors_.emplace_back("_Color", Color::White());
}

// Copies colours by value but shares the textures. A field added to the class must be listed here
// too, or Instantiate will lose it.
Material::Material(const Material& other)
    : mainTextureScale(other.mainTextureScale), mainTextureOffset(other.mainTextureOffset),
      renderMode(other.renderMode), lit(other.lit), doubleSided(other.doubleSided), name_(other.name_),
      colors_(other.colors_), textures_(other.textures_) {}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    return copy;
}

void Material::SetColor(std::string_view property, const Color& c) {
    for (auto& [name, value] : colors_)
        if (name == property) {
            value = c;
            return;
        }
    colors_.emplace_back(std::string(property), c);
}

Color Material::GetColor(std::string_view property) const {
    for (const auto& [name, value] : colors_)
        if (name == property) return value;
    return Color::White();
}

bool Material::HasProperty(std::string_view property) const {
    for (const auto& [name, value] : colors_)
        if (name == property) return true;
    for (const auto& [name, value] : textures_)
        if (name == property) return true;
    return false;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> t) {
    for (auto& [name, value] : textures_)
        if (name == property) {
            value = std::move(t);
            return;
        }
    textures_.emplace_back(std::string(property), std::move(t));
}

// The reference points into the list, so appending another texture property may invalidate it.
const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
    static const std::shared_ptr<Texture> none;
    for (const auto& [name, value] : textures_)
        if (name == property) return value;
    return none;
}

}  // namespace mw
