#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Texture.h"
#include "game/data/ArtRecipes.h"

#include <memory>
#include <string>

struct FootballerLook {
    const KitRecipe* kit = nullptr;     // shirt pattern; when null the shirt is plain `shirtColor`
    mw::Color shirtColor{1, 1, 1, 1};
    mw::Color shorts{0.1f, 0.1f, 0.15f, 1}, socks{1, 1, 1, 1}, skin{0.85f, 0.65f, 0.5f, 1}, hair{0.15f, 0.1f, 0.05f, 1};
    bool keeper = false;                // gloves, keeper build
    mw::Color gloves{0.95f, 0.95f, 0.9f, 1};  // the keeper's gloves
    bool autoRun = false;               // an AutoRun on the root drives "run" and "speed" from his movement
};

// The game's footballers, built of simple flat-shaded shapes on the bones FootballerClips
// poses. Every part of every footballer shares one mesh per part and one texture per shirt,
// so thirty players cost a dozen or so draw calls.
//
// Object names under the root that scene code may look up:
//   "Jersey"     the shirt: torso, with the sleeves drawn in the same material instance
//   "Hips", "Spine", "Head", "ArmL", "ArmR", "LegL", "LegR"   the bones
//   "HandL", "HandR"   points at the hands (on the arm bones)
//   "HandPoint"  keeper only: kept between his gloves every frame (KeeperHands), where a
//                caught ball is held
class FootballerArt {
public:
    // A footballer under `parent`: root at the feet, facing +z, about 1.8 units tall, bones named as the clips
    // expect, a blob shadow. The shirt (torso + sleeves) is one child object named "Jersey" whose MeshRenderer has
    // its own material instance (so setting "_MainTex"/"_Color" on it changes this player only). An Animator is on
    // the root with the controller below (outfield or keeper by look.keeper). A keeper's animator applies root
    // motion (his dives carry him); an outfield player's does not (game code moves him).
    static mw::GameObject& Create(const std::string& name, mw::Transform* parent, const FootballerLook& look);

    // Shared controllers.
    // Outfield: states "idle", "run" (bool "run"; a kick or a tackle ends in "run" while it is set, otherwise
    // in "idle"), "trip" (trigger "trip": falls and stays down), "tackle" (trigger "tackle"), "kick" (trigger
    // "kick"; its clip fires the event "contact" when the foot meets the ball). Float "speed" (default 1)
    // paces the run: its stride covers 5 units a second at 1, so a player moved at v runs at v / 5.
    // Keeper, standing in his goal facing -z (turned to yaw -180): "idle" (a ready crouch); dives from idle or a
    // centre save: "sag" (trigger "sag") towards world +x, which is his own left, "sol" (trigger "sol") towards
    // world -x; centre saves from idle: trigger "orta" (low) and "ortaust" (high), leaning to world +x when bool
    // "sagorta" is set; bool "tuttu" turns any of them into holding the ball ("hold", or lying with it after a
    // dive). The dive and save clips fire the event "catch" when the hands reach the ball.
    static std::shared_ptr<mw::AnimatorController> OutfieldController();
    static std::shared_ptr<mw::AnimatorController> KeeperController();
    // The shirt's texture for a kit (cached per recipe): the kit's pattern wrapped round the torso.
    static std::shared_ptr<mw::Texture> JerseyTexture(const KitRecipe& kit);

    static constexpr const char* kJersey = "Jersey";
    static constexpr const char* kHandL = "HandL";
    static constexpr const char* kHandR = "HandR";
    static constexpr const char* kHandPoint = "HandPoint";
    static constexpr float kHeight = 1.8f;
};

// Sets an outfield animator's "run" and "speed" from how fast its object actually moves over the
// ground, for players moved by game code that never says whether they run.
class AutoRun : public mw::Behaviour {
public:
    float runAbove = 0.6f;   // units a second: starts running above this
    float stopBelow = 0.3f;  // and stops below this
    void Start() override;
    void LateUpdate() override;
    float measuredSpeed() const { return speed_; }

private:
    glm::vec3 last_{0.0f};
    float speed_ = 0;
    bool running_ = false;
};

// Keeps the keeper's "HandPoint" between his two hands after the animator has posed them.
class KeeperHands : public mw::Behaviour {
public:
    mw::Ref<mw::Transform> handL, handR, handPoint;
    void LateUpdate() override { Place(); }
    void Place();
};
