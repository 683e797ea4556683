#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

class MatchData;
class NPCController;

// Lays out the shoot scene: the ball at a random spot of its area in front of the goal, the
// camera behind it, defenders in the lane to the keeper when the ball is far enough out, and
// up to 26 more opponents around the ball's line and out to the camera's side limits.
class ShootSceneCreator : public mw::Behaviour {
public:
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;  // the ball's area
    mw::Ref<mw::Transform> cameraTransform;
    mw::Ref<mw::Transform> ballTransform;
    mw::Prefab<NPCController> opponentTemplate;
    mw::Ref<mw::Transform> keeperTransform;
    mw::Ref<mw::Transform> parentPlayer;
    mw::Ref<mw::Transform> cameraMinxTransform;
    mw::Ref<mw::Transform> cameraMaxxTransform;
    float cameraMinX = 0.0f;
    float cameraMaxX = 0.0f;
    MatchData* matchData = nullptr;

    static constexpr float kCameraZ = -27.0f;
    static constexpr float kCameraXShare = 0.4f;
    // Lane defenders only for a ball further out than this z.
    static constexpr float kLaneFromZ = -15.0f;
    static constexpr float kMirrorBeyondX = 3.0f;
    // A ball further out than this z has the down players ahead of it, else behind it.
    static constexpr float kDownAheadFromZ = -12.0f;
    static constexpr float kSpacing = 7.0f;
    static constexpr int kRounds = 13;

    void Awake() override;
    void Start() override;
    void CreatePlayers();       // the lane defenders
    void CreateOtherPlayers();  // one attempt out on the far side of the ball
    void CreateDownPlayers();   // one attempt along the ball's line

    // Opponents placed so far.
    int created() const { return created_; }

private:
    void PlaceOpponent(const glm::vec3& at);
    int created_ = 0;
};
