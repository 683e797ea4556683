/*
 * Draws the ball's spot and fills the shoot scene with opponents. Awake settles the ball, camera
 * and side limits, which the placements in Start read. The lane defenders go in first and
 * unchecked; the later candidates must then keep kSpacing from everything under parentPlayer, and
 * a refused one is not tried again.
 */
#include "game/scenes/kick/ShootSceneCreator.h"

#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/match/MatchData.h"
#include "game/scenes/kick/NPCController.h"
#include "game/scenes/kick/PassSceneCreator.h"

void ShootSceneCreator::Awake() {
    if (!ballTransform) return;
    // As a child of parentPlayer the ball counts in FarFromAll, so the checked opponents also stay
    // 7 units from it.
    if (parentPlayer) ballTransform->SetParent(parentPlayer.get(), true);
    const glm::vec3 b = ballTransform->position();
    ballTransform->SetPosition({mw::Random::Range(minX, maxX), b.y, mw::Random::Range(minZ, maxZ)});
    if (cameraTransform) {
        const glm::vec3 c = cameraTransform->position();
        // A ball at x = 2 puts the camera at x = 0.8; the height stays as built.
        cameraTransform->SetPosition({kCameraXShare * ballTransform->position().x, c.y, kCameraZ});
    }
    if (cameraMinxTransform) cameraMinX = cameraMinxTransform->position().x;
    if (cameraMaxxTransform) cameraMaxX = cameraMaxxTransform->position().x;
    const GameManager* gm = GameManager::Instance();
    matchData = gm ? gm->matchData : nullptr;
}

void ShootSceneCreator::Start() {
    CreatePlayers();
    for (int i = 0; i < kRounds; ++i) {
        CreateOtherPlayers();
        CreateDownPlayers();
    }
}

void ShootSceneCreator::PlaceOpponent(const glm::vec3& at) {
    if (!opponentTemplate) return;
    NPCController& rival = mw::Instantiate(opponentTemplate, parentPlayer.get());
    rival.transform().SetPositionAndRotation(at, transform().rotation());
    rival.AdjustJersey(matchData ? matchData->awayTeamJerseyTexture : nullptr, false);
    ++created_;
}

void ShootSceneCreator::CreatePlayers() {
    if (!ballTransform || !keeperTransform) return;
    const glm::vec3 ball = ballTransform->position();
    if (ball.z >= kLaneFromZ) return;
    const glm::vec3 keeper = keeperTransform->position();
    const int b = PassSceneCreator::RandomBelow(static_cast<int>(keeper.z - ball.z));
    // Gives 1, 2, -1 or -2 but never 0, so the defender stands beside the midpoint of ball and
    // keeper.
    const int d = mw::Random::Range(0, 2) == 0 ? mw::Random::Range(1, 3) : mw::Random::Range(-2, 0);
    const float x = (ball.x + keeper.x) / 2.0f + static_cast<float>(d);
    // Ball at z = -21 and keeper at 3 give a midpoint of -9 and a draw from 0 to 23; a draw of 12
    // adds 2, so z = -7.
    const float z = (ball.z + keeper.z) / 2.0f + static_cast<float>(static_cast<int>(static_cast<float>(b) / 5.0f));
    PlaceOpponent({x, 0.0f, z});
    // A defender far from the middle leaves the other side open, so one at x = 4 gets a partner at
    // -4, up to 2 units nearer or further.
    if (x < -kMirrorBeyondX || x > kMirrorBeyondX) {
        const int e = mw::Random::Range(-2, 3);
        PlaceOpponent({-x, 0.0f, z + static_cast<float>(e)});
    }
}

void ShootSceneCreator::CreateOtherPlayers() {
    if (!ballTransform) return;
    const glm::vec3 ball = ballTransform->position();
    const int a = mw::Random::Range(-15, 10);
    // Picks the side with more room: a ball at x = -2 with a limit of 12 gives x from 3 to 12, and
    // a ball at 1 with a limit of -12 gives -4 to -12.
    const float x = ball.x < 0.0f ? ball.x + mw::Random::Range(5.0f, cameraMaxX - ball.x)
                                  : ball.x + mw::Random::Range(-5.0f, cameraMinX - ball.x);
    const glm::vec3 candidate{x, ball.y, ball.z + static_cast<float>(a)};
    if (PassSceneCreator::FarFromAll(parentPlayer.get(), candidate, kSpacing)) PlaceOpponent(candidate);
}

void ShootSceneCreator::CreateDownPlayers() {
    if (!ballTransform) return;
    const glm::vec3 ball = ballTransform->position();
    const int b = mw::Random::Range(-2, 3);
    // A ball at z = -21 gets these opponents 15 to 24 ahead, at z from -6 to 3.
    const float z = ball.z < kDownAheadFromZ ? ball.z + static_cast<float>(mw::Random::Range(15, 25))
                                             : ball.z - static_cast<float>(mw::Random::Range(3, 10));
    const glm::vec3 candidate{ball.x + static_cast<float>(b), 0.0f, z};
    if (PassSceneCreator::FarFromAll(parentPlayer.get(), candidate, kSpacing)) PlaceOpponent(candidate);
}
