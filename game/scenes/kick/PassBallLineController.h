#pragma once
#include "engine/core/Behaviour.h"

// Marks the pass ball's aim line object; it carries no data and does nothing.
class PassBallLineController : public mw::Behaviour {};
