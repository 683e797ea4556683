/*
 * Counts scaled time and places a pair of pooled tacklers each time the interval is passed, until
 * a won tackle sets isFinish.
 */
#include "game/scenes/dribbling/OpponentPlayerCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/scenes/dribbling/PoolSystem.h"

namespace Drippling {

void OpponentPlayerCreator::Start() {
    if (PoolSystem* pool = poolSystem.get()) pool->StartPooling();
}

void OpponentPlayerCreator::Update() {
    if (isFinish) return;
    opponentCounter += mw::Time::deltaTime();
    if (opponentCounter > opponentInterval) {
        CreateOpponent();
        opponentCounter = 0.0f;
    }
}

void OpponentPlayerCreator::CreateOpponent() {
    PoolSystem* pool = poolSystem.get();
    mw::Transform* player = playerTransform.get();
    if (!pool || !player) return;
    const float range = mw::Random::Range(kMinRange, kMaxRange);
    const glm::vec3 forward = player->forward();
    // The upper bound is excluded, so the index is 0 to 3.
    const float side = randomXValues[static_cast<size_t>(mw::Random::Range(0, 4))];
    mw::GameObject* first = pool->GetPooledObject();
    mw::GameObject* second = pool->GetPooledObject();
    // Facing +z at z = 10 with a range of 6.5, the first stands at z = 16.5 and the second at z =
    // 20, about 5 to the side. A null from the pool is skipped.
    const glm::vec3 ahead = player->position() + forward * range;
    if (first) first->transform().SetPosition(ahead);
    if (second) second->transform().SetPosition(ahead + glm::vec3(side, 0.0f, kSecondFurther));
}

}  // namespace Drippling
