/*
 * Plays the post sound at each new contact, without checking what struck.
 */
#include "game/scenes/goal/PossCollision.h"

#include "game/core/SoundManager.h"

void PossCollision::OnCollisionEnter(const mw::Collision& /*collision*/) { SoundManager::Play(Sounds::Post); }
