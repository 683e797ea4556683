/*
 * Builds the match scene in code and registers that builder with the scene manager.
 * BuildMatchScene creates the chance manager first, then the canvas with its MatchMenuController,
 * the match view, the hidden result view, and last the MatchMenuSceneManager. The functions for
 * the parts of the match view create widgets under the view and store pointers to them in the
 * controller, which is how the running match reaches the score, the power bar, the feed and the
 * boost button. The code here only places and wires; the attached components do the work during
 * play.
 */
#include "game/match/MatchScene.h"

#include <string>

#include "engine/core/PauseWhenUnfocused.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtCache.h"
#include "game/career/CareerIcons.h"
#include "game/career/CareerPanels.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/match/BoostScript.h"
#include "game/match/EventControl.h"
#include "game/match/EventManager.h"
#include "game/match/LinePowersController.h"
#include "game/match/MatchMenuController.h"
#include "game/match/MatchMenuSceneManager.h"
#include "game/match/MatchResultView.h"
#include "game/match/MatchSound.h"
#include "game/match/MatchWidgets.h"
#include "game/match/PositionManager.h"
#include "game/match/TeamLogoAndNameController.h"
#include "game/menus/MenuLook.h"

using namespace mw::ui;
using mw::Transform;

namespace {

// The match view, top to bottom, in reference units of the 1080 x 2340 portrait screen.
constexpr float kMargin = 30.0f;
// Tops are measured from the top of the view: the week band ends at 120, the board runs from 130
// to 600, the bar from 630 to 694 and the boost button from 730 to 870. Growing one of them means
// shifting those below it by hand.
constexpr float kWeekTop = 40.0f, kWeekHeight = 80.0f;
constexpr float kBoardTop = 130.0f, kBoardHeight = 470.0f;
constexpr float kBarTop = 630.0f, kBarHeight = 64.0f;
constexpr float kBoostTop = 730.0f, kBoostHeight = 140.0f;
constexpr float kFeedTop = 900.0f;
constexpr int kFeedRows = 7;
constexpr float kFeedRowHeight = 126.0f;
// 900 + 7 * 126 + 20 = 1802, so the bottom area follows when the row count or row height changes.
// On the 2340 unit screen 2340 - 1802 - 40 = 498 units are left for it.
constexpr float kBottomTop = kFeedTop + kFeedRows * kFeedRowHeight + 20.0f;
constexpr float kBottomBottom = 40.0f;

constexpr mw::Color kSoftText = mw::Color(1.0f, 1.0f, 1.0f, 0.7f);


// A rect across the parent's width between `top` and `top + height`, with side margins.
RectTransform& Band(Transform* parent, std::string name, float top, float height, float margin = kMargin) {
    return CreateBand(parent, std::move(name), top, height, margin, margin);
}

// The name box starts at 300, just past the disc's lower edge at 30 + 250 = 280, and in the 470
// unit board it gets 470 - 300 - 24 = 146 units. The crest is 250 - 2 * 38 = 174 units across.
constexpr TeamDisplaySizes kTeamSizes{.discTop = 30, .discSize = 250, .crestInset = 38, .nameSize = 46,
                                      .nameTop = 300, .nameBottom = 24, .nameOverhang = 0};

void BuildScoreboard(MatchMenuController& screen, RectTransform& view) {
    RectTransform& week = Band(&view, "WeekBand", kWeekTop, kWeekHeight);
    Text& weekText = CreateText(&week, "", 46.0f, "Week");
    weekText.rectTransform().Stretch();
    weekText.SetColor(kSoftText);
    weekText.SetBestFit(true, 24.0f);
    screen.weekText = &weekText;

    Panel& board = CreatePanel(&view, "Scoreboard");
    RectTransform& boardRect = board.rectTransform();
    PlaceBand(boardRect, kBoardTop, kBoardHeight, kMargin, kMargin);
    board.SetColor(MenuLook::kBoard);
    board.SetRaycastTarget(false);

    screen.team1 = &BuildTeamDisplay(&boardRect, "Team1", 0.0f, kTeamSizes);
    screen.team2 = &BuildTeamDisplay(&boardRect, "Team2", 1.0f, kTeamSizes);

    Text& score = CreateText(&boardRect, "0 - 0", 130.0f, "Score");
    score.rectTransform().Place({0.5f, 0.0f}, {0.0f, 70.0f}, {300.0f, 170.0f});
    // With the pivot on the top edge the score box covers 70 to 240 below the board's top; the
    // minute pill, placed the same way, covers 270 to 366.
    score.rectTransform().SetPivot({0.5f, 0.0f});
    score.SetBestFit(true, 60.0f);
    screen.score = &score;

    // The minute on a pill under the score.
    Image& pill = CreateImage(&boardRect, "MinutePill");
    pill.rectTransform().Place({0.5f, 0.0f}, {0.0f, 270.0f}, {190.0f, 96.0f});
    pill.rectTransform().SetPivot({0.5f, 0.0f});
    pill.SetColor(mw::Color(1.0f, 1.0f, 1.0f, 0.12f));
    pill.SetCornerRadius(48.0f);
    pill.SetRaycastTarget(false);
    Text& minute = CreateText(&pill.rectTransform(), "0", 56.0f, "Minute");
    minute.rectTransform().Stretch(10, 4, 10, 4);
    minute.SetBestFit(true, 28.0f);
    screen.minuteText = &minute;
}

// The power bar between the two crests; the fill is the career team's share.
void BuildPowerBar(MatchMenuController& screen, RectTransform& view) {
    RectTransform& band = Band(&view, "PowerBand", kBarTop, kBarHeight, 50.0f);
    Slider& bar = CreateSlider(&band, "PowerBar");
    static_cast<RectTransform&>(bar.transform()).Stretch();
    bar.SetValue(0.5f);
    screen.prioritySlider = &bar;
    // The slider's own image lies behind the fill, so what the fill leaves uncovered is the
    // opponent's share. That is why it goes to the screen as team 2's image.
    if (Image* back = bar.GetComponent<Image>()) {
        back->SetCornerRadius(kBarHeight * 0.5f);
        screen.team2Image = back;
        MenuLook::OutlineTeamColour(*back);
    }
    // team1Image is set only when the slider has a fill rect and that rect carries an image;
    // otherwise the controller's pointer keeps its earlier value, so a slider without a fill still
    // builds.
    if (RectTransform* fill = bar.fillRect()) {
        if (Image* fillImage = fill->gameObject().GetComponent<Image>()) {
            fillImage->SetCornerRadius(kBarHeight * 0.5f);
            screen.team1Image = fillImage;
        }
    }
}

// The BoostScript sits on the button's own object and is handed to the screen as boostController.
// PositionManager goes through that pointer to switch the button off during a chance and on again
// afterwards.
void BuildBoostButton(MatchMenuController& screen, RectTransform& view) {
    RectTransform& band = Band(&view, "BoostBand", kBoostTop, kBoostHeight);
    Button& boost = CreateButton(&band, "", "BoostButton");
    static_cast<RectTransform&>(boost.transform()).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, kBoostHeight});
    if (auto* back = boost.GetComponent<Image>()) back->SetColor(MenuLook::kGold);
    Image& icon = CreateIcon(&boost.transform(), ArtCache::Icon(IconArt::Kind::Boost, 96, MenuLook::kOnGold), "BoostIcon");
    icon.rectTransform().Place({0.0f, 0.5f}, {36.0f, 0.0f}, {86.0f, 86.0f});
    // Pinned by its left edge, the icon covers 36 to 122, and the label's left inset of 130 starts
    // just past it.
    icon.rectTransform().SetPivot({0.0f, 0.5f});
    Text* label = ButtonLabel(boost);
    if (label) {
        label->rectTransform().Stretch(130, 10, 40, 10);
        label->SetFontSize(58.0f);
        label->SetBestFit(true, 28.0f);
        label->SetColor(MenuLook::kOnGold);
    }
    auto& boostScript = boost.gameObject().AddComponent<BoostScript>();
    boostScript.boostButton = &boost;
    boostScript.boostText = label;
    screen.boostController = &boostScript;
}

// One feed row: background in the event's colour, the crest on a white disc, the message.
EventControl& BuildFeedRow(Transform* parent) {
    RectTransform& rt = CreateUIObject("Event", parent);
    // The row takes nine tenths of its 126 unit slot, 113.4 units, which leaves 12.6 units of gap
    // to the next row.
    rt.SetSizeDelta({0.0f, kFeedRowHeight * 0.9f});
    auto& row = rt.gameObject().AddComponent<EventControl>();
    // A light rim round the row, so a black or navy club's rows stand out from the navy screen;
    // the row's colour fills the inside.
    Image& rim = rt.gameObject().AddComponent<Image>();
    rim.SetColor(MenuLook::kTeamColourOutline);
    rim.SetCornerRadius(26.0f);
    rim.SetRaycastTarget(false);
    Image& back = CreateImage(&rt, "Colour");
    back.rectTransform().Stretch(4, 4, 4, 4);
    // The rim's radius of 26 less the 4 unit inset, so the rim keeps an even width round the
    // corners.
    back.SetCornerRadius(22.0f);
    back.SetRaycastTarget(false);
    Image& logoBack = CreateImage(&rt, "LogoBack");
    // A 92 unit square with a radius of 46 is a full disc. It covers 14 to 106 from the left, and
    // the text starts at 124.
    logoBack.rectTransform().Place({0.0f, 0.5f}, {14.0f, 0.0f}, {92.0f, 92.0f});
    logoBack.rectTransform().SetPivot({0.0f, 0.5f});
    logoBack.SetColor(mw::Color(1, 1, 1, 0.9f));
    logoBack.SetCornerRadius(46.0f);
    logoBack.SetRaycastTarget(false);
    Image& logo = CreateImage(&logoBack.rectTransform(), "Logo");
    logo.rectTransform().Stretch(9, 9, 9, 9);
    logo.SetRaycastTarget(false);
    Text& text = CreateText(&rt, "", 38.0f, "Text");
    text.rectTransform().Stretch(124, 6, 24, 6);
    text.SetAlignment(mw::TextAlign::Left);
    text.SetWrap(true);
    text.SetBestFit(true, 22.0f);
    row.text = &text;
    row.image = &back;
    row.logo = &logo;
    row.logoBackImage = &logoBack;
    return row;
}

void BuildFeed(MatchMenuController& screen, RectTransform& view) {
    // Rows stacked from the top, the newest at the end.
    RectTransform& feed = Band(&view, "Feed", kFeedTop, kFeedRows * kFeedRowHeight);
    for (int i = 0; i < kFeedRows; ++i) BuildFeedRow(&feed);
    auto& events = feed.gameObject().AddComponent<EventManager>();
    events.rowHeight = kFeedRowHeight;
    // Lets the manager make further rows with the same layout as the first seven. The lambda
    // captures nothing, so it stays valid after this function returns.
    events.eventTemplate = [](Transform* parent) -> EventControl& { return BuildFeedRow(parent); };
    screen.eventManager = &events;
}

// A bar that fills from `origin` in a track.
Image& LineBar(Transform* parent, const char* name, FillOrigin origin) {
    // The fill is returned, not the track, because the fill amount is what changes in play. A
    // caller that places the bar has to move the track, which is the fill's parent.
    Image& track = CreateImage(parent, name);
    track.SetColor(mw::Color(1.0f, 1.0f, 1.0f, 0.08f));
    track.SetCornerRadius(14.0f);
    track.SetRaycastTarget(false);
    Image& bar = CreateImage(&track.rectTransform(), "Fill");
    bar.rectTransform().Stretch();
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillOrigin(origin);
    bar.SetFillAmount(0.0f);
    bar.SetRaycastTarget(false);
    return bar;
}

// Defence, midfield and attack of both sides: value, bar, the line's icon, bar, value.
LinePowersController& BuildLinePowers(RectTransform& area) {
    auto& lines = area.gameObject().AddComponent<LinePowersController>();
    const CareerIcons::Kind icons[3] = {CareerIcons::Kind::Defence, CareerIcons::Kind::Midfield,
                                        CareerIcons::Kind::Attack};
    for (size_t i = 0; i < 3; ++i) {
        RectTransform& row = CreateUIObject("Line" + std::to_string(i), &area);
        // Each row takes a third of the area by its anchors, so the rows scale with it: row 1
        // spans 0.333 to 0.667. The offsets below trim 6 units from top and bottom, which leaves
        // 12 between neighbours.
        const float top = static_cast<float>(i) / 3.0f, bottom = static_cast<float>(i + 1) / 3.0f;
        row.SetAnchors({0.0f, top}, {1.0f, bottom});
        row.SetOffsetMin({0.0f, 6.0f});
        row.SetOffsetMax({0.0f, -6.0f});

        Image& icon = CreateIcon(&row, CareerIcons::Get(icons[i], 96), "LineIcon");
        icon.rectTransform().SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
        icon.rectTransform().SetSizeDelta({80.0f, 0.0f});
        icon.SetColor(kSoftText);

        Text& v1 = CreateText(&row, "", 40.0f, "Team1Value");
        v1.rectTransform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        v1.rectTransform().SetPivot({0.0f, 0.5f});
        v1.rectTransform().SetSizeDelta({100.0f, 0.0f});
        Text& v2 = CreateText(&row, "", 40.0f, "Team2Value");
        v2.rectTransform().SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
        v2.rectTransform().SetPivot({1.0f, 0.5f});
        v2.rectTransform().SetSizeDelta({100.0f, 0.0f});

        // Team 1's bar fills from its right end and team 2's from its left, so both grow outwards
        // from the icon in the middle.
        Image& bar1 = LineBar(&row, "Team1Bar", FillOrigin::Right);
        auto& track1 = static_cast<RectTransform&>(*bar1.rectTransform().parent());
        // The track lies in the left half of the row: 110 clears the 100 unit value with 10 to
        // spare, and 56 clears half of the 80 unit icon with 16 to spare. Team 2's track mirrors
        // this.
        track1.SetAnchors({0.0f, 0.25f}, {0.5f, 0.75f});
        track1.SetOffsetMin({110.0f, 0.0f});
        track1.SetOffsetMax({-56.0f, 0.0f});
        Image& bar2 = LineBar(&row, "Team2Bar", FillOrigin::Left);
        auto& track2 = static_cast<RectTransform&>(*bar2.rectTransform().parent());
        track2.SetAnchors({0.5f, 0.25f}, {1.0f, 0.75f});
        track2.SetOffsetMin({56.0f, 0.0f});
        track2.SetOffsetMax({-110.0f, 0.0f});

        lines.team1Values[i] = &v1;
        lines.team2Values[i] = &v2;
        lines.team1Bars[i] = &bar1;
        lines.team2Bars[i] = &bar2;
    }
    return lines;
}

// Bottom area: the tactics panel during play, the next button once the match is over.
void BuildBottom(MatchMenuController& screen, RectTransform& view) {
    Panel& tactics = CreatePanel(&view, "TacticsPanel");
    RectTransform& tacticsRect = tactics.rectTransform();
    tacticsRect.Stretch(kMargin, kBottomTop, kMargin, kBottomBottom);
    tactics.SetColor(MenuLook::kBoard);
    RectTransform& tacticSlot = CreateUIObject("TacticSlot", &tacticsRect);
    tacticSlot.Place({0.5f, 0.0f}, {0.0f, 24.0f}, {640.0f, 130.0f});
    tacticSlot.SetPivot({0.5f, 0.0f});
    BuildTacticButton(&tacticSlot);
    RectTransform& linesArea = CreateUIObject("LinePowers", &tacticsRect);
    // The top inset of 174 is the tactic slot's 24 + 130 plus a gap of 20.
    linesArea.Stretch(36, 174, 36, 20);
    screen.linePowers = &BuildLinePowers(linesArea);
    screen.tactisPanel = &tactics.gameObject();

    // Takes the same rectangle as the tactics panel, so the two have to be shown in turn; the
    // screen holds both objects for that switch.
    RectTransform& nextPanel = CreateBox(&view, "NextButtonPanel", {0, 0}, {1, 1}, kMargin, kBottomTop, kMargin, kBottomBottom);
    Button& next = BuildNextButton(&nextPanel);
    static_cast<RectTransform&>(next.transform()).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 180.0f});
    next.onClick.AddListener(screen, &MatchMenuController::MatchMenuNextButton);
    screen.nextButtonPanel = &nextPanel.gameObject();
}

void BuildMatchView(MatchMenuController& screen, RectTransform& view) {
    BuildScoreboard(screen, view);
    BuildPowerBar(screen, view);
    BuildBoostButton(screen, view);
    BuildFeed(screen, view);
    BuildBottom(screen, view);
}

}  // namespace

void BuildMatchScene() {
    auto& chances = mw::GameObject::Create("PositionManager");
    chances.AddComponent<PositionManager>();
    // The match stands still while the player is away; the chance manager lives as long as
    // the match, its skill scenes included.
    chances.AddComponent<mw::PauseWhenUnfocused>();

    Canvas& canvas = CreateCanvas("MatchMenuController", 0);
    auto& screen = canvas.gameObject().AddComponent<MatchMenuController>();
    Panel& ui = CreatePanel(canvas.rectTransform(), "MatchMenuUi");
    ui.SetColor(MenuLook::kBackground);
    ui.SetCornerRadius(0.0f);
    screen.MatchMenuUi = &ui.gameObject();

    RectTransform& matchView = CreateUIObject("MatchMenu", &ui.rectTransform());
    matchView.Stretch();
    BuildMatchView(screen, matchView);
    screen.matchMenu = &matchView.gameObject();

    RectTransform& resultView = CreateUIObject("MatchResultMenu", &ui.rectTransform());
    resultView.Stretch();
    // Switched off before its content is built, so the result view stays hidden until it is
    // activated through matchResultMenu.
    resultView.gameObject().SetActive(false);
    screen.matchResultMenu = &resultView.gameObject();
    BuildMatchResultView(resultView, *canvas.rectTransform());

    // Added last, so the chance manager and the finished screen exist before the component that
    // starts the match.
    mw::GameObject::Create("MatchMenuSceneManager").AddComponent<MatchMenuSceneManager>();
}

void RegisterMatchScene() {
    // Registering only hands over the builder; the objects are created when the scene manager runs
    // it for this index.
    mw::SceneManager::Register(static_cast<int>(SceneNameEnum::MatchMenu), "MatchMenu", [] { BuildMatchScene(); });
}
