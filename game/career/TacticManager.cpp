/*
 * Steps a button through three tactics, one per press, with currentTactic as the state that picks
 * the next colour and icon.
 */
#include "game/career/TacticManager.h"

#include "game/career/CareerRecords.h"
#include "game/core/SoundManager.h"

void TacticManager::Start() {
    if (tacticText) tacticText->SetText(CareerRecords::Word(&LanguageSystem::tactic));
}

void TacticManager::ChangeTactic() {
    SoundManager::Play(Sounds::Click);
    std::shared_ptr<const mw::Texture> icon;
    mw::Color back;
    // Each case names the tactic being left and sets up the one that follows: a press on both
    // takes attackColor and attackSprite and leaves currentTactic at attack.
    switch (currentTactic) {
        case TacticEnum::both:
            back = attackColor;
            icon = attackSprite;
            currentTactic = TacticEnum::attack;
            break;
        case TacticEnum::attack:
            back = defenseColor;
            icon = defenseSprite;
            currentTactic = TacticEnum::defense;
            break;
        case TacticEnum::defense:
            back = bothColor;
            icon = bothSprite;
            currentTactic = TacticEnum::both;
            break;
    }
    if (tacticButtonImage) tacticButtonImage->SetColor(back);
    if (tacticImmage) tacticImmage->SetSprite(icon);
}
