#include "game/match/MatchResultView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/ReklamInterstitial.h"
#include "game/ads/ReklamRewardedVideo.h"
#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/data/ContentStore.h"
#include "game/match/Get2XController.h"
#include "game/match/MatchResultController.h"
#include "game/match/ScoreboardController.h"

using namespace mw::ui;

namespace {

constexpr int kIconPixels = 256;
constexpr mw::Color kDim = mw::Color(1.0f, 1.0f, 1.0f, 0.7f);
constexpr mw::Color kRule = mw::Color(1.0f, 1.0f, 1.0f, 0.14f);
constexpr mw::Color kGold = mw::Color::Hex(0xf59e0b);
constexpr mw::Color kGoldText = mw::Color::Hex(0xfcd34d);

std::string Word(std::string LanguageSystem::*field) {
    GameManager* gm = GameManager::Instance();
    return gm && gm->currentLanguage ? gm->currentLanguage->*field : std::string();
}

Text& Label(mw::Transform* parent, const char* name, float fontSize, glm::vec2 anchor, glm::vec2 position,
            glm::vec2 size, mw::TextAlign align) {
    Text& t = CreateText(parent, "", fontSize, name);
    t.rectTransform().Place(anchor, position, size);
    t.SetAlignment(align);
    t.SetBestFit(true, fontSize * 0.5f);
    return t;
}

void Rule(mw::Transform* parent, float y) {
    Image& rule = CreateImage(parent, "Rule");
    rule.rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rule.rectTransform().SetPivot({0.5f, 0.0f});
    rule.rectTransform().SetSizeDelta({-80.0f, 4.0f});
    rule.rectTransform().SetAnchoredPosition({0.0f, y});
    rule.SetColor(kRule);
    rule.SetRaycastTarget(false);
}

// Both teams' names on their colours, and the final score between them.
void BuildHeader(MatchResultController& result, mw::Transform* view) {
    RectTransform& header = CreateUIObject("Scoreboard", view);
    header.Place({0.5f, 0.0f}, {0.0f, 70.0f}, {980.0f, 150.0f});
    auto& board = header.gameObject().AddComponent<ScoreboardController>();
    auto side = [&](const char* name, float from, float to) -> Image& {
        Image& back = CreateImage(&header, name);
        back.rectTransform().SetAnchors({from, 0.0f}, {to, 1.0f});
        back.rectTransform().SetSizeDelta({0.0f, 0.0f});
        back.SetCornerRadius(UiTheme::kPanelRadius);
        return back;
    };
    Image& back1 = side("Team1Back", 0.0f, 0.38f);
    Image& back2 = side("Team2Back", 0.62f, 1.0f);
    auto name = [](Image& back) -> Text& {
        Text& t = CreateText(&back.rectTransform(), "", 46.0f, "TeamName");
        t.rectTransform().Stretch(18, 10, 18, 10);
        t.SetBestFit(true, 20.0f);
        return t;
    };
    board.team1Back = &back1;
    board.team2Back = &back2;
    board.team1NameText = &name(back1);
    board.team2NameText = &name(back2);
    Text& score = CreateText(&header, "", 88.0f, "Score");
    score.rectTransform().SetAnchors({0.38f, 0.0f}, {0.62f, 1.0f});
    score.rectTransform().SetSizeDelta({0.0f, 0.0f});
    score.SetBestFit(true, 40.0f);
    result.scoreText = &score;
}

// The revenue list: the result's prize, the fans' share and the total.
void BuildRevenueList(MatchResultController& result, mw::Transform* view) {
    Panel& list = CreatePanel(view, "Revenues");
    list.rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    list.rectTransform().SetPivot({0.5f, 0.0f});
    list.rectTransform().SetSizeDelta({-100.0f, 760.0f});
    list.rectTransform().SetAnchoredPosition({0.0f, 700.0f});
    mw::Transform* p = &list.rectTransform();

    Text& heading = Label(p, "MatchRevenues", 56.0f, {0.5f, 0.0f}, {0.0f, 40.0f}, {860.0f, 90.0f}, mw::TextAlign::Center);
    heading.SetColor(kDim);
    result.matchRevenuesText = &heading;
    Rule(p, 150.0f);

    result.resultText = &Label(p, "ResultText", 68.0f, {0.0f, 0.0f}, {50.0f, 190.0f}, {520.0f, 130.0f},
                               mw::TextAlign::Left);
    result.resultRevenueText = &Label(p, "ResultRevenue", 68.0f, {1.0f, 0.0f}, {-50.0f, 190.0f}, {340.0f, 130.0f},
                                      mw::TextAlign::Right);
    Text& fans = Label(p, "FanText", 60.0f, {0.0f, 0.0f}, {50.0f, 340.0f}, {520.0f, 130.0f}, mw::TextAlign::Left);
    fans.SetBold(false);
    result.fanText = &fans;
    result.fanRevenueText = &Label(p, "FanRevenue", 68.0f, {1.0f, 0.0f}, {-50.0f, 340.0f}, {340.0f, 130.0f},
                                   mw::TextAlign::Right);
    Rule(p, 500.0f);

    Image& coin = CreateImage(p, "Coin");
    coin.rectTransform().Place({0.0f, 0.0f}, {50.0f, 560.0f}, {130.0f, 130.0f});
    coin.SetSprite(&ArtCache::Icon(IconArt::Kind::Coin, kIconPixels, kGold));
    coin.SetPreserveAspect(true);
    coin.SetRaycastTarget(false);
    Text& total = Label(p, "TotalRevenue", 100.0f, {1.0f, 0.0f}, {-50.0f, 545.0f}, {700.0f, 160.0f},
                        mw::TextAlign::Right);
    total.SetColor(kGoldText);
    result.totalRevenueText = &total;
}

// The offer to double the revenue, swelling and shrinking.
Button& BuildDoubleButton(mw::Transform* view) {
    Button& button = CreateButton(view, "2X", "Get2XButton");
    auto& rt = static_cast<RectTransform&>(button.transform());
    rt.Place({0.5f, 0.0f}, {0.0f, 1650.0f}, {560.0f, 190.0f});
    rt.SetPivot({0.5f, 0.5f});  // it swells about its middle
    if (Image* back = button.GetComponent<Image>()) back->SetColor(kGold);
    Image& coin = CreateImage(&rt, "Coin");
    coin.rectTransform().Place({0.0f, 0.5f}, {40.0f, 0.0f}, {120.0f, 120.0f});
    coin.SetSprite(&ArtCache::Icon(IconArt::Kind::Coin, kIconPixels, mw::Color::Hex(0x92400e)));
    coin.SetRaycastTarget(false);
    if (Text* label = ButtonLabel(button)) {
        label->SetFontSize(96.0f);
        label->SetColor(mw::Color::Hex(0x1f1300));
        label->rectTransform().Stretch(160, 12, 40, 12);
    }
    button.gameObject().AddComponent<Get2XController>();
    return button;
}

}  // namespace

MatchResultController& BuildMatchResultView(RectTransform& view, mw::Transform& advertsParent) {
    auto& result = view.gameObject().AddComponent<MatchResultController>();
    mw::Transform* v = &view;

    BuildHeader(result, v);

    Image& icon = CreateImage(v, "ResultIcon");
    icon.rectTransform().Place({0.5f, 0.0f}, {0.0f, 290.0f}, {360.0f, 360.0f});
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    result.resultIconImage = &icon;
    result.winSprite = &ArtCache::Icon(IconArt::Kind::Win, kIconPixels, result.winColor);
    result.drawSprite = &ArtCache::Icon(IconArt::Kind::Draw, kIconPixels, result.drawColor);
    result.loseSprite = &ArtCache::Icon(IconArt::Kind::Lose, kIconPixels, result.loseColor);

    BuildRevenueList(result, v);

    Button& twice = BuildDoubleButton(v);
    result.Get2XButton = &twice.gameObject();

    Button& next = CreateButton(v, Word(&LanguageSystem::next), "NextButton");
    static_cast<RectTransform&>(next.transform()).Place({0.5f, 0.845f}, {0.0f, 0.0f}, {640.0f, 170.0f});
    result.nextButton = &next;
    mw::Ref<MatchResultController> self(&result);
    next.onClick.AddListener([self] {
        if (self) self->MatchResultMenuNextButton();
    });

    // The adverts live beside the screen's panel, so they load while the match is played.
    RectTransform& adverts = CreateUIObject("Adverts", &advertsParent);
    const ContentSettings& units = Content().Settings();
    auto& interstitial = adverts.gameObject().AddComponent<ReklamInterstitial>();
    interstitial.interstitialId = units.interstitialId;
    auto& rewarded = adverts.gameObject().AddComponent<ReklamRewardedVideo>();
    rewarded.rewardedId = units.rewardedId;
    rewarded.matchResultController = &result;
    result.interstitialAd = &interstitial;
    result.rewardedAd = &rewarded;
    mw::Ref<ReklamRewardedVideo> offer(&rewarded);
    twice.onClick.AddListener([offer] {
        if (offer) offer->ShowRewarded();
    });
    return result;
}
