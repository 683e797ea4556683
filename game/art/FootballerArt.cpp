/*
 * Builds a player as a tree of bones with simple meshes hung on them, and supplies the animation
 * graphs and helper components that move it. Meshes, the base material and both controllers are
 * made on first use and shared by all players; colours and the shirt texture are set for each one.
 * Create sets up the shirt before the arms, because the sleeves borrow its material. Outfield
 * players are moved by other code, and AutoRun turns that movement into the run animation, while a
 * keeper applies root motion and has a point kept between his hands.
 */
#include "game/art/FootballerArt.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/ArtCache.h"
#include "game/art/ArtPaint.h"
#include "game/art/FootballerClips.h"
#include "game/art/LowPoly.h"

#include <algorithm>
#include <cmath>
#include <functional>

using mw::Color;
using mw::GameObject;
using mw::Material;
using mw::Mesh;
using mw::MeshBuilder;
using mw::MeshRenderer;
using mw::Transform;

namespace {

constexpr float kPi = 3.14159265359f;  // hair line angles
constexpr int kJerseyTextureSize = 256;
constexpr float kRunClipSpeed = 5.0f;  // units a second the run clip's stride covers at speed 1
const Color kBoot = Color::Hex(0x1a1a1e);
const Color kEye = Color::Hex(0x20160f);
// Points of a kit pattern (KitArt::Pattern) that are in the first colour for every pattern,
// and, for halves, in the second: plain parts of the shirt (caps, sleeves) sample these.
constexpr glm::vec2 kPrimaryUv{0.3f, 0.04f};
constexpr glm::vec2 kRightHalfUv{0.58f, 0.04f};

using Ring = LowPoly::Ring;

// Passes kPrimaryUv on with every call, so the end caps of a shirt part take the first kit colour
// and not some other spot of the pattern.
void Loft(MeshBuilder& b, const std::vector<Ring>& rings, int sides, const Color& c, bool capTop = true,
          bool capBottom = true) {
    LowPoly::Loft(b, rings, sides, c, capTop, capBottom, kPrimaryUv);
}
void Ball(MeshBuilder& b, glm::vec3 centre, glm::vec3 r, const Color& c, int slices = 10, int stacks = 7,
          const std::function<float(float)>& maxPolar = nullptr) {
    LowPoly::Ball(b, centre, r, c, slices, stacks, maxPolar);
}
void Box(MeshBuilder& b, glm::vec3 centre, glm::vec3 size, const Color& c) { LowPoly::Box(b, centre, size, c); }
std::shared_ptr<Mesh> Make(const char* name, const std::function<void(MeshBuilder&)>& build) {
    return LowPoly::Make(name, build);
}

// The same mesh with every texture coordinate at one point: a part in one colour of the kit.
std::shared_ptr<Mesh> AtUv(std::shared_ptr<Mesh> m, glm::vec2 uv) {
    // Changes the mesh it is given and returns that same mesh, not a copy. Pass one made for this
    // purpose: this is why each side has its own sleeve mesh though the shapes are identical.
    for (mw::MeshVertex& v : m->vertices()) v.uv = uv;
    m->MarkDirty();
    return m;
}

// Every part's mesh, made once and shared by all footballers.
struct Parts {
    std::shared_ptr<Mesh> torso, torsoKeeper, collar, neck, head, hair, sleeveL, sleeveR, sleeveLongL, sleeveLongR, forearm, glove,
        shortsWaist, shortsLeg, thigh, sock;
    static const Parts& Get() {
        // Built on the first call and kept until the program ends. Every footballer holds the same
        // mesh objects, so changing one vertex later would change all players.
        static const Parts parts = Build();
        return parts;
    }
    static Parts Build() {
        Parts p;
        // Each ring gives a height, then a half-width and a half-depth. k widens the body but not
        // its height, so both torsos fit the same skeleton: the shoulders go from 0.2 to 0.214 for
        // the keeper. The inner function copies k because it outlives this call's argument.
        auto torso = [](float k) {
            return [k](MeshBuilder& b) {
                Loft(b,
                     {{-0.08f, 0.165f * k, 0.112f * k},
                      {0.18f, 0.168f * k, 0.115f * k},
                      {0.38f, 0.2f * k, 0.125f * k},
                      {0.5f, 0.2f * k, 0.118f * k},
                      {0.56f, 0.12f * k, 0.085f * k}},
                     8, Color::White());
            };
        };
        p.torso = Make("Torso", torso(1.0f));
        p.torsoKeeper = Make("Keeper torso", torso(1.07f));
        p.collar = Make("Collar", [](MeshBuilder& b) {
            // Left open at both ends so that the neck can pass through it.
            Loft(b, {{0.53f, 0.075f, 0.068f, 0.005f}, {0.585f, 0.068f, 0.06f, 0.005f}}, 8, Color::White(), false, false);
        });
        p.neck = Make("Neck", [](MeshBuilder& b) {
            // The lower end is hidden in the torso, which reaches 0.56, and the upper end in the
            // head, which starts at about 0.585. It can therefore do without a bottom cap.
            Loft(b, {{0.48f, 0.05f, 0.05f}, {0.64f, 0.045f, 0.045f}}, 6, Color::White(), true, false);
        });
        p.head = Make("Head", [](MeshBuilder& b) {
            Ball(b, {0, 0.15f, 0}, {0.1f, 0.125f, 0.11f}, Color::White(), 10, 7);
            // Ears, nose and eyes: skin-tinted bumps and dark eyes (vertex colour times the skin).
            Ball(b, {0.098f, 0.14f, -0.005f}, {0.02f, 0.035f, 0.025f}, Color::White(), 5, 3);
            Ball(b, {-0.098f, 0.14f, -0.005f}, {0.02f, 0.035f, 0.025f}, Color::White(), 5, 3);
            Box(b, {0, 0.13f, 0.108f}, {0.026f, 0.045f, 0.03f}, Color(0.93f, 0.9f, 0.9f));
            // White vertices take the skin tint unchanged; this near-black stays dark under any
            // tint, so the eyes need no material of their own.
            Box(b, {0.038f, 0.165f, 0.1f}, {0.024f, 0.02f, 0.02f}, kEye);
            Box(b, {-0.038f, 0.165f, 0.1f}, {0.024f, 0.02f, 0.02f}, kEye);
        });
        // A slightly larger shell over the head, cut off at an angle that depends on the
        // direction. The angle from the top is 0.36 pi (about 65 degrees) where the cosine is 1
        // and 0.6 pi (108 degrees) on the opposite side, with a smooth change between them.
        p.hair = Make("Hair", [](MeshBuilder& b) {
            // Down to the brow in front, to the nape behind.
            Ball(b, {0, 0.155f, -0.004f}, {0.108f, 0.133f, 0.118f}, Color::White(), 10, 4,
                 [](float az) { return kPi * (0.36f + 0.24f * (0.5f - 0.5f * std::cos(az))); });
        });
        auto sleeve = [](MeshBuilder& b) {
            // The ball rounds the shoulder and hides the open top of the tube when the arm turns.
            // Arm parts hang down from the shoulder, so their heights are negative.
            Ball(b, {0, -0.01f, 0}, {0.068f, 0.06f, 0.068f}, Color::White(), 8, 4);
            Loft(b, {{-0.26f, 0.06f, 0.058f}, {-0.01f, 0.068f, 0.066f}}, 8, Color::White(), false, true);
        };
        auto longSleeve = [](MeshBuilder& b) {
            Ball(b, {0, -0.01f, 0}, {0.07f, 0.06f, 0.07f}, Color::White(), 8, 4);
            Loft(b, {{-0.5f, 0.05f, 0.048f}, {-0.26f, 0.058f, 0.056f}, {-0.01f, 0.07f, 0.068f}}, 8, Color::White(),
                 false, true);
        };
        // Sleeves are in the shirt's first colour (halves: the colour of their side).
        p.sleeveL = AtUv(Make("Sleeve left", sleeve), kPrimaryUv);
        p.sleeveR = AtUv(Make("Sleeve right", sleeve), kRightHalfUv);
        p.sleeveLongL = AtUv(Make("Long sleeve left", longSleeve), kPrimaryUv);
        p.sleeveLongR = AtUv(Make("Long sleeve right", longSleeve), kRightHalfUv);
        // Starts at -0.24, just inside the short sleeve that ends at -0.26, so no gap shows at the
        // cuff. The hand is part of this mesh, since there is no elbow bone and the arm swings as
        // one piece.
        p.forearm = Make("Forearm", [](MeshBuilder& b) {
            Loft(b, {{-0.5f, 0.038f, 0.036f}, {-0.24f, 0.05f, 0.048f}}, 6, Color::White());
            Ball(b, {0, -0.545f, 0.005f}, {0.036f, 0.052f, 0.044f}, Color::White(), 6, 4);
        });
        p.glove = Make("Glove", [](MeshBuilder& b) {
            // The cuff is wider than the end of the long sleeve and overlaps it, from -0.47 to the
            // sleeve's end at -0.5.
            Loft(b, {{-0.54f, 0.06f, 0.056f}, {-0.47f, 0.058f, 0.054f}}, 6, Color::White());
            Ball(b, {0, -0.575f, 0.008f}, {0.05f, 0.07f, 0.06f}, Color::White(), 6, 4);
            Box(b, {-0.052f, -0.56f, 0.03f}, {0.025f, 0.06f, 0.03f}, Color::White());  // the thumb
        });
        p.shortsWaist = Make("Shorts", [](MeshBuilder& b) {
            Loft(b, {{-0.12f, 0.19f, 0.122f}, {0.03f, 0.175f, 0.118f}, {0.1f, 0.17f, 0.116f}}, 8, Color::White());
        });
        p.shortsLeg = Make("Shorts leg", [](MeshBuilder& b) {
            Loft(b, {{-0.26f, 0.088f, 0.09f}, {0.02f, 0.095f, 0.1f}}, 8, Color::White());
        });
        // Leg parts overlap their neighbours in the same way: the shorts end at -0.26 and the
        // thigh starts at -0.22, the thigh ends at -0.52 and the sock starts at -0.5. Keep the
        // overlap when changing a length.
        p.thigh = Make("Thigh", [](MeshBuilder& b) {
            Loft(b, {{-0.52f, 0.055f, 0.058f}, {-0.36f, 0.066f, 0.07f}, {-0.22f, 0.07f, 0.074f}}, 7, Color::White());
        });
        p.sock = Make("Sock", [](MeshBuilder& b) {
            Loft(b, {{-0.83f, 0.045f, 0.048f}, {-0.62f, 0.056f, 0.062f}, {-0.5f, 0.058f, 0.062f}}, 7, Color::White());
            // The boot, dark whatever the socks' colour: sole on the ground, toe forward.
            Loft(b, {{-0.93f, 0.05f, 0.11f, 0.04f}, {-0.87f, 0.052f, 0.105f, 0.035f}, {-0.82f, 0.046f, 0.06f, 0.0f}}, 8,
                 kBoot);
        });
        return p;
    }
};

const std::shared_ptr<Material>& PlainMaterial() {
    static const auto m = Material::Create("Footballer");
    return m;
}

// The position is relative to the parent bone, so moving a bone here also moves everything below
// it.
Transform& Bone(const char* name, Transform& parent, glm::vec3 at) {
    Transform& t = GameObject::Create(name, &parent).transform();
    t.SetLocalPosition(at);
    return t;
}

MeshRenderer& Part(const char* name, Transform& bone, const std::shared_ptr<Mesh>& mesh, const Color& color) {
    GameObject& go = GameObject::Create(name, &bone);
    MeshRenderer& r = go.AddComponent<MeshRenderer>(mesh, PlainMaterial());
    // The tint is set through the renderer and not on PlainMaterial, which is the starting point
    // for the parts of all players.
    r.material().SetColor(color);
    return r;
}

// The kit's trim colour for collar and cuffs: the second colour, or a neutral when it would not show.
Color Trim(const FootballerLook& look) {
    // Without a kit there is no second colour, so a darker shade of the shirt is used.
    if (!look.kit) return ArtPaint::Shade(look.shirtColor, 0.7f);
    const KitRecipe& k = *look.kit;
    // Two kit colours that are too close would hide the collar. In that case a light shirt gets a
    // dark trim and a darker shirt a white one.
    if (ArtPaint::Distance(k.primary, k.secondary) > 0.25f) return k.secondary;
    return ArtPaint::Luma(k.primary) > 0.6f ? Color::Hex(0x1b2a4a) : Color::White();
}

}  // namespace

std::shared_ptr<mw::Texture> FootballerArt::JerseyTexture(const KitRecipe& kit) {
    // The size is fixed here, so all callers ask the cache for the same version of a kit's
    // pattern.
    return ArtCache::KitPattern(kit, kJerseyTextureSize);
}

GameObject& FootballerArt::Create(const std::string& name, Transform* parent, const FootballerLook& look) {
    const Parts& parts = Parts::Get();
    GameObject& root = GameObject::Create(name, parent);
    Transform& r = root.transform();

    // Bone names come from FootballerClips because the clips and controllers refer to them.
    // Heights add up through the tree: hips at 0.93, spine at 0.97 and head at 1.53 above the
    // root.
    Transform& hips = Bone(FootballerClips::kHips, r, {0, 0.93f, 0});
    Transform& spine = Bone(FootballerClips::kSpine, hips, {0, 0.04f, 0});
    Transform& head = Bone(FootballerClips::kHead, spine, {0, 0.56f, 0});

    // The shirt: the torso's renderer owns the material instance; the sleeves draw with it too,
    // so whatever scene code sets on the jersey's material dresses the whole shirt.
    GameObject& jersey = GameObject::Create(kJersey, &spine);
    MeshRenderer& shirt = jersey.AddComponent<MeshRenderer>(look.keeper ? parts.torsoKeeper : parts.torso, PlainMaterial());
    // This call must come before the sleeves ask for sharedMaterial below; otherwise they would
    // not be given the material that is dressed here.
    Material& shirtMat = shirt.material();
    shirtMat.SetName(name + " shirt");
    if (look.kit) {
        shirtMat.SetMainTexture(JerseyTexture(*look.kit));
        // White leaves the texture's colours as they are, since the material colour multiplies
        // them.
        shirtMat.SetColor(Color::White());
    } else {
        shirtMat.SetColor(look.shirtColor);
    }
    Part("Collar", spine, parts.collar, Trim(look));
    Part("Neck", spine, parts.neck, look.skin);
    Part("Face", head, parts.head, look.skin);
    Part("Hair", head, parts.hair, look.hair);

    for (int side : {-1, 1}) {
        const bool left = side < 0;
        const float s = static_cast<float>(side);
        // The left side has negative x. A keeper's arms sit five per cent further out, 0.236
        // instead of 0.225, to match his wider torso.
        Transform& arm = Bone(left ? FootballerClips::kArmL : FootballerClips::kArmR, spine, {0.225f * s * (look.keeper ? 1.05f : 1.0f), 0.47f, 0});
        GameObject& sleeve = GameObject::Create("Sleeve", &arm);
        const auto& sleeveMesh = look.keeper ? (left ? parts.sleeveLongL : parts.sleeveLongR) : (left ? parts.sleeveL : parts.sleeveR);
        // The sleeve uses the shirt's material directly and is not built with Part, which would
        // give it a plain tint of its own.
        sleeve.AddComponent<MeshRenderer>(sleeveMesh, shirt.sharedMaterial());
        if (look.keeper) Part("Glove", arm, parts.glove, look.gloves);
        else Part("Forearm", arm, parts.forearm, look.skin);
        // An empty bone in the middle of the hand or glove, without a mesh. It follows the arm and
        // marks where the hand is.
        Bone(left ? kHandL : kHandR, arm, {0, look.keeper ? -0.58f : -0.55f, 0.01f});

        Transform& leg = Bone(left ? FootballerClips::kLegL : FootballerClips::kLegR, hips, {0.095f * s, -0.02f, 0});
        Part("Shorts", leg, parts.shortsLeg, look.shorts);
        Part("Thigh", leg, parts.thigh, look.skin);
        Part("Sock", leg, parts.sock, look.socks);
    }
    Part("Shorts", hips, parts.shortsWaist, look.shorts);

    mw::BlobShadow& shadow = root.AddComponent<mw::BlobShadow>();
    shadow.radius = 0.42f;
    shadow.opacity = 0.4f;

    mw::Animator& animator = root.AddComponent<mw::Animator>();
    animator.controller = look.keeper ? KeeperController() : OutfieldController();
    // Keeper clips may move the root themselves. For the others the root must move only by outside
    // code, as that is the movement AutoRun measures.
    animator.applyRootMotion = look.keeper;

    // Keepers are left out because their controller has neither the "run" nor the "speed"
    // parameter.
    if (look.autoRun && !look.keeper) root.AddComponent<AutoRun>();
    if (look.keeper) {
        // The point hangs from the root and not from a hand, since it has to lie between the two.
        GameObject& point = GameObject::Create(kHandPoint, &r);
        KeeperHands& hands = root.AddComponent<KeeperHands>();
        // These paths spell out the bone names and their nesting, so renaming or moving a bone
        // above means changing them too.
        hands.handL = r.Find("Hips/Spine/ArmL/HandL");
        hands.handR = r.Find("Hips/Spine/ArmR/HandR");
        hands.handPoint = &point.transform();
        // Placed once now, so the point is already right before any update has run.
        hands.Place();
    }
    return root;
}

// Without this the first update would measure the distance from the initial value of last_ and
// could show a burst of speed.
void AutoRun::Start() { last_ = transform().position(); }

// Measures speed from the change in position, so it works whatever moves the player. The smoothing
// closes dt * 12 of the gap each frame: at 60 frames a second that is a fifth, so from rest
// towards 5 it goes 1.0, then 1.8. The limit of 1 stops a long frame from overshooting.
void AutoRun::LateUpdate() {
    const float dt = mw::Time::deltaTime();
    const glm::vec3 p = transform().position();
    // Height is left out, so rising or falling does not count as running.
    const glm::vec2 moved(p.x - last_.x, p.z - last_.z);
    last_ = p;
    // A frame without time would divide by zero. The position has already been stored, so a move
    // made in such a frame is dropped and does not appear later as a jump in speed.
    if (dt <= 0) return;
    // Smoothed over a few frames so one uneven physics step does not flicker the stride.
    speed_ += (glm::length(moved) / dt - speed_) * std::min(1.0f, dt * 12.0f);
    mw::Animator* a = gameObject().GetComponent<mw::Animator>();
    if (!a) return;
    // Two thresholds keep the state steady: between stopBelow and runAbove it stays as it was, so
    // a speed close to one limit does not switch the clip back and forth. runAbove should be the
    // larger.
    if (!running_ && speed_ > runAbove) running_ = true;
    else if (running_ && speed_ < stopBelow) running_ = false;
    a->SetBool("run", running_);
    // Matches the stride to the ground: speed 6 plays the clip at 1.2. The limits apply at the
    // ends, so 12 gives 2 rather than 2.4, and 1.5 gives 0.5 rather than 0.3. While idle the last
    // value stays.
    if (running_) a->SetFloat("speed", std::clamp(speed_ / kRunClipSpeed, 0.5f, 2.0f));
}

void KeeperHands::Place() {
    // Does nothing until all three are set. The midpoint is taken in world positions, so the hands
    // and the point may have different parents.
    if (!handL || !handR || !handPoint) return;
    handPoint->SetPosition((handL->position() + handR->position()) * 0.5f);
}

std::shared_ptr<mw::AnimatorController> FootballerArt::OutfieldController() {
    // Built once by the lambda and shared by all outfield players, so a change to the returned
    // object affects every one of them.
    static const std::shared_ptr<mw::AnimatorController> controller = [] {
        using Mode = mw::AnimatorCondition::Mode;
        using mw::AnimatorParameterType;
        auto c = std::make_shared<mw::AnimatorController>();
        c->bones = FootballerClips::Bones();
        c->AddState("idle", FootballerClips::Idle())
            .AddState("run", FootballerClips::Run(kRunClipSpeed))
            .AddState("trip", FootballerClips::Trip())
            .AddState("tackle", FootballerClips::Tackle())
            .AddState("kick", FootballerClips::Kick());
        // "speed" starts at 1, so the run clip plays at its normal rate if nobody sets it. In the
        // transitions below, kick and tackle go back when their clip has finished: to "run" if
        // that is set, otherwise through the entry without conditions, which has to come second.
        // "trip" has no way out, so a fallen player stays down.
        c->AddParameter("run", AnimatorParameterType::Bool)
            .AddParameter("trip", AnimatorParameterType::Trigger)
            .AddParameter("tackle", AnimatorParameterType::Trigger)
            .AddParameter("kick", AnimatorParameterType::Trigger)
            .AddFloat("speed", 1.0f)
            .SetSpeedParameter("run", "speed");
        // A fall ends everything else; a tackle or kick can start from standing or running.
        c->AddTransition({"", "trip", {{"trip", Mode::Trigger}}, 0.1f})
            .AddTransition({"idle", "tackle", {{"tackle", Mode::Trigger}}, 0.1f})
            .AddTransition({"run", "tackle", {{"tackle", Mode::Trigger}}, 0.1f})
            .AddTransition({"idle", "kick", {{"kick", Mode::Trigger}}, 0.08f})
            .AddTransition({"run", "kick", {{"kick", Mode::Trigger}}, 0.08f})
            .AddTransition({"idle", "run", {{"run", Mode::IsTrue}}, 0.15f})
            .AddTransition({"run", "idle", {{"run", Mode::IsFalse}}, 0.2f})
            .AddTransition({"kick", "run", {{"run", Mode::IsTrue}}, 0.2f, true, 1.0f})
            .AddTransition({"kick", "idle", {}, 0.2f, true, 1.0f})
            .AddTransition({"tackle", "run", {{"run", Mode::IsTrue}}, 0.35f, true, 1.0f})
            .AddTransition({"tackle", "idle", {}, 0.35f, true, 1.0f});
        return c;
    }();
    return controller;
}

std::shared_ptr<mw::AnimatorController> FootballerArt::KeeperController() {
    // One graph for all keepers. No transition leads back to "idle", and the hold states have none
    // at all, so the graph by itself ends in a dive, a save or a hold.
    static const std::shared_ptr<mw::AnimatorController> controller = [] {
        using Mode = mw::AnimatorCondition::Mode;
        using mw::AnimatorParameterType;
        auto c = std::make_shared<mw::AnimatorController>();
        c->bones = FootballerClips::Bones();
        // Facing -z in his goal, world +x is the keeper's own left.
        c->AddState("idle", FootballerClips::KeeperReady())
            .AddState("sag", FootballerClips::Dive(true))
            .AddState("sol", FootballerClips::Dive(false))
            .AddState("orta", FootballerClips::SaveLow(-0.6f))
            .AddState("orta sag", FootballerClips::SaveLow(0.6f))
            .AddState("ortaust", FootballerClips::SaveHigh(-0.5f))
            .AddState("ortaust sag", FootballerClips::SaveHigh(0.5f))
            .AddState("hold", FootballerClips::Hold())
            .AddState("hold sag", FootballerClips::DiveHold(true))
            .AddState("hold sol", FootballerClips::DiveHold(false));
        c->AddParameter("tuttu", AnimatorParameterType::Bool)
            .AddParameter("sag", AnimatorParameterType::Trigger)
            .AddParameter("sol", AnimatorParameterType::Trigger)
            .AddParameter("orta", AnimatorParameterType::Trigger)
            .AddParameter("ortaust", AnimatorParameterType::Trigger)
            .AddParameter("sagorta", AnimatorParameterType::Bool);
        // Holding the ball comes first: once caught, nothing else plays.
        for (const char* s : {"idle", "orta", "orta sag", "ortaust", "ortaust sag"})
            c->AddTransition({s, "hold", {{"tuttu", Mode::IsTrue}}, 0.15f});
        // Each dive has its own hold, so a keeper who catches the ball in the air stays stretched
        // to that side instead of switching to the standing hold.
        c->AddTransition({"sag", "hold sag", {{"tuttu", Mode::IsTrue}}, 0.15f})
            .AddTransition({"sol", "hold sol", {{"tuttu", Mode::IsTrue}}, 0.15f});
        // The triggers are fired again every frame while the ball is near: a dive or a save is
        // entered only from the states before it, so it is never restarted.
        for (const char* s : {"idle", "orta", "orta sag", "ortaust", "ortaust sag"}) {
            // A dive can still take over from a low or high save, but "sag" and "sol" are not in
            // the list, so one dive cannot turn into the other.
            c->AddTransition({s, "sag", {{"sag", Mode::Trigger}}, 0.08f});
            c->AddTransition({s, "sol", {{"sol", Mode::Trigger}}, 0.08f});
        }
        // With "orta" fired and "sagorta" true, both this entry and the next one match. The one
        // with the extra condition therefore comes first; in the reverse order the plain version
        // would hide it. The "ortaust" pair follows the same rule.
        c->AddTransition({"idle", "orta sag", {{"orta", Mode::Trigger}, {"sagorta", Mode::IsTrue}}, 0.08f})
            .AddTransition({"idle", "orta", {{"orta", Mode::Trigger}}, 0.08f})
            .AddTransition({"idle", "ortaust sag", {{"ortaust", Mode::Trigger}, {"sagorta", Mode::IsTrue}}, 0.08f})
            .AddTransition({"idle", "ortaust", {{"ortaust", Mode::Trigger}}, 0.08f});
        return c;
    }();
    return controller;
}
