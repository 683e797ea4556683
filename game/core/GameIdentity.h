#pragma once
#include "engine/core/AppIdentity.h"

// The game's name where the engine meets the player's machine: the window's title, the folder
// the careers and settings are kept in (~/.local/share/matchweek, where every earlier version
// kept them) and the variables MATCHWEEK_DATA_DIR, MATCHWEEK_ADS and MATCHWEEK_LOG. The program
// sets it first thing: mw::SetAppIdentity(GameIdentity()).
mw::AppIdentity GameIdentity();
