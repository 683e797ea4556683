#pragma once
#include "engine/core/Color.h"
#include "engine/physics/Collider.h"

#include <glm/glm.hpp>

namespace mw {
class Camera;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace mw

class AimHint;
class ArrowPointer;
class Effect;
class LineController;
class PassBall;
class SpinController;
class TriangleController;

// Physics layers of the kick scenes. The ball has its own layer so that goal, keeper,
// footballer and boundary triggers (which meet every layer unless told otherwise) see it and
// a scene can keep other things apart from it.
namespace KickLayers {
constexpr int kBall = 9;
}

// Every authored value of the kick machinery, in one place for a designer.
//
// The ball is light on purpose: the kick is 250 × the aim (at most 0.9 long) applied once as a
// force over one 0.02 s physics step, so the ball leaves at 5 × |horizontal aim| / mass. The
// aim is measured in the plane facing the camera through the ball's centre, so a pull straight
// back towards the camera is partly vertical, and only the horizontal part is kicked: under a
// camera looking down at 55° a full pull back is 0.74 horizontal, sideways pulls all of it.
// With 0.15 a full pull back leaves at about 25 units per second (30 sideways or from straight
// above, 21 under a 45° camera) and a short one at 5 to 8: a driven shot and a firm pass, with
// metres as units. Drag 0.25 (a quarter of the speed per second, air and grass together) brings
// a 25 shot to about 19 after a second; the low friction (0.04, the lower of two surfaces
// wins) is the rolling resistance, so a pass rolls on. The body does not turn (the picture of
// the ball rolls instead), so no speed is spent on spin when it lands.
struct KickRigTuning {
    // Aim, spin and kick.
    float maxVectorMag = 0.9f;
    float spinDegree = 35.0f;
    float ballSpeed = 250.0f;
    float yForce = 0.007f;
    float lineMagnetude = 1.4f;
    float knockScale = 0.1f;  // an intercepted ball flies back at about 20 units per second

    // The ball.
    glm::vec3 ballPosition{0.0f};  // where it touches the ground
    float ballRadius = 0.15f;
    float mass = 0.15f;
    // When above 0, the mass is chosen when the rig is built instead, so that a full pull
    // straight back towards the main camera (as it stands then) leaves at this speed: a scene
    // whose camera looks down less steeply than 55° keeps its shots at football speed.
    float fullPullBackSpeed = 0.0f;
    float drag = 0.25f;
    float angularDrag = 0.6f;
    mw::PhysicMaterial material{0.04f, 0.04f, 0.5f, mw::PhysicMaterialCombine::Minimum,
                                mw::PhysicMaterialCombine::Maximum};
    int ballLayer = KickLayers::kBall;
    float shadowRadius = 0.22f;

    // The aim line and its arrowhead.
    float lineStartWidth = 0.13f;
    float lineEndWidth = 0.06f;
    mw::Color lineStartColor{1.0f, 1.0f, 1.0f, 0.9f};
    mw::Color lineEndColor{1.0f, 1.0f, 0.12f, 1.0f};  // its green falls to 0 at full power
    float pointerSize = 0.42f;
    bool aimHint = true;  // the pulsing ring and pull-back chevrons while nothing is aimed

    // The spin stage: a 2D view around the origin of the x/y plane, seen by its own
    // orthographic camera drawn over the scene camera. With the view 10 units tall, a portrait
    // phone (540 × 1170) shows x from −2.31 to 2.31.
    float spinOrthographicSize = 5.0f;
    float spinCameraDepth = 10.0f;
    glm::vec2 arenaMin{-2.15f, -4.2f};  // walls the small ball bounces off
    glm::vec2 arenaMax{2.15f, 2.5f};
    float spinBallRadius = 0.38f;  // about 45 pixels on a 540-pixel-wide screen
    float spinBallMass = 1.0f;
    float spinBounciness = 0.8f;
    float minX = -1.7f, maxX = 1.7f, minY = -3.7f, maxY = 1.6f;  // start area (beyond ±1.4 sideways)
    float spinSpeed = 150.0f;  // launch force: 1.8 to 3.6 units per second across the view
    float effectDuration = 0.4f, effectMaxSize = 0.65f, effectMinSize = 0.45f;
};

// The ball as the pass and shoot scenes author it: the same but for a lift a player can see.
// The default lift is far too small for this light ball to show; at 5 a tap at the lower edge
// of the spin ball (about 45 pixels below its middle) sends a full kick up at about 6 units a
// second, a chip over a defender's legs that still dips under the bar from outside the area.
inline KickRigTuning LiftedKickBall() {
    KickRigTuning t;
    t.yForce = 5.0f;
    return t;
}

// What BuildKickRig made, wired together. The scene keeps the level manager and NpcManager
// (build them first) and points NpcManager at `ballObject`.
struct KickRig {
    PassBall* ball = nullptr;
    mw::GameObject* ballObject = nullptr;
    mw::Rigidbody* body = nullptr;
    mw::SphereCollider* collider = nullptr;
    mw::Transform* ballCentre = nullptr;  // a marker at the ball's centre
    LineController* line = nullptr;
    TriangleController* triangle = nullptr;
    ArrowPointer* arrow = nullptr;
    mw::GameObject* pointer = nullptr;  // the arrowhead
    SpinController* spin = nullptr;
    mw::Camera* spinCamera = nullptr;
    Effect* effect = nullptr;
    mw::GameObject* spinStage = nullptr;  // root of the 2D view
    AimHint* hint = nullptr;              // on the ball's object; none when tuned off
};

// Builds the ball the player aims, spins and kicks (sphere with a football's panels, rigid
// body resting kinematic until the kick, sphere collider on tuning.ballLayer, blob shadow),
// the aim line with its power colour and the arrowhead, and the whole spin stage, under
// `parent`. The ball's origin is its ground contact point; the ground is expected at y = 0.
KickRig BuildKickRig(mw::Camera& mainCamera, const KickRigTuning& tuning = {}, mw::Transform* parent = nullptr);

// Starts painting the rig's pictures (the ball's skin, the spin stage's backdrop and ball, the
// hints) on worker threads, so the first pass or shot scene of a run does not paint them in
// its opening frame; the first rig built takes them, waiting for a worker still at it. Does
// nothing once started or once a rig was built. Main thread.
void PaintKickRigPicturesAhead();

// The mass at which a full pull straight back towards `camera` (whose view axis looks down at
// some angle) leaves the ground at `speed`: only the horizontal part of the pull is kicked.
float KickMassForPullBackSpeed(const mw::Camera& camera, const KickRigTuning& tuning, float speed);
