#include "engine/core/Engine.h"

#include "engine/core/BlockPool.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>

namespace mw {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() {
    assert(!g_engine && "only one engine at a time");
    g_engine = this;
    Input::Reset();
}

Engine::~Engine() {
    // Objects go first (their destroy hooks may still use systems), then systems.
    world_.DestroyAll();
    systemOrder_.clear();
    systems_.clear();
    g_engine = nullptr;
}

Engine& Engine::Get() {
    assert(g_engine && "no engine");
    return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    systemOrder_.push_back(system.get());
    systems_.emplace(type, std::move(system));
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](const EngineSystem* a, const EngineSystem* b) { return a->order() < b->order(); });
}

void Engine::Frame(double realSeconds) {
    Clock& c = clock_;
    ++c.frameCount;
    const double unscaled = std::clamp(realSeconds, 0.0, static_cast<double>(c.maximumDeltaTime));
    c.unscaledDeltaTime = static_cast<float>(unscaled);
    const double scaled = c.paused ? 0.0 : unscaled * c.timeScale;
    c.deltaTime = static_cast<float>(scaled);
    c.unscaledTime += unscaled;
    c.time += scaled;
    c.fixedAccumulator += scaled;

    world_.RunStarts();
    const double step = Time::fixedDeltaTime();
    while (c.fixedAccumulator + 1e-6 >= step) {
        c.fixedAccumulator -= step;
        c.fixedTime += step;
        c.inFixedStep = true;
        world_.RunFixedUpdate();
        for (EngineSystem* s : Snapshot()) s->FixedStep();
        c.inFixedStep = false;
    }

    for (EngineSystem* s : Snapshot()) s->PreUpdate();
    world_.RunStarts();
    world_.RunUpdate();
    world_.RunTasks();
    world_.RunLateUpdate();
    if (finishBackgroundWorkEachFrame_) FinishBackgroundWork();
    for (EngineSystem* s : Snapshot()) s->LateFrame();

    world_.FlushDestroyed();
    // A scene swapped in starts before its first picture is made, so no screen is ever drawn
    // with the texts its Start has yet to fill.
    sceneSwapped_ = SwapScenes();
    if (sceneSwapped_) world_.RunStarts();
    for (EngineSystem* s : Snapshot()) s->EndOfFrame();
    Input::EndFrame();
}

const std::vector<EngineSystem*>& Engine::Snapshot() {
    // Systems are made on first use, possibly by code a phase runs; each phase works on a copy
    // taken as it begins, so a system made during Update already takes part in LateFrame. The
    // copy reuses its storage, so steady frames allocate nothing.
    snapshot_ = systemOrder_;
    return snapshot_;
}

void Engine::FinishBackgroundWork() {
    // By index, without a copy: it may be asked for from inside a phase (whose copy it must
    // not overwrite), a system may be made meanwhile, and a steady frame allocates nothing.
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FinishBackgroundWork();
}

void Engine::Render() {
    for (EngineSystem* s : Snapshot()) s->Render();
}

void Engine::SetFocus(bool hasFocus) {
    if (focused_ == hasFocus) return;
    focused_ = hasFocus;
    // Keys and the pointer let go elsewhere would stay held (a joystick stuck on).
    if (!hasFocus) Input::ReleaseAll();
    world_.BroadcastApplicationFocus(hasFocus);
    // A copy of its own: the platform may report focus from inside a phase.
    const std::vector<EngineSystem*> systems = systemOrder_;
    for (EngineSystem* s : systems) s->OnApplicationFocus(hasFocus);
}

bool Engine::TakesPressAt(glm::vec2 screenPoint) const {
    for (const EngineSystem* s : systemOrder_)
        if (!s->TakesPressAt(screenPoint)) return false;
    return true;
}

bool Engine::WantsFrames() const {
    for (const EngineSystem* s : systemOrder_)
        if (s->WantsFrames()) return true;
    return world_.runningTaskCount() > 0;
}

bool Engine::RequestQuit() {
    if (!quitRequested_ && !world_.AskApplicationWantsToQuit()) return false;
    Quit();
    return true;
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    world_.BroadcastApplicationQuit();
}

std::shared_ptr<AsyncOperation> Engine::RequestLoad(int buildIndex, bool thisFrame) {
    // From the block pool: a scene opened in play (a chance's skill scene) reuses the last one's.
    auto op = std::allocate_shared<AsyncOperation>(detail::PoolAllocator<AsyncOperation>(), buildIndex);
    if (!scenes_.count(buildIndex)) {
        Log::Error("Scene {} is not registered; the load is ignored", buildIndex);
        op->failed_ = true;
        return op;
    }
    pendingLoads_.push_back({op, clock_.frameCount, thisFrame});
    return op;
}

bool Engine::SwapScenes() {
    // One swap per frame; an asynchronous load waits for a frame after the one that asked.
    if (pendingLoads_.empty()) return false;
    PendingLoad& next = pendingLoads_.front();
    if (!next.thisFrame && clock_.frameCount <= next.requestFrame) return false;
    PendingLoad load = next;
    pendingLoads_.pop_front();
    LoadNow(load.op->buildIndex());
    load.op->done_ = true;
    return true;
}

void Engine::LoadNow(int buildIndex) {
    auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) {
        Log::Error("Scene {} is not registered; the load is ignored", buildIndex);
        return;
    }
    world_.DestroyScene(world_.activeSceneId());
    world_.FlushDestroyed();
    const int id = nextSceneId_++;
    world_.SetActiveSceneId(id);
    activeSceneIndex_ = buildIndex;
    activeSceneName_ = it->second.name;
    Log::Debug("Scene {} ({}) loading", buildIndex, activeSceneName_);
    // Copy the builder: building may register scenes and so touch the map.
    SceneBuilder builder = it->second.builder;
    world_.BeginBuild();
    if (builder) builder();
    world_.EndBuild();
}

// ---- facades ---------------------------------------------------------------------------

float Time::deltaTime() {
    const auto& c = Engine::Get().clock();
    return c.inFixedStep ? fixedDeltaTime() : c.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Get().clock().unscaledDeltaTime; }
double Time::time() {
    const auto& c = Engine::Get().clock();
    return c.inFixedStep ? c.fixedTime : c.time;
}
double Time::unscaledTime() { return Engine::Get().clock().unscaledTime; }
double Time::fixedTime() { return Engine::Get().clock().fixedTime; }
float Time::timeScale() { return Engine::Get().clock().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Get().clock().timeScale = std::max(0.0f, scale); }
bool Time::paused() { return Engine::Get().clock().paused; }
void Time::SetPaused(bool paused) { Engine::Get().clock().paused = paused; }
float Time::fixedDeltaTime() { return 0.02f; }
int Time::frameCount() { return Engine::Get().clock().frameCount; }
float Time::maximumDeltaTime() { return Engine::Get().clock().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float s) { Engine::Get().clock().maximumDeltaTime = std::max(0.001f, s); }
bool Time::inFixedTimeStep() { return Engine::Get().clock().inFixedStep; }

namespace detail {
int CurrentFrame() { return Engine::Get().clock().frameCount; }
double CurrentGameTime() { return Engine::Get().clock().time; }
double CurrentRealTime() { return Engine::Get().clock().unscaledTime; }
}  // namespace detail

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    Engine::Get().scenes()[buildIndex] = {std::move(name), std::move(builder)};
}
bool SceneManager::IsRegistered(int buildIndex) { return Engine::Get().scenes().count(buildIndex) > 0; }
void SceneManager::ClearRegistry() { Engine::Get().scenes().clear(); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Engine::Get().RequestLoad(buildIndex, false);
}
void SceneManager::LoadScene(int buildIndex) { Engine::Get().RequestLoad(buildIndex, true); }
void SceneManager::LoadSceneNow(int buildIndex) { Engine::Get().LoadNow(buildIndex); }
int SceneManager::activeSceneIndex() { return Engine::Get().activeSceneIndex(); }
const std::string& SceneManager::activeSceneName() { return Engine::Get().activeSceneName(); }

}  // namespace mw
