// A career file that cannot be written on the hub: after a match is booked, a player bought or
// a tactic chosen. The player is told in his language by a banner that fades away, the slot
// file keeps its last good contents, the live records keep the new state, and the next save
// that works writes all of it.
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/core/Engine.h"
#include "engine/system/Files.h"
#include "engine/ui/Button.h"
#include "game/career/PlayerButtonController.h"
#include "game/career/TacticButtonController.h"
#include "game/career/TacticParentController.h"
#include "game/career/TacticsMenuController.h"
#include "game/career/TransferPanelController.h"
#include "game/career/TransferPlayerController.h"
#include "game/menus/ConfirmDialog.h"
#include "game/menus/SaveNotice.h"

namespace hubtest {
namespace {

class SaveFailureHub : public HubFixture {
protected:
    void TearDown() override {
        mw::Files::detail::SetInterruptBeforeRename(false);
        HubFixture::TearDown();
    }

public:
    // For the table of cases below.
    using HubFixture::Career;
    using HubFixture::Manager;
    using HubFixture::Ours;
    using HubFixture::PlayWeek;
    using HubFixture::teamIndex;

    // Boots, starts a career with money to spend and opens the hub as a new career does.
    void StartRichCareer() {
        mw::SceneManager::LoadSceneNow(kBoot);
        driver.Step();
        NewCareer();
        Career().budget = 500.0f;  // in the live record only: every offer is affordable
        OpenHub(false);
    }

    std::vector<TacticParentController*> TacticGroups() {
        return Find<TacticsMenuController>().gameObject().GetComponentsInChildren<TacticParentController>(true);
    }

    // After a match the week's results are up; their next button leads to the main buttons.
    void LeaveResults() {
        mw::GameObject* next = mw::GameObject::Find("EndOfMatchNextButton");
        if (next && next->activeInHierarchy()) {
            TapObject(*next);
            driver.Step();
        }
    }

    // Presses the second option of tactic group `group` on the tactics panel.
    void ChooseSecondTactic(size_t group) {
        LeaveResults();
        if (!Find<TacticsMenuController>().gameObject().activeInHierarchy()) {
            TapButton("TacticsButton");
            driver.Step();
        }
        const auto groups = TacticGroups();
        ASSERT_LT(group, groups.size());
        TapObject(groups[group]->secondTacticButton->gameObject());
        driver.Step();
    }

    // Buys the dearest defender the budget allows on the transfer panel; returns his rating.
    int BuyDefender() {
        TapButton("TransferButton");
        driver.Step();
        TransferPanelController& panel = Find<TransferPanelController>();
        for (const auto& row : panel.defensePlayerController->buttons) {
            if (!row || !row->gameObject().activeInHierarchy() || !row->transferButton->interactable()) continue;
            const int rating = row->player->rating;
            TapObject(row->transferButton->gameObject());
            driver.Step();
            return rating;
        }
        ADD_FAILURE() << "no defender on offer";
        return 0;
    }
};

struct FailedSave {
    const char* what;
    int language;
    // Does what the player does, with every write failing; returns the check of the new
    // state, made on the live records and later on the saved file.
    std::function<std::function<void(const nlohmann::json* saved)>(SaveFailureHub&)> act;
};

class SaveFailureHubCase : public SaveFailureHub, public ::testing::WithParamInterface<FailedSave> {};

const std::vector<FailedSave> kFailedSaves = {
    {"MatchBooking", 4,
     [](SaveFailureHub& t) -> std::function<void(const nlohmann::json*)> {
         t.PlayWeek(3, 1, 7.5f);
         const float budget = t.Career().budget;
         const int points = t.Ours().point;
         EXPECT_EQ(t.Career().week, 1);
         EXPECT_EQ(points, 3);
         // The booking is not repeated by a later visit of the hub.
         EXPECT_FALSE(t.Manager().GetEndOfMatch());
         return [&t, budget, points](const nlohmann::json* saved) {
             if (saved == nullptr) return;
             EXPECT_EQ((*saved)["week"], 1);
             EXPECT_EQ((*saved)["scoredGoal"][0], 3);
             EXPECT_EQ((*saved)["concededGoal"][0], 1);
             EXPECT_FLOAT_EQ((*saved)["budget"].get<float>(), budget);
             EXPECT_EQ((*saved)["teams"][static_cast<size_t>(t.teamIndex)]["point"], points);
         };
     }},
    {"Purchase", 3,
     [](SaveFailureHub& t) -> std::function<void(const nlohmann::json*)> {
         const float before = t.Career().budget;
         const int rating = t.BuyDefender();
         EXPECT_EQ(t.Career().defPower, rating);
         EXPECT_LT(t.Career().budget, before);
         const float budget = t.Career().budget;
         return [rating, budget](const nlohmann::json* saved) {
             if (saved == nullptr) return;
             EXPECT_EQ((*saved)["defPower"], rating);
             EXPECT_FLOAT_EQ((*saved)["budget"].get<float>(), budget);
         };
     }},
    {"TacticChoice", 6,
     [](SaveFailureHub& t) -> std::function<void(const nlohmann::json*)> {
         t.ChooseSecondTactic(0);
         EXPECT_EQ(t.Career().tacticNumbers[0], 1);
         return [](const nlohmann::json* saved) {
             if (saved == nullptr) return;
             EXPECT_EQ((*saved)["tacticNumbers"][0], 1);
         };
     }},
};

TEST_P(SaveFailureHubCase, TellsThePlayerKeepsTheOldFileAndTheNextSaveWritesTheNewState) {
    const FailedSave& c = GetParam();
    languageIndex = c.language;
    StartRichCareer();
    const std::string good = mw::Files::ReadAllText(SaveFile()).value_or("");
    ASSERT_FALSE(good.empty());
    ASSERT_TRUE(SaveNotice::Current() == nullptr || !SaveNotice::Current()->shown()) << "no banner before anything failed";

    mw::Files::detail::SetInterruptBeforeRename(true);
    const auto checkState = c.act(*this);
    mw::Files::detail::SetInterruptBeforeRename(false);
    checkState(nullptr);

    SaveNotice* notice = SaveNotice::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->shown());
    EXPECT_FALSE(Language().saveFailed.empty());
    EXPECT_EQ(notice->text(), Language().saveFailed);
    EXPECT_EQ(mw::Files::ReadAllText(SaveFile()).value_or(""), good) << "the last good save is intact";

    // The banner fades away by itself and the hub goes on.
    driver.RunFor(SaveNotice::kFadeInSeconds + SaveNotice::kHoldSeconds + SaveNotice::kFadeOutSeconds + 0.5f);
    EXPECT_FALSE(notice->shown());
    EXPECT_FLOAT_EQ(notice->opacity(), 0.0f);

    // The next save of any kind writes the whole career, the failed change included.
    ChooseSecondTactic(1);
    EXPECT_FALSE(notice->shown()) << "a save that works shows nothing";
    const nlohmann::json saved = SavedGame();
    checkState(&saved);
    EXPECT_EQ(saved["tacticNumbers"][1], 1);
}

INSTANTIATE_TEST_SUITE_P(Hub, SaveFailureHubCase, ::testing::ValuesIn(kFailedSaves),
                         [](const auto& info) { return std::string(info.param.what); });

// Failures in a row: each one brings the banner back for its full time, and a week whose save
// failed is not marked saved by a later failure either.
TEST_F(SaveFailureHub, EveryFailureShowsTheBannerAgainUntilASaveWorks) {
    StartRichCareer();
    const std::string good = mw::Files::ReadAllText(SaveFile()).value_or("");
    mw::Files::detail::SetInterruptBeforeRename(true);
    PlayWeek(1, 1, 2.0f);
    SaveNotice* first = SaveNotice::Current();
    ASSERT_NE(first, nullptr);
    driver.RunFor(SaveNotice::kFadeInSeconds + SaveNotice::kHoldSeconds);  // about to fade out
    ChooseSecondTactic(0);
    SaveNotice* second = SaveNotice::Current();
    EXPECT_EQ(second, first) << "one banner per screen";
    driver.RunFor(SaveNotice::kFadeInSeconds + SaveNotice::kHoldSeconds - 0.5f);
    EXPECT_TRUE(second->shown()) << "the second failure restarted the banner";
    EXPECT_FLOAT_EQ(second->opacity(), 1.0f);
    mw::Files::detail::SetInterruptBeforeRename(false);
    EXPECT_EQ(mw::Files::ReadAllText(SaveFile()).value_or(""), good);

    PlayWeek(0, 2, 1.0f);
    const nlohmann::json saved = SavedGame();
    EXPECT_EQ(saved["week"], 2);
    EXPECT_EQ(saved["scoredGoal"][0], 1);
    EXPECT_EQ(saved["concededGoal"][1], 2);
    EXPECT_EQ(saved["tacticNumbers"][0], 1);
    EXPECT_TRUE(SaveNotice::Current() == nullptr || !SaveNotice::Current()->shown());
}

// The windowed game's frames do not wait for the disk: the frame that books the week hands the
// file to the background writer and ends while the write is still held before its rename.
// Only once the write has failed does a later frame tell the player, and the career keeps the
// change its file has not got.
TEST_F(SaveFailureHub, AWeekSavedInTheBackgroundIsToldInALaterFrameWhenItFails) {
    StartRichCareer();
    const std::string good = data.SlotText(0);
    engine.SetFinishBackgroundWorkEachFrame(false);
    mw::Files::detail::SetInterruptBeforeRename(true);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool heldTooLong = false;
    mw::Files::detail::SetBeforeRename([released, &heldTooLong] {
        // Only a frame that waited for the disk would keep the release from coming.
        heldTooLong = released.wait_for(std::chrono::seconds(20)) != std::future_status::ready;
    });
    const auto frame = [this] { engine.Frame(driver.frameSeconds()); };

    mw::SceneManager::LoadSceneNow(kMatch);
    frame();
    Match().team1Score = 2;
    Match().team2Score = 1;
    Match().matchRevune = 3.0f;
    Manager().SetEndOfMatch(true);
    mw::SceneManager::LoadSceneNow(kHub);
    frame();  // the booking
    EXPECT_EQ(Career().week, 1);
    EXPECT_EQ(Ours().point, 3);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(SaveNotice::Current() == nullptr || !SaveNotice::Current()->shown())
        << "nothing is told while the write is under way";

    release.set_value();
    JsonData::WaitForSaves();
    mw::Files::detail::SetBeforeRename({});
    mw::Files::detail::SetInterruptBeforeRename(false);
    EXPECT_FALSE(heldTooLong);
    frame();
    frame();
    ASSERT_NE(SaveNotice::Current(), nullptr);
    EXPECT_TRUE(SaveNotice::Current()->shown());
    EXPECT_EQ(SaveNotice::Current()->text(), Language().saveFailed);
    EXPECT_TRUE(JsonData::Instance()->hasUnsavedChanges());
    EXPECT_EQ(data.SlotText(0), good) << "the last good save is intact";
}

// Leaving the hub with a failed save pending: exit tries the save again. While it still fails
// the player is asked, plainly and in his language, and stays; once writing works, "try again"
// saves and leaves.
TEST_F(SaveFailureHub, ExitRetriesAPendingSaveAndAsksWhileItFails) {
    languageIndex = 5;
    StartRichCareer();
    const std::string good = mw::Files::ReadAllText(SaveFile()).value_or("");
    mw::Files::detail::SetInterruptBeforeRename(true);
    PlayWeek(2, 0, 4.75f);
    LeaveResults();

    TapButton("ExitButton");
    driver.Step(3);
    EXPECT_EQ(mw::SceneManager::activeSceneIndex(), kHub) << "still failing: the player stays and is asked";
    ConfirmDialog* question = ConfirmDialog::Current();
    ASSERT_TRUE(question && question->shown());
    EXPECT_FALSE(Language().unsavedLeaveMessage.empty());
    EXPECT_EQ(question->title->text(), Language().unsavedLeaveTitle);
    EXPECT_EQ(question->message->text(), Language().unsavedLeaveMessage);
    EXPECT_EQ(question->firstLabel->text(), Language().unsavedLeaveRetry);
    EXPECT_EQ(question->secondLabel->text(), Language().unsavedLeaveAnyway);
    EXPECT_EQ(mw::Files::ReadAllText(SaveFile()).value_or(""), good);

    mw::Files::detail::SetInterruptBeforeRename(false);
    TapObject(question->firstButton->gameObject());
    ASSERT_TRUE(driver.RunUntil([] { return mw::SceneManager::activeSceneIndex() == kFirstMenu; }, 10));
    const nlohmann::json saved = SavedGame();
    EXPECT_EQ(saved["week"], 1);
    EXPECT_EQ(saved["scoredGoal"][0], 2);
}

// No press leaves by accident while the save fails: a second exit press is not an answer, and
// "try again" that fails again keeps the player on the hub, told once more. Only "leave
// anyway" leaves, and the last good file is what stays.
TEST_F(SaveFailureHub, OnlyLeaveAnywayLeavesWhileTheSaveFails) {
    StartRichCareer();
    const std::string good = mw::Files::ReadAllText(SaveFile()).value_or("");
    mw::Files::detail::SetInterruptBeforeRename(true);
    PlayWeek(1, 0, 4.75f);
    LeaveResults();
    TapButton("ExitButton");
    driver.Step(3);
    ConfirmDialog* question = ConfirmDialog::Current();
    ASSERT_TRUE(question && question->shown());
    TapButton("ExitButton");  // under the question: not reached
    driver.Step(10);
    ASSERT_EQ(mw::SceneManager::activeSceneIndex(), kHub);
    ASSERT_TRUE(question->shown());

    TapObject(question->firstButton->gameObject());
    driver.Step(10);
    EXPECT_EQ(mw::SceneManager::activeSceneIndex(), kHub) << "the save failed again: the player stays";
    EXPECT_FALSE(question->shown());
    ASSERT_NE(SaveNotice::Current(), nullptr);
    EXPECT_TRUE(SaveNotice::Current()->shown());

    TapButton("ExitButton");
    driver.Step(3);
    ASSERT_TRUE(question->shown());
    TapObject(question->secondButton->gameObject());
    EXPECT_TRUE(driver.RunUntil([] { return mw::SceneManager::activeSceneIndex() == kFirstMenu; }, 10));
    EXPECT_EQ(mw::Files::ReadAllText(SaveFile()).value_or(""), good);
}

// Closing the window asks the same question; the game quits only by "leave anyway", or at
// once when the save works again.
TEST_F(SaveFailureHub, ClosingTheWindowAsksTheSameQuestion) {
    StartRichCareer();
    mw::Files::detail::SetInterruptBeforeRename(true);
    PlayWeek(1, 1, 2.5f);
    LeaveResults();
    mw::Engine& engine = mw::Engine::Get();
    EXPECT_FALSE(engine.RequestQuit()) << "the window's close is held while the player is asked";
    driver.Step(3);
    EXPECT_FALSE(engine.quitRequested());
    ConfirmDialog* question = ConfirmDialog::Current();
    ASSERT_TRUE(question && question->shown());
    EXPECT_EQ(question->message->text(), Language().unsavedLeaveMessage);
    TapObject(question->secondButton->gameObject());
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SaveFailureHub, ClosingTheWindowQuitsAtOnceOnceTheSaveWorks) {
    StartRichCareer();
    mw::Files::detail::SetInterruptBeforeRename(true);
    PlayWeek(3, 0, 2.5f);
    mw::Files::detail::SetInterruptBeforeRename(false);
    EXPECT_TRUE(mw::Engine::Get().RequestQuit());
    EXPECT_EQ(SavedGame()["scoredGoal"][0], 3) << "the pending week was written on the way out";
}

}  // namespace
}  // namespace hubtest
