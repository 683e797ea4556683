#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace mw::ui {

namespace {
uint64_t g_uiChanges = 1;
}  // namespace

void MarkUiChanged() { ++g_uiChanges; }
uint64_t UiChanges() { return g_uiChanges; }

RectTransform& Graphic::rectTransform() const { return static_cast<RectTransform&>(transform()); }

void Graphic::OnEnable() {
    shownAt_ = Time::unscaledTime();
    MarkUiChanged();
}

}  // namespace mw::ui
