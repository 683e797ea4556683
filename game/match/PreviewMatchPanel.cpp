/*
 * Builds the weekly fixture panel and its rows as object trees. The panel builder attaches the
 * controller, gives it the scroll list's content as the parent and the row builder as the
 * template, and only then asks for lines, because making a line needs both. The row builder hands
 * its texts, background and plain colours to the row's own controller, which later writes through
 * those references without searching the tree.
 */
#include "game/match/PreviewMatchPanel.h"

#include "engine/ui/UiFactory.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/LeagueScriptable.h"
#include "game/match/PreviewMatchMenuController.h"
#include "game/match/WeeklyFixtureButtonController.h"

using namespace mw::ui;

namespace {

constexpr float kLineHeight = 112.0f;
constexpr float kPosWidth = 72.0f;
constexpr float kResultWidth = 150.0f;
constexpr float kGap = 12.0f;

// Shared settings for the five texts of a line. Raycasts are off here and on the line's
// background, so a line takes no presses itself.
Text& LineText(RectTransform& line, const char* name, float fontSize) {
    Text& text = CreateText(&line, "", fontSize, name);
    text.SetBestFit(true, 20.0f);
    text.SetRaycastTarget(false);
    return text;
}

// A text with a fixed width at a horizontal anchor, as tall as the line.
void PlaceColumn(Text& text, float anchorX, float pivotX, float x, float width) {
    RectTransform& rt = text.rectTransform();
    rt.SetAnchors({anchorX, 0.0f}, {anchorX, 1.0f});
    rt.SetPivot({pivotX, 0.5f});
    // The anchors span the line's full height, so -16 is taken off it: a 112 high line gives a 96
    // high text, with 8 free above and below.
    rt.SetSizeDelta({width, -16.0f});
    rt.SetAnchoredPosition({x, 0.0f});
}

}  // namespace

WeeklyFixtureButtonController& BuildWeeklyFixtureButton(mw::Transform* parent) {
    RectTransform& rt = CreateUIObject("WeeklyFixtureButton", parent);
    rt.SetSizeDelta({0.0f, kLineHeight});
    auto& line = rt.gameObject().AddComponent<WeeklyFixtureButtonController>();
    Image& back = rt.gameObject().AddComponent<Image>();
    back.SetColor(UiTheme::kButton);
    back.SetCornerRadius(UiTheme::kPanelRadius);
    back.SetRaycastTarget(false);

    Text& homePos = LineText(rt, "HomePos", 40.0f);
    // Pivot 0 puts the column's left edge at 12, so it covers 12 to 84; the away column mirrors
    // this with pivot 1 and a negative x.
    PlaceColumn(homePos, 0.0f, 0.0f, kGap, kPosWidth);
    Text& awayPos = LineText(rt, "AwayPos", 40.0f);
    PlaceColumn(awayPos, 1.0f, 1.0f, -kGap, kPosWidth);
    Text& result = LineText(rt, "Result", 44.0f);
    PlaceColumn(result, 0.5f, 0.5f, 0.0f, kResultWidth);
    result.SetText(WeeklyFixtureButtonController::kNoResult);  // the result list writes the score

    // The names fill what is left between the positions and the result, each leaning towards
    // the middle, so the two clubs read as a pairing.
    const float nameInset = kGap + kPosWidth + kGap;
    // With the constants above, nameInset is 12 + 72 + 12 = 96 and halfResult is 75 + 12 = 87, so
    // a name keeps 12 clear of both its neighbours. Both follow the constants if a column is
    // resized.
    const float halfResult = kResultWidth * 0.5f + kGap;
    Text& homeName = LineText(rt, "HomeTeamName", 38.0f);
    homeName.SetWrap(true);
    // Replaces the value 20 that LineText has just set.
    homeName.SetBestFit(true, 28.0f);
    homeName.rectTransform().SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    homeName.rectTransform().SetOffsetMin({nameInset, 8.0f});
    homeName.rectTransform().SetOffsetMax({-halfResult, -8.0f});
    homeName.SetAlignment(mw::TextAlign::Right);
    Text& awayName = LineText(rt, "AwayTeamName", 38.0f);
    awayName.SetWrap(true);
    awayName.SetBestFit(true, 28.0f);
    awayName.rectTransform().SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    awayName.rectTransform().SetOffsetMin({halfResult, 8.0f});
    awayName.rectTransform().SetOffsetMax({-nameInset, -8.0f});
    awayName.SetAlignment(mw::TextAlign::Left);

    line.homePosText = &homePos;
    line.homeTeamNameText = &homeName;
    line.resultText = &result;
    line.awayTeamNameText = &awayName;
    line.awayPosText = &awayPos;
    line.backImage = &back;
    // Read back after the background was coloured above; MarkOurs(false) returns a kept line to
    // this colour. The home position's colour serves for all five texts, since none is given its
    // own here.
    line.backColor = back.color();
    line.textColor = homePos.color();
    return line;
}

PreviewMatchMenuController& BuildPreviewMatchPanel(mw::Transform* parent) {
    Panel& panel = CreatePanel(parent, "PreviewMatchMenu");
    panel.rectTransform().Stretch();
    auto& controller = panel.gameObject().AddComponent<PreviewMatchMenuController>();

    ScrollList& list = CreateScrollList(&panel.rectTransform(), "WeeklyFixtureList");
    static_cast<RectTransform&>(list.transform()).Stretch(24, 24, 24, 24);
    if (auto* background = list.GetComponent<Panel>()) background->SetColor(mw::Color(0, 0, 0, 0));
    list.spacing = 14.0f;
    controller.weeklyfixtureButtonParentTransform = list.content();
    // The return type is spelled out because a lambda would otherwise deduce a value and try to
    // copy the component.
    controller.weeklyFixtureButtonTemplate = [](mw::Transform* p) -> WeeklyFixtureButtonController& {
        return BuildWeeklyFixtureButton(p);
    };
    // A line for each pairing of a week of the career league (the hub pairs every club), made
    // with the hub rather than when the panel opens.
    const GameManager* gm = GameManager::Instance();
    const CareerDataScriptable* career = gm ? gm->careerData : nullptr;
    // 20 clubs give 10 lines, and an odd count rounds down, so 19 give 9. Without a game manager,
    // career or league the count is 0.
    controller.MakeLines(career && career->league ? career->league->teams.size() / 2 : 0);

    panel.gameObject().SetActive(false);
    return controller;
}
