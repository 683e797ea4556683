/*
 * Builds a throw-in practice scene in code and makes it repeat itself. The thrower is built first,
 * because the ball needs his animator, his transform and a point that HandsPoint keeps between his
 * hands. The common kick rig then supplies the ball object, pointer and line, and its own ball
 * component is swapped for the throw-in one. Once that ball reports its throw, ThrowInAgain waits
 * and loads the scene again.
 */
#include "game/scenes/finish/ThrowInDrill.h"

#include "engine/core/GameObject.h"
#include "engine/core/PauseWhenUnfocused.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/scenes/finish/AlternativeSoccerBallController.h"
#include "game/scenes/finish/FinishClips.h"
#include "game/scenes/finish/OnThrowInSoccerBall.h"
#include "game/scenes/kick/KickSceneArt.h"
#include "game/scenes/kick/KickScenePieces.h"
#include "game/scenes/kick/LineController.h"
#include "game/scenes/kick/PassBall.h"
#include "game/scenes/kick/SpinController.h"

namespace {

// Keeps a point between the thrower's hands, a ball's radius above them, after the pose is set.
class HandsPoint : public mw::Behaviour {
public:
    mw::Ref<mw::Transform> handL, handR;
    float above = 0.15f;
    void LateUpdate() override {
        // With a hand missing the point stays where it was placed under the thrower.
        if (!handL || !handR) return;
        transform().SetPosition(0.5f * (handL->position() + handR->position()) + glm::vec3(0.0f, above, 0.0f));
    }
};

// Starts the drill again a while after the throw.
class ThrowInAgain : public mw::Behaviour {
public:
    mw::Ref<AlternativeSoccerBallController> ball;
    float after = 3.0f;
    void Start() override { StartTask(Again()); }

private:
    mw::Task Again() {
        // The wait tests the ball reference as well, so it simply goes on waiting if there is no
        // ball.
        co_await mw::WaitUntil{[this] { return ball && ball->isForceApplied; }};
        co_await mw::WaitForSeconds{after};
        mw::SceneManager::LoadScene(static_cast<int>(SceneNameEnum::ThrowIn));
    }
};

// Without a manager or a match the default look is kept, and a match without a first team still
// supplies its kit.
KickSceneArt::FigureLook Look(bool home) {
    KickSceneArt::FigureLook look;
    const GameManager* gm = GameManager::Instance();
    const MatchData* match = gm ? gm->matchData : nullptr;
    if (match) look.kit = match->homeTeamJerseyTexture;
    if (const TeamsScriptable* team = match ? match->team1 : nullptr) {
        look.shirtColor = team->teamColor;
        look.shorts = team->secondColor;
        look.socks = team->teamColor;
    }
    (void)home;
    return look;
}

}  // namespace

void BuildThrowInDrill(const ThrowInDrillTuning& t) {
    // The drill stands still while the player is away.
    mw::PauseWhenUnfocused::AddToScene();
    mw::GameObject::Create("ThrowIn scene");
    const glm::vec3 at = t.throwerAt;
    mw::Camera& cam = KickScenePieces::CreateMainCamera(at + t.cameraOffset, t.cameraPitch, t.fieldOfView);
    // Replaces the rotation from CreateMainCamera, keeping the pitch and adding a quarter turn to
    // the side.
    cam.transform().SetRotation(mw::EulerDegrees({t.cameraPitch, 90.0f, 0.0f}));  // looking into the pitch (+x)
    KickScenePieces::CreateSun();
    KickSceneArt::CreatePitch(nullptr, {});

    // The thrower faces into the pitch; the drag turns him to the aim.
    mw::GameObject& thrower = KickSceneArt::CreateFigure("Thrower", nullptr, Look(true));
    thrower.transform().SetPosition(at);
    thrower.transform().SetRotation(mw::EulerDegrees({0.0f, 90.0f, 0.0f}));
    mw::Animator* animator = thrower.GetComponent<mw::Animator>();
    if (animator) animator->controller = FinishClips::ThrowerController();
    // Hangs an empty object 0.64 down the arm bone so that it follows the animated arm. A missing
    // bone gives null, which HandsPoint accepts.
    auto hand = [&](const char* arm) -> mw::Transform* {
        mw::Transform* bone = thrower.transform().Find(std::string("Hips/Spine/") + arm);
        if (!bone) return nullptr;
        auto& h = mw::GameObject::Create("Hand", bone);
        h.transform().SetLocalPosition({0.0f, -0.64f, 0.0f});
        return &h.transform();
    };
    // As a child of the thrower the point turns with him; its height of 2.35 is the fallback until
    // both hands are found.
    auto& hands = mw::GameObject::Create("Hands point", &thrower.transform());
    hands.transform().SetLocalPosition({0.0f, 2.35f, 0.0f});
    auto& handsPoint = hands.AddComponent<HandsPoint>();
    handsPoint.handL = hand("ArmL");
    handsPoint.handR = hand("ArmR");

    for (const glm::vec3& mate : {glm::vec3(-25.0f, 0.0f, -27.0f), glm::vec3(-23.5f, 0.0f, -34.0f)}) {
        mw::GameObject& m = KickSceneArt::CreateFigure("Teammate", nullptr, Look(true));
        m.transform().SetPosition(mate);
        // The target is at height 0, like the teammates' own position, so they turn without
        // tilting.
        m.transform().LookAt({at.x, 0.0f, at.z});
        KickSceneArt::CreateHalo(&m.transform());
    }

    // A copy, so the caller's tuning stays as it was.
    KickRigTuning rigTuning = t.rig;
    rigTuning.aimHint = false;
    // Starts the ball above the thrower, near the hands point.
    rigTuning.ballPosition = at + glm::vec3(0.0f, 2.2f, 0.0f);
    KickRig rig = BuildKickRig(cam, rigTuning);
    rig.body->SetUseGravity(true);  // held in the hands until the throw, then it falls like a ball
    auto& ball = rig.ballObject->AddComponent<AlternativeSoccerBallController>();
    ball.trianglePointer = rig.pointer;
    ball.rb = rig.body;
    ball.handPos = &hands.transform();
    ball.animator = animator;
    ball.mainCamera = &cam;
    ball.ballSpeed = t.ballSpeed;
    ball.playerTransform = &thrower.transform();
    ball.minimunDirectionY = t.minimunDirectionY;
    ball.maximumLineVectorMag = t.maximumLineVectorMag;
    ball.maximumForceVectorMag = t.maximumForceVectorMag;
    ball.lineController = rig.line;
    // Must be read before the rig's ball is destroyed below.
    ball.centreHeight = rig.ball->centreHeight;
    rig.ballObject->AddComponent<OnThrowInSoccerBall>();
    // Only one ball component may drive the object, so the rig's own goes at once instead of
    // living on into the first frame. The rig and the spin controller are then cleared, so that
    // neither refers to it any more.
    mw::DestroyImmediate(*rig.ball);
    rig.ball = nullptr;
    rig.spin->Ball = nullptr;
    mw::GameObject::Create("ThrowInAgain").AddComponent<ThrowInAgain>().ball = &ball;
}
