/*
 * Assembles the dribbling scene in code and registers it under its build index. The ball is built
 * first, because the footballer's controller, the ball's Mover and the follow camera are wired to
 * objects that must already exist. During play Mover carries the ball up the pitch, the footballer
 * chases and touches it, and pooled tacklers run at it in pairs. One countdown controller is
 * shared: the level manager starts it and the footballer stops it once he has lost the ball. Kits
 * and colours come from the match data, which may be absent.
 */
#include "game/scenes/dribbling/DribblingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/PauseWhenUnfocused.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtCache.h"
#include "game/art/FootballerArt.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/data/ContentStore.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/scenes/dribbling/BallController.h"
#include "game/scenes/dribbling/DripplingLevelManager.h"
#include "game/scenes/dribbling/FollowCamera.h"
#include "game/scenes/dribbling/Mover.h"
#include "game/scenes/dribbling/OpponentPlayerController.h"
#include "game/scenes/dribbling/OpponentPlayerCreator.h"
#include "game/scenes/dribbling/PlayerController.h"
#include "game/scenes/dribbling/PoolSystem.h"
#include "game/scenes/dribbling/StickHint.h"
#include "game/scenes/dribbling/TimerImageController.h"

#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace Drippling;
using mw::Color;

// Authored values of the scene.
constexpr float kPlayerSpeed = 6.0f;       // footballer's chase of the ball, units a second
constexpr float kForcingValue = 1.6f;      // length of each push: short touches, so the stick answers often
// Also the height of the ball's centre, so it rests on the grass at y = 0; the collider and the
// drawn sphere are sized from it too.
constexpr float kBallRadius = 0.22f;
constexpr float kPlayerDrag = 10.0f;       // the body's pushes from the ball die out at once
constexpr float kReachAhead = 0.7f;        // the centre of his reach, in front of him
constexpr float kReachRadius = 0.3f;
// The side lines stand 2 inside this and the boards 1 outside it, at x = 14 and x = 17 on the
// right.
constexpr float kPitchHalfWidth = 16.0f;
constexpr float kPitchStart = -20.0f;
// At 6 units a second he covers about 66 units in the longest countdown of 11 seconds, so the
// grass does not run out under him.
constexpr float kPitchEnd = 140.0f;
constexpr float kStripe = 2.5f;
constexpr int kCanvasOrder = -10;

// Null when there is no game manager or it holds no match; HomeLook and AwayLook then keep the
// default look.
const MatchData* Match() { return GameManager::Instance() ? GameManager::Instance()->matchData : nullptr; }

// The scale acts before the translation, so `size` does not stretch the position: a unit shape
// ends up centred on `at`.
glm::mat4 Placed(glm::vec3 at, glm::vec3 size) { return glm::scale(glm::translate(glm::mat4(1.0f), at), size); }

void BuildPitch(mw::Transform& root) {
    // Stripes across the run, so the grass visibly streams towards the player, and the lines
    // of the pitch on both sides.
    mw::MeshBuilder grass;
    int i = 0;
    // 160 units in steps of 2.5 give 64 strips. Each is centred half a strip past z, so the first
    // covers -20 to -17.5 and neighbours meet without a gap.
    for (float z = kPitchStart; z < kPitchEnd; z += kStripe, ++i) {
        const Color c = i % 2 ? Color::Hex(0x3E9E48) : Color::Hex(0x368C40);
        grass.AddPlane(Placed({0, 0, z + kStripe * 0.5f}, {2 * kPitchHalfWidth + 10.0f, 1, kStripe}), c);
    }
    // The two greens are given to the mesh strip by strip, so one mesh and one untinted material
    // serve the whole pitch.
    auto grassMat = mw::Material::Create("Grass");
    mw::GameObject& pitch = mw::GameObject::Create("Pitch", &root);
    pitch.AddComponent<mw::MeshRenderer>(grass.Build("Pitch"), grassMat);

    mw::MeshBuilder lines;
    const float length = kPitchEnd - kPitchStart;
    // The side lines are 160 long and centred at z = 60. A box 0.02 high centred at 0.01 has its
    // top just above the grass, so the two surfaces don't flicker against each other.
    for (float side : {-1.0f, 1.0f})
        lines.AddBox(Placed({side * (kPitchHalfWidth - 2.0f), 0.01f, kPitchStart + length * 0.5f}, {0.14f, 0.02f, length}));
    // A halfway line and circle a little up the pitch give the run a landmark to pass.
    lines.AddBox(Placed({0, 0.01f, 30.0f}, {2 * (kPitchHalfWidth - 2.0f), 0.02f, 0.14f}));
    // The circle has radius 5 around z = 30. Its length of 31.4 split into 48 gives 0.65 a piece,
    // and the pieces are 0.7 long, so they overlap slightly. Turning each by its own angle lays
    // its long side along the circle.
    for (int k = 0; k < 48; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / 48.0f;
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {std::sin(a) * 5.0f, 0.01f, 30.0f + std::cos(a) * 5.0f});
        m = glm::rotate(m, a, {0, 1, 0});
        lines.AddBox(glm::scale(m, {0.7f, 0.02f, 0.14f}));
    }
    auto lineMat = mw::Material::Create("Lines");
    lineMat->SetColor(Color::Hex(0xF2F2EC));
    mw::GameObject& marks = mw::GameObject::Create("Lines", &root);
    marks.AddComponent<mw::MeshRenderer>(lines.Build("Lines"), lineMat);

    // Advertising boards beyond the lines: a band of colour that moves past at the sides.
    mw::MeshBuilder boards;
    int b = 0;
    // Boards 5.9 long every 6 units leave a gap of 0.1 between them. That makes 27 a side; the
    // last starts at z = 136 and so reaches a little past the end of the grass.
    for (float z = kPitchStart; z < kPitchEnd; z += 6.0f, ++b) {
        const Color c = b % 3 == 0 ? Color::Hex(0x1F4FA0) : (b % 3 == 1 ? Color::Hex(0xE8E8E8) : Color::Hex(0xC0392B));
        for (float side : {-1.0f, 1.0f})
            boards.AddBox(Placed({side * (kPitchHalfWidth + 1.0f), 0.45f, z + 3.0f}, {0.2f, 0.9f, 5.9f}), c);
    }
    mw::GameObject& boardGo = mw::GameObject::Create("Boards", &root);
    boardGo.AddComponent<mw::MeshRenderer>(boards.Build("Boards"), mw::Material::Create("Boards"));
}

mw::GameObject& BuildBall(mw::Transform& root) {
    mw::GameObject& ball = mw::GameObject::Create("Ball", &root);
    ball.SetTag("ball");
    ball.transform().SetPosition({0, kBallRadius, 1.6f});
    auto& body = ball.AddComponent<mw::Rigidbody>();
    // Gravity and collisions don't move a kinematic body, so the ball keeps its height and travels
    // only as the scripts move it.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    ball.AddComponent<mw::SphereCollider>().SetRadius(kBallRadius);
    ball.AddComponent<BallController>().rb = &body;
    // White with dark patches, so its roll shows.
    mw::MeshBuilder look;
    look.AddSphere(glm::mat4(1.0f), Color::White(), 16, 12);
    const glm::vec3 patches[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // The sphere has radius 0.5 before scaling. A patch centred at 0.36 with radius 0.16 reaches
    // 0.52, so just its cap shows through the white.
    for (const glm::vec3& d : patches)
        look.AddSphere(Placed(d * 0.36f, glm::vec3(0.32f)), Color::Hex(0x202020), 8, 6);
    mw::GameObject& mesh = mw::GameObject::Create("BallMesh", &ball.transform());
    // The scale sits on the child and not on the ball, so the collider's radius on the parent
    // stays in plain world units.
    mesh.transform().SetLocalScale(glm::vec3(2 * kBallRadius));
    mesh.AddComponent<mw::MeshRenderer>(look.Build("Ball"), mw::Material::Create("Ball"));
    auto& shadow = ball.AddComponent<mw::BlobShadow>();
    shadow.radius = 0.3f;
    shadow.opacity = 0.5f;
    return ball;
}

// A kit texture wins and also gives the shorts and socks; without one the team's plain colours are
// used, and without a match the defaults of the look stay.
FootballerLook HomeLook(const MatchData* match) {
    FootballerLook look;
    look.autoRun = true;
    if (match && match->homeTeamJerseyTexture) {
        look.kit = match->homeTeamJerseyTexture;
        look.shorts = match->homeTeamJerseyTexture->secondary;
        look.socks = match->homeTeamJerseyTexture->primary;
    } else if (match && match->team1) {
        look.shirtColor = match->team1->teamColor;
        look.shorts = match->team1->secondColor;
        look.socks = match->team1->teamColor;
    }
    return look;
}

// Same order of choice as HomeLook, but the plain colours are swapped: the shirt takes the second
// colour and the shorts the team colour. AdjustJersey of the tackler falls back to the same second
// colour, so the two must agree.
FootballerLook AwayLook(const MatchData* match) {
    FootballerLook look;
    look.autoRun = true;
    look.skin = Color::Hex(0xC68E64);
    look.hair = Color::Hex(0x1A1410);
    if (match && match->awayTeamJerseyTexture) {
        look.kit = match->awayTeamJerseyTexture;
        look.shorts = match->awayTeamJerseyTexture->secondary;
        look.socks = match->awayTeamJerseyTexture->primary;
    } else if (match && match->team2) {
        look.shirtColor = match->team2->secondColor;
        look.shorts = match->team2->teamColor;
        look.socks = match->team2->secondColor;
    }
    return look;
}

// Searches depth first and returns the first child with that name, or null. The starting transform
// itself is not compared.
mw::GameObject* FindDeep(mw::Transform& t, const char* name) {
    for (mw::Transform* c : t.children()) {
        if (c->gameObject().name() == name) return &c->gameObject();
        if (mw::GameObject* found = FindDeep(*c, name)) return found;
    }
    return nullptr;
}

PlayerController& BuildFootballer(mw::Transform& root, mw::GameObject& ball) {
    mw::GameObject& player = FootballerArt::Create("Player", &root, HomeLook(Match()));
    player.SetTag("player");
    auto& body = player.AddComponent<mw::Rigidbody>();
    body.SetUseGravity(false);
    // Collisions can neither tip him over nor lift him off the grass; his controller still turns
    // him by setting the transform.
    body.SetConstraints(mw::kFreezeRotation | mw::kFreezePositionY);
    body.SetDrag(kPlayerDrag);
    // His body: the ball cannot pass through it, so he runs up to the ball, never onto it.
    auto& capsule = player.AddComponent<mw::CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    // Half of the 1.8 height, so the capsule starts at the ground.
    capsule.SetCenter({0.0f, 0.9f, 0.0f});
    // His reach: the ball is touched when it comes to his feet, just in front of him.
    auto& reach = player.AddComponent<mw::SphereCollider>();
    reach.SetIsTrigger(true);
    reach.SetRadius(kReachRadius);
    // The reach covers 0.4 to 1.0 in front of him. With the ball's radius of 0.22 it fires at a
    // distance of about 1.22, well before the ball meets the capsule at 0.52, so he kicks the ball
    // before he bumps into it.
    reach.SetCenter({0.0f, 0.25f, kReachAhead});
    auto& pc = player.AddComponent<PlayerController>();
    pc.speed = kPlayerSpeed;
    pc.forcingValue = kForcingValue;
    pc.playerAnimator = player.GetComponent<mw::Animator>();
    pc.ballController = ball.GetComponent<BallController>();
    pc.ballTransform = &ball.transform();
    pc.playerSettings = &Content().DribblingSettings();
    pc.rb = &body;
    pc.capsuleCollider = &capsule;
    // Null if the figure has no such child; his AdjustJersey then leaves the shirt alone.
    pc.jerseyObject = FindDeep(player.transform(), FootballerArt::kJersey);
    // Mover reads its speed from the settings of this controller, so it can be added only once the
    // controller exists.
    ball.AddComponent<Mover>().playerController = &pc;
    return pc;
}

OpponentPlayerController& MakeTackler(mw::Transform* parent) {
    mw::GameObject& go = FootballerArt::Create("Tackler", parent, AwayLook(Match()));
    auto& body = go.AddComponent<mw::Rigidbody>();
    // He is moved by setting his position in Chase, so physics must not push him as well.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& reach = go.AddComponent<mw::SphereCollider>();
    reach.SetIsTrigger(true);
    reach.SetRadius(0.4f);
    // Ball and reach meet at about 0.35 + 0.4 + 0.22 = 0.97 in front of him, inside the 2.0 at
    // which he starts his tackle, so the slide normally begins before the touch.
    reach.SetCenter({0.0f, 0.3f, 0.35f});
    auto& opponent = go.AddComponent<OpponentPlayerController>();
    opponent.opponentAnimator = go.GetComponent<mw::Animator>();
    opponent.jersey = FindDeep(go.transform(), FootballerArt::kJersey);
    return opponent;
}

// A white ring (or, with inner 0, a disc) with soft edges, painted once: the radial fill of the
// countdown sweeps over it, so what drains is round.
const std::shared_ptr<mw::Texture>& RingTexture(float inner) {
    auto paint = [](float innerShare) {
        constexpr int kSize = 256;
        mw::PixelBuffer img(kSize, kSize);
        const float outer = kSize * 0.5f - 1.0f;
        const float in = outer * innerShare;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Distance from the pixel's centre to the middle of the image, hence the 0.5.
                const float d = std::hypot(x + 0.5f - kSize * 0.5f, y + 0.5f - kSize * 0.5f);
                // Alpha falls from 1 to 0 over the last pixel at each edge. With outer = 127, a
                // distance of 126.5 gives 0.5 and 130 gives 0; the ring's inner edge fades in the
                // same way from about 94.
                const float a = std::clamp(outer - d, 0.0f, 1.0f) * (innerShare > 0 ? std::clamp(d - in, 0.0f, 1.0f) : 1.0f);
                if (a > 0) img.SetPixel(x, y, Color(1, 1, 1, a));
            }
        return mw::Texture::Create(std::move(img));
    };
    // Both textures are painted on the first call, whichever one is asked for.
    static const std::shared_ptr<mw::Texture> disc = paint(0.0f);
    static const std::shared_ptr<mw::Texture> ring = paint(0.74f);
    // The argument only picks between the two: every value above 0 returns the same ring, with its
    // hole at 0.74 of the radius.
    return inner > 0 ? ring : disc;
}

void BuildCountdown(mw::Transform& canvas, TimerImageController& timer) {
    using namespace mw::ui;
    RectTransform& holder = CreateUIObject("Countdown", &canvas);
    holder.Place({0.5f, 0.0f}, {0.0f, 60.0f}, {300.0f, 300.0f});
    // Stretching by an equal inset keeps the shape round: 12 a side leaves 276 of the holder's
    // 300.
    auto disc = [&](const char* name, float inset, Color color, bool ringShape) -> Image& {
        Image& img = CreateImage(&holder, name);
        img.rectTransform().Stretch(inset, inset, inset, inset);
        img.SetSprite(RingTexture(ringShape ? 1.0f : 0.0f));
        img.SetType(ImageType::Filled);
        img.SetFillMethod(FillMethod::Radial360);
        img.SetFillAmount(1.0f);
        img.SetColor(color);
        img.SetRaycastTarget(false);
        return img;
    };
    // Created from back to front, so the dark disc lies under the faint track, the track under the
    // yellow ring, and the number on top.
    disc("Back", 0.0f, Color::Hex(0x0B1730, 0.8f), false);
    disc("Track", 12.0f, Color(1, 1, 1, 0.18f), true);
    Image& ring = disc("Ring", 12.0f, Color::Hex(0xFFD23F), true);
    ring.SetFillOrigin(FillOrigin::Top);
    ring.SetFillClockwise(false);
    Text& seconds = CreateText(&holder, "", 120.0f, "Seconds");
    seconds.rectTransform().Stretch();
    seconds.SetBold(true);
    seconds.SetAlignment(mw::TextAlign::Center, mw::TextVAlign::Middle);
    seconds.SetRaycastTarget(false);
    // Only the ring and the number are handed over; the back and the track stay full, so the
    // drained part still shows as a faint circle.
    timer.image = &ring;
    timer.secondsText = &seconds;
}

mw::ui::Joystick& BuildStick(mw::Transform& canvas) {
    using namespace mw::ui;
    // Low in the middle of a portrait screen, where either thumb rests.
    Joystick& stick = CreateJoystick(&canvas, "Joystick");
    // The cast is unchecked and relies on the joystick's transform being a RectTransform, as for
    // other UI objects.
    static_cast<RectTransform&>(stick.transform()).Place({0.5f, 1.0f}, {0.0f, -170.0f}, {470.0f, 470.0f});
    RectTransform& hint = CreateUIObject("StickHint", &canvas);
    hint.Place({0.5f, 1.0f}, {0.0f, -290.0f}, {860.0f, 230.0f});
    Image& left = CreateIcon(&hint, ArtCache::Icon(IconArt::Kind::Back, 128, Color::White()), "Left");
    left.rectTransform().Place({0.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f});
    left.SetColor(Color(1, 1, 1, 0.8f));
    Image& right = CreateIcon(&hint, ArtCache::Icon(IconArt::Kind::Next, 128, Color::White()), "Right");
    right.rectTransform().Place({1.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f});
    right.SetColor(Color(1, 1, 1, 0.8f));
    hint.gameObject().AddComponent<StickHint>().joystick = &stick;
    return stick;
}

}  // namespace

// Wires everything by hand, so a new object must be created before the line that points to it. The
// pieces that use Instance(), the level manager and the tackler creator, need no link from the
// footballer or the tacklers.
void BuildDribblingScene() {
    // A skill scene stands still while the player is away.
    mw::PauseWhenUnfocused::AddToScene();
    mw::GameObject& root = mw::GameObject::Create("Dribbling");

    mw::GameObject& ball = BuildBall(root.transform());
    PlayerController& player = BuildFootballer(root.transform(), ball);

    mw::GameObject& cameraGo = mw::GameObject::Create("Main Camera", &root.transform());
    cameraGo.SetTag("MainCamera");
    auto& camera = cameraGo.AddComponent<mw::Camera>();
    camera.fieldOfView = 64.0f;
    camera.backgroundColor = Color::Hex(0x23324F);
    // Its Start and LateUpdate do nothing without a target, so the footballer is given here.
    cameraGo.AddComponent<FollowCamera>().target = &player.transform();

    BuildPitch(root.transform());

    // Below the match screen: the scene stays loaded behind it after the result, and the match
    // screen's buttons must get the presses and be drawn over the countdown and the stick.
    mw::ui::Canvas& canvas = mw::ui::CreateCanvas("DribblingCanvas", kCanvasOrder);
    mw::Transform& canvasRect = *canvas.rectTransform();
    auto& timer = canvas.gameObject().AddComponent<TimerImageController>();
    BuildCountdown(canvasRect, timer);
    // Without a stick the controller reads 0 on both axes and he kicks straight ahead.
    player.joystick = &BuildStick(canvasRect);
    player._timerImageController = &timer;

    auto& level = mw::GameObject::Create("LevelManager", &root.transform()).AddComponent<DripplingLevelManager>();
    // The same timer the footballer holds: Start of the level manager gives it the seconds to
    // count.
    level.timerImageController = &timer;

    mw::GameObject& spawner = mw::GameObject::Create("OpponentPlayerCreator", &root.transform());
    auto& pool = spawner.AddComponent<PoolSystem>();
    pool.tacklerParent = &root.transform();
    // The pool gets a function and not a finished object, so each call makes a separate tackler
    // with his own body, reach and controller.
    pool.opponentTemplate = [](mw::Transform* parent) -> OpponentPlayerController& { return MakeTackler(parent); };
    auto& creator = spawner.AddComponent<OpponentPlayerCreator>();
    creator.poolSystem = &pool;
    creator.playerTransform = &player.transform();
}

void RegisterDribblingScene() {
    // Nothing is built here; the builder is only handed to the scene manager, under the number
    // other code uses to name this scene.
    mw::SceneManager::Register(static_cast<int>(SceneNameEnum::Drippling), "Drippling", [] { BuildDribblingScene(); });
}
