#include "game/scenes/finish/OverHeadBallController.h"

#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "game/scenes/finish/StrikeThenKick.h"

void OverHeadBallController::Start() {
    // Replaces the pass ball's start: the aim is measured from the ball at every drag instead.
    if (mw::Transform* k = playerKickTransfom.get()) delivery_ = mw::Tween::Move(transform(), k->position(), deliveryTime);
}

mw::Task OverHeadBallController::Kick() {
    return StrikeThenKick(animator, strikeLead, kKickDelay, [this] { AfterAgainBeingActive(); });
}

void OverHeadBallController::Update() {
    PassBall::Update();
    if (isForceApplied && !struck_) {
        struck_ = true;
        // Struck where it is: a delivery still on its way stops carrying it.
        delivery_.Kill();
        if (mw::Animator* a = animator.get()) a->SetTrigger("devam");
    }
}

void OverHeadBallController::OnDrag(const mw::PointerEvent& event) {
    startPosForForceVector = Centre();
    PassBall::OnDrag(event);
}

void OverHeadBallController::OnPointerUp(const mw::PointerEvent& event) {
    if (isForceAppliable && !afterActive) startPosForForceVector = Centre();
    PassBall::OnPointerUp(event);
}
