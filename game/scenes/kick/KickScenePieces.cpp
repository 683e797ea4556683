/*
 * Turns the pictures from KickSceneArt into working scene pieces by adding rigid bodies,
 * colliders, trigger zones and the game's controllers, and sets up captions, camera and light.
 * Colours and caption texts come from the GameManager's current match and language, with fallbacks
 * when either is absent. A shooting scene calls CreatePitchWithGoal first and passes the goal it
 * returns to CreateShotCaptions, which connects the captions and confetti to the detector on that
 * goal. Out-of-play zones, goal mouth, footballers and keeper go on two physics layers that
 * CreateMainCamera removes from its culling mask, so that presses meant for the ball pass through
 * them.
 */
#include "game/scenes/kick/KickScenePieces.h"

#include <algorithm>
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtPaint.h"
#include "game/core/GameManager.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/scenes/goal/GoalDetectScript.h"
#include "game/scenes/goal/GoalKeeperController.h"
#include "game/scenes/goal/GoalText.h"
#include "game/scenes/goal/ParticleController.h"
#include "game/scenes/goal/PitchBoundry.h"
#include "game/scenes/goal/PossCollision.h"
#include "game/scenes/kick/NPCController.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassText.h"

namespace KickScenePieces {

namespace {

// Null without a GameManager or a chosen language; CreateCaptions then uses empty texts.
const LanguageSystem* Language() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->currentLanguage : nullptr;
}

// Home means team1, the side the team-mates play for. The result can be null, so callers test it
// before reading colours.
const TeamsScriptable* Team(bool home) {
    const GameManager* gm = GameManager::Instance();
    const MatchData* match = gm ? gm->matchData : nullptr;
    if (!match) return nullptr;
    return home ? match->team1 : match->team2;
}

// Shorts and socks: the club's colour when the shirt is patterned, else a darker strip.
KickSceneArt::FigureLook OutfieldLook(bool teammate) {
    KickSceneArt::FigureLook look;
    const TeamsScriptable* team = Team(teammate);
    if (team) {
        // The sides wear their club's colours the opposite way round: second-colour shorts and
        // team-colour socks for team-mates, the reverse for opponents. Without a match both stay
        // white.
        look.shorts = teammate ? team->secondColor : team->teamColor;
        look.socks = teammate ? team->teamColor : team->secondColor;
    }
    return look;
}

void OnLayer(mw::GameObject& go, int layer) { mw::Physics::SetLayer(go, layer); }

// A named object anywhere below `root`.
mw::Transform* FindBelow(mw::Transform& root, std::string_view name) {
    // Depth first: a child's whole subtree is searched before its next sibling, and the first
    // match wins. The root itself is not tested.
    for (mw::Transform* child : root.children()) {
        if (child->gameObject().name() == name) return child;
        if (mw::Transform* deeper = FindBelow(*child, name)) return deeper;
    }
    return nullptr;
}

// Picks a shirt that stands out from both clubs. Each shirt is rated by its distance to the
// closest club colour, and the highest rating wins, with a preference for shirts early in the
// list.
mw::Color KeeperShirt(const std::vector<mw::Color>& shirts) {
    if (shirts.empty()) return mw::Color::Hex(0xFF8A1F);
    std::vector<mw::Color> clubs;
    for (bool home : {true, false})
        if (const TeamsScriptable* t = Team(home)) clubs.insert(clubs.end(), {t->teamColor, t->secondColor});
    // The shirt whose nearest club colour is furthest away.
    float best = -1.0f;
    mw::Color pick = shirts.front();
    for (const mw::Color& c : shirts) {
        // Without a match there are no club colours, so every shirt keeps this 10 and the first
        // one is taken.
        float nearest = 10.0f;
        for (const mw::Color& k : clubs) nearest = std::min(nearest, ArtPaint::Distance(c, k));
        // A later shirt must beat the current pick by more than 0.05. With ratings 0.30, 0.33 and
        // 0.40 the first is picked, the second fails against 0.35 and the third replaces it.
        if (nearest > best + 0.05f) {
            best = nearest;
            pick = c;
        }
    }
    return pick;
}

}  // namespace

mw::Prefab<NPCController> FootballerTemplate(bool teammate, const FootballerTuning& tuning) {
    // The tuning is captured by value, so the template can be kept and called after the caller's
    // struct is gone.
    return [teammate, tuning](mw::Transform* parent) -> NPCController& {
        // One counter serves both sides, so numbers do not repeat between them: "Teammate 1" may
        // be followed by "Opponent 2".
        static int made = 0;
        const std::string name = (teammate ? "Teammate " : "Opponent ") + std::to_string(++made);
        mw::GameObject& root = KickSceneArt::CreateFigure(name, parent, OutfieldLook(teammate));
        OnLayer(root, kFootballerLayer);
        auto& rb = root.AddComponent<mw::Rigidbody>();
        rb.SetMass(tuning.mass);
        // Keeps the capsule upright when players bump into each other; physics would otherwise tip
        // it over.
        rb.SetFreezeRotation(true);
        auto& body = root.AddComponent<mw::CapsuleCollider>();
        body.SetRadius(tuning.bodyRadius);
        body.SetHeight(1.8f);
        // Half the height, so the capsule stands on the figure's feet at y = 0 and ends at 1.8.
        body.SetCenter({0, 0.9f, 0});
        mw::PhysicMaterial slick;
        slick.dynamicFriction = slick.staticFriction = 0.0f;
        body.SetMaterial(slick);
        // Wider than the solid body (0.6 against 0.3 by default), so a ball on the ground enters
        // the reach before it can bounce off him. As a trigger it reports the overlap without
        // pushing.
        auto& reach = root.AddComponent<mw::CapsuleCollider>();
        reach.SetIsTrigger(true);
        reach.SetRadius(tuning.reachRadius);
        reach.SetHeight(tuning.reachHeight);
        reach.SetCenter({0, tuning.reachHeight / 2, 0});

        auto& npc = root.AddComponent<NPCController>();
        npc.speed = tuning.speed;
        npc.awareDistance = tuning.awareDistance;
        npc.animator = root.GetComponent<mw::Animator>();
        npc.rb = &rb;
        if (mw::Transform* jersey = FindBelow(root.transform(), "Jersey")) npc.jersey = &jersey->gameObject();
        if (teammate) {
            mw::GameObject& halo = KickSceneArt::CreateHalo(&root.transform());
            // Hidden until something activates it through haloParent; opponents have no halo and
            // leave that field untouched.
            halo.SetActive(false);
            npc.haloParent = &halo;
        }
        return npc;
    };
}

// The ball must exist first and outlive the keeper, whose controller keeps its address.
GoalKeeperController& CreateKeeper(mw::Transform* parent, mw::GameObject& ball, const KeeperTuning& tuning) {
    KickSceneArt::FigureLook look;
    look.keeper = true;
    look.shirtColor = KeeperShirt(tuning.shirts);
    look.shorts = mw::Color::Hex(0x1B1B1B);
    look.socks = look.shirtColor;
    mw::GameObject& root = KickSceneArt::CreateFigure("Keeper", parent, look);
    root.transform().SetPosition(tuning.position);
    // Figures are built facing +z; the half turn points him down the pitch, towards -z.
    root.transform().SetRotation(mw::EulerDegrees({0, 180, 0}));
    OnLayer(root, kFootballerLayer);
    auto& rb = root.AddComponent<mw::Rigidbody>();
    // A kinematic body ignores forces and hits, so his position is left to script and animation.
    rb.SetIsKinematic(true);
    rb.SetUseGravity(false);
    auto& hands = root.AddComponent<mw::BoxCollider>();
    hands.SetIsTrigger(true);
    hands.SetSize(tuning.bodyReach);
    hands.SetCenter({0, tuning.bodyReach.y / 2, 0});
    mw::Transform* hips = FindBelow(root.transform(), "Hips");
    if (hips) {
        // Parented to the hips bone so that it follows the body through a dive, which the standing
        // box on the root cannot do. A figure without that bone gets the standing box alone.
        auto& reach = mw::GameObject::Create("Dive reach", hips);
        OnLayer(reach, kFootballerLayer);
        auto& box = reach.AddComponent<mw::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(tuning.diveReach);
        // By default the centre is at 0.9 - 0.3 = 0.6, so the box runs from 0.3 below the hips to
        // 1.5 above them.
        box.SetCenter({0, tuning.diveReach.y / 2 - 0.3f, 0});
    }
    mw::Transform* handPos = FindBelow(root.transform(), "HandPoint");

    auto& keeper = root.AddComponent<GoalKeeperController>();
    keeper.ball = &ball;
    keeper.keeperAnimator = root.GetComponent<mw::Animator>();
    // Falls back to the root, so the controller gets a usable hand position even from a figure
    // without gloves.
    keeper.handPos = handPos ? handPos : &root.transform();
    keeper.keeperSpeed = tuning.keeperSpeed;
    keeper.keeperAnimationDistance = tuning.keeperAnimationDistance;
    return keeper;
}

mw::GameObject& CreateGoal(mw::Transform* parent, const KickSceneArt::GoalLayout& layout) {
    KickSceneArt::GoalObjects goal = KickSceneArt::CreateGoal(parent, layout);
    mw::GameObject& root = *goal.root;
    auto& rb = root.AddComponent<mw::Rigidbody>();
    rb.SetIsKinematic(true);
    rb.SetUseGravity(false);
    root.AddComponent<GoalDetectScript>();
    const float hw = layout.halfWidth, h = layout.height, d = layout.depth, r = layout.postRadius;
    mw::PhysicMaterial frameFeel;
    frameFeel.bounciness = 0.5f;
    for (mw::GameObject* part : goal.frame) {
        auto& c = part->AddComponent<mw::CapsuleCollider>();
        // Both values fit posts and crossbar alike, because each part's own scale and rotation
        // apply: the default post becomes 2 × 1.28 = 2.56 tall and the bar 2 × 3.78 = 7.56 long.
        c.SetRadius(0.5f);  // the cylinder's own units: its scale makes it the post's radius
        c.SetHeight(2.0f);
        c.SetMaterial(frameFeel);
        part->AddComponent<PossCollision>();
    }
    // The net as thin solid boxes, in the goal's own space.
    mw::PhysicMaterial netFeel;
    netFeel.bounciness = 0.0f;
    netFeel.dynamicFriction = netFeel.staticFriction = 1.0f;
    auto netBox = [&](const char* name, const glm::vec3& centre, const glm::vec3& size) {
        // These objects have no rigid body of their own, so their colliders belong to the
        // kinematic body on the goal's root.
        auto& go = mw::GameObject::Create(name, &root.transform());
        go.transform().SetLocalPosition(centre);
        auto& box = go.AddComponent<mw::BoxCollider>();
        box.SetSize(size);
        box.SetMaterial(netFeel);
    };
    constexpr float t = 0.1f;
    // Half the thickness is added to each offset so that the boxes grow outwards: the back one
    // starts at the drawn net, the roof at the crossbar's top and the sides at the posts' outer
    // faces.
    netBox("Net back volume", {0, h / 2, d + t / 2}, {2 * hw + 4 * r, h + 2 * r, t});
    netBox("Net roof volume", {0, h + 2 * r + t / 2, d / 2}, {2 * hw + 4 * r, t, d + 2 * r});
    netBox("Net left volume", {-hw - 2 * r - t / 2, h / 2, d / 2 + r}, {t, h + 2 * r, d});
    netBox("Net right volume", {hw + 2 * r + t / 2, h / 2, d / 2 + r}, {t, h + 2 * r, d});

    // The ball is in once all of it is over the line: the mouth starts a ball's width behind it.
    auto& mouth = mw::GameObject::Create("Goal mouth", &root.transform());
    OnLayer(mouth, kZoneLayer);
    constexpr float kBehindLine = 0.3f;
    // The default trigger spans 0.3 to 2.0 behind the line. A ball of radius 0.15 first touches it
    // when its rear edge leaves the line, so a larger ball needs a larger kBehindLine. The goal
    // must be deeper than that value, or the box has no depth.
    mouth.transform().SetLocalPosition({0, h / 2, kBehindLine + (d - kBehindLine) / 2});
    auto& trigger = mouth.AddComponent<mw::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({2 * hw, h, d - kBehindLine});
    return root;
}

// Places the zones in world space around x = 0 and pitch.goalLineZ. The goal's own lineZ is not
// read, so both must agree, as CreatePitchWithGoal ensures.
void CreatePitchBoundaries(mw::Transform* parent, const KickSceneArt::PitchLayout& pitch,
                           const KickSceneArt::GoalLayout* goal) {
    auto& root = mw::GameObject::Create("Pitch boundaries", parent);
    constexpr float kThick = 20.0f, kTall = 40.0f, kPast = 0.3f;  // the whole ball over the line
    const float hw = pitch.halfWidth, g = pitch.goalLineZ, far = g - pitch.length;
    // The touchline zones run one zone thickness past each end of the pitch, so they also cover
    // the areas beyond the corners.
    const float span = pitch.length + 2 * kThick;
    auto zone = [&](const char* name, glm::vec3 centre, glm::vec3 size) {
        auto& go = mw::GameObject::Create(name, &root.transform());
        OnLayer(go, kZoneLayer);
        go.transform().SetPosition(centre);
        auto& box = go.AddComponent<mw::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(size);
        go.AddComponent<PitchBoundry>();
    };
    // Zones start 0.3 past their line: with the default pitch this one covers x from -54.3 to
    // -34.3. In height they reach from -1 to 39, so a rolling ball is well inside them.
    zone("Left touchline", {-hw - kPast - kThick / 2, kTall / 2 - 1, g - pitch.length / 2}, {kThick, kTall, span});
    zone("Right touchline", {hw + kPast + kThick / 2, kTall / 2 - 1, g - pitch.length / 2}, {kThick, kTall, span});
    zone("Own goal line", {0, kTall / 2 - 1, far - kPast - kThick / 2}, {2 * hw, kTall, kThick});
    // With no goal one zone closes the whole line. The return is needed because everything below
    // reads the goal's measurements.
    if (!goal) {
        zone("Goal line", {0, kTall / 2 - 1, g + kPast + kThick / 2}, {2 * hw, kTall, kThick});
        return;
    }
    // Beyond the attacked goal line: beside the goal and behind its net, never inside it.
    const float outer = goal->halfWidth + 2 * goal->postRadius;
    const float side = hw - outer;
    zone("Goal line left", {-outer - side / 2, kTall / 2 - 1, g + kPast + kThick / 2}, {side, kTall, kThick});
    zone("Goal line right", {outer + side / 2, kTall / 2 - 1, g + kPast + kThick / 2}, {side, kTall, kThick});
    // Clears the solid net: the back volume ends 0.1 behind the net's depth and this zone starts
    // 0.3 behind it.
    const float behind = goal->depth + 0.3f;
    zone("Behind the goal", {0, kTall / 2 - 1, g + behind + kThick / 2}, {2 * outer, kTall, kThick});
    // Over the net's roof.
    const float above = goal->height + 2 * goal->postRadius + 0.3f;
    // Fills the gap above the goal between the line and the zone behind it, by default from z =
    // 0.3 to 2.3 and from 2.86 upwards, just over the roof volume's top at 2.66.
    zone("Over the goal", {0, above + kTall / 2, g + kPast + (behind - kPast) / 2}, {2 * outer, kTall, behind - kPast});
}

mw::GameObject& CreatePitchWithGoal(const KickSceneArt::PitchLayout& pitch, const KickSceneArt::GoalLayout& goal) {
    KickSceneArt::PitchLayout laid = pitch;
    // The goal decides where the line is, so a goalLineZ set by the caller is overwritten in this
    // copy.
    laid.goalLineZ = goal.lineZ;
    KickSceneArt::CreatePitch(nullptr, laid);
    // The qualifier is needed: GoalLayout belongs to KickSceneArt, so an unqualified call would
    // also find that namespace's CreateGoal with the same parameters and be ambiguous.
    mw::GameObject& goalObject = KickScenePieces::CreateGoal(nullptr, goal);
    CreatePitchBoundaries(nullptr, laid, &goal);
    return goalObject;
}

Captions CreateCaptions(const glm::vec3& goalBurstAt, ParticleController** burst) {
    Captions out;
    const LanguageSystem* lang = Language();
    // Below the match screen (order 0): the scene stays loaded behind it until the next chance,
    // and a caption still up must not show through.
    mw::ui::Canvas& canvas = mw::ui::CreateCanvas("Kick captions", -5);
    mw::Transform* c = &canvas.transform();

    mw::ui::Text& goalText = mw::ui::CreateText(c, lang ? lang->goalCaption : std::string(), 260.0f, "Goal caption");
    goalText.SetRaycastTarget(false);
    goalText.SetColor(mw::Color::White());
    auto& goalRect = goalText.rectTransform();
    // Both anchors are the same point, centred and 30% up the screen, so the size below is the
    // caption's full size and does not stretch with the screen.
    goalRect.SetAnchors({0.5f, 0.3f}, {0.5f, 0.3f});
    goalRect.SetSizeDelta({1000.0f, 360.0f});
    goalRect.SetAnchoredPosition({0, 0});
    goalRect.SetLocalScale(glm::vec3(0.3f));
    // The script sits on an object of its own and reaches the text through pointers, so
    // deactivating the text object would not stop it.
    auto& goalCaption = mw::GameObject::Create("Goal text").AddComponent<GoalText>();
    goalCaption.goalText = &goalText;
    goalCaption.rectTransform = &goalRect;
    goalCaption.textColor = mw::Color::Hex(0xFFD23F);
    out.goal = &goalCaption;

    auto& burstObject = mw::GameObject::Create("Goal burst");
    burstObject.transform().SetPosition(goalBurstAt);
    auto& fx = burstObject.AddComponent<mw::ParticleSystem>();
    fx.burstCount = 160;
    fx.startSpeed = 9.0f;
    fx.coneAngle = 55.0f;
    fx.gravityModifier = 0.5f;
    fx.startLifetime = 2.2f;
    fx.startSize = 0.28f;
    fx.endSize = 0.16f;
    fx.randomHue = true;
    fx.palette = {mw::Color::Hex(0xFFD23F), mw::Color::White(), mw::Color::Hex(0x3FA9FF), mw::Color::Hex(0xFF4F6D)};
    // With a known match the confetti takes the home club's two colours plus gold and white.
    if (const TeamsScriptable* home = Team(true)) fx.palette = {home->teamColor, home->secondColor, mw::Color::Hex(0xFFD23F), mw::Color::White()};
    auto& particles = burstObject.AddComponent<ParticleController>();
    particles.hitEffect = &fx;
    // Callers that do not need the controller may pass null.
    if (burst) *burst = &particles;

    mw::ui::Text& passText = mw::ui::CreateText(c, lang ? lang->passCaption : std::string(), 110.0f, "Pass caption");
    passText.SetRaycastTarget(false);
    passText.SetColor(mw::Color::Hex(0xFFF3A0));
    passText.rectTransform().SetSizeDelta({860.0f, 170.0f});
    // Lets a longer translation shrink from 110 down to 60 to fit the box.
    passText.SetBestFit(true, 60.0f, 110.0f);
    auto& passObject = mw::GameObject::Create("Pass text");
    auto& pass = passObject.AddComponent<PassText>();
    pass.passText = &passText;
    // A child of the pass text's object, so the sparkle moves along with it.
    auto& sparkle = mw::GameObject::Create("Pass sparkle", &passObject.transform());
    auto& spark = sparkle.AddComponent<mw::ParticleSystem>();
    spark.burstCount = 60;
    spark.startSpeed = 4.0f;
    spark.coneAngle = 70.0f;
    spark.gravityModifier = 0.4f;
    spark.startSize = 0.18f;
    spark.endSize = 0.05f;
    spark.startColor = mw::Color::Hex(0xFFF3A0);
    pass.effect = &spark;
    out.pass = &pass;
    return out;
}

void CreateShotCaptions(mw::GameObject& goal, const KickSceneArt::GoalLayout& layout, NpcManager& npc) {
    ParticleController* burst = nullptr;
    // By default the confetti starts 1.2 behind the line and 0.3 above the ground.
    const Captions captions = CreateCaptions({0, 0.3f, layout.lineZ + 0.6f * layout.depth}, &burst);
    npc.passText = captions.pass;
    // The goal must carry a GoalDetectScript, which CreateGoal in this namespace adds and the one
    // in KickSceneArt does not.
    auto& detect = *goal.GetComponent<GoalDetectScript>();
    detect.goalText = captions.goal;
    detect.particleController = burst;
}

mw::Camera& CreateMainCamera(const glm::vec3& position, float pitchDownDegrees, float fieldOfView) {
    auto& go = mw::GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition(position);
    // With no turn about y the camera looks towards +z, where the attacked goal stands; a positive
    // pitch tips the view down.
    go.transform().SetRotation(mw::EulerDegrees({pitchDownDegrees, 0, 0}));
    auto& cam = go.AddComponent<mw::Camera>();
    cam.fieldOfView = fieldOfView;
    cam.farClipPlane = 400.0f;
    cam.backgroundColor = mw::Color::Hex(0x8FB8DE);
    // Clears just these two bits and keeps the rest of the mask. Code that later assigns the whole
    // mask has to clear them again, or the zones and players would take presses aimed at the ball.
    cam.cullingMask &= ~kHiddenFromPresses;
    return cam;
}

void CreateSun() {
    auto& sun = mw::GameObject::Create("Sun");
    // The 50° tilt sends the light steeply down and the 30° turn swings it from +z towards +x, so
    // shadows fall away from the camera and to the right.
    sun.transform().SetRotation(mw::EulerDegrees({50, 30, 0}));
    sun.AddComponent<mw::Light>().intensity = 1.0f;
}

}  // namespace KickScenePieces
