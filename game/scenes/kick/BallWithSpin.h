#pragma once
#include "engine/core/Behaviour.h"

// Marks a ball that takes spin; it carries no data and does nothing.
class BallWithSpin : public mw::Behaviour {};
