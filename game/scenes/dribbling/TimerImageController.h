#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mw::ui {
class Image;
class Text;
}  // namespace mw::ui

// The countdown: an image whose fill drains to nothing over the seconds the dribble lasts,
// with the whole seconds left written beside it so the time reads at a glance.
class TimerImageController : public mw::Behaviour {
public:
    float time = 0.0f;  // the last duration given
    mw::Ref<mw::ui::Image> image;
    mw::Ref<mw::ui::Text> secondsText;  // optional: the seconds left, read off the fill

    // Drains the fill from where it is to 0 over `time` seconds, evenly.
    void getTime(float time);
    // Freezes the countdown where it is.
    void killTween();
    // The whole seconds the fill still shows (rounded up).
    int SecondsLeft() const;

    void LateUpdate() override;

private:
    int shownSeconds_ = -1;
};
