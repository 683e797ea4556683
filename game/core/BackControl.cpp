#include "game/core/BackControl.h"

#include <algorithm>

#include "engine/ads/HouseAdCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/system/AdService.h"
#include "engine/ui/Button.h"

std::vector<mw::Ref<BackControl>>& BackControl::Shown() {
    static std::vector<mw::Ref<BackControl>> shown;
    return shown;
}

void BackControl::OnEnable() {
    auto& shown = Shown();
    std::erase_if(shown, [this](const mw::Ref<BackControl>& c) { return !c || c.get() == this; });
    shown.emplace_back(this);
}

void BackControl::OnDisable() {
    std::erase_if(Shown(), [this](const mw::Ref<BackControl>& c) { return !c || c.get() == this; });
}

bool BackControl::PressTopmost() {
    // A copy: the click may open or close panels, and with them change the list.
    const std::vector<mw::Ref<BackControl>> shown = Shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        BackControl* control = it->get();
        if (!control || !control->gameObject().activeInHierarchy()) continue;
        mw::ui::Button* button = control->GetComponent<mw::ui::Button>();
        if (!button || !button->interactable()) continue;
        button->onClick.Invoke();
        return true;
    }
    return false;
}

void BackKey::Update() {
    if (!mw::Input::GetKeyDown(mw::Key::Escape)) return;
    if (mw::AdService::IsShowingAdvert()) {
        // Only the advert's own close control, and only once closing is allowed: a key never
        // skips the countdown, nor reaches the game under the advert.
        mw::GameObject* advert = mw::GameObject::Find("HouseAdvert");
        mw::HouseAdCard* card = advert ? advert->GetComponent<mw::HouseAdCard>() : nullptr;
        if (card && card->closeButton && card->closeButton->interactable()) card->closeButton->onClick.Invoke();
        return;
    }
    BackControl::PressTopmost();
}
