#include "game/core/LanguageFollower.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

LanguageFollower::~LanguageFollower() {
    if (listener_) GameManager::onLanguageChanged.RemoveListener(listener_);
}

void LanguageFollower::Follow(std::function<void()> refresh) {
    refresh_ = std::move(refresh);
    if (listener_) return;
    // The handler checks its follower: a refresh may destroy other followers mid-change.
    listener_ = GameManager::onLanguageChanged.AddListener([self = mw::Ref<LanguageFollower>(this)] {
        if (self && self->refresh_) self->refresh_();
    });
}

LanguageFollower& FollowLanguage(mw::GameObject& go, std::function<void()> refresh) {
    auto& follower = go.AddComponent<LanguageFollower>();
    follower.Follow(std::move(refresh));
    return follower;
}
