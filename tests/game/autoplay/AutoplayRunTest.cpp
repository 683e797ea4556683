// The autoplay bot as the player starts it: `matchweek --headless --autoplay` from the first
// menu through a few weeks of a new career with the real menus, matches and skill scenes, each
// run in its own data folder. The same seed must write the same career byte for byte.
#include <array>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string out;
};

class AutoplayRun : public ::testing::Test {
protected:
    std::deque<testsupport::TempFolder> folders;  // removed when the test ends

    fs::path Folder() { return folders.emplace_back("mw-autoplay").path(); }

    static FILE* Start(const fs::path& dir, const std::string& args) {
        const std::string command = std::string("MATCHWEEK_LOG=error ") + MW_MATCHWEEK_EXE + " --headless --autoplay --data-dir " +
                                    dir.string() + " " + args + " 2>&1";
        return ::popen(command.c_str(), "r");
    }
    static GameRun Finish(FILE* pipe) {
        GameRun run;
        if (!pipe) return run;
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.out += buffer.data();
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    static GameRun Play(const fs::path& dir, const std::string& args) { return Finish(Start(dir, args)); }

    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(AutoplayRun, TheFirstWeekOfANewCareerPlayTheSameForTheSameSeed) {
    const fs::path first = Folder(), second = Folder();
    // Both at once: the runs share nothing but the seed.
    FILE* one = Start(first, "--weeks 1 --seed 7");
    FILE* two = Start(second, "--weeks 1 --seed 7");
    const GameRun a = Finish(one), b = Finish(two);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    ASSERT_EQ(b.exitCode, 0) << b.out;

    // One line for the season so far, the run's figures, then the time and frames.
    EXPECT_NE(a.out.find("season 1 after 1 week: "), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("autoplay: average play, 1 matches, "), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("autoplay: 0 season(s) played in "), std::string::npos) << a.out;
    EXPECT_EQ(a.out.find("stuck"), std::string::npos) << a.out;

    // The career was started in the first free slot, and two weeks were booked and saved.
    const fs::path slot = first / "careerOne.json", again = second / "careerOne.json";
    ASSERT_TRUE(fs::exists(slot)) << a.out;
    const nlohmann::json saved = nlohmann::json::parse(Bytes(slot))["gameData"];
    EXPECT_EQ(saved["week"], 1);
    EXPECT_EQ(saved["season"], 0);
    EXPECT_EQ(Bytes(slot), Bytes(again)) << "two runs with one seed wrote different careers";

    // What the line says about the season matches what was saved.
    const int scored = saved["scoredGoal"][0].get<int>();
    const int conceded = saved["concededGoal"][0].get<int>();
    EXPECT_NE(a.out.find("goals " + std::to_string(scored) + "-" + std::to_string(conceded) + ","), std::string::npos)
        << a.out;
}

TEST_F(AutoplayRun, WithEverySlotTakenTheFirstIsDeletedForTheNewCareer) {
    const fs::path dir = Folder();
    // A run cut short once the new career is in the hub (it says it did not finish) leaves a
    // saved career in slot one; renamed, it fills all three slots.
    EXPECT_EQ(Play(dir, "--frames 400 --seed 3").exitCode, 1);
    ASSERT_TRUE(fs::exists(dir / "careerOne.json"));
    nlohmann::ordered_json old = nlohmann::ordered_json::parse(Bytes(dir / "careerOne.json"));
    const std::string newName = old["gameData"]["playerName"];
    old["gameData"]["playerName"] = "Old Manager";
    for (const char* name : {"careerOne.json", "careerTwo.json", "careerThree.json"})
        std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << old.dump();
    const std::string before = Bytes(dir / "careerTwo.json");

    const GameRun run = Play(dir, "--frames 900 --seed 4 --skill careful");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    // A new career in slot one; the other slots are as they were.
    const nlohmann::json saved = nlohmann::json::parse(Bytes(dir / "careerOne.json"))["gameData"];
    EXPECT_EQ(saved["playerName"], newName);
    EXPECT_EQ(saved["week"], 0);
    EXPECT_EQ(Bytes(dir / "careerTwo.json"), before);
    EXPECT_EQ(Bytes(dir / "careerThree.json"), before);
}

TEST_F(AutoplayRun, BadOptionsAreRefused) {
    const fs::path dir = Folder();
    for (const char* args : {"--skill sloppy", "--seasons 0", "--weeks", "--scene 5"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Play(dir, args).exitCode, 2);
    }
}

}  // namespace
