#include "game/art/ArtCache.h"

#include "game/art/CrestArt.h"
#include "game/art/FaceArt.h"
#include "game/art/FlagArt.h"
#include "game/art/KitArt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>

namespace {

using Store = std::unordered_map<std::string, std::shared_ptr<mw::Texture>>;

Store& Textures() {
    static Store store;
    return store;
}

// Colours as 8-bit channels: two recipes that paint the same pixels share one texture.
uint32_t ColourKey(const mw::Color& c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

// The key of a request, written into one string kept for it: looking a picture up again (a
// feed row showing a crest) allocates nothing.
template <class... Args>
const std::string& Key(fmt::format_string<Args...> format, Args&&... args) {
    static std::string key;
    key.clear();
    fmt::format_to(std::back_inserter(key), format, std::forward<Args>(args)...);
    return key;
}

const std::shared_ptr<mw::Texture>& Get(const std::string& key, const std::function<std::shared_ptr<mw::Texture>()>& make) {
    Store& store = Textures();
    auto it = store.find(key);
    if (it == store.end()) {
        // Copied first: painting may look up other pictures, which rewrites the key string.
        std::string owned = key;
        std::shared_ptr<mw::Texture> made = make();
        it = store.emplace(std::move(owned), std::move(made)).first;
    }
    return it->second;
}

}  // namespace

const mw::Texture& ArtCache::Crest(const CrestRecipe& r, int size) {
    const std::string& key = Key("crest/{}/{}/{:08x}/{:08x}/{}", static_cast<int>(r.shape), r.initials,
                                        ColourKey(r.primary), ColourKey(r.secondary), size);
    // Painted when first drawn: a feed row's crest costs its frame nothing.
    return *Get(key, [&] { return mw::Texture::Deferred(size, size, [r, size] { return CrestArt::Draw(r, size); }); });
}

const mw::Texture& ArtCache::Kit(const KitRecipe& r, int w, int h) {
    const std::string& key = Key("kit/{}/{:08x}/{:08x}/{}x{}", static_cast<int>(r.pattern), ColourKey(r.primary),
                                        ColourKey(r.secondary), w, h);
    return *Get(key, [&] { return mw::Texture::Create(KitArt::Draw(r, w, h)); });
}

const std::shared_ptr<mw::Texture>& ArtCache::KitPattern(const KitRecipe& r, int size) {
    const std::string& key = Key("kitpattern/{}/{:08x}/{:08x}/{}", static_cast<int>(r.pattern), ColourKey(r.primary),
                                        ColourKey(r.secondary), size);
    return Get(key, [&] { return KitArt::KitTexture(r, size); });
}

const mw::Texture& ArtCache::Flag(std::string_view flag, int w, int h) {
    const std::string& key = Key("flag/{}/{}x{}", flag, w, h);
    // Painted when first drawn: the language list's flags, say, wait until that list is opened.
    return *Get(key, [&] {
        return mw::Texture::Deferred(w, h, [flag = std::string(flag), w, h] { return FlagArt::Draw(flag, w, h); });
    });
}

const mw::Texture& ArtCache::Face(const FaceRecipe& r, int size) {
    const std::string& key = Key("face/{}/{}", r.seed, size);
    // Painted when first drawn: the market's faces wait until the market is opened, and then
    // only those scrolled into view are painted.
    return *Get(key, [&] { return mw::Texture::Deferred(size, size, [r, size] { return FaceArt::Draw(r, size); }); });
}

const mw::Texture& ArtCache::Icon(IconArt::Kind kind, int size, const mw::Color& color) {
    const std::string& key = Key("icon/{}/{}/{:08x}", static_cast<int>(kind), size, ColourKey(color));
    return *Get(key, [&] { return mw::Texture::Create(IconArt::Draw(kind, size, color)); });
}

size_t ArtCache::count() { return Textures().size(); }
