#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Font.h"
#include "game/data/ArtRecipes.h"

namespace mw::ui {
class Image;
class Text;
}  // namespace mw::ui

// One row of the match feed: a coloured background, the message and the team's crest.
class EventControl : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> text;
    mw::Ref<mw::ui::Image> image;  // the row's background
    mw::Ref<mw::ui::Image> logo;
    mw::Ref<mw::ui::Image> logoBackImage;

    void Awake() override;

    // Without a logo the crest is hidden and the message takes the whole row, centred; a row
    // given a logo again shows its crest and left-aligned message as built. A goal dims the row
    // and back twice.
    void AdjustEvent(const mw::Color& color, const std::string& eventText, bool isGoal, const CrestRecipe* logo);
    void DisableImage();
    void EnableImage();
    void DestroyEvent();

    // Seconds of one pass of the goal blink, and how far it dims the alpha.
    static constexpr float kGoalBlinkPass = 0.3f;
    static constexpr float kGoalBlinkDim = 0.35f;
    static constexpr int kCrestPixels = 96;
    // Bytes of the longest line a row may show (a message of the language files, in UTF-8).
    static constexpr size_t kLongestLine = 160;

    // Dark text on light row colours, white on the others.
    static mw::Color ReadableTextOn(const mw::Color& background);

    // Whether the row shows its crest (false after an event without one).
    bool showsCrest() const { return showsCrest_; }

private:
    void FindText();
    void ShowCrest(bool show);

    bool showsCrest_ = true;
    // The message's left edge and alignment as built, beside the crest.
    float textLeftBesideCrest_ = 0.0f;
    mw::TextAlign textAlignBesideCrest_ = mw::TextAlign::Left;
};
