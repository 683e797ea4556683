/*
 * Builds a row of the team list and handles its press. CreateTeamButton makes the backgrounds,
 * crest, texts and rating pills, stores them in a TeamButton and binds the click to EnableTeam;
 * SetButtonProperties later fills in one team's data. At a press EnableTeam clears the button held
 * in SelectTeam::currentTeam, takes its place there and then writes the team into the career. Refs
 * that are not set are skipped, so the methods also work on a button with parts missing.
 */
#include "game/menus/TeamButton.h"

#include "engine/core/Log.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/menus/MenuLook.h"
#include "game/menus/SelectTeam.h"

using namespace mw::ui;

mw::Color TeamButton::RatingColor(int value) {
    if (value < 70) return kRed;
    if (value < 80) return kYellow;
    return kGreen;
}

void TeamButton::EnableTeam() {
    SoundManager::Play(Sounds::Click);
    // The old mark is cleared before the new one is painted. When the chosen button is pressed
    // again, `previous` is this same button: it gets the normal colours first and the chosen ones
    // after, so it ends up marked. The other order would leave it unmarked.
    if (TeamButton* previous = SelectTeam::currentTeam.get()) {
        const mw::Color& c = SelectTeam::flagbackNormalColor;
        mw::Log::Debug("normal ({}, {}, {}, {})", c.r, c.g, c.b, c.a);
        previous->DisableTeam(SelectTeam::flagbackNormalColor, SelectTeam::textBackNormalColor);
    }
    SelectTeam::currentTeam = this;
    if (flagBack) flagBack->SetColor(kChosen);
    if (textBack) textBack->SetColor(kChosen);
    if (TeamText) TeamText->SetColor(MenuLook::kOnGreen);

    GameManager* gm = GameManager::Instance();
    CareerDataScriptable* career = gm ? gm->careerData : nullptr;
    if (!career || !career->league) {
        mw::Log::Error("Team button: no career league to take team {} from", teamIndex);
        return;
    }
    // The index was set when the row was made, so it is checked against the league as it is now.
    // The sign is tested before the cast to an unsigned type.
    if (teamIndex < 0 || static_cast<size_t>(teamIndex) >= career->league->teams.size()) {
        mw::Log::Error("Team button: team {} is not in the career league", teamIndex);
        return;
    }
    TeamsScriptable& team = *career->league->teams[static_cast<size_t>(teamIndex)];
    // Points at the league's own record, not at a copy, so the career sees later changes to that
    // team and the record must outlive this pointer.
    career->team = &team;
    career->teamId = team.id;
}

void TeamButton::DisableTeam(mw::Color flagNormal, mw::Color textNormal) {
    if (flagBack) flagBack->SetColor(flagNormal);
    if (textBack) textBack->SetColor(textNormal);
    if (TeamText) TeamText->SetColor(UiTheme::kText);
}

void TeamButton::SetButtonProperties(std::shared_ptr<const mw::Texture> logoSprite, const std::string& teamName, int def, int mid,
                                     int attack) {
    if (logo) logo->SetSprite(std::move(logoSprite));
    if (TeamText) TeamText->SetText(teamName);
    // Pairs the address of each ref with its value, so one loop can test, fill and colour all
    // three. A rating whose text is not set is passed over.
    const std::pair<mw::Ref<Text>*, int> ratings[] = {{&defText, def}, {&midText, mid}, {&attackText, attack}};
    for (const auto& [text, value] : ratings) {
        if (!*text) continue;
        (*text)->SetText(std::to_string(value));
        SetTextColor(**text, value);
    }
}

void TeamButton::SetTextColor(Text& text, int value) { text.SetColor(RatingColor(value)); }

// False for every button after a rebuild of the list, because CreateTeamButtons resets the shared
// ref.
bool TeamButton::chosen() const { return SelectTeam::currentTeam.get() == this; }

namespace {
constexpr float kRowHeight = 170.0f;
constexpr float kCrestBack = 170.0f;
// The legend over the list repeats this width and the gap below it; keep them equal.
constexpr float kRatingWidth = 116.0f;
constexpr float kRatingGap = 12.0f;
}  // namespace

TeamButton& CreateTeamButton(mw::Transform* parent) {
    RectTransform& rt = CreateUIObject("TeamButton", parent);
    rt.SetSizeDelta({1000.0f, kRowHeight});
    mw::GameObject& go = rt.gameObject();

    // Rows are stacked without gaps; the backgrounds leave the gap themselves.
    Image& flagBack = CreateImage(&rt, "FlagBack");
    // Tied to the row's full height less 10 at both ends: a 170-high row gets 150-high
    // backgrounds, and two neighbouring rows show a gap of 20.
    flagBack.rectTransform().SetAnchors({0, 0}, {0, 1});
    flagBack.rectTransform().SetPivot({0, 0.5f});
    flagBack.rectTransform().SetOffsetMin({0, 10});
    flagBack.rectTransform().SetOffsetMax({kCrestBack, -10});
    flagBack.SetColor(kTeamFlagBack);
    flagBack.SetCornerRadius(UiTheme::kButtonRadius);
    Image& logo = MenuLook::Picture(&flagBack.rectTransform(), nullptr, "Logo", 14.0f);

    // 3 * 116 + 2 * 12 = 372. The name's back stops 12 short of that, at 384 from the right, and
    // starts at 170 + 12 = 182, which leaves it 434 of a 1000-wide row.
    const float ratingsWidth = 3 * kRatingWidth + 2 * kRatingGap;
    Image& textBack = CreateImage(&rt, "TextBack");
    textBack.rectTransform().Stretch(kCrestBack + 12, 10, ratingsWidth + 12, 10);
    textBack.SetColor(kTeamTextBack);
    textBack.SetCornerRadius(UiTheme::kButtonRadius);

    RectTransform& stripeBox = CreateBox(&textBack.rectTransform(), "ColorStripe", {0, 0}, {0, 1}, 18, 30, 0, 30);
    // The box is anchored to the left edge only, so its width comes from the two offsets: 30 - 18
    // = 12. The name starts at 50, clear of it.
    stripeBox.SetOffsetMax({30, -30});
    Image& stripe = stripeBox.gameObject().AddComponent<Image>();
    stripe.SetCornerRadius(6.0f);
    MenuLook::OutlineTeamColour(stripe, 3.0f);
    stripe.SetRaycastTarget(false);

    RectTransform& nameBox = CreateBox(&textBack.rectTransform(), "Name", {0, 0}, {1, 1}, 50, 6, 20, 6);
    Text& name = MenuLook::FitText(&nameBox, "", 50.0f, "TeamText", true, mw::TextAlign::Left);

    Text* ratingTexts[3] = {};
    const char* names[3] = {"DefText", "MidText", "AttackText"};
    for (int i = 0; i < 3; ++i) {
        RectTransform& pill = CreateUIObject(std::string(names[i]) + "Back", &rt);
        pill.SetAnchors({1, 0}, {1, 1});
        pill.SetPivot({1, 0.5f});
        // The pills are placed from the right edge, so they keep their columns at any row width
        // while the name's back takes up the difference.
        const float right = static_cast<float>(2 - i) * (kRatingWidth + kRatingGap);
        pill.SetOffsetMin({-right - kRatingWidth, 10});
        pill.SetOffsetMax({-right, -10});
        Image& pillBack = pill.gameObject().AddComponent<Image>();
        pillBack.SetColor(MenuLook::kCardDark);
        pillBack.SetCornerRadius(28.0f);
        pillBack.SetRaycastTarget(true);
        ratingTexts[i] = &MenuLook::FitText(&pill, "", 56.0f, names[i]);
    }

    Button& button = go.AddComponent<Button>();
    button.SetTargetGraphic(&textBack);

    // Added once all the parts exist, so that the refs can be filled in one go before the click is
    // bound.
    auto& tb = go.AddComponent<TeamButton>();
    tb.flagBack = &flagBack;
    tb.textBack = &textBack;
    tb.logo = &logo;
    tb.TeamText = &name;
    tb.defText = ratingTexts[0];
    tb.midText = ratingTexts[1];
    tb.attackText = ratingTexts[2];
    tb.colorStripe = &stripe;
    button.onClick.AddListener(tb, &TeamButton::EnableTeam);
    return tb;
}
