/*
 * Writes the texts and colours of one fixture line. The preview and the result list share one
 * path, differing only in the result text, while colouring is a separate call.
 */
#include "game/match/WeeklyFixtureButtonController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr mw::Color kOnGreen = mw::Color::Hex(0x0b1a33);

// An unset reference is skipped, so a line may lack some of its texts.
void Write(const mw::Ref<mw::ui::Text>& text, std::string_view value) {
    if (text) text->SetText(value);
}

}  // namespace

void WeeklyFixtureButtonController::SetWeeklyFixtureButton(std::string_view homePos, std::string_view homeTeamName,
                                                           std::string_view awayTeamName, std::string_view awayPos) {
    // Writing kNoResult also replaces a score left on a kept line by an earlier opening.
    SetFixtureEndOfWeek(homePos, homeTeamName, awayTeamName, awayPos, kNoResult);
}

void WeeklyFixtureButtonController::SetFixtureEndOfWeek(std::string_view homePos, std::string_view homeTeamName,
                                                        std::string_view awayTeamName, std::string_view awayPos,
                                                        std::string_view result) {
    Write(homePosText, homePos);
    Write(homeTeamNameText, homeTeamName);
    Write(resultText, result);
    Write(awayTeamNameText, awayTeamName);
    Write(awayPosText, awayPos);
}

// Needs calling with false as well: a kept line that was green stays green until its plain colours
// are put back.
void WeeklyFixtureButtonController::MarkOurs(bool ours) {
    if (backImage) backImage->SetColor(ours ? mw::Color(0.0f, 1.0f, 0.0f, 1.0f) : backColor);
    // White on pure green is hard to read; the line's texts turn dark navy.
    for (auto* text : {&homePosText, &homeTeamNameText, &resultText, &awayTeamNameText, &awayPosText})
        if (*text) (*text)->SetColor(ours ? kOnGreen : textColor);
}
