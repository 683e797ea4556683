// Draws the result view and the advert card on a 540 × 1170 screen (the test command runs it
// under Xvfb) and writes the frames as PNG, to $MATCHWEEK_SHOTS when set, else to the
// temporary folder's matchweek-render, for looking at them.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "game/core/LanguageContent.h"
#include "game/data/ContentStore.h"
#include "game/match/MatchResultFixture.h"
#include "support/LookWindow.h"

namespace matchtest {
namespace {

class MatchResultRenderTest : public MatchResultFixture {
protected:
    static constexpr int kW = 540, kH = 1170;

    // The test framework still calls TearDown after a skip, so TearDown has to cope with a window
    // that was never opened and with a match world that was never built.
    void SetUp() override {
        if (!mw::DisplayAvailable()) GTEST_SKIP() << "no display";
        MatchResultFixture::SetUp();
        std::string error;
        if (!window.Open(kW, kH, "result view", error, testsupport::LookWindow::Fit::drawable)) GTEST_SKIP() << error;
        mw::Renderer::Get();  // the canvases hand their drawing to it at the end of each frame
        // Comes after the base SetUp, which puts placeholder texts into the same languages object
        // and would otherwise overwrite the real ones. A failed load is fatal and the test body
        // doesn't run.
        ASSERT_TRUE(LoadLanguages(DefaultContentDir() + "/languages.json", languages, error)) << error;
        home.teamName = "Yeşilırmak Belediyespor";
        home.teamColor = mw::Color::Hex(0xa90432);
        away.teamName = "Operário de Pedra Branca";
        away.teamColor = mw::Color::Hex(0x111111);
    }
    void TearDown() override {
        window.Close();
        MatchResultFixture::TearDown();
    }

    // Runs one frame first, so that changes made since the last one are laid out and drawn before
    // the picture is taken.
    mw::PixelBuffer Shoot(const std::string& name) {
        driver.Step();
        return window.Frame(name, "MATCHWEEK_SHOTS", testsupport::LookWindow::RenderFolder());
    }

    // Share of the pixels in an object's rect that are close to a colour.
    static float ShareOf(const mw::PixelBuffer& frame, const mw::GameObject& object, const mw::Color& c) {
        // The object's rect is used directly as pixel positions in the frame, which relies on both
        // having the same scale and origin.
        const mw::Rect& r = static_cast<const mw::ui::RectTransform&>(object.transform()).rect();
        int near = 0, all = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                const mw::Color p = frame.GetPixel(x, y);
                ++all;
                // Near means within 0.08 on red, green and blue, about 20 steps of 255; alpha is
                // ignored.
                near += std::abs(p.r - c.r) < 0.08f && std::abs(p.g - c.g) < 0.08f && std::abs(p.b - c.b) < 0.08f;
            }
        // An object with an empty rect gives 0 and no division by zero, so it fails the checks for
        // being drawn.
        return all ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
    }

    testsupport::LookWindow window;
};

TEST_F(MatchResultRenderTest, ResultViewInEveryLanguageAndTheAdvertCards) {
    struct Case {
        LanguagesEnum language;
        int team1Score, team2Score;
        const char* name;
    };
    for (const Case& c : {Case{LanguagesEnum::English, 3, 1, "result_en_win"},
                          Case{LanguagesEnum::Italiano, 0, 1, "result_it_lose"},
                          Case{LanguagesEnum::Portugues, 2, 0, "result_pt_win"},
                          Case{LanguagesEnum::Turkce, 1, 1, "result_tr_draw"},
                          Case{LanguagesEnum::Espanol, 2, 2, "result_es_draw"},
                          Case{LanguagesEnum::Francais, 4, 3, "result_fr_win"},
                          Case{LanguagesEnum::Deutsch, 0, 2, "result_de_lose"}}) {
        SCOPED_TRACE(c.name);
        // Set before the match scene loads, so the scene starts with the chosen language.
        Manager().ChanceLanguage(c.language);
        StartQuietMatch();
        // The offer to double needs a loaded advert, so the result must not be shown before the
        // load time has passed.
        WaitForAdverts();
        ShowResult(c.team1Score, c.team2Score);
        driver.RunFor(1.0);  // the offer at its smallest again
        const mw::PixelBuffer frame = Shoot(c.name);
        MatchResultController& r = Result();
        const mw::Color colour = c.team1Score > c.team2Score    ? r.winColor
                                 : c.team1Score == c.team2Score ? r.drawColor
                                                                : r.loseColor;
        EXPECT_GT(ShareOf(frame, r.resultIconImage->gameObject(), colour), 0.3f) << "the result icon is drawn";
        // Compared with the image's own colour, so a change of the button's tint needs no change
        // here.
        EXPECT_GT(ShareOf(frame, *r.Get2XButton, r.Get2XButton->GetComponent<mw::ui::Image>()->color()), 0.3f) << "the offer is drawn";
    }

    // Carries on from the last case of the loop, the German 0-2 defeat, whose result view is still
    // open.
    TapDouble();
    driver.RunFor(2.0);
    Shoot("advert_rewarded_countdown");
    // Two seconds have run already, so waiting the full countdown again ends surely past it.
    driver.RunFor(mw::AdService::kRewardedCountdownSeconds);
    Shoot("advert_rewarded_earned");
    // Fatal when no card is up, as the pictures that follow would then show the wrong thing.
    ASSERT_TRUE(TapCardClose());
    Shoot("result_de_doubled");
    mw::AdService::SetFill(mw::AdFill::On);
    // Shown directly, without the next button, so the card appears over the result view and the
    // hub isn't opened.
    Interstitial().reklamObjesi->Show();
    Shoot("advert_interstitial");
}

}  // namespace
}  // namespace matchtest
