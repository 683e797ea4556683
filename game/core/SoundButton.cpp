/*
 * Keeps a button's word and picture in step with the sound setting. Start copies the sound
 * manager's state into the view; a click then works the other way, deriving the new state from the
 * picture and passing it to the manager, the word, the preferences and the picture.
 * CreateSoundButton builds the parts and connects the click.
 */
#include "game/core/SoundButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"

namespace {

// The word of a state in the current language; empty (logged) without a language.
std::string StateWord(SoundSteateEnum state) {
    const GameManager* gm = GameManager::Instance();
    const LanguageSystem* language = gm ? gm->currentLanguage : nullptr;
    if (!language) {
        mw::Log::Warn("Sound button: no current language for the state word");
        return "";
    }
    return state == SoundSteateEnum::off ? language->off : language->on;
}

}  // namespace

void SoundButton::Start() { AdjustSoundImageAndText(); }

void SoundButton::AdjustSoundImageAndText() {
    const SoundManager* sm = SoundManager::Instance();
    if (!sm) mw::Log::Warn("Sound button: no sound manager; showing sound as on");
    const SoundSteateEnum state = sm ? sm->soundSteate : SoundSteateEnum::on;
    // Any state other than on counts as off, so word and picture agree and the next click turns
    // sound on.
    const bool off = state != SoundSteateEnum::on;
    if (currentSoundStateText) currentSoundStateText->SetText(StateWord(off ? SoundSteateEnum::off : SoundSteateEnum::on));
    if (soundImage) soundImage->SetSprite(off ? offSprite : onSprite);
}

void SoundButton::ChangeButton() {
    SoundManager::Play(Sounds::Click);
    // The picture decides the direction, not the manager's state: onSprite showing gives off,
    // while anything else, a missing image included, gives on.
    const bool showsOn = soundImage && soundImage->sprite() == onSprite;
    const SoundSteateEnum newState = showsOn ? SoundSteateEnum::off : SoundSteateEnum::on;
    if (SoundManager* sm = SoundManager::Instance()) {
        sm->ChangeSoundState(newState);
    } else {
        mw::Log::Warn("Sound button: no sound manager to switch sound {}", showsOn ? "off" : "on");
    }
    if (currentSoundStateText) currentSoundStateText->SetText(StateWord(newState));
    // Stored as the enum's integer value, even when there is no sound manager to switch.
    mw::Prefs::SetInt(SoundManager::soundKey, static_cast<int>(newState));
    // The picture has to follow the new state, because the next click reads it to choose which way
    // to switch.
    if (soundImage) soundImage->SetSprite(newState == SoundSteateEnum::off ? offSprite : onSprite);
}

SoundButton& CreateSoundButton(mw::Transform* parent, std::string name) {
    mw::ui::Button& button = mw::ui::CreateButton(parent, "", std::move(name));
    mw::GameObject& go = button.gameObject();
    // The label of the plain button becomes the state word, beside the picture.
    mw::ui::Text* word = mw::ui::ButtonLabel(button);
    if (word) word->rectTransform().Stretch(176, 12, 32, 12);

    mw::ui::Image& icon = mw::ui::CreateImage(&go.transform(), "SoundImage");
    icon.rectTransform().Place({0.0f, 0.5f}, {40.0f, 0.0f}, {112.0f, 112.0f});
    icon.SetPreserveAspect(true);
    // Keeps the picture out of pointer hit tests, so a click on it reaches the button underneath.
    icon.SetRaycastTarget(false);

    auto& sb = go.AddComponent<SoundButton>();
    constexpr int kIconSize = 128;
    sb.onSprite = ArtCache::Icon(IconArt::Kind::SoundOn, kIconSize, mw::Color::White());
    sb.offSprite = ArtCache::Icon(IconArt::Kind::SoundOff, kIconSize, mw::Color::White());
    sb.soundImage = &icon;
    sb.currentSoundStateText = word;
    button.onClick.AddListener(sb, &SoundButton::ChangeButton);
    return sb;
}
