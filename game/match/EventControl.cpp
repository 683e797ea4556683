#include "game/match/EventControl.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/CrestPicture.h"

void EventControl::Awake() { FindText(); }

void EventControl::FindText() {
    if (!text) text = gameObject().GetComponentInChildren<mw::ui::Text>(true);
}

void EventControl::AdjustEvent(const mw::Color& color, const std::string& eventText, bool isGoal,
                               const CrestRecipe* crest) {
    FindText();
    if (text) text->SetText(eventText);
    if (image) {
        mw::Tween::KillAll(*image);
        image->SetColor(color);
    }
    if (crest) {
        if (logo) CrestPicture::Show(*logo, *crest);
    } else {
        if (logo) mw::DestroyImmediate(logo->gameObject());
        if (logoBackImage) mw::DestroyImmediate(logoBackImage->gameObject());
    }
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
