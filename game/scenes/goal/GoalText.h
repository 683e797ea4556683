#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The goal caption: hidden until the ball goes in, then it grows to full size over 1.5 s and
// flashes between its own colour and `textColor` for 7.5 s.
class GoalText : public mw::Behaviour {
public:
    mw::Ref<mw::ui::RectTransform> rectTransform;
    mw::Ref<mw::ui::Text> goalText;
    mw::Color textColor = mw::Color::Yellow();

    void Awake() override;
    void EnableGoalText();
};
