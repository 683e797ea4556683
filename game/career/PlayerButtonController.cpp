#include "game/career/PlayerButtonController.h"

#include "engine/core/Log.h"
#include "engine/platform/NumberFormat.h"
#include "game/art/ArtCache.h"
#include "game/career/CareerRecords.h"
#include "game/career/TransferPanelController.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/JsonData.h"
#include "game/data/PlayerScriptable.h"
#include "game/menus/SaveNotice.h"

namespace {
constexpr int kFacePixels = 192;
}

void PlayerButtonController::SetPlayerButtonController(PlayerScriptable& record, bool buttonActive) {
    player = &record;
    if (playerFace) {
        playerFace->SetSprite(&ArtCache::Face(record.face, kFacePixels));
        playerFace->SetColor(mw::Color::White());
    }
    if (playerNameText) playerNameText->SetText(record.playerName);
    if (ratingImage) ratingImage->SetFillAmount(static_cast<float>(record.rating) * 0.01f);
    if (ratingText) ratingText->SetText(std::to_string(record.rating));
    if (priceText) priceText->SetText(mw::NumberFormat::ShortestCents(record.price) + "M");
    if (!buttonActive) {
        if (transferButton) transferButton->SetInteractable(false);
        if (priceText) priceText->SetColor(mw::Color::Red());
    }
}

void PlayerButtonController::TransferButton() {
    SoundManager::Play(Sounds::Click);
    CareerDataScriptable* career = CareerRecords::Career();
    if (!career || !player) {
        mw::Log::Warn("transfer without a career or a player");
        return;
    }
    switch (playerType) {
        case PlayerType::attack: career->attackPower = player->rating; break;
        case PlayerType::mid: career->midPower = player->rating; break;
        default: career->defPower = player->rating; break;
    }
    career->budget -= player->price;

    TransferPanelController* panel = TransferPanelController::Instance();
    JsonData* json = JsonData::Instance();
    if (!panel) mw::Log::Warn("transfer panel is null");
    if (!json) mw::Log::Warn("json is null");
    // The panel's rebuild destroys nothing (rows are reused), so this row stays valid after it.
    if (panel) panel->AfterTransfer(playerType);
    // The purchase stands in the live records even when the file cannot be written; the next
    // save writes it.
    if (!json || !json->SaveTransfer()) SaveNotice::ShowSaveFailed();
}
