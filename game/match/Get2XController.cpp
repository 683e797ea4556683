/*
 * Starts a yoyo scale tween that alternately grows and shrinks the object.
 */
#include "game/match/Get2XController.h"

#include "engine/tween/Tween.h"

void Get2XController::Start() {
    mw::Tween::ScaleBy(transform(), kSwell, kSeconds).SetLoops(kLoops, mw::LoopType::Yoyo);
}
