/*
 * Runs the sound manager and its on/off button in a headless engine and checks that playback,
 * listener volume, the stored "Sound" key and the button's look agree. Boot comes first in each
 * test: it plants the preference, registers and loads the scene, waits for the clips and steps one
 * frame, after which Manager and MakeButton can be used. The driver advances time in steps of 0.02
 * s, so playback positions can be compared with plain numbers. The stored value is 0 for on, and
 * the listener volume is global state that the fixture resets around each test.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/system/SystemTestSupport.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameManager.h"
#include "game/core/SoundButton.h"
#include "game/core/SoundClips.h"
#include "game/core/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace mw;

namespace {

// Must follow the order of the Sounds enum, because one index selects the name, the child object
// and the source.
const char* const kNames[kSoundCount] = {"Menu",      "Click",   "Fan",  "Kick",      "Cheer",
                                         "Missed",    "Net",     "Post", "Dribbling", "Referee",
                                         "Clap",      "FallDown", "SpinBall"};

// A first scene with the sound manager and a game manager whose language has the two state
// words; a second scene to load over it. The "Sound" key is planted before the scene loads.
class SoundTest : public ::testing::Test {
protected:
    // The listener volume outlives a test, so it is set to full here in case earlier code left it
    // muted. Only language 0 gets words, as it is the one Boot makes current.
    SoundTest() {
        Audio::SetHeadless(true);
        AudioListener::SetVolume(1.0f);
        languages.languages[0].on = "On";
        languages.languages[0].off = "Off";
    }
    ~SoundTest() override { AudioListener::SetVolume(1.0f); }

    // An empty optional leaves the key absent, which differs from storing 0: the first-start test
    // checks that no key appears.
    void Boot(std::optional<int> storedSound) {
        if (storedSound) Prefs::SetInt("Sound", *storedSound);
        // The lambda runs when the scene loads and hands out addresses of fixture members, so the
        // fixture has to outlive the scene's use of them.
        SceneManager::Register(0, "first", [this] {
            auto& gm = GameObject::Create("GameManager").AddComponent<GameManager>();
            gm.languagesData = &languages;
            gm.currentLanguage = &languages.languages[0];
            CreateSoundManager();
        });
        SceneManager::Register(1, "other", [] { GameObject::Create("Other"); });
        SceneManager::LoadSceneNow(0);
        SoundClips::WaitUntilReady();  // the slow clips are made on workers; these tests hear them all
        driver.Step();
    }

    // A fatal ASSERT cannot be used in a function that returns a value, so a missing manager is
    // recorded with EXPECT.
    SoundManager& Manager() {
        SoundManager* sm = SoundManager::Instance();
        EXPECT_NE(sm, nullptr);
        return *sm;
    }

    // Call after Boot. The step gives the new button a frame before a test reads its sprite, text
    // or rectangle.
    SoundButton& MakeButton() {
        ui::Canvas& canvas = ui::CreateCanvas();
        SoundButton& b = CreateSoundButton(&canvas.transform());
        driver.Step();
        return b;
    }

    // Members are built in this order and destroyed in reverse, so the temporary data folder
    // exists before the engine and outlasts it, and the driver can hold on to an engine that is
    // already built.
    test::TempDataFolder data;
    LanguagesData languages;
    Engine engine;
    HeadlessDriver driver{engine, 0.02};
};

}  // namespace

TEST_F(SoundTest, OwnsThirteenSourcesInSoundsOrderWithRealClips) {
    Boot(std::nullopt);
    SoundManager& sm = Manager();
    ASSERT_EQ(sm.sourceCount(), static_cast<size_t>(kSoundCount));
    const auto& children = sm.transform().children();
    ASSERT_EQ(children.size(), static_cast<size_t>(kSoundCount));
    for (int i = 0; i < kSoundCount; ++i) {
        SCOPED_TRACE(kNames[i]);
        AudioSource* s = sm.Source(i);
        ASSERT_NE(s, nullptr);
        // Compares addresses, so the source must sit on the child at the same position, not merely
        // on one with the right name.
        EXPECT_EQ(&s->gameObject(), &children[static_cast<size_t>(i)]->gameObject());
        EXPECT_EQ(s->gameObject().name(), kNames[i]);
        ASSERT_NE(s->clip(), nullptr);
        const bool longRunning = i == static_cast<int>(Sounds::Menu) || i == static_cast<int>(Sounds::Fan);
        EXPECT_EQ(s->loop(), longRunning);
        if (longRunning) {
            EXPECT_GE(s->clip()->length(), 8.0);
            // The loop point is as smooth as any step inside the clip: no click on every lap.
            const auto& pcm = s->clip()->samples();
            float largestStep = 0;
            // Finds the largest jump between neighbouring samples. A loop goes from the last
            // sample to the first, so that jump is held to the same bound: with a largest step of
            // 0.05, an end at 0.02 and a start at -0.01 differ by 0.03 and pass.
            for (size_t k = 1; k < pcm.size(); ++k) largestStep = std::max(largestStep, std::abs(pcm[k] - pcm[k - 1]));
            EXPECT_LE(std::abs(pcm.front() - pcm.back()), largestStep);
        } else {
            EXPECT_GT(s->clip()->length(), 0.02);
            EXPECT_LE(s->clip()->length(), 4.0);
        }
        // Audible and not clipped.
        EXPECT_GT(s->clip()->peak(), 0.3f);
        EXPECT_LE(s->clip()->peak(), 1.0f);
        EXPECT_GT(s->volume(), 0.0f);
    }
    // The first index past the end and the one before the start both give null.
    EXPECT_EQ(sm.Source(kSoundCount), nullptr);
    EXPECT_EQ(sm.Source(-1), nullptr);
}

TEST_F(SoundTest, FirstStartPlaysTheMenuMusicAndWritesNothing) {
    Boot(std::nullopt);
    SoundManager& sm = Manager();
    EXPECT_EQ(sm.soundSteate, SoundSteateEnum::on);
    EXPECT_TRUE(sm.IsPlaying(static_cast<int>(Sounds::Menu)));
    EXPECT_FALSE(sm.IsPlaying(static_cast<int>(Sounds::Fan)));
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // Being on by default is not saved; the key appears only once the state is changed.
    EXPECT_FALSE(Prefs::HasKey("Sound"));
}

TEST_F(SoundTest, StoredStateDecidesTheStart) {
    struct Case {
        int stored;
        SoundSteateEnum state;
        bool music;
        float volume;
    };
    // Any stored value but 0 means silence.
    for (const Case& c : {Case{0, SoundSteateEnum::on, true, 1.0f}, Case{1, SoundSteateEnum::off, false, 0.0f},
                          Case{7, static_cast<SoundSteateEnum>(7), false, 0.0f}}) {
        SCOPED_TRACE(c.stored);
        // Gives each case its own empty store, so a value from the previous case cannot decide
        // this one.
        test::TempDataFolder fresh;
        // The case with 1 leaves the listener at 0, so the volume is restored before the next
        // start.
        AudioListener::SetVolume(1.0f);
        Boot(c.stored);
        SoundManager& sm = Manager();
        EXPECT_EQ(sm.soundSteate, c.state);
        EXPECT_EQ(sm.IsPlaying(static_cast<int>(Sounds::Menu)), c.music);
        EXPECT_FLOAT_EQ(AudioListener::volume(), c.volume);
        // Starting must not rewrite the value: a stored 7 stays 7 and is not turned into 1. The
        // default of -1 would reveal a missing key.
        EXPECT_EQ(Prefs::GetInt("Sound", -1), c.stored);
    }
}

TEST_F(SoundTest, SilentStartShowsOffAndSwitchingOnWaitsForTheNextMenuMusic) {
    Boot(1);
    SoundButton& button = MakeButton();
    EXPECT_EQ(button.soundImage->sprite(), button.offSprite);
    EXPECT_EQ(button.currentSoundStateText->text(), "Off");

    button.ChangeButton();
    SoundManager& sm = Manager();
    EXPECT_EQ(sm.soundSteate, SoundSteateEnum::on);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(button.soundImage->sprite(), button.onSprite);
    EXPECT_EQ(button.currentSoundStateText->text(), "On");
    // Five steps are 0.1 s, enough frames for a delayed start of the music to show.
    driver.Step(5);
    EXPECT_FALSE(sm.IsPlaying(static_cast<int>(Sounds::Menu)));  // not started by the switch
    sm.OnMatchFinished();
    EXPECT_TRUE(sm.IsPlaying(static_cast<int>(Sounds::Menu)));
}

TEST_F(SoundTest, TappingTheButtonTwiceMutesThenRestoresAndStoresEachState) {
    Boot(std::nullopt);
    SoundButton& button = MakeButton();
    SoundManager& sm = Manager();
    EXPECT_EQ(button.soundImage->sprite(), button.onSprite);
    // The tap needs a point, not an object, so the centre is worked out from the rectangle: x 100
    // and width 40 give 120.
    const Rect r = static_cast<ui::RectTransform&>(button.transform()).rect();
    const glm::vec2 centre{r.x + r.w / 2, r.y + r.h / 2};

    driver.Tap(centre);
    EXPECT_EQ(sm.soundSteate, SoundSteateEnum::off);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 1);
    EXPECT_EQ(button.soundImage->sprite(), button.offSprite);
    EXPECT_EQ(button.currentSoundStateText->text(), "Off");
    // Muting silences the output; the sources still run.
    EXPECT_TRUE(sm.IsPlaying(static_cast<int>(Sounds::Menu)));

    driver.Tap(centre);
    EXPECT_EQ(sm.soundSteate, SoundSteateEnum::on);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(button.soundImage->sprite(), button.onSprite);
    EXPECT_EQ(button.currentSoundStateText->text(), "On");

    // The stored choice outlives the run: a fresh store read from disk has it.
    driver.Tap(centre);
    // The third tap goes from on to off, so 1 is expected, while the value checked before it was
    // 0.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 1);
}

TEST_F(SoundTest, PlayingTwiceKeepsTheFirstStartAndStoppingSilenceIsHarmless) {
    Boot(std::nullopt);
    SoundManager& sm = Manager();
    const int fan = static_cast<int>(Sounds::Fan);
    sm.PlaySound(fan);
    driver.Step(25);  // 0.5 s
    sm.PlaySound(fan);
    EXPECT_TRUE(sm.IsPlaying(fan));
    // 25 steps of 0.02 s put the sound near 0.5 s, and 0.45 leaves room for two steps of rounding.
    // A restart would put it back near 0.
    EXPECT_GE(sm.Source(fan)->time(), 0.45);  // not restarted

    const int kick = static_cast<int>(Sounds::Kick);
    // The kick has not been played yet, so this stops a source that is already silent.
    sm.StopSound(kick);
    EXPECT_FALSE(sm.IsPlaying(kick));
    sm.PlaySound(kick);
    EXPECT_TRUE(sm.IsPlaying(kick));
    // The extra 0.1 s is five steps, so the end of the clip is certainly passed.
    driver.RunFor(sm.Source(kick)->clip()->length() + 0.1);
    EXPECT_FALSE(sm.IsPlaying(kick));  // a short sound ends by itself

    // The end of a match swaps the loops: the crowd stops and the menu music plays.
    sm.OnMatchFinished();
    EXPECT_TRUE(sm.IsPlaying(static_cast<int>(Sounds::Menu)));
    EXPECT_FALSE(sm.IsPlaying(fan));
}

TEST_F(SoundTest, MusicCarriesOnAcrossSceneLoads) {
    Boot(std::nullopt);
    SoundManager* sm = &Manager();
    driver.Step(10);
    const double before = sm->Source(0)->time();
    SceneManager::LoadSceneNow(1);
    driver.Step(5);
    // ASSERT, because the pointer taken before the load is used below and is only good if the same
    // manager is still there.
    ASSERT_EQ(SoundManager::Instance(), sm);
    EXPECT_TRUE(sm->IsPlaying(0));
    // About 0.2 s had played before the load and 0.1 s follows it, so music restarted by the load
    // would fall short of the earlier position.
    EXPECT_GT(sm->Source(0)->time(), before);
}

TEST_F(SoundTest, IndexOutsideTheSoundsIsLoggedAndIgnored) {
    Boot(std::nullopt);
    // Created after Boot, so messages logged during start-up are not captured.
    test::LogCapture log;
    Manager().PlaySound(13);
    Manager().StopSound(-1);
    EXPECT_TRUE(log.Has(LogLevel::Warn, "no sound source 13"));
    EXPECT_TRUE(log.Has(LogLevel::Warn, "no sound source -1"));
}
