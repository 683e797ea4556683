#pragma once
#include "engine/core/Behaviour.h"

// Marks the ball of a throw-in; it has no behaviour of its own.
class OnThrowInSoccerBall : public mw::Behaviour {};
