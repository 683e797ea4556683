#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A banner near the top of the screen that tells the player something went wrong behind the
// scenes (a career file that could not be written): it fades in, stays a few seconds and fades
// away. It sits on its own canvas above every panel of the scene and never takes a press, so
// the screen under it keeps working. One notice per scene, made the first time it is needed;
// it goes with its scene.
class SaveNotice : public mw::Behaviour {
public:
    static constexpr float kFadeInSeconds = 0.25f;
    static constexpr float kHoldSeconds = 4.0f;
    static constexpr float kFadeOutSeconds = 0.6f;
    static constexpr int kSortOrder = 900;  // above the scene's own canvases

    mw::Ref<mw::GameObject> card;  // shown while the banner is up
    mw::Ref<mw::ui::Image> shadow;
    mw::Ref<mw::ui::Image> accent;  // the red rim
    mw::Ref<mw::ui::Image> back;
    mw::Ref<mw::ui::Image> badge;
    mw::Ref<mw::ui::Text> badgeText;
    mw::Ref<mw::ui::Text> message;

    // Shows `text` on this scene's notice (made now if there is none) and starts it over.
    static SaveNotice& Show(const std::string& text);
    // The current language's line for a career save that failed on the hub (a week, a
    // purchase, a tactic), or for a new career that could not be written.
    static SaveNotice& ShowSaveFailed();
    static SaveNotice& ShowNewCareerSaveFailed();
    // This scene's notice, or null when none was needed yet.
    static SaveNotice* Current();

    // Whether the banner is on screen (fading in, held or fading out).
    bool shown() const;
    const std::string& text() const;
    // 0 (gone) .. 1 (fully shown).
    float opacity() const { return opacity_; }

private:
    static SaveNotice& Build();
    void Play(const std::string& text);
    void SetOpacity(float value);

    float opacity_ = 0.0f;
    mw::SequenceHandle fade_;
};
