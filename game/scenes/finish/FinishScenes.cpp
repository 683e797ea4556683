#include "game/scenes/finish/FinishScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/PauseWhenUnfocused.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/scenes/finish/OverHeadBallController.h"
#include "game/scenes/finish/OverHeadSceneCreator.h"
#include "game/scenes/finish/OverheadBallController.h"
#include "game/scenes/finish/OverheadBallScript.h"
#include "game/scenes/finish/ThrowInDrill.h"
#include "game/scenes/goal/BallFollower.h"
#include "game/scenes/goal/CameraBoundry.h"
#include "game/scenes/goal/GoalKeeperController.h"
#include "game/scenes/goal/KeeperShoot.h"
#include "game/scenes/kick/AimHint.h"
#include "game/scenes/kick/LineController.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassText.h"
#include "game/scenes/kick/PassBall.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/SpinController.h"

namespace {

// Places what follows the player once the creator has put him: the camera behind him and, for
// a delivered ball, the ball where its delivery starts.
class FinishLayout : public mw::Behaviour {
public:
    mw::Ref<mw::Transform> player;
    mw::Ref<mw::Transform> camera;
    mw::Ref<mw::Transform> kickPoint;
    mw::Ref<mw::Transform> deliveredBall;
    glm::vec3 cameraOffset{0.0f};
    float cameraFollowX = 0.5f;
    glm::vec3 deliveryFrom{0.0f};

    void Awake() override {
        const mw::Transform* p = player.get();
        if (!p) return;
        const glm::vec3 at = p->position();
        if (mw::Transform* cam = camera.get())
            cam->SetPosition({cameraFollowX * at.x + cameraOffset.x, cameraOffset.y, at.z + cameraOffset.z});
        if (deliveredBall && kickPoint) deliveredBall->SetPosition(kickPoint->position() + deliveryFrom);
    }
};

const TeamsScriptable* HomeTeam() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->matchData ? gm->matchData->team1 : nullptr;
}

// The player's own footballer in his club's kit.
KickSceneArt::FigureLook KickerLook() {
    KickSceneArt::FigureLook look;
    const GameManager* gm = GameManager::Instance();
    if (gm && gm->matchData) look.kit = gm->matchData->homeTeamJerseyTexture;
    if (const TeamsScriptable* team = HomeTeam()) {
        look.shirtColor = team->teamColor;
        look.shorts = team->secondColor;
        look.socks = team->teamColor;
    }
    return look;
}

// The rig's pass ball made into the scene's ball class, wired the same way.
Ball& MakeSceneBall(const FinishSceneTuning& t, KickRig& rig, mw::Transform& kickPoint, mw::Animator* kicker) {
    PassBall& old = *rig.ball;
    mw::GameObject& go = *rig.ballObject;
    Ball* made = nullptr;
    if (t.ballKind == FinishSceneTuning::BallKind::Hanging) {
        auto& ball = go.AddComponent<OverheadBallController>();
        ball.playerKickTransfom = &kickPoint;
        ball.rb = rig.body;
        ball.trianglePointer = rig.pointer;
        ball.mainCamera = old.mainCamera;
        ball.durattion = t.durattion;
        ball.ballSpeed = t.ballSpeed;
        ball.animator = kicker;
        ball.lineOffsetVector = t.lineOffsetVector;
        ball.minimunDirectionY = t.minimunDirectionY;
        ball.maximumForceVectorMag = t.maximumForceVectorMag;
        ball.LineVectorMag = t.LineVectorMag;
        ball.yForce = t.yForce;
        ball.lineController = rig.line;
        ball.spinController = rig.spin;
        ball.spinDegree = t.spinDegree;
        ball.centreHeight = old.centreHeight;
        ball.ballCollider = old.ballCollider;
        ball.strikeLead = FinishClips::ContactTime(t.strike);
        made = &ball;
    } else {
        auto& ball = go.AddComponent<OverHeadBallController>();
        ball.rb = old.rb;
        ball.trianglePointer = old.trianglePointer;
        ball.mainCamera = old.mainCamera;
        ball.maxVectorMag = old.maxVectorMag;
        ball.spinController = old.spinController;
        ball.spinDegree = old.spinDegree;
        ball.ballSpeed = old.ballSpeed;
        ball.yForce = old.yForce;
        ball.lineController = old.lineController;
        ball.ballCollider = old.ballCollider;
        ball.lineMagnetude = t.deliveredLineMagnetude;
        ball.centreHeight = old.centreHeight;
        ball.knockScale = old.knockScale;
        ball.playerKickTransfom = &kickPoint;
        ball.deliveryTime = t.deliveryTime;
        ball.animator = kicker;
        ball.strikeLead = FinishClips::ContactTime(t.strike);
        made = &ball;
    }
    const float longestAim = t.ballKind == FinishSceneTuning::BallKind::Hanging ? t.maximumForceVectorMag : old.maxVectorMag;
    mw::DestroyImmediate(old);
    rig.ball = nullptr;
    rig.spin->Ball = made;
    // The shoot scene's hint, round this ball while it comes and until it is released.
    if (AimHint* hint = rig.hint) {
        hint->ball = made;
        // The ball is in the air: the hint stands up facing the camera, and the hand pulls as
        // far as the longest aim.
        hint->facesCamera = true;
        hint->pullLength = longestAim;
    }
    go.AddComponent<OverheadBallScript>();
    return *made;
}

// The shoot scene's keeper, placed on his line from the kick point instead of the ball.
void MakeKeeper(const FinishSceneTuning& t, mw::GameObject& ball, mw::Transform& kickPoint) {
    GoalKeeperController& made = KickScenePieces::CreateKeeper(nullptr, ball, t.keeper);
    mw::GameObject& go = made.gameObject();
    auto& keeper = go.AddComponent<KeeperShoot>();
    keeper.ball = made.ball;
    keeper.keeperAnimator = made.keeperAnimator;
    keeper.handPos = made.handPos;
    keeper.keeperSpeed = made.keeperSpeed;
    keeper.keeperAnimationDistance = made.keeperAnimationDistance;
    keeper.shootPos = &kickPoint;
    mw::DestroyImmediate(made);
}

}  // namespace

FinishSceneTuning OverheadSceneTuning() {
    FinishSceneTuning t;
    t.strike = FinishClips::Strike::Overhead;
    t.ballKind = FinishSceneTuning::BallKind::Hanging;
    t.name = "Overhead";
    t.figureYaw = 180.0f;                 // back to goal, facing the cross
    t.kickPoint = {0.0f, 1.85f, -0.2f};   // over his head, where the scissoring foot meets it
    t.ballSpeed = 150.0f;
    t.yForce = 1.0f;
    return t;
}

FinishSceneTuning HeaderSceneTuning() {
    FinishSceneTuning t;
    t.strike = FinishClips::Strike::Header;
    t.ballKind = FinishSceneTuning::BallKind::Hanging;
    t.name = "Head";
    t.figureYaw = 55.0f;                 // side-on, between the cross and the goal
    t.kickPoint = {0.0f, 2.05f, 0.2f};   // in front of his forehead at the top of his jump
    t.ballSpeed = 140.0f;
    t.yForce = 1.0f;
    return t;
}

FinishSceneTuning VolleySceneTuning() {
    FinishSceneTuning t;
    t.strike = FinishClips::Strike::Volley;
    t.ballKind = FinishSceneTuning::BallKind::Delivered;
    t.name = "Vole";
    t.figureYaw = 50.0f;
    // In front of his right foot at the height of his shin, out to his side: seen from behind,
    // the aim line runs up the screen clear of his body.
    t.kickPoint = {0.5f, 0.45f, 0.75f};
    t.deliveryFrom = {5.5f, 3.4f, -3.0f};
    t.minZ = -11.0f;
    t.maxZ = -8.0f;
    return t;
}

void BuildFinishScene(const FinishSceneTuning& t) {
    // A skill scene stands still while the player is away.
    mw::PauseWhenUnfocused::AddToScene();
    mw::GameObject::Create(std::string(t.name) + " scene");
    mw::GameObject::Create("LevelManager").AddComponent<PassSceneLevelManager>();
    auto& npc = mw::GameObject::Create("NpcManager").AddComponent<NpcManager>();

    mw::Camera& cam = KickScenePieces::CreateMainCamera({0, t.cameraOffset.y, t.cameraOffset.z}, t.cameraPitch, t.fieldOfView);
    KickScenePieces::CreateSun();
    mw::GameObject& goal = KickScenePieces::CreatePitchWithGoal(t.pitch, t.goal);

    // The kicking player: his own object stands 0.3 below the grass, facing the goal; his
    // figure stands on the grass inside it.
    auto& player = mw::GameObject::Create("Player");
    mw::GameObject& figure = KickSceneArt::CreateFigure("Kicker", &player.transform(), KickerLook());
    figure.transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    figure.transform().SetLocalRotation(mw::EulerDegrees({0.0f, t.figureYaw, 0.0f}));
    mw::Animator* kicker = figure.GetComponent<mw::Animator>();
    if (kicker) kicker->controller = FinishClips::KickerController(t.strike);
    auto& kickPoint = mw::GameObject::Create("Kick point", &figure.transform());
    kickPoint.transform().SetLocalPosition(t.kickPoint);

    KickRigTuning rigTuning = t.rig;
    rigTuning.ballPosition = {0.0f, t.kickPoint.y, t.minZ};
    KickRig rig = BuildKickRig(cam, rigTuning);
    mw::GameObject& ballObject = *rig.ballObject;
    MakeSceneBall(t, rig, kickPoint.transform(), kicker);
    npc.ballTransform = &ballObject.transform();

    // Created before the layout, so the player is placed before anything reads where he is.
    auto& creator = mw::GameObject::Create("OverHeadSceneCreator").AddComponent<OverHeadSceneCreator>();
    creator.playerTransform = &player.transform();
    creator.goalTransform = &goal.transform();
    creator.minX = t.minX;
    creator.maxX = t.maxX;
    creator.minY = t.minZ;
    creator.maxY = t.maxZ;
    auto& layout = mw::GameObject::Create("FinishLayout").AddComponent<FinishLayout>();
    layout.player = &player.transform();
    layout.camera = &cam.transform();
    layout.kickPoint = &kickPoint.transform();
    if (t.ballKind == FinishSceneTuning::BallKind::Delivered) layout.deliveredBall = &ballObject.transform();
    layout.cameraOffset = t.cameraOffset;
    layout.cameraFollowX = t.cameraFollowX;
    layout.deliveryFrom = t.deliveryFrom;

    auto& follower = mw::GameObject::Create("BallFollower").AddComponent<BallFollower>();
    follower.ball = &ballObject.transform();
    npc.ballFollowerTransform = &follower.transform();

    MakeKeeper(t, ballObject, kickPoint.transform());

    KickScenePieces::CreateShotCaptions(goal, t.goal, npc);

    auto& boundary = mw::GameObject::Create("CameraBoundry").AddComponent<CameraBoundry>();
    boundary.cam = &cam;
    boundary.ball = &ballObject.transform();
}

void RegisterFinishScenes() {
    using mw::SceneManager;
    SceneManager::Register(static_cast<int>(SceneNameEnum::Overhead), "Overhead", [] { BuildFinishScene(OverheadSceneTuning()); });
    SceneManager::Register(static_cast<int>(SceneNameEnum::Head), "Head", [] { BuildFinishScene(HeaderSceneTuning()); });
    SceneManager::Register(static_cast<int>(SceneNameEnum::Vole), "Vole", [] { BuildFinishScene(VolleySceneTuning()); });
    SceneManager::Register(static_cast<int>(SceneNameEnum::ThrowIn), "ThrowIn", [] { BuildThrowInDrill(); });
}
