/*
 * Supplies the names by which the engine identifies this game.
 */
#include "game/core/GameIdentity.h"

mw::AppIdentity GameIdentity() {
    return {.title = "Matchweek", .folderName = "matchweek", .environmentPrefix = "MATCHWEEK"};
}
