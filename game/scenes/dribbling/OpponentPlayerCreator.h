#pragma once
#include "engine/core/Object.h"
#include "game/core/StaticInstance.h"

#include <array>

class PoolSystem;

namespace Drippling {

// Sends the tacklers out in pairs, one interval apart: one straight ahead of the footballer,
// the other off to one side and further up the pitch.
class OpponentPlayerCreator : public Singleton<OpponentPlayerCreator> {
public:
    static constexpr float kMinRange = 6.3f;
    static constexpr float kMaxRange = 7.0f;
    static constexpr float kSecondFurther = 3.5f;

    mw::Ref<PoolSystem> poolSystem;
    mw::Ref<mw::Transform> playerTransform;
    float opponentInterval = 2.5f;
    float opponentCounter = 0.0f;
    std::array<float, 4> randomXValues{-5.4f, 5.4f, -4.9f, 4.9f};
    bool isFinish = false;

    void Start() override;
    void Update() override;
    void CreateOpponent();
    void SetTrueFinish() { isFinish = true; }
};

}  // namespace Drippling
