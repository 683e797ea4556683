#pragma once
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>

namespace mw {
class AnimatorController;
}

namespace Drippling {

// How a footballer of this scene is dressed.
struct FigureLook {
    mw::Color shirt = mw::Color::White();
    mw::Color shorts = mw::Color::White();
    mw::Color socks = mw::Color::White();
    mw::Color skin = mw::Color::Hex(0xE0B090);
    mw::Color hair = mw::Color::Hex(0x2B1D14);
};

// The one place the scene's footballers are made: feet at the root, facing +z, about 1.8
// units tall, a blob shadow, the animated bones, a child "Jersey" whose renderer has its own
// material (the sleeves share it) and an Animator on the root playing `controller`.
mw::GameObject& MakeFootballerFigure(const std::string& name, mw::Transform* parent, const FigureLook& look,
                                     const std::shared_ptr<mw::AnimatorController>& controller);

// Running by default; "trip" fells him, "tackle" slides him in (he gets up and runs on after
// it), "reset" brings him back to running.
const std::shared_ptr<mw::AnimatorController>& DribblerController();

}  // namespace Drippling
