#pragma once
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/scenes/kick/PassBall.h"

namespace mw {
class Animator;
class Transform;
}  // namespace mw

// A pass ball that is first delivered to a kick point on the player over 2.0 s and then aimed,
// spun and kicked like the pass ball. Every drag is measured from where the ball is at that
// moment, so the player aims from the ball even while it is still coming in.
class OverHeadBallController : public PassBall {
public:
    mw::Ref<mw::Transform> playerKickTransfom;
    float deliveryTime = 2.0f;
    mw::Ref<mw::Animator> animator;  // the kicking player, who strikes on "devam"
    // How long his strike runs before his foot meets the ball: "devam" is fired this long
    // before the pass ball's kick (0.6 s after the spin stage), so the ball leaves as he meets it.
    float strikeLead = 0.0f;

    bool delivering() const { return delivery_.IsActive(); }

    void Start() override;
    void Update() override;
    void OnDrag(const mw::PointerEvent& event) override;
    void OnPointerUp(const mw::PointerEvent& event) override;

protected:
    // "devam" strikeLead before the pass ball's kick, then the kick.
    mw::Task Kick() override;

private:
    mw::TweenHandle delivery_;
    bool struck_ = false;
};
