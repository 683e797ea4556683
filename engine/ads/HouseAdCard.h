#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/system/AdService.h"

namespace mw::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace mw::ui

namespace mw {

class Texture;

// The words and picture of a house advert, supplied by the program (the game's adverts about
// itself, in the player's language). Without a source, or when it gives none, the card shows
// a wordless picture.
struct HouseAdCopy {
    std::string title;
    std::string line;
    std::shared_ptr<const Texture> picture;  // drawn on the card's badge
    Color background = Color::Hex(0x0b1a33);
    Color accent = Color::Hex(0x23a455);
};
// The copy of the advert that is the `creative`-th one shown.
using HouseAdCopySource = std::function<std::optional<HouseAdCopy>(int creative)>;
// Sets (or, with an empty function, clears) where cards take their copy from.
void SetHouseAdCopy(HouseAdCopySource source);

// The desktop's house advert on screen: a full-screen card on its own canvas above every
// other one, kept across scene loads while it is shown. The backdrop takes every press, so
// nothing of the game can be pressed through it. The corner control counts the rewarded
// advert's seconds down and turns into the close button when closing is allowed; a rewarded
// card also fills a bar over the countdown and ticks it once the reward is earned.
//
// The advertising service (engine/system) knows nothing of the UI; this module gives it a
// presenter made of UI objects. The program installs it once at start-up.
class HouseAdCard : public Behaviour {
public:
    static constexpr int kSortOrder = 10000;

    Ref<ui::Text> countdownText;
    Ref<ui::Button> closeButton;
    Ref<ui::Image> closeBack;
    Ref<ui::Slider> progress;  // rewarded only
    Ref<ui::Text> progressMark;
    Ref<ui::Text> titleText;  // with copy only
    Ref<ui::Text> lineText;
    float countdownSeconds = 0.0f;

    void Refresh(float secondsLeft, bool closable);

    // Makes the card's canvas and objects; `requestClose` runs on a press of the close button.
    static HouseAdCard& Build(const AdCardInfo& info, std::function<bool()> requestClose);
};

// Makes the service draw shown adverts with HouseAdCard.
void InstallHouseAdCard();

}  // namespace mw
