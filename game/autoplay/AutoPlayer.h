#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/autoplay/AutoplaySkill.h"
#include "game/autoplay/ProgressWatch.h"
#include "game/autoplay/ScenePlayers.h"

class GameManager;
class MainMenuUiController;

// A bot that plays whole careers the way a player does: it looks at the screen's widgets and
// the skill scenes' objects to decide, and acts only through the pointer, pressing, dragging
// and releasing at screen positions fed to the engine's input before the pointer is routed.
// From the first menu it starts a new career in a free slot (deleting the first slot when none
// is free), then plays week after week: a look at the table, a purchase when the budget allows,
// a tactic changed now and then, every match with its boosts and every skill scene, the result
// view and its adverts, and the end-of-season summary. It prints one line per season, and
// stops the run when done or when nothing has moved for a minute of game time.
class AutoPlayer final : public mw::EngineSystem {
public:
    struct Options {
        int seasons = 1;
        int weeks = 0;  // stop after this many matches; 0 plays the seasons out
        AutoplaySkill skill = AutoplaySkill::average;
        uint64_t seed = 1;
    };
    enum class Status { idle, running, finished, stuck };

    struct Tally {
        int played = 0, won = 0;
    };
    // What a stretch of play added up to: per skill scene kind (by build index), and the matches.
    struct Figures {
        std::array<Tally, 10> scenes{};
        int matches = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
        int Chances() const { return scenes[3].played + scenes[4].played; }
        int Goals() const { return scenes[5].won + scenes[6].won + scenes[7].won + scenes[9].won; }
        void Add(const Figures& other);
    };

    AutoPlayer() = default;
    ~AutoPlayer() override;

    void Begin(const Options& options);
    void PreUpdate() override;
    int order() const override { return -500; }  // before the pointer is routed
    // A bot at play needs every frame: an idle window would otherwise wait for events that
    // only the bot itself will make.
    bool WantsFrames() const override { return status_ == Status::running; }

    Status status() const { return status_; }
    const std::string& stuckScreen() const { return stuckScreen_; }
    const Figures& total() const { return total_; }
    int seasonsPlayed() const { return seasonsPlayed_; }
    // Where the bot's lines go (stdout unless set).
    std::function<void(const std::string&)> print;

    static constexpr double kStuckSeconds = 60.0;

private:
    enum class Result { wait, done, input };
    using Step = std::function<Result()>;

    void Observe();
    void Decide();
    void RunPlan();
    void Finish(Status status);
    void Say(const std::string& line);

    // Decisions per screen.
    void DecideCareerScene();
    void DecideHub();
    void DecideMatch();
    void PlanChores();

    // Plan pieces.
    void Tap(std::function<mw::GameObject*()> find);
    void Tap(const mw::Ref<mw::GameObject>& go);
    void Pause(double seconds);
    void Reveal(std::function<mw::GameObject*()> find, int attempts = 30);
    bool Pressable(mw::GameObject* go, glm::vec2& at) const;

    void OnSceneEnded(int result);
    void BookResult();
    void EndSeason();
    void DrawBoostMinutes();
    std::string SeasonLine(const std::string& label, int position, const Figures& f) const;
    std::string ScreenName() const;
    MainMenuUiController* Hub();

    Options options_;
    const AutoplayStyle* style_ = nullptr;
    AutoplayRandom random_;
    Status status_ = Status::idle;
    Finger finger_;
    std::deque<Step> plan_;
    std::unique_ptr<ScenePlayer> scenePlayer_;
    mw::Ref<mw::Behaviour> playedLevel_;  // the scene state object of the scene last played

    ProgressWatch watch_{kStuckSeconds};
    ProgressWatch::Mark mark_{};
    int screenKey_ = -1;
    double screenSince_ = 0.0, idleSince_ = 0.0;

    mw::Ref<GameManager> manager_;
    int listener_ = -1;
    mw::Ref<MainMenuUiController> hub_;

    // Per week and season.
    int choresFor_ = -1, seasonLineFor_ = -1;
    std::deque<std::function<void()>> chores_;
    bool resultBooked_ = false, rewardTried_ = false;
    int boostsUsed_ = 0;
    std::array<int, 3> boostMinutes_{};
    int matchesPlayed_ = 0, seasonsPlayed_ = 0, outcomes_ = 0;
    Figures season_, total_;
    std::string stuckScreen_;
};
