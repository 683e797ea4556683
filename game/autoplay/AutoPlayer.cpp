/*
 * Plays the game by itself through its own screens, for a set number of seasons or matches, and
 * prints what came of it. Each frame PreUpdate first reads which screen and panels are up and
 * whether anything has moved, then lets RunPlan act. RunPlan hands a skill scene to its scene
 * player, otherwise works through plan_, a queue of small steps that may end the frame or wait,
 * and asks Decide for more once the queue is empty and the delays are over. Decisions fill the
 * queue with taps, pauses and drags through the shared finger_, so the order of the steps matters.
 * Skill scene outcomes and match scores are gathered in season_ and moved into total_ by
 * EndSeason; Finish prints the sum and quits the engine.
 */
#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "engine/ads/HouseAdCard.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/system/AdService.h"
#include "engine/system/BackgroundWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/career/CareerButtonController.h"
#include "game/career/CareerController.h"
#include "game/career/EndOfSeasonController.h"
#include "game/career/PlayerButtonController.h"
#include "game/career/TacticButtonController.h"
#include "game/career/TransferPanelController.h"
#include "game/career/TransferPlayerController.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/PlayerScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/BoostScript.h"
#include "game/match/MatchData.h"
#include "game/match/MatchMenuController.h"
#include "game/match/MatchResultController.h"
#include "game/match/PreviewMatchMenuController.h"
#include "game/menus/ConfirmDialog.h"
#include "game/menus/MainButtonsController.h"
#include "game/menus/MainMenuUiController.h"
#include "game/menus/MenuController.h"
#include "game/scenes/dribbling/DripplingLevelManager.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassSceneLevelManager.h"

namespace {

// Scene indexes as SceneManager::activeSceneIndex reports them; SceneKind lists the skill scenes,
// which take the numbers around the hub's 8.
constexpr int kFirstMenu = 0, kCareerScene = 1, kHub = 8;
// A player waits a moment after a screen opens before pressing, and between presses.
constexpr double kSettleSeconds = 0.5;
// Counted from idleSince_, the last finished step or scene-player frame, while the settle time
// counts from the last change of screen; RunPlan wants both to have passed.
constexpr double kBetweenPresses = 0.3;

// An empty reference counts as hidden, and so does a panel that is switched on under a hidden
// parent.
bool Shown(const mw::Ref<mw::GameObject>& go) { return go && go->activeInHierarchy(); }

// Searches depth first and returns the first match, hidden objects included; root's own name is
// not compared. A null root gives null, so callers can pass a panel on unchecked.
mw::GameObject* Under(const mw::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (mw::Transform* c : root->transform().children()) {
        if (c->gameObject().name() == name) return &c->gameObject();
        if (mw::GameObject* found = Under(&c->gameObject(), name)) return found;
    }
    return nullptr;
}

// An object counts as being under itself, since the walk up the parents starts at go. A null go
// gives false.
bool IsUnder(const mw::GameObject* go, const mw::GameObject* root) {
    for (const mw::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

// Finds the last run of digits, whatever follows it: "Position 3rd" gives 3 and "4 of 20" gives
// 20. Text without a digit gives 0, and a minus sign is not read.
int TrailingNumber(const std::string& text) {
    size_t end = text.size();
    while (end > 0 && (text[end - 1] < '0' || text[end - 1] > '9')) --end;
    size_t begin = end;
    while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9') --begin;
    return begin == end ? 0 : std::atoi(text.substr(begin, end - begin).c_str());
}

// Names for the printed report and the stuck message, keyed by scene index; an index outside the
// list gets the plain word "scene".
const char* SceneKind(int index) {
    switch (index) {
        case 3: return "dribble";
        case 4: return "pass";
        case 5: return "shot";
        case 6: return "overhead";
        case 7: return "header";
        case 9: return "volley";
        default: return "scene";
    }
}

}  // namespace

// Adds field by field, so a new counter in Figures has to be added here too or it will be missing
// from the run's total.
void AutoPlayer::Figures::Add(const Figures& o) {
    for (size_t i = 0; i < scenes.size(); ++i) {
        scenes[i].played += o.scenes[i].played;
        scenes[i].won += o.scenes[i].won;
    }
    matches += o.matches;
    won += o.won;
    drawn += o.drawn;
    lost += o.lost;
    goalsFor += o.goalsFor;
    goalsAgainst += o.goalsAgainst;
}

// The listener captures this, so it has to leave the event before the object goes. listener_ is
// set together with manager_ in PreUpdate.
AutoPlayer::~AutoPlayer() {
    if (manager_ && listener_ >= 0) manager_->onSceneEnded.RemoveListener(listener_);
}

// The style and the seeded random source must be in place before DrawBoostMinutes, which reads
// both. Setting the status to running is what lets PreUpdate do anything.
void AutoPlayer::Begin(const Options& options) {
    options_ = options;
    style_ = &StyleOf(options.skill);
    random_ = AutoplayRandom(options.seed);
    status_ = Status::running;
    DrawBoostMinutes();
    // The same run each time: the boost minutes, chores and errors come from the bot's draws.
    mw::Log::Info("Autoplay: {} season(s), {} play", options.seasons, style_->name);
}

// A print callback replaces standard output altogether. Without one the line is flushed at once,
// so it can be read while the run is still going.
void AutoPlayer::Say(const std::string& line) {
    if (print) print(line);
    else {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

// The game manager may not exist in the first frames, so it is looked for until found, and the
// listener is added that one time. The status is checked again after Observe because a stuck
// screen finishes the run there, and no input should follow.
void AutoPlayer::PreUpdate() {
    if (status_ != Status::running) return;
    if (!manager_) {
        if (GameManager* gm = GameManager::Instance()) {
            manager_ = gm;
            listener_ = gm->onSceneEnded.AddListener([this](int result, float) { OnSceneEnded(result); });
        }
    }
    Observe();
    if (status_ != Status::running) return;
    RunPlan();
}

// Keeps the controller once found and searches again when the reference is empty. It returns null
// when there is no hub canvas, which callers have to check.
MainMenuUiController* AutoPlayer::Hub() {
    if (!hub_) {
        if (mw::GameObject* canvas = mw::GameObject::Find("MainMenuCanvas"))
            hub_ = canvas->GetComponentInChildren<MainMenuUiController>(true);
    }
    return hub_.get();
}

// ---- watching -----------------------------------------------------------------------------

void AutoPlayer::Observe() {
    // Packs the visible state into bits. Bits 0 to 7 mean different panels in the hub and in the
    // career scene, so they can only be read together with the scene index; 8 to 10 are the match
    // screen, 11 an advert and 12 the confirm dialog. ScreenName relies on the same numbering.
    const int scene = mw::SceneManager::activeSceneIndex();
    int panels = 0;
    int minute = 0, state = 0;
    auto bit = [&panels](int i, bool on) {
        if (on) panels |= 1 << i;
    };
    if (scene == kHub) {
        if (MainMenuUiController* hub = Hub()) {
            bit(0, Shown(hub->normalMenu));
            bit(1, Shown(hub->leagueMenu));
            bit(2, Shown(hub->tacticsMenu));
            bit(3, Shown(hub->transferMenu));
            bit(4, Shown(hub->endOfSeasonMenu));
            bit(5, Shown(hub->endOfMatchButtons));
            bit(6, hub->previewMatchMenuController && hub->previewMatchMenuController->isOpen);
            bit(7, Shown(hub->optionsMenu));
        }
    } else if (scene == kCareerScene) {
        if (mw::GameObject* start = mw::GameObject::Find("StartMenu"))
            if (auto* menu = start->GetComponent<MenuController>()) {
                bit(0, Shown(menu->SelectCareerMenu));
                bit(1, Shown(menu->newCareerMenu));
                bit(2, Shown(menu->selectLeagueMenu));
                bit(3, Shown(menu->selectTeamMenu));
                bit(4, menu->careerStarted());
            }
    }
    if (MatchMenuController* screen = MatchMenuController::Instance()) {
        bit(8, Shown(screen->MatchMenuUi));
        bit(9, Shown(screen->nextButtonPanel));
        bit(10, Shown(screen->matchResultMenu));
        if (screen->minuteText) minute = std::atoi(screen->minuteText->text().c_str());
    }
    // Kick scenes give 1 and up, dribbling 10 and up, and 0 means that neither is loaded, so a
    // change of phase inside a skill scene counts as progress.
    if (PassSceneLevelManager* kick = PassSceneLevelManager::Instance()) state = 1 + static_cast<int>(kick->state);
    if (DripplingLevelManager* dribble = DripplingLevelManager::Instance())
        state = 10 + static_cast<int>(dribble->gameState);
    bit(11, mw::AdService::IsShowingAdvert());
    if (ConfirmDialog* ask = ConfirmDialog::Current()) bit(12, ask->shown());

    // The panel bits run from 0 to 12, so they stay below 8192 and no two screens share a key: the
    // hub with its home panel alone is 8 × 8192 + 1 = 65537. A new bit 13 would need a larger
    // factor.
    const int key = scene * 8192 + panels;
    const double now = mw::Time::unscaledTime();
    // A panel opening or closing restarts the settle time just as a new scene does.
    if (key != screenKey_) {
        screenKey_ = key;
        screenSince_ = now;
    }
    const CareerDataScriptable* career = manager_ ? manager_->careerData : nullptr;
    // Everything that counts as progress; a change in one value is enough. The last one joins
    // matches and budget: 3 matches and a budget of 17.5 give 12 + 1 = 13, and a purchase that
    // leaves 15.9 gives 12 + 3 = 15.
    mark_ = {scene, panels, career ? career->season : 0, career ? career->week : 0, minute, outcomes_, state,
             matchesPlayed_ * 4 + static_cast<int>(career ? career->budget : 0.0f) % 4};
    // A save on its way to the disk is waited for, not a screen that is stuck: frames without a
    // window come far faster than a slow disk answers.
    const mw::BackgroundWriter* writer = mw::Engine::Get().FindSystem<mw::BackgroundWriter>();
    if (writer && writer->HasUndelivered()) watch_ = ProgressWatch(kStuckSeconds);
    // The watch runs on game time, whereas the settle and press delays run on unscaled time.
    if (watch_.Observe(mark_, mw::Time::time())) {
        stuckScreen_ = ScreenName();
        if (PassSceneLevelManager* kick = PassSceneLevelManager::Instance()) {
            static const char* kStates[] = {"aiming", "spin stage", "ball in flight", "decided"};
            // The clamp keeps the lookup inside the four names whatever value the state holds.
            stuckScreen_ += fmt::format(", {}", kStates[std::clamp(static_cast<int>(kick->state), 0, 3)]);
            if (NpcManager* npc = NpcManager::Instance(); npc && npc->ballTransform) {
                const glm::vec3 p = npc->ballTransform->position();
                stuckScreen_ += fmt::format(", the ball at ({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
            }
        }
        // Season and week are counted from 0 in the career and printed from 1; a 0 here means that
        // no career was loaded.
        Say(fmt::format("autoplay: stuck on {}: nothing moved for {:.0f} s of game time (season {}, week {})",
                        stuckScreen_, kStuckSeconds, career ? career->season + 1 : 0, career ? career->week + 1 : 0));
        Finish(Status::stuck);
    }
}

// Reads the panel bits out of mark_, so Observe must have filled it for this frame. Where several
// panels are up, the highest bit gives the name: the home panel (0) with the match preview (6)
// reads as "match preview".
std::string AutoPlayer::ScreenName() const {
    const int scene = mw::SceneManager::activeSceneIndex();
    const int panels = mark_[1];
    std::string name = panels & (1 << 11) ? ", an advert shown" : "";
    if (scene == kHub) {
        static const char* kPanels[] = {"home panel", "table", "tactics", "transfers", "end-of-season summary",
                                        "week's results", "match preview", "options"};
        for (int i = 7; i >= 0; --i)
            if (panels & (1 << i)) return "the hub (" + std::string(kPanels[i]) + ")";
        return "the hub";
    }
    if (scene == kCareerScene) {
        static const char* kPanels[] = {"slot panel", "new-career panel", "league list", "team list"};
        for (int i = 3; i >= 0; --i)
            if (panels & (1 << i)) return "the career scene (" + std::string(kPanels[i]) + ")";
    }
    if (scene == kFirstMenu) return "the first menu";
    if (panels & (1 << 10)) return "the match screen (result view)" + name;
    if (panels & (1 << 8)) return (panels & (1 << 9) ? "the match screen (final whistle)" : "the match screen") + name;
    return "skill scene " + std::to_string(scene) + " (" + SceneKind(scene) + ")";
}

// Reached from Observe when stuck and from EndSeason when done. It drops the remaining steps and
// the scene player and lifts a held finger, so nothing stays pressed while the engine shuts down.
void AutoPlayer::Finish(Status status) {
    // What the whole run added up to, the season in progress included.
    Figures all = total_;
    all.Add(season_);
    std::string line = fmt::format("autoplay: {} play, {} matches, {:.2f} goals a match;", style_->name, all.matches,
                                   all.matches ? static_cast<double>(all.goalsFor) / all.matches : 0.0);
    // The skill scenes in index order; 8 is left out because it is the hub. A kind that was not
    // played prints 0/0 and 0%, not a division by zero.
    for (int kind : {3, 4, 5, 6, 7, 9}) {
        const Tally& t = all.scenes[static_cast<size_t>(kind)];
        line += fmt::format(" {} {}/{} ({:.0f}%)", SceneKind(kind), t.won, t.played, t.played ? 100.0 * t.won / t.played : 0.0);
    }
    Say(line);
    status_ = status;
    plan_.clear();
    scenePlayer_.reset();
    if (finger_.held()) finger_.Up();
    mw::Engine::Get().Quit();
}

// ---- acting -------------------------------------------------------------------------------

void AutoPlayer::RunPlan() {
    // Three layers are tried in order: the scene player, the queued steps, then a new decision. A
    // later one gets its turn only when the earlier ones have nothing to do this frame.
    const double now = mw::Time::unscaledTime();
    // A skill scene is played frame by frame by its own player, made when the scene's state
    // object appears (a new load, even of the same scene) and dropped once it has played.
    mw::Behaviour* level = PassSceneLevelManager::Instance();
    if (!level) level = DripplingLevelManager::Instance();
    // playedLevel_ remembers the level object, so a scene that has been played is not given a
    // second player while its object lives on. Waiting for an empty plan lets a tap still under
    // way lift its finger first.
    if (level && level != playedLevel_.get() && plan_.empty()) {
        playedLevel_ = level;
        scenePlayer_ = MakeScenePlayer(mw::SceneManager::activeSceneIndex(), *style_, random_);
        mw::Log::Debug("Autoplay: playing scene {}", mw::SceneManager::activeSceneIndex());
    }
    if (scenePlayer_ && !level) scenePlayer_.reset();
    // An advert suspends the scene player without dropping it: control falls through to the steps
    // below, which close the advert, and play then resumes. Moving idleSince_ along keeps a short
    // pause between the scene's last frame and the next press.
    if (scenePlayer_ && !mw::AdService::IsShowingAdvert()) {
        if (!scenePlayer_->Tick(finger_)) scenePlayer_.reset();
        idleSince_ = now;
        return;
    }
    while (!plan_.empty()) {
        // Taken out of the queue before it runs, because steps such as Reveal's replace plan_
        // while they run, and a step still in the queue would be destroyed during its own call. A
        // step that waits goes back to the front, so the order holds.
        Step step = std::move(plan_.front());
        plan_.pop_front();
        const Result r = step();
        if (r == Result::wait) {
            plan_.push_front(std::move(step));
            return;
        }
        idleSince_ = now;
        if (r == Result::input) return;  // one input a frame, as the platform delivers them
    }
    // Catches a finger left down after the plan has run out, for example by a scene player that
    // has stopped. The release takes a frame of its own, before a new press is decided.
    if (finger_.held()) {
        finger_.Up();
        return;
    }
    if (now - screenSince_ < kSettleSeconds || now - idleSince_ < kBetweenPresses) return;
    Decide();
}

// Gives the centre of the widget in at. The point is written before the later checks, so it means
// something only when the result is true. Objects without a RectTransform and centres on or beyond
// the screen's edge are refused.
bool AutoPlayer::Pressable(mw::GameObject* go, glm::vec2& at) const {
    if (!go || !go->activeInHierarchy()) return false;
    const auto* rt = dynamic_cast<const mw::ui::RectTransform*>(&go->transform());
    if (!rt) return false;
    const mw::Rect& r = rt->rect();
    at = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    if (at.x <= 0 || at.y <= 0 || at.x >= static_cast<float>(mw::Screen::width()) ||
        at.y >= static_cast<float>(mw::Screen::height()))
        return false;
    // Only what a finger there would reach: the widget itself, or something inside it.
    auto* events = mw::Engine::Get().FindSystem<mw::ui::EventSystem>();
    if (!events) return false;
    mw::GameObject* target = events->UiTargetAt(at);
    // A hit on an ancestor of go passes as well as one inside it, which covers a go that is a part
    // of a larger widget taking the touch.
    return target && (target == go || IsUnder(target, go) || IsUnder(go, target));
}

// Queues a press and a release as two steps, so they fall on different frames. The target is
// looked up when the press comes due, not when it is queued, so it may appear in between. If it
// can't be pressed, the shared flag turns the release into a no-op too; nothing is retried here,
// and the following steps go on.
void AutoPlayer::Tap(std::function<mw::GameObject*()> find) {
    auto at = std::make_shared<glm::vec2>(0.0f);
    auto pressed = std::make_shared<bool>(false);
    plan_.push_back([this, find = std::move(find), at, pressed]() {
        if (!Pressable(find(), *at)) return Result::done;  // not there: the next look decides again
        finger_.Down(*at);
        *pressed = true;
        return Result::input;
    });
    plan_.push_back([this, at, pressed]() {
        if (!*pressed) return Result::done;
        finger_.Up(*at);
        return Result::input;
    });
}

// An empty reference is allowed: the press then finds nothing and both steps pass without input.
void AutoPlayer::Tap(const mw::Ref<mw::GameObject>& go) {
    Tap([go]() { return go.get(); });
}

// The clock starts when the step is first reached, not when it is queued; -1 marks it as not
// started. The time is kept behind a shared pointer, so it survives the step being moved out of
// the queue and back.
void AutoPlayer::Pause(double seconds) {
    auto until = std::make_shared<double>(-1.0);
    plan_.push_back([until, seconds]() {
        const double now = mw::Time::unscaledTime();
        if (*until < 0) *until = now + seconds;
        return now >= *until ? Result::done : Result::wait;
    });
}

// Drags the list the row lies in, as a finger would, until the row stands inside the list's
// viewport; then the steps after it go on.
void AutoPlayer::Reveal(std::function<mw::GameObject*()> find, int attempts) {
    // Gives up without a word when the row is gone, lies in no list or the attempts are used up.
    // The tap that follows then checks for itself whether the row can be pressed.
    plan_.push_back([this, find, attempts]() {
        mw::GameObject* row = find();
        if (!row || attempts <= 0) return Result::done;
        auto* list = row->GetComponentInParent<mw::ui::ScrollList>();
        const mw::ui::RectTransform* view = list ? list->viewport() : nullptr;
        const auto* rt = dynamic_cast<const mw::ui::RectTransform*>(&row->transform());
        if (!view || !rt) return Result::done;
        const mw::Rect& v = view->rect();
        const mw::Rect& r = rt->rect();
        // Half a unit of slack at either end, so a row resting on the viewport's edge doesn't set
        // off another drag.
        if (r.y >= v.y - 0.5f && r.y + r.h <= v.y + v.h + 0.5f) return Result::done;
        const float rowCentre = r.y + r.h * 0.5f, viewCentre = v.y + v.h * 0.5f;
        // One drag covers at most 40% of the viewport's height and is centred in it, so both ends
        // lie inside the list. With a viewport from 100 to 600 and a row centred at 900, the
        // distance of 550 is cut to 200 and the finger goes from 450 to 250; the rest is left to
        // the next attempt.
        const float shift = std::clamp(rowCentre - viewCentre, -v.h * 0.4f, v.h * 0.4f);
        const glm::vec2 from{v.x + v.w * 0.5f, viewCentre + shift * 0.5f};
        const glm::vec2 to = from - glm::vec2(0, shift);
        // This step again after the drag, with one attempt fewer.
        std::deque<Step> drag;
        // Press, eight moves and release each return input, so the drag is spread over ten frames.
        drag.push_back([this, from]() { finger_.Down(from); return Result::input; });
        for (int i = 1; i <= 8; ++i)
            drag.push_back([this, from, to, i]() {
                finger_.Move(from + (to - from) * (static_cast<float>(i) / 8.0f));
                return Result::input;
            });
        drag.push_back([this, to]() { finger_.Up(to); return Result::input; });
        // The list's fling comes to rest before the next look.
        drag.push_back([until = std::make_shared<double>(-1.0)]() {
            const double now = mw::Time::unscaledTime();
            if (*until < 0) *until = now + 0.6;
            return now >= *until ? Result::done : Result::wait;
        });
        // What was queued behind this step, usually the tap on the row, is set aside and put back
        // last. The order becomes drag, new look, rest; without this the tap would come before the
        // list had moved.
        std::deque<Step> rest;
        std::swap(rest, plan_);
        plan_ = std::move(drag);
        Reveal(find, attempts - 1);
        for (auto& s : rest) plan_.push_back(std::move(s));
        return Result::done;
    });
}

// ---- deciding -----------------------------------------------------------------------------

void AutoPlayer::Decide() {
    // Adverts and the dialog come before the scene's own screens, since they lie over them and a
    // tap underneath would not get through. A decision that finds nothing to do leaves the plan
    // empty and is taken again on a later frame.
    if (mw::AdService::IsShowingAdvert()) {
        // Watched to where it may be closed, then closed with its own control.
        if (!mw::AdService::CanClose()) return;
        Tap([]() -> mw::GameObject* {
            mw::GameObject* card = mw::GameObject::Find("HouseAdvert");
            auto* advert = card ? card->GetComponentInChildren<mw::HouseAdCard>() : nullptr;
            return advert && advert->closeButton ? &advert->closeButton->gameObject() : nullptr;
        });
        return;
    }
    if (ConfirmDialog* ask = ConfirmDialog::Current(); ask && ask->shown()) {
        // The only question the bot causes is deleting the first slot: yes.
        Tap([ask = mw::Ref<ConfirmDialog>(ask)]() -> mw::GameObject* {
            return ask && ask->secondButton ? &ask->secondButton->gameObject() : nullptr;
        });
        return;
    }
    switch (mw::SceneManager::activeSceneIndex()) {
        case kFirstMenu:
            Tap([]() { return mw::GameObject::Find("PlayButton"); });
            break;
        case kCareerScene: DecideCareerScene(); break;
        case kHub: DecideHub(); break;
        // Match screens share this branch with the skill scenes; without a MatchMenuController
        // there is nothing to decide, and the scene player does the work.
        default:
            if (MatchMenuController::Instance()) DecideMatch();
            break;
    }
}

// Handles one panel per decision, from slot to new career to league to team. League and team are
// left as the game offers them, because only their next buttons are pressed. Once the career has
// started there is nothing left but to wait for the scene to change.
void AutoPlayer::DecideCareerScene() {
    mw::GameObject* start = mw::GameObject::Find("StartMenu");
    auto* menu = start ? start->GetComponent<MenuController>() : nullptr;
    if (!menu || menu->careerStarted()) return;
    if (Shown(menu->SelectCareerMenu)) {
        auto* slots = start->GetComponentInChildren<CareerController>(true);
        if (!slots) return;
        // Takes the first empty slot; one whose save failed to load is not treated as empty. If
        // none qualifies, the first slot is deleted, Decide confirms the question, and a later
        // look finds the slot free. A run with all slots taken therefore costs the first career.
        for (const auto& slot : slots->careeerButton)
            if (slot && !slot->hasCareer && !slot->loadFailed() && slot->slotButton) {
                Tap(mw::Ref<mw::GameObject>(&slot->slotButton->gameObject()));
                return;
            }
        // Every slot is taken: the first one makes room.
        if (const auto& first = slots->careeerButton[0]; first && first->deleteButton)
            Tap(mw::Ref<mw::GameObject>(&first->deleteButton->gameObject()));
    } else if (Shown(menu->newCareerMenu)) {
        if (menu->startLeagueButton) Tap(mw::Ref<mw::GameObject>(&menu->startLeagueButton->gameObject()));
    } else if (Shown(menu->selectLeagueMenu)) {
        Tap(mw::Ref<mw::GameObject>(Under(menu->selectLeagueMenu.get(), "NextButton")));
    } else if (Shown(menu->selectTeamMenu)) {
        Tap(mw::Ref<mw::GameObject>(Under(menu->selectTeamMenu.get(), "NextButton")));
    }
}

// The panels are checked in order of precedence: season summary, week's results, options, match
// preview. Only with none of them open do the week's chores and then the play button get their
// turn.
void AutoPlayer::DecideHub() {
    MainMenuUiController* hub = Hub();
    if (!hub) return;
    // Being back in the hub arms BookResult for the next match.
    resultBooked_ = false;
    CareerDataScriptable* career = manager_ ? manager_->careerData : nullptr;
    if (Shown(hub->endOfSeasonMenu)) {
        // The summary may be looked at several times before its button takes the press; the
        // remembered season keeps the figures from being booked and printed again.
        if (career && seasonLineFor_ != career->season) {
            seasonLineFor_ = career->season;
            EndSeason();
        }
        if (status_ != Status::running) return;
        Tap([]() { return mw::GameObject::Find("EndOfSeasonNextButton"); });
        return;
    }
    if (Shown(hub->endOfMatchButtons)) {
        // A limit of 0 means no limit on matches. As the summary is not open here, EndSeason
        // prints the unfinished season and ends the run.
        if (options_.weeks > 0 && matchesPlayed_ >= options_.weeks) {
            EndSeason();
            return;
        }
        Tap([]() { return mw::GameObject::Find("EndOfMatchNextButton"); });
        return;
    }
    if (Shown(hub->optionsMenu)) {
        Tap([]() { return mw::GameObject::Find("BackButton"); });
        return;
    }
    if (hub->previewMatchMenuController && hub->previewMatchMenuController->isOpen) {
        Tap([]() { return mw::GameObject::Find("PreviewNextButton"); });
        return;
    }
    // Season and week in one number, distinct as long as a season has fewer than 1000 weeks:
    // season 2, week 14 gives 2014. Chores are drawn once for each such number.
    const int week = career ? career->season * 1000 + career->week : 0;
    if (choresFor_ != week) {
        choresFor_ = week;
        PlanChores();
    }
    // One chore per decision: it only queues its steps, and the next one waits until they have run
    // and the press delay is over.
    if (!chores_.empty()) {
        auto chore = std::move(chores_.front());
        chores_.pop_front();
        chore();
        return;
    }
    // Play: the first press shows the week's preview, the second (above) starts the match.
    Tap([this]() -> mw::GameObject* {
        MainMenuUiController* h = Hub();
        return h && h->mainButtonsController ? h->mainButtonsController->PlayButton.get() : nullptr;
    });
}

// What the manager does in the hub this week before playing: a look at the table and the
// fixtures, a purchase when the budget pays for a better player, a tactic now and then.
void AutoPlayer::PlanChores() {
    // Clears what an earlier week left, then draws this week's list: the table in 40% of weeks,
    // transfers every week, a change of tactic in 20%. Some draws are made later, when the chore
    // itself runs, so changing the order of the chores changes a seeded run.
    chores_.clear();
    // Takes a pointer to a member instead of the button itself, so the button is read from the
    // current hub at the moment of the tap.
    auto hubButton = [this](mw::Ref<mw::GameObject> MainButtonsController::*button) {
        return [this, button]() -> mw::GameObject* {
            MainMenuUiController* h = Hub();
            return h && h->mainButtonsController ? (h->mainButtonsController.get()->*button).get() : nullptr;
        };
    };
    if (random_.Chance(0.4f)) {
        // hubButton is captured by copy because the chore runs after PlanChores has returned.
        chores_.push_back([this, hubButton]() {
            Tap(hubButton(&MainButtonsController::LeagueButton));
            Pause(0.8);
            if (random_.Chance(0.5f)) {
                Tap([]() { return mw::GameObject::Find("FixtureButton"); });
                Pause(0.8);
            }
            Tap(hubButton(&MainButtonsController::HomeButton));
        });
    }
    chores_.push_back([this, hubButton]() {
        Tap(hubButton(&MainButtonsController::TransferButton));
        Pause(0.6);
        // With the panel open: the weakest line with a player the budget pays for, and that
        // line's best such player.
        plan_.push_back([this]() {
            // Runs as a step because the panel and its offers are only there once the tap above
            // has opened it. The tap back to the home panel is already queued behind it.
            TransferPanelController* panel = TransferPanelController::Instance();
            CareerDataScriptable* career = manager_ ? manager_->careerData : nullptr;
            if (!panel || !career) return Result::done;
            struct Line {
                int power;
                mw::Ref<mw::ui::Button> tab;
                mw::Ref<TransferPlayerController> offers;
            };
            Line lines[3] = {{career->defPower, panel->defButton, panel->defensePlayerController},
                             {career->midPower, panel->midButton, panel->midPlayerController},
                             {career->attackPower, panel->atackButton, panel->attackPlayerController}};
            // Weakest line first. With defence 70, midfield 65 and attack 72, midfield is tried
            // first; if it has no affordable player rated above 65, defence is next and needs one
            // above 70.
            std::sort(std::begin(lines), std::end(lines), [](const Line& a, const Line& b) { return a.power < b.power; });
            std::deque<Step> buy;
            for (const Line& line : lines) {
                if (!line.offers || !line.tab) continue;
                mw::Ref<PlayerButtonController> best;
                for (const auto& row : line.offers->buttons) {
                    if (!row || !row->player || !row->transferButton || !row->transferButton->interactable()) continue;
                    // A price equal to the budget is still affordable, but the rating has to beat
                    // the line's power. Between equal ratings the first row stays.
                    if (row->player->price > career->budget || row->player->rating <= line.power) continue;
                    if (!best || row->player->rating > best->player->rating) best = row;
                }
                if (!best) continue;
                // Tap, Pause and Reveal append to plan_, so the queue is swapped out to collect
                // the purchase on its own, and swapped back afterwards. The break below keeps it
                // to one purchase a week.
                std::swap(buy, plan_);
                Tap(mw::Ref<mw::GameObject>(&line.tab->gameObject()));
                Pause(0.6);
                auto button = [best]() -> mw::GameObject* {
                    return best && best->transferButton ? &best->transferButton->gameObject() : nullptr;
                };
                Reveal(button);
                Tap(button);
                Pause(0.8);
                std::swap(buy, plan_);
                break;
            }
            // Pushed to the front from last to first, which keeps the purchase in order and ahead
            // of the tap back home.
            for (auto it = buy.rbegin(); it != buy.rend(); ++it) plan_.push_front(std::move(*it));
            return Result::done;
        });
        Tap(hubButton(&MainButtonsController::HomeButton));
    });
    if (random_.Chance(0.2f)) {
        chores_.push_back([this, hubButton]() {
            Tap(hubButton(&MainButtonsController::TacticsButton));
            Pause(0.6);
            plan_.push_back([this]() {
                MainMenuUiController* h = Hub();
                if (!h || !Shown(h->tacticsMenu)) return Result::done;
                std::vector<TacticButtonController*> options;
                // Leaves out the tactic already ticked, so the pick is a change. With nothing left
                // to choose from, the step ends before the random index is drawn.
                for (TacticButtonController* t : h->tacticsMenu->GetComponentsInChildren<TacticButtonController>())
                    if (!Shown(t->tickImage)) options.push_back(t);
                if (options.empty()) return Result::done;
                mw::Ref<mw::GameObject> pick(&options[static_cast<size_t>(random_.Below(static_cast<int>(options.size())))]
                                                  ->gameObject());
                // The queued tap back home is set aside here too, so that the pick and its pause
                // come before it.
                std::deque<Step> rest;
                std::swap(rest, plan_);
                Tap(pick);
                Pause(0.6);
                for (auto& s : rest) plan_.push_back(std::move(s));
                return Result::done;
            });
            Tap(hubButton(&MainButtonsController::HomeButton));
        });
    }
}

void AutoPlayer::DecideMatch() {
    MatchMenuController* screen = MatchMenuController::Instance();
    if (!screen || !Shown(screen->MatchMenuUi)) return;
    if (Shown(screen->matchResultMenu)) {
        // Called on every look at the result view, and counts once per match. It has to come
        // before the reward check, because booking a new match also clears rewardTried_.
        BookResult();
        auto* result = screen->matchResultMenu->GetComponentInChildren<MatchResultController>();
        if (!result) return;
        // The chance of taking the reward is drawn at most once a match: rewardTried_ is set
        // whether the draw succeeds or not, so later looks go straight to the next button.
        if (Shown(result->Get2XButton) && !rewardTried_ && random_.Chance(style_->rewardedShare)) {
            rewardTried_ = true;
            Tap(result->Get2XButton);
            return;
        }
        rewardTried_ = true;
        if (result->nextButton) Tap(mw::Ref<mw::GameObject>(&result->nextButton->gameObject()));
        return;
    }
    if (Shown(screen->nextButtonPanel)) {
        Tap(mw::Ref<mw::GameObject>(Under(screen->nextButtonPanel.get(), "NextButton")));
        return;
    }
    if (!Shown(screen->matchMenu) || (manager_ && manager_->gameState != GameStates::MatchMenu)) return;
    // The boosts: each at its minute, drawn when the match began.
    BoostScript* boost = screen->boostController.get();
    if (!boost || !boost->HasBoost() || !boost->boostButton || !boost->boostButton->interactable()) return;
    // boostsUsed_ is the index of the next planned minute. With a second boost planned for 47, a
    // look at 46 returns and one at 47 or later presses.
    if (boostsUsed_ >= static_cast<int>(boostMinutes_.size())) return;
    const int minute = screen->minuteText ? std::atoi(screen->minuteText->text().c_str()) : 0;
    if (minute < boostMinutes_[static_cast<size_t>(boostsUsed_)]) return;
    // Counted when the press is planned, not when it lands, so each planned minute leads to one
    // attempt.
    ++boostsUsed_;
    Tap(mw::Ref<mw::GameObject>(&boost->boostButton->gameObject()));
}

// ---- bookkeeping --------------------------------------------------------------------------

void AutoPlayer::OnSceneEnded(int result) {
    // Called through the game manager's event, while the skill scene is still expected to be the
    // active one, as its index picks the tally. outcomes_ goes up before the range check, so an
    // outcome counts as progress even if it isn't tallied. A result of 1 is a success; other
    // values count as played.
    const int scene = mw::SceneManager::activeSceneIndex();
    ++outcomes_;
    if (scene < 0 || scene >= static_cast<int>(season_.scenes.size())) return;
    ++season_.scenes[static_cast<size_t>(scene)].played;
    if (result == 1) ++season_.scenes[static_cast<size_t>(scene)].won;
}

// Team 1 is taken as the bot's side when goals and results are counted. Without match data nothing
// is marked as booked, so a later look tries again.
void AutoPlayer::BookResult() {
    if (resultBooked_ || !manager_ || !manager_->matchData) return;
    resultBooked_ = true;
    rewardTried_ = false;
    const MatchData& match = *manager_->matchData;
    ++matchesPlayed_;
    ++season_.matches;
    season_.goalsFor += match.team1Score;
    season_.goalsAgainst += match.team2Score;
    if (match.team1Score > match.team2Score) ++season_.won;
    else if (match.team1Score == match.team2Score) ++season_.drawn;
    else ++season_.lost;
    DrawBoostMinutes();
}

// The next match's boosts: a careful manager spreads them over the match, when a chance is
// worth most with the opponent tired; a careless one spends them early.
void AutoPlayer::DrawBoostMinutes() {
    // Careful play draws from windows starting at 20, 42, 64 and so on, each 12 minutes wide, so
    // the minutes rise in order. Careless play starts at 5, 15, 25, where neighbouring windows
    // overlap: 16 may be followed by 15, and the second boost is then due as soon as the button
    // allows it.
    boostsUsed_ = 0;
    for (size_t i = 0; i < boostMinutes_.size(); ++i) {
        const float lo = style_->pickCorner ? 20.0f + 22.0f * static_cast<float>(i) : 5.0f + 10.0f * static_cast<float>(i);
        boostMinutes_[i] = static_cast<int>(random_.Range(lo, lo + 12.0f));
    }
}

// Builds the text without changing anything. Missing career data shows as "?" or 0. Points are
// three a win and one a draw, so 12 won and 5 drawn make 41.
std::string AutoPlayer::SeasonLine(const std::string& label, int position, const Figures& f) const {
    const CareerDataScriptable* career = manager_ ? manager_->careerData : nullptr;
    const std::string league = career && career->league ? career->leagueName : "?";
    const std::string club = career && career->team ? career->team->teamName : "?";
    const int teams = career && career->league ? static_cast<int>(career->league->teams.size()) : 0;
    const int chances = f.Chances(), goals = f.Goals();
    return fmt::format("{}: {}, {}: position {} of {}, {} points, goals {}-{}, budget {:.2f}M $, chances {}, "
                       "{} scored ({:.0f}%)",
                       label, league, club, position, teams, 3 * f.won + f.drawn, f.goalsFor, f.goalsAgainst,
                       career ? career->budget : 0.0f, chances, goals, chances ? 100.0 * goals / chances : 0.0);
}

// Serves both a season that has reached its summary and one cut short by the match limit. The
// position comes from the summary's text when there is one, otherwise from the team's own record.
void AutoPlayer::EndSeason() {
    MainMenuUiController* hub = Hub();
    const CareerDataScriptable* career = manager_ ? manager_->careerData : nullptr;
    const bool summary = hub && Shown(hub->endOfSeasonMenu);
    int position = career && career->team ? career->team->position : 0;
    if (summary)
        if (auto* end = hub->endOfSeasonMenu->GetComponent<EndOfSeasonController>(); end && end->positionText)
            position = TrailingNumber(end->positionText->text());
    // The summary shows the season just played; the career's counter is already the next one.
    const int number = summary ? (career ? career->season : 0) : (career ? career->season + 1 : 0);
    const std::string label = summary ? fmt::format("season {}", number)
                                      : fmt::format("season {} after {} week{}", number, season_.matches, season_.matches == 1 ? "" : "s");
    Say(SeasonLine(label, position, season_));
    total_.Add(season_);
    // Emptied before Finish is called, which adds season_ to total_ once more; otherwise the last
    // season would count twice.
    season_ = Figures{};
    if (summary) ++seasonsPlayed_;
    // Without a summary the match limit was the reason for coming here, so the run ends whatever
    // number of seasons was asked for.
    if (!summary || seasonsPlayed_ >= options_.seasons) Finish(Status::finished);
}
