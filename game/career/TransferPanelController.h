#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/PlayerType.h"
#include "game/core/StaticInstance.h"

namespace mw {
class Texture;
}
class TransferPlayerController;

// The hub's transfer panel: three line tabs, one offer list per line (one shown at a time),
// the open line's icon and power, the title and the budget.
class TransferPanelController : public Singleton<TransferPanelController> {
public:
    mw::Ref<mw::ui::Button> defButton, midButton, atackButton;
    mw::Ref<mw::GameObject> defPlayersParent, midPlayersParent, atackPlayersParent;
    mw::Ref<TransferPlayerController> defensePlayerController, midPlayerController, attackPlayerController;
    mw::Ref<mw::ui::Image> transferTypeImage;
    mw::Ref<mw::ui::Text> teamPowerText;
    mw::Ref<mw::ui::Text> transferText;
    mw::Ref<mw::ui::Text> budgetText;
    std::shared_ptr<const mw::Texture> defSprite;
    std::shared_ptr<const mw::Texture> bothSprite;
    std::shared_ptr<const mw::Texture> attackSprite;
    // Refreshes the hub's home panel (its NormalMenuController::UpdateNormalMenuUI) after a
    // purchase; the hub sets it. Empty: nothing to refresh.
    std::function<void()> updateNormalMenuUI;

    void Start() override;

    // Rebuilds the three offers from the career's line powers and budget.
    void InitTransferButtons();
    void OnDefButtonClicked();
    void OnMidButtonClicked();
    void OnAtackButtonClicked();
    void BecomeInteractableAllButtons();
    void CloseAllTransferPanels();
    void SetTransferPanel(std::shared_ptr<const mw::Texture> tranferType, int power);
    // After a purchase: offers rebuilt, budget with two decimals, the bought line reopened,
    // the home panel refreshed.
    void AfterTransfer(PlayerType playerType);
};
