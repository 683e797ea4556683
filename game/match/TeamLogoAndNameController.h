#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "game/data/ArtRecipes.h"

namespace mw::ui {
class Image;
class Text;
}  // namespace mw::ui

// A small display of one team: its name on its colour, and its crest.
class TeamLogoAndNameController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> teamName;
    mw::Ref<mw::ui::Image> teamBackImage;
    mw::Ref<mw::ui::Image> teamLogo;

    static constexpr int kCrestPixels = 192;

    void SetTeamNameAndLogo(const std::string& name, const mw::Color& teamBackImageColor, const CrestRecipe& logo);
};
