/*
 * Uses a linear tween of the image's fill as the only clock: the number shown is the fill times
 * the last duration, so pausing the tween stops both.
 */
#include "game/scenes/dribbling/TimerImageController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

void TimerImageController::getTime(float seconds) {
    time = seconds;
    mw::ui::Image* img = image.get();
    if (!img) return;
    mw::Tween::Float(
        *img, [img] { return img->fillAmount(); }, [img](float v) { img->SetFillAmount(v); }, 0.0f, seconds)
        .SetEase(mw::Ease::Linear);
}

void TimerImageController::killTween() {
    if (mw::ui::Image* img = image.get()) mw::Tween::PauseAll(*img);
}

// Half a fill of 30 s reads 15 and 0.51 of it reads 16; an empty one reads 0.
int TimerImageController::SecondsLeft() const {
    const mw::ui::Image* img = image.get();
    if (!img) return 0;
    // A hair under a whole second still reads as that second, as a clock does.
    return static_cast<int>(std::ceil(img->fillAmount() * time - 1e-3f));
}

void TimerImageController::LateUpdate() {
    mw::ui::Text* text = secondsText.get();
    if (!text) return;
    const int left = SecondsLeft();
    // The starting -1 lets even a first reading of 0 be written.
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    text->SetText(std::to_string(left));
}
