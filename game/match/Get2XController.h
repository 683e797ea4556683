#pragma once
#include "engine/core/Behaviour.h"

// Makes the double-revenue button swell and shrink for 150 s, so the offer catches the eye.
class Get2XController : public mw::Behaviour {
public:
    static constexpr float kSwell = 0.1f;     // added to the scale on every axis
    static constexpr float kSeconds = 1.0f;   // one swell or one shrink
    static constexpr int kLoops = 150;

    void Start() override;
};
