// The career slot panel of the real career scene: slots from the files present, loading,
// deleting, and a slot whose file cannot be loaded.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/art/ArtCache.h"
#include "game/menus/ConfirmDialog.h"
#include "game/menus/MenuSceneFixture.h"

namespace menutest {
namespace {

constexpr int kTurkey = 3;

class CareerSlotsTest : public MenuSceneFixture {
protected:
    // Saves careers from inside the career scene, then opens the scene again as the player
    // would find it.
    template <class Fn>
    void WithSaves(Fn&& save) {
        BootIntoCareerScene();
        save();
        mw::SceneManager::LoadSceneNow(kCareerScene);
        driver.Step();
    }
    void ExpectEmpty(int slot) {
        const CareerButtonController& s = Slot(slot);
        EXPECT_FALSE(s.hasCareer) << slot;
        EXPECT_EQ(s.saveSlotText->text(), Language().saveSlot + " " + std::to_string(slot + 1));
        EXPECT_EQ(s.CareerText->text(), Language().newCareer) << slot;
        EXPECT_FALSE(s.deleteButton->interactable()) << slot;
        EXPECT_FALSE(s.deleteButton->gameObject().activeInHierarchy()) << slot;
    }
    void ExpectCareer(int slot, const std::string& label) {
        const CareerButtonController& s = Slot(slot);
        EXPECT_TRUE(s.hasCareer) << slot;
        EXPECT_EQ(s.saveSlotText->text(), label);
        EXPECT_EQ(s.CareerText->text(), Language().loadCareer) << slot;
        EXPECT_TRUE(s.deleteButton->interactable()) << slot;
        EXPECT_TRUE(s.deleteButton->gameObject().activeInHierarchy()) << slot;
    }
};

TEST_F(CareerSlotsTest, WithoutSaveFilesAllThreeSlotsAreEmpty) {
    BootIntoCareerScene();
    for (int slot = 0; slot < 3; ++slot) {
        ExpectEmpty(slot);
        EXPECT_EQ(Slot(slot).pathOfCareer, (dir / JsonData::kSlotFileNames[static_cast<size_t>(slot)]).string());
        EXPECT_EQ(CareerController::paths[static_cast<size_t>(slot)], Slot(slot).pathOfCareer);
    }
    ASSERT_NE(JsonData::Instance(), nullptr);
    ASSERT_EQ(JsonData::Instance()->paths.size(), 3u);
    EXPECT_EQ(JsonData::Instance()->paths[1], Slot(1).pathOfCareer);
}

TEST_F(CareerSlotsTest, OnlyTheSecondFileShowsOnlyTheSecondSlotAsACareer) {
    WithSaves([this] { SaveCareer(1, kTurkey, 4, "Ali"); });
    ExpectEmpty(0);
    ExpectCareer(1, "Ali - " + League(kTurkey).teams[4]->teamName);
    ExpectEmpty(2);
}

TEST_F(CareerSlotsTest, AFileWithoutItsLabelShowsAnEmptyLabel) {
    WithSaves([this] {
        SaveCareer(2, kTurkey, 0, "Ali");
        mw::Prefs::DeleteKey(JsonData::SlotLabelKey(2));
    });
    ExpectCareer(2, "");
}

TEST_F(CareerSlotsTest, LoadingASlotFillsTheCareerAndOpensTheHubOnce) {
    WithSaves([this] {
        SaveCareer(1, kTurkey, 4, "Ali");
        // The career's league and team in memory are not the saved ones any more.
        Career().league = &League(0);
        Career().team = League(0).teams[0].get();
        Career().playerName = "Someone else";
    });
    CareerButtonController& slot = Slot(1);
    LetClickEnd();
    const glm::vec2 at = MenuLook::Centre(*slot.slotButton);
    driver.Tap(at);
    EXPECT_TRUE(ClickPlaying());
    CareerDataScriptable& career = Career();
    EXPECT_EQ(Career().careerNumber, 1);
    EXPECT_EQ(Career().league, &League(kTurkey));
    EXPECT_EQ(Career().team, League(kTurkey).teams[4].get());
    EXPECT_EQ(Career().playerName, "Ali");
    EXPECT_FALSE(slot.loadFailed());
    // A second press before the hub has swapped in (it comes sooner than a finger can press
    // again, so the press goes to the control directly) loads nothing again.
    career.playerName = "changed after the load";
    mw::PointerEvent press;
    press.position = press.pressPosition = at;
    slot.slotButton->OnPointerDown(press);
    slot.slotButton->OnPointerUp(press);
    EXPECT_EQ(career.playerName, "changed after the load");
    ASSERT_TRUE(driver.RunUntil([this] { return hubBuilds > 0; }, 60));
    driver.Step(10);
    EXPECT_EQ(hubBuilds, 1);
}

TEST_F(CareerSlotsTest, DeletingASlotRemovesItsFileAndLabelAndShowsItEmpty) {
    WithSaves([this] {
        SaveCareer(0, kTurkey, 1, "Ali");
        SaveCareer(2, 1, 2, "Can");
    });
    ExpectCareer(0, "Ali - " + League(kTurkey).teams[1]->teamName);
    LetClickEnd();
    Tap(*Slot(0).deleteButton);
    EXPECT_TRUE(ClickPlaying());

    // Nothing goes before the player has answered the question, in his language, which names
    // the career, its league and its season.
    ConfirmDialog* question = ConfirmDialog::Current();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->shown());
    EXPECT_TRUE(fs::exists(SlotFile(0)));
    EXPECT_EQ(question->title->text(), Language().deleteCareerTitle);
    EXPECT_EQ(question->message->text(), "Ali - " + League(kTurkey).teams[1]->teamName + "\n" +
                                             Language().leagueNames[static_cast<size_t>(kTurkey)] + " - " +
                                             Language().season + " 1\n\n" + Language().deleteCareerMessage);
    EXPECT_EQ(question->firstLabel->text(), Language().deleteCareerKeep);
    EXPECT_EQ(question->secondLabel->text(), Language().deleteCareerConfirm);
    // The panel under the question takes no press meanwhile.
    Tap(*Slot(2).slotButton);
    EXPECT_EQ(hubBuilds, 0);
    Tap(*question->firstButton);
    EXPECT_FALSE(question->shown());
    EXPECT_TRUE(fs::exists(SlotFile(0))) << "kept";
    ExpectCareer(0, "Ali - " + League(kTurkey).teams[1]->teamName);

    Tap(*Slot(0).deleteButton);
    ASSERT_TRUE(question->shown());
    Tap(*question->secondButton);
    EXPECT_FALSE(question->shown());
    EXPECT_FALSE(fs::exists(SlotFile(0)));
    EXPECT_FALSE(mw::Prefs::HasKey(JsonData::SlotLabelKey(0)));
    ExpectEmpty(0);
    // The other career is untouched.
    EXPECT_TRUE(fs::exists(SlotFile(2)));
    ExpectCareer(2, "Can - " + League(1).teams[2]->teamName);
    EXPECT_TRUE(Shown(Menu().SelectCareerMenu));
    EXPECT_EQ(hubBuilds, 0);
}

// A file that does not load stays on the panel with the localised message, changes nothing,
// and can still be deleted.
TEST_F(CareerSlotsTest, ASavedSlotShowsTheClubsCrestLeagueSeasonWeekAndPlaceFromItsFile) {
    struct Case {
        int slot, league, team, season, week;
        int pointsAhead;  // clubs given more points than the career club in the file
        int position;     // then its place: below those, and below clubs level with it of lower id
    };
    const Case cases[] = {{0, kTurkey, 4, 0, 0, 0, 5}, {2, 1, 2, 2, 7, 3, 4}};
    WithSaves([this, &cases] {
        for (const Case& c : cases) {
            SaveCareer(c.slot, c.league, c.team, "Ali");
            // Edit the file as later weeks would have written it.
            nlohmann::json doc = nlohmann::json::parse(std::ifstream(SlotFile(c.slot)));
            nlohmann::json& game = doc["gameData"];
            game["season"] = c.season;
            game["week"] = c.week;
            for (int k = 0, given = 0; given < c.pointsAhead; ++k)
                if (k != c.team) {
                    game["teams"][static_cast<size_t>(k)]["point"] = 3;
                    ++given;
                }
            std::ofstream(SlotFile(c.slot)) << doc.dump();
        }
    });
    ExpectEmpty(1);
    EXPECT_FALSE(Slot(1).detailText->gameObject().activeInHierarchy());
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const CareerButtonController& s = Slot(c.slot);
        const LanguageSystem& l = Language();
        EXPECT_EQ(s.detailText->text(), l.leagueNames[static_cast<size_t>(c.league)] + " \u00b7 " + l.season + " " +
                                            std::to_string(c.season + 1) + " - " + l.week + " " +
                                            std::to_string(c.week + 1) + " \u00b7 " + l.position + " : " +
                                            std::to_string(c.position));
        EXPECT_TRUE(s.detailText->gameObject().activeInHierarchy());
        ASSERT_TRUE(s.crestImage->gameObject().activeInHierarchy());
        EXPECT_EQ(s.crestImage->sprite(), ArtCache::Crest(League(c.league).teams[static_cast<size_t>(c.team)]->logo, 256));
        EXPECT_FALSE(s.ballIcon->gameObject().activeInHierarchy());
    }
}

TEST_F(CareerSlotsTest, ABrokenSlotFileStaysOnThePanelWithAMessageAndCanBeDeleted) {
    const std::string broken[] = {
        "{ this is not json",
        R"({"gameData": {"playerName": "Ali", "ourLeagueId": 42}})",
        R"({"other": 1})",
    };
    for (const std::string& bytes : broken) {
        SCOPED_TRACE(bytes);
        Plant(1, bytes);
        mw::Prefs::SetString(JsonData::SlotLabelKey(1), "Ali - Lions");
        if (mw::SceneManager::activeSceneIndex() != kCareerScene) BootIntoCareerScene();
        mw::SceneManager::LoadSceneNow(kCareerScene);
        driver.Step();
        ExpectCareer(1, "Ali - Lions");
        // A file that does not load has no details to show: the label and the ball only.
        EXPECT_FALSE(Slot(1).detailText->gameObject().activeInHierarchy());
        EXPECT_FALSE(Slot(1).crestImage->gameObject().activeInHierarchy());
        EXPECT_TRUE(Slot(1).ballIcon->gameObject().activeInHierarchy());
        CareerDataScriptable& career = Career();
        const LeagueScriptable* leagueBefore = career.league;
        const TeamsScriptable* teamBefore = career.team;
        career.playerName = "kept";

        CareerButtonController& slot = Slot(1);
        EXPECT_FALSE(slot.statusText->gameObject().activeInHierarchy());
        Tap(*slot.slotButton);
        driver.Step(10);
        EXPECT_EQ(hubBuilds, 0);
        EXPECT_EQ(mw::SceneManager::activeSceneIndex(), kCareerScene);
        EXPECT_TRUE(Shown(Menu().SelectCareerMenu));
        EXPECT_TRUE(slot.loadFailed());
        EXPECT_TRUE(slot.statusText->gameObject().activeInHierarchy());
        EXPECT_EQ(slot.statusText->text(), Language().slotLoadFailed);
        EXPECT_FALSE(Language().slotLoadFailed.empty());
        EXPECT_EQ(career.league, leagueBefore);
        EXPECT_EQ(career.team, teamBefore);
        EXPECT_EQ(career.playerName, "kept");
        // The slot can be pressed again; it still fails and still stays.
        Tap(*slot.slotButton);
        EXPECT_EQ(mw::SceneManager::activeSceneIndex(), kCareerScene);

        Tap(*slot.deleteButton);
        ConfirmDialog* question = ConfirmDialog::Current();
        ASSERT_TRUE(question && question->shown());
        EXPECT_EQ(question->message->text(),
                  "Ali - Lions\n" + Language().slotLoadFailed + "\n\n" + Language().deleteCareerMessage);
        EXPECT_TRUE(fs::exists(SlotFile(1)));
        Tap(*question->secondButton);
        EXPECT_FALSE(fs::exists(SlotFile(1)));
        EXPECT_FALSE(mw::Prefs::HasKey(JsonData::SlotLabelKey(1)));
        ExpectEmpty(1);
        EXPECT_FALSE(slot.statusText->gameObject().activeInHierarchy());
    }
}

}  // namespace
}  // namespace menutest
