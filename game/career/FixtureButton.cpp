/*
 * Writes one fixture row from values its caller has worked out, skipping whichever parts the
 * layout did not set.
 */
#include "game/career/FixtureButton.h"

#include <string>

#include "game/art/ArtCache.h"

void FixtureButton::SetFixtureButton(int week, std::string_view opponentName, std::string_view result) {
    if (weekText) weekText->SetText(std::to_string(week));
    if (opponentText) opponentText->SetText(opponentName);
    if (resultText) resultText->SetText(result);
}

void FixtureButton::SetLogo(const CrestRecipe* crest) {
    if (!logoImage) return;
    // Rows are reused, so a null crest has to clear the sprite left by an earlier opponent.
    logoImage->SetSprite(crest ? ArtCache::Crest(*crest, 96) : nullptr);
    logoImage->SetColor(mw::Color::White());
}

void FixtureButton::MarkAsNext(bool next) {
    if (weekBackImage) weekBackImage->SetColor(next ? kNextWeekColor : kWeekColor);
}
