#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageSystem.h"

// A banner near the top of the screen that tells the player something went wrong behind the
// scenes (a career file that could not be written), or what a press did (a purchase) or why it
// did nothing (a player out of reach): it fades in, stays a few seconds and fades away. It sits on its own canvas above every panel of the scene and never takes a press, so
// the screen under it keeps working. One notice per scene, made the first time it is needed
// (or with the scene, by Prepare); it goes with its scene.
class SaveNotice : public mw::Behaviour {
public:
    static constexpr float kFadeInSeconds = 0.25f;
    static constexpr float kHoldSeconds = 4.0f;
    static constexpr float kFadeOutSeconds = 0.6f;
    static constexpr int kSortOrder = 900;  // above the scene's own canvases

    mw::Ref<mw::GameObject> card;  // shown while the banner is up
    mw::Ref<mw::ui::Image> shadow;
    mw::Ref<mw::ui::Image> accent;  // the rim, red or green by the tone
    mw::Ref<mw::ui::Image> back;
    mw::Ref<mw::ui::Image> badge;
    mw::Ref<mw::ui::Text> badgeText;
    mw::Ref<mw::ui::Text> message;

    // A failure rims the banner in red with "!", a success in green with a tick.
    enum class Tone { Failure, Success };
    // Writes the banner's line in a given language into `out`; it is asked again when the
    // language changes. The notice keeps the string it writes into, so a line that names what
    // it needs from records kept elsewhere (no captured strings) shows without the heap.
    using Line = std::function<void(const LanguageSystem&, std::string& out)>;

    // Shows `text` on this scene's notice (made now if there is none) and starts it over.
    static SaveNotice& Show(const std::string& text, Tone tone = Tone::Failure);
    // Shows `line` in the current language, and keeps it in the language in use.
    static SaveNotice& ShowLine(Line line, Tone tone);
    // The current language's line for a career save that failed on the hub (a week, a
    // purchase, a tactic), or for a new career that could not be written.
    static SaveNotice& ShowSaveFailed();
    static SaveNotice& ShowNewCareerSaveFailed();
    // This scene's notice, or null when none was needed yet.
    static SaveNotice* Current();
    // This scene's notice, made now, hidden, if there is none: a screen whose presses show it
    // (the hub's purchases and saves) makes it with the scene rather than at the first press.
    static SaveNotice& Prepare();
    // Room the message keeps, beyond the longest line of any language.
    static constexpr size_t kMessageRoom = 256;

    // Whether the banner is on screen (fading in, held or fading out).
    bool shown() const;
    const std::string& text() const;
    // 0 (gone) .. 1 (fully shown).
    float opacity() const { return opacity_; }
    Tone tone() const { return tone_; }

private:
    static SaveNotice& Build();
    void Play(const std::string& text, Tone tone);
    // The line on show, so a language change rewrites it; empty for a given text.
    Line line_;
    std::string lineText_;  // what line_ wrote last
    mw::Color tint_ = mw::Color::Red();
    void SetOpacity(float value);

    float opacity_ = 0.0f;
    Tone tone_ = Tone::Failure;
    mw::SequenceHandle fade_;
};
