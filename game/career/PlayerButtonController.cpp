#include "game/career/PlayerButtonController.h"

#include <initializer_list>
#include <utility>

#include "engine/core/Log.h"
#include "engine/system/NumberFormat.h"
#include "game/art/ArtCache.h"
#include "game/career/CareerRecords.h"
#include "game/career/TransferPanelController.h"
#include "game/core/LanguageSystem.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/JsonData.h"
#include "game/data/PlayerScriptable.h"
#include "game/menus/SaveNotice.h"

namespace {
constexpr int kFacePixels = 192;

// `text` with every "{key}" replaced by its value.
std::string FillIn(std::string text, std::initializer_list<std::pair<const char*, std::string>> values) {
    for (const auto& [key, value] : values) {
        const std::string mark = std::string("{") + key + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

const std::string& LineWord(const LanguageSystem& language, PlayerType line) {
    switch (line) {
        case PlayerType::attack: return language.attackLine;
        case PlayerType::mid: return language.midfieldLine;
        default: return language.defenceLine;
    }
}

}  // namespace

std::string PlayerButtonController::PurchaseLine(const LanguageSystem& language, const std::string& playerName,
                                                 PlayerType line, float price) {
    return FillIn(language.transferDone,
                  {{"player", playerName}, {"line", LineWord(language, line)}, {"price", mw::NumberFormat::ShortestCents(price)}});
}

std::string PlayerButtonController::TooDearLine(const LanguageSystem& language, const std::string& playerName,
                                                float price, float budget) {
    return FillIn(language.transferTooDear, {{"player", playerName},
                                             {"price", mw::NumberFormat::ShortestCents(price)},
                                             {"budget", mw::NumberFormat::ShortestCents(budget)}});
}

void PlayerButtonController::SetPlayerButtonController(PlayerScriptable& record, bool buttonActive) {
    player = &record;
    if (playerFace) {
        playerFace->SetSprite(ArtCache::Face(record.face, kFacePixels));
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
    // The rebuild below rewrites the offered records, so the banner keeps its own copy.
    const std::string name = player->playerName;
    const float price = player->price;
    const PlayerType line = playerType;

    TransferPanelController* panel = TransferPanelController::Instance();
    JsonData* json = JsonData::Instance();
    if (!panel) mw::Log::Warn("transfer panel is null");
    if (!json) mw::Log::Warn("json is null");
    // The panel's rebuild destroys nothing (rows are reused), so this row stays valid after it.
    if (panel) panel->AfterTransfer(playerType);
    SaveNotice::ShowLine([name, line, price](const LanguageSystem& l) { return PurchaseLine(l, name, line, price); },
                         SaveNotice::Tone::Success);
    // The purchase stands in the live records even when the file cannot be written; the next
    // save writes it. That news matters more than the purchase's banner, so it replaces it
    // (a frame or so later: the file is written in the background).
    const auto told = [](bool saved) {
        if (!saved) SaveNotice::ShowSaveFailed();
    };
    if (!json || !json->SaveTransfer(told)) told(false);
}

void PlayerButtonController::RefusedTransfer() {
    const CareerDataScriptable* career = CareerRecords::Career();
    if (!career || !player) return;
    SoundManager::Play(Sounds::Click);
    const std::string name = player->playerName;
    const float price = player->price;
    // The budget as it was when the press was refused; it only falls within a visit anyway.
    const float budget = career->budget;
    SaveNotice::ShowLine([name, price, budget](const LanguageSystem& l) { return TooDearLine(l, name, price, budget); },
                         SaveNotice::Tone::Failure);
}
