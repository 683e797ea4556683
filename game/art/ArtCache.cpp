#include "game/art/ArtCache.h"

#include "game/art/CrestArt.h"
#include "game/art/FaceArt.h"
#include "game/art/FlagArt.h"
#include "game/art/KitArt.h"

#include "engine/core/BlockPool.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// A kept picture. The cache owns `texture`; the holders share `lease`, a reference of their own
// to the same texture whose end the cache hears of, so an entry is idle exactly when its lease
// has expired.
struct Entry {
    std::shared_ptr<mw::Texture> texture;
    std::weak_ptr<mw::Texture> lease;
    uint64_t lastRequest = 0;
    size_t bytes = 0;
};

using Store = std::unordered_map<std::string, Entry>;

Store& Textures() {
    static Store store;
    return store;
}

uint64_t requests = 0;
// Counts leases that ended: a picture went idle. Plain data, so a holder let go at exit (after
// the store is gone) touches nothing destroyed.
uint64_t released = 0;

// Runs when the last holder of a picture lets go. It keeps the texture alive while held, so a
// holder never outlives its picture, whatever the cache does.
struct EndOfLease {
    std::shared_ptr<mw::Texture> keep;
    void operator()(mw::Texture*) {
        keep.reset();
        ++released;
    }
};

// Trims at the end of a frame in which a picture went idle: after the canvases have made the
// frame's draw list, which then holds only pictures of live images.
class ArtCacheTrim final : public mw::EngineSystem {
public:
    void EndOfFrame() override {
        if (seen_ == released) return;
        seen_ = released;
        ArtCache::Trim();
    }
    int order() const override { return 150; }  // after the canvas system (100)

private:
    uint64_t seen_ = released;
};

std::shared_ptr<mw::Texture> Lease(Entry& e) {
    e.lastRequest = ++requests;
    if (auto held = e.lease.lock()) return held;
    // The lease's count comes from the engine's block pool: a crest leased again and again (feed
    // rows) reuses the blocks of the leases that ended.
    std::shared_ptr<mw::Texture> held(e.texture.get(), EndOfLease{e.texture}, mw::detail::PoolAllocator<mw::Texture>{});
    e.lease = held;
    // The engine of this run trims the cache; made here, as a lease is what can end.
    if (mw::Engine::Exists()) mw::Engine::Get().GetSystem<ArtCacheTrim>();
    return held;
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

Entry& Get(const std::string& key, const std::function<std::shared_ptr<mw::Texture>()>& make) {
    Store& store = Textures();
    auto it = store.find(key);
    if (it == store.end()) {
        // Copied first: painting may look up other pictures, which rewrites the key string.
        std::string owned = key;
        Entry made;
        made.texture = make();
        made.bytes = static_cast<size_t>(made.texture->width()) * static_cast<size_t>(made.texture->height()) * 4;
        it = store.emplace(std::move(owned), std::move(made)).first;
    }
    return it->second;
}

// Textures the UI's current draw list refers to, sorted, into `drawn`: the next frame may draw
// that list before it is made again, even if the images that filled it are gone.
void DrawnTextures(std::vector<const mw::Texture*>& drawn) {
    drawn.clear();
    if (!mw::Engine::Exists()) return;
    if (const auto* canvases = mw::Engine::Get().FindSystem<mw::ui::CanvasSystem>())
        for (const mw::DrawList2D::Batch& b : canvases->drawList().batches())
            if (b.texture) drawn.push_back(b.texture);
    std::sort(drawn.begin(), drawn.end());
}

}  // namespace

ArtCache::Picture ArtCache::Crest(const CrestRecipe& r, int size) {
    const std::string& key = Key("crest/{}/{}/{:08x}/{:08x}/{}", static_cast<int>(r.shape), r.initials,
                                        ColourKey(r.primary), ColourKey(r.secondary), size);
    // Painted when first drawn: a feed row's crest costs its frame nothing.
    return Lease(Get(key, [&] { return mw::Texture::Deferred(size, size, [r, size] { return CrestArt::Draw(r, size); }); }));
}

ArtCache::Picture ArtCache::Kit(const KitRecipe& r, int w, int h) {
    const std::string& key = Key("kit/{}/{:08x}/{:08x}/{}x{}", static_cast<int>(r.pattern), ColourKey(r.primary),
                                        ColourKey(r.secondary), w, h);
    return Lease(Get(key, [&] { return mw::Texture::Create(KitArt::Draw(r, w, h)); }));
}

std::shared_ptr<mw::Texture> ArtCache::KitPattern(const KitRecipe& r, int size) {
    const std::string& key = Key("kitpattern/{}/{:08x}/{:08x}/{}", static_cast<int>(r.pattern), ColourKey(r.primary),
                                        ColourKey(r.secondary), size);
    return Lease(Get(key, [&] { return KitArt::KitTexture(r, size); }));
}

ArtCache::Picture ArtCache::Flag(std::string_view flag, int w, int h) {
    const std::string& key = Key("flag/{}/{}x{}", flag, w, h);
    // Painted when first drawn: the language list's flags, say, wait until that list is opened.
    return Lease(Get(key, [&] {
        return mw::Texture::Deferred(w, h, [flag = std::string(flag), w, h] { return FlagArt::Draw(flag, w, h); });
    }));
}

ArtCache::Picture ArtCache::Face(const FaceRecipe& r, int size) {
    const std::string& key = Key("face/{}/{}", r.seed, size);
    // Painted when first drawn: the market's faces wait until the market is opened, and then
    // only those scrolled into view are painted.
    return Lease(Get(key, [&] { return mw::Texture::Deferred(size, size, [r, size] { return FaceArt::Draw(r, size); }); }));
}

ArtCache::Picture ArtCache::Icon(IconArt::Kind kind, int size, const mw::Color& color) {
    const std::string& key = Key("icon/{}/{}/{:08x}", static_cast<int>(kind), size, ColourKey(color));
    return Lease(Get(key, [&] { return mw::Texture::Create(IconArt::Draw(kind, size, color)); }));
}

void ArtCache::Trim(size_t idleBudget) {
    Store& store = Textures();
    // Kept from one trim to the next (the cache is main-thread only), so a trim in play, when a
    // panel lets a picture go, takes no storage once they have room.
    static std::vector<const mw::Texture*> drawn;
    static std::vector<Store::iterator> idle;
    DrawnTextures(drawn);
    idle.clear();
    for (auto it = store.begin(); it != store.end(); ++it)
        if (it->second.lease.expired() && !std::binary_search(drawn.begin(), drawn.end(), it->second.texture.get()))
            idle.push_back(it);
    std::sort(idle.begin(), idle.end(),
              [](const Store::iterator& a, const Store::iterator& b) { return a->second.lastRequest > b->second.lastRequest; });
    size_t kept = 0;
    for (const Store::iterator& it : idle) {
        if (kept + it->second.bytes <= idleBudget) kept += it->second.bytes;
        else store.erase(it);
    }
}

size_t ArtCache::count() { return Textures().size(); }

size_t ArtCache::heldCount() {
    return static_cast<size_t>(std::count_if(Textures().begin(), Textures().end(),
                                             [](const auto& kv) { return !kv.second.lease.expired(); }));
}

size_t ArtCache::idleBytes() {
    size_t bytes = 0;
    for (const auto& [key, e] : Textures())
        if (e.lease.expired()) bytes += e.bytes;
    return bytes;
}
