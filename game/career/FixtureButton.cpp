#include "game/career/FixtureButton.h"

#include "game/art/ArtCache.h"

void FixtureButton::SetFixtureButton(int week, const std::string& opponentName, const std::string& result) {
    if (weekText) weekText->SetText(std::to_string(week));
    if (opponentText) opponentText->SetText(opponentName);
    if (resultText) resultText->SetText(result);
}

void FixtureButton::SetLogo(const CrestRecipe& crest) {
    if (!logoImage) return;
    logoImage->SetSprite(ArtCache::Crest(crest, 96));
    logoImage->SetColor(mw::Color::White());
}

void FixtureButton::MarkAsNext() {
    if (weekBackImage) weekBackImage->SetColor(kNextWeekColor);
}
