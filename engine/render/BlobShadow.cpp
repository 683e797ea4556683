/*
 * Joins each shadow to the renderer on enable, and leaves on disable or destruction.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/Renderer.h"

namespace mw {

BlobShadow::~BlobShadow() { LeaveRenderer(*this); }
void BlobShadow::OnEnable() { Renderer::Get().Join(*this); }
void BlobShadow::OnDisable() { LeaveRenderer(*this); }

}  // namespace mw
