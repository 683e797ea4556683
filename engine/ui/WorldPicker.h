#pragma once
#include "engine/ui/EventSystem.h"

namespace mw::ui {

// The default way presses reach the world: through every enabled camera whose viewport holds
// the point, the one drawn last first. A camera whose pick mask holds the 2D view layer asks
// the 2D physics for a volume at the point; the others cast a ray into the 3D volumes of the
// layers in their pick mask (Camera::pickingMask) that take presses (Collider::takesPointer).
bool PickWorld(glm::vec2 screen, WorldHit& out);

}  // namespace mw::ui
