#include "game/match/EventControl.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/CrestPicture.h"

void EventControl::Awake() {
    FindText();
    // Rows are handed round the feed: each has room for the longest line it can be given.
    if (text) {
        text->Reserve(kLongestLine);
        textLeftBesideCrest_ = static_cast<mw::ui::RectTransform&>(text->transform()).offsetMin().x;
        textAlignBesideCrest_ = text->alignment();
    }
}

mw::Color EventControl::ReadableTextOn(const mw::Color& background) {
    // Relative brightness of the row colour: light team colours get dark text.
    const float light = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return light > 0.6f ? mw::Color::Hex(0x0b1a33) : mw::Color::White();
}

void EventControl::FindText() {
    if (!text) text = gameObject().GetComponentInChildren<mw::ui::Text>(true);
}

void EventControl::AdjustEvent(const mw::Color& color, const std::string& eventText, bool isGoal,
                               const CrestRecipe* crest) {
    FindText();
    if (text) {
        text->SetText(eventText);
        text->SetColor(ReadableTextOn(color));
    }
    if (image) {
        mw::Tween::KillAll(*image);
        image->SetColor(color);
    }
    ShowCrest(crest != nullptr);
    if (crest && logo) CrestPicture::Show(*logo, *crest, kCrestPixels);
    if (isGoal && image) {
        mw::ui::Image* back = image.get();
        const mw::Color dim = color.WithAlpha(color.a - kGoalBlinkDim);
        // Four passes there and back: the row dims and recovers twice and ends in `color`.
        mw::Tween::ColorTo(
            *back, [back] { return back->color(); }, [back](const mw::Color& c) { back->SetColor(c); }, dim,
            kGoalBlinkPass)
            .SetLoops(4, mw::LoopType::Yoyo);
    }
}

void EventControl::ShowCrest(bool show) {
    if (show == showsCrest_) return;
    showsCrest_ = show;
    // The crest's disc holds the crest: hiding the disc hides both, and keeps them for the
    // next event with a crest (rows are handed round the feed).
    if (logoBackImage) logoBackImage->gameObject().SetActive(show);
    else if (logo) logo->gameObject().SetActive(show);
    if (!text) return;
    // The referee's events (kick-off, final whistle) take the whole row, centred.
    auto& rect = static_cast<mw::ui::RectTransform&>(text->transform());
    const float wholeRow = rect.offsetMax().x < 0.0f ? -rect.offsetMax().x : 0.0f;
    rect.SetOffsetMin({show ? textLeftBesideCrest_ : wholeRow, rect.offsetMin().y});
    text->SetAlignment(show ? textAlignBesideCrest_ : mw::TextAlign::Center, text->verticalAlignment());
}

void EventControl::DisableImage() {
    FindText();
    if (image) image->SetEnabled(false);
    if (logo) logo->SetEnabled(false);
    if (logoBackImage) logoBackImage->SetEnabled(false);
    if (text) text->SetText("");
}

void EventControl::EnableImage() {
    if (image) image->SetEnabled(true);
    if (logo) logo->SetEnabled(true);
    if (logoBackImage) logoBackImage->SetEnabled(true);
}

void EventControl::DestroyEvent() { mw::DestroyImmediate(gameObject()); }
