#pragma once
#include "engine/core/Behaviour.h"

// Marks the shoot scene's root; it carries no behaviour.
class ShootSceneManager : public mw::Behaviour {};
