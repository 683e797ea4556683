// The game played by touch alone, through the real scenes: a new career from the first menu into
// the next season, slots loaded and deleted, careers in two leagues, a bought player, the
// boosts, a broken slot file, a chosen language, and the ways back and out. The skill scenes are
// not in this build, so every chance of the career team ends as missed and the match plays on.
#include <algorithm>
#include <string>
#include <vector>

#include "CareerFlowFixture.h"
#include "game/career/EndOfSeasonController.h"
#include "game/career/FixtureButton.h"
#include "game/career/PlayerButtonController.h"
#include "game/career/PlayerType.h"
#include "game/career/StandingButton.h"
#include "game/career/StandingsOrFixtureManager.h"
#include "game/core/LanguageButton.h"
#include "game/match/BoostScript.h"
#include "game/data/PlayerScriptable.h"
#include "game/menus/LeagueButton.h"
#include "game/menus/TeamButton.h"

namespace e2e {
namespace {

using CareerFlow = CareerFlowFixture;

constexpr mw::Color kGreen{0, 1, 0, 1};
// What the chance manager logs when a chance asks for a skill scene this build lacks.
constexpr const char* kNoSkillScene = "is not in this build";

// The league the flow picks: not the preselected one, so the pick really changes the career.
int OtherLeague(int preselected) { return preselected == 3 ? 4 : 3; }

// The main flow in the language of a first start (-1: none stored) and in English (0).
class SeasonByTouch : public CareerFlowFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SeasonByTouch, NewCareerPlayedIntoTheNextSeason) {
    if (GetParam() >= 0) mw::Prefs::SetInt("Language", GetParam());
    Boot();
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(Slot(slot).hasCareer) << slot;

    // An empty slot opens the new career; the player types a name.
    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(1).slotButton));
    ASSERT_TRUE(Shown(Menu().newCareerMenu));
    ASSERT_NO_FATAL_FAILURE(TypeName("Ada Lovelace"));
    EXPECT_EQ(Career().playerName, "Ada Lovelace");
    Shot("new_career");

    // The league list: another league than the preselected one.
    const int leagueId = OtherLeague(Menu().leagueOrder);
    LeagueScriptable& league = *Content().AllLeagues().leagues[static_cast<size_t>(leagueId)];
    LeagueButton* leagueButton = nullptr;
    ASSERT_NO_FATAL_FAILURE(PickLeague(leagueId, leagueButton));
    EXPECT_EQ(leagueButton->leagueText->text(), Language().leagueNames[static_cast<size_t>(leagueId)]);
    EXPECT_EQ(Career().league, &league);
    EXPECT_EQ(leagueButton->textBack->color(), kGreen);
    Shot("league_list");
    ASSERT_NO_FATAL_FAILURE(TapUnder(*Menu().selectLeagueMenu, "NextButton"));
    ASSERT_TRUE(Shown(Menu().newCareerMenu));
    EXPECT_EQ(Menu().currentLeagueText->text(), Language().leagueNames[static_cast<size_t>(leagueId)]);

    // The team list of that league: its last team, scrolled into view with a finger.
    TeamsScriptable& ours = *league.teams.back();
    TeamButton* pick = nullptr;
    ASSERT_NO_FATAL_FAILURE(PickTeam(ours, pick));
    EXPECT_EQ(Career().team, &ours);
    EXPECT_EQ(pick->textBack->color(), kGreen);
    Shot("team_list");
    ASSERT_NO_FATAL_FAILURE(TapUnder(*Menu().selectTeamMenu, "NextButton"));
    EXPECT_EQ(Menu().currentTeamText->text(), ours.teamName);

    // Start: the career is saved into the chosen slot and the hub opens on week 1.
    GameManager* manager = &Manager();
    ASSERT_NO_FATAL_FAILURE(TapStart());
    EXPECT_EQ(GameManager::Instance(), manager) << "the hub brings no game manager of its own";
    ASSERT_TRUE(fs::exists(SlotFile(1)));
    EXPECT_FALSE(fs::exists(SlotFile(0)));
    EXPECT_EQ(mw::Prefs::GetString(JsonData::SlotLabelKey(1)), "Ada Lovelace - " + ours.teamName);
    EXPECT_EQ(SavedGame(1)["ourLeagueId"], leagueId);
    EXPECT_EQ(Hub().playerNameText->text(), "Ada Lovelace");
    EXPECT_EQ(Career().week, 0);
    TeamsScriptable* firstOpponent = MatchRecord().team2;
    ASSERT_NE(firstOpponent, nullptr);
    EXPECT_EQ(MatchRecord().team1, &ours);
    const float startBudget = Career().budget;
    Shot("hub_home");

    // Week 1 played through the screens, the interstitial closed on the way back.
    PlayedWeek first;
    ASSERT_NO_FATAL_FAILURE(PlayWeek(first));
    EXPECT_EQ(Career().week, 1);
    EXPECT_EQ(Career().scoredGoal[0], first.scored);
    EXPECT_EQ(Career().concededGoal[0], first.conceded);
    EXPECT_EQ(ours.played, 1);
    EXPECT_EQ(firstOpponent->played, 1);
    for (auto& team : league.teams) EXPECT_EQ(team->played, 1) << team->teamName << " played the week";
    EXPECT_FLOAT_EQ(Career().budget, startBudget + first.revenue);
    {
        const auto saved = SavedGame(1);
        EXPECT_EQ(saved["week"], 1);
        EXPECT_EQ(saved["scoredGoal"][0], first.scored);
        EXPECT_EQ(saved["concededGoal"][0], first.conceded);
        EXPECT_FLOAT_EQ(saved["budget"].get<float>(), Career().budget);
        EXPECT_EQ(saved["teams"][static_cast<size_t>(ours.id)]["played"], 1);
    }
    ASSERT_TRUE(Shown(Hub().endOfMatchButtons));
    Shot("hub_week_results");
    ASSERT_NO_FATAL_FAILURE(TapNamed("EndOfMatchNextButton"));
    ASSERT_TRUE(Shown(Hub().normalMenu));
    EXPECT_EQ(Overview().seasonAndWeekText->text(), Language().season + " 1 - " + Language().week + " 2");
    EXPECT_EQ(Overview().nextMatchText->text(),
              Language().nextMatch + " : " + league.teams[static_cast<size_t>(ours.fixtureTeamsId[1])]->teamName);

    // The league panel: the table with every team once and ours in green, then the fixtures
    // with the played week's score.
    ASSERT_NO_FATAL_FAILURE(TapNamed("LeagueButton"));
    ASSERT_TRUE(Shown(Hub().leagueMenu));
    auto* leaguePanel = Hub().leagueMenu->GetComponent<StandingsOrFixtureManager>();
    ASSERT_NE(leaguePanel, nullptr);
    ASSERT_TRUE(Shown(leaguePanel->standings));
    const auto rows = leaguePanel->standings->GetComponentsInChildren<StandingButton>();
    ASSERT_EQ(rows.size(), league.teams.size());
    int ourRows = 0;
    for (StandingButton* row : rows) {
        EXPECT_EQ(row->playedText->text(), "1");
        if (row->nameText->text() == ours.teamName) {
            ++ourRows;
            EXPECT_EQ(row->buttonImage->color(), kGreen);
        }
    }
    EXPECT_EQ(ourRows, 1);
    Shot("hub_table");
    ASSERT_NO_FATAL_FAILURE(Tap(*leaguePanel->fixtureButton));
    ASSERT_TRUE(Shown(leaguePanel->fixture));
    EXPECT_FALSE(Shown(leaguePanel->standings));
    const auto fixtures = leaguePanel->fixture->GetComponentsInChildren<FixtureButton>();
    ASSERT_EQ(fixtures.size(), static_cast<size_t>(2 * LeagueSize() - 2));
    EXPECT_EQ(fixtures[0]->opponentText->text(), firstOpponent->teamName);
    const std::string firstResult = fixtures[0]->resultText->text();
    EXPECT_NE(firstResult.find(std::to_string(first.scored)), std::string::npos) << firstResult;
    EXPECT_NE(firstResult.find(std::to_string(first.conceded)), std::string::npos) << firstResult;
    Shot("hub_fixtures");
    ASSERT_NO_FATAL_FAILURE(Tap(*leaguePanel->standingButton));
    EXPECT_TRUE(Shown(leaguePanel->standings));

    // Tactics and transfers open from the row and close with home.
    for (const char* button : {"TacticsButton", "TransferButton"}) {
        SCOPED_TRACE(button);
        ASSERT_NO_FATAL_FAILURE(TapNamed(button));
        const bool tactics = std::string(button) == "TacticsButton";
        EXPECT_TRUE(Shown(tactics ? Hub().tacticsMenu : Hub().transferMenu));
        EXPECT_FALSE(Shown(Hub().leagueMenu));
        Shot(tactics ? "hub_tactics" : "hub_transfers");
        ASSERT_NO_FATAL_FAILURE(TapNamed("HomeButton"));
        EXPECT_TRUE(Shown(Hub().normalMenu));
        EXPECT_FALSE(Shown(Hub().tacticsMenu));
        EXPECT_FALSE(Shown(Hub().transferMenu));
    }

    // On to the last week: the save is moved there, then loaded from the slot panel.
    ASSERT_NO_FATAL_FAILURE(ExitHub());
    const int lastWeek = 2 * LeagueSize() - 3;
    {
        auto file = SavedFile(1);
        file["gameData"]["week"] = lastWeek;
        WriteFile(1, file.dump(2));
    }
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_TRUE(Slot(1).hasCareer);
    EXPECT_EQ(Slot(1).saveSlotText->text(), "Ada Lovelace - " + ours.teamName);
    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(1).slotButton));
    ASSERT_TRUE(RunUntilScene(kHub));
    ASSERT_EQ(Career().week, lastWeek);
    EXPECT_EQ(Overview().seasonAndWeekText->text(),
              Language().season + " 1 - " + Language().week + " " + std::to_string(lastWeek + 1));
    const int goalsBefore = ours.goalScored, concededBefore = ours.concededGoal;
    const float budgetBefore = Career().budget;

    // The last week, with the double-revenue advert watched.
    PlayedWeek last;
    ASSERT_NO_FATAL_FAILURE(PlayWeek(last, true));
    ASSERT_TRUE(Shown(Hub().endOfSeasonMenu)) << "the season's end is shown after its last match";
    EXPECT_TRUE(Shown(Hub().endOfSeasonButton));
    EXPECT_FALSE(Shown(Hub().endOfMatchButtons));
    auto* summary = Hub().endOfSeasonMenu->GetComponent<EndOfSeasonController>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->goalScoredText->text(), Language().goalScored + " : " + std::to_string(goalsBefore + last.scored));
    EXPECT_EQ(summary->concededGoalText->text(),
              Language().concededGoal + " : " + std::to_string(concededBefore + last.conceded));
    EXPECT_EQ(summary->teamNameText->text(), ours.teamName);
    Shot("end_of_season");

    // The new season is booked and saved: week 0 of season 2, clean counters, the revenue in.
    EXPECT_EQ(Career().season, 1);
    EXPECT_EQ(Career().week, 0);
    EXPECT_FLOAT_EQ(Career().budget, budgetBefore + last.revenue);
    for (auto& team : league.teams) EXPECT_EQ(team->point, 0) << team->teamName;
    {
        const auto saved = SavedGame(1);
        EXPECT_EQ(saved["season"], 1);
        EXPECT_EQ(saved["week"], 0);
        EXPECT_FLOAT_EQ(saved["budget"].get<float>(), Career().budget);
    }
    ASSERT_NO_FATAL_FAILURE(TapNamed("EndOfSeasonNextButton"));
    ASSERT_TRUE(Shown(Hub().normalMenu));
    EXPECT_FALSE(Shown(Hub().endOfSeasonMenu));
    EXPECT_TRUE(Shown(Hub().MainButtonsParent));
    EXPECT_EQ(Overview().seasonAndWeekText->text(), Language().season + " 2 - " + Language().week + " 1");
    Shot("next_season");
    ASSERT_NO_FATAL_FAILURE(TapNamed("LeagueButton"));
    {
        auto* panel = Hub().leagueMenu->GetComponent<StandingsOrFixtureManager>();
        ASSERT_NO_FATAL_FAILURE(Tap(*panel->fixtureButton));
        for (FixtureButton* row : panel->fixture->GetComponentsInChildren<FixtureButton>())
            EXPECT_EQ(row->resultText->text().find('-'), std::string::npos) << "no result yet in the new season";
        for (StandingButton* row : panel->standings->GetComponentsInChildren<StandingButton>(true))
            EXPECT_EQ(row->pointText->text(), "0") << row->nameText->text();
    }
    ASSERT_NO_FATAL_FAILURE(TapNamed("HomeButton"));

    EXPECT_EQ(LiveCount<GameManager>(), 1);
    EXPECT_EQ(LiveCount<SoundManager>(), 1);
    EXPECT_EQ(LiveCount<JsonData>(), 1);

    // And the new season plays on.
    PlayedWeek opening;
    ASSERT_NO_FATAL_FAILURE(PlayWeek(opening));
    EXPECT_EQ(Career().season, 1);
    EXPECT_EQ(Career().week, 1);
    EXPECT_EQ(ours.played, 1);

    // The career team had chances; with no skill scene in the build each one was logged and
    // missed, and the matches went on to their whistles.
    EXPECT_TRUE(Logged(kNoSkillScene));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Languages, SeasonByTouch, ::testing::Values(-1, 0));

TEST_F(CareerFlow, SlotLoadedAndDeletedFromTheSlotPanel) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_NO_FATAL_FAILURE(StartDefaultCareer(2, "Grace"));
    TeamsScriptable* team = Career().team;
    ASSERT_NE(team, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExitHub());
    const std::string savedBytes = FileText(2);

    // The slot shows the career; loading it opens the hub on it without booking or saving.
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    EXPECT_TRUE(Slot(2).hasCareer);
    EXPECT_EQ(Slot(2).saveSlotText->text(), "Grace - " + team->teamName);
    EXPECT_EQ(Slot(2).CareerText->text(), Language().loadCareer);
    EXPECT_TRUE(Slot(2).deleteButton->interactable());
    EXPECT_FALSE(Slot(0).hasCareer);
    EXPECT_FALSE(Slot(0).deleteButton->interactable());
    Career().playerName.clear();
    Career().team = nullptr;
    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(2).slotButton));
    ASSERT_TRUE(RunUntilScene(kHub));
    EXPECT_EQ(Career().playerName, "Grace");
    EXPECT_EQ(Career().team, team);
    EXPECT_EQ(Career().week, 0);
    EXPECT_EQ(Hub().playerNameText->text(), "Grace");
    EXPECT_TRUE(Shown(Hub().normalMenu));
    EXPECT_EQ(FileText(2), savedBytes) << "a load writes nothing";
    EXPECT_EQ(team->fixtureTeamsId, SavedGame(2)["teams"][static_cast<size_t>(team->id)]["fixtureTeamIds"].get<std::vector<int>>());
    EXPECT_EQ(MatchRecord().team2, Career().league->teams[static_cast<size_t>(team->fixtureTeamsId[0])].get());

    // Deleting it empties the slot at once; the empty slot leads to a new career.
    ASSERT_NO_FATAL_FAILURE(ExitHub());
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(2).deleteButton));
    ASSERT_NO_FATAL_FAILURE(ConfirmDelete("Grace - " + team->teamName));
    EXPECT_FALSE(fs::exists(SlotFile(2)));
    EXPECT_FALSE(mw::Prefs::HasKey(JsonData::SlotLabelKey(2)));
    EXPECT_FALSE(Slot(2).hasCareer);
    EXPECT_EQ(Slot(2).saveSlotText->text(), Language().saveSlot + " 3");
    EXPECT_EQ(Slot(2).CareerText->text(), Language().newCareer);
    EXPECT_FALSE(Slot(2).deleteButton->interactable());
    Shot("slot_deleted");
    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(2).slotButton));
    EXPECT_TRUE(Shown(Menu().newCareerMenu));
    EXPECT_EQ(mw::SceneManager::activeSceneIndex(), kCareerScene);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Two careers in two leagues, the second picked after a team list of the first league had
// been built, then loaded in turn: each opens on its own league, club and table.
TEST_F(CareerFlow, CareersInTwoLeaguesLoadedInTurn) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    const int firstLeague = Menu().leagueOrder, secondLeague = OtherLeague(firstLeague);
    LeagueScriptable& leagueA = *Content().AllLeagues().leagues[static_cast<size_t>(firstLeague)];
    LeagueScriptable& leagueB = *Content().AllLeagues().leagues[static_cast<size_t>(secondLeague)];
    TeamsScriptable& clubA = *leagueA.teams[2];
    TeamsScriptable& clubB = *leagueB.teams[4];
    TeamButton* row = nullptr;
    LeagueButton* leagueButton = nullptr;

    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(0).slotButton));
    ASSERT_NO_FATAL_FAILURE(TypeName("Ada"));
    ASSERT_NO_FATAL_FAILURE(PickTeam(clubA, row));
    ASSERT_NO_FATAL_FAILURE(TapUnder(*Menu().selectTeamMenu, "NextButton"));
    ASSERT_NO_FATAL_FAILURE(TapStart());
    ASSERT_EQ(Career().team, &clubA);
    ASSERT_NO_FATAL_FAILURE(ExitHub());

    // The team list is built with the first league's clubs, then the league changes.
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(2).slotButton));
    ASSERT_NO_FATAL_FAILURE(TypeName("Bob"));
    ASSERT_NO_FATAL_FAILURE(PickTeam(*leagueA.teams[1], row));
    ASSERT_NO_FATAL_FAILURE(TapUnder(*Menu().selectTeamMenu, "NextButton"));
    ASSERT_NO_FATAL_FAILURE(PickLeague(secondLeague, leagueButton));
    ASSERT_NO_FATAL_FAILURE(TapUnder(*Menu().selectLeagueMenu, "NextButton"));
    EXPECT_EQ(Menu().currentTeamText->text(), leagueB.teams[0]->teamName) << "a new league starts on its first club";
    ASSERT_NO_FATAL_FAILURE(PickTeam(clubB, row));
    ASSERT_NO_FATAL_FAILURE(TapUnder(*Menu().selectTeamMenu, "NextButton"));
    ASSERT_NO_FATAL_FAILURE(TapStart());
    ASSERT_EQ(Career().league, &leagueB);
    ASSERT_EQ(Career().team, &clubB);
    ASSERT_NO_FATAL_FAILURE(ExitHub());

    struct Expect {
        int slot;
        LeagueScriptable* league;
        TeamsScriptable* club;
        const char* name;
    };
    for (const Expect& e : {Expect{0, &leagueA, &clubA, "Ada"}, Expect{2, &leagueB, &clubB, "Bob"}}) {
        SCOPED_TRACE(e.name);
        ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
        ASSERT_NO_FATAL_FAILURE(Tap(*Slot(e.slot).slotButton));
        ASSERT_TRUE(RunUntilScene(kHub));
        EXPECT_EQ(Career().league, e.league);
        EXPECT_EQ(Career().team, e.club);
        EXPECT_EQ(Hub().playerNameText->text(), e.name);
        EXPECT_EQ(Overview().teamNameText->text(), e.club->teamName);
        ASSERT_NE(MatchRecord().team2, nullptr);
        EXPECT_EQ(MatchRecord().team2, e.league->teams[static_cast<size_t>(e.club->fixtureTeamsId[0])].get());
        ASSERT_NO_FATAL_FAILURE(TapNamed("LeagueButton"));
        EXPECT_EQ(Under(*Hub().leagueMenu, "LeagueName")->GetComponent<mw::ui::Text>()->text(),
                  Language().leagueNames[static_cast<size_t>(e.league->id)]);
        std::vector<std::string> names, expected;
        auto* panel = Hub().leagueMenu->GetComponent<StandingsOrFixtureManager>();
        for (StandingButton* standing : panel->standings->GetComponentsInChildren<StandingButton>())
            names.push_back(standing->nameText->text());
        for (auto& team : e.league->teams) expected.push_back(team->teamName);
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        ASSERT_NO_FATAL_FAILURE(ExitHub());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A language chosen on the first menu's options is the game's language from then on: the
// first menu, the slots, the hub and the match speak it, and the choice is stored.
TEST_F(CareerFlow, LanguageChosenOnTheFirstMenuCarriesThrough) {
    Boot();
    const LanguagesEnum chosen = LanguagesEnum::Turkce;
    ASSERT_NE(Manager().currentLanguage, &Content().Languages().languages[static_cast<size_t>(chosen)]);
    ASSERT_NO_FATAL_FAILURE(TapNamed("OptionsButton"));
    ASSERT_NO_FATAL_FAILURE(TapNamed("LanguageButton"));  // the options' language entry
    mw::GameObject& languages = Named("LanguageMenu");
    LanguageButton* turkish = nullptr;
    for (LanguageButton* b : languages.GetComponentsInChildren<LanguageButton>())
        if (b->language == chosen) turkish = b;
    ASSERT_NE(turkish, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(*turkish));
    const LanguageSystem& tr = Content().Languages().languages[static_cast<size_t>(chosen)];
    ASSERT_EQ(Manager().currentLanguage, &tr);
    EXPECT_EQ(mw::Prefs::GetInt("Language", -1), static_cast<int>(chosen));
    Shot("language_list");
    ASSERT_NO_FATAL_FAILURE(TapUnder(languages, "BackButton"));
    ASSERT_NO_FATAL_FAILURE(TapUnder(Named("OptionsMenu"), "BackButton"));
    EXPECT_EQ(Under(Named("PlayMenu"), "PlayButton")->GetComponentInChildren<mw::ui::Text>()->text(), tr.play);

    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    EXPECT_EQ(Slot(0).saveSlotText->text(), tr.saveSlot + " 1");
    EXPECT_EQ(Slot(0).CareerText->text(), tr.newCareer);
    ASSERT_NO_FATAL_FAILURE(StartDefaultCareer(0, "Ada"));
    EXPECT_EQ(Overview().seasonAndWeekText->text(), tr.season + " 1 - " + tr.week + " 1");
    EXPECT_EQ(Under(Named("MainButtonsParent"), "PlayButton")->GetComponentInChildren<mw::ui::Text>()->text(), tr.play);
    PlayedWeek week;
    ASSERT_NO_FATAL_FAILURE(PlayWeek(week, false, [&](MatchMenuController& screen) {
        EXPECT_EQ(screen.weekText->text(), tr.week + " 1");
    }));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A player bought in one career belongs to that career: a new career with the same club, in
// the same run, starts from the club's own ratings and budget.
TEST_F(CareerFlow, APurchaseStaysWithItsCareer) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_NO_FATAL_FAILURE(StartDefaultCareer(0, "Ada"));
    TeamsScriptable& club = *Career().team;
    const int ownDefence = Career().defPower, ownMid = Career().midPower, ownAttack = Career().attackPower;
    const float ownBudget = Career().budget;
    ASSERT_LT(ownDefence, 95) << "the market has a better defender to sell";

    // The career has earned enough to buy the market's best defender.
    ASSERT_NO_FATAL_FAILURE(ExitHub());
    {
        auto file = SavedFile(0);
        file["gameData"]["budget"] = 1000.0;
        WriteFile(0, file.dump(2));
    }
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(0).slotButton));
    ASSERT_TRUE(RunUntilScene(kHub));
    ASSERT_NO_FATAL_FAILURE(TapNamed("TransferButton"));
    PlayerButtonController* best = nullptr;
    for (PlayerButtonController* row : Hub().transferMenu->GetComponentsInChildren<PlayerButtonController>())
        if (row->player && row->player->rating == 95 && row->playerType == PlayerType::defense) best = row;
    ASSERT_NE(best, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(*best->transferButton));
    ASSERT_EQ(Career().defPower, 95);
    EXPECT_EQ(SavedGame(0)["defPower"], 95);
    ASSERT_NO_FATAL_FAILURE(TapNamed("HomeButton"));
    EXPECT_EQ(Overview().defPowText->text(), "95");

    // Loaded again, the career keeps its defender.
    ASSERT_NO_FATAL_FAILURE(ExitHub());
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(0).slotButton));
    ASSERT_TRUE(RunUntilScene(kHub));
    EXPECT_EQ(Career().defPower, 95);
    EXPECT_EQ(Overview().defPowText->text(), "95");

    // A second career with the same club, in another slot, starts without him.
    ASSERT_NO_FATAL_FAILURE(ExitHub());
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_NO_FATAL_FAILURE(StartDefaultCareer(1, "Bob"));
    ASSERT_EQ(Career().team, &club);
    EXPECT_EQ(Career().defPower, ownDefence);
    EXPECT_EQ(Career().midPower, ownMid);
    EXPECT_EQ(Career().attackPower, ownAttack);
    EXPECT_FLOAT_EQ(Career().budget, ownBudget);
    EXPECT_EQ(Overview().defPowText->text(), std::to_string(ownDefence));
    EXPECT_EQ(SavedGame(1)["defPower"], ownDefence);
}

// Every boost of the match pressed on the match screen: each starts a chance at once, the last
// leaves the button spent, and the match still runs to its whistle.
TEST_F(CareerFlow, BoostsPressedOnTheMatchScreen) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_NO_FATAL_FAILURE(StartDefaultCareer(0, "Ada"));
    int pressed = 0;
    PlayedWeek week;
    ASSERT_NO_FATAL_FAILURE(PlayWeek(week, false, [&](MatchMenuController& screen) {
        BoostScript& boost = *screen.boostController;
        const int boosts = boost.NumberOfBoost();
        ASSERT_GT(boosts, 0);
        while (boost.HasBoost()) {
            ASSERT_TRUE(driver.RunUntil([&] { return boost.boostButton->interactable(); }, 60 * 30))
                << "the boost button comes back after a chance";
            const int skillScenesAsked = LoggedCount(kNoSkillScene);
            ASSERT_NO_FATAL_FAILURE(Tap(*boost.boostButton));
            ++pressed;
            ASSERT_TRUE(driver.RunUntil([&] { return LoggedCount(kNoSkillScene) > skillScenesAsked; }, 60 * 10))
                << "boost " << pressed << " opens a skill scene";
            ASSERT_LE(pressed, boosts);
        }
        EXPECT_EQ(pressed, boosts);
        EXPECT_EQ(boost.boostText->text(), "No Boost");
        EXPECT_FALSE(boost.boostButton->interactable());
        Shot("boosts_spent");
    }));
    EXPECT_EQ(Career().week, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A double click goes no further than the screen its first press opens: on play it shows the
// week's preview, at the final whistle the result view with its revenue and the offer.
TEST_F(CareerFlow, ADoubleClickStopsAtTheScreenItsFirstPressOpens) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_NO_FATAL_FAILURE(StartDefaultCareer(0, "Ada"));

    ASSERT_NO_FATAL_FAILURE(DoubleTap(Named("PlayButton")));
    driver.RunFor(1.0);
    EXPECT_EQ(mw::SceneManager::activeSceneIndex(), kHub) << "the match did not start";
    EXPECT_TRUE(Hub().previewMatchMenuController->isOpen);
    EXPECT_TRUE(Shown(Hub().previewButtonsParent));
    Shot("preview_after_double_click");
    ASSERT_NO_FATAL_FAILURE(TapNamed("PreviewNextButton"));
    ASSERT_TRUE(RunUntilScene(kMatch));

    MatchMenuController* screen = MatchMenuController::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(driver.RunUntil([screen] { return Shown(screen->nextButtonPanel); }, 60 * 240));
    driver.RunFor(1.0);
    mw::GameObject* next = Under(*screen->nextButtonPanel, "NextButton");
    ASSERT_NE(next, nullptr);
    ASSERT_NO_FATAL_FAILURE(DoubleTap(*next));
    driver.RunFor(1.0);
    ASSERT_TRUE(Shown(screen->matchResultMenu)) << "the result view is up";
    EXPECT_FALSE(mw::AdService::IsShowingAdvert()) << "and no advert over it";
    auto* result = screen->matchResultMenu->GetComponentInChildren<MatchResultController>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result->Get2XButton)) << "the double-revenue offer is seen";
    EXPECT_GT(MatchRecord().matchRevune, 0.0f);
    Shot("result_after_double_click");

    // A single press on a screen that has been up works at once: on its own release.
    const mw::Rect& r = static_cast<const mw::ui::RectTransform&>(result->nextButton->transform()).rect();
    const glm::vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    driver.PointerDownAtOnce(centre);
    driver.PointerUp(centre);
    ASSERT_TRUE(driver.RunUntil([] { return mw::AdService::IsShowingAdvert(); }, 120));
    ASSERT_NO_FATAL_FAILURE(CloseAdvert());
    ASSERT_TRUE(RunUntilScene(kHub, 240));
    EXPECT_EQ(Career().week, 1);
}

// A slot file that cannot be loaded: cut short, or naming a league the game does not have.
struct Broken {
    const char* kind;
    int language;  // -1: none stored, the first start's language
    const char* bytes;
};
void PrintTo(const Broken& b, std::ostream* os) { *os << b.kind << " in language " << b.language; }

class BrokenSlot : public CareerFlowFixture, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenSlot, SaysSoInTheGamesLanguageAndCanBeDeleted) {
    if (GetParam().language >= 0) mw::Prefs::SetInt("Language", GetParam().language);
    WriteFile(0, GetParam().bytes);
    mw::Prefs::SetString(JsonData::SlotLabelKey(0), "Ada - Somewhere");
    Boot();
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_TRUE(Slot(0).hasCareer);
    EXPECT_FALSE(Shown(Slot(0).statusBox));

    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(0).slotButton));
    driver.Step(30);
    EXPECT_EQ(mw::SceneManager::activeSceneIndex(), kCareerScene) << "a broken career does not open the hub";
    EXPECT_TRUE(Slot(0).loadFailed());
    ASSERT_TRUE(Shown(Slot(0).statusBox));
    EXPECT_FALSE(Language().slotLoadFailed.empty());
    EXPECT_EQ(Slot(0).statusText->text(), Language().slotLoadFailed);
    EXPECT_TRUE(Slot(0).slotButton->interactable()) << "the slot can be pressed again";
    Shot("broken_slot");

    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(0).deleteButton));
    ASSERT_NO_FATAL_FAILURE(ConfirmDelete("Ada - Somewhere"));
    EXPECT_FALSE(fs::exists(SlotFile(0)));
    EXPECT_FALSE(Slot(0).hasCareer);
    EXPECT_FALSE(Shown(Slot(0).statusBox));
    EXPECT_EQ(Slot(0).saveSlotText->text(), Language().saveSlot + " 1");
    ASSERT_NO_FATAL_FAILURE(Tap(*Slot(0).slotButton));
    EXPECT_TRUE(Shown(Menu().newCareerMenu));
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenSlot,
                         ::testing::Values(Broken{"cut short", -1, "{\"gameData\": {\"playerName\": \"Half a"},
                                           Broken{"unknown league", 0, "{\"gameData\": {\"playerName\": \"Ada\", \"ourLeagueId\": 99}}"}));

TEST_F(CareerFlow, BackOptionsAndExitsThenExitOnTheFirstMenuQuits) {
    Boot();
    // The slot panel's back arrow leads to the first menu.
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_NO_FATAL_FAILURE(TapUnder(*Menu().SelectCareerMenu, "BackButton"));
    ASSERT_TRUE(RunUntilScene(kFirstMenu));
    ASSERT_NO_FATAL_FAILURE(OpenSlotsFromFirstMenu());
    ASSERT_NO_FATAL_FAILURE(StartDefaultCareer(0, "Alan"));

    // The week's preview and back to the home panel, with the main row again.
    ASSERT_NO_FATAL_FAILURE(TapNamed("PlayButton"));
    ASSERT_TRUE(Hub().previewMatchMenuController->isOpen);
    EXPECT_FALSE(Shown(Hub().MainButtonsParent));
    ASSERT_NO_FATAL_FAILURE(TapNamed("PreviewBackButton"));
    EXPECT_FALSE(Hub().previewMatchMenuController->isOpen);
    EXPECT_TRUE(Shown(Hub().normalMenu));
    EXPECT_TRUE(Shown(Hub().MainButtonsParent));
    EXPECT_FALSE(Shown(Hub().previewButtonsParent));

    // The hub's options cover it and their back arrow brings it back.
    ASSERT_NO_FATAL_FAILURE(TapNamed("OptionsButton"));
    ASSERT_TRUE(Shown(Hub().optionsMenu));
    EXPECT_FALSE(Shown(Hub().mainMenuUi));
    Shot("hub_options");
    ASSERT_NO_FATAL_FAILURE(TapUnder(*Hub().optionsMenu, "BackButton"));
    EXPECT_FALSE(Shown(Hub().optionsMenu));
    ASSERT_TRUE(Shown(Hub().normalMenu));

    ASSERT_NO_FATAL_FAILURE(ExitHub());
    EXPECT_EQ(LiveCount<GameManager>(), 1) << "the first menu's game manager replaces the one before";
    EXPECT_EQ(LiveCount<SoundManager>(), 1);
    mw::GameObject& menu = Named("FirstMenu");
    EXPECT_TRUE(Under(menu, "PlayMenu")->activeInHierarchy()) << "the first menu opens on its play panel";
    EXPECT_FALSE(engine.quitRequested());
    ASSERT_NO_FATAL_FAILURE(TapNamed("ExitButton"));
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace e2e
