/*
 * Builds the buttons of the league list and carries out a press on one of them. A press takes the
 * mark from the button held in the static SelectLeague::currentLanguage, gives it to this one, and
 * then writes the league's pointer, name and id into the career record. CreateLeagueButton sets
 * the league and the graphics but connects no click and leaves the caption empty, so its caller
 * has to hook up EnableLeague and call SetLeagueName.
 */
#include "game/menus/LeagueButton.h"

#include "engine/core/Log.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/data/AllLeaguesScriptable.h"
#include "game/data/CareerDataScriptable.h"
#include "game/menus/MenuLook.h"
#include "game/menus/SelectLeague.h"

using namespace mw::ui;

void LeagueButton::EnableLeague() {
    SoundManager::Play(Sounds::Click);
    // The old mark is cleared before the new one is painted. When the chosen button is pressed
    // again it is its own predecessor, and this order leaves it marked instead of plain.
    if (LeagueButton* previous = SelectLeague::currentLanguage.get())
        previous->DisableLeague(SelectLeague::flagbackNormalColor, SelectLeague::textBackNormalColor);
    SelectLeague::currentLanguage = this;
    if (flagBack) flagBack->SetColor(kChosen);
    if (textBack) textBack->SetColor(kChosen);
    if (leagueText) leagueText->SetColor(MenuLook::kOnGreen);

    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->careerData || !gm->allLeagues) {
        mw::Log::Error("League button: no career record or leagues to write the league into");
        return;
    }
    // The enum's value is the index into both allLeagues->leagues and the language's leagueNames,
    // so the three must keep the same order.
    const size_t index = static_cast<size_t>(league);
    if (index >= gm->allLeagues->leagues.size() || !gm->allLeagues->leagues[index]) {
        mw::Log::Error("League button: league {} does not exist", static_cast<int>(league));
        return;
    }
    CareerDataScriptable& career = *gm->careerData;
    LeagueScriptable& chosen = *gm->allLeagues->leagues[index];
    career.league = &chosen;
    const LanguageSystem* language = gm->currentLanguage;
    // Without a language, or when its list is too short (index 7 with seven names), the league's
    // own name is used instead.
    career.leagueName = language && index < language->leagueNames.size() ? language->leagueNames[index]
                                                                         : chosen.leagueName;
    career.leagueId = chosen.id;
}

void LeagueButton::DisableLeague(mw::Color flagNormal, mw::Color textNormal) {
    if (flagBack) flagBack->SetColor(flagNormal);
    if (textBack) textBack->SetColor(textNormal);
    if (leagueText) leagueText->SetColor(UiTheme::kText);
}

void LeagueButton::SetLeagueName(const std::string& leagueName) {
    if (leagueText) leagueText->SetText(leagueName);
}

bool LeagueButton::chosen() const { return SelectLeague::currentLanguage.get() == this; }

const char* LeagueFlagKey(LeaguesEnum league) {
    switch (league) {
        case LeaguesEnum::England: return "en";
        case LeaguesEnum::Italy: return "it";
        case LeaguesEnum::Brazil: return "br";
        case LeaguesEnum::Turkey: return "tr";
        case LeaguesEnum::Germany: return "de";
        case LeaguesEnum::Spain: return "es";
        case LeaguesEnum::France: return "fr";
        case LeaguesEnum::Portugal: return "pt";
    }
    // Reached only by a value outside the cases above, such as a number cast to the enum.
    return "";
}

namespace {
constexpr float kFlagBackWidth = 220.0f;
}

LeagueButton& CreateLeagueButton(mw::Transform* parent, LeaguesEnum league) {
    RectTransform& rt = CreateUIObject("LeagueButton", parent);
    rt.SetSizeDelta({960.0f, 150.0f});
    mw::GameObject& go = rt.gameObject();

    Image& flagBack = CreateImage(&rt, "FlagBack");
    // Pinned to the left edge over the full height: the offsets below make it 220 wide and, in a
    // button 150 tall, 134 high.
    flagBack.rectTransform().SetAnchors({0, 0}, {0, 1});
    flagBack.rectTransform().SetPivot({0, 0.5f});
    flagBack.rectTransform().SetOffsetMin({0, 8});
    flagBack.rectTransform().SetOffsetMax({kFlagBackWidth, -8});
    flagBack.SetColor(MenuLook::kCardDark);
    flagBack.SetCornerRadius(UiTheme::kButtonRadius);
    Image& flag = MenuLook::Picture(&flagBack.rectTransform(), ArtCache::Flag(LeagueFlagKey(league), 192, 128), "Flag",
                                    16.0f);
    flag.SetCornerRadius(8.0f);

    Image& textBack = CreateImage(&rt, "TextBack");
    // Begins 16 units after the flag's back, at 236, which leaves 724 of the button's 960 units
    // for the name.
    textBack.rectTransform().Stretch(kFlagBackWidth + 16, 8, 0, 8);
    textBack.SetColor(UiTheme::kButton);
    textBack.SetCornerRadius(UiTheme::kButtonRadius);
    RectTransform& nameBox = CreateBox(&textBack.rectTransform(), "Name", {0, 0}, {1, 1}, 32, 8, 32, 8);
    Text& name = MenuLook::FitText(&nameBox, "", 54.0f, "LeagueText", true, mw::TextAlign::Left);

    Button& button = go.AddComponent<Button>();
    button.SetTargetGraphic(&textBack);

    auto& lb = go.AddComponent<LeagueButton>();
    lb.league = league;
    lb.flagBack = &flagBack;
    lb.textBack = &textBack;
    lb.leagueText = &name;
    return lb;
}
