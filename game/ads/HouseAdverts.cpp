/*
 * Supplies the words, picture and colours of the game's own adverts to the engine's ad code.
 * Install registers a callback that looks up the current language on each call, and Copy turns a
 * creative number into one advert. Titles, lines, looks and pictures are matched by index alone,
 * so their orders must agree.
 */
#include "game/ads/HouseAdverts.h"

#include <array>

#include "game/art/ArtCache.h"
#include "game/career/CareerIcons.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageSystem.h"

namespace HouseAdverts {
namespace {

constexpr mw::Color kNavy = mw::Color::Hex(0x0b1a33);
constexpr int kIconPixels = 256;

// One look per advert, in the order of the language's houseAdTitles: the skill scenes, the
// boost, tactics, transfers.
struct Look {
    mw::Color background;
    mw::Color accent;
};
constexpr std::array<Look, kHouseAdCount> kLooks = {{
    {kNavy, mw::Color::Hex(0x23a455)},                     // green, the pitch
    {mw::Color::Hex(0x142850), mw::Color::Hex(0xf5b700)},  // gold, the boost button
    {kNavy, mw::Color::Hex(0x2f6fd8)},                     // blue, the tactics
    {mw::Color::Hex(0x142850), mw::Color::Hex(0xf5c542)},  // gold coin, the budget
}};

// The cases follow the order of kLooks; the last advert falls to the default.
std::shared_ptr<const mw::Texture> Picture(int index) {
    switch (index) {
        case 0: return ArtCache::Icon(IconArt::Kind::Ball, kIconPixels, kNavy);
        case 1: return ArtCache::Icon(IconArt::Kind::Boost, kIconPixels, kNavy);
        case 2: return CareerIcons::Get(CareerIcons::Kind::Midfield, kIconPixels);
        default: return ArtCache::Icon(IconArt::Kind::Coin, kIconPixels, kNavy);
    }
}

}  // namespace

mw::HouseAdCopy Copy(const LanguageSystem& language, int creative) {
    // Wraps any number into the valid range. The remainder of a negative is negative in C++, hence
    // the second step: with four adverts, 5 gives 1 and -1 gives 3.
    const int index = ((creative % kHouseAdCount) + kHouseAdCount) % kHouseAdCount;
    const size_t i = static_cast<size_t>(index);
    mw::HouseAdCopy copy;
    // A language with too few entries yields an empty string instead of reading past the end.
    copy.title = i < language.houseAdTitles.size() ? language.houseAdTitles[i] : std::string();
    copy.line = i < language.houseAdLines.size() ? language.houseAdLines[i] : std::string();
    copy.picture = Picture(index);
    copy.background = kLooks[i].background;
    copy.accent = kLooks[i].accent;
    return copy;
}

void Install() {
    mw::SetHouseAdCopy([](int creative) -> std::optional<mw::HouseAdCopy> {
        const GameManager* gm = GameManager::Instance();
        // Without a game manager or a loaded language there is no copy to offer yet.
        if (!gm || !gm->currentLanguage) return std::nullopt;
        return Copy(*gm->currentLanguage, creative);
    });
}

}  // namespace HouseAdverts
