/*
 * Checks that the language and the sound setting survive from one start to the next, and that the
 * language menu follows and changes the stored choice. LanguageTest runs a small language table
 * through a first scene, reads the language in use back as an index, and opens menus over it.
 * PersistentServicesTest builds the real first scene over the shipped content. Stored settings
 * have to be written before that scene is loaded, because start-up is when they are read. The
 * highlighted button is kept in static state of SelectLanguage, which a newly opened menu takes
 * over.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/system/SystemTestSupport.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/core/LanguageButton.h"
#include "game/core/LanguageController.h"
#include "game/core/SelectLanguage.h"
#include "game/core/SoundManager.h"
#include "game/data/ContentStore.h"
#include "game/match/MatchData.h"
#include "game/match/MatchSound.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace mw;

namespace {

// Exact comparison is meant: the colours are copied from constants, not calculated.
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A first scene like the game's: a game manager over a small language table and the language
// loader; a language menu can be added over it.
class LanguageTest : public ::testing::Test {
protected:
    LanguageTest() {
        Audio::SetHeadless(true);
        const char* names[kLanguageCount] = {"English", "Italiano", "Português", "Türkçe",
                                             "Deutsch", "Español",  "Français"};
        const char* flags[kLanguageCount] = {"gb", "it", "br", "tr", "de", "es", "fr"};
        for (int i = 0; i < kLanguageCount; ++i) {
            auto& l = languages.languages[static_cast<size_t>(i)];
            // Each entry's enum value equals its place in the table, which the tests rely on when
            // they compare an index with a language.
            l.languageEnum = static_cast<LanguagesEnum>(i);
            l.languageName = names[i];
            l.flag = flags[i];
        }
    }

    // Can be called again within a test: it registers the first scene anew and loads it, which
    // acts as another start of the game.
    void Boot() {
        SceneManager::Register(0, "first", [this] {
            auto& gm = GameObject::Create("GameManager").AddComponent<GameManager>();
            gm.languagesData = &languages;
            LanguageController& lc = CreateLanguageController();
            lc.languagesData = &languages;  // authored here: the small table, not the shipped one
        });
        SceneManager::LoadSceneNow(0);
        driver.Step();
    }

    // Gives the position in the fixture's own table by subtracting pointers, so the manager has to
    // be using that table. -1 means that there is no manager or no language yet.
    int CurrentIndex() const {
        const GameManager* gm = GameManager::Instance();
        if (!gm || !gm->currentLanguage) return -1;
        return static_cast<int>(gm->currentLanguage - languages.languages.data());
    }

    // The step lets the new menu run its first frame, after which the button in use is marked.
    // Boot has to come first, so that there is a language to mark.
    SelectLanguage& OpenMenu() {
        ui::Canvas& canvas = ui::CreateCanvas();
        SelectLanguage& menu = CreateLanguageList(&canvas.transform());
        driver.Step();
        return menu;
    }

    // Searches below the given menu only, so two open menus can be told apart.
    std::vector<LanguageButton*> Buttons(const SelectLanguage& menu) const {
        return menu.gameObject().GetComponentsInChildren<LanguageButton>();
    }

    glm::vec2 Centre(const LanguageButton& b) const {
        const Rect r = static_cast<ui::RectTransform&>(b.transform()).rect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    // Declared first, so the temporary folder is there before the engine starts and is removed
    // after it has gone.
    test::TempDataFolder data;
    LanguagesData languages;
    Engine engine;
    HeadlessDriver driver{engine, 0.02};
};

}  // namespace

TEST_F(LanguageTest, StartUpRestoresTheStoredLanguageOrTheDefault) {
    // Describes what the store holds before the start. With neither an integer nor a string set,
    // the key is missing altogether.
    struct Case {
        const char* name;
        std::optional<int> storedInt;
        const char* storedString;  // stored instead of an integer
        int current;
        bool warned;
    };
    // Valid indices run from 0 to 6. A missing key falls back to entry 2 in silence, while 7, -1,
    // a huge number and text fall back to the same entry with a warning.
    const Case cases[] = {
        {"no key", std::nullopt, nullptr, 2, false},
        {"first entry", 0, nullptr, 0, false},
        {"Deutsch", 4, nullptr, 4, false},
        {"last entry", 6, nullptr, 6, false},
        {"one past the table", 7, nullptr, 2, true},
        {"negative", -1, nullptr, 2, true},
        {"huge", 1 << 30, nullptr, 2, true},
        {"not a number", std::nullopt, "de", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so that no case sees the key stored by the one before.
        test::TempDataFolder fresh;
        if (c.storedInt) Prefs::SetInt("Language", *c.storedInt);
        if (c.storedString) Prefs::SetString("Language", c.storedString);
        // Has to be listening before Boot, since the warning is written during start-up.
        test::LogCapture log;
        Boot();
        EXPECT_EQ(CurrentIndex(), c.current);
        EXPECT_EQ(GameManager::Instance()->languagesData, &languages);
        EXPECT_EQ(log.Has(LogLevel::Warn, "names no language"), c.warned);
        // Start-up never writes the store; a bad value stays for the player to overwrite.
        EXPECT_EQ(Prefs::HasKey("Language"), c.storedInt || c.storedString);
        if (c.storedInt) {
            // The fallback of -99 is not among the stored values, so a lost key cannot pass for a
            // kept one.
            EXPECT_EQ(Prefs::GetInt("Language", -99), *c.storedInt);
        }
    }
}

TEST_F(LanguageTest, MenuOpensMarkingTheLanguageInUseWithSevenButtonsInOrder) {
    Boot();
    ASSERT_EQ(CurrentIndex(), 2);
    SelectLanguage& menu = OpenMenu();
    const auto buttons = Buttons(menu);
    ASSERT_EQ(buttons.size(), static_cast<size_t>(kLanguageCount));
    EXPECT_EQ(SelectLanguage::currentLanguage.get(), buttons[2]);
    for (int i = 0; i < kLanguageCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[static_cast<size_t>(i)]->language, static_cast<LanguagesEnum>(i));
        const LanguageButton& b = *buttons[static_cast<size_t>(i)];
        // Entry 2 is the default and the only one in the chosen colour; the other six must show
        // the normal colours on both flag and text.
        EXPECT_TRUE(SameColor(b.flagBackImage()->color(), i == 2 ? LanguageButton::kChosen : kLanguageFlagBack));
        EXPECT_TRUE(SameColor(b.textBackImage()->color(), i == 2 ? LanguageButton::kChosen : kLanguageTextBack));
        const auto* name = buttons[static_cast<size_t>(i)]->gameObject().GetComponentInChildren<ui::Text>();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), languages.languages[static_cast<size_t>(i)].languageName);
        // The flag picture is the single child of its backing, so it is read through that and not
        // searched for in the whole button.
        const auto& flagBackChildren = buttons[static_cast<size_t>(i)]->flagBackImage()->transform().children();
        ASSERT_EQ(flagBackChildren.size(), 1u);
        const auto* flag = flagBackChildren[0]->gameObject().GetComponent<ui::Image>();
        ASSERT_NE(flag, nullptr);
        EXPECT_NE(flag->sprite(), nullptr);
    }
    EXPECT_TRUE(SameColor(SelectLanguage::flagbackNormalColor, kLanguageFlagBack));
    EXPECT_TRUE(SameColor(SelectLanguage::textBackNormalColor, kLanguageTextBack));
    // Rows do not overlap.
    for (size_t i = 1; i < buttons.size(); ++i) {
        const Rect a = static_cast<ui::RectTransform&>(buttons[i - 1]->transform()).rect();
        const Rect b = static_cast<ui::RectTransform&>(buttons[i]->transform()).rect();
        // Each row starts at or below the end of the one before it; touching is allowed.
        EXPECT_GE(b.y, a.y + a.h);
    }
}

TEST_F(LanguageTest, ChoosingALanguageMovesTheHighlightChangesTheLanguageAndStoresIt) {
    Boot();
    SelectLanguage& menu = OpenMenu();
    const auto buttons = Buttons(menu);
    LanguageButton& a = *buttons[1];
    LanguageButton& b = *buttons[4];

    driver.Tap(Centre(a));
    EXPECT_EQ(CurrentIndex(), 1);
    EXPECT_EQ(Prefs::GetInt("Language", -1), 1);
    EXPECT_EQ(SelectLanguage::currentLanguage.get(), &a);
    EXPECT_TRUE(SameColor(a.flagBackImage()->color(), LanguageButton::kChosen));
    EXPECT_TRUE(SameColor(a.textBackImage()->color(), LanguageButton::kChosen));

    driver.Tap(Centre(b));
    EXPECT_EQ(CurrentIndex(), 4);
    EXPECT_EQ(SelectLanguage::currentLanguage.get(), &b);
    EXPECT_TRUE(SameColor(b.flagBackImage()->color(), LanguageButton::kChosen));
    // The button chosen before must get both normal colours back, or two languages would look
    // selected.
    EXPECT_TRUE(SameColor(a.flagBackImage()->color(), kLanguageFlagBack));
    EXPECT_TRUE(SameColor(a.textBackImage()->color(), kLanguageTextBack));
    for (LanguageButton* other : buttons)
        if (other != &b) {
            EXPECT_FALSE(SameColor(other->flagBackImage()->color(), LanguageButton::kChosen));
        }

    // The choice is on disk, and the next start shows it.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("Language", -1), 4);
    // Loads the first scene again as a restart; the language must come back from the store as
    // entry 4, not as the default 2.
    SceneManager::LoadSceneNow(0);
    driver.Step();
    EXPECT_EQ(CurrentIndex(), 4);
}

TEST_F(LanguageTest, ANewMenuMarksTheLanguageChosenOnTheOldOne) {
    Boot();
    SelectLanguage& first = OpenMenu();
    Buttons(first)[3]->EnableLanguage();
    ASSERT_NE(SelectLanguage::currentLanguage.get(), nullptr);
    SelectLanguage& second = OpenMenu();
    // The static highlight must now point into the second menu. If it kept the first menu's
    // button, the next choice would reset the colour of the wrong one.
    EXPECT_EQ(SelectLanguage::currentLanguage.get(), Buttons(second)[3]);
    EXPECT_TRUE(SameColor(Buttons(second)[3]->flagBackImage()->color(), LanguageButton::kChosen));
    Buttons(second)[5]->EnableLanguage();
    EXPECT_TRUE(SameColor(Buttons(second)[3]->flagBackImage()->color(), kLanguageFlagBack));
    // The old menu's button is no longer touched by the new menu's choices.
    EXPECT_TRUE(SameColor(Buttons(first)[3]->flagBackImage()->color(), LanguageButton::kChosen));
    EXPECT_EQ(CurrentIndex(), 5);
}

TEST_F(LanguageTest, ClickingALanguagePlaysTheClick) {
    Boot();
    CreateSoundManager();
    driver.Step();
    SoundManager* sm = SoundManager::Instance();
    ASSERT_NE(sm, nullptr);
    // Makes sure the click is silent beforehand, so that the sound found after the tap was started
    // by it.
    ASSERT_FALSE(sm->IsPlaying(static_cast<int>(Sounds::Click)));
    SelectLanguage& menu = OpenMenu();
    driver.Tap(Centre(*Buttons(menu)[0]));
    EXPECT_TRUE(sm->IsPlaying(static_cast<int>(Sounds::Click)));
    EXPECT_EQ(CurrentIndex(), 0);
}

// The first scene's services over the shipped content, as the game starts.
class PersistentServicesTest : public ::testing::Test {
protected:
    // The content is shared by the whole process, so it is loaded only if no earlier suite did so.
    // A failed load reports its error text.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(Content().IsLoaded() || Content().Load(DefaultContentDir(), error)) << error;
    }
    PersistentServicesTest() {
        Audio::SetHeadless(true);
        AudioListener::SetVolume(1.0f);
        SceneManager::Register(0, "first", [] { GameScenes::BuildPersistentServices(); });
        SceneManager::Register(1, "other", [] { GameObject::Create("Other"); });
    }
    // The match sound player and the listener volume are static and outlive the fixture, so both
    // are reset here for the tests that follow.
    ~PersistentServicesTest() override {
        MatchSound::SetPlayer({}, {});
        AudioListener::SetVolume(1.0f);
    }

    test::TempDataFolder data;
    Engine engine;
    HeadlessDriver driver{engine, 0.02};
};

TEST_F(PersistentServicesTest, FirstSceneWiresTheSharedRecordsLanguageAndSound) {
    // Neither value is a default, so finding both after the start proves that they were read:
    // entry 3 is in use, and a stored 1 means sound off.
    Prefs::SetInt("Language", 3);
    Prefs::SetInt("Sound", 1);
    SceneManager::LoadSceneNow(0);
    driver.Step();
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    // Compares addresses: the manager must point at the shared records themselves, because a
    // change made to a copy would not be seen elsewhere.
    EXPECT_EQ(gm->languagesData, &Content().Languages());
    EXPECT_EQ(gm->currentLanguage, &Content().Languages().languages[3]);
    EXPECT_EQ(gm->careerData, &Content().CareerData());
    EXPECT_EQ(gm->allLeagues, &Content().AllLeagues());
    EXPECT_EQ(gm->matchData, &MatchRecord());
    SoundManager* sm = SoundManager::Instance();
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(sm->soundSteate, SoundSteateEnum::off);
    // The off state mutes the listener; it does not keep a sound from counting as playing, as the
    // check of the fan sound below shows.
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);

    // The match's sounds reach the sound manager.
    MatchSound::Play(MatchSound::Fan);
    EXPECT_TRUE(sm->IsPlaying(static_cast<int>(Sounds::Fan)));
    MatchSound::Stop(MatchSound::Fan);
    EXPECT_FALSE(sm->IsPlaying(static_cast<int>(Sounds::Fan)));
}

TEST_F(PersistentServicesTest, ComingBackToTheFirstSceneKeepsOneSoundManagerAndItsMusic) {
    SceneManager::LoadSceneNow(0);
    // Ten frames give the menu music some playing time, so that a restart would show up as a
    // smaller number later.
    driver.Step(10);
    SoundManager* sm = SoundManager::Instance();
    ASSERT_NE(sm, nullptr);
    ASSERT_TRUE(sm->IsPlaying(static_cast<int>(Sounds::Menu)));
    const double playedFor = sm->Source(0)->time();

    SceneManager::LoadSceneNow(1);
    driver.Step();
    SceneManager::LoadSceneNow(0);
    driver.Step(2);
    // The same object must still be in charge after the first scene was built twice, unlike the
    // game manager, for which only the presence of an instance is checked.
    EXPECT_EQ(SoundManager::Instance(), sm);
    int managers = 0;
    for (GameObject* go = GameObject::Find("SoundManager"); go; go = nullptr) ++managers;
    EXPECT_EQ(managers, 1);
    EXPECT_GT(sm->Source(0)->time(), playedFor);  // not started over
    ASSERT_NE(GameManager::Instance(), nullptr);
    // No language was stored in this test, so the second start gives the default entry 2 again.
    EXPECT_EQ(GameManager::Instance()->currentLanguage, &Content().Languages().languages[2]);
}
