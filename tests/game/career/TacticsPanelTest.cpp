/*
 * Drives the career tactics panel by tapping its buttons and checks the result in three places:
 * the ticks on screen, the career's tactic numbers in memory and the numbers in the save file.
 * Each test starts a career before it builds a panel, and sets stored choices or a language before
 * the panel is shown, because showing is when they are read. The helpers look everything up
 * through the current panel pointer, so they are usable only after a panel has been built and
 * before it is destroyed.
 */
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/career/CareerIcons.h"
#include "game/career/CareerPanels.h"
#include "game/career/TacticButtonController.h"
#include "game/career/TacticManager.h"
#include "game/career/TacticParentController.h"
#include "game/career/TacticsMenuController.h"
#include "tests/game/career/CareerPanelFixture.h"

namespace {

using careertest::CareerPanelTest;

class TacticsPanel : public CareerPanelTest {
protected:
    TacticsMenuController* menu = nullptr;

    // Builds the panel, hides it for one step and shows it again, so the checks see what
    // activation writes. An earlier panel is not destroyed here, only forgotten, so a test that
    // opens several must destroy each one itself.
    void OpenPanel() {
        menu = &BuildTacticsPanel(Parent());
        menu->gameObject().SetActive(false);
        driver.Step();
        menu->gameObject().SetActive(true);
        driver.Step();
    }

    // The tests rely on the order of this list: group i stands for entry i of the career's tactic
    // numbers.
    std::vector<TacticParentController*> Groups() {
        return menu->gameObject().GetComponentsInChildren<TacticParentController>();
    }
    TacticManager& CyclingButton() { return *menu->gameObject().GetComponentInChildren<TacticManager>(); }

    // Which option of each group shows its tick: 0 first, 1 second, -1 none, 2 both.
    std::vector<int> Ticks() {
        std::vector<int> out;
        for (TacticParentController* g : Groups()) {
            const bool a = g->firstTacticButton->tickImage->activeSelf();
            const bool b = g->secondTacticButton->tickImage->activeSelf();
            // A healthy group gives 0 or 1. The values 2 and -1 are in no expected list, so a
            // group with both ticks or none fails and the printed number tells which.
            out.push_back(a && b ? 2 : a ? 0 : b ? 1 : -1);
        }
        return out;
    }

    // Reads the slot afresh on each call. A missing or empty save makes the parse throw, and a
    // missing key makes the conversion throw, so neither can pass as a match.
    std::vector<int> SavedTactics() {
        return nlohmann::json::parse(SlotText())["gameData"]["tacticNumbers"].get<std::vector<int>>();
    }
};

TEST_F(TacticsPanel, TicksFollowTheStoredChoicesAnyNonZeroOnTheSecond) {
    StartCareer(0);
    // Pairs of stored numbers and expected ticks. In the second, a stored 2 in the last group
    // gives tick 1, as the 3 does in the third.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
        {{0, 0, 0}, {0, 0, 0}}, {{1, 0, 2}, {1, 0, 1}}, {{3, 1, 0}, {1, 1, 0}}};
    for (const auto& [stored, ticks] : cases) {
        career.tacticNumbers = stored;
        OpenPanel();
        EXPECT_EQ(Ticks(), ticks);
        mw::DestroyImmediate(menu->gameObject());
    }
}

TEST_F(TacticsPanel, ChoosingAnOptionMovesTheTickStoresAndSavesAtOnce) {
    StartCareer(0);
    OpenPanel();
    const auto groups = Groups();
    ASSERT_EQ(groups.size(), 3u);

    ResetClick();
    Tap(*groups[1]->secondTacticButton);
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(Ticks(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(career.tacticNumbers, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(SavedTactics(), (std::vector<int>{0, 1, 0}));

    // From {0, 1, 0} the first tap gives {0, 1, 1} and the next {0, 0, 1}, so changing one group
    // must leave the others' choices alone.
    Tap(*groups[2]->secondTacticButton);
    Tap(*groups[1]->firstTacticButton);
    EXPECT_EQ(Ticks(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(SavedTactics(), (std::vector<int>{0, 0, 1}));

    // The chosen option pressed again still writes the file.
    ASSERT_TRUE(mw::Files::Delete(JsonData::SlotPath(0)));
    // The deleted file already held {0, 0, 1}; with it gone, the read below succeeds only if this
    // tap writes a new one.
    ResetClick();
    Tap(*groups[2]->secondTacticButton);
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(Ticks(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(SavedTactics(), (std::vector<int>{0, 0, 1}));
}

TEST_F(TacticsPanel, LabelsComeFromTheCurrentLanguageEachTimeTheMenuIsShown) {
    StartCareer(0);
    OpenPanel();
    // Reads through the panel at each call, in the same order as the expected list below; the two
    // must be kept in step.
    auto labels = [this] {
        return std::vector<std::string>{menu->transitionTactic->text(), menu->offensiveTactic->text(),
                                        menu->longPass->text(),         menu->dribbling->text(),
                                        menu->longShoot->text(),        menu->crossBall->text()};
    };
    for (int language : {0, 3}) {
        const LanguageSystem& l = Content().Languages().languages[static_cast<size_t>(language)];
        manager->currentLanguage = const_cast<LanguageSystem*>(&l);
        // No step is run between showing and reading, so the labels must be rewritten during
        // activation itself.
        menu->gameObject().SetActive(false);
        menu->gameObject().SetActive(true);
        EXPECT_EQ(labels(), (std::vector<std::string>{l.transitionTactic, l.offensiveTactic, l.longPass, l.dribbling,
                                                      l.longShoot, l.crossBall}));
    }
    // The groups pair the labels: each group's two options carry two of them.
    const auto groups = Groups();
    // Compares addresses, not wording: the button must carry the very text object that the menu
    // translates.
    EXPECT_EQ(mw::ui::ButtonLabel(*groups[0]->firstTacticButton->gameObject().GetComponent<mw::ui::Button>()),
              menu->transitionTactic.get());
    EXPECT_EQ(mw::ui::ButtonLabel(*groups[2]->secondTacticButton->gameObject().GetComponent<mw::ui::Button>()),
              menu->crossBall.get());
}

TEST_F(TacticsPanel, CyclingButtonGoesBothAttackDefenceBoth) {
    StartCareer(0);
    OpenPanel();
    TacticManager& button = CyclingButton();
    EXPECT_EQ(button.tacticText->text(), Content().Languages().languages[0].tactic);
    EXPECT_EQ(button.currentTactic, TacticEnum::both);
    EXPECT_EQ(button.tacticButtonImage->color(), button.bothColor);
    EXPECT_EQ(button.tacticImmage->sprite(), button.bothSprite);

    struct Step {
        TacticEnum tactic;
        // Pointers to members let each step name a look while the expected value is read from the
        // button under test.
        mw::Color TacticManager::*color;
        std::shared_ptr<const mw::Texture> TacticManager::*icon;
    };
    // The fourth step repeats the first, to prove the cycle carries on after returning to both.
    const Step steps[] = {{TacticEnum::attack, &TacticManager::attackColor, &TacticManager::attackSprite},
                          {TacticEnum::defense, &TacticManager::defenseColor, &TacticManager::defenseSprite},
                          {TacticEnum::both, &TacticManager::bothColor, &TacticManager::bothSprite},
                          {TacticEnum::attack, &TacticManager::attackColor, &TacticManager::attackSprite}};
    for (const Step& s : steps) {
        ResetClick();
        Tap(button);
        EXPECT_TRUE(Clicked());
        EXPECT_EQ(button.currentTactic, s.tactic);
        EXPECT_EQ(button.tacticButtonImage->color(), button.*(s.color));
        EXPECT_EQ(button.tacticImmage->sprite(), button.*(s.icon));
    }
    // The three looks differ, so each step is told apart.
    EXPECT_NE(button.attackColor, button.defenseColor);
    EXPECT_NE(button.bothColor, button.attackColor);
    EXPECT_NE(button.attackSprite, button.defenseSprite);
    // Only a look: nothing of the career changes.
    EXPECT_EQ(career.tacticNumbers, (std::vector<int>{0, 0, 0}));
}

TEST_F(TacticsPanel, TextsFitInEveryLanguage) {
    StartCareer(0);
    career.tacticNumbers = {1, 0, 1};
    for (int language = 0; language < kLanguageCount; ++language) {
        manager->currentLanguage = &Content().Languages().languages[static_cast<size_t>(language)];
        const std::string tag = std::to_string(language);
        menu = &BuildTacticsPanel(HubArea());
        driver.Step();
        ExpectTextsFit(menu->gameObject(), "tactics, language " + tag);
        Shoot("tactics_" + tag);
        // A new button starts on both, so one tap reaches attack for the second picture.
        Tap(CyclingButton());
        Shoot("tactics_attack_" + tag);
        mw::DestroyImmediate(menu->gameObject());
    }

    // A larger, taller phone: the same layout, scaled, with nothing cut off.
    mw::Screen::SetSize(1080, 2400);
    manager->currentLanguage = &Content().Languages().languages[2];
    menu = &BuildTacticsPanel(HubArea());
    
    driver.Step();
    ExpectTextsFit(menu->gameObject(), "1080 x 2400");
    Shoot("tactics_large");
}

}  // namespace
