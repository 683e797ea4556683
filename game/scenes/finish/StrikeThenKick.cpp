/*
 * Fixes the moment of the kick before the first wait, so a late frame there shortens the second
 * wait instead of pushing the kick back.
 */
#include "game/scenes/finish/StrikeThenKick.h"

#include "engine/core/Time.h"
#include "engine/render/Animator.h"

#include <algorithm>

mw::Task StrikeThenKick(mw::Ref<mw::Animator> kicker, float lead, float delay, std::function<void()> kick) {
    const double kickAt = mw::Time::time() + delay;
    if (lead > 0.0f) {
        co_await mw::WaitForSeconds{std::max(0.0f, delay - lead)};
        if (mw::Animator* a = kicker.get()) a->SetTrigger("devam");
    }
    co_await mw::WaitForSeconds{static_cast<float>(kickAt - mw::Time::time())};
    kick();
}
