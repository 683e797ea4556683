#pragma once
#include "engine/core/Behaviour.h"

// Marks the ball of an overhead-type scene; it has no behaviour of its own.
class OverheadBallScript : public mw::Behaviour {};
