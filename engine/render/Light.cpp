/*
 * Registers the light with the renderer on enable and leaves it on disable or destruction.
 */
#include "engine/render/Light.h"

#include "engine/render/Renderer.h"

namespace mw {

Light::~Light() { LeaveRenderer(*this); }
void Light::OnEnable() { Renderer::Get().Join(*this); }
void Light::OnDisable() { LeaveRenderer(*this); }

}  // namespace mw
