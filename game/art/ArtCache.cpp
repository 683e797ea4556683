#include "game/art/ArtCache.h"

#include "game/art/CrestArt.h"
#include "game/art/FaceArt.h"
#include "game/art/FlagArt.h"
#include "game/art/KitArt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

namespace {

using Store = std::unordered_map<std::string, std::shared_ptr<mw::Texture>>;

Store& Textures() {
    static Store store;
    return store;
}

// Colours as 8-bit channels: two recipes that paint the same pixels share one texture.
std::string ColourKey(const mw::Color& c) {
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b), b(c.a));
}

const std::shared_ptr<mw::Texture>& Get(const std::string& key, const std::function<std::shared_ptr<mw::Texture>()>& make) {
    Store& store = Textures();
    auto it = store.find(key);
    if (it == store.end()) it = store.emplace(key, make()).first;
    return it->second;
}

}  // namespace

const mw::Texture& ArtCache::Crest(const CrestRecipe& r, int size) {
    const std::string key = fmt::format("crest/{}/{}/{}/{}/{}", static_cast<int>(r.shape), r.initials,
                                        ColourKey(r.primary), ColourKey(r.secondary), size);
    return *Get(key, [&] { return mw::Texture::Create(CrestArt::Draw(r, size)); });
}

const mw::Texture& ArtCache::Kit(const KitRecipe& r, int w, int h) {
    const std::string key = fmt::format("kit/{}/{}/{}/{}x{}", static_cast<int>(r.pattern), ColourKey(r.primary),
                                        ColourKey(r.secondary), w, h);
    return *Get(key, [&] { return mw::Texture::Create(KitArt::Draw(r, w, h)); });
}

const std::shared_ptr<mw::Texture>& ArtCache::KitPattern(const KitRecipe& r, int size) {
    const std::string key = fmt::format("kitpattern/{}/{}/{}/{}", static_cast<int>(r.pattern), ColourKey(r.primary),
                                        ColourKey(r.secondary), size);
    return Get(key, [&] { return KitArt::KitTexture(r, size); });
}

const mw::Texture& ArtCache::Flag(std::string_view flag, int w, int h) {
    const std::string key = fmt::format("flag/{}/{}x{}", flag, w, h);
    return *Get(key, [&] { return mw::Texture::Create(FlagArt::Draw(flag, w, h)); });
}

const mw::Texture& ArtCache::Face(const FaceRecipe& r, int size) {
    const std::string key = fmt::format("face/{}/{}", r.seed, size);
    return *Get(key, [&] { return mw::Texture::Create(FaceArt::Draw(r, size)); });
}

const mw::Texture& ArtCache::Icon(IconArt::Kind kind, int size, const mw::Color& color) {
    const std::string key = fmt::format("icon/{}/{}/{}", static_cast<int>(kind), size, ColourKey(color));
    return *Get(key, [&] { return mw::Texture::Create(IconArt::Draw(kind, size, color)); });
}

size_t ArtCache::count() { return Textures().size(); }
