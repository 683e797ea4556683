// The league panel: the standings/fixtures switch, the league table and the season's fixtures.
#include <string>

#include "game/art/ArtCache.h"
#include "game/career/CareerPanelParts.h"
#include "game/career/CareerPanels.h"
#include "game/career/CareerRecords.h"
#include "game/career/FixtureButton.h"
#include "game/career/FixtureController.h"
#include "game/career/StandingButton.h"
#include "game/career/StandingsManager.h"
#include "game/core/FollowLanguage.h"
#include "game/career/StandingsOrFixtureManager.h"
#include "game/data/CareerDataScriptable.h"

using namespace mw::ui;
using namespace CareerPanelParts;

namespace {

// Full row heights, including the gap: the card inside is inset by 4 units above and below here
// and by 5 in a fixture row, so the cards show 88 and 102 units tall.
constexpr float kStandingRowHeight = 96.0f;
constexpr float kFixtureRowHeight = 112.0f;
constexpr float kNumberWidth = 68.0f;  // one count column of the table
constexpr float kRightPad = 10.0f;
constexpr float kPosWidth = 64.0f;
constexpr float kCrestSize = 66.0f;
// NameRight reserves room for this many columns, so it has to match the positions used by the rows
// and the table head.
constexpr int kCountColumns = 8;  // played, won, drawn, lost, for, against, difference, points

// A column of the table counted from the right edge (0 is the points).
RectTransform& CountColumn(mw::Transform* parent, std::string name, int fromRight) {
    // Both anchors sit on the right edge, so the offsets are negative. Column 0 runs from -78 to
    // -10 and column 7 from -554 to -486; the table head uses the same function, which keeps heads
    // and numbers in line.
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    rt.SetAnchors({1, 0}, {1, 1});
    rt.SetOffsetMin({-(kRightPad + kNumberWidth * static_cast<float>(fromRight + 1)), 0});
    rt.SetOffsetMax({-(kRightPad + kNumberWidth * static_cast<float>(fromRight)), 0});
    return rt;
}

// 8 + 64 + 66 + 14 = 152 units: left pad, position, crest and a gap.
float NameLeft() { return 8.0f + kPosWidth + kCrestSize + 14.0f; }
// 10 + 68 * 8 + 6 = 560 units. On a 1080-wide canvas with margins of 24 on both sides, the name is
// left 1032 - 152 - 560 = 320.
float NameRight() { return kRightPad + kNumberWidth * kCountColumns + 6.0f; }

Text& Number(mw::Transform* parent, const std::string& name, int fromRight, float size = 31.0f) {
    RectTransform& col = CountColumn(parent, name + "Column", fromRight);
    Text& t = MenuLook::FitText(&col, "0", size, name);
    t.rectTransform().Stretch(3, 0, 3, 0);  // three-digit counts shrink instead of touching
    return t;
}

// Makes an empty row and hands its parts to the StandingButton; the zeros and blank name are
// placeholders until the table is written.
StandingButton& BuildStandingRow(mw::Transform* parent) {
    RectTransform& rt = CreateUIObject("StandingRow", parent);
    rt.SetSizeDelta({0, kStandingRowHeight});
    auto& row = rt.gameObject().AddComponent<StandingButton>();

    // Presses reach the list behind, so the table scrolls.
    Image& back = MenuLook::Card(&rt, "Back", kRowColor, 18.0f);
    back.rectTransform().Stretch(0, 4, 0, 4);
    row.buttonImage = &back;

    RectTransform& pos = CreateBox(&rt, "Pos", {0, 0}, {0, 1}, 8, 0, 0, 0);
    // The box is anchored to the left edge at both ends, so its right offset is its end measured
    // from that edge, 72 units, and not an inset from the right.
    pos.SetOffsetMax({8 + kPosWidth, 0});
    row.posText = &MenuLook::FitText(&pos, "0", 36.0f, "PosText");

    Image& crest = CreateImage(&rt, "Crest");
    // The crest is 58 units wide and starts at 76, so it ends at 134, clear of the name at 152.
    crest.rectTransform().Place({0, 0.5f}, {8 + kPosWidth + 4, 0}, {kCrestSize - 8, kCrestSize - 8});
    crest.rectTransform().SetPivot({0, 0.5f});
    crest.SetPreserveAspect(true);
    // The crest must not take presses either, or a drag begun on it would not reach the list.
    crest.SetRaycastTarget(false);
    row.logoImage = &crest;

    RectTransform& name = CreateBox(&rt, "Name", {0, 0}, {1, 1}, NameLeft(), 6, NameRight(), 6);
    row.nameText = &MenuLook::FitText(&name, "", 34.0f, "NameText", true, mw::TextAlign::Left);

    // The last argument is the column counted from the right, so the figures run from 7 for
    // matches played down to 0 for points.
    row.playedText = &Number(&rt, "Played", 7);
    row.winText = &Number(&rt, "Won", 6);
    row.drawText = &Number(&rt, "Drawn", 5);
    row.loseText = &Number(&rt, "Lost", 4);
    row.scoredGoalText = &Number(&rt, "Scored", 3);
    row.concededGoalText = &Number(&rt, "Conceded", 2);
    row.averajText = &Number(&rt, "Averaj", 1);
    row.pointText = &Number(&rt, "Point", 0, 36.0f);
    row.rowColor = kRowColor;
    // Copied from a text already built, so the row's stored colour is the one FitText really gave
    // it.
    row.textColor = row.posText->color();
    return row;
}

// Column heads drawn as symbols, so they read the same in every language.
void BuildTableHead(mw::Transform* parent) {
    RectTransform& head = CreateBand(parent, "TableHead", 0, 64);
    RectTransform& pos = CreateBox(&head, "Pos", {0, 0}, {0, 1}, 8, 0, 0, 0);
    // Same box as the position in a row, so the head stands over the numbers.
    pos.SetOffsetMax({8 + kPosWidth, 0});
    MenuLook::FitText(&pos, "#", 32.0f, "PosHead").SetColor(kSubtle);

    const float iconPx = 96;
    auto iconHead = [&](const char* name, int fromRight, std::shared_ptr<const mw::Texture> texture) {
        RectTransform& col = CountColumn(&head, name, fromRight);
        Image& img = MenuLook::Picture(&col, std::move(texture), "Icon", 8);
        // These insets replace the even one given to Picture. In a column 68 wide and a head 64
        // tall they leave 40 by 40 units for the icon.
        img.rectTransform().Stretch(14, 12, 14, 12);
        img.SetColor(kSubtle);
    };
    // For columns whose head is a sign and not a picture: goals for, goals against and the
    // difference.
    auto textHead = [&](const char* name, int fromRight, const char* text) {
        RectTransform& col = CountColumn(&head, name, fromRight);
        MenuLook::FitText(&col, text, 36.0f, std::string(name) + "Text").SetColor(kSubtle);
    };
    iconHead("PlayedHead", 7, ArtCache::Icon(IconArt::Kind::Ball, iconPx, mw::Color::White()));
    iconHead("WonHead", 6, ArtCache::Icon(IconArt::Kind::Win, iconPx, mw::Color::White()));
    iconHead("DrawnHead", 5, ArtCache::Icon(IconArt::Kind::Draw, iconPx, mw::Color::White()));
    iconHead("LostHead", 4, ArtCache::Icon(IconArt::Kind::Lose, iconPx, mw::Color::White()));
    textHead("ScoredHead", 3, "+");
    // The true minus sign, which is as wide as the plus beside it in most fonts, where a hyphen
    // would look short.
    textHead("ConcededHead", 2, "\u2212");
    textHead("AverajHead", 1, "\u00b1");
    iconHead("PointHead", 0, ArtCache::Icon(IconArt::Kind::Trophy, iconPx, mw::Color::White()));
}

FixtureButton& BuildFixtureRow(mw::Transform* parent) {
    RectTransform& rt = CreateUIObject("FixtureRow", parent);
    rt.SetSizeDelta({0, kFixtureRowHeight});
    auto& row = rt.gameObject().AddComponent<FixtureButton>();

    Image& back = MenuLook::Card(&rt, "Back", kRowColor, 20.0f);
    back.rectTransform().Stretch(0, 5, 0, 5);

    Image& weekBack = CreateImage(&rt, "WeekBack");
    weekBack.rectTransform().Place({0, 0.5f}, {14, 0}, {84, 84});
    weekBack.SetColor(FixtureButton::kWeekColor);
    // Half of the badge's 84 units, which makes it a circle.
    weekBack.SetCornerRadius(42.0f);
    weekBack.SetRaycastTarget(false);
    row.weekText = &MenuLook::FitText(&weekBack.rectTransform(), "0", 38.0f, "WeekText");
    row.weekBackImage = &weekBack;

    Image& crest = CreateImage(&rt, "Crest");
    crest.rectTransform().Place({0, 0.5f}, {116, 0}, {80, 80});
    crest.SetPreserveAspect(true);
    crest.SetRaycastTarget(false);
    row.logoImage = &crest;

    // The left inset of 214 clears the week badge (14 to 98) and the crest (116 to 196). The right
    // inset of 200 clears the result badge, which takes 16 + 170 = 186 units.
    RectTransform& name = CreateBox(&rt, "Opponent", {0, 0}, {1, 1}, 214, 8, 200, 8);
    row.opponentText = &MenuLook::FitText(&name, "", 40.0f, "OpponentText", true, mw::TextAlign::Left);

    Image& resultBack = CreateImage(&rt, "ResultBack");
    resultBack.rectTransform().Place({1, 0.5f}, {-16, 0}, {170, 80});
    resultBack.SetColor(mw::Color(1, 1, 1, 0.12f));
    resultBack.SetCornerRadius(24.0f);
    resultBack.SetRaycastTarget(false);
    // Starts as a single space, the same text ResultText gives for a week still to come.
    row.resultText = &MenuLook::FitText(&resultBack.rectTransform(), " ", 42.0f, "ResultText");
    return row;
}

// Prefers the league's name in the current language and falls back on the name stored in the
// career. Without a career or a language the title is empty.
std::string LeagueTitle() {
    const CareerDataScriptable* career = CareerRecords::Career();
    const LanguageSystem* language = CareerRecords::Language();
    if (!career || !language) return {};
    // A negative id turns into a huge value here, so the one size test below catches it as well as
    // an id past the end.
    const size_t id = static_cast<size_t>(career->leagueId);
    return id < language->leagueNames.size() ? language->leagueNames[id] : career->leagueName;
}

}  // namespace

// Builds the title, the switch and both views from the top down, then connects them to the
// manager. The bands use fixed offsets: the title ends at 90, the switch runs from 104 to 228 and
// both views start at 248, so a change in one height means moving what lies below.
static StandingsOrFixtureManager& MakeLeaguePanel(mw::Transform* parent) {
    Panel& root = CreatePanel(parent, "LeaguePanel");
    root.rectTransform().Stretch();
    auto& manager = root.gameObject().AddComponent<StandingsOrFixtureManager>();
    RectTransform& inner = CreateBox(&root.rectTransform(), "Inner", {0, 0}, {1, 1}, kMargin, kMargin, kMargin, kMargin);

    RectTransform& title = CreateBand(&inner, "Title", 0, 90, 20, 20);
    Text& leagueName = MenuLook::FitText(&title, LeagueTitle(), 56.0f, "LeagueName");
    // The callback works the title out again instead of keeping the first string, so the league id
    // is looked up in the language then in use.
    FollowLanguage(leagueName, [&leagueName] { leagueName.SetText(LeagueTitle()); });

    RectTransform& switches = CreateBand(&inner, "Switch", 104, 124);
    // Each half gives up 8 units at the middle, which leaves 16 between the two buttons.
    RectTransform& left = CreateBox(&switches, "StandingsSlot", {0, 0}, {0.5f, 1}, 0, 0, 8, 0);
    RectTransform& right = CreateBox(&switches, "FixtureSlot", {0.5f, 0}, {1, 1}, 8, 0, 0, 0);
    Button& standingButton = TabButton(&left, "StandingButton", CareerIcons::Get(CareerIcons::Kind::Table));
    static_cast<RectTransform&>(standingButton.transform()).Stretch();
    Button& fixtureButton = TabButton(&right, "FixtureButton", CareerIcons::Get(CareerIcons::Kind::Fixtures));
    static_cast<RectTransform&>(fixtureButton.transform()).Stretch();

    // The table view: column heads and one row per team of the career league. The rows (and
    // the fixture list's) are made and written here, with the hub, so their crests are held
    // from the start; each showing writes them again with the booked results.
    RectTransform& standingsView = CreateBox(&inner, "Standings", {0, 0}, {1, 1}, 0, 248, 0, 0);
    BuildTableHead(&standingsView);
    // The list starts 4 units below the 64-unit head, which stays in place while the rows scroll.
    ScrollList& table = FillList(&standingsView, "TableList", 68);
    auto& standings = standingsView.gameObject().AddComponent<StandingsManager>();
    standings.standingButtonParentTransform = table.content();
    standings.standingButtonTemplate = [](mw::Transform* p) -> StandingButton& { return BuildStandingRow(p); };
    // The container and the row template have to be set before this call, since the rows are made
    // from them.
    standings.BuildTable();

    // Takes the same area as the table; the two views overlap, so just one of them may be active
    // at a time.
    RectTransform& fixtureView = CreateBox(&inner, "Fixture", {0, 0}, {1, 1}, 0, 248, 0, 0);
    ScrollList& weeks = FillList(&fixtureView, "FixtureList", 0);
    auto& fixtures = fixtureView.gameObject().AddComponent<FixtureController>();
    fixtures.fixtureButtonParentTransform = weeks.content();
    fixtures.fixtureButtonTemplate = [](mw::Transform* p) -> FixtureButton& { return BuildFixtureRow(p); };
    // Called while the view is still active and before it is hidden below, once its container and
    // template are set.
    fixtures.BuildFixtures();

    manager.standings = &standingsView.gameObject();
    manager.fixture = &fixtureView.gameObject();
    manager.standingButton = &standingButton;
    manager.fixtureButton = &fixtureButton;
    // Each button opens its own view through the manager, which by now holds both views and both
    // buttons.
    standingButton.onClick.AddListener(manager, &StandingsOrFixtureManager::OpenStandingsPanel);
    fixtureButton.onClick.AddListener(manager, &StandingsOrFixtureManager::OpenFixtureTeams);

    // Opens on the table (without a click: nothing was pressed).
    fixtureView.gameObject().SetActive(false);
    // The disabled state is what paints a tab green, so this marks the table as chosen and matches
    // the view left active above.
    standingButton.SetInteractable(false);
    return manager;
}

StandingsOrFixtureManager& BuildLeaguePanel(mw::Transform* parent) {
    // Built as one prefab, so the components wake only once every reference is set.
    return mw::Instantiate<StandingsOrFixtureManager>(MakeLeaguePanel, parent);
}
