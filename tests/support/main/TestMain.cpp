// Every test program starts as the game does: with the game's identity set first, so the
// MATCHWEEK_* variables (MATCHWEEK_LOG=warn under CTest) are read exactly as the game reads them.
#include "engine/core/AppIdentity.h"
#include "game/core/GameIdentity.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    mw::SetAppIdentity(GameIdentity());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
