/*
 * Shows the caption on request and starts its growth and colour flash side by side.
 */
#include "game/scenes/goal/GoalText.h"

#include "engine/tween/Tween.h"

void GoalText::Awake() {
    if (goalText) goalText->SetEnabled(false);
}

void GoalText::EnableGoalText() {
    if (!goalText) return;
    goalText->SetEnabled(true);
    if (rectTransform) mw::Tween::Scale(*rectTransform, 1.0f, 1.5f);
    mw::ui::Text* text = goalText.get();
    // 25 passes of 0.3 s make 7.5 s; the odd count ends on textColor.
    mw::Tween::ColorTo(*text, [text] { return text->color(); }, [text](const mw::Color& c) { text->SetColor(c); },
                       textColor, 0.3f)
        .SetLoops(25, mw::LoopType::Yoyo);
}
