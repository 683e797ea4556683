#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList2D.h"

namespace mw::ui {

class RectTransform;

// Changes to what the canvases draw are counted here, in kinds, so the canvas system redoes no
// more of its draw list than a change needs (and nothing at all on a frame without one). Main
// thread only.
//   MarkUiLookChanged  a graphic's own look (it is marked dirty too): only it is made again
//   MarkUiRectsMoved   a layout pass moved rects, none inside a mask: the graphics on them are
//                      made again
//   MarkUiTreeChanged  what is drawn, its clipping or its order (an object shown or hidden, a
//                      child added or moved among its siblings, a canvas added, a rect moved
//                      inside a mask): the list is walked again, reusing the shapes of every
//                      graphic that is neither dirty nor moved
//   MarkUiChanged      anything (a change nothing else tracks): every graphic is made again
void MarkUiLookChanged();
void MarkUiRectsMoved();
void MarkUiTreeChanged();
void MarkUiChanged();
struct UiChangeCounts {
    uint64_t looks = 0, moves = 0, tree = 0, all = 0;
    bool operator==(const UiChangeCounts&) const = default;
};
UiChangeCounts UiChanges();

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

    // Adds its shapes for the given rect (window pixels). What it adds may depend only on its
    // own state (any change of which marks it dirty), the rect and its object's pixel scale:
    // the canvas system keeps the shapes and reuses them until one of those changes.
    virtual void Populate(DrawList2D& list, const Rect& rect) = 0;
    // Its shapes are to be made again before they are next drawn.
    void MarkDirty() {
        dirty_ = true;
        MarkUiLookChanged();
    }
    virtual bool HitTest(glm::vec2 p, const Rect& rect) const { return rect.Contains(p); }

    // Shown and hidden with their object (or on their own): the draw list follows, and the
    // time it came on screen is noted. Graphics that override these call them.
    void OnEnable() override;
    void OnDisable() override;

protected:
    Graphic(const Color& color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}
    // Sets a field that changes the look, counting the change only when there is one.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }
    // A graphic whose shapes follow something outside it (a caret follows its field's text
    // and the clock) says so: it is made again whenever the list is touched.
    virtual bool keepsShapes() const { return true; }

private:
    friend class CanvasSystem;

    Color color_;
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    double shownAt_ = 0.0;

    // Where its shapes are in the canvas system's list, and what they were made for.
    bool dirty_ = true;
    uint64_t drawnIn_ = 0;  // the walk of the list that placed them (0: none yet)
    DrawList2D::Segment segment_;
    Rect drawnRect_;
    glm::vec2 drawnScale_{0.0f};
    signed char picture_ = -1;  // whether it is an Image (found when first drawn)
};

// Clips the drawing of its object's children to its rect and stops presses outside it from
// reaching them (a scroll list's viewport).
class RectMask : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mw::ui
