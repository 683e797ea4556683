#pragma once
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/scenes/kick/KickSceneArt.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class GoalKeeperController;
class GoalText;
class NpcManager;
class NPCController;
class PassText;
class ParticleController;

// Pieces both kick scenes are built from; the values come from each scene's tuning.
namespace KickScenePieces {

// Physics layers of volumes that must never take a press meant for the ball. The scene
// cameras do not see them, and presses follow what the cameras see.
inline constexpr int kZoneLayer = 10;        // goal mouth, out-of-play zones
inline constexpr int kFootballerLayer = 11;  // footballers and the keeper
inline constexpr uint32_t kHiddenFromPresses = (1u << kZoneLayer) | (1u << kFootballerLayer);

struct FootballerTuning {
    float speed = 5.5f;          // units per second
    float awareDistance = 2.0f;  // grows by 0.08 × the distance to the ball at the start
    float mass = 75.0f;
    float bodyRadius = 0.3f;     // solid: footballers do not run through each other
    float reachRadius = 0.6f;    // trigger: the ball this close to his middle is his
    float reachHeight = 2.0f;
};

// A footballer template: figure, rigid body, solid body and reach volume, the footballer's
// controller; a team-mate also has the (hidden) halo.
mw::Prefab<NPCController> FootballerTemplate(bool teammate, const FootballerTuning& tuning);

struct KeeperTuning {
    glm::vec3 position{0.0f, 0.0f, -0.6f};
    // Slower on his line than the default 5: his dives carry him far, and at 5 he reached
    // every shot on target, bent or not.
    float keeperSpeed = 2.5f;
    float keeperAnimationDistance = 5.0f;
    glm::vec3 bodyReach{0.9f, 2.0f, 0.6f};  // the standing keeper's hands, around his middle
    glm::vec3 diveReach{0.5f, 1.8f, 0.5f};   // along his body from the hips up, turning with a dive
    // The keeper's shirt: the first of these far enough from both clubs' colours.
    std::vector<mw::Color> shirts{mw::Color::Hex(0xFF8A1F), mw::Color::Hex(0xE8348C), mw::Color::Hex(0x22C6DB),
                                  mw::Color::Hex(0x9B59D0), mw::Color::Hex(0xB9F02A)};
};
// The keeper in his own colour, facing the shooter; his hands are a point in front of his chest.
GoalKeeperController& CreateKeeper(mw::Transform* parent, mw::GameObject& ball, const KeeperTuning& tuning);

// The goal with its volumes: solid posts, bar and net (on one kinematic body, so the goal
// hears every contact), and the goal-mouth trigger just behind the line.
mw::GameObject& CreateGoal(mw::Transform* parent, const KickSceneArt::GoalLayout& layout);

// Out-of-play zones beyond the touchlines and the goal lines; with a goal, around it and not in it.
void CreatePitchBoundaries(mw::Transform* parent, const KickSceneArt::PitchLayout& pitch,
                           const KickSceneArt::GoalLayout* goal);

// The pitch of a scene that shoots at goal, its goal line put where the goal stands, with the
// goal and the out-of-play zones round both; returns the goal.
mw::GameObject& CreatePitchWithGoal(const KickSceneArt::PitchLayout& pitch, const KickSceneArt::GoalLayout& goal);

struct Captions {
    GoalText* goal = nullptr;
    PassText* pass = nullptr;
};
// The screen canvas with the goal caption and the pass caption (hidden), the goal's burst of
// confetti at `goalBurstAt` and the pass caption's sparkle.
Captions CreateCaptions(const glm::vec3& goalBurstAt, ParticleController** burst);

// The captions of a scene that shoots at `goal` (made by CreatePitchWithGoal from `layout`):
// the pass caption told by the scene's NPCs, and the goal caption with its confetti just
// inside the net, told by the goal's detector.
void CreateShotCaptions(mw::GameObject& goal, const KickSceneArt::GoalLayout& layout, NpcManager& npc);

// The scene camera: tagged as the main camera, blind to the volumes above.
mw::Camera& CreateMainCamera(const glm::vec3& position, float pitchDownDegrees, float fieldOfView);
// A high sun from behind the camera's left shoulder.
void CreateSun();

}  // namespace KickScenePieces
