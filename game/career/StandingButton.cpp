/*
 * Writes one row of the league table through three separate calls, for the texts, the colours and
 * the crest. The calls share no order, but a reused row keeps whatever a skipped call last wrote,
 * so the table makes all three for each row. Widgets that are not set are passed over.
 */
#include "game/career/StandingButton.h"

#include <string>

#include "game/art/ArtCache.h"

namespace {
constexpr int kCrestPixels = 96;
constexpr mw::Color kOnGreen = mw::Color::Hex(0x0b1a33);

void Write(const mw::Ref<mw::ui::Text>& text, std::string_view value) {
    if (text) text->SetText(value);
}
// A count fits the string's own room, so writing one allocates nothing.
void Write(const mw::Ref<mw::ui::Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}
}  // namespace

void StandingButton::SetStandingButton(int pos, std::string_view name, int played, int win, int draw, int lose,
                                       int scored, int conceded, int averaj, int point) {
    Write(posText, pos);
    Write(nameText, name);
    Write(playedText, played);
    Write(winText, win);
    Write(drawText, draw);
    Write(loseText, lose);
    Write(scoredGoalText, scored);
    Write(concededGoalText, conceded);
    Write(averajText, averaj);
    Write(pointText, point);
}

void StandingButton::MarkOurs(bool ours) {
    // Both outcomes write a colour, so a row that was green for the career team goes back to
    // rowColor when another team takes its place.
    if (buttonImage) buttonImage->SetColor(ours ? mw::Color::Green() : rowColor);
    // White on pure green is hard to read; the row's texts turn dark navy.
    for (auto* text : {&posText, &nameText, &playedText, &winText, &drawText, &loseText, &scoredGoalText,
                       &concededGoalText, &averajText, &pointText})
        if (*text) (*text)->SetColor(ours ? kOnGreen : textColor);
}

void StandingButton::SetLogo(const CrestRecipe& crest) {
    if (!logoImage) return;
    logoImage->SetSprite(ArtCache::Crest(crest, kCrestPixels));
    logoImage->SetColor(mw::Color::White());
}
