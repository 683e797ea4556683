#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace mw {
class Texture;
class Transform;
}  // namespace mw

// The sound control of the options menu: a picture and the state word of the sound setting.
// A click switches sound off or on and keeps the choice under the "Sound" preference.
class SoundButton : public mw::Behaviour {
public:
    std::shared_ptr<const mw::Texture> onSprite;
    std::shared_ptr<const mw::Texture> offSprite;
    mw::Ref<mw::ui::Image> soundImage;
    mw::Ref<mw::ui::Text> currentSoundStateText;

    void Start() override;
    // The click: plays the click, flips the setting by the picture shown, shows and stores it.
    void ChangeButton();
    // Shows the sound manager's current state: the "off" word and picture, or the "on" ones.
    void AdjustSoundImageAndText();
};

// A rounded button with the sound picture on its left and the state word beside it; a click
// runs ChangeButton. The menus place and size it through its RectTransform.
SoundButton& CreateSoundButton(mw::Transform* parent, std::string name = "SoundButton");
