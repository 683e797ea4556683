#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace mw {
class Texture;
}
namespace mw::ui {
class Button;
class Image;
class Text;
}  // namespace mw::ui

class MatchData;
class ReklamInterstitial;
class ReklamRewardedVideo;
class TeamLogoAndNameController;

// The result view of the match screen: the result, the prize, the fan revenue and the total,
// the offer to double the revenue with a rewarded advert, and the way back to the hub (past
// an interstitial when one is ready and no reward was taken). Money is in millions.
class MatchResultController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> matchRevenuesText;
    mw::Ref<mw::ui::Image> resultIconImage;
    mw::Ref<mw::ui::Text> resultText;
    mw::Ref<mw::ui::Text> resultRevenueText;
    mw::Ref<mw::ui::Text> fanText;
    mw::Ref<mw::ui::Text> fanRevenueText;
    mw::Ref<mw::ui::Text> totalRevenueText;
    std::shared_ptr<const mw::Texture> winSprite;
    std::shared_ptr<const mw::Texture> drawSprite;
    std::shared_ptr<const mw::Texture> loseSprite;
    mw::Color winColor = mw::Color::Hex(0x22c55e);
    mw::Color drawColor = mw::Color::Hex(0xfacc15);
    mw::Color loseColor = mw::Color::Hex(0xef4444);
    mw::Ref<mw::GameObject> Get2XButton;
    mw::Ref<ReklamRewardedVideo> rewardedAd;
    mw::Ref<ReklamInterstitial> interstitialAd;
    mw::Ref<mw::ui::Button> nextButton;
    // The teams and the final score above the result, as the match view showed them.
    mw::Ref<TeamLogoAndNameController> team1;
    mw::Ref<TeamLogoAndNameController> team2;
    mw::Ref<mw::ui::Text> scoreText;

    MatchData* matchData = nullptr;
    bool haveWatchedRewarded = false;
    static constexpr float winPrim = 2.5f;
    static constexpr float drawPrim = 1.25f;
    static constexpr float losePrim = 0.0f;
    float thisMatchesPrim = 0.0f;
    float totalPrim = 0.0f;
    float fanMatchRevenue = 0.0f;

    void Start() override;
    // The view is set up every time it is shown.
    void OnEnable() override;

    void FindMatchResult();
    void InitMatchResultMenu();
    void EditResultText(std::string_view result, const mw::Color& color);
    void SetText();
    // The rewarded advert was watched: the revenue is doubled.
    void GiveReward();
    void MatchResultMenuNextButton();
    // The interstitial was closed: on to the hub.
    void GoMainMenui();

    // Both teams and the score on the header.
    void ShowTeams();

    // How an amount in millions is written: "2.25M $".
    // Told when the view opens whether the double-revenue offer is shown, so the layout can
    // close the offer's gap when it is not (set by the view's builder).
    std::function<void(bool offered)> layoutOffer;
    static std::string Money(float millions);
};
