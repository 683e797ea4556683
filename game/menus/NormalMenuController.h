#pragma once
#include <string>
#include <string_view>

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

    // The overview's lines, as the panel writes them, into `out` (whose room is reused).
    static void SeasonAndWeekLine(const LanguageSystem& language, int season, int week, std::string& out);
    static void PositionLine(const LanguageSystem& language, int position, std::string& out);
    static void FinanceLine(const LanguageSystem& language, float budget, std::string& out);
    static void NextMatchLine(const LanguageSystem& language, std::string_view opponentName, std::string& out);
    // The same in strings of their own, for the career slots' cards.
    static std::string SeasonAndWeekLine(const LanguageSystem& language, int season, int week);
    static std::string PositionLine(const LanguageSystem& language, int position);

private:
    static constexpr size_t kLineRoom = 128;  // beyond the longest line of any language and club
    std::string line_;
};
