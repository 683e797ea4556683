#pragma once
#include "engine/core/Component.h"

namespace mw {

// The base of every component the Renderer keeps a list of (cameras, lights, mesh, line and
// sprite renderers, blob shadows, particle systems): it joins the list of its kind T when it
// becomes active and enabled and leaves it when it stops being so or is destroyed. A kind
// with more to do when switched on overrides OnEnable and calls this one. The members are
// instantiated once per kind in RendererMember.cpp; a new kind adds its line there.
template <class T, class Base = Component>
class RendererMember : public Base {
public:
    ~RendererMember() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Kept from joining: by the time this destructor runs the object is no longer a T, so it
    // cannot be cast down to one there.
    T* self_ = nullptr;
};

}  // namespace mw
