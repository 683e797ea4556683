#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace mw::ui {

RectTransform& Graphic::rectTransform() const { return static_cast<RectTransform&>(transform()); }

void Graphic::OnEnable() { shownAt_ = Time::unscaledTime(); }

}  // namespace mw::ui
