/*
 * Clears a transform's children in two passes, first taking a Ref to each, so deactivation hooks
 * cannot disturb the walk over the child list.
 */
#include "game/core/Helpers.h"

#include "engine/core/GameObject.h"

#include <vector>

void Helpers::DestroyChildren(mw::Transform& t) {
    std::vector<mw::Ref<mw::GameObject>> children;
    children.reserve(t.childCount());
    for (mw::Transform* c : t.children()) children.emplace_back(&c->gameObject());
    for (auto& c : children) {
        if (!c) continue;  // a deactivation hook may have destroyed it already
        c->SetActive(false);
        mw::Destroy(*c);
    }
}
