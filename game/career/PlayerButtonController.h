#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/PlayerType.h"

class LanguageSystem;
class PlayerScriptable;

// One offered player of a transfer list: face, name, rating bar and number, price and the
// buy button.
class PlayerButtonController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Image> playerFace;
    mw::Ref<mw::ui::Text> playerNameText;
    mw::Ref<mw::ui::Image> ratingImage;  // filled to rating / 100
    mw::Ref<mw::ui::Text> priceText;
    mw::Ref<mw::ui::Button> transferButton;
    mw::Ref<mw::ui::Text> ratingText;
    PlayerScriptable* player = nullptr;  // set when the row is filled
    PlayerType playerType = PlayerType::defense;

    // Fills the row. A row the budget cannot pay for gets a red price and a dead buy button;
    // otherwise the button and the price colour are left as they are.
    void SetPlayerButtonController(PlayerScriptable& player, bool buttonActive);
    // The buy button: the line's power becomes the player's rating, the price leaves the
    // budget, the offers are rebuilt and the career is saved; a banner names the new player,
    // the line and the price.
    void TransferButton();
    // The buy button pressed while the budget cannot pay: a banner says so, with the price and
    // the budget.
    void RefusedTransfer();

    // The banners' lines in `language`, into `out` (whose room is reused) or a string of their own.
    static void PurchaseLine(const LanguageSystem& language, std::string_view playerName, PlayerType line, float price,
                             std::string& out);
    static void TooDearLine(const LanguageSystem& language, std::string_view playerName, float price, float budget,
                            std::string& out);
    static std::string PurchaseLine(const LanguageSystem& language, std::string_view playerName, PlayerType line,
                                    float price);
    static std::string TooDearLine(const LanguageSystem& language, std::string_view playerName, float price,
                                   float budget);
};
