#include "game/career/PlayerButtonController.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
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

// `text` with every "{key}" replaced by its value, into `out` (whose room is reused). A brace
// that opens no known key stays as it is.
void FillIn(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string_view>> values,
            std::string& out) {
    out.clear();
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('{', at);
        if (open == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, open - at));
        const size_t close = text.find('}', open + 1);
        const std::string_view key = close == std::string_view::npos ? std::string_view() : text.substr(open + 1, close - open - 1);
        const auto value = std::find_if(values.begin(), values.end(), [key](const auto& v) { return v.first == key; });
        if (close != std::string_view::npos && value != values.end()) {
            out.append(value->second);
            at = close + 1;
        } else {
            out.push_back('{');
            at = open + 1;
        }
    }
}

// What the banner on show names. The row's records are rewritten by the rebuild after a
// purchase and a language change asks for the line again, so the banner reads this copy; its
// name has room for any player's name from the start (made before the first frame), so a
// purchase writes it without the heap.
struct BannerFacts {
    std::string name;
    PlayerType line = PlayerType::defense;
    float price = 0.0f, budget = 0.0f;
};
BannerFacts MakeBannerFacts() {
    BannerFacts facts;
    facts.name.reserve(96);
    return facts;
}
BannerFacts banner = MakeBannerFacts();

const std::string& LineWord(const LanguageSystem& language, PlayerType line) {
    switch (line) {
        case PlayerType::attack: return language.attackLine;
        case PlayerType::mid: return language.midfieldLine;
        default: return language.defenceLine;
    }
}

}  // namespace

void PlayerButtonController::PurchaseLine(const LanguageSystem& language, std::string_view playerName, PlayerType line,
                                          float price, std::string& out) {
    const std::string cents = mw::NumberFormat::ShortestCents(price);
    FillIn(language.transferDone, {{"player", playerName}, {"line", LineWord(language, line)}, {"price", cents}}, out);
}

void PlayerButtonController::TooDearLine(const LanguageSystem& language, std::string_view playerName, float price,
                                         float budget, std::string& out) {
    const std::string cents = mw::NumberFormat::ShortestCents(price);
    const std::string budgetCents = mw::NumberFormat::ShortestCents(budget);
    FillIn(language.transferTooDear, {{"player", playerName}, {"price", cents}, {"budget", budgetCents}}, out);
}

std::string PlayerButtonController::PurchaseLine(const LanguageSystem& language, std::string_view playerName,
                                                 PlayerType line, float price) {
    std::string out;
    PurchaseLine(language, playerName, line, price, out);
    return out;
}

std::string PlayerButtonController::TooDearLine(const LanguageSystem& language, std::string_view playerName,
                                                float price, float budget) {
    std::string out;
    TooDearLine(language, playerName, price, budget, out);
    return out;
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
    banner.name.assign(player->playerName);
    banner.price = player->price;
    banner.line = playerType;

    TransferPanelController* panel = TransferPanelController::Instance();
    JsonData* json = JsonData::Instance();
    if (!panel) mw::Log::Warn("transfer panel is null");
    if (!json) mw::Log::Warn("json is null");
    // The panel's rebuild destroys nothing (rows are reused), so this row stays valid after it.
    if (panel) panel->AfterTransfer(playerType);
    SaveNotice::ShowLine([](const LanguageSystem& l, std::string& out) {
        PurchaseLine(l, banner.name, banner.line, banner.price, out);
    }, SaveNotice::Tone::Success);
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
    banner.name.assign(player->playerName);
    banner.price = player->price;
    // The budget as it was when the press was refused; it only falls within a visit anyway.
    banner.budget = career->budget;
    SaveNotice::ShowLine([](const LanguageSystem& l, std::string& out) {
        TooDearLine(l, banner.name, banner.price, banner.budget, out);
    }, SaveNotice::Tone::Failure);
}
