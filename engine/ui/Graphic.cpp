#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace mw::ui {

RectTransform& Graphic::rectTransform() const { return static_cast<RectTransform&>(transform()); }

}  // namespace mw::ui
