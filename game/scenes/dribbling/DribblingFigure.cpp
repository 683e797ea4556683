/*
 * Builds a footballer from simple meshes on a small tree of bones, and the animation controller
 * for the dribbling scene. MakeFootballerFigure hangs hips, spine, head, arms and legs under a
 * root, fixes the body parts to them and gives the root a shadow and an Animator with the
 * controller passed in. Bones and clips both come from mw::figure, whose names tie the two
 * together.
 */
#include "game/scenes/dribbling/DribblingFigure.h"

#include "engine/render/Animator.h"
#include "engine/render/FigureClips.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Drippling {

namespace {

std::shared_ptr<mw::Material> Flat(const std::string& name, const mw::Color& c) {
    auto m = mw::Material::Create(name);
    m->SetColor(c);
    return m;
}

// The size is set on the part and not on the bone, because a scale on a bone would be inherited by
// the bones and parts below it.
mw::MeshRenderer& Part(mw::Transform& bone, const std::shared_ptr<mw::Mesh>& mesh,
                       const std::shared_ptr<mw::Material>& material, glm::vec3 at, glm::vec3 size,
                       const char* name = "Part") {
    mw::GameObject& go = mw::GameObject::Create(name, &bone);
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalScale(size);
    return go.AddComponent<mw::MeshRenderer>(mesh, material);
}

mw::Transform& Bone(const char* name, mw::Transform& parent, glm::vec3 at) {
    mw::Transform& t = mw::GameObject::Create(name, &parent).transform();
    t.SetLocalPosition(at);
    return t;
}

}  // namespace

const std::shared_ptr<mw::AnimatorController>& DribblerController() {
    // Made at the first call and then shared by all callers, so a change to its states or
    // transitions reaches every figure that uses it.
    static const std::shared_ptr<mw::AnimatorController> controller = [] {
        auto c = std::make_shared<mw::AnimatorController>();
        c->bones = mw::figure::Bones();
        c->AddState("run", mw::figure::Run(3.0f));
        c->AddState("trip", mw::figure::Trip());
        c->AddState("tackle", mw::figure::Tackle());
        c->defaultState = "run";
        c->AddParameter("trip", mw::AnimatorParameterType::Trigger);
        c->AddParameter("tackle", mw::AnimatorParameterType::Trigger);
        c->AddParameter("reset", mw::AnimatorParameterType::Trigger);
        c->AddTransition({"", "trip", {{"trip"}}, 0.1f});
        c->AddTransition({"", "tackle", {{"tackle"}}, 0.1f});
        c->AddTransition({"", "run", {{"reset"}}, 0.0f});
        // The one transition without a trigger: a tackle leads back to the run by itself. A trip
        // has no such entry, so getting back to the run from it takes the "reset" trigger.
        c->AddTransition({"tackle", "run", {}, 0.3f, true, 1.0f});
        return c;
    }();
    return controller;
}

mw::GameObject& MakeFootballerFigure(const std::string& name, mw::Transform* parent, const FigureLook& look,
                                     const std::shared_ptr<mw::AnimatorController>& controller) {
    mw::GameObject& root = mw::GameObject::Create(name, parent);
    // These materials are made afresh for each figure but shared within it: recolouring the skin
    // changes head, arms and legs together and leaves other figures alone.
    auto skin = Flat("Skin", look.skin);
    auto shorts = Flat("Shorts", look.shorts);
    auto socks = Flat("Socks", look.socks);
    auto hair = Flat("Hair", look.hair);
    auto boots = Flat("Boots", mw::Color::Hex(0x151515));

    mw::Transform& hips = Bone(mw::figure::kHips, root.transform(), {0, 0.92f, 0});
    mw::Transform& spine = Bone(mw::figure::kSpine, hips, {0, 0.05f, 0});
    mw::MeshRenderer& jersey =
        Part(spine, mw::Mesh::Box(), Flat("Jersey", look.shirt), {0, 0.33f, 0}, {0.5f, 0.6f, 0.3f}, "Jersey");
    jersey.material();  // its own instance, so each figure is dressed alone; the sleeves share it
    // Must be read after the material() call above; read earlier, it could be the material from
    // before, and the sleeves would no longer follow the jersey's colour.
    const std::shared_ptr<mw::Material> shirt = jersey.sharedMaterial();

    mw::Transform& head = Bone(mw::figure::kHead, spine, {0, 0.66f, 0});
    Part(head, mw::Mesh::Sphere(), skin, {0, 0.16f, 0}, {0.28f, 0.31f, 0.28f});
    Part(head, mw::Mesh::Sphere(), hair, {0, 0.24f, -0.02f}, {0.29f, 0.18f, 0.29f});
    // -1 makes the left limbs and 1 the right ones, mirrored in x: the arms sit at -0.32 and 0.32,
    // the legs at -0.13 and 0.13.
    for (float side : {-1.0f, 1.0f}) {
        mw::Transform& arm = Bone(side < 0 ? mw::figure::kArmL : mw::figure::kArmR, spine, {0.32f * side, 0.58f, 0});
        Part(arm, mw::Mesh::Capsule(), shirt, {0, -0.13f, 0}, {0.16f, 0.14f, 0.16f});  // sleeve
        Part(arm, mw::Mesh::Capsule(), skin, {0, -0.36f, 0}, {0.12f, 0.2f, 0.12f});
        mw::Transform& leg = Bone(side < 0 ? mw::figure::kLegL : mw::figure::kLegR, hips, {0.13f * side, 0, 0});
        Part(leg, mw::Mesh::Capsule(), skin, {0, -0.3f, 0}, {0.16f, 0.25f, 0.16f});
        Part(leg, mw::Mesh::Capsule(), socks, {0, -0.66f, 0}, {0.15f, 0.18f, 0.15f});
        // The hips stand at 0.92, so the boot's centre is 0.92 - 0.87 = 0.05 above the root and
        // the figure stands on its origin. A change to the leg lengths needs a matching hip
        // height.
        Part(leg, mw::Mesh::Box(), boots, {0, -0.87f, 0.06f}, {0.13f, 0.09f, 0.27f});
    }
    Part(hips, mw::Mesh::Box(), shorts, {0, -0.06f, 0}, {0.5f, 0.26f, 0.31f});

    root.AddComponent<mw::BlobShadow>().radius = 0.5f;
    // Added after the bones, so the whole tree is in place under the root by the time the
    // controller is set.
    mw::Animator& animator = root.AddComponent<mw::Animator>();
    animator.controller = controller;
    return root;
}

}  // namespace Drippling
