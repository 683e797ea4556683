#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mw::ui {
class Image;
class Text;
}  // namespace mw::ui

// One line of the weekly fixture list: both teams with their league positions and, after the
// match, the score between them.
class WeeklyFixtureButtonController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> homePosText;
    mw::Ref<mw::ui::Text> homeTeamNameText;
    mw::Ref<mw::ui::Text> resultText;
    mw::Ref<mw::ui::Text> awayTeamNameText;
    mw::Ref<mw::ui::Text> awayPosText;
    mw::Ref<mw::ui::Image> backImage;

    // The preview: resultText keeps what the template shows.
    void SetWeeklyFixtureButton(const std::string& homePos, const std::string& homeTeamName,
                                const std::string& awayTeamName, const std::string& awayPos);
    void SetFixtureEndOfWeek(const std::string& homePos, const std::string& homeTeamName,
                             const std::string& awayTeamName, const std::string& awayPos, const std::string& result);
    // Marks the career team's line green.
    void SetColor();
};
