#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace mw::ui {
class Image;
class Text;
}  // namespace mw::ui

// One line of the weekly fixture list: both teams with their league positions and, after the
// match, the score between them. The panel keeps its lines and writes them anew each time it
// opens, so every part of a line is set by the calls below.
class WeeklyFixtureButtonController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> homePosText;
    mw::Ref<mw::ui::Text> homeTeamNameText;
    mw::Ref<mw::ui::Text> resultText;
    mw::Ref<mw::ui::Text> awayTeamNameText;
    mw::Ref<mw::ui::Text> awayPosText;
    mw::Ref<mw::ui::Image> backImage;
    // The colours of a line that is not the career team's, set by the line's builder.
    mw::Color backColor = mw::Color::Black();
    mw::Color textColor = mw::Color::White();

    // What the preview shows between the names.
    static constexpr std::string_view kNoResult = "-";

    // The preview: kNoResult between the names.
    void SetWeeklyFixtureButton(std::string_view homePos, std::string_view homeTeamName, std::string_view awayTeamName,
                                std::string_view awayPos);
    void SetFixtureEndOfWeek(std::string_view homePos, std::string_view homeTeamName, std::string_view awayTeamName,
                             std::string_view awayPos, std::string_view result);
    // The career team's line is green with dark texts; any other line has the plain colours.
    void MarkOurs(bool ours);
};
