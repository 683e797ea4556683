#pragma once
// Whole-game runs by touch: the real scenes from the first menu on, played through the headless
// driver by pressing the widgets where a player sees them (the centre of their rect, which must
// lie on the screen and not be covered). Saves and preferences go to a fresh temporary folder,
// the random draws start from a fixed seed, every advert load is filled and shown adverts
// appear as the house card, which is closed by its own close control.
//
// With $MATCHWEEK_E2E_SHOTS naming a folder and a display present, the runs also render the
// screens they pass through into that folder as PNGs. $MATCHWEEK_E2E_LOG prints the warnings a
// run logged (a failed run always does). $MATCHWEEK_E2E_SCREEN ("WIDTHxHEIGHT") plays on another
// screen size than the default phone.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SkillSceneStandIns.h"
#include "engine/ads/HouseAdCard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/system/AdService.h"
#include "engine/system/Prefs.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/menus/ConfirmDialog.h"
#include "game/career/CareerButtonController.h"
#include "game/career/CareerController.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneNameEnum.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/match/MatchMenuController.h"
#include "game/match/MatchResultController.h"
#include "game/match/PositionManager.h"
#include "game/match/PreviewMatchMenuController.h"
#include "game/menus/MainMenuUiController.h"
#include "game/menus/LeagueButton.h"
#include "game/menus/MenuController.h"
#include "game/menus/NormalMenuController.h"
#include "game/menus/SelectLeague.h"
#include "game/menus/TeamButton.h"
#include "support/LookWindow.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace e2e {

namespace fs = std::filesystem;

inline constexpr int kFirstMenu = static_cast<int>(SceneNameEnum::FirstMenu);
inline constexpr int kCareerScene = static_cast<int>(SceneNameEnum::StartMenu);
inline constexpr int kMatch = static_cast<int>(SceneNameEnum::MatchMenu);
inline constexpr int kHub = static_cast<int>(SceneNameEnum::MainMenu);

// What one played week left behind.
struct PlayedWeek {
    int scored = 0, conceded = 0;
    float revenue = 0;
};

class CareerFlowFixture : public testsupport::GameFixture {
protected:
    CareerFlowFixture() : GameFixture("mw-e2e-flow", 1.0 / 60.0, 2024) {}

    std::vector<std::string> warnings;  // warnings and errors logged during the run
    std::vector<std::string> errors;    // the errors alone
    std::string shotPrefix;  // screenshot names start with it; the test's name by default

    void SetUp() override {
        mw::AdService::SetFill(mw::AdFill::On);
        mw::InstallHouseAdCard();
        // The runs read the warnings, so they must be written whatever $MATCHWEEK_LOG says.
        logLevel_ = mw::Log::Level();
        if (logLevel_ > mw::LogLevel::Warn) mw::Log::SetLevel(mw::LogLevel::Warn);
        mw::Log::SetSink([this](mw::LogLevel level, std::string_view line) {
            if (level >= mw::LogLevel::Warn) warnings.emplace_back(line);
            if (level >= mw::LogLevel::Error) errors.emplace_back(line);
        });
        ASSERT_NO_FATAL_FAILURE(GameFixture::SetUp());
        GameScenes::RegisterAll();
        StandInForSkillScenes();
        if (const char* size = std::getenv("MATCHWEEK_E2E_SCREEN")) {
            int w = 0, h = 0;
            if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) mw::Screen::SetSize(w, h);
        }
        shotPrefix = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(shotPrefix.begin(), shotPrefix.end(), '/', '_');
        OpenShotWindow();
    }

    void TearDown() override {
        // The log of a failed run helps to find the fault; a passing run keeps quiet.
        if (HasFailure() || std::getenv("MATCHWEEK_E2E_LOG"))
            for (const std::string& line : warnings) std::fprintf(stderr, "log: %s\n", line.c_str());
        window_.Close();
        mw::Screen::SetSize(mw::Screen::kDefaultWidth, mw::Screen::kDefaultHeight);
        MatchRecord().team1 = nullptr;
        MatchRecord().team2 = nullptr;
        Content().CareerData().fixtureTeams.clear();
        mw::Log::SetSink({});
        mw::Log::SetLevel(logLevel_);
        mw::AdService::SetPresenterFactory({});
        mw::AdService::SetFill(mw::AdFill::Default);
    }

    // ---- screens -------------------------------------------------------------------------

    void Boot() {
        mw::SceneManager::LoadSceneNow(kFirstMenu);
        driver.Step();
    }

    bool RunUntilScene(int index, int frames = 180) {
        const bool reached =
            driver.RunUntil([index] { return mw::SceneManager::activeSceneIndex() == index; }, frames);
        if (reached) driver.Step();  // the new scene's first frame: every Start has run
        return reached;
    }

    // The first live object of that name on screen. None ends the test (the exception fails it
    // with the name).
    static mw::GameObject& Named(const std::string& name) {
        mw::GameObject* go = mw::GameObject::Find(name);
        if (!go) throw std::runtime_error("nothing named " + name + " is on screen");
        return *go;
    }
    static mw::GameObject* Under(const mw::GameObject& root, const std::string& name) {
        for (mw::Transform* c : root.transform().children()) {
            if (c->gameObject().name() == name) return &c->gameObject();
            if (mw::GameObject* found = Under(c->gameObject(), name)) return found;
        }
        return nullptr;
    }

    // A press where the player sees the widget. Its centre must be on the screen.
    void Tap(const mw::GameObject& go) {
        ASSERT_TRUE(go.activeInHierarchy()) << go.name() << " is not on screen";
        const mw::Rect& r = static_cast<const mw::ui::RectTransform&>(go.transform()).rect();
        const glm::vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        ASSERT_TRUE(centre.x > 0 && centre.y > 0 && centre.x < static_cast<float>(mw::Screen::width()) &&
                    centre.y < static_cast<float>(mw::Screen::height()))
            << go.name() << " lies off the screen at " << centre.x << ", " << centre.y;
        driver.Tap(centre);
    }
    void Tap(const mw::Component& c) { Tap(c.gameObject()); }
    // Two presses in quick succession where the player sees the widget: the second follows
    // the first's release at once, as in a double click.
    void DoubleTap(const mw::GameObject& go) {
        ASSERT_TRUE(go.activeInHierarchy()) << go.name() << " is not on screen";
        const mw::Rect& r = static_cast<const mw::ui::RectTransform&>(go.transform()).rect();
        driver.DoubleTap({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    // A slot's delete control asks first, in the game's language, naming the career by its
    // label; the player confirms with a press.
    void ConfirmDelete(const std::string& label) {
        ConfirmDialog* question = ConfirmDialog::Current();
        ASSERT_TRUE(question && question->shown());
        EXPECT_EQ(question->title->text(), Language().deleteCareerTitle);
        EXPECT_EQ(question->message->text().rfind(label + "\n", 0), 0u) << question->message->text();
        EXPECT_EQ(question->secondLabel->text(), Language().deleteCareerConfirm);
        ASSERT_NO_FATAL_FAILURE(Tap(*question->secondButton));
        EXPECT_FALSE(question->shown());
    }
    void TapNamed(const std::string& name) {
        mw::GameObject* go = mw::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << "nothing named " << name << " is on screen";
        Tap(*go);
    }
    void TapUnder(const mw::GameObject& root, const std::string& name) {
        mw::GameObject* go = Under(root, name);
        ASSERT_NE(go, nullptr) << name << " under " << root.name();
        Tap(*go);
    }

    // Drags the list, as a finger would, until `row` stands wholly inside its viewport, then
    // taps it.
    void TapRowOf(mw::ui::ScrollList& list, const mw::GameObject& row) {
        const mw::ui::RectTransform* view = list.viewport();
        ASSERT_NE(view, nullptr);
        for (int attempt = 0; attempt < 30; ++attempt) {
            const mw::Rect& v = view->rect();
            const mw::Rect& r = static_cast<const mw::ui::RectTransform&>(row.transform()).rect();
            const float rowCentre = r.y + r.h * 0.5f, viewCentre = v.y + v.h * 0.5f;
            if (r.y >= v.y - 0.5f && r.y + r.h <= v.y + v.h + 0.5f) {
                Tap(row);
                return;
            }
            const float step = std::clamp(rowCentre - viewCentre, -v.h * 0.4f, v.h * 0.4f);
            const glm::vec2 from{v.x + v.w * 0.5f, viewCentre + step * 0.5f};
            driver.Drag(from, from - glm::vec2(0, step));
        }
        FAIL() << row.name() << " could not be scrolled into view";
    }

    // ---- records -------------------------------------------------------------------------

    static GameManager& Manager() { return *GameManager::Instance(); }
    static const LanguageSystem& Language() { return *Manager().currentLanguage; }
    static CareerDataScriptable& Career() { return Content().CareerData(); }
    static MenuController& Menu() { return *Named("StartMenu").GetComponent<MenuController>(); }
    static CareerController& Slots() { return *Named("StartMenu").GetComponentInChildren<CareerController>(true); }
    static CareerButtonController& Slot(int number) { return *Slots().careeerButton[static_cast<size_t>(number)]; }
    static MainMenuUiController& Hub() {
        return *Named("MainMenuCanvas").GetComponentInChildren<MainMenuUiController>(true);
    }
    // The hub's home panel; every visit of the hub builds a new one.
    static NormalMenuController& Overview() { return *Hub().normalMenu->GetComponent<NormalMenuController>(); }
    static bool Shown(const mw::Ref<mw::GameObject>& g) { return g && g->activeInHierarchy(); }
    static int LeagueSize() { return static_cast<int>(Career().league->teams.size()); }

    fs::path SlotFile(int slot) const { return data.SlotFile(slot); }
    std::string FileText(int slot) const { return data.SlotText(slot); }
    nlohmann::ordered_json SavedFile(int slot) const { return nlohmann::ordered_json::parse(FileText(slot)); }
    nlohmann::ordered_json SavedGame(int slot) const { return SavedFile(slot)["gameData"]; }
    void WriteFile(int slot, const std::string& bytes) const { data.PlantSlot(slot, bytes); }

    // How many live objects carry a T: the persistent services must stay one each.
    template <class T>
    static int LiveCount() {
        int n = 0;
        for (const auto& o : mw::Engine::Get().world().objects())
            if (!o->destroyed() && o->GetComponent<T>()) ++n;
        return n;
    }

    // How many logged warnings contain `part`.
    int LoggedCount(std::string_view part) const {
        return static_cast<int>(std::count_if(warnings.begin(), warnings.end(), [part](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    bool Logged(std::string_view part) const { return LoggedCount(part) > 0; }

    // ---- flows ---------------------------------------------------------------------------

    // First menu -> play -> the slot panel.
    void OpenSlotsFromFirstMenu() {
        ASSERT_EQ(mw::SceneManager::activeSceneIndex(), kFirstMenu);
        Shot("first_menu");
        ASSERT_NO_FATAL_FAILURE(TapNamed("PlayButton"));
        ASSERT_TRUE(RunUntilScene(kCareerScene));
        ASSERT_TRUE(Shown(Menu().SelectCareerMenu));
        Shot("slots");
    }

    // An empty slot -> the new-career panel -> start, with the preselected league and team.
    void StartDefaultCareer(int slot, const std::string& name) {
        ASSERT_FALSE(Slot(slot).hasCareer);
        ASSERT_NO_FATAL_FAILURE(Tap(*Slot(slot).slotButton));
        ASSERT_TRUE(Shown(Menu().newCareerMenu));
        ASSERT_NO_FATAL_FAILURE(TypeName(name));
        ASSERT_NO_FATAL_FAILURE(TapStart());
    }

    // From the new-career panel: the league entry, then that league's button in the list.
    // Stays on the list, with `button` the one pressed.
    void PickLeague(int leagueId, LeagueButton*& button) {
        ASSERT_NO_FATAL_FAILURE(TapNamed("LeagueEntry"));
        ASSERT_TRUE(Shown(Menu().selectLeagueMenu));
        auto* leagues = Menu().selectLeagueMenu->GetComponent<SelectLeague>();
        ASSERT_NE(leagues, nullptr);
        button = leagues->leagueButtons[static_cast<size_t>(leagueId)].get();
        ASSERT_NE(button, nullptr);
        auto* list = Under(*Menu().selectLeagueMenu, "LeagueList")->GetComponent<mw::ui::ScrollList>();
        ASSERT_NO_FATAL_FAILURE(TapRowOf(*list, button->gameObject()));
    }

    // From the new-career panel: the team entry, then the row with that team's name, scrolled
    // into view. Stays on the list, with `button` the row pressed.
    void PickTeam(const TeamsScriptable& team, TeamButton*& button) {
        ASSERT_NO_FATAL_FAILURE(TapNamed("TeamEntry"));
        ASSERT_TRUE(Shown(Menu().selectTeamMenu));
        driver.Step();  // the list is built when it first shows
        button = nullptr;
        for (TeamButton* b : Menu().selectTeamMenu->GetComponentsInChildren<TeamButton>())
            if (b->TeamText && b->TeamText->text() == team.teamName) button = b;
        ASSERT_NE(button, nullptr) << "the list shows " << team.teamName;
        auto* list = Under(*Menu().selectTeamMenu, "TeamList")->GetComponent<mw::ui::ScrollList>();
        ASSERT_NO_FATAL_FAILURE(TapRowOf(*list, button->gameObject()));
    }

    void TypeName(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(TapNamed("PlayerNameInput"));
        driver.Type(name);
        driver.KeyDown(mw::Key::Return);
        driver.KeyUp(mw::Key::Return);
    }

    void TapStart() {
        ASSERT_NO_FATAL_FAILURE(Tap(*Menu().startLeagueButton));
        ASSERT_TRUE(RunUntilScene(kHub));
        ASSERT_TRUE(Shown(Hub().normalMenu));
    }

    // The hub's exit -> the first menu.
    void ExitHub() {
        ASSERT_NO_FATAL_FAILURE(TapNamed("ExitButton"));
        ASSERT_TRUE(RunUntilScene(kFirstMenu));
    }

    // From the hub's home panel: play twice, the match to its final whistle, next, the result
    // view, then either its next button and the interstitial closed by its close control, or
    // (watchRewarded) the double-revenue advert watched to its end and closed, then next
    // straight to the hub. `duringMatch` plays its part of the match by touch first. Ends in the
    // hub's first frame.
    void PlayWeek(PlayedWeek& out, bool watchRewarded = false,
                  const std::function<void(MatchMenuController&)>& duringMatch = {}) {
        ASSERT_NO_FATAL_FAILURE(TapNamed("PlayButton"));
        ASSERT_TRUE(Hub().previewMatchMenuController->isOpen) << "the first press shows the week's preview";
        ASSERT_TRUE(Shown(Hub().previewButtonsParent));
        Shot("preview");
        ASSERT_NO_FATAL_FAILURE(TapNamed("PreviewNextButton"));
        ASSERT_TRUE(RunUntilScene(kMatch));
        Shot("match_start");

        MatchMenuController* screen = MatchMenuController::Instance();
        ASSERT_NE(screen, nullptr);
        if (duringMatch) {
            duringMatch(*screen);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(driver.RunUntil([screen] { return Shown(screen->nextButtonPanel); }, 60 * 240))
            << "no final whistle after four minutes of play";
        EXPECT_FALSE(Shown(screen->tactisPanel));
        EXPECT_EQ(screen->minuteText->text(), "90");
        Shot("match_end");
        ASSERT_NO_FATAL_FAILURE(TapUnder(*screen->nextButtonPanel, "NextButton"));
        ASSERT_TRUE(Shown(screen->matchResultMenu));
        auto* result = screen->matchResultMenu->GetComponentInChildren<MatchResultController>();
        ASSERT_NE(result, nullptr);
        driver.Step();
        Shot("result");
        out.scored = MatchRecord().team1Score;
        out.conceded = MatchRecord().team2Score;
        const float earned = MatchRecord().matchRevune;
        EXPECT_GT(earned, 0.0f);

        if (watchRewarded) {
            ASSERT_TRUE(Shown(result->Get2XButton)) << "a loaded rewarded advert is offered";
            ASSERT_NO_FATAL_FAILURE(Tap(*result->Get2XButton));
            ASSERT_TRUE(mw::AdService::IsShowingAdvert());
            Shot("rewarded_advert");
            ASSERT_TRUE(driver.RunUntil([] { return mw::AdService::CanClose(); },
                                        static_cast<int>(60 * (mw::AdService::kRewardedCountdownSeconds + 1))));
            ASSERT_NO_FATAL_FAILURE(CloseAdvert());
            EXPECT_FALSE(Shown(result->Get2XButton));
            EXPECT_FLOAT_EQ(MatchRecord().matchRevune, earned * 2.0f);
            ASSERT_NO_FATAL_FAILURE(Tap(*result->nextButton));
            EXPECT_FALSE(mw::AdService::IsShowingAdvert()) << "no interstitial after a watched reward";
        } else {
            ASSERT_NO_FATAL_FAILURE(Tap(*result->nextButton));
            ASSERT_TRUE(driver.RunUntil([] { return mw::AdService::IsShowingAdvert(); }, 120))
                << "the interstitial is shown on the way to the hub";
            driver.Step(30);
            // The match screen is up over the match or over the last skill scene played.
            EXPECT_NE(mw::SceneManager::activeSceneIndex(), kHub) << "the hub waits for the advert to close";
            Shot("interstitial");
            ASSERT_NO_FATAL_FAILURE(CloseAdvert());
        }
        out.revenue = MatchRecord().matchRevune;
        ASSERT_TRUE(RunUntilScene(kHub, 240));
        EXPECT_EQ(LiveCount<MatchMenuController>(), 0) << "the hub ends the match screen";
        EXPECT_EQ(LiveCount<PositionManager>(), 0) << "the hub ends the chance manager";
    }

    void CloseAdvert() {
        mw::GameObject* card = mw::GameObject::Find("HouseAdvert");
        ASSERT_NE(card, nullptr) << "the advert card is on screen";
        auto* advert = card->GetComponentInChildren<mw::HouseAdCard>();
        ASSERT_NE(advert, nullptr);
        ASSERT_TRUE(advert->closeButton);
        ASSERT_NO_FATAL_FAILURE(Tap(*advert->closeButton));
        driver.Step();
        EXPECT_FALSE(mw::AdService::IsShowingAdvert());
    }

    // ---- screenshots ---------------------------------------------------------------------

    void Shot(const std::string& name) {
        if (!window_.isOpen()) return;
        driver.Step(2);
        engine.Render();
        const mw::PixelBuffer image = mw::Renderer::Get().ReadPixels();
        const std::string file = fmt::format("{}_{:02}_{}.png", shotPrefix, ++shotCount_, name);
        EXPECT_TRUE(image.WritePng((shotDir_ / file).string())) << file;
    }

private:
    void OpenShotWindow() {
        const char* folder = std::getenv("MATCHWEEK_E2E_SHOTS");
        if (!folder || !*folder || !mw::DisplayAvailable()) return;
        shotDir_ = folder;
        fs::create_directories(shotDir_);
        std::string error;
        const auto fit = testsupport::LookWindow::Fit::asked;
        if (!window_.Open(mw::Screen::width(), mw::Screen::height(), "e2e", error, fit)) {
            ADD_FAILURE() << "no window for the screenshots: " << error;
            return;
        }
        mw::Renderer::Get();  // the canvases hand their drawing to the renderer once it exists
    }

    mw::LogLevel logLevel_ = mw::LogLevel::Info;
    testsupport::LookWindow window_;
    fs::path shotDir_;
    int shotCount_ = 0;
};

}  // namespace e2e
