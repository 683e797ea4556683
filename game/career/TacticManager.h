#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/TacticEnum.h"

namespace mw {
class Texture;
}

// The cycling team-tactic button: both -> attack -> defence -> both, each with its own
// background colour and icon. It only shows the choice; nothing stores it.
class TacticManager : public mw::Behaviour {
public:
    std::shared_ptr<const mw::Texture> bothSprite;
    std::shared_ptr<const mw::Texture> attackSprite;
    std::shared_ptr<const mw::Texture> defenseSprite;
    mw::Ref<mw::ui::Image> tacticButtonImage;
    mw::Ref<mw::ui::Image> tacticImmage;
    mw::Color bothColor, attackColor, defenseColor;
    mw::Ref<mw::ui::Text> tacticText;
    TacticEnum currentTactic = TacticEnum::both;

    void Start() override;
    void ChangeTactic();
};
