/*
 * Keeps the hub's button row in step with the open panel and the current language. The four menu
 * methods go through ShowAllBut, which switches the buttons on or off and ends in LayoutRow; that
 * spreads the active ones over the row and has ShareFittedSize even out their captions.
 * SetButtonsLanguage only writes words, so it has to be followed by LayoutRow for the new captions
 * to be fitted.
 */
#include "game/menus/MainButtonsController.h"

#include <algorithm>
#include <array>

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

// A null `hidden` shows the four panel buttons and switches home off; an index of -1 leaves home's
// place in the order alone. Otherwise home moves to the hidden button's index, for example 1 for
// tactics, and so appears where that button was.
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
    // Counting and placing share this test, so i stays below n and the shares fill the row
    // exactly.
    auto shownRect = [](mw::Transform* child) -> mw::ui::RectTransform* {
        return child->gameObject().activeSelf() ? dynamic_cast<mw::ui::RectTransform*>(child) : nullptr;
    };
    size_t count = 0;
    for (mw::Transform* child : row.children()) count += shownRect(child) != nullptr;
    if (count == 0) return;
    // Anchored by fractions of the row, so the buttons follow any window width; the gaps are
    // taken out of each button's share.
    const float n = static_cast<float>(count);
    size_t i = 0;
    for (mw::Transform* child : row.children()) {
        mw::ui::RectTransform* r = shownRect(child);
        if (!r) continue;
        r->SetAnchors({static_cast<float>(i) / n, 0.0f}, {static_cast<float>(i + 1) / n, 1.0f});
        r->SetPivot({0.5f, 0.5f});
        r->SetAnchoredPosition({0.0f, 0.0f});
        // With four buttons on a row 1000 wide each share is 250 and each button 234, which leaves
        // 8 units on either side and 16 between neighbours.
        r->SetSizeDelta({-spacing, 0.0f});
        ++i;
    }
    // One caption size for the row, unless a long word would make every caption tiny: such a
    // word shrinks on its own below the shared size.
    std::array<mw::ui::Text*, 5> captions{};
    // Captions of switched-off buttons are left out, so a long word nobody sees cannot shrink the
    // others.
    size_t shown = 0;
    for (const mw::Ref<mw::ui::Text>* t : {&leagueText, &tacticsText, &transferText, &homeText, &playText})
        if (*t && (*t)->transform().parent() && (*t)->transform().parent()->gameObject().activeSelf())
            captions[shown++] = t->get();
    ShareFittedSize(std::span(captions.data(), shown), captionSize, sharedCaptionFloor);
}

void MainButtonsController::ShareFittedSize(std::span<mw::ui::Text* const> texts, float maxSize, float floorSize) {
    float shared = maxSize;
    for (mw::ui::Text* text : texts) {
        // The upper limit is reset first, or a smaller size shared earlier would cap this
        // measurement.
        text->SetBestFit(true, text->minSize(), maxSize);
        if (text->text().empty()) continue;
        const float pixelsPerUnit = text->rectTransform().pixelScale().y;
        if (pixelsPerUnit <= 0.0f) continue;
        // The layout's size is in pixels, so it is brought back to reference units before the
        // comparison.
        shared = std::min(shared, text->layout().size / pixelsPerUnit);
    }
    // With fitted sizes of 54, 46 and 30 and a floor of 38 the shared limit is 38, and the third
    // text still shrinks to 30 by itself. The inner min keeps a floor above maxSize from raising
    // the limit.
    shared = std::max(shared, std::min(floorSize, maxSize));
    for (mw::ui::Text* text : texts) text->SetBestFit(true, text->minSize(), shared);
}
