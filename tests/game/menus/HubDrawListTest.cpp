// The canvas system's kept draw list over the real hub and match screens: after every frame,
// while the player opens each panel of the hub, scrolls its lists, opens the options, and
// plays the week's match to the final whistle (the clock, the power bar, the feed and its
// rows), the kept list must equal the list drawing every canvas afresh makes.
#include "HubFixture.h"
#include "engine/ui/ScrollList.h"
#include "support/DrawListMatch.h"

using namespace hubtest;

namespace {

class HubDrawList : public HubFixture {
protected:
    mw::DrawList2D fresh;
    int checkedFrames = 0;

    std::string Difference() { return testsupport::KeptListDifference(engine.GetSystem<mw::ui::CanvasSystem>(), fresh); }

    // Runs frames until `done` (or `most` frames), checking the kept list after each.
    void RunChecked(const std::string& what, int most, const std::function<bool()>& done = [] { return false; }) {
        SCOPED_TRACE(what);
        for (int frame = 1; frame <= most; ++frame) {
            driver.Step();
            ++checkedFrames;
            const std::string difference = Difference();
            ASSERT_EQ(difference, "") << "after " << frame << " frames";
            if (done()) return;
        }
    }

    // Scrolls every list on screen from its top to its bottom and back, a step a frame.
    void ScrollEveryList(const std::string& where) {
        for (mw::ui::ScrollList* list : mw::GameObject::Find("MainMenuCanvas")->GetComponentsInChildren<mw::ui::ScrollList>()) {
            for (int step = 0; step <= 8; ++step) {
                list->SetScrollPosition(list->maxScroll() * static_cast<float>(step <= 4 ? step : 8 - step) / 4.0f);
                RunChecked(where + " scrolled", 1);
            }
        }
    }
};

TEST_F(HubDrawList, TheKeptListIsTheFreshOneThroughTheHubAndTheWeeksMatch) {
    StartCareer();
    RunChecked("the hub opening", 120);
    for (const char* button : {"LeagueButton", "TacticsButton", "TransferButton", "HomeButton"}) {
        TapButton(button);
        RunChecked(button, 60);
        ScrollEveryList(button);
    }
    TapButton("OptionsButton");
    RunChecked("options", 40);
    CloseOptions();
    RunChecked("options closed", 40);
    TapButton("PlayButton");
    RunChecked("the preview", 60);
    TapButton("PreviewNextButton");
    RunChecked("to the match", 600, [] { return mw::SceneManager::activeSceneIndex() == kMatch; });
    ASSERT_EQ(mw::SceneManager::activeSceneIndex(), kMatch);
    // The minute ticks about every thirteen frames; chances wait and fail (no skill scenes).
    RunChecked("the match", 20000, [&] { return Match().endOfMatch; });
    EXPECT_TRUE(Match().endOfMatch);
    EXPECT_GT(Match().minute, 80);
    RunChecked("the final whistle", 60);
    // Every frame of the match was checked (a minute is 0.22 s, thirteen frames).
    EXPECT_GT(checkedFrames, 90 * 13);
}

}  // namespace
