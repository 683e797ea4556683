#include "game/career/StandingButton.h"

#include "game/art/ArtCache.h"

namespace {
constexpr int kCrestPixels = 96;
constexpr mw::Color kOnGreen = mw::Color::Hex(0x0b1a33);

void Write(const mw::Ref<mw::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void StandingButton::SetStandingButton(int pos, const std::string& name, int played, int win, int draw, int lose,
                                       int scored, int conceded, int averaj, int point) {
    Write(posText, std::to_string(pos));
    Write(nameText, name);
    Write(playedText, std::to_string(played));
    Write(winText, std::to_string(win));
    Write(drawText, std::to_string(draw));
    Write(loseText, std::to_string(lose));
    Write(scoredGoalText, std::to_string(scored));
    Write(concededGoalText, std::to_string(conceded));
    Write(averajText, std::to_string(averaj));
    Write(pointText, std::to_string(point));
}

void StandingButton::SetButtonColortoGreeen() {
    if (buttonImage) buttonImage->SetColor(mw::Color::Green());
    // White on pure green is hard to read; the row's texts turn dark navy.
    for (auto* text : {&posText, &nameText, &playedText, &winText, &drawText, &loseText, &scoredGoalText,
                       &concededGoalText, &averajText, &pointText})
        if (*text) (*text)->SetColor(kOnGreen);
}

void StandingButton::SetLogo(const CrestRecipe& crest) {
    if (!logoImage) return;
    logoImage->SetSprite(ArtCache::Crest(crest, kCrestPixels));
    logoImage->SetColor(mw::Color::White());
}
