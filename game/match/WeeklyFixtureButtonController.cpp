#include "game/match/WeeklyFixtureButtonController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr mw::Color kOnGreen = mw::Color::Hex(0x0b1a33);

void Write(const mw::Ref<mw::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void WeeklyFixtureButtonController::SetWeeklyFixtureButton(const std::string& homePos, const std::string& homeTeamName,
                                                           const std::string& awayTeamName, const std::string& awayPos) {
    Write(homePosText, homePos);
    Write(homeTeamNameText, homeTeamName);
    Write(awayTeamNameText, awayTeamName);
    Write(awayPosText, awayPos);
}

void WeeklyFixtureButtonController::SetFixtureEndOfWeek(const std::string& homePos, const std::string& homeTeamName,
                                                        const std::string& awayTeamName, const std::string& awayPos,
                                                        const std::string& result) {
    SetWeeklyFixtureButton(homePos, homeTeamName, awayTeamName, awayPos);
    Write(resultText, result);
}

void WeeklyFixtureButtonController::SetColor() {
    if (backImage) backImage->SetColor(mw::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // White on pure green is hard to read; the line's texts turn dark navy.
    for (auto* text : {&homePosText, &homeTeamNameText, &resultText, &awayTeamNameText, &awayPosText})
        if (*text) (*text)->SetColor(kOnGreen);
}
