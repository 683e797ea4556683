/*
 * Holds the member bodies of the RendererMember template, out of the header, so each kind needs an
 * explicit instantiation below to link. Joining records the object as its T, and both ways out go
 * through LeaveRenderer.
 */
#include "engine/render/RendererMember.h"

#include "engine/core/Behaviour.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace mw {

template <class T, class Base>
RendererMember<T, Base>::~RendererMember() {
    // Null if never enabled. After a normal OnDisable it is still set, and the second Leave finds
    // nothing to erase.
    if (self_) LeaveRenderer(*self_);
}

template <class T, class Base>
void RendererMember<T, Base>::OnEnable() {
    self_ = static_cast<T*>(this);
    Renderer::Get().Join(*self_);
}

template <class T, class Base>
void RendererMember<T, Base>::OnDisable() {
    LeaveRenderer(static_cast<T&>(*this));
}

template class RendererMember<BlobShadow>;
template class RendererMember<Camera>;
template class RendererMember<Light>;
template class RendererMember<LineRenderer>;
template class RendererMember<MeshRenderer>;
template class RendererMember<ParticleSystem, Behaviour>;
template class RendererMember<SpriteRenderer>;

}  // namespace mw
