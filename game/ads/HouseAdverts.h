#pragma once
#include <optional>

#include "engine/ads/HouseAdCard.h"

class LanguageSystem;

// The game's house adverts: each tells the player something true about this game (aiming and
// spin in the skill scenes, the boost, tactics, transfers) in the current language, drawn in
// the game's navy with its icons. They take turns, one per advert shown.
namespace HouseAdverts {

// The copy of the `creative`-th advert shown, in `language`.
mw::HouseAdCopy Copy(const LanguageSystem& language, int creative);
// Makes the house advert card use the game's copy in the language in use.
void Install();

}  // namespace HouseAdverts
