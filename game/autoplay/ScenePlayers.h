#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "game/autoplay/AutoplaySkill.h"

// The bot's finger: a press, moves and a release at screen positions (window pixels, origin
// top left), fed to the engine's input for the pointer routing of this frame, as the platform
// layer feeds a real finger.
class Finger {
public:
    void Down(glm::vec2 p);
    void Move(glm::vec2 p);
    void Up(glm::vec2 p);
    void Up() { Up(at_); }
    bool held() const { return held_; }
    glm::vec2 at() const { return at_; }

private:
    bool held_ = false;
    glm::vec2 at_{0.0f};
};

// Plays one skill scene by looking at its objects and working the finger, one input a frame.
class ScenePlayer {
public:
    virtual ~ScenePlayer() = default;
    // One frame; false once the player has nothing more to do in this scene.
    virtual bool Tick(Finger& finger) = 0;
};

// The player for skill scene `sceneIndex` (3 dribble, 4 pass, 5 shot, 6 overhead, 7 header,
// 9 volley); null for any other scene.
std::unique_ptr<ScenePlayer> MakeScenePlayer(int sceneIndex, const AutoplayStyle& style, AutoplayRandom& random);
