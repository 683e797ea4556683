/*
 * Lets tests check hook order as plain strings: any number of recorders append to one journal in
 * the order they are called. The journal is not owned and must outlive its recorders, since
 * OnDestroy still writes to it.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

// A behaviour that writes every notification it gets into a shared journal as "name:Hook".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    void Clear() { lines.clear(); }
    size_t Count(const std::string& s) const {
        size_t n = 0;
        for (auto& l : lines) n += l == s;
        return n;
    }
    // Index of the first occurrence, or -1.
    int IndexOf(const std::string& s) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == s) return static_cast<int>(i);
        return -1;
    }
};

class Recorder : public mw::Behaviour {
public:
    Journal* journal = nullptr;
    std::string id;

    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationQuit() override { Log("OnApplicationQuit"); }

private:
    void Log(const char* hook) {
        // Hooks that run before the journal is set are dropped silently.
        if (journal) journal->Add(id + ":" + hook);
    }
};

// The journal and id are set only after AddComponent, so a caller that wants Awake and OnEnable
// recorded must hold hooks back meanwhile, as a build bracket, Instantiate or a scene load does.
inline Recorder& MakeRecorder(Journal& j, const std::string& id, mw::Transform* parent = nullptr) {
    auto& go = mw::GameObject::Create(id, parent);
    auto& r = go.AddComponent<Recorder>();
    r.journal = &j;
    r.id = id;
    return r;
}
