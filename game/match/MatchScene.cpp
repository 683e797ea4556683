#include "game/match/MatchScene.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/match/BoostScript.h"
#include "game/match/EventControl.h"
#include "game/match/EventManager.h"
#include "game/match/MatchMenuController.h"
#include "game/match/MatchMenuSceneManager.h"
#include "game/match/MatchResultView.h"
#include "game/match/MatchSound.h"
#include "game/match/PositionManager.h"
#include "game/match/TeamLogoAndNameController.h"

using namespace mw::ui;

namespace {

constexpr int kFeedRows = 7;
constexpr float kFeedRowHeight = 130.0f;

const LanguageSystem* Language() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->currentLanguage : nullptr;
}

std::string Word(std::string LanguageSystem::*field) {
    const LanguageSystem* language = Language();
    return language ? language->*field : std::string();
}

TeamLogoAndNameController& BuildTeamDisplay(mw::Transform* parent, const std::string& name, glm::vec2 anchor) {
    RectTransform& rt = CreateUIObject(name, parent);
    rt.Place(anchor, {0.0f, 0.0f}, {420.0f, 300.0f});
    auto& display = rt.gameObject().AddComponent<TeamLogoAndNameController>();
    Image& back = CreateImage(&rt, "TeamBack");
    back.rectTransform().Stretch();
    back.SetCornerRadius(UiTheme::kPanelRadius);
    Image& logo = CreateImage(&rt, "TeamLogo");
    logo.rectTransform().Place({0.5f, 0.0f}, {0.0f, 30.0f}, {150.0f, 150.0f});
    logo.rectTransform().SetPivot({0.5f, 0.0f});
    logo.SetCornerRadius(75.0f);
    Text& caption = CreateText(&rt, "", 44.0f, "TeamName");
    caption.rectTransform().Stretch(16, 190, 16, 16);
    caption.SetBestFit(true, 20.0f);
    display.teamBackImage = &back;
    display.teamLogo = &logo;
    display.teamName = &caption;
    return display;
}

// One feed row: background, crest on its own back, and the message.
EventControl& BuildFeedRow(mw::Transform* parent) {
    RectTransform& rt = CreateUIObject("Event", parent);
    rt.SetSizeDelta({0.0f, kFeedRowHeight * 0.9f});
    auto& row = rt.gameObject().AddComponent<EventControl>();
    Image& back = rt.gameObject().AddComponent<Image>();
    back.SetCornerRadius(24.0f);
    Image& logoBack = CreateImage(&rt, "LogoBack");
    logoBack.rectTransform().Place({0.0f, 0.5f}, {16.0f, 0.0f}, {96.0f, 96.0f});
    logoBack.rectTransform().SetPivot({0.0f, 0.5f});
    logoBack.SetColor(mw::Color(1, 1, 1, 0.85f));
    logoBack.SetCornerRadius(48.0f);
    Image& logo = CreateImage(&logoBack.rectTransform(), "Logo");
    logo.rectTransform().Stretch(10, 10, 10, 10);
    logo.SetCornerRadius(38.0f);
    Text& text = CreateText(&rt, "", 38.0f, "Text");
    text.rectTransform().Stretch(130, 8, 20, 8);
    text.SetAlignment(mw::TextAlign::Left);
    text.SetWrap(true);
    text.SetBestFit(true, 18.0f);
    row.text = &text;
    row.image = &back;
    row.logo = &logo;
    row.logoBackImage = &logoBack;
    return row;
}

void BuildMatchView(MatchMenuController& screen, RectTransform& view) {
    Text& week = CreateText(&view, "", 44.0f, "Week");
    week.rectTransform().Place({0.5f, 0.0f}, {0.0f, 70.0f}, {600.0f, 70.0f});
    screen.weekText = &week;

    screen.team1 = &BuildTeamDisplay(&view, "Team1", {0.22f, 0.1f});
    screen.team2 = &BuildTeamDisplay(&view, "Team2", {0.78f, 0.1f});

    Text& score = CreateText(&view, "0 - 0", 96.0f, "Score");
    score.rectTransform().Place({0.5f, 0.09f}, {0.0f, 0.0f}, {300.0f, 120.0f});
    screen.score = &score;
    Text& minute = CreateText(&view, "0", 56.0f, "Minute");
    minute.rectTransform().Place({0.5f, 0.14f}, {0.0f, 0.0f}, {200.0f, 80.0f});
    screen.minuteText = &minute;

    Slider& bar = CreateSlider(&view, "PowerBar");
    auto& barRect = static_cast<RectTransform&>(bar.transform());
    barRect.Place({0.5f, 0.21f}, {0.0f, 0.0f}, {960.0f, 60.0f});
    bar.SetValue(0.5f);
    screen.prioritySlider = &bar;
    screen.team2Image = bar.GetComponent<Image>();
    if (RectTransform* fill = bar.fillRect()) screen.team1Image = fill->gameObject().GetComponent<Image>();

    Button& boost = CreateButton(&view, "", "BoostButton");
    static_cast<RectTransform&>(boost.transform()).Place({0.5f, 0.27f}, {0.0f, 0.0f}, {520.0f, 130.0f});
    auto& boostScript = boost.gameObject().AddComponent<BoostScript>();
    boostScript.boostButton = &boost;
    boostScript.boostText = ButtonLabel(boost);
    screen.boostController = &boostScript;

    // The feed: rows stacked from the top, the newest at the end.
    RectTransform& feed = CreateUIObject("Feed", &view);
    feed.SetAnchors({0.0f, 0.31f}, {1.0f, 0.31f});
    feed.SetPivot({0.5f, 0.0f});
    feed.SetSizeDelta({-60.0f, kFeedRows * kFeedRowHeight});
    for (int i = 0; i < kFeedRows; ++i) BuildFeedRow(&feed);
    auto& events = feed.gameObject().AddComponent<EventManager>();
    events.rowHeight = kFeedRowHeight;
    events.eventTemplate = [](mw::Transform* parent) -> EventControl& { return BuildFeedRow(parent); };
    screen.eventManager = &events;

    // Bottom area: the tactics panel during play, the next button once the match is over.
    Panel& tactics = CreatePanel(&view, "TacticsPanel");
    tactics.rectTransform().SetAnchors({0.0f, 0.72f}, {1.0f, 0.97f});
    tactics.rectTransform().SetOffsetMin({30.0f, 0.0f});
    tactics.rectTransform().SetOffsetMax({-30.0f, 0.0f});
    Text& tacticTitle = CreateText(&tactics.rectTransform(), Word(&LanguageSystem::tactic), 52.0f, "Title");
    tacticTitle.rectTransform().Place({0.5f, 0.0f}, {0.0f, 30.0f}, {800.0f, 80.0f});
    tacticTitle.rectTransform().SetPivot({0.5f, 0.0f});
    screen.tactisPanel = &tactics.gameObject();

    RectTransform& nextPanel = CreateUIObject("NextButtonPanel", &view);
    nextPanel.SetAnchors({0.0f, 0.72f}, {1.0f, 0.97f});
    Button& next = CreateButton(&nextPanel, Word(&LanguageSystem::next), "NextButton");
    static_cast<RectTransform&>(next.transform()).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 170.0f});
    MatchMenuController* controller = &screen;
    next.onClick.AddListener([controller] { controller->MatchMenuNextButton(); });
    screen.nextButtonPanel = &nextPanel.gameObject();
}

}  // namespace

void BuildMatchScene() {
    auto& chances = mw::GameObject::Create("PositionManager");
    chances.AddComponent<PositionManager>();

    Canvas& canvas = CreateCanvas("MatchMenuController", 0);
    auto& screen = canvas.gameObject().AddComponent<MatchMenuController>();
    Panel& ui = CreatePanel(canvas.rectTransform(), "MatchMenuUi");
    ui.SetColor(mw::Color::Hex(0x0b1a33));
    ui.SetCornerRadius(0.0f);
    screen.MatchMenuUi = &ui.gameObject();

    RectTransform& matchView = CreateUIObject("MatchMenu", &ui.rectTransform());
    matchView.Stretch();
    BuildMatchView(screen, matchView);
    screen.matchMenu = &matchView.gameObject();

    RectTransform& resultView = CreateUIObject("MatchResultMenu", &ui.rectTransform());
    resultView.Stretch();
    resultView.gameObject().SetActive(false);
    screen.matchResultMenu = &resultView.gameObject();
    BuildMatchResultView(resultView, *canvas.rectTransform());

    mw::GameObject::Create("MatchMenuSceneManager").AddComponent<MatchMenuSceneManager>();
}

void RegisterMatchScene() {
    mw::SceneManager::Register(static_cast<int>(SceneNameEnum::MatchMenu), "MatchMenu", [] { BuildMatchScene(); });
}
