#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList2D.h"

namespace mw::ui {

class RectTransform;

// Every change to what the canvases draw (a graphic's look, its rect, one shown or hidden, a
// canvas added) counts here; the canvas system makes its draw list again only when the count
// moved, so a screen where nothing changes costs nothing to draw. Main thread only.
void MarkUiChanged();
uint64_t UiChanges();

// Something the canvas draws in its object's rect: panels, images, text. The colour is the
// authored one; the tint is set by a widget (a button's pressed look) and multiplies it.
class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { Change(color_, c); }
    const Color& tint() const { return tint_; }
    void SetTint(const Color& c) { Change(tint_, c); }
    Color drawColor() const { return color_ * tint_; }

    // Whether a press on it stops here (and does not reach the 3D world or graphics below).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform& rectTransform() const;

    // Real (unscaled) time at which it last came on screen: enabled, its object or a parent
    // activated, its scene loaded. Presses ask it (a screen just shown takes none yet).
    double shownAt() const { return shownAt_; }

    // Adds its shapes for the given rect (window pixels).
    virtual void Populate(DrawList2D& list, const Rect& rect) = 0;
    virtual bool HitTest(glm::vec2 p, const Rect& rect) const { return rect.Contains(p); }

    // Shown and hidden with their object (or on their own): the draw list follows, and the
    // time it came on screen is noted. Graphics that override these call them.
    void OnEnable() override;
    void OnDisable() override { MarkUiChanged(); }

protected:
    Graphic(const Color& color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}
    // Sets a field that changes the look, counting the change only when there is one.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkUiChanged();
    }

private:
    Color color_;
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    double shownAt_ = 0.0;
};

// Clips the drawing of its object's children to its rect and stops presses outside it from
// reaching them (a scroll list's viewport).
class RectMask : public Component {
public:
    void OnEnable() override { MarkUiChanged(); }
    void OnDisable() override { MarkUiChanged(); }
};

}  // namespace mw::ui
