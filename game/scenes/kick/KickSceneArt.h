#pragma once
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

struct KitRecipe;

// What the kick scenes look like, behind a few functions so the figures, pitch and goal can
// be swapped for other art in one place.
namespace KickSceneArt {

struct FigureLook {
    const KitRecipe* kit = nullptr;  // the shirt's pattern; none: plain shirtColor
    mw::Color shirtColor = mw::Color::White();
    mw::Color shorts = mw::Color::White();
    mw::Color socks = mw::Color::White();
    mw::Color skin = mw::Color::Hex(0xC68B62);
    mw::Color hair = mw::Color::Hex(0x2B1D14);
    bool keeper = false;
};

// A footballer about 1.8 units tall, feet at the root, facing +z: the bones the football
// clips pose, a child "Jersey" (the shirt, with its own material), a blob shadow and an
// Animator on the root (outfield or keeper controller); a keeper has "HandPoint" between his
// gloves.
mw::GameObject& CreateFigure(std::string name, mw::Transform* parent, const FigureLook& look);

// idle and run ("run" bool).
const std::shared_ptr<mw::AnimatorController>& OutfieldController();
// idle, dives on "sag" (towards +x when facing -z) and "sol", saves on "orta" and "ortaust"
// (leaning to +x with "sagorta"), holding the ball on "tuttu".
const std::shared_ptr<mw::AnimatorController>& KeeperController();

// The wrap-round shirt pattern of a kit.
std::shared_ptr<mw::Texture> JerseyTexture(const KitRecipe& kit);

// A flat ring on the ground around a team-mate's feet.
mw::GameObject& CreateHalo(mw::Transform* parent);

struct PitchLayout {
    float halfWidth = 34.0f;    // touchlines at ±halfWidth in x
    float goalLineZ = 0.0f;     // the attacked goal line; the pitch runs towards -z from it
    float length = 105.0f;
    float stripe = 5.5f;        // mown stripes across the pitch, this deep
    float margin = 40.0f;       // grass beyond the lines
};
// Striped grass with the lines, both penalty areas, the centre circle and the arcs, and the
// crowd's stands around; a ground volume at y = 0.
mw::GameObject& CreatePitch(mw::Transform* parent, const PitchLayout& layout);

struct GoalLayout {
    float lineZ = 0.0f;
    float halfWidth = 3.66f;  // inside of the posts
    float height = 2.44f;     // underside of the crossbar
    float depth = 2.0f;       // the net's depth at the ground
    float postRadius = 0.06f;
};
struct GoalObjects {
    mw::GameObject* root = nullptr;                 // carries the net and frame volumes' body
    std::vector<mw::GameObject*> frame;             // posts and crossbar
    std::vector<mw::GameObject*> net;               // back, sides and roof
};
// Posts, crossbar and a see-through net. Volumes are added by the scene.
GoalObjects CreateGoal(mw::Transform* parent, const GoalLayout& layout);

}  // namespace KickSceneArt
