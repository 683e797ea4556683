#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace testsupport {

// What a test of the real game starts from: a fresh data folder, an engine stepped by a
// headless driver, and the boot set-up (BootGame) in SetUp. A fixture deriving from it names
// its folder, its frame time and its seed, and calls GameFixture::SetUp() (under
// ASSERT_NO_FATAL_FAILURE) before it builds on the booted game.
class GameFixture : public ::testing::Test {
protected:
    GameFixture(const std::string& folderPrefix, double frameSeconds, uint64_t seed)
        : data(folderPrefix), driver(engine, frameSeconds), seed_(seed) {}

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(BootGame(seed_, error)) << error;
    }

    TestDataFolder data;  // before the engine: what it writes while it shuts down lands here
    mw::Engine engine;
    mw::HeadlessDriver driver;
    const std::filesystem::path dir = data.path();

private:
    uint64_t seed_;
};

}  // namespace testsupport
