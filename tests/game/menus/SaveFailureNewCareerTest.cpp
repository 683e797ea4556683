// A new career whose file cannot be written: the player is told in his language, no slot file
// is touched, and pressing start again once writing works starts the career.
#include <string>

#include "MenuSceneFixture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "game/menus/SaveNotice.h"

namespace menutest {
namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SaveFailureNewCareer : public MenuSceneFixture {
protected:
    void TearDown() override {
        mw::Files::detail::SetInterruptBeforeRename(false);
        MenuSceneFixture::TearDown();
    }
};

TEST_F(SaveFailureNewCareer, TellsThePlayerTouchesNoSlotAndStartsWhenPressedAgain) {
    mw::Prefs::SetInt("Language", static_cast<int>(LanguagesEnum::Espanol));
    const std::string other = "{\"gameData\": \"another career, not to be touched\"}";
    Plant(1, other);
    StartGame();
    OpenCareerScene();
    ASSERT_EQ(Language().languageEnum, LanguagesEnum::Espanol);
    Tap(*Slot(0).slotButton);
    ASSERT_TRUE(Shown(Menu().newCareerMenu));

    mw::Files::detail::SetInterruptBeforeRename(true);
    Tap(*Menu().startLeagueButton);
    mw::Files::detail::SetInterruptBeforeRename(false);
    driver.Step(5);

    SaveNotice* notice = SaveNotice::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->shown());
    EXPECT_FALSE(Language().newCareerSaveFailed.empty());
    EXPECT_EQ(notice->text(), Language().newCareerSaveFailed);
    EXPECT_TRUE(Shown(Menu().newCareerMenu));
    EXPECT_EQ(hubBuilds, 0);
    EXPECT_FALSE(fs::exists(SlotFile(0)));
    EXPECT_EQ(ReadFile(SlotFile(1)), other);

    driver.RunFor(SaveNotice::kFadeInSeconds + SaveNotice::kHoldSeconds + SaveNotice::kFadeOutSeconds + 0.5f);
    EXPECT_FALSE(notice->shown());

    Career().playerName = "Lucia";
    Tap(*Menu().startLeagueButton);
    ASSERT_TRUE(driver.RunUntil([this] { return hubBuilds > 0; }, 60));
    const nlohmann::json saved = SavedGame(0);
    EXPECT_EQ(saved["playerName"], "Lucia");
    EXPECT_EQ(saved["week"], 0);
    EXPECT_EQ(ReadFile(SlotFile(1)), other);
}

}  // namespace
}  // namespace menutest
