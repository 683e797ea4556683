/*
 * Builds the result view and connects it to its controller. The controller is added first, and
 * each builder then stores its widgets in it; their texts start empty and are filled when the
 * controller sets up the view. The buttons are wired last: the next button calls the controller,
 * while the doubling button goes to the rewarded advert, which holds a pointer back to the
 * controller. Vertical positions are measured downwards from the top edge of the parent.
 */
#include "game/match/MatchResultView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/ReklamInterstitial.h"
#include "game/ads/ReklamRewardedVideo.h"
#include "game/art/ArtCache.h"
#include "game/data/ContentStore.h"
#include "game/match/Get2XController.h"
#include "game/match/MatchResultController.h"
#include "game/match/MatchWidgets.h"
#include "game/match/TeamLogoAndNameController.h"
#include "game/menus/MenuLook.h"

using namespace mw::ui;

namespace {

// The result view, top to bottom, in reference units of the 1080 x 2340 portrait screen. The
// board and the next button sit where the match view has them.
constexpr float kMargin = 30.0f;
// The bands are stacked with gaps of 40: the board ends at 440, the icon runs from 480 to 780 and
// the list from 820 to 1500. Changing one height means moving everything below it.
constexpr float kBoardTop = 40.0f, kBoardHeight = 400.0f;
constexpr float kIconTop = 480.0f, kIconSize = 300.0f;
constexpr float kListTop = 820.0f, kListHeight = 680.0f;
// These two are centres, not top edges. The doubling button, 190 high, covers 1595 to 1785, and
// the next button, 180 high, covers 1961 to 2141.
constexpr float kDoubleCentre = 1690.0f;
constexpr float kNextCentre = 2051.0f;

constexpr int kIconPixels = 256;
constexpr mw::Color kSoftText = mw::Color(1.0f, 1.0f, 1.0f, 0.7f);
constexpr mw::Color kRule = mw::Color(1.0f, 1.0f, 1.0f, 0.14f);
constexpr mw::Color kTotalGold = mw::Color::Hex(0xfcd34d);


Text& Label(mw::Transform* parent, const char* name, float fontSize, glm::vec2 anchor, glm::vec2 position,
            glm::vec2 size, mw::TextAlign align) {
    Text& t = CreateText(parent, "", fontSize, name);
    t.rectTransform().Place(anchor, position, size);
    t.SetAlignment(align);
    // Best fit is given half the nominal size, such as 34 for a 68 label, so that long translated
    // words can shrink to their box.
    t.SetBestFit(true, fontSize * 0.5f);
    return t;
}

// A panel across the view's width between `top` and `top + height`.
Panel& Band(mw::Transform* parent, const char* name, float top, float height) {
    Panel& band = CreatePanel(parent, name);
    PlaceBand(band.rectTransform(), top, height, kMargin, kMargin);
    band.SetColor(MenuLook::kBoard);
    // The panel is only a background, so it must not catch taps.
    band.SetRaycastTarget(false);
    return band;
}

void Rule(mw::Transform* parent, float y) {
    Image& rule = CreateImage(parent, "Rule");
    rule.rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rule.rectTransform().SetPivot({0.5f, 0.0f});
    // The anchors span the parent's width, so a width of -80 means 80 less than the parent. In a
    // list 1020 wide the line is 940 long, with 40 free at each end.
    rule.rectTransform().SetSizeDelta({-80.0f, 4.0f});
    rule.rectTransform().SetAnchoredPosition({0.0f, y});
    rule.SetColor(kRule);
    rule.SetRaycastTarget(false);
}

// Designated initialisers must follow the order in which the fields are declared in
// TeamDisplaySizes.
constexpr TeamDisplaySizes kTeamSizes{.discTop = 24, .discSize = 200, .crestInset = 30, .nameSize = 44,
                                      .nameTop = 240, .nameBottom = 16, .nameOverhang = 20};

// Both teams and the final score.
void BuildBoard(MatchResultController& result, mw::Transform* view) {
    Panel& board = Band(view, "Scoreboard", kBoardTop, kBoardHeight);
    mw::Transform* b = &board.rectTransform();
    result.team1 = &BuildTeamDisplay(b, "Team1", 0.0f, kTeamSizes);
    result.team2 = &BuildTeamDisplay(b, "Team2", 1.0f, kTeamSizes);
    Text& score = CreateText(b, "", 130.0f, "Score");
    score.rectTransform().Place({0.5f, 0.0f}, {0.0f, 50.0f}, {300.0f, 170.0f});
    score.SetBestFit(true, 60.0f);
    result.scoreText = &score;
}

// The revenue list: the result's prize, the fans' share and the total.
void BuildRevenueList(MatchResultController& result, mw::Transform* view) {
    Panel& list = Band(view, "Revenues", kListTop, kListHeight);
    mw::Transform* p = &list.rectTransform();

    Text& heading = Label(p, "MatchRevenues", 56.0f, {0.5f, 0.0f}, {0.0f, 30.0f}, {860.0f, 90.0f}, mw::TextAlign::Center);
    heading.SetColor(kSoftText);
    result.matchRevenuesText = &heading;
    Rule(p, 130.0f);

    // The list is 1080 - 2 * 30 = 1020 wide. The word covers 50 to 610 and the amount 610 to 970,
    // so the two boxes meet without overlapping; the fan row uses the same columns. Both rows, 160
    // to 290 and 300 to 430, fit between the rules at 130 and 450.
    result.resultText =
        &Label(p, "ResultText", 68.0f, {0.0f, 0.0f}, {50.0f, 160.0f}, {560.0f, 130.0f}, mw::TextAlign::Left);
    result.resultRevenueText =
        &Label(p, "ResultRevenue", 68.0f, {1.0f, 0.0f}, {-50.0f, 160.0f}, {360.0f, 130.0f}, mw::TextAlign::Right);
    Text& fans = Label(p, "FanText", 60.0f, {0.0f, 0.0f}, {50.0f, 300.0f}, {560.0f, 130.0f}, mw::TextAlign::Left);
    fans.SetBold(false);
    result.fanText = &fans;
    result.fanRevenueText =
        &Label(p, "FanRevenue", 68.0f, {1.0f, 0.0f}, {-50.0f, 300.0f}, {360.0f, 130.0f}, mw::TextAlign::Right);
    Rule(p, 450.0f);

    // Coin and total share a centre line: 500 + 65 and 485 + 80 are both 565.
    Image& coin = CreateIcon(p, ArtCache::Icon(IconArt::Kind::Coin, kIconPixels, MenuLook::kGold), "Coin");
    coin.rectTransform().Place({0.0f, 0.0f}, {50.0f, 500.0f}, {130.0f, 130.0f});
    Text& total =
        Label(p, "TotalRevenue", 100.0f, {1.0f, 0.0f}, {-50.0f, 485.0f}, {720.0f, 160.0f}, mw::TextAlign::Right);
    total.SetColor(kTotalGold);
    result.totalRevenueText = &total;
}

// The offer to double the revenue, swelling and shrinking about its middle.
Button& BuildDoubleButton(mw::Transform* view) {
    Button& button = CreateButton(view, "2X", "Get2XButton");
    auto& rt = static_cast<RectTransform&>(button.transform());
    rt.Place({0.5f, 0.0f}, {0.0f, kDoubleCentre}, {560.0f, 190.0f});
    // With the pivot in the middle, kDoubleCentre is the button's centre and scaling leaves it in
    // place.
    rt.SetPivot({0.5f, 0.5f});
    if (Image* back = button.GetComponent<Image>()) back->SetColor(MenuLook::kGold);
    Image& coin = CreateIcon(&rt, ArtCache::Icon(IconArt::Kind::Coin, kIconPixels, MenuLook::kOnGold), "Coin");
    coin.rectTransform().Place({0.0f, 0.5f}, {50.0f, 0.0f}, {120.0f, 120.0f});
    if (Text* label = ButtonLabel(button)) {
        label->SetFontSize(100.0f);
        label->SetColor(MenuLook::kOnGold);
        // The left inset of 170 is the coin's offset of 50 plus its width of 120, so the label
        // starts where the coin ends.
        label->rectTransform().Stretch(170, 12, 50, 12);
    }
    button.gameObject().AddComponent<Get2XController>();
    return button;
}

// The next button where the match screen has it.
Button& PlaceNextButton(mw::Transform* view) {
    Button& next = BuildNextButton(view);
    auto& rt = static_cast<RectTransform&>(next.transform());
    rt.Place({0.5f, 0.0f}, {0.0f, kNextCentre}, {700.0f, 180.0f});
    // The centred pivot lets layoutOffer move this button to the doubling button's centre by
    // changing only its position.
    rt.SetPivot({0.5f, 0.5f});
    return next;
}

}  // namespace

MatchResultController& BuildMatchResultView(RectTransform& view, mw::Transform& advertsParent) {
    auto& result = view.gameObject().AddComponent<MatchResultController>();
    mw::Transform* v = &view;

    BuildBoard(result, v);

    Image& icon = CreateImage(v, "ResultIcon");
    icon.rectTransform().Place({0.5f, 0.0f}, {0.0f, kIconTop}, {kIconSize, kIconSize});
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    result.resultIconImage = &icon;
    // The icons are made in the controller's result colours, the same ones EditResultText gives
    // the word, so icon and word match. A change to those colours after this point would not reach
    // the icons.
    result.winSprite = ArtCache::Icon(IconArt::Kind::Win, kIconPixels, result.winColor);
    result.drawSprite = ArtCache::Icon(IconArt::Kind::Draw, kIconPixels, result.drawColor);
    result.loseSprite = ArtCache::Icon(IconArt::Kind::Lose, kIconPixels, result.loseColor);

    BuildRevenueList(result, v);

    Button& twice = BuildDoubleButton(v);
    result.Get2XButton = &twice.gameObject();

    Button& next = PlaceNextButton(v);
    result.nextButton = &next;
    // Without the offer the next button takes its place under the revenues.
    auto& nextBox = static_cast<RectTransform&>(next.transform());
    // The callback holds a reference to the button's transform, so it is tied to that object.
    // Without an offer the button moves up by 361, from 2051 to 1690, which is free because the
    // controller hides the doubling button before calling this.
    result.layoutOffer = mw::TiedTo(nextBox, [&nextBox](bool offered) {
        nextBox.SetAnchoredPosition({0.0f, offered ? kNextCentre : kDoubleCentre});
    });
    next.onClick.AddListener(result, &MatchResultController::MatchResultMenuNextButton);

    // The adverts live beside the screen's panel, so they load while the match is played.
    RectTransform& adverts = CreateUIObject("Adverts", &advertsParent);
    const ContentSettings& units = Content().Settings();
    auto& interstitial = adverts.gameObject().AddComponent<ReklamInterstitial>();
    interstitial.interstitialId = units.interstitialId;
    auto& rewarded = adverts.gameObject().AddComponent<ReklamRewardedVideo>();
    rewarded.rewardedId = units.rewardedId;
    // The link goes both ways: the controller asks the advert whether it is loaded, and the advert
    // can reach GiveReward.
    rewarded.matchResultController = &result;
    result.interstitialAd = &interstitial;
    result.rewardedAd = &rewarded;
    // The tap only asks for the advert; the amounts do not change until GiveReward runs.
    twice.onClick.AddListener(rewarded, &ReklamRewardedVideo::ShowRewarded);
    return result;
}
