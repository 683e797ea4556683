#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

class MatchData;
class NPCController;

// Lays out the pass scene: the ball at a random spot of its area, the camera behind it, then
// 3 or 4 team-mates and as many opponents or one more, each opponent on the way to a team-mate.
class PassSceneCreator : public mw::Behaviour {
public:
    // How many footballers to create and how many have been created, for the whole class.
    static inline int teammate = 0;
    static inline int opponent = 0;
    static inline int currentTeammate = 0;
    static inline int currentOpponent = 0;

    mw::Ref<mw::Transform> cameraTransform;
    mw::Ref<mw::Transform> ballTransform;
    mw::Prefab<NPCController> opponentPlayerTemplate;
    mw::Prefab<NPCController> teammatePlayerTemplate;
    float minPitchBoundaryX = -30.0f;
    float maxPitchBoundaryX = 30.0f;
    float maxPitchBoundaryY = -30.0f;
    float minPitchBoundaryY = -66.0f;
    mw::Ref<mw::Transform> maxYTransform;   // z: far edge of the footballers' area
    mw::Ref<mw::Transform> minYTransform;   // z: near edge
    mw::Ref<mw::Transform> rigtTransform;   // x: right edge
    mw::Ref<mw::Transform> leftYTransform;  // x: left edge
    mw::Ref<mw::Transform> parentPlayer;
    glm::vec3 cameraOffset{0.0f};
    MatchData* matchData = nullptr;

    // Placement attempts before the scene plays with whatever was placed.
    static constexpr int kMaxAttempts = 50;
    // Beyond this |x| of the ball the camera stops at ±27 and the footballers' area narrows.
    static constexpr float kViewMargin = 0.08f;  // share of the view kept clear round a shifted ball
    static constexpr float kBallCentre = 0.15f;  // the ball's centre above its ground point
    // The ball's shifted start, brought into the camera's view when the shift left it out.
    glm::vec3 KeepInView(glm::vec3 ball) const;
    static constexpr float kCameraEdgeX = 26.0f;
    static constexpr float kCameraClampX = 27.0f;
    static constexpr float kTeammateSpacing = 6.0f;
    static constexpr float kOpponentSpacing = 5.0f;

    void Awake() override;
    void Start() override;
    // One attempt at a team-mate and one at an opponent.
    void CreatePlayer();

    // The draw below a bound from 0: 0..n − 1 for n > 0, 0 for n = 0, n + 1..0 for n < 0.
    static int RandomBelow(int n);
    // Whether every footballer under `parent` is at least `spacing` from `candidate`.
    static bool FarFromAll(const mw::Transform* parent, const glm::vec3& candidate, float spacing);
};
