#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace mw::ui {

class RectTransform;

// How the reference resolution maps to the window.
enum class CanvasScaleMode {
    Fit,          // the smaller of width and height ratios: the whole reference screen stays visible
    MatchWidth,   // reference width = window width
    MatchHeight,  // reference height = window height
};

// The root of a UI tree: its rect fills the window and every distance below it is in reference
// units, scaled to window pixels by scaleFactor(). Several canvases are drawn in ascending sort
// order (equal orders in the order they were enabled); the pointer reaches the highest first.
// The canvas object must carry a RectTransform (CreateCanvas makes one).
class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceResolution{1080.0f, 2340.0f};

    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);
    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode);
    glm::vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(glm::vec2 r);

    // Window pixels per reference unit for the current window size.
    float scaleFactor() const;
    RectTransform* rectTransform() const;

    // Real (unscaled) time at which it was last enabled.
    double shownAt() const { return shownAt_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    double shownAt_ = 0.0;
    int sortOrder_ = 0;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::Fit;
    glm::vec2 reference_ = kReferenceResolution;
};

}  // namespace mw::ui
