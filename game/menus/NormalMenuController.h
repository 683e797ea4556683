#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CareerDataScriptable;
class LanguageSystem;
class TeamsScriptable;

// The hub's home panel: a one-screen summary of the running career. It holds no state of its
// own; every refresh reads the records anew.
class NormalMenuController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Image> logo;
    mw::Ref<mw::ui::Text> teamNameText;
    mw::Ref<mw::ui::Text> defPowText;
    mw::Ref<mw::ui::Text> midPowText;
    mw::Ref<mw::ui::Text> atackPowText;
    mw::Ref<mw::ui::Text> seasonAndWeekText;
    mw::Ref<mw::ui::Text> posText;
    mw::Ref<mw::ui::Text> financeText;
    mw::Ref<mw::ui::Text> nextMatchText;
    // Accents of the layout: the career team's colour band and the next opponent's crest.
    mw::Ref<mw::ui::Image> teamColorImage;
    mw::Ref<mw::ui::Image> nextMatchLogo;

    // The panel refreshes itself whenever it is shown.
    void OnEnable() override;
    // Fills the overview from the career record, its team, the week's opponent and the
    // current language.
    void UpdateNormalMenuUI();

    // Writes value in decimal into text and colours it by strength.
    static void SetValueAndTextColor(mw::ui::Text& text, int value);
    // 80 and above green, 70 to 79 yellow, 69 and below red.
    static mw::Color PowerColor(int value);

    // The overview's lines, as the panel writes them.
    static std::string SeasonAndWeekLine(const LanguageSystem& language, int season, int week);
    static std::string PositionLine(const LanguageSystem& language, int position);
    static std::string FinanceLine(const LanguageSystem& language, float budget);
    static std::string NextMatchLine(const LanguageSystem& language, const std::string& opponentName);
};
