/*
 * Counts UI changes by kind in shared counters; enabling or disabling a graphic or mask also
 * refreshes its object's list of drawn components.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace mw::ui {

namespace {
// Starting at 1 makes the counts differ from a default UiChangeCounts, which is all zeros.
UiChangeCounts g_uiChanges{1, 1, 1, 1};
}  // namespace

void MarkUiLookChanged() { ++g_uiChanges.looks; }
void MarkUiRectsMoved() { ++g_uiChanges.moves; }
void MarkUiTreeChanged() { ++g_uiChanges.tree; }
void MarkUiChanged() { ++g_uiChanges.all; }
UiChangeCounts UiChanges() { return g_uiChanges; }

RectTransform& Graphic::rectTransform() const { return static_cast<RectTransform&>(transform()); }

namespace {
// Its object's list of drawn graphics and masks follows it being enabled and disabled.
void Refresh(Component& c) {
    // An object without a RectTransform skips the refresh but still counts as a tree change.
    if (auto* rt = dynamic_cast<RectTransform*>(&c.transform())) rt->RefreshDrawnComponents();
    MarkUiTreeChanged();
}
}  // namespace

void Graphic::OnEnable() {
    shownAt_ = Time::unscaledTime();
    Refresh(*this);
}

void Graphic::OnDisable() { Refresh(*this); }

void RectMask::OnEnable() { Refresh(*this); }

void RectMask::OnDisable() { Refresh(*this); }

}  // namespace mw::ui
