/*
 * Lays out the pass scene at random. Awake draws the head counts and moves the ball and camera;
 * Start then tries footballer spots, so it relies on the ball Awake has placed. Team-mates fall
 * between the edge markers, and an opponent's spot is worked out from the same candidate point and
 * the ball. The children of parentPlayer serve as the record of occupied ground.
 */
#include "game/scenes/kick/PassSceneCreator.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/match/MatchData.h"
#include "game/scenes/kick/NPCController.h"

int PassSceneCreator::RandomBelow(int n) {
    if (n > 0) return mw::Random::Range(0, n);
    if (n < 0) return mw::Random::Range(n + 1, 1);
    return 0;
}

bool PassSceneCreator::FarFromAll(const mw::Transform* parent, const glm::vec3& candidate, float spacing) {
    if (!parent) return true;
    for (const mw::Transform* child : parent->children()) {
        if (child->gameObject().destroyed()) continue;
        if (glm::distance(child->position(), candidate) < spacing) return false;
    }
    return true;
}

void PassSceneCreator::Awake() {
    // The counters are static and outlive the scene object; without this reset a second visit
    // would start from the old counts and place too few.
    currentTeammate = currentOpponent = 0;
    teammate = mw::Random::Range(3, 5);
    opponent = teammate + mw::Random::Range(0, 2);
    if (!ballTransform || !cameraTransform) return;
    // Must be read before the ball moves: this is the authored distance the camera keeps from then
    // on.
    cameraOffset = cameraTransform->position() - ballTransform->position();

    glm::vec3 ball{mw::Random::Range(minPitchBoundaryX, maxPitchBoundaryX), 0.0f,
                   mw::Random::Range(minPitchBoundaryY, maxPitchBoundaryY)};
    ballTransform->SetPosition(ball);
    const glm::vec3 besideBall{0.0f, ball.y + cameraOffset.y, ball.z + cameraOffset.z};
    // For a ball at x = -28 the camera stays at -27 and the left edge moves 1 inwards; the right
    // side mirrors this.
    if (ball.x < -kCameraEdgeX) {
        if (leftYTransform) leftYTransform->Translate({1.0f, 0.0f, 0.0f}, true);
        cameraTransform->SetPosition({-kCameraClampX, besideBall.y, besideBall.z});
    } else if (ball.x > kCameraEdgeX) {
        if (rigtTransform) rigtTransform->Translate({-1.0f, 0.0f, 0.0f}, true);
        cameraTransform->SetPosition({kCameraClampX, besideBall.y, besideBall.z});
    } else {
        cameraTransform->SetPosition(ball + cameraOffset);
    }
    const GameManager* gm = GameManager::Instance();
    matchData = gm ? gm->matchData : nullptr;

    // The camera is already set, so this second shift moves the ball within the picture.
    ball.x += mw::Random::Range(-4.0f, 4.0f);
    ball.z += mw::Random::Range(-2.0f, 5.1f);
    ball.y = 0.0f;
    ballTransform->SetPosition(KeepInView(ball));
}

glm::vec3 PassSceneCreator::KeepInView(glm::vec3 ball) const {
    // A ball off the screen could never be pressed and the scene would never end: a shift
    // that leaves it outside the view (with a margin a finger can still reach) is shortened
    // towards the point the camera looks at until the ball is in.
    const mw::Camera* cam = cameraTransform ? cameraTransform->gameObject().GetComponent<mw::Camera>() : nullptr;
    if (!cam) return ball;
    glm::vec3 focus = cameraTransform->position() - cameraOffset;
    focus.y = 0.0f;
    auto inView = [cam](const glm::vec3& at) {
        const glm::vec3 v = cam->WorldToViewportPoint(at + glm::vec3(0.0f, kBallCentre, 0.0f));
        return v.z > 0.0f && v.x >= kViewMargin && v.x <= 1.0f - kViewMargin && v.y >= kViewMargin &&
               v.y <= 1.0f - kViewMargin;
    };
    // Each step keeps 85% of the shift: 4 units become 3.4, then 2.89. After 24 steps about 2% is
    // left, which ends the loop even if the view test keeps failing.
    for (int i = 0; i < 24 && !inView(ball); ++i) ball = focus + (ball - focus) * 0.85f;
    return ball;
}

void PassSceneCreator::Start() {
    // Random candidates can be refused for lack of space, so the cap ends the loop on a crowded
    // pitch.
    for (int attempt = 0; attempt < kMaxAttempts && (currentTeammate < teammate || currentOpponent < opponent);
         ++attempt) {
        CreatePlayer();
    }
}

void PassSceneCreator::CreatePlayer() {
    if (!leftYTransform || !rigtTransform || !minYTransform || !maxYTransform || !ballTransform) return;
    const float x = mw::Random::Range(leftYTransform->position().x, rigtTransform->position().x);
    const float z = mw::Random::Range(minYTransform->position().z, maxYTransform->position().z);
    const glm::vec3 candidate{x, 0.0f, z};
    const glm::vec3 ball = ballTransform->position();
    // Used as the distance ahead when this attempt places no team-mate; an opponent may still be
    // tried.
    int m = 30;
    const glm::quat rotation = transform().rotation();

    if (currentTeammate < teammate && FarFromAll(parentPlayer.get(), candidate, kTeammateSpacing) &&
        teammatePlayerTemplate) {
        ++currentTeammate;
        NPCController& mate = mw::Instantiate(teammatePlayerTemplate, parentPlayer.get());
        mate.transform().SetPositionAndRotation(candidate, rotation);
        mate.AdjustJersey(matchData ? matchData->homeTeamJerseyTexture : nullptr, true);
        m = static_cast<int>(candidate.z - ball.z);
    }
    if (currentOpponent < opponent && opponentPlayerTemplate) {
        const int r = RandomBelow(m);
        // Ball at (0, -50) and a new team-mate at (8, -30) give m = 20. A draw of 8 adds 5 whole
        // units to the midpoint, so z = -40 + 5 = -35 and x = 4 + 1 = 5. The extra x is 0 while m
        // is below 20.
        const float zOpp = z + 0.5f * (ball.z - z) + static_cast<float>(static_cast<int>(static_cast<float>(r) / 1.6f));
        const float xOpp = x + 0.5f * (ball.x - x) + static_cast<float>(m / 20);
        const glm::vec3 spot{xOpp, 0.0f, zOpp};
        if (FarFromAll(parentPlayer.get(), spot, kOpponentSpacing)) {
            ++currentOpponent;
            NPCController& rival = mw::Instantiate(opponentPlayerTemplate, parentPlayer.get());
            rival.transform().SetPositionAndRotation(spot, rotation);
            rival.AdjustJersey(matchData ? matchData->awayTeamJerseyTexture : nullptr, false);
        }
    }
}
