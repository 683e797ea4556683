#pragma once
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <deque>
#include <string>
#include <typeindex>
#include <vector>

namespace mw {

// A service that hooks into the frame (physics, pointer routing, tweens, rendering).
// Systems are made on first use with Engine::Get().GetSystem<T>() and live as long as the engine.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After every FixedUpdate round: the physics step and its events.
    virtual void FixedStep() {}
    // After platform input, before Update: pointer routing.
    virtual void PreUpdate() {}
    // After LateUpdate: tweens, layout.
    virtual void LateFrame() {}
    // After destruction and any scene swap.
    virtual void EndOfFrame() {}
    // When there is a window.
    virtual void Render() {}
    // When the window gains or loses the input focus, right after the components are told.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // Whether a press at a screen point would now reach what is there; false while that has
    // just come on screen and takes no press yet.
    virtual bool TakesPressAt(glm::vec2 /*screenPoint*/) const { return true; }
    // Systems of the same phase run in ascending order.
    virtual int order() const { return 0; }
    // Whether the next frame is due at the full rate even with no input: something moves or
    // waits on frames (a tween, a 3D view, a sound about to start). The window loop sleeps
    // until the next event otherwise.
    virtual bool WantsFrames() const { return false; }
    // Waits for what the system handed to other threads (a file on its way to the disk) and
    // delivers its outcome; see Engine::SetFinishBackgroundWorkEachFrame.
    virtual void FinishBackgroundWork() {}
};

// The engine: the world of objects, time, scenes and systems, and one frame of the loop.
// Exactly one engine exists at a time; the static facades (Time, SceneManager, Input...)
// read the current one. Tests make a fresh engine per test.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // One frame of the loop with `realSeconds` of wall-clock time since the last one.
    void Frame(double realSeconds);

    // Ends the run: every component gets OnApplicationQuit. The loop stops afterwards.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    // Whether the last Frame swapped scenes (built the new one and ran its Starts).
    bool sceneSwappedInLastFrame() const { return sceneSwapped_; }
    // The platform's wish to end the run (the window closed): Quit, unless a component's
    // OnApplicationWantsToQuit keeps the game running for now. True when the run ends.
    bool RequestQuit();

    // Whether the window has the input focus (on phones: the game is in the foreground). The
    // platform layer (or the headless driver) reports changes; a change lets go of every held
    // key and of the pointer, then tells every active component (OnApplicationFocus) and
    // every system. True until told otherwise.
    void SetFocus(bool hasFocus);
    bool focused() const { return focused_; }

    // Whether every system would let a press at the screen point through now.
    bool TakesPressAt(glm::vec2 screenPoint) const;

    World& world() { return world_; }

    template <class T>
    T& GetSystem();
    template <class T>
    T* FindSystem() const;

    // Time, written by the loop.
    struct Clock {
        float deltaTime = 0, unscaledDeltaTime = 0;
        double time = 0, unscaledTime = 0, fixedTime = 0;
        double fixedAccumulator = 0;
        float timeScale = 1.0f;
        bool paused = false;  // game time stands still, whatever the time scale
        float maximumDeltaTime = 0.1f;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    Clock& clock() { return clock_; }

    // Scenes.
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneEntry>& scenes() { return scenes_; }
    std::shared_ptr<AsyncOperation> RequestLoad(int buildIndex, bool thisFrame);
    void LoadNow(int buildIndex);
    int activeSceneIndex() const { return activeSceneIndex_; }
    const std::string& activeSceneName() const { return activeSceneName_; }

    // Renders with the systems that draw; the platform layer calls it after Frame.
    void Render();
    // Whether anything asks for the next frame soon: a running task or a system that does.
    bool WantsFrames() const;
    // Every system's FinishBackgroundWork.
    void FinishBackgroundWork();
    // With this on, every frame runs FinishBackgroundWork after LateUpdate, before the systems'
    // LateFrame (tweens, layout): what the frame started has landed and its outcome is known
    // (a banner it shows already fading in) before the frame ends, so a run does the same on
    // the same frame however fast the disk and the cores are. The headless driver turns it on
    // and also finishes what was started later in a frame; the windowed game leaves it off.
    void SetFinishBackgroundWorkEachFrame(bool on) { finishBackgroundWorkEachFrame_ = on; }

private:
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    const std::vector<EngineSystem*>& Snapshot();
    bool SwapScenes();  // true when a scene was swapped in

    Clock clock_;
    World world_;
    std::map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
    std::vector<EngineSystem*> snapshot_;

    std::map<int, SceneEntry> scenes_;
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> op;
        int requestFrame;
        bool thisFrame;
    };
    std::deque<PendingLoad> pendingLoads_;
    int activeSceneIndex_ = -1;
    std::string activeSceneName_;
    int nextSceneId_ = 1;
    bool quitRequested_ = false;
    bool sceneSwapped_ = false;
    bool focused_ = true;
    bool finishBackgroundWorkEachFrame_ = false;
};

template <class T>
T& Engine::GetSystem() {
    auto it = systems_.find(typeid(T));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto made = std::make_unique<T>();
    T& ref = *made;
    AddSystem(typeid(T), std::move(made));
    return ref;
}

template <class T>
T* Engine::FindSystem() const {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace mw
