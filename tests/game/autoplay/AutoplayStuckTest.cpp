// The bot on a first menu whose play control never leads anywhere: after a minute of game time
// with nothing moving it gives up, says where it was, and ends the run.
#include "game/autoplay/AutoPlayer.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoplayStuck, AMinuteWithoutProgressEndsTheRunNamingTheScreen) {
    mw::Engine engine;
    mw::HeadlessDriver driver(engine, 1.0 / 30.0);
    mw::SceneManager::Register(0, "FirstMenu", [] { mw::GameObject::Create("Nothing to press"); });
    AutoPlayer& bot = engine.GetSystem<AutoPlayer>();
    std::vector<std::string> lines;
    bot.print = [&lines](const std::string& line) { lines.push_back(line); };
    bot.Begin({});
    mw::SceneManager::LoadSceneNow(0);

    driver.RunFor(58.0);
    EXPECT_EQ(bot.status(), AutoPlayer::Status::running);
    EXPECT_FALSE(engine.quitRequested());
    driver.RunFor(4.0);
    EXPECT_EQ(bot.status(), AutoPlayer::Status::stuck);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(bot.stuckScreen(), "the first menu");
    // The reason, then what the run added up to (nothing played).
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("autoplay: stuck on the first menu: nothing moved for 60 s of game time", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("autoplay: average play, 0 matches, 0.00 goals a match;", 0), 0u) << lines[1];
}

}  // namespace
