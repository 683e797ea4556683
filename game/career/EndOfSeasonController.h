#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LanguageSystem;

// The end-of-season summary of the career team: final position, goals for and against, and
// the supporters' mood, which follows the position alone.
class EndOfSeasonController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> endOfSeasonText;
    mw::Ref<mw::ui::Text> positionText;
    mw::Ref<mw::ui::Text> goalScoredText;
    mw::Ref<mw::ui::Text> concededGoalText;
    mw::Ref<mw::ui::Text> supporterText;
    // Accents of the layout: the career team's crest, name and colour.
    mw::Ref<mw::ui::Image> teamLogo;
    mw::Ref<mw::ui::Text> teamNameText;
    mw::Ref<mw::ui::Image> teamColorImage;

    // The hub shows the panel right after the season's last match has been booked and before
    // the new season clears the counters, so filling it here shows the season just finished.
    void OnEnable() override;
    // Takes the season's figures from the records and writes the panel.
    void SetEndOfSeasonMenu();
    // Writes the panel from the figures taken when it was shown, in the current language: a
    // language change while it is shown must not read the new season's cleared counters.
    void WriteTexts();

    // "very happy" for 1 to 3, "happy" for 4 to 6, "emotionless" for 7 to 12, "sad" below.
    static std::string MoodWords(const LanguageSystem& language, int position);

private:
    bool taken = false;  // the figures are the season's, taken when the panel was first shown
    int position = 0;
    int goalScored = 0;
    int concededGoal = 0;
};
