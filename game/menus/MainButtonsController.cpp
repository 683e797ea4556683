#include "game/menus/MainButtonsController.h"

#include <algorithm>
#include <vector>

#include "game/core/GameManager.h"

void MainButtonsController::OnEnable() {
    SetButtonsLanguage();
    LayoutRow();
}

void MainButtonsController::SetButtonsLanguage() {
    GameManager* gm = GameManager::Instance();
    const LanguageSystem* language = gm ? gm->currentLanguage : nullptr;
    if (!language) return;
    if (leagueText) leagueText->SetText(language->menuLeague);
    if (tacticsText) tacticsText->SetText(language->tactic);
    if (transferText) transferText->SetText(language->transfer);
    if (homeText) homeText->SetText(language->home);
    if (playText) playText->SetText(language->play);
}

void MainButtonsController::ShowAllBut(mw::GameObject* hidden, int homeIndex) {
    for (mw::GameObject* button : {LeagueButton.get(), TacticsButton.get(), TransferButton.get(), PlayButton.get()})
        if (button) button->SetActive(button != hidden);
    if (HomeButton) {
        HomeButton->SetActive(hidden != nullptr);
        if (homeIndex >= 0) HomeButton->transform().SetSiblingIndex(static_cast<size_t>(homeIndex));
    }
    LayoutRow();
}

void MainButtonsController::OnNormalMenu() { ShowAllBut(nullptr, -1); }
void MainButtonsController::OnLeagueMenu() { ShowAllBut(LeagueButton.get(), 0); }
void MainButtonsController::OnTacticMenu() { ShowAllBut(TacticsButton.get(), 1); }
void MainButtonsController::OnTransferMenu() { ShowAllBut(TransferButton.get(), 2); }

void MainButtonsController::LayoutRow() {
    mw::GameObject* any = LeagueButton ? LeagueButton.get() : PlayButton.get();
    if (!any || !any->transform().parent()) return;
    mw::Transform& row = *any->transform().parent();
    std::vector<mw::ui::RectTransform*> shown;
    for (mw::Transform* child : row.children())
        if (child->gameObject().activeSelf())
            if (auto* rect = dynamic_cast<mw::ui::RectTransform*>(child)) shown.push_back(rect);
    if (shown.empty()) return;
    // Anchored by fractions of the row, so the buttons follow any window width; the gaps are
    // taken out of each button's share.
    const float n = static_cast<float>(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        mw::ui::RectTransform& r = *shown[i];
        r.SetAnchors({static_cast<float>(i) / n, 0.0f}, {static_cast<float>(i + 1) / n, 1.0f});
        r.SetPivot({0.5f, 0.5f});
        r.SetAnchoredPosition({0.0f, 0.0f});
        r.SetSizeDelta({-spacing, 0.0f});
    }
    // One caption size for the row, unless a long word would make every caption tiny: such a
    // word shrinks on its own below the shared size.
    std::vector<mw::ui::Text*> captions;
    for (const mw::Ref<mw::ui::Text>& t : {leagueText, tacticsText, transferText, homeText, playText})
        if (t && t->transform().parent() && t->transform().parent()->gameObject().activeSelf())
            captions.push_back(t.get());
    ShareFittedSize(captions, captionSize, sharedCaptionFloor);
}

void MainButtonsController::ShareFittedSize(const std::vector<mw::ui::Text*>& texts, float maxSize, float floorSize) {
    float shared = maxSize;
    for (mw::ui::Text* text : texts) {
        text->SetBestFit(true, text->minSize(), maxSize);
        if (text->text().empty()) continue;
        const float pixelsPerUnit = text->rectTransform().pixelScale().y;
        if (pixelsPerUnit <= 0.0f) continue;
        shared = std::min(shared, text->layout().size / pixelsPerUnit);
    }
    shared = std::max(shared, std::min(floorSize, maxSize));
    for (mw::ui::Text* text : texts) text->SetBestFit(true, text->minSize(), shared);
}
