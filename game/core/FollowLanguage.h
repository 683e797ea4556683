#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mw {
class GameObject;
}

// Keeps a screen's texts in the current language: its refresh runs each time the game
// manager's language changes, whether the object is shown or hidden, for as long as the object
// lives. Screens that fill their texts once (when built or started) add one.
class LanguageFollower : public mw::Component {
public:
    ~LanguageFollower() override;
    // Runs `refresh` on every change of the game's language from now on.
    void Follow(std::function<void()> refresh);

private:
    std::function<void()> refresh_;
    int listener_ = 0;
};

// Adds a follower to `go` that runs `refresh` on every language change.
LanguageFollower& FollowLanguage(mw::GameObject& go, std::function<void()> refresh);
